// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreFixture.h"
#include "WordCounter.h"

#include <QRandomGenerator>

namespace {

// The rule written out plainly: runs of characters outside the separator set.
bool referenceSeparator(char32_t c) {
    // The callers rule out codes above 127 before they ask, which the cast to char relies on:
    // U+012C would otherwise be cut to 0x2C, the comma, and pass for a separator. NUL and the
    // other control codes are caught by the first test.
    return c <= 32 || QByteArrayView("(),./:;?\\").contains(char(c));
}

// Counts word starts, not words ended, so text that stops in the middle of a word needs no extra
// step. In "a, b" the count goes up at "a" and at "b", giving 2, and an empty text gives 0.
template <typename Char> std::uint64_t referenceCount(const Char *p, qsizetype n) {
    std::uint64_t count = 0;
    bool inWord = false;
    for (qsizetype i = 0; i < n; ++i) {
        // Where char is signed, byte 0xE9 would be negative and fail the test for codes above 127,
        // so the value is made unsigned first.
        const auto c = static_cast<std::make_unsigned_t<Char>>(p[i]);
        const bool word = c > 127 || !referenceSeparator(c);
        count += word && !inWord;
        inWord = word;
    }
    return count;
}

// Every path this processor can take: CountWords takes the widest, the others stay reachable.
QList<WordCountPath> availablePaths() {
    QList<WordCountPath> paths;
    for (const WordCountPath path :
         {WordCountPath::Table, WordCountPath::Sse2, WordCountPath::Avx2}) {
        // A path that is not available is left out without a skip or a warning, so a pass vouches
        // just for the paths of the machine the test ran on.
        if (WordCountPathAvailable(path))
            paths.append(path);
    }
    return paths;
}

// The last name is the fallback: a path added to the enum needs its own branch here, or failures
// in it are reported as AVX2.
QByteArray pathName(WordCountPath path) {
    return path == WordCountPath::Table ? "table" : path == WordCountPath::Sse2 ? "SSE2" : "AVX2";
}

// Lengths on both sides of every vector width and of the 64-character blocks, and a few
// blocks with a ragged tail.
const qsizetype kLengths[] = {0,  1,  2,  15,  16,  17,  31,  32,  33,  47,  48,  63,  64,  65,
                              95, 96, 97, 127, 128, 129, 191, 192, 193, 255, 256, 257, 1000};

} // namespace

// Checks the counter in three ways: fixed texts with counts worked out by hand, each possible code
// in a regular pattern, and random texts held against referenceCount. Qt Test runs a slot once for
// each row that its namesake ending in _data adds.
class TestWordCounter : public QObject {
    Q_OBJECT

private slots:
    void countWords_data();
    void countWords();
    void everyByteValue();
    void everyUtf16Unit();
    void matchesRuleAtEveryOffset_data();
    void matchesRuleAtEveryOffset();
    void everyPathMatchesTableLoop_data();
    void everyPathMatchesTableLoop();
};

