// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleLibrary.h"

#include "Errors.h"

ArticleLibrary::ArticleLibrary(const QString &dataFolder)
    : m_store(dataFolder), m_drafts(dataFolder) {}

std::optional<QString> ArticleLibrary::WriteTick(const QString &key, bool completed) const {
    try {
        m_store.WriteCompleted(key, completed);
    } catch (const PenwispError &e) {
        return e.message();
    }
    return std::nullopt;
}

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
    m_deleted.reset();
    Deleted result;
    try {
        const DeletedArticle deleted = m_store.DeleteArticle(key);
        result.undoable = deleted.undoable();
        if (result.undoable)
            m_deleted = deleted;
    } catch (const PenwispError &e) {
        result.error = e.message();
        return result;
    }
    result.message = result.undoable ? tr("Moved \u201C%1\u201D to the trash.").arg(title)
                                     : tr("Deleted \u201C%1\u201D.").arg(title);
    return result;
}

ArticleLibrary::Restored ArticleLibrary::Undo() {
    Restored result;
    if (!m_deleted)
        return result;
    const DeletedArticle deleted = std::move(*m_deleted);
    m_deleted.reset();
    try {
        m_store.RestoreArticle(deleted);
        result.key = deleted.key;
    } catch (const PenwispError &e) {
        result.error = e.message();
    }
    return result;
}
