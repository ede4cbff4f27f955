// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpellDictionary.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <memory>

class QThread;

// The dictionaries loaded in this run, shared by every editor: loading en_US takes a tenth of
// a second, so it happens once, on a thread of its own, while the editor is already open.
// Lives on the application object and waits for loads under way when it goes.
class DictionaryCache : public QObject {
    Q_OBJECT

public:
    static DictionaryCache &instance();
    ~DictionaryCache() override;

    // The dictionary when it is loaded; otherwise starts loading it (once) and returns null,
    // and loaded() follows. The writer's own words are added to it before it is handed out.
    std::shared_ptr<SpellDictionary> get(const DictionaryFile &file);

    // A word of the writer's own list, added to every dictionary loaded or loading.
    void addPersonalWord(const QString &word);
    // Forgets the dictionaries loaded, so the next get() of each loads it again with the
    // writer's own words as they are then; a word dropped from the list is no longer
    // accepted. Loads under way still finish and are kept.
    void forgetLoaded();

signals:
    void loaded(const DictionaryFile &file);

private:
    using QObject::QObject;

    QHash<QString, std::shared_ptr<SpellDictionary>> m_loaded; // by .dic path
    QSet<QString> m_loading;
    QStringList m_addedWhileLoading;
    QList<QThread *> m_threads;
};
