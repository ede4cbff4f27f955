// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleEdit.h"

#include "Errors.h"

namespace {

ArticleEdit::DraftKept Write(const DraftStore &drafts, const QString &name,
                             const ArticleRecord &fields,
                             const std::optional<ArticleVersion> &loaded) {
    ArticleEdit::DraftKept kept;
    try {
        kept.elsewhere = drafts.Write(name, fields, loaded);
    } catch (const PenwispError &e) {
        kept.error = e.message();
    } catch (const std::bad_alloc &) {
        // A draft too large for the memory left: kept nowhere, the editor carries on.
        kept.error = QString();
    }
    return kept;
}

} // namespace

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
    // Kept on in the draft's own file, whatever it was named by.
    m_draftName = draft.name;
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
    // No draft lands after the save: the fields saved are newer than any.
    m_writer.Cancel();
    // Answered: a retry after a failed save does not ask again.
    if (replaceChanged)
        m_loadedVersion.reset();
    const QString draftKey = m_key;
    const QString draftName = KeptDraftName();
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
    if (result.result == SaveResult::Saved || draftKey != m_key) {
        if (!draftName.isEmpty())
            m_drafts->Remove(draftName);
        m_draftName.clear();
    }
    return result;
}

QString ArticleEdit::KeptDraftName() const {
    // A stored article's draft has its name from the key, whichever editor or run wrote it;
    // a new article's, only once one was written.
    if (!m_drafts)
        return QString();
    if (!m_draftName.isEmpty() || m_key.isEmpty())
        return m_draftName;
    return m_drafts->NameFor(m_key);
}

QString ArticleEdit::DraftName() {
    if (m_draftName.isEmpty())
        m_draftName = m_drafts->NameFor(m_key);
    return m_draftName;
}

ArticleEdit::DraftKept ArticleEdit::KeepDraft(ArticleRecord fields) {
    m_writer.Cancel();
    if (!m_drafts)
        return {};
    fields.key = m_key;
    return Write(*m_drafts, DraftName(), fields, m_loadedVersion);
}

void ArticleEdit::KeepDraftLater(ArticleRecord fields,
                                 std::function<void(ArticleRecord &)> finish) {
    if (!m_drafts)
        return;
    fields.key = m_key;
    // Only the copy of the fields is made here; the encoding and the synced write are not.
    m_writer.Queue([this, drafts = m_drafts, name = DraftName(), fields = std::move(fields),
                    finish = std::move(finish),
                    loaded = m_loadedVersion]() mutable -> std::function<void()> {
        if (finish)
            finish(fields);
        DraftKept kept = Write(*drafts, name, fields, loaded);
        return [this, kept = std::move(kept)] {
            if (m_report)
                m_report(kept);
        };
    });
}

void ArticleEdit::DiscardDraft() {
    m_writer.Cancel();
    const QString name = KeptDraftName();
    if (!name.isEmpty())
        m_drafts->Remove(name);
}
