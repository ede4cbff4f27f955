#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Replaces a file's content as a whole: a temporary file in the same folder is written,
// synced and renamed over the target, so a crash, a kill or a full disk leaves the old file
// or the new one, never a mix. Returns the system's reason on failure.
std::optional<QString> WriteFileAtomically(const QString &path, const QByteArray &data);
