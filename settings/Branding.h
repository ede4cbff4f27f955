// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// One clickable link: what it shows, where it leads, its font and its place in the bottom
// panel. Colours are $00BBGGRR; a negative value names a system colour by its low byte.
struct LinkDescriptor {
    QString text;
    QString url;
    QString fontName;
    int color = 16711680;
    int size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int top = 12;
    int left = 16;

    bool operator==(const LinkDescriptor &) const = default;
};

struct BrandingOptions {
    QString title;
    std::array<LinkDescriptor, 3> links;

    bool operator==(const BrandingOptions &) const = default;
};

// The 40-byte block marker, assembled at run time so the program file never holds it whole.
QByteArray BlockMarker();
// Whether the marker starts at this offset; bytes beyond the end count as 0.
bool MarkerAt(QByteArrayView program, qsizetype offset);
// The offset of the last marker, or -1.
qsizetype FindLastMarker(QByteArrayView program);

// Reads the program file and copies what follows its last marker into iniPath. Returns
// false, writing nothing, when the file holds no marker. Throws PenwispError with "Cannot
// open file" when the program cannot be read and "Cannot create file" when iniPath cannot
// be written.
bool ExtractBrandingBlock(const QString &programPath, const QString &iniPath);

// Every key at its default; absent font names take defaultFontName.
BrandingOptions DefaultBrandingOptions(const QString &defaultFontName);
// The "Options" section of the extracted block; an absent key or a value that is no
// integer where one is expected gives that key's default.
BrandingOptions ReadBrandingOptions(const QString &iniPath, const QString &defaultFontName);

// A font name as a label may take it: at most 31 characters, never ending in half of a
// surrogate pair. An empty name means "keep the label's own".
QString LinkFontName(const QString &name);
