// SPDX-License-Identifier: GPL-3.0-or-later
// Dictionaries and word lists as someone else may have left them: a broken or hostile
// dictionary is refused without taking the program down, and the writer's own word list is
// read and added to without blocking, without eating memory and without rewriting a byte.
#include "DictionaryCheck.h"
#include "EditorSpelling.h"
#include "SpellDictionary.h"
#include "UFrmTask.h"
#include "WidgetFixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// AddressSanitizer ends the program where an allocation fails, instead of throwing.
#if defined(__SANITIZE_ADDRESS__)
#define PENWISP_FAILED_ALLOCATION_ENDS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PENWISP_FAILED_ALLOCATION_ENDS 1
#endif
#endif

namespace {

// The dictionary of the locale's language is the one the editor picks.
const bool kLocalePinned = [] {
    qputenv("LC_ALL", "en_US.UTF-8");
    return true;
}();

const QString kFixtureDictionaries = QStringLiteral(PENWISP_TEST_DICTIONARIES "/hunspell");

const QByteArray kDic = "3\ncat/S\nsat\nmat\n";

// An .aff of a dictionary that works, with one table of each kind the checks know.
const QByteArray kSoundAff = "SET UTF-8\n"
                             "TRY aeioucmst\n"
                             "KEY qwertyuiop|asdfghjkl|zxcvbnm\n"
                             "REP 1\nREP k c\n"
                             "MAP 1\nMAP aá\n"
                             "BREAK 1\nBREAK -\n"
                             "SFX S Y 1\nSFX S 0 s .\n";

// The dictionary's two files at base (a path without .aff or .dic).
DictionaryFile putDictionary(const QString &base, const QByteArray &aff, const QByteArray &dic) {
    const DictionaryFile file{QFileInfo(base).fileName(), base + QStringLiteral(".aff"),
                              base + QStringLiteral(".dic")};
    for (const auto &[path, bytes] : {std::pair{file.aff, aff}, std::pair{file.dic, dic}}) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    return file;
}

DictionaryFile putDictionary(const QTemporaryDir &dir, const QByteArray &aff,
                             const QByteArray &dic) {
    return putDictionary(dir.filePath(QStringLiteral("xx_XX")), aff, dic);
}

QByteArray bytesOf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

mode_t modeOf(const QString &path) {
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// The word list and its folder gone, so each case makes its own.
void removePersonalList() {
    const QString folder = QFileInfo(PersonalWordListPath()).absolutePath();
    QFile::remove(PersonalWordListPath());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

// What stands at the word list's place before a word is added.
enum class ListFile {
    Fifo,
    DevZeroLink,
    Latin1Link,
    ManyWords,
    UnendedLine,
    DanglingLink,
    OthersFileLink
};

} // namespace

Q_DECLARE_METATYPE(ListFile)

class TestDictionaries : public QObject {
    Q_OBJECT

private slots:
    void init() { removePersonalList(); }

    // The dictionaries that work are taken: the checks are no stricter than real ones need.
    void soundDictionariesAreTaken_data() {
        QTest::addColumn<QString>("aff");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("misspelled");
        QTest::addColumn<QString>("suggestion");
        QTest::newRow("tests' en_TEST") << kFixtureDictionaries + "/en_TEST.aff"
                                        << "marketing"
                                        << "markting"
                                        << "marketing";
        QTest::newRow("every kind of table") << QString() << "cats"
                                             << "kat"
                                             << "cat";
        QTest::newRow("installed en_US") << "/usr/share/hunspell/en_US.aff"
                                         << "writers"
                                         << "wirter"
                                         << "writer";
    }
    void soundDictionariesAreTaken() {
        QFETCH(QString, aff);
        QFETCH(QString, word);
        QFETCH(QString, misspelled);
        QFETCH(QString, suggestion);
        QTemporaryDir dir;
        DictionaryFile file;
        if (aff.isEmpty()) {
            file = putDictionary(dir, kSoundAff, kDic);
        } else {
            if (!QFileInfo::exists(aff))
                QSKIP("hunspell-en-us is not installed");
            file = {QFileInfo(aff).completeBaseName(), aff,
                    aff.chopped(4) + QStringLiteral(".dic")};
        }
        QCOMPARE(DictionaryProblem(bytesOf(file.aff), bytesOf(file.dic)), std::nullopt);
        SpellDictionary dictionary(file);
        QVERIFY(dictionary.isValid());
        QVERIFY(dictionary.isCorrect(word));
        QVERIFY(!dictionary.isCorrect(misspelled));
        QVERIFY(dictionary.suggestions(misspelled, 5).contains(suggestion));
    }

    // Each of these has made Hunspell throw, crash, or allocate without end, or would: they
    // are refused, and the dictionary then finds every word correct and suggests nothing.
    void hostileDictionariesAreRefused_data() {
        QTest::addColumn<QByteArray>("aff");
        QTest::addColumn<QByteArray>("dic");
        const QByteArray set = "SET UTF-8\n";
        QTest::newRow("huge REP count") << set + "REP 99999999990\nREP a b\n" << kDic;
        QTest::newRow("bad UTF-8 in TRY") << set + "TRY ca\xfft\n" << kDic;
        QTest::newRow("REP count beyond its lines") << set + "REP 3\nREP a b\nREP c d\n" << kDic;
        QTest::newRow("MAP count beyond its lines") << set + "MAP 2\nMAP ab\n" << kDic;
        QTest::newRow("SFX count beyond its lines") << set + "SFX S Y 2\nSFX S 0 s .\nTRY a\n"
                                                    << kDic;
        QTest::newRow("huge AF count") << set + "AF 4294967297\nAF S\n" << kDic;
        QTest::newRow("BREAK entry of another table") << set + "BREAK 1\nREP a b\n" << kDic;
        QTest::newRow("short PHONE entry") << set + "PHONE 1\nPHONE a\n" << kDic;
        QTest::newRow("unclosed condition") << set + "SFX S Y 1\nSFX S 0 s [ab\n" << kDic;
        QTest::newRow("long flag of one letter") << set + "FLAG long\nSFX S Y 1\nSFX S 0 s .\n"
                                                 << kDic;
        QTest::newRow("number flag beyond 16 bits")
            << set + "FLAG num\nSFX 70000 Y 1\nSFX 70000 0 s .\n"
            << kDic;
        // Hunspell takes "SETTING" for SET.
        QTest::newRow("SET by its first letters")
            << QByteArray("SETTING UTF-8\nTRY ca\xfft\n") << kDic;
        QTest::newRow("morphology that is no alias") << set + "AM 1\nAM po:noun\n"
                                                     << QByteArray("1\ncat\tpo:x\n");
        QTest::newRow("bad UTF-8 in the .dic") << set << QByteArray("2\ncat\nm\xe4t\n");
        QTest::newRow("huge .dic count") << set << QByteArray("99999999990\ncat\n");
        QTest::newRow("NUL byte") << set + QByteArray("TRY a\0b\n", 8) << kDic;
        QTest::newRow("oversized .aff")
            << set + QByteArray("#\n").repeated(kLargestAffFile / 2) << kDic;
    }
    void hostileDictionariesAreRefused() {
        QFETCH(QByteArray, aff);
        QFETCH(QByteArray, dic);
        QTemporaryDir dir;
        const DictionaryFile file = putDictionary(dir, aff, dic);
        QVERIFY(DictionaryProblem(aff, dic).has_value());
        SpellDictionary dictionary(file);
        QVERIFY(!dictionary.isValid());
        QVERIFY(dictionary.isCorrect(u"cta"));
        QVERIFY(dictionary.suggestions(u"cta", 5).isEmpty());
        dictionary.addWord(QStringLiteral("Penwisp"));
    }

    // What Hunspell throws while loading is caught, and the dictionary is not loaded again in
    // this run, even once its files are mended.
    void hunspellThrowingDropsTheDictionary() {
#ifdef PENWISP_FAILED_ALLOCATION_ENDS
        QSKIP("Hunspell's failed allocation ends the program under AddressSanitizer");
#endif
        QTemporaryDir dir;
        const DictionaryFile file = putDictionary(dir, "SET UTF-8\nREP 99999999990\n", kDic);
        {
            SpellDictionary dictionary(file, SpellDictionary::Checks::Skipped);
            QVERIFY(!dictionary.isValid());
            QVERIFY(dictionary.isCorrect(u"cta"));
        }
        putDictionary(dir, kSoundAff, kDic);
        QVERIFY(!SpellDictionary(file).isValid());
        // Another dictionary is not touched by it.
        QTemporaryDir other;
        QVERIFY(SpellDictionary(putDictionary(other, kSoundAff, kDic)).isValid());
    }

    // The editor with a hostile dictionary as the locale's: it opens, says the dictionary cannot
    // be read, underlines nothing, and its context menu on a misspelled word offers the edit
    // commands alone.
    void editorWithAHostileDictionary_data() {
        QTest::addColumn<QByteArray>("aff");
        QTest::newRow("huge REP count") << QByteArray("SET UTF-8\nREP 99999999990\nREP a b\n");
        QTest::newRow("bad UTF-8 in TRY") << QByteArray("SET UTF-8\nTRY ca\xfft\n");
    }
    void editorWithAHostileDictionary() {
        QFETCH(QByteArray, aff);
        QTemporaryDir data;
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("hunspell")));
        putDictionary(data.path() + QStringLiteral("/hunspell/en_US"), aff, kDic);
        const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_DIRS", dataDirs); });
        ProgramFolder folder;
        const QString key = QStringLiteral("20240611101500000.tsk");
        folder.put("Articles/" + key, "[Task]\r\nTitle=Tips\r\nKeyWords=\r\n");
        folder.put("Articles/" + key + ".des", "teh cat");
        folder.put("Articles/" + key + ".des2", "");
        TFrmTask editor(folder.store(), folder.settings());
        editor.LoadArticle(key);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *spelling = child<EditorSpelling>(editor, "Spelling");
        QTRY_VERIFY(spelling->isSettled());
        auto *memo = child<QPlainTextEdit>(editor, "Memo1");
        QTextCursor cursor(memo->document());
        cursor.setPosition(1); // in "teh"
        std::unique_ptr<QMenu> menu(
            spelling->createContextMenu(memo, memo->cursorRect(cursor).center()));
        for (const QAction *action : menu->actions())
            QVERIFY2(action->text() != "Add to Dictionary", "a word was found misspelled");
        QCOMPARE(child<QLabel>(editor, "SpellingNote")->text(),
                 "The en_US spelling dictionary cannot be read");
    }

