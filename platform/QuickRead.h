// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

inline constexpr qsizetype kWholeFile = std::numeric_limits<qsizetype>::max();

// A whole file read with plain system calls: QFile spends several more calls per file on
// look-ups, which dominate when a large store's thousands of small files are read. No more
// than maxBytes are read.
//
// Only regular files are read (a link to one counts). A FIFO, socket or device named like an
// article's file is never read: it could block the window for good, or never end. Such a
// file, a folder or a missing file gives nothing, with the system's reason in *reason. Paths
// that mean something else to QFile (resources, names holding a NUL, the empty path) give
// nothing and no reason: the caller reads them through QFile.
std::optional<QByteArray> ReadFileQuickly(const QString &path, qsizetype maxBytes = kWholeFile,
                                          QString *reason = nullptr);

#ifdef Q_OS_UNIX
// The same read of `name` within a folder already open (an open() of it with O_DIRECTORY, or
// AT_FDCWD), into `data`, which keeps its memory from one call to the next: a list of a large
// store reads every task file, and neither the folder's path nor a new buffer need be taken
// again for each. Gives 0, or the errno of the failure; EISDIR for a folder and ENODEV for
// any other file that is not a regular one.
//
// listedAsRegular: the folder's listing said the name is a regular file (d_type), so its type
// is asked only when the first read fills its buffer: a task file then takes open, read and
// close and nothing more. The name is then not followed if it has become a link, and anything
// else put in its place since the listing is opened without waiting and its type asked as soon
// as it gives more than a task file holds.
int ReadFileAt(int folder, const char *name, qsizetype maxBytes, QByteArray &data,
               bool listedAsRegular = false);
#endif
