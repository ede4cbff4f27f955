// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a text file: decoding, the line splitter and the file readers built on them
// (body, hover tip) against plain references of their rules.

#include "ArticleStore.h"
#include "Errors.h"
#include "FuzzSupport.h"
#include "TextCodec.h"
#include "TextFile.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace fuzz;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString decoded = DecodeText(bytes);
    FUZZ_CHECK(decoded == RefDecode(bytes), "DecodeText differs from the reference",
               Show(decoded) + " != " + Show(RefDecode(bytes)));

    const QStringList lines = SplitLines(decoded);
    const QStringList refLines = RefSplitLines(decoded);
    FUZZ_CHECK(lines == refLines, "SplitLines differs from the reference",
               Show(lines) + " != " + Show(refLines));
    FUZZ_CHECK(NormalizeLineBreaks(decoded) ==
                   RefJoin(refLines, QStringLiteral("\n"),
                           decoded.endsWith(u'\r') || decoded.endsWith(u'\n')),
               "NormalizeLineBreaks differs from the reference", Show(decoded));
    // What the program writes splits into the same lines again.
    const QString crlf = ToCrLf(decoded);
    FUZZ_CHECK(SplitLines(crlf) == refLines, "ToCrLf changed the lines", Show(decoded));
    for (qsizetype i = 0; i < crlf.size(); ++i) {
        const bool loneCr = crlf[i] == u'\r' && (i + 1 == crlf.size() || crlf[i + 1] != u'\n');
        const bool loneLf = crlf[i] == u'\n' && (i == 0 || crlf[i - 1] != u'\r');
        FUZZ_CHECK(!loneCr && !loneLf, "ToCrLf left a lone break", Show(crlf));
    }

    // The same bytes read from files: a NUL ends nothing, a leading byte-order mark goes.
    static const QString folder = ScratchFolder();
    static const bool made = QDir().mkpath(folder + QStringLiteral("Articles"));
    FUZZ_CHECK(made, "no Articles folder");
    const QString key = QStringLiteral("20240101000000000.tsk");
    const ArticleStore store(folder);
    PutFile(store.BodyFilePath(key), bytes);
    const QString text = RefFileText(bytes);
    const QStringList fileLines = RefSplitLines(text);
    try {
        FUZZ_CHECK(SplitLines(ReadTextFile(store.BodyFilePath(key))) == fileLines,
                   "ReadTextFile's lines differ from the reference", Show(fileLines));
        FUZZ_CHECK(ReadTextFile(store.BodyFilePath(key)) ==
                       RefJoin(fileLines, QStringLiteral("\n"),
                               text.endsWith(u'\r') || text.endsWith(u'\n')),
                   "ReadTextFile differs from the reference", Show(text));
        // The tip reads the first 8 KB only, so the reference (every line of the file) holds
        // for files within that; its lines are counted. A longer input fed by hand is no finding.
        if (bytes.size() <= 8 * 1024)
            FUZZ_CHECK(store.ReadBodyForTip(key) ==
                           RefJoin(fileLines.first(std::min<qsizetype>(fileLines.size(), 100)),
                                   QStringLiteral("\r\n"), true),
                       "ReadBodyForTip differs from the reference", Show(text));

        // The start of the file within a limit the input chooses: whole lines of the text,
        // the first one perhaps cut after a whole character.
        const qsizetype limit = size ? qsizetype(data[0]) * 8 + 4 : 4;
        const TextFileStart start = ReadTextFileStart(store.BodyFilePath(key), limit);
        const QStringList head = SplitLines(start.text);
        const int utf16 = RefUtf16Kind(bytes);
        const QByteArrayView lastBreak = utf16 == 1   ? QByteArrayView("\r\0\n\0", 4)
                                         : utf16 == 2 ? QByteArrayView("\0\r\0\n", 4)
                                                      : QByteArrayView("\r\n");
        const qsizetype unit = utf16 ? 2 : 1;
        FUZZ_CHECK(start.whole == (bytes.size() <= limit ||
                                   (bytes.size() == limit + unit && bytes.endsWith(lastBreak))),
                   "ReadTextFileStart wrong about the rest");
        if (start.whole)
            FUZZ_CHECK(start.text == ReadTextFile(store.BodyFilePath(key)),
                       "ReadTextFileStart whole but not the whole text");
        if (utf16 || RefUtf8(bytes)) {
            FUZZ_CHECK(!fileLines.isEmpty() || head.isEmpty(), "head of nothing");
            FUZZ_CHECK(head.size() <= fileLines.size(), "head longer than the text", Show(head));
            for (qsizetype i = 0; i < head.size(); ++i)
                FUZZ_CHECK(i + 1 < head.size()
                               ? head[i] == fileLines[i]
                               : (head[i].isEmpty() || fileLines[i].startsWith(head[i])),
                           "head is not the start of the text", Show(head));
            // A U+FFFD may stand for one NUL byte.
            const QString joined = head.join(QStringLiteral("\n"));
            const qsizetype stored = utf16 ? 2 + 2 * joined.size()
                                           : joined.toUtf8().size() - 2 * joined.count(u'\uFFFD');
            FUZZ_CHECK(stored <= limit, "head beyond its limit", Show(head));
            // Room for a byte-order mark and the longest character.
            FUZZ_CHECK(limit < 8 || !head.isEmpty() || fileLines.isEmpty(),
                       "head empty though a character fits", Show(fileLines));
        }
        // The rest read on from where the start ends completes it to the whole text, wherever
        // the start read the same as the whole does: not where the start's bytes are UTF-8
        // and the whole only reads as Windows-1252, which may still look like its start.
        const QString whole = ReadTextFile(store.BodyFilePath(key));
        const bool sameEncoding =
            utf16 != 0 || IsAscii(bytes.first(start.bytes)) || DecodeUtf8(bytes).has_value();
        if (sameEncoding && whole.startsWith(start.text)) {
            QString joined = start.text;
            for (TextFileRest rest(store.BodyFilePath(key), start.bytes); !rest.atEnd();)
                joined += rest.read();
            FUZZ_CHECK(joined == whole, "start and rest are not the whole text",
                       Show(joined) + " != " + Show(whole));
        }
    } catch (const PenwispError &e) {
        Fail("reading failed", e.message());
    }
    return 0;
}
