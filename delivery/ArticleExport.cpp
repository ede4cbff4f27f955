// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleExport.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "Parallel.h"

#include <QFileInfo>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Articles exported at once between two looks at the progress, one at a time by each of a
// few threads: most of an export is the system's work on the folder and the files, which
// more threads share out better than the processor's. A long export takes longer steps, up
// to a limit that keeps Cancel prompt: each step starts its threads and waits for them.
constexpr int kArticlesPerStep = 64;
constexpr int kStepsAtMost = 16;
constexpr int kArticlesPerStepAtMost = 512;
constexpr int kExportHelpers = 5;

bool IsRefused(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c) ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QString TrimEnds(QString name) {
    qsizetype from = 0, to = name.size();
    while (from < to && (name[from] == u'.' || name[from] == u' '))
        ++from;
    while (to > from && (name[to - 1] == u'.' || name[to - 1] == u' '))
        --to;
    if (from == 0 && to == name.size())
        return name;
    return name.sliced(from, to - from);
}

bool IsDeviceName(const QString &name) {
    // Every such name has three or four letters before its first dot: most titles are longer.
    const qsizetype dot = name.indexOf(u'.');
    if ((dot < 0 ? name.size() : dot) > 8)
        return false;
    const QString base = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QSet<QString> devices = {
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),
        QStringLiteral("NUL"),  QStringLiteral("COM1"), QStringLiteral("COM2"),
        QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("COM5"),
        QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
        QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"),
        QStringLiteral("LPT6"), QStringLiteral("LPT7"), QStringLiteral("LPT8"),
        QStringLiteral("LPT9")};
    return devices.contains(base);
}

// The name cut at the last character boundary within both limits, at a blank when there is
// one in the last fifth.
QString CutName(const QString &name) {
    // No UTF-16 unit takes more than three bytes of UTF-8.
    if (name.size() * 3 <= kExportNameBytes ||
        (name.size() <= kExportNameCharacters && name.toUtf8().size() <= kExportNameBytes))
        return name;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype cut = 0;
    int characters = 0;
    qsizetype bytes = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        const qsizetype more = QStringView(name).sliced(cut, at - cut).toUtf8().size();
        if (characters + 1 > kExportNameCharacters || bytes + more > kExportNameBytes)
            break;
        ++characters;
        bytes += more;
        cut = at;
    }
    const qsizetype blank = name.lastIndexOf(u' ', cut);
    if (blank > cut * 4 / 5)
        cut = blank;
    return name.first(cut);
}

