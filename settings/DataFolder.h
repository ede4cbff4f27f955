// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// The id the desktop knows the program by: its desktop entry, metainfo and icon are named
// after it.
inline constexpr char kDesktopId[] = "org.penwisp.Penwisp";

// Whether this user may make and replace files in the folder: the kernel's answer, so a
// read-only mount counts as well as the folder's permissions.
bool FolderIsWritable(const QString &folder);

// Where the program keeps its articles, Config.cfg and i.ini, and what its one-program lock
// and its drafts are named after, ending with a separator. Its own folder, as always, when it
// may write there, or when it already holds an Articles folder or a Config.cfg (then opened
// read-only: the articles are there, and new work must not split between two folders); else
// $XDG_DATA_HOME/Penwisp (~/.local/share/Penwisp), made when missing.
// A program installed system-wide (<prefix>/bin beside <prefix>/share/metainfo holding its
// metainfo) never keeps them beside itself: root may write to /usr/bin, but articles do not
// belong among the system's programs. The branding block is read from the program file
// wherever the data goes.
QString DataFolderFor(const QString &programPath,
                      const std::function<bool(const QString &)> &isWritable = FolderIsWritable);

// Whether nothing can be saved in a data folder: the folder, or its Articles folder, cannot be
// written.
bool DataFolderIsReadOnly(const QString &dataFolder);
