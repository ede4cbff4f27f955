// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchFold.h"

namespace {

void AppendFolded(QString &out, QStringView text, qsizetype origin,
                  std::vector<qsizetype> *origins) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const qsizetype from = origin < 0 ? i : origin;
        const qsizetype before = out.size();
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out.append(u >= 'A' && u <= 'Z' ? QChar(u + ('a' - 'A')) : c);
        } else if (c.category() == QChar::Mark_NonSpacing) {
            continue;
        } else {
            // A letter with an accent is its letter and a mark: keep the letter. Hangul
            // syllables also decompose, into letters that are no accents.
            const bool hangul = u >= 0xAC00 && u <= 0xD7A3;
            if (!hangul && c.decompositionTag() == QChar::Canonical) {
                AppendFolded(out, c.decomposition(), from, origins);
                continue;
            }
            out.append(c.toCaseFolded());
        }
        if (origins)
            origins->insert(origins->end(), size_t(out.size() - before), from);
    }
}

// The text folded onto the end of `out`: a run of ASCII, which most text is, straight into its
// buffer, since a character at a time through append costs more than the folding; the rest
// character by character.
void AppendFolded(QString &out, QStringView text) {
    const char16_t *from = text.utf16();
    qsizetype ascii = 0;
    while (ascii < text.size() && from[ascii] < 0x80)
        ++ascii;
    const qsizetype at = out.size();
    out.resize(at + ascii);
    QChar *to = out.data() + at;
    for (qsizetype i = 0; i < ascii; ++i) {
        const char16_t u = from[i];
        to[i] = QChar(char16_t(u - u'A') < 26 ? char16_t(u + (u'a' - u'A')) : u);
    }
    if (ascii < text.size())
        AppendFolded(out, text.mid(ascii), -1, nullptr);
}

} // namespace

QString SearchFolded(QStringView text) {
    QString folded;
    folded.reserve(text.size());
    AppendFolded(folded, text);
    return folded;
}

QString SearchFolded(QStringView text, std::vector<qsizetype> &origins) {
    QString folded;
    folded.reserve(text.size());
    origins.clear();
    origins.reserve(size_t(text.size()));
    AppendFolded(folded, text, -1, &origins);
    return folded;
}

QString SearchFieldsText(QStringView title, QStringView niche, QStringView keywords) {
    QString folded;
    folded.reserve(title.size() + niche.size() + keywords.size() + 2);
    AppendFolded(folded, title);
    folded.append(QLatin1Char('\n'));
    AppendFolded(folded, niche);
    folded.append(QLatin1Char('\n'));
    AppendFolded(folded, keywords);
    return folded;
}
