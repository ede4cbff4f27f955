// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleEdit.h"

#include "Errors.h"

ArticleRecord ArticleEdit::Load(const QString &key) {
    m_key = key;
    // Taken before the read: a write in between then shows as a change at the save.
    const ArticleVersion version = m_store.Version(key);
    ArticleRecord record = m_store.ReadArticle(key);
    m_loadedVersion = version;
    return record;
}

std::optional<ArticleRecord> ArticleEdit::RestoreDraft(const Draft &draft) {
    m_key = draft.record.key;
    if (m_key.isEmpty())
        return std::nullopt;
    try {
        ArticleRecord stored = Load(m_key);
        // A save compares with the files as the draft's editor had them: a change made
        // outside since then, even while the program was not running, is asked about.
        if (draft.loaded)
            m_loadedVersion = draft.loaded;
        return stored;
    } catch (const PenwispError &) {
        // Gone or unreadable: the draft is all there is, and a save writes it anew.
        m_key = draft.record.key;
        return std::nullopt;
    }
}

ArticleEdit::Saved ArticleEdit::Save(ArticleRecord fields, bool replaceChanged) {
    Saved result;
    try {
        // Another program or a sync tool may have written the article since it was opened.
        if (m_loadedVersion && !replaceChanged && m_store.Version(m_key) != *m_loadedVersion) {
            result.result = SaveResult::ChangedOutside;
            return result;
        }
    } catch (const PenwispError &e) {
        result.result = SaveResult::Failed;
        result.error = e.message();
        return result;
    }
    // Answered: a retry after a failed save does not ask again.
    if (replaceChanged)
        m_loadedVersion.reset();
    const QString draftKey = m_key;
    fields.key = m_key;
    try {
        m_store.SaveArticle(fields);
    } catch (const PenwispError &e) {
        result.result = SaveResult::Failed;
        result.error = e.message();
    }
    // Kept even after a failure, so another save rewrites this article instead of a new one.
    m_key = fields.key;
    if (m_index)
        m_index->Update(m_key);
    // A failed save of a new article made its key: the draft follows it there.
    if (m_drafts && (result.result == SaveResult::Saved || draftKey != m_key))
        m_drafts->Remove(draftKey);
    return result;
}

ArticleEdit::DraftKept ArticleEdit::KeepDraft(ArticleRecord fields) const {
    DraftKept kept;
    if (!m_drafts)
        return kept;
    fields.key = m_key;
    try {
        kept.elsewhere = m_drafts->Write(fields, m_loadedVersion);
    } catch (const PenwispError &e) {
        kept.error = e.message();
    }
    return kept;
}

void ArticleEdit::DiscardDraft() const {
    if (m_drafts)
        m_drafts->Remove(m_key);
}
