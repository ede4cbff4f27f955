// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleLibrary.h"

#include "Errors.h"
#include "TextCodec.h"
#include "TextFile.h"

#include <QFileInfo>

#include <utility>

// Carries out ticks, deletions and their undoing on the article files, and finds the excerpt for a
// search tip. Changes go to the store first and then to the index, whose Update takes what the
// files hold by then. Store errors are caught here and come back as messages in the results. One
// undo step at most is held in m_undo: TickArticle and Delete set it, and Undo uses it up.
QString ArticleLibrary::QuotedTitle(const QString &title) {
    // A title of megabytes would freeze the line that shows it.
    constexpr qsizetype kLongest = 200;
    return title.size() <= kLongest ? title : TextStart(title, kLongest) + QChar(0x2026);
}

// An empty indexPath selects the database in the user's cache.
ArticleLibrary::ArticleLibrary(const QString &dataFolder, const QString &indexPath)
    : m_store(dataFolder), m_drafts(dataFolder),
      m_index(std::make_unique<ArticleIndex>(m_store, indexPath.isEmpty() ? IndexPathFor(dataFolder)
                                                                          : indexPath)) {}

// Returns nothing on success, the message on failure. It leaves m_undo alone, so Undo can write
// through it without creating a new step.
std::optional<QString> ArticleLibrary::WriteTick(const QString &key, bool completed) const {
    try {
        m_store.WriteCompleted(key, completed);
    } catch (const PenwispError &e) {
        return e.message();
    }
    m_index->Update(key);
    return std::nullopt;
}

std::optional<QString> ArticleLibrary::TickArticle(const QString &key, bool completed) {
    std::optional<QString> error = WriteTick(key, completed);
    // Stores the opposite value to write back: ticking as completed keeps false. A failed write
    // leaves the earlier undo in place.
    if (!error)
        m_undo = TickTaken{key, !completed};
    return error;
}

QString ArticleLibrary::TickedMessage(const QString &title) {
    return tr("Marked \u201C%1\u201D as completed.").arg(QuotedTitle(title));
}

// Goes on after a failure; written runs parallel to ticks, so a failing second of three gives
// true, false, true. No undo is recorded.
ArticleLibrary::TicksWritten ArticleLibrary::WriteTicks(const std::vector<Tick> &ticks) const {
    TicksWritten result;
    result.written.reserve(ticks.size());
    for (const Tick &tick : ticks) {
        const std::optional<QString> error = WriteTick(tick.key, tick.completed);
        result.written.push_back(!error);
        if (error && !result.firstFailure)
            result.firstFailure = error;
    }
    return result;
}

ArticleLibrary::Deleted ArticleLibrary::Delete(const QString &key, const QString &title) {
    // Comes before anything can fail, so the earlier undo is gone even when the deletion fails or
    // ends in a question.
    ForgetUndo();
    Deleted result;
    // Nothing has been deleted at this point; the caller gets the question and, on a yes, can call
    // DeletePermanently.
    if (!m_store.Trashable(key)) {
        //: %1 is the article's title
        result.permanentQuestion =
            tr("\u201C%1\u201D cannot be moved to the trash. Delete it permanently?")
                .arg(QuotedTitle(title));
        return result;
    }
    try {
        DeletedArticle deleted = m_store.DeleteArticle(key);
        m_index->Update(key);
        // Read before deleted is moved into m_undo; the message below depends on it too.
        result.undoable = deleted.undoable();
        if (result.undoable)
            m_undo = DeleteTaken{std::move(deleted), title};
    } catch (const PenwispError &e) {
        result.error = e.message();
        return result;
    }
    result.message = result.undoable
                         ? tr("Moved \u201C%1\u201D to the trash.").arg(QuotedTitle(title))
                         : tr("Deleted \u201C%1\u201D.").arg(QuotedTitle(title));
    return result;
}

ArticleLibrary::Deleted ArticleLibrary::DeletePermanently(const QString &key,
                                                          const QString &title) {
    ForgetUndo();
    Deleted result;
    try {
        m_store.DeletePermanently(key);
        m_index->Update(key);
    } catch (const PenwispError &e) {
        result.error = e.message();
        return result;
    }
    result.message = tr("Deleted \u201C%1\u201D.").arg(QuotedTitle(title));
    return result;
}

ArticleLibrary::Restored ArticleLibrary::Undo() {
    Restored result;
    // Taken out before it is tried, so a step runs once at most, and a failed one cannot be
    // repeated. With nothing to undo, the result stays empty.
    const auto undo = std::exchange(m_undo, std::monostate());
    if (const auto *tick = std::get_if<TickTaken>(&undo)) {
        result.error = WriteTick(tick->key, tick->completed);
        if (!result.error) {
            result.key = tick->key;
            result.completed = tick->completed;
        }
    } else if (const auto *taken = std::get_if<DeleteTaken>(&undo)) {
        // Checked before restoring, so a deletion with parts gone from the trash is refused with
        // its title in the message.
        if (!m_store.InTrash(taken->deleted)) {
            //: %1 is the article's title
            result.error =
                tr("\u201C%1\u201D cannot be restored: part of it is no longer in the trash.")
                    .arg(QuotedTitle(taken->title));
            return result;
        }
        try {
            m_store.RestoreArticle(taken->deleted);
            result.key = taken->deleted.key;
            m_index->Update(result.key);
        } catch (const PenwispError &e) {
            result.error = e.message();
        }
    }
    return result;
}

MatchExcerpt ArticleLibrary::MatchForTip(const QString &key,
                                         const std::vector<SearchTerm> &terms) const {
    // Enough of any real article; a hover must not wait on a body of hundreds of megabytes.
    constexpr qsizetype kSearchedBytes = 4 << 20;
    // The body comes first; the resource box is searched when the body is missing or has no match.
    // Terms found in neither give an excerpt with markStart at -1.
    for (const QString &path : {m_store.BodyFilePath(key), m_store.ResourceBoxFilePath(key)}) {
        if (!QFileInfo(path).isFile())
            continue;
        MatchExcerpt excerpt =
            ExcerptAroundMatch(ReadTextFileStart(path, kSearchedBytes).text, terms);
        if (excerpt.markStart >= 0)
            return excerpt;
    }
    return {};
}
