#pragma once

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

inline constexpr qsizetype kWholeFile = std::numeric_limits<qsizetype>::max();

// A whole file read with plain system calls: QFile spends several more calls per file on
// look-ups, which dominate when a large store's thousands of small files are read. Nothing
// comes back when anything goes wrong or the path is not a plain file path; the caller then
// reads through QFile, which knows the error to report, so results never differ from QFile's.
// No more than maxBytes are read.
std::optional<QByteArray> ReadFileQuickly(const QString &path, qsizetype maxBytes = kWholeFile);
