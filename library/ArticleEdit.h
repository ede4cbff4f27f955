// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleIndex.h"
#include "ArticleStore.h"
#include "Drafts.h"
#include "WriteBehind.h"

#include <QString>

#include <functional>
#include <optional>

// One article as an editor has it open: its key, the version of its files it was loaded
// from, and its draft. The store (and the drafts, when lent) belong to the opener and outlive
// it. A draft kept later is written on a thread of its own; a save or a discard waits for a
// draft being written, so none is left behind, and the end of the edit waits for the last.
class ArticleEdit {
public:
    explicit ArticleEdit(const ArticleStore &store) : m_store(store) {}

    // Drafts are kept in `drafts` from now on; without them nothing is kept.
    void KeepDraftsIn(const DraftStore *drafts) { m_drafts = drafts; }
    // Every save goes to this index at once.
    void KeepIndexIn(ArticleIndex *index) { m_index = index; }
    ArticleIndex *index() const { return m_index; }

    // The key of the article; empty for a new one until its first save.
    const QString &key() const { return m_key; }

    // The stored article, whose files' version a save compares against. Throws PenwispError
    // when it cannot be read.
    ArticleRecord Load(const QString &key);
    // Takes up a draft: the stored article under it, when it is still there, is what a save
    // replaces and what the draft's changes are measured from. Nothing for a new article or
    // one gone meanwhile, which a save writes anew under the draft's key.
    std::optional<ArticleRecord> RestoreDraft(const Draft &draft);

    enum class SaveResult { Saved, ChangedOutside, Failed };
    struct Saved {
        SaveResult result = SaveResult::Saved;
        QString error; // when Failed
    };
    // Saves the fields under the article's key (a new key for a new article) and drops the
    // draft, one being written included. ChangedOutside, nothing written: another program wrote the
    // article since it was loaded; a save with replaceChanged writes over it. After a failure the
    // key the save made is kept, so a retry rewrites the same article.
    Saved Save(ArticleRecord fields, bool replaceChanged = false);

    struct DraftKept {
        std::optional<QString> error; // kept nowhere, and why
        QString elsewhere;            // the folder that took it, when not the usual one
    };
    // Keeps the fields as the article's draft now, after any draft being written.
    DraftKept KeepDraft(ArticleRecord fields);
    // Keeps the fields as the article's draft on another thread, in place of a draft waiting
    // to be written; `finish`, when given, completes them there first (the body from a copy
    // of its memo, say). The answer comes to the report given to OnDraftKept, from the event
    // loop, unless a newer draft, a save or a discard came since.
    void KeepDraftLater(ArticleRecord fields,
                        std::function<void(ArticleRecord &)> finish = nullptr);
    void OnDraftKept(std::function<void(const DraftKept &)> report) {
        m_report = std::move(report);
    }
    // Drops the draft, one being written included.
    void DiscardDraft();

private:
    // The name of the draft there may be, if any; the name to write it under.
    QString KeptDraftName() const;
    QString DraftName();

    const ArticleStore &m_store;
    const DraftStore *m_drafts = nullptr;
    ArticleIndex *m_index = nullptr;
    QString m_key;
    std::optional<ArticleVersion> m_loadedVersion;
    QString m_draftName; // empty until the first draft is named
    std::function<void(const DraftKept &)> m_report;
    WriteBehind m_writer; // last: gone first, so its last write still has the rest
};
