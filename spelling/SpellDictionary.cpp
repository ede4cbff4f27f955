// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpellDictionary.h"

#include "AtomicFile.h"

#include "DictionaryCheck.h"
#include "Errors.h"
#include "QuickRead.h"
#include "SpellWords.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

#include <hunspell.hxx>

#include <algorithm>
#include <string>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Hunspell's own limit is a little above this; longer runs (codes, hashes) are not words.
constexpr qsizetype kLongestWord = 80;
// Answers remembered before the memory is let go and learnt again.
constexpr qsizetype kKnownWordsKept = 200000;
// The most of the writer's own list that is read: some 400,000 words, where a long-kept list
// has a few thousand.
constexpr qsizetype kLargestPersonalList = 4 * 1024 * 1024;

// A file of the dictionary, read whole if it is a regular file no larger than limit: a FIFO
// or a device in its place would hold the loading thread, and the program's exit with it.
std::optional<QByteArray> ReadDictionaryFile(const QString &path, qsizetype limit) {
    std::optional<QByteArray> bytes;
    if (path.startsWith(QLatin1Char(':'))) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.read(limit + 1);
    } else {
        bytes = ReadFileQuickly(path, limit + 1);
    }
    if (!bytes || bytes->size() > limit)
        return std::nullopt;
    return bytes;
}

// The checked bytes as files of their own, for Hunspell to load exactly what was checked: the
// files on disk may have changed since, even into a FIFO that would hold the loading thread.
// Where the system has no such files, the path itself.
class LoadedCopy {
public:
    LoadedCopy(const QString &path, const QByteArray &bytes) : m_path(QFile::encodeName(path)) {
#ifdef Q_OS_LINUX
        m_fd = ::memfd_create("penwisp-dictionary", MFD_CLOEXEC);
        qsizetype written = 0;
        while (m_fd >= 0 && written < bytes.size()) {
            const ssize_t n =
                ::write(m_fd, bytes.constData() + written, size_t(bytes.size() - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            written += n;
        }
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(m_fd);
        if (m_fd >= 0 && written == bytes.size() && ::access(proc.constData(), R_OK) == 0)
            m_path = proc;
#else
        Q_UNUSED(bytes);
#endif
    }
    ~LoadedCopy() {
#ifdef Q_OS_LINUX
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    LoadedCopy(const LoadedCopy &) = delete;
    LoadedCopy &operator=(const LoadedCopy &) = delete;

    const char *path() const {
        return m_path.constData();
    }

private:
    QByteArray m_path;
    int m_fd = -1;
};

// The dictionaries Hunspell threw on in this run, by .dic path: not loaded again.
QMutex droppedLock;
QSet<QString> dropped;

bool IsDropped(const QString &dic) {
    const QMutexLocker locker(&droppedLock);
    return dropped.contains(dic);
}

} // namespace

QStringList DictionaryFolders() {
    QStringList folders;
    for (const char *name : {"hunspell", "myspell/dicts", "myspell"})
        folders +=
            QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                      QString::fromLatin1(name), QStandardPaths::LocateDirectory);
    return folders;
}

QList<DictionaryFile> FindDictionaries(const QStringList &folders) {
    QList<DictionaryFile> found;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QFileInfo &info :
             dir.entryInfoList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name)) {
            const QString language = info.completeBaseName();
            const QString aff = dir.filePath(language + QStringLiteral(".aff"));
            if (language.startsWith(QLatin1String("hyph_")) || !QFileInfo(aff).isFile())
                continue;
            const bool known = std::any_of(found.cbegin(), found.cend(),
                                           [&](const auto &d) { return d.language == language; });
            if (!known)
                found.append({language, aff, info.filePath()});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto &a, const auto &b) { return a.language < b.language; });
    return found;
}

