// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a program file, with copies of the block marker, whole or cut short, put in
// at places the input chooses: the block finder against a plain backward scan, then the
// extraction to i.ini and the options read from it against the reference reader.

#include "Branding.h"
#include "Errors.h"
#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>

namespace {

using namespace fuzz;

// 40 bytes long, which the literal 40 and 39 further down rely on.
const QByteArray kMarker("aafkljfsdlkjdaslkjsdalkfjsdalkfjl;asdkjf");

// Bytes beyond the end count as 0.
bool NaiveMarkerAt(const QByteArray &program, qsizetype at) {
    for (qsizetype i = 0; i < kMarker.size(); ++i) {
        // The marker holds no NUL, so one cut off by the end of the program never matches, and
        // nothing past the end is read.
        const char c = at + i < program.size() ? program[at + i] : '\0';
        if (c != kMarker[i])
            return false;
    }
    return true;
}

qsizetype NaiveFindLast(const QByteArray &program) {
    // Going down from the last byte makes the first hit the last marker; an empty program starts
    // at -1 and skips the loop.
    for (qsizetype at = program.size() - 1; at >= 0; --at)
        if (NaiveMarkerAt(program, at))
            return at;
    return -1;
}

void CheckOptions(const QByteArray &bytes, const BrandingOptions &o) {
    const RefSection ini = RefFindSection(RefProfileLines(bytes), QStringLiteral("Options"));
    const auto text = [&](const QString &key, const QString &def) {
        // The default stands in for a missing key only; a key with nothing after "=" gives an
        // empty text.
        return RefRead(ini, key).value_or(def);
    };
    const auto integer = [&](const QString &key, int def) {
        const auto v = RefRead(ini, key);
        // A missing key and a value that is no integer both give the default: "0x10" reads as 16,
        // while "2147483648" is out of range and falls back.
        return v ? RefParseInteger(*v).value_or(def) : def;
    };
    FUZZ_CHECK(o.title == text(QStringLiteral("Title"), QString()), "title differs");
    for (int i = 0; i < 3; ++i) {
        const LinkDescriptor &l = o.links[i];
        const QString n = QStringLiteral("Link%1").arg(i + 1);
        const QString which = QStringLiteral("link %1").arg(i + 1);
        FUZZ_CHECK(l.text == text(n + "Text", QString()), "link text differs", which);
        FUZZ_CHECK(l.url == text(n + "Link", QString()), "link address differs", which);
        FUZZ_CHECK(l.fontName == text(n + "FontName", QStringLiteral("Font")), "font differs",
                   which);
        FUZZ_CHECK(l.color == integer(n + "FontColor", 16711680), "colour differs", which);
        FUZZ_CHECK(l.size == integer(n + "FontSize", 12), "size differs", which);
        // Any nonzero integer turns a style on, so "-1" counts as bold, while "yes" does not parse
        // and leaves the default 0.
        FUZZ_CHECK(l.bold == (integer(n + "FontBold", 0) != 0), "bold differs", which);
        FUZZ_CHECK(l.italic == (integer(n + "FontItalic", 0) != 0), "italic differs", which);
        FUZZ_CHECK(l.underline == (integer(n + "FontUnderline", 0) != 0), "underline differs",
                   which);
        FUZZ_CHECK(l.strikeOut == (integer(n + "FontStrick", 0) != 0), "strike-out differs", which);
        FUZZ_CHECK(l.top == integer(n + "Top", 12), "top differs", which);
        FUZZ_CHECK(l.left == integer(n + "Left", 16), "left differs", which);

        const QString shown = LinkFontName(l.fontName);
        // The shown name must be a prefix of the full one, at most 31 UTF-16 units, and must not
        // end in half a surrogate pair: a pair at units 31 and 32 has to go whole. The empty test
        // comes first because back() needs a character.
        FUZZ_CHECK(shown.size() <= 31 && l.fontName.startsWith(shown) &&
                       (shown.isEmpty() || !shown.back().isHighSurrogate()),
                   "font name badly cut", Show(shown));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    struct Insert {
        size_t at, length;
    };
    QList<Insert> inserts;
    // A length of 40 gives the whole marker, anything less a cut one.
    for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n)
        inserts.append({in.ConsumeIntegral<uint16_t>(), in.ConsumeIntegralInRange<size_t>(1, 40)});
    const std::string rest = in.ConsumeRemainingBytesAsString();
    QByteArray program(rest.data(), qsizetype(rest.size()));
    // The modulus is size + 1, so the end is a valid place and an empty program does not divide by
    // zero: with 10 bytes, 21 % 11 = 10 appends. The size grows with each insert, and a later one
    // may split an earlier marker.
    for (const Insert &ins : inserts)
        program.insert(qsizetype(ins.at % size_t(program.size() + 1)),
                       kMarker.left(qsizetype(ins.length)));

    FUZZ_CHECK(BlockMarker() == kMarker, "wrong marker");
    const qsizetype expected = NaiveFindLast(program);
    const qsizetype found = FindLastMarker(program);
    FUZZ_CHECK(found == expected, "FindLastMarker differs from the plain scan",
               QStringLiteral("%1 != %2 in %3 bytes").arg(found).arg(expected).arg(program.size()));
    // The places where an off-by-one would show: just outside both ends, the last start where a
    // whole marker fits (size - 40) and the one after it. In a short program these go negative and
    // must give false.
    for (qsizetype at : {qsizetype(-1), qsizetype(0), found, program.size() - 40,
                         program.size() - 39, program.size()})
        FUZZ_CHECK(MarkerAt(program, at) ==
                       (at >= 0 && at < program.size() && NaiveMarkerAt(program, at)),
                   "MarkerAt differs from the plain scan", QString::number(at));

    const QString programPath = ScratchFolder() + QStringLiteral("program");
    const QString iniPath = ScratchFolder() + QStringLiteral("i.ini");
    PutFile(programPath, program);
    // The scratch folder lasts for the whole process, so a file left by an earlier input would
    // otherwise fail the check that none was written.
    QFile::remove(iniPath);
    try {
        const bool extracted = ExtractBrandingBlock(programPath, iniPath);
        FUZZ_CHECK(extracted == (expected >= 0), "extraction disagrees with the scan");
        const std::optional<QByteArray> ini = GetFile(iniPath);
        if (!extracted) {
            FUZZ_CHECK(!ini, "i.ini written without a block");
            return 0;
        }
        // The block runs from just after the last marker to the end of the program, and may be
        // empty. A missing file compares unequal, so the dereference below is reached only with a
        // value.
        FUZZ_CHECK(ini == program.mid(expected + 40), "i.ini is not the block's text");
        // The fallback font passed here has to match the default CheckOptions() expects for a
        // missing font name.
        CheckOptions(*ini, ReadBrandingOptions(iniPath, QStringLiteral("Font")));
    } catch (const PenwispError &e) {
        // No input may raise this error, however odd its bytes, so it counts as a failure.
        Fail("branding failed", e.message());
    }
    return 0;
}