bool EntryExists(const QString &path) {
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// Looks names up in one folder, opened once: a name alone is a shorter walk than a path.
class FolderEntries {
public:
    explicit FolderEntries(const QString &folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          m_base(folder.endsWith(u'/') ? folder : folder + u'/') {}
    ~FolderEntries() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderEntries(const FolderEntries &) = delete;
    FolderEntries &operator=(const FolderEntries &) = delete;

    bool has(const QString &name) const {
        if (m_fd < 0)
            return EntryExists(m_base + name);
        struct stat info;
        return ::fstatat(m_fd, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) ==
               0;
    }

private:
    int m_fd;
    QString m_base;
};

QString FailureMessage(const QString &path, const QString &reason, int written) {
    return CannotCreateFileMessage(path, reason) + u'\n' +
           //: After the error of a file that could not be exported
           QCoreApplication::translate("PenwispError", "The %Ln files exported before it are kept.",
                                       nullptr, written);
}

// Reads an article, makes its file and gives it its name; why it could not be written, or
// nothing when placed is set. Throws PenwispError when the article cannot be read.
//
// The file is staged complete before it takes its name, so a crash, a kill, a full disk or a
// Cancel leaves it whole or absent; it is not synced first: that guards only against a power
// cut, costs more than the whole export, and an export is made again in a moment.
std::optional<QString> WriteExportFile(const ArticleStore &store, const ExportPlan &plan,
                                       const ExportPlan::Item &item, bool *placed) {
    const ArticleRecord article = store.ReadArticle(item.key);
    QByteArray bytes;
    try {
        bytes = ArticleFileBytes(plan.format, article);
    } catch (const PenwispError &e) {
        // The document could not be made: its file fails, as a write would.
        return e.message();
    }
    StagedFile file(plan.folder);
    file.skipSync();
    if (!file.append(bytes))
        return file.error();
    // A new name is claimed, which a file that turned up meanwhile keeps from being replaced
    // unasked; only a file the plan counted, and the writer agreed to, is.
    if (item.exists) {
        if (auto error = file.replace(item.path))
            return error;
    } else {
        QString reason;
        const StagedFile::Claim claim = file.claim(item.path, &reason);
        if (claim == StagedFile::Claim::Taken)
            return qt_error_string(EEXIST);
        if (claim == StagedFile::Claim::Failed)
            return reason;
    }
    *placed = true;
    return std::nullopt;
}

} // namespace

QString ExportFileStem(const QString &title, const QString &fallback) {
    QString name;
    name.reserve(title.size());
    bool blank = false;
    for (QChar c : title) {
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        if (blank && !name.isEmpty())
            name += u' ';
        blank = false;
        name += IsRefused(c) ? QChar(u'_') : c;
    }
    name = TrimEnds(CutName(TrimEnds(name)));
    // Punctuation alone names nothing; a letter, a digit or a symbol such as an emoji does.
    bool anyWord = false;
    for (qsizetype i = 0; i < name.size() && !anyWord; ++i) {
        char32_t c = name[i].unicode();
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        anyWord = QChar::isLetterOrNumber(c) || QChar::category(c) == QChar::Symbol_Other;
    }
    if (!anyWord)
        return fallback;
    if (IsDeviceName(name))
        name += u'_';
    return name;
}

int ExportPlan::existing() const {
    return int(std::count_if(items.cbegin(), items.cend(), [](const Item &i) { return i.exists; }));
}

QString ExportPlan::replaceQuestion() const {
    return tr("%Ln of the files to export already exist in “%1”. Replace them?", nullptr,
              existing())
        .arg(folder);
}

ExportPlan PlanExport(const QString &folder, DeliveryFormat format,
                      const std::vector<ListFields> &articles, ExistingFiles existing) {
    ExportPlan plan;
    plan.folder = folder;
    plan.format = format;
    const QString suffix = u'.' + DeliverySuffix(format);
    //: The file name of an exported article whose title gives none
    const QString fallback = QCoreApplication::translate("ExportPlan", "Article");
    QSet<QString> taken;
    taken.reserve(qsizetype(articles.size()));
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    const FolderEntries entries(folder);
    for (const ListFields &article : articles) {
        const QString stem = ExportFileStem(article.title, fallback);
        QString name = stem + suffix;
        bool exists = entries.has(name);
        QString folded = name.toCaseFolded();
        for (int n = 2; taken.contains(folded) || (exists && existing == ExistingFiles::KeepBoth);
             ++n) {
            name = stem + QStringLiteral(" (%1)").arg(n) + suffix;
            exists = entries.has(name);
            folded = name.toCaseFolded();
        }
        taken.insert(folded);
        plan.items.push_back({article.key, article.title, base + name, exists});
    }
    return plan;
}

ExportPlan PlanExportTo(const QString &path, DeliveryFormat format, const ListFields &article) {
    ExportPlan plan;
    plan.folder = QFileInfo(path).absolutePath();
    plan.format = format;
    plan.items.push_back({article.key, article.title, path, EntryExists(path)});
    return plan;
}

QString ExportOutcome::doneMessage(const QString &folder) const {
    return tr("Exported %Ln articles to “%1”.", nullptr, written).arg(folder);
}

QString ExportOutcome::skippedMessage() const {
    if (skipped.isEmpty())
        return QString();
    return tr("%Ln articles could not be read and were left out:", nullptr, int(skipped.size())) +
           u'\n' + skipped.join(u'\n');
}

ExportOutcome RunExport(const ArticleStore &store, const ExportPlan &plan,
                        const std::function<bool(int done, int total)> &progress) {
    ExportOutcome outcome;
    const int total = int(plan.items.size());
    // What became of each article of a step, each slot touched by one thread only.
    struct Made {
        std::optional<QString> unread;  // why the article could not be read
        std::optional<QString> failure; // why its file could not be written
        bool placed = false;
    };
    const int perStep = std::clamp(total / kStepsAtMost, kArticlesPerStep, kArticlesPerStepAtMost);
    std::vector<Made> made(size_t(std::min(total, perStep)));
    // The first article of the plan whose file failed: no thread begins one after it, and
    // those before it are all done.
    std::atomic<int> failedAt{total};
    for (int from = 0; from < total; from += perStep) {
        if (progress && !progress(from, total)) {
            outcome.cancelled = true;
            return outcome;
        }
        const int count = std::min(perStep, total - from);
        // Cleared here: after a failure the threads leave the rest of the step untouched.
        std::fill_n(made.begin(), count, Made());
        InParallelChunks(
            count, 1,
            [&](qsizetype begin, qsizetype end) {
                for (qsizetype i = begin; i < end && from + i < failedAt; ++i) {
                    Made &slot = made[size_t(i)];
                    const ExportPlan::Item &item = plan.items[size_t(from + i)];
                    try {
                        slot.failure = WriteExportFile(store, plan, item, &slot.placed);
                    } catch (const PenwispError &e) {
                        slot.unread = e.message();
                    }
                    for (int at = failedAt; slot.failure && from + int(i) < at;)
                        failedAt.compare_exchange_weak(at, from + int(i));
                }
            },
            kExportHelpers);
        // Told in the plan's order.
        for (int i = 0; i < count; ++i) {
            const Made &slot = made[size_t(i)];
            if (slot.unread)
                outcome.skipped.append(*slot.unread);
            if (slot.placed)
                ++outcome.written;
        }
        if (failedAt < total) {
            const ExportPlan::Item &item = plan.items[size_t(failedAt.load())];
            outcome.failure =
                FailureMessage(item.path, *made[size_t(failedAt - from)].failure, outcome.written);
            return outcome;
        }
    }
    if (progress)
        progress(total, total);
    return outcome;
}