    // Whatever stands at the word list's place, reading it returns at once with no more than
    // a list's worth of words, and adding a word appends one line to a regular file of the
    // writer's or fails, leaving every byte and link as it was.
    void personalListFiles_data() {
        QTest::addColumn<ListFile>("kind");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("added");
        QTest::newRow("FIFO") << ListFile::Fifo << QStringList() << false;
        QTest::newRow("link to /dev/zero") << ListFile::DevZeroLink << QStringList() << false;
        QTest::newRow("link to a Latin-1 file")
            << ListFile::Latin1Link << QStringList{"café", "thé"} << true;
        QTest::newRow("60,000 words, CR LF and a repeat")
            << ListFile::ManyWords << QStringList() << true;
        QTest::newRow("last line unended") << ListFile::UnendedLine << QStringList{"cat"} << true;
        QTest::newRow("dangling link") << ListFile::DanglingLink << QStringList() << false;
        QTest::newRow("link to another user's file")
            << ListFile::OthersFileLink << QStringList{"cat"} << false;
    }
    void personalListFiles() {
        QFETCH(ListFile, kind);
        QFETCH(QStringList, words);
        QFETCH(bool, added);
        const QString path = PersonalWordListPath();
        const QByteArray name = QFile::encodeName(path);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("words.txt"));
        const auto put = [](const QString &at, const QByteArray &bytes) {
            QFile f(at);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        };
        switch (kind) {
        case ListFile::Fifo:
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            break;
        case ListFile::DevZeroLink:
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
            break;
        case ListFile::Latin1Link:
            put(target, "caf\xe9\nth\xe9\n");
            QVERIFY(QFile::link(target, path));
            break;
        case ListFile::ManyWords: {
            QByteArray list;
            for (int i = 0; i < 60000; ++i) {
                const QByteArray word = "word" + QByteArray::number(i);
                list += word + "\r\n";
                words.append(QString::fromLatin1(word));
            }
            put(path, list + "word7\r\n");
            break;
        }
        case ListFile::UnendedLine:
            put(path, "cat");
            break;
        case ListFile::DanglingLink:
            QVERIFY(QFile::link(target, path));
            break;
        case ListFile::OthersFileLink:
            if (::geteuid() != 0)
                SKIP_UNLESS_REQUIRED("only root can give a file to another user");
            put(target, "cat\n");
            QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
            QVERIFY(QFile::link(target, path));
            break;
        }
        const mode_t type = modeOf(path) & S_IFMT;
        const QString shown =
            kind == ListFile::Latin1Link || kind == ListFile::OthersFileLink ? target : path;
        const QByteArray before =
            type == S_IFREG || kind == ListFile::Latin1Link || kind == ListFile::OthersFileLink
                ? bytesOf(shown)
                : QByteArray();
        const ino_t inode = inodeOf(shown);

