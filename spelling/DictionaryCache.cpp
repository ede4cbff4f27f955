// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryCache.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

// Keeps one shared dictionary per .dic path and loads missing ones on worker threads. get() starts
// a load, the worker fills a slot made for that load alone, and the finished handler moves the
// result into the cache and announces it. The worker never touches the members, so they need no
// lock.
DictionaryCache &DictionaryCache::instance() {
    static QPointer<DictionaryCache> cache;
    if (!cache)
        cache = new DictionaryCache(QCoreApplication::instance());
    return *cache;
}

DictionaryCache::~DictionaryCache() {
    // A QThread must not be destroyed while it runs, and these are children of this object.
    for (QThread *thread : std::as_const(m_threads))
        thread->wait();
}

std::shared_ptr<SpellDictionary> DictionaryCache::get(const DictionaryFile &file) {
    if (const auto found = m_loaded.constFind(file.dic); found != m_loaded.cend())
        return *found;
    if (m_loading.contains(file.dic))
        return nullptr;
    m_loading.insert(file.dic);
    const QStringList personal = ReadPersonalWords();
    auto slot = std::make_shared<std::shared_ptr<SpellDictionary>>();
    QThread *thread = QThread::create([file, personal, slot] {
        auto dictionary = std::make_shared<SpellDictionary>(file);
        for (const QString &word : personal)
            dictionary->addWord(word);
        *slot = std::move(dictionary);
    });
    thread->setParent(this);
    m_threads.append(thread);
    // Runs here, on the application's thread, once the load has finished.
    connect(thread, &QThread::finished, this, [this, thread, file, slot] {
        m_threads.removeOne(thread);
        thread->deleteLater();
        m_loading.remove(file.dic);
        for (const QString &word : std::as_const(m_addedWhileLoading))
            (*slot)->addWord(word);
        // The list serves every load under way: when two run, the first to finish leaves it for
        // the second.
        if (m_loading.isEmpty())
            m_addedWhileLoading.clear();
        // Stored before the signal goes out, so a get() made from a connected slot finds it.
        m_loaded.insert(file.dic, *slot);
        emit loaded(file);
    });
    thread->start();
    return nullptr;
}

void DictionaryCache::addPersonalWord(const QString &word) {
    for (const auto &dictionary : std::as_const(m_loaded))
        dictionary->addWord(word);
    if (!m_loading.isEmpty())
        m_addedWhileLoading.append(word);
}

void DictionaryCache::forgetLoaded() {
    m_loaded.clear();
}