// Each text is counted as UTF-16 and as UTF-8 bytes.
void TestWordCounter::countWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("words");

    QTest::newRow("empty") << "" << 0;
    QTest::newRow("separators only") << " \t\r\n.,;:?/\\()" << 0;
    QTest::newRow("one word") << "word" << 1;
    QTest::newRow("blank") << "two words" << 2;
    QTest::newRow("comma") << "two,words" << 2;
    QTest::newRow("full stop") << "two.words" << 2;
    QTest::newRow("colon") << "two:words" << 2;
    QTest::newRow("semicolon") << "two;words" << 2;
    QTest::newRow("slash") << "two/words" << 2;
    QTest::newRow("backslash") << "two\\words" << 2;
    QTest::newRow("question mark") << "two?words" << 2;
    QTest::newRow("tab") << "two\twords" << 2;
    QTest::newRow("hyphen") << "one-word" << 1;
    QTest::newRow("apostrophe") << "don't" << 1;
    QTest::newRow("exclamation mark") << "one!word" << 1;
    QTest::newRow("vertical bar") << "one|word" << 1;
    // Quotes are not in the separator set, so they belong to the word they touch.
    QTest::newRow("double quote") << "\"quoted\"" << 1;
    QTest::newRow("grave, braces, tilde, underscore") << "a`b{c}d~e_f" << 1;
    QTest::newRow("brackets and others") << "a[b]c<d>e=f+g*h&i%j#k@l$m^n" << 1;
    // The full stop splits a number like any other text: "3" and "14".
    QTest::newRow("decimal number") << "3.14" << 2;
    QTest::newRow("digits") << "2024 was 1 year" << 4;
    // A hyphen joins letters, but between blanks it is a run of its own and counts as a word.
    QTest::newRow("hyphen standing alone") << "left - right" << 3;
    QTest::newRow("word in parentheses") << "(word)" << 1;
    QTest::newRow("leading, trailing, repeated") << "  ,, one ..  two ;; " << 2;
    QTest::newRow("blank lines") << "\r\n\r\none\r\n\r\n\r\n\r\ntwo\r\n\r\n" << 2;
    QTest::newRow("lone LF and CR") << "one\ntwo\rthree" << 3;
    // 0x01 and 0x1F separate while 0x7F does not, which leaves "a", "b" and "c\x7Fd". The literal
    // is split because a hex escape takes in every hex digit after it: "\x01b" would be the single
    // code 0x1B.
    QTest::newRow("control characters") << QString::fromLatin1("a\x01"
                                                               "b\x1F"
                                                               "c\x7F"
                                                               "d")
                                        << 3;
    // The length is given outright, since a view that looked for the terminator would end at the
    // NUL and hold just "a".
    QTest::newRow("NUL separates") << QStringView(u"a\0b", 3).toString() << 2;
    QTest::newRow("single accented letter") << QString::fromUtf8("\xC3\xA9") << 1;
    QTest::newRow("accented words") << QString::fromUtf8("caf\xC3\xA9 na\xC3\xAFve") << 2;
    // Unicode blanks are above 127 both as a unit and as UTF-8 bytes, so they count as letters in
    // either form. The next two rows rest on the same rule.
    QTest::newRow("non-breaking space joins") << QString::fromUtf8("one\xC2\xA0two") << 1;
    QTest::newRow("ideographic space joins") << QString::fromUtf8("one\xE3\x80\x80two") << 1;
    QTest::newRow("line separator joins") << QString::fromUtf8("one\xE2\x80\xA8two") << 1;
    QTest::newRow("Cyrillic") << QString::fromUtf8("\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1"
                                                   "\x82 \xD0\xBC\xD0\xB8\xD1\x80")
                              << 2;
    QTest::newRow("CJK without blanks") << QString::fromUtf8("\xE6\x96\x87\xE5\xAD\x97") << 1;
    // The emoji is two surrogates in UTF-16 and four bytes in UTF-8, yet one run between blanks in
    // both.
    QTest::newRow("emoji") << QString::fromUtf8("hi \xF0\x9F\x98\x80 there") << 3;
    QTest::newRow("curly quotes and dashes")
        << QString::fromUtf8("\xE2\x80\x9Cyes\xE2\x80\x9D \xE2\x80\x94 no") << 3;
}

void TestWordCounter::countWords() {
    QFETCH(QString, text);
    QFETCH(int, words);
    QCOMPARE(CountWords(QStringView(text)), std::uint64_t(words));
    // One expected count serves both forms: UTF-8 writes a character above 127 only with bytes
    // above 127, which are letters too, and leaves the ASCII separators as they are.
    QCOMPARE(CountWords(QByteArrayView(text.toUtf8())), std::uint64_t(words));
}

// Each code, repeated between letters and alone, long enough to cross the 64-character
// blocks, in every position within them: it either separates the letters or joins them.
// Bytes of 128 and above are single-byte letters of old files.
// Every path is held to it, as CountWords takes whichever the processor has.
void TestWordCounter::everyByteValue() {
    for (const WordCountPath path : availablePaths()) {
        for (int c = 0; c < 256; ++c) {
            // Letters by definition from 128 up, so the separator set is consulted only for ASCII.
            const bool separator = c < 128 && referenceSeparator(char32_t(c));
            QByteArray between;
            for (int i = 0; i < 43; ++i)
                between += QByteArray("x") + char(c) + char(c);
            const QByteArray what = pathName(path) + " " + QByteArray::number(c);
            // The pattern is 43 groups of "x" and two copies of the code, 129 bytes, or two
            // 64-character blocks and one byte more. A separator leaves each "x" alone, 43 words;
            // anything else fuses the whole into one.
            QVERIFY2(CountWordsBy(path, QByteArrayView(between)) == (separator ? 43u : 1u), what);
            QVERIFY2(CountWordsBy(path, QByteArrayView(QByteArray(129, char(c)))) ==
                         (separator ? 0u : 1u),
                     what);
        }
    }
}

