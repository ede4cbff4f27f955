// SPDX-License-Identifier: GPL-3.0-or-later
// Word counting over a large prose-like text, against a pass that touches every byte at the
// speed of memory (a sum of the bytes, sixteen at a time), rounds of the two interleaved; each
// path the processor has is shown, and GNU `wc -w` on the same text written to a file.
// With a file path as argument, that file is counted instead.
#include "BenchSupport.h"
#include "WordCounter.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Joins randomly drawn words and separators until the text holds at least minimumBytes; the last
// pair may carry it a few bytes past that.
QByteArray makeProse(qsizetype minimumBytes) {
    // Several entries hold multi-byte UTF-8 sequences, so the text differs in length between
    // encodings: caf\xC3\xA9 is five bytes but four UTF-16 units.
    static const char *const words[] = {"the", "of", "and", "to", "a", "in", "marketing", "article",
                                        "reader", "traffic", "content", "search", "engine",
                                        "keyword", "niche", "author", "resource", "box", "website",
                                        "visitors", "don't", "it's", "e-mail", "follow-up", "2024",
                                        "10,000", "3.5", "caf\xC3\xA9", "na\xC3\xAFve",
                                        // Two literals, so the escape ends before 99.
                                        ("\xE2\x82\xAC"
                                         "99"),
                                        "\xD0\xBC\xD0\xB8\xD1\x80", "\xE2\x80\x94", "(free)",
                                        "\"quote\"", "you!", "www.example.com/page"};
    constexpr unsigned wordCount = sizeof words / sizeof *words;
    // The repeated single space weights the draw: 8 of the 15 entries are plain spaces. Each entry
    // ends in whitespace, so two drawn words never run together.
    static const char *const afterWord[] = {" ",  " ",  " ",  " ",  " ",  " ",    " ",       " ",
                                            ", ", ". ", "; ", ": ", "? ", "\r\n", "\r\n\r\n"};
    constexpr unsigned afterCount = sizeof afterWord / sizeof *afterWord;

    QByteArray text;
    // The longest word has 20 bytes and the longest separator 4, so the text ends at most 23 bytes
    // above the minimum and the spare 64 avoid a reallocation.
    text.reserve(minimumBytes + 64);
    SplitMix random;
    while (text.size() < minimumBytes) {
        text += words[random.below(wordCount)];
        text += afterWord[random.below(afterCount)];
    }
    return text;
}

// The timed passes store their results here because nothing else uses them; a volatile write keeps
// the compiler from dropping the work being timed.
volatile std::uint64_t g_sink;

constexpr int kRounds = 9;

// With no default case, compilers can warn when an enumerator is added without a name; the last
// return serves values outside the enumeration.
const char *PathName(WordCountPath path) {
    switch (path) {
    case WordCountPath::Table:
        return "table";
    case WordCountPath::Sse2:
        return "SSE2";
    case WordCountPath::Avx2:
        return "AVX2";
    }
    return "?";
}

// GNU wc -w counts runs of non-blanks only, so its count differs; the times compare reading a
// file and counting it, in this process and in wc.
void CompareWithWc(const QByteArray &bytes, std::uint64_t words) {
    // The directory and the file in it are removed when this leaves scope, so it has to outlive
    // both timed readers.
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/prose.txt");
    Put(path, bytes);
    QByteArray wcOut;
    std::uint64_t counted = 0;
    const std::vector<Samples> s =
        Interleave(kRounds, {[&] {
                                 QFile file(path);
                                 // A failed open leaves counted at 0, which shows up below as a
                                 // mismatch for a text that has words.
                                 if (file.open(QIODevice::ReadOnly))
                                     counted = CountWords(QByteArrayView(file.readAll()));
                             },
                             [&] {
                                 // The sample covers starting the process and waiting for its exit
                                 // as well as the counting.
                                 QProcess wc;
                                 wc.start(QStringLiteral("wc"), {QStringLiteral("-w"), path});
                                 // -1 waits without a limit, where the default would give up after
                                 // 30 seconds.
                                 wc.waitForFinished(-1);
                                 wcOut = wc.readAllStandardOutput().trimmed();
                             }});
    if (counted != words)
        std::printf("MISMATCH: %llu words read from the file\n",
                    static_cast<unsigned long long>(counted));
    // wc prints the count followed by the file name, so only the first field is shown.
    std::printf("wc -w says %s (it splits at blanks only)\n",
                wcOut.split(' ').value(0).constData());
    report("file read and counted vs GNU wc -w", s[0], s[1], "for comparison");
}

