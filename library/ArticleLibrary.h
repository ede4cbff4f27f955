// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleIndex.h"
#include "ArticleStore.h"
#include "Drafts.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

// What the program does to the articles of one data folder, for the windows to call and show:
// ticks, delete and its undo, and the drafts left by editors. Failures come back as the
// message to show; nothing here asks or shows anything.
class ArticleLibrary {
    Q_DECLARE_TR_FUNCTIONS(ArticleLibrary)

public:
    // dataFolder ends with a separator and holds the Articles folder. The full-text index
    // is at indexPath, by default in the user's cache (IndexPathFor); it does not catch up
    // until asked to.
    explicit ArticleLibrary(const QString &dataFolder, const QString &indexPath = {});

    const ArticleStore &store() const { return m_store; }
    const DraftStore &drafts() const { return m_drafts; }
    // Every tick, delete and undo here is in it at once; saves through an ArticleEdit lent it.
    ArticleIndex &index() const { return *m_index; }

    // Writes one article's tick to its task file alone. Nothing, or why it failed.
    std::optional<QString> WriteTick(const QString &key, bool completed) const;
    // The writer's tick: written at once, and Undo sets it back until the next command.
    // Nothing, or why it failed (there is then nothing new to undo).
    std::optional<QString> TickArticle(const QString &key, bool completed);
    // What the window says when a ticked article leaves a list that hides completed ones.
    static QString TickedMessage(const QString &title);
    // A title as a message or a question quotes it: its first 200 characters.
    static QString QuotedTitle(const QString &title);

    struct Tick {
        QString key;
        bool completed = false;
    };
    struct TicksWritten {
        std::vector<bool> written;           // per tick given: now what its task file holds
        std::optional<QString> firstFailure; // the first tick that could not be written
    };
    // Writes every tick given, in order; one that fails does not keep the others back.
    TicksWritten WriteTicks(const std::vector<Tick> &ticks) const;

    struct Deleted {
        std::optional<QString> error; // what stayed, when set
        QString message;              // which article went, and where
        bool undoable = false;        // Undo can bring it back
        // Set when no trash takes the article and nothing went: the question to ask before
        // DeletePermanently.
        std::optional<QString> permanentQuestion;
    };
    // Moves an article to the trash; the last delete can be taken back until ForgetUndo.
    // Where no trash takes it nothing is removed, and the result asks first.
    Deleted Delete(const QString &key, const QString &title);
    // Removes an article for good, once the writer has agreed.
    Deleted DeletePermanently(const QString &key, const QString &title);
    bool CanUndo() const { return !std::holds_alternative<std::monostate>(m_undo); }
    // The next command has begun: the last tick or delete stays as it is.
    void ForgetUndo() { m_undo = std::monostate(); }

    struct Restored {
        std::optional<QString> error;
        QString key;                   // the article brought back or set back, when it was
        std::optional<bool> completed; // for a tick taken back: the tick it has again
    };
    // Takes the last tick or delete back: the tick written as it was, the deleted article
    // brought back from the trash. The offer ends either way.
    Restored Undo();

    // The lines around the first match of a search in an article's body, else its resource
    // box, for the row's tip; none marked when neither holds one. Throws PenwispError when
    // the body cannot be read.
    MatchExcerpt MatchForTip(const QString &key, const std::vector<SearchTerm> &terms) const;

    // The drafts to offer the writer, oldest first.
    std::vector<Draft> DraftsToOffer() const { return m_drafts.List(); }
    void DiscardDraft(const Draft &draft) const { m_drafts.Remove(draft.name); }

private:
    ArticleStore m_store;
    DraftStore m_drafts;
    std::unique_ptr<ArticleIndex> m_index;
    struct TickTaken {
        QString key;
        bool completed = false; // the tick before the writer changed it
    };
    struct DeleteTaken {
        DeletedArticle deleted;
        QString title;
    };
    std::variant<std::monostate, DeleteTaken, TickTaken> m_undo;
};