QString ChooseLanguage(const QList<DictionaryFile> &installed, const QString &stored,
                       const QString &localeName) {
    const auto has = [&](const QString &language) {
        return !language.isEmpty() &&
               std::any_of(installed.cbegin(), installed.cend(),
                           [&](const auto &d) { return d.language == language; });
    };
    if (has(stored))
        return stored;
    // The C locale says nothing of a language; the program itself speaks English.
    if (localeName.isEmpty() || localeName == QLatin1String("C") ||
        localeName == QLatin1String("POSIX"))
        return ChooseLanguage(installed, QString(), QStringLiteral("en_US"));
    if (has(localeName))
        return localeName;
    const QString prefix = localeName.section(QLatin1Char('_'), 0, 0) + QLatin1Char('_');
    for (const DictionaryFile &d : installed) {
        if (prefix.size() > 1 && d.language.startsWith(prefix))
            return d.language;
    }
    if (has(QStringLiteral("en_US")))
        return QStringLiteral("en_US");
    return installed.isEmpty() ? QString() : installed.front().language;
}

// The languages and territories of the usual dictionaries, as Qt names them, so the translations
// hold their names; a name not listed stays in English.
[[maybe_unused]] const char *const kDictionaryNames[] = {
    QT_TRANSLATE_NOOP("Language", "English"),
    QT_TRANSLATE_NOOP("Language", "German"),
    QT_TRANSLATE_NOOP("Language", "French"),
    QT_TRANSLATE_NOOP("Language", "Spanish"),
    QT_TRANSLATE_NOOP("Language", "Portuguese"),
    QT_TRANSLATE_NOOP("Language", "Italian"),
    QT_TRANSLATE_NOOP("Language", "Dutch"),
    QT_TRANSLATE_NOOP("Territory", "United States"),
    QT_TRANSLATE_NOOP("Territory", "United Kingdom"),
    QT_TRANSLATE_NOOP("Territory", "Canada"),
    QT_TRANSLATE_NOOP("Territory", "Australia"),
    QT_TRANSLATE_NOOP("Territory", "New Zealand"),
    QT_TRANSLATE_NOOP("Territory", "Ireland"),
    QT_TRANSLATE_NOOP("Territory", "India"),
    QT_TRANSLATE_NOOP("Territory", "South Africa"),
    QT_TRANSLATE_NOOP("Territory", "Germany"),
    QT_TRANSLATE_NOOP("Territory", "Austria"),
    QT_TRANSLATE_NOOP("Territory", "Switzerland"),
    QT_TRANSLATE_NOOP("Territory", "Belgium"),
    QT_TRANSLATE_NOOP("Territory", "Luxembourg"),
    QT_TRANSLATE_NOOP("Territory", "Liechtenstein"),
    QT_TRANSLATE_NOOP("Territory", "France"),
    QT_TRANSLATE_NOOP("Territory", "Monaco"),
    QT_TRANSLATE_NOOP("Territory", "Spain"),
    QT_TRANSLATE_NOOP("Territory", "Mexico"),
    QT_TRANSLATE_NOOP("Territory", "Argentina"),
    QT_TRANSLATE_NOOP("Territory", "Bolivia"),
    QT_TRANSLATE_NOOP("Territory", "Chile"),
    QT_TRANSLATE_NOOP("Territory", "Colombia"),
    QT_TRANSLATE_NOOP("Territory", "Costa Rica"),
    QT_TRANSLATE_NOOP("Territory", "Cuba"),
    QT_TRANSLATE_NOOP("Territory", "Dominican Republic"),
    QT_TRANSLATE_NOOP("Territory", "Ecuador"),
    QT_TRANSLATE_NOOP("Territory", "Guatemala"),
    QT_TRANSLATE_NOOP("Territory", "Honduras"),
    QT_TRANSLATE_NOOP("Territory", "Nicaragua"),
    QT_TRANSLATE_NOOP("Territory", "Panama"),
    QT_TRANSLATE_NOOP("Territory", "Peru"),
    QT_TRANSLATE_NOOP("Territory", "Puerto Rico"),
    QT_TRANSLATE_NOOP("Territory", "Paraguay"),
    QT_TRANSLATE_NOOP("Territory", "El Salvador"),
    QT_TRANSLATE_NOOP("Territory", "Uruguay"),
    QT_TRANSLATE_NOOP("Territory", "Venezuela"),
    QT_TRANSLATE_NOOP("Territory", "Brazil"),
    QT_TRANSLATE_NOOP("Territory", "Portugal"),
    QT_TRANSLATE_NOOP("Territory", "Italy"),
    QT_TRANSLATE_NOOP("Territory", "Netherlands"),
};

