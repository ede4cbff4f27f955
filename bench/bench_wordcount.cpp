// Word counting over a large prose-like text, against a pass that only reads every byte.
// With a file path as argument, that file is counted instead.
#include "BenchSupport.h"
#include "WordCounter.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>

namespace {

QByteArray makeProse(qsizetype minimumBytes) {
    static const char *const words[] = {"the",
                                        "of",
                                        "and",
                                        "to",
                                        "a",
                                        "in",
                                        "marketing",
                                        "article",
                                        "reader",
                                        "traffic",
                                        "content",
                                        "search",
                                        "engine",
                                        "keyword",
                                        "niche",
                                        "author",
                                        "resource",
                                        "box",
                                        "website",
                                        "visitors",
                                        "don't",
                                        "it's",
                                        "e-mail",
                                        "follow-up",
                                        "2024",
                                        "10,000",
                                        "3.5",
                                        "caf\xC3\xA9",
                                        "na\xC3\xAFve",
                                        "\xE2\x82\xAC"
                                        "99",
                                        "\xD0\xBC\xD0\xB8\xD1\x80",
                                        "\xE2\x80\x94",
                                        "(free)",
                                        "\"quote\"",
                                        "you!",
                                        "www.example.com/page"};
    constexpr unsigned wordCount = sizeof words / sizeof *words;
    static const char *const afterWord[] = {" ",  " ",  " ",  " ",  " ",  " ",    " ",       " ",
                                            ", ", ". ", "; ", ": ", "? ", "\r\n", "\r\n\r\n"};
    constexpr unsigned afterCount = sizeof afterWord / sizeof *afterWord;

    QByteArray text;
    text.reserve(minimumBytes + 64);
    SplitMix random;
    while (text.size() < minimumBytes) {
        text += words[random.below(wordCount)];
        text += afterWord[random.below(afterCount)];
    }
    return text;
}

// Sums into a volatile so the pass cannot be dropped; the compiler may still vectorise it,
// which makes it the honest lower bound for touching every byte.
volatile std::uint64_t g_sink;

template <typename Char> void readEvery(const Char *p, qsizetype n) {
    std::uint64_t sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += static_cast<std::make_unsigned_t<Char>>(p[i]);
    g_sink = sum;
}

void measure(const QByteArray &bytes, const char *what) {
    std::printf("%s: %.1f MB\n", what, bytes.size() / 1e6);
    std::uint64_t words = 0;
    const double baseline = bestMs([&] { readEvery(bytes.constData(), bytes.size()); });
    const double counted = bestMs([&] { words = CountWords(QByteArrayView(bytes)); });
    std::printf("words: %llu\n", static_cast<unsigned long long>(words));
    report("CountWords(QByteArrayView) vs reading bytes", counted, baseline, "ratio <= 2");

    const QString text = QString::fromUtf8(bytes);
    std::uint64_t wordsUtf16 = 0;
    const double baseline16 = bestMs([&] { readEvery(text.utf16(), text.size()); });
    const double counted16 = bestMs([&] { wordsUtf16 = CountWords(QStringView(text)); });
    report("CountWords(QStringView) vs reading UTF-16", counted16, baseline16, "ratio <= 2");
    if (wordsUtf16 != words)
        std::printf("MISMATCH: %llu words as UTF-16\n",
                    static_cast<unsigned long long>(wordsUtf16));
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot open %s: %s\n", argv[1], qPrintable(file.errorString()));
            return 1;
        }
        measure(file.readAll(), argv[1]);
        return 0;
    }
    measure(makeProse(100 * 1000 * 1000), "generated prose");
    return 0;
}
