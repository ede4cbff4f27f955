// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's trash as the desktop keeps it: files in "files", where each came from in "info".

// Where a file went when it was thrown away.
struct Trashed {
    QString inTrash;      // where the trash keeps it; empty when it is not there
    bool removed = false; // no trash took it, so it was removed for good
};

// To the user's trash where one takes the file, else removed; a path that is missing or a
// folder is left alone (nothing trashed, nothing removed).
Trashed TrashOrRemove(const QString &path);

// A trashed file moved back to `path`, its trash entry dropped. Throws PenwispError when the
// file cannot go back; a file made under the name meanwhile is not replaced.
void RestoreFromTrash(const QString &inTrash, const QString &path);

// The user's home trash, made when missing, as a fresh account may have no data folder.
QString HomeTrash();