// The same two patterns as for bytes, over all 65,536 units. Surrogates come here without their
// proper partners and must still count as letters.
void TestWordCounter::everyUtf16Unit() {
    char16_t between[129];
    char16_t alone[129];
    for (const WordCountPath path : availablePaths()) {
        for (int u = 0; u < 0x10000; ++u) {
            const bool separator = u < 128 && referenceSeparator(char32_t(u));
            for (int i = 0; i < 129; ++i) {
                // The "x" falls on indexes 0, 3, up to 126, which makes 43 of them, as in the byte
                // test.
                between[i] = i % 3 == 0 ? u'x' : char16_t(u);
                alone[i] = char16_t(u);
            }
            // QFAIL leaves the function, so only the first wrong unit is reported, in four hex
            // digits.
            if (CountWordsBy(path, QStringView(between, 129)) != (separator ? 43u : 1u) ||
                CountWordsBy(path, QStringView(alone, 129)) != (separator ? 0u : 1u))
                QFAIL(qPrintable(QStringLiteral("%1: unit %2")
                                     .arg(QLatin1String(pathName(path)))
                                     .arg(u, 4, 16, QLatin1Char('0'))));
        }
    }
}

// Long texts from a small alphabet, counted from every start offset and at lengths around
// any block size, must agree with the plain rule.
void TestWordCounter::matchesRuleAtEveryOffset_data() {
    QTest::addColumn<QByteArray>("alphabet");
    QTest::newRow("prose") << QByteArray("aaaaeeiot  ,.\r\n-'\xC3\xA9");
    QTest::newRow("dense separators") << QByteArray("a ()\t/:;?\\.\x01");
    // The blank is the only separator here. 0x21 and 0x7F are the lowest and highest ASCII letters
    // by the rule, and bytes from 0x80 up would fall below 32 in a signed comparison.
    QTest::newRow("high bytes") << QByteArray("\x80\xA0\xFF \x7F\x20\x21");
}

void TestWordCounter::matchesRuleAtEveryOffset() {
    QFETCH(QByteArray, alphabet);
    QRandomGenerator random(testSeed());
    QByteArray bytes(4096 + 67, Qt::Uninitialized);
    for (char &c : bytes)
        c = alphabet[random.bounded(int(alphabet.size()))];
    QString units(bytes.size(), Qt::Uninitialized);
    // Going through unsigned char keeps byte 0xA9 as unit 0x00A9; a signed char would be widened
    // to 0xFFA9.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        units[i] = QChar(char16_t(static_cast<unsigned char>(bytes[i])));

    // Seventy starts in a row meet every alignment within 64 bytes, wherever the buffer itself
    // lies.
    for (qsizetype start = 0; start < 70; ++start) {
        // The last length runs to the end of the buffer. The fixed ones stay inside it even from
        // the last start: 69 + 65 is far below 4163.
        for (const qsizetype length :
             {qsizetype(0), qsizetype(1), qsizetype(15), qsizetype(16), qsizetype(17),
              qsizetype(31), qsizetype(32), qsizetype(33), qsizetype(63), qsizetype(64),
              qsizetype(65), bytes.size() - start}) {
            const QByteArrayView view = QByteArrayView(bytes).sliced(start, length);
            const QStringView text = QStringView(units).sliced(start, length);
            QCOMPARE(CountWords(view), referenceCount(view.data(), view.size()));
            QCOMPARE(CountWords(text), referenceCount(text.utf16(), text.size()));
            // CountWords takes a single path, so the others are called by name to be tested as
            // well.
            for (const WordCountPath path : availablePaths()) {
                QCOMPARE(CountWordsBy(path, view), referenceCount(view.data(), view.size()));
                QCOMPARE(CountWordsBy(path, text), referenceCount(text.utf16(), text.size()));
            }
        }
    }
}