// Counts the same text as UTF-8 and as UTF-16, first through CountWords and then path by path,
// each time beside a byte sum over the same memory.
void measure(const QByteArray &bytes, const char *what, bool withWc) {
    std::printf("%s: %.1f MB\n", what, bytes.size() / 1e6);
    const QString text = QString::fromUtf8(bytes);
    // The UTF-16 text seen as raw bytes, two per unit, so its byte sum reads as much memory as its
    // word count does. The view borrows from text, which must stay unchanged while it is used.
    const QByteArrayView units(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);

    // Samples are indexed in the order of the lambdas: s[0] and s[2] are the byte sums, s[1] and
    // s[3] the counts they are compared with, s[4] the memchr pass.
    std::uint64_t words = 0, wordsUtf16 = 0;
    const std::vector<Samples> s = Interleave(
        kRounds, {[&] { g_sink = SumBytes(bytes.constData(), size_t(bytes.size())); },
                  [&] { words = CountWords(QByteArrayView(bytes)); },
                  [&] { g_sink = SumBytes(units.data(), size_t(units.size())); },
                  [&] { wordsUtf16 = CountWords(QStringView(text)); },
                  [&] {
                      // makeProse never emits a byte of value 1, so on generated text the search
                      // runs to the end.
                      g_sink = std::uint64_t(
                          std::memchr(bytes.constData(), 1, size_t(bytes.size())) != nullptr);
                  }});
    std::printf("words: %llu\n", static_cast<unsigned long long>(words));
    report("1. CountWords over bytes", s[1], s[0], "<= 2x memory-speed pass");
    report("1. CountWords over UTF-16", s[3], s[2], "<= 2x memory-speed pass");
    report("   memory-speed pass against glibc memchr", s[0], s[4], "for comparison");
    if (wordsUtf16 != words)
        std::printf("MISMATCH: %llu words as UTF-16\n",
                    static_cast<unsigned long long>(wordsUtf16));

    // Each path on its own, against the same floor.
    for (const WordCountPath path :
         {WordCountPath::Table, WordCountPath::Sse2, WordCountPath::Avx2}) {
        // A path the processor lacks is skipped before its instructions could run.
        if (!WordCountPathAvailable(path))
            continue;
        std::uint64_t byPath = 0, byPath16 = 0;
        // The byte sums are timed again so that each path is compared with samples from its own
        // rounds, not from earlier ones.
        const std::vector<Samples> p = Interleave(
            kRounds, {[&] { g_sink = SumBytes(bytes.constData(), size_t(bytes.size())); },
                      [&] { byPath = CountWordsBy(path, QByteArrayView(bytes)); },
                      [&] { g_sink = SumBytes(units.data(), size_t(units.size())); },
                      [&] { byPath16 = CountWordsBy(path, QStringView(text)); }});
        char figure[64];
        std::snprintf(figure, sizeof figure, "   %s path over bytes", PathName(path));
        report(figure, p[1], p[0], "for comparison");
        std::snprintf(figure, sizeof figure, "   %s path over UTF-16", PathName(path));
        report(figure, p[3], p[2], "for comparison");
        // Every path has to agree with the count CountWords gave for the bytes, in both encodings.
        if (byPath != words || byPath16 != words)
            std::printf("MISMATCH: the %s path counts %llu and %llu\n", PathName(path),
                        static_cast<unsigned long long>(byPath),
                        static_cast<unsigned long long>(byPath16));
    }
    if (withWc)
        CompareWithWc(bytes, words);
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 1) {
        // Command-line arguments arrive in the local encoding, while QFile takes a QString.
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot open %s: %s\n", argv[1], qPrintable(file.errorString()));
            return 1;
        }
        measure(file.readAll(), argv[1], false);
        return 0;
    }
    // One hundred million bytes, printed as 100.0 MB since measure divides by 1e6.
    measure(makeProse(100 * 1000 * 1000), "generated prose", true);
    return 0;
}
