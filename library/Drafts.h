// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleStore.h"

#include <QDateTime>
#include <QString>

#include <vector>

// An editor's fields as they stood when last kept, for the writer to get back after a
// crash, a kill or a power cut.
struct Draft {
    ArticleRecord record; // key empty for an article not yet saved
    QDateTime saved;
};

// The drafts of one data folder, kept outside it ($XDG_STATE_HOME/penwisp/drafts, or
// ~/.local/state/penwisp/drafts), one file per article ("new" for one not yet saved), each
// replaced atomically. A draft never touches the Articles folder.
class DraftStore {
public:
    explicit DraftStore(QString dataFolder);

    static QString DraftsFolder();

    // Throws PenwispError when the draft cannot be written.
    void Write(const ArticleRecord &fields) const;
    void Remove(const QString &key) const;
    // This folder's drafts, oldest first; unreadable ones are left out.
    std::vector<Draft> List() const;

private:
    QString PathFor(const QString &key) const;

    QString m_dataFolder;
};