// Random texts over alphabets chosen to trip a vector path: units whose low byte is a
// separator but which are letters (a narrowing that cuts instead of clamping), units from
// 0x8000 up (negative to a signed pack), words that cross every 16-, 32- and 64-character
// boundary. Each is counted by every path from several start offsets (unaligned loads) at
// lengths around every vector width, against the table loop.
void TestWordCounter::everyPathMatchesTableLoop_data() {
    QTest::addColumn<QList<char16_t>>("alphabet");
    QTest::newRow("ASCII prose") << QList<char16_t>{u'a',  u'e',  u' ', u' ',  u',', u'.',
                                                    u'\r', u'\n', u'-', u'\'', u'?', u'\\'};
    QTest::newRow("every separator") << QList<char16_t>{
        0, 9, 31, 32, u'(', u')', u',', u'.', u'/', u':', u';', u'?', u'\\', u'x', u'!', u'\x7F'};
    // Codes next to a separator, such as "'" before "(" and "0" after "/", catch a range that is
    // one too wide. "|" differs from the backslash in a single bit.
    QTest::newRow("neighbours of separators") << QList<char16_t>{
        u'\'', u'*', u'+', u'-', u'0', u'9', u'<', u'>', u'[', u']', u'|', u' ', u'/', u':'};
    QTest::newRow("high bytes") << QList<char16_t>{0x80, 0xA0, 0xFF, 0x7F, 0x20, 0x21, 0x2E};
    // Only 0x0020 and 0x002E separate as units. Cut to low bytes, 0x012C turns into a comma and
    // 0x3000 into NUL, so in the byte text "w" is the only letter left.
    QTest::newRow("low byte a separator") << QList<char16_t>{
        0x0120, 0x012C, 0x2028, 0xFF0C, 0x3000, 0x8020, 0x802E, 0xFF20, 0x0020, 0x002E, u'w'};
    // A pack that reads units as signed and clamps to 0..255 turns 0x8000 into 0, a separator,
    // though the unit is a letter.
    QTest::newRow("sign bit") << QList<char16_t>{0x7FFF, 0x8000, 0x80FF, 0xFFFF,
                                                 0x00FF, 0x0100, 0x0000, 0x0020};
    // With one blank in twelve, words average eleven letters, long enough to cross block
    // boundaries often.
    QTest::newRow("mostly words") << QList<char16_t>{u'a', u'b', u'c', u'd', u'e', u'f',
                                                     u'g', u'h', u'i', u'j', u'k', u' '};
    QTest::newRow("mostly separators")
        << QList<char16_t>{u' ', u' ', u' ', u'\n', u'.', u',', u';', u'\t', u'?', u'q'};
}

void TestWordCounter::everyPathMatchesTableLoop() {
    QFETCH(QList<char16_t>, alphabet);
    QRandomGenerator random(uint(qHash(QTest::currentDataTag())));
    for (int text = 0; text < 40; ++text) {
        QString units(1100, Qt::Uninitialized);
        for (QChar &c : units)
            c = QChar(alphabet[random.bounded(int(alphabet.size()))]);
        // Bytes of the same text where every unit fits in a byte, else its low byte.
        QByteArray bytes(units.size(), Qt::Uninitialized);
        // Cutting can turn letters into separators, so the two texts may hold different numbers of
        // words and each gets its own expected count below.
        for (qsizetype i = 0; i < units.size(); ++i)
            bytes[i] = char(units[i].unicode() & 0xFF);
        for (const qsizetype start : {0, 1, 3, 8, 17, 31, 33}) {
            for (const qsizetype length : kLengths) {
                // The furthest slice now ends at 33 + 1000 = 1033, inside the 1100 units. The test
                // matters once a longer length or later start is added, as sliced() must not reach
                // past the end.
                if (start + length > units.size())
                    continue;
                const QStringView text16 = QStringView(units).sliced(start, length);
                const QByteArrayView text8 = QByteArrayView(bytes).sliced(start, length);
                const std::uint64_t want16 = CountWordsBy(WordCountPath::Table, text16);
                const std::uint64_t want8 = CountWordsBy(WordCountPath::Table, text8);
                // The table loop is checked against the plain rule before it serves as the
                // yardstick; otherwise all paths could agree on a wrong count.
                QCOMPARE(want16, referenceCount(text16.utf16(), text16.size()));
                QCOMPARE(want8, referenceCount(text8.data(), text8.size()));
                for (const WordCountPath path : availablePaths()) {
                    // Names the failing slice, for example "AVX2 from 17, 33 long as UTF-16".
                    const QByteArray where = pathName(path) + " from " + QByteArray::number(start) +
                                             ", " + QByteArray::number(length) + " long";
                    QVERIFY2(CountWordsBy(path, text16) == want16, where + " as UTF-16");
                    QVERIFY2(CountWordsBy(path, text8) == want8, where + " as bytes");
                }
            }
        }
    }
}

// The tests need no window, so the main function made here creates a QCoreApplication and runs
// without a display.
QTEST_GUILESS_MAIN(TestWordCounter)
#include "tst_wordcounter.moc"
