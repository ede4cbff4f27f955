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
    ArticleRecord record; // key empty for an article not yet saved
    QDateTime saved;
    // The stored article's files as the editor loaded them, so a save after a restore still
    // sees a change made outside since then. Nothing for a new article or an older draft.
    std::optional<ArticleVersion> loaded;
};

// The drafts of one data folder, kept outside it ($XDG_STATE_HOME/penwisp/drafts, or
// ~/.local/state/penwisp/drafts), one file per article ("new" for one not yet saved), each
// replaced atomically, for the user alone to read (folder 0700, files 0600). A draft never
// touches the Articles folder. A draft comes back only as something an editor can take: a
// key that names a file in the Articles folder (else it is a new article) and one-line
// fields without line breaks.
class DraftStore {
public:
    explicit DraftStore(QString dataFolder);

    static QString DraftsFolder();

    // Writes the draft where it can: the drafts folder, else a folder beside the articles,
    // else the session's runtime folder. Returns the folder that took it when it is not the
    // drafts folder, else nothing. Throws PenwispError when none takes it.
    QString Write(const ArticleRecord &fields,
                  const std::optional<ArticleVersion> &loaded = std::nullopt) const;
    void Remove(const QString &key) const;
    // This folder's drafts, oldest first; unreadable ones are left out.
    std::vector<Draft> List() const;

private:
    QStringList Places() const;
    QString NameFor(const QString &key) const;
    void ListIn(QDirIterator &it, std::vector<Draft> &drafts) const;

    QString m_dataFolder;
};
