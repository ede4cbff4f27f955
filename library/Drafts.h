// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleStore.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QDirIterator;

#include <optional>
#include <vector>

// An editor's fields as they stood when last kept, for the writer to get back after a
// crash, a kill or a power cut.
struct Draft {
    QString name;         // the draft's file name, which names it to DraftStore
    ArticleRecord record; // key empty for an article not yet saved
    QDateTime saved;
    // The stored article's files as the editor loaded them, so a save after a restore still
    // sees a change made outside since then. Nothing for a new article or an older draft.
    std::optional<ArticleVersion> loaded;
};

// The drafts of one data folder, kept outside it ($XDG_STATE_HOME/penwisp/drafts, or
// ~/.local/state/penwisp/drafts), one file per article, each replaced atomically, for the user
// alone to read (folder 0700, files 0600). A draft never touches the Articles folder. A draft comes
// back only as something an editor can take: a key that names a file in the Articles folder (else
// it is a new article) and one-line fields without line breaks.
class DraftStore {
public:
    explicit DraftStore(QString dataFolder);

    static QString DraftsFolder();

    // The name of an article's draft. An article not yet saved has no key to name it by: each
    // call gives a new name, unique to the program and the moment, so two editors of new
    // articles, in this program or another, never write over each other's drafts.
    QString NameFor(const QString &key) const;

    // Writes the draft named `name` where it can: the drafts folder, else a folder beside the
    // articles, else the session's runtime folder. Returns the folder that took it when it is
    // not the drafts folder, else nothing. Throws PenwispError when none takes it. Safe to
    // call from any thread.
    QString Write(const QString &name, const ArticleRecord &fields,
                  const std::optional<ArticleVersion> &loaded = std::nullopt) const;
    // The same under the name of the fields' key.
    QString Write(const ArticleRecord &fields,
                  const std::optional<ArticleVersion> &loaded = std::nullopt) const {
        return Write(NameFor(fields.key), fields, loaded);
    }
    void Remove(const QString &name) const;
    // This folder's drafts, oldest first; unreadable ones are left out.
    std::vector<Draft> List() const;

private:
    QStringList Places() const;
    void ListIn(QDirIterator &it, std::vector<Draft> &drafts) const;

    QString m_dataFolder;
};
