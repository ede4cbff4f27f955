// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's trash as the desktop keeps it: files in "files", where each came from in "info".
// A file on the home's disk goes to the home trash; one on another disk goes to that disk's
// own trash, and only to one no other user can reach: "<top>/.Trash/<uid>" below a shared
// ".Trash" with the sticky bit, or "<top>/.Trash-<uid>" owned by the user with mode 0700.
// Neither may be a link.

// The trash folder that takes the file at `path`, made when missing; empty when none does
// (no home, a trash that is no folder or cannot be written, a disk without a safe trash).
QString TrashFor(const QString &path);

// Whether a trash folder may still hold this user's files: the home trash, or a disk's trash
// as described above. Checked again before anything comes back out of it.
bool TrashFolderIsSafe(const QString &folder);

// Moves the file to its trash and gives where the trash keeps it. Throws PenwispError when no
// trash takes it or the move fails; the file then stays where it was.
QString MoveToTrash(const QString &path);

// Removes the file for good. Throws PenwispError when it stays.
void RemoveForGood(const QString &path);

// Whether a trashed file is still in a trash that may give it back.
bool StillInTrash(const QString &inTrash);

// A trashed file moved back to `path`, its trash entry dropped. Throws PenwispError when the
// file cannot go back; a file made under the name meanwhile is not replaced.
void RestoreFromTrash(const QString &inTrash, const QString &path);

// The user's home trash, made when missing, as a fresh account may have no data folder;
// empty when the user has no home.
QString HomeTrash();
