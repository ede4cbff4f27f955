// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleIndex.h"
#include "ArticleStore.h"
#include "Drafts.h"

#include <QString>

#include <optional>

// One article as an editor has it open: its key, the version of its files it was loaded
// from, and its draft. The store (and the drafts, when lent) belong to the opener.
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
    // draft. ChangedOutside, nothing written: another program wrote the article since it was
    // loaded; a save with replaceChanged writes over it. After a failure the key the save
    // made is kept, so a retry rewrites the same article.
    Saved Save(ArticleRecord fields, bool replaceChanged = false);

    struct DraftKept {
        std::optional<QString> error; // kept nowhere, and why
        QString elsewhere;            // the folder that took it, when not the usual one
    };
    // Keeps the fields as the article's draft.
    DraftKept KeepDraft(ArticleRecord fields) const;
    void DiscardDraft() const;

private:
    const ArticleStore &m_store;
    const DraftStore *m_drafts = nullptr;
    ArticleIndex *m_index = nullptr;
    QString m_key;
    std::optional<ArticleVersion> m_loadedVersion;
};
