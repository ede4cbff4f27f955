// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleExport.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "Parallel.h"

#include <QFileInfo>
#include <QSet>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <memory>

#include <sys/stat.h>

namespace {

// Files staged before one sync of the disk places them all: few enough to stay far below
// the number of files a program may hold open.
constexpr int kFilesPerSync = 256;
// Articles read and staged at once, on a few threads, between two looks at the progress.
constexpr int kArticlesPerStep = 32;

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
    return name.sliced(from, to - from);
}

bool IsDeviceName(const QString &name) {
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
    if (name.size() <= kExportNameCharacters && name.toUtf8().size() <= kExportNameBytes)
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

struct Staged {
    const ExportPlan::Item *item;
    std::unique_ptr<StagedFile> file;
};

QString FailureMessage(const QString &path, const QString &reason, int written) {
    return CannotCreateFileMessage(path, reason) + u'\n' +
           //: After the error of a file that could not be exported
           QCoreApplication::translate("PenwispError", "The %Ln files exported before it are kept.",
                                       nullptr, written);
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
    const QList<uint> characters = name.toUcs4();
    const bool anyWord = std::any_of(characters.cbegin(), characters.cend(), [](uint c) {
        return QChar::isLetterOrNumber(c) || QChar::category(c) == QChar::Symbol_Other;
    });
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
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    for (const ListFields &article : articles) {
        const QString stem = ExportFileStem(article.title, fallback);
        QString name = stem + suffix;
        bool exists = EntryExists(base + name);
        for (int n = 2;
             taken.contains(name.toCaseFolded()) || (exists && existing == ExistingFiles::KeepBoth);
             ++n) {
            name = stem + QStringLiteral(" (%1)").arg(n) + suffix;
            exists = EntryExists(base + name);
        }
        taken.insert(name.toCaseFolded());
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
    std::vector<Staged> staged;
    const int total = int(plan.items.size());
    // Names the staged files once the disk holds them; false when one could not take its name.
    const auto place = [&]() -> bool {
        if (staged.empty())
            return true;
        if (const auto error = SyncFileSystem(plan.folder)) {
            outcome.failure = FailureMessage(staged.front().item->path, *error, outcome.written);
            staged.clear();
            return false;
        }
        for (Staged &file : staged) {
            file.file->markSynced();
            // A new name is claimed, which a file that turned up meanwhile keeps from being
            // replaced unasked; only a file the plan counted, and the writer agreed to, is.
            std::optional<QString> error;
            if (file.item->exists) {
                error = file.file->replace(file.item->path);
            } else {
                QString reason;
                const StagedFile::Claim claim = file.file->claim(file.item->path, &reason);
                if (claim == StagedFile::Claim::Taken)
                    error = qt_error_string(EEXIST);
                else if (claim == StagedFile::Claim::Failed)
                    error = reason;
            }
            if (error) {
                outcome.failure = FailureMessage(file.item->path, *error, outcome.written);
                staged.clear();
                return false;
            }
            ++outcome.written;
        }
        staged.clear();
        if (const auto error = SyncFolder(plan.folder))
            outcome.failure = FailureMessage(plan.folder, *error, outcome.written);
        return !outcome.failure;
    };
    // What a step made of each of its articles, each slot touched by one thread only.
    struct Made {
        std::unique_ptr<StagedFile> file;
        std::optional<QString> unread;   // why the article could not be read
        std::optional<QString> unstaged; // why its file could not be written
    };
    std::vector<Made> made(size_t(std::min(total, kArticlesPerStep)));
    for (int from = 0; from < total; from += kArticlesPerStep) {
        if (progress && !progress(from, total)) {
            outcome.cancelled = true;
            return outcome;
        }
        const int count = std::min(kArticlesPerStep, total - from);
        InParallelChunks(count, 4, [&](qsizetype begin, qsizetype end) {
            for (qsizetype i = begin; i < end; ++i) {
                Made &slot = made[size_t(i)];
                slot = Made();
                ArticleRecord article;
                try {
                    article = store.ReadArticle(plan.items[size_t(from + i)].key);
                } catch (const PenwispError &e) {
                    slot.unread = e.message();
                    continue;
                }
                QByteArray bytes;
                try {
                    bytes = ArticleFileBytes(plan.format, article);
                } catch (const PenwispError &e) {
                    // The document could not be made: its file fails, as a write would.
                    slot.unstaged = e.message();
                    continue;
                }
                // Not synced one by one: the disk is synced once for many before any is named.
                slot.file = std::make_unique<StagedFile>(plan.folder);
                if (!slot.file->append(bytes)) {
                    slot.unstaged = slot.file->error();
                    slot.file.reset();
                }
            }
        });
        for (int i = 0; i < count; ++i) {
            Made &slot = made[size_t(i)];
            const ExportPlan::Item &item = plan.items[size_t(from + i)];
            if (slot.unread) {
                outcome.skipped.append(*slot.unread);
                continue;
            }
            if (slot.unstaged) {
                // The files staged before it are whole: they are kept, and the export ends.
                if (place())
                    outcome.failure = FailureMessage(item.path, *slot.unstaged, outcome.written);
                return outcome;
            }
            staged.push_back({&item, std::move(slot.file)});
        }
        if (int(staged.size()) >= kFilesPerSync && !place())
            return outcome;
    }
    place();
    if (progress)
        progress(total, total);
    return outcome;
}