QString LanguageTitle(const QString &language) {
    const QLocale locale(language);
    if (locale.language() == QLocale::C)
        return language;
    // Qt names languages and territories in English only; the names pass through the
    // translation so that a translation can give them in its own language.
    const auto translated = [](const QString &english, const char *context) {
        return QCoreApplication::translate(context, english.toUtf8().constData());
    };
    const QString name = translated(QLocale::languageToString(locale.language()), "Language");
    // A code naming no known territory (en_TEST) gets the language alone.
    const QString territory = language.section(QLatin1Char('_'), 1);
    if (territory.isEmpty() || QLocale::codeToTerritory(territory) == QLocale::AnyTerritory)
        //: A spelling dictionary's language and its code, as in "German (de)"
        return QCoreApplication::translate("SpellDictionary", "%1 (%2)").arg(name, language);
    //: A spelling dictionary's language, territory and code, as in "German, Austria (de_AT)"
    return QCoreApplication::translate("SpellDictionary", "%1, %2 (%3)")
        .arg(name, translated(QLocale::territoryToString(locale.territory()), "Territory"),
             language);
}

bool IsEnglish(const QString &language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_")) ||
           language.startsWith(QLatin1String("en-"));
}

SpellDictionary::SpellDictionary(const DictionaryFile &file, Checks checks) : m_file(file) {
    if (IsDropped(file.dic))
        return;
    // Reading a file of some megabytes can fail for want of memory too.
    guarded([&] { load(checks); });
}

void SpellDictionary::load(Checks checks) {
    const auto aff = ReadDictionaryFile(m_file.aff, kLargestAffFile);
    const auto dic = ReadDictionaryFile(m_file.dic, kLargestDicFile);
    if (!aff || !dic)
        return;
    const QByteArray encoding = AffEncoding(*aff);
    m_utf8 = encoding == "UTF-8";
    if (encoding.isEmpty())
        return;
    if (checks == Checks::Made) {
        if (const auto problem = DictionaryProblem(*aff, *dic)) {
            qWarning("Spelling dictionary %s refused: %s", qPrintable(m_file.dic),
                     qPrintable(*problem));
            return;
        }
    }
    const LoadedCopy affCopy(m_file.aff, *aff);
    const LoadedCopy dicCopy(m_file.dic, *dic);
    m_hunspell = std::make_unique<Hunspell>(affCopy.path(), dicCopy.path());
    m_valid = true;
}

SpellDictionary::~SpellDictionary() = default;

template <typename Call> bool SpellDictionary::guarded(Call call) noexcept {
    try {
        call();
        return true;
    } catch (...) {
        // Whatever Hunspell threw, its state is no longer to be trusted.
        qWarning("Spelling dictionary %s dropped: Hunspell failed", qPrintable(m_file.dic));
        m_valid = false;
        const QMutexLocker locker(&droppedLock);
        dropped.insert(m_file.dic);
    }
    try {
        m_hunspell.reset();
    } catch (...) {
    }
    return false;
}

bool SpellDictionary::isCorrect(QStringView word) {
    if (!m_valid || word.size() > kLongestWord)
        return true;
    const QString key = SpellingForm(word);
    const auto known = m_known.constFind(key);
    if (known != m_known.cend())
        return *known;
    const QByteArray bytes = m_utf8 ? key.toUtf8() : key.toLatin1();
    // A word Latin-1 cannot hold is not in a Latin-1 dictionary.
    bool correct = false;
    if (m_utf8 || QString::fromLatin1(bytes) == key) {
        if (!guarded(
                [&] { correct = m_hunspell->spell(std::string(bytes.constData(), bytes.size())); }))
            return true;
    }
    if (m_known.size() >= kKnownWordsKept)
        m_known.clear();
    m_known.insert(key, correct);
    return correct;
}