        QCOMPARE(ReadPersonalWords(), words);

        bool threw = false;
        try {
            AddPersonalWord(QStringLiteral("Penwisp"));
        } catch (const PenwispError &) {
            threw = true;
        }
        QCOMPARE(threw, !added);
        // Never replaced: the same kind of entry, and behind a link the same file.
        QCOMPARE(modeOf(path) & S_IFMT, type);
        QCOMPARE(inodeOf(shown), inode);
        QVERIFY(!QFileInfo::exists(target) || kind == ListFile::Latin1Link ||
                kind == ListFile::OthersFileLink);
        if (type == S_IFREG || kind == ListFile::Latin1Link || kind == ListFile::OthersFileLink) {
            const QByteArray line = kind == ListFile::UnendedLine ? "\nPenwisp\n" : "Penwisp\n";
            QCOMPARE(bytesOf(shown), added ? before + line : before);
        }
        if (added)
            QCOMPARE(ReadPersonalWords(), words << "Penwisp");
    }

    // The list is the writer's alone: the file 0600 and its folder 0700 whatever the umask.
    void personalListIsPrivate_data() {
        QTest::addColumn<int>("mask");
        QTest::newRow("umask 000") << 0;
        QTest::newRow("umask 022") << 022;
        QTest::newRow("umask 277") << 0277;
    }
    void personalListIsPrivate() {
        QFETCH(int, mask);
        const QString folder = QFileInfo(PersonalWordListPath()).absolutePath();
        QVERIFY(QDir(folder).removeRecursively());
        const mode_t old = ::umask(mode_t(mask));
        try {
            AddPersonalWord(QStringLiteral("Penwisp"));
        } catch (const PenwispError &error) {
            ::umask(old);
            QFAIL(qPrintable(error.message()));
        }
        ::umask(old);
        const auto octal = [](mode_t mode) { return QString::number(mode & 07777, 8); };
        QCOMPARE(octal(modeOf(folder)), "700");
        QCOMPARE(octal(modeOf(PersonalWordListPath())), "600");
        QCOMPARE(ReadPersonalWords(), QStringList{"Penwisp"});
    }
};

QTEST_MAIN(TestDictionaries)
#include "tst_dictionaries.moc"
