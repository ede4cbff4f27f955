// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a spelling dictionary, through the checks the program makes before Hunspell
// sees one: the input is split at its first "\n==\n" into the .aff and the .dic (without one,
// all of it is the .aff, with a small .dic of its own). Whatever the checks let through is
// loaded, asked about a few words and for suggestions, and given a word of the writer's: none
// of it may crash, hang or leak. A dictionary the checks refuse must be refused by the
// program's loader too.

#include "DictionaryCheck.h"
#include "FuzzSupport.h"
#include "SpellDictionary.h"

namespace {

const QByteArray kSmallDic = "4\ncat/S\nsat/AB\nmat/1\nhello/SAB\n";

} // namespace

// The loader says why it refuses each dictionary: millions of lines in the log.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace fuzz;
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf("\n==\n");
    const QByteArrayView aff = split < 0 ? input : input.first(split + 1);
    const QByteArrayView dic = split < 0 ? QByteArrayView(kSmallDic) : input.sliced(split + 4);

    const QString folder = ScratchFolder();
    const DictionaryFile file{QStringLiteral("xx_XX"), folder + QStringLiteral("xx_XX.aff"),
                              folder + QStringLiteral("xx_XX.dic")};
    PutFile(file.aff, aff);
    PutFile(file.dic, dic);

    const bool refused = DictionaryProblem(aff, dic).has_value();
    SpellDictionary dictionary(file);
    FUZZ_CHECK(!refused || !dictionary.isValid(), "a refused dictionary was loaded");
    if (!dictionary.isValid())
        return 0;
    for (const char16_t *word : {u"cat", u"cats", u"hello", u"sta", u"héllo", u"Zürich", u"x"}) {
        dictionary.isCorrect(QStringView(word));
        dictionary.suggestions(QStringView(word), 5);
    }
    dictionary.addWord(QStringLiteral("Penwisp"));
    dictionary.isCorrect(u"Penwisp");
    return 0;
}