QStringList SpellDictionary::suggestions(QStringView word, int limit) {
    QStringList found;
    if (!m_valid || word.size() > kLongestWord)
        return found;
    const QString form = SpellingForm(word);
    const QByteArray bytes = m_utf8 ? form.toUtf8() : form.toLatin1();
    // Every suggestion the dictionary has, so the likeliest can be put first before the list
    // is cut: Hunspell's own first few are often not the likeliest slip.
    std::vector<std::string> suggested;
    if (!guarded(
            [&] { suggested = m_hunspell->suggest(std::string(bytes.constData(), bytes.size())); }))
        return found;
    for (const std::string &s : suggested)
        found.append(m_utf8 ? QString::fromUtf8(s.data(), qsizetype(s.size()))
                            : QString::fromLatin1(s.data(), qsizetype(s.size())));
    found = OrderSuggestions(word, std::move(found));
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

void SpellDictionary::addWord(const QString &word) {
    if (!m_valid)
        return;
    const QByteArray bytes = m_utf8 ? word.toUtf8() : word.toLatin1();
    guarded([&] { m_hunspell->add(std::string(bytes.constData(), bytes.size())); });
    m_known.clear();
}

QString PersonalWordListPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/penwisp/personal-words.txt");
}

namespace {

// The list as read: its words once each, in order, and whether its last line is ended.
struct PersonalWords {
    QStringList words;
    QSet<QString> known;
    bool ended = true;
};

// Only a regular file is read, without waiting (a FIFO in its place would hold the window
// for good) and no more than kLargestPersonalList of it: a link to /dev/zero never ends.
PersonalWords ReadPersonalList() {
    PersonalWords list;
    const auto bytes = ReadFileQuickly(PersonalWordListPath(), kLargestPersonalList);
    if (!bytes)
        return list;
    QByteArrayView rest = *bytes;
    list.ended = rest.isEmpty() || rest.endsWith('\n');
    // A list cut at the limit loses its last, partial line.
    if (bytes->size() == kLargestPersonalList && !list.ended)
        rest = rest.first(rest.lastIndexOf('\n') + 1);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        // Each line on its own: a list kept in Latin-1 by another editor keeps its accents.
        const QString word = DecodeText(end < 0 ? rest : rest.first(end)).trimmed();
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (!word.isEmpty() && !list.known.contains(word)) {
            list.known.insert(word);
            list.words.append(word);
        }
    }
    return list;
}

#ifdef Q_OS_UNIX
// The list opened for appending: the file itself, or the regular file of the writer's that a
// link names. A link is followed but never replaced; nothing else is written to.
int OpenForAppending(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(name.constData(), kFlags);
        bool created = false;
        if (fd < 0 && errno == ENOENT) {
            // O_EXCL: a dangling link planted in its place is not followed to make a file.
            fd = ::open(name.constData(), kFlags | O_CREAT | O_EXCL, 0600);
            created = fd >= 0;
            if (fd < 0 && errno == EEXIST)
                continue;
        }
        if (fd < 0)
            return -1;
        struct stat info;
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            (created && ::fchmod(fd, 0600) != 0)) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    return -1;
}

bool WriteAll(int fd, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t n = ::write(fd, bytes.data(), size_t(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes = bytes.sliced(n);
    }
    return true;
}
#endif

} // namespace

QStringList ReadPersonalWords() {
    return ReadPersonalList().words;
}

void AddPersonalWord(const QString &word) {
    // One word, one line.
    if (word.isEmpty() || word.contains(QLatin1Char('\n')) || word.contains(QLatin1Char('\r')))
        return;
    const PersonalWords list = ReadPersonalList();
    if (list.known.contains(word))
        return;
    const QString path = PersonalWordListPath();
#ifdef Q_OS_UNIX
    if (MakeOwnerOnlyFolder(QFileInfo(path).absolutePath()))
        throw PenwispError(UnableToWriteMessage(path));
    const int fd = OpenForAppending(path);
    if (fd < 0)
        throw PenwispError(UnableToWriteMessage(path));
    // Appended: the lines there are stay byte for byte as they were.
    const QByteArray line = (list.ended ? QByteArray() : QByteArray("\n")) + word.toUtf8() + '\n';
    const bool written = WriteAll(fd, line) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written)
        throw PenwispError(UnableToWriteMessage(path));
#else
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) ||
        !file.open(QIODevice::WriteOnly | QIODevice::Append) ||
        file.write((list.ended ? QByteArray() : QByteArray("\n")) + word.toUtf8() + '\n') < 0)
        throw PenwispError(UnableToWriteMessage(path));
#endif
}
