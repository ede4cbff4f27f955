// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drafts.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "QuickRead.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

const QString kSuffix = QStringLiteral(".draft");

// One data folder's drafts share a prefix; the key is hashed too, as a key may hold
// anything a file name may.
QString Hash(const QString &text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

DraftStore::DraftStore(QString dataFolder) : m_dataFolder(std::move(dataFolder)) {}

QString DraftStore::DraftsFolder() {
    // Qt 6.4 has no state location: the XDG rule by hand.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/penwisp/drafts");
}

QString DraftStore::PathFor(const QString &key) const {
    return DraftsFolder() + QLatin1Char('/') + Hash(m_dataFolder) + QLatin1Char('-') +
           (key.isEmpty() ? QStringLiteral("new") : Hash(key)) + kSuffix;
}

void DraftStore::Write(const ArticleRecord &fields) const {
    const QJsonObject draft{
        {QStringLiteral("folder"), m_dataFolder},
        {QStringLiteral("key"), fields.key},
        {QStringLiteral("title"), fields.title},
        {QStringLiteral("completed"), fields.completed},
        {QStringLiteral("niche"), fields.niche},
        {QStringLiteral("keywords"), fields.keywords},
        {QStringLiteral("body"), fields.body},
        {QStringLiteral("resourceBox"), fields.resourceBox},
        {QStringLiteral("saved"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    const QString path = PathFor(fields.key);
    QDir().mkpath(DraftsFolder());
    if (const auto reason = WriteFileAtomically(path, QJsonDocument(draft).toJson()))
        throw PenwispError(CannotCreateFileMessage(path, *reason));
}

void DraftStore::Remove(const QString &key) const {
    QFile::remove(PathFor(key));
}

std::vector<Draft> DraftStore::List() const {
    std::vector<Draft> drafts;
    QDirIterator it(DraftsFolder(), {Hash(m_dataFolder) + QStringLiteral("-*") + kSuffix},
                    QDir::Files);
    while (it.hasNext()) {
        const std::optional<QByteArray> bytes = ReadFileQuickly(it.next());
        const QJsonObject o = QJsonDocument::fromJson(bytes.value_or(QByteArray())).object();
        if (o.value(QStringLiteral("folder")).toString() != m_dataFolder)
            continue;
        Draft draft;
        ArticleRecord &r = draft.record;
        r.key = o.value(QStringLiteral("key")).toString();
        r.title = o.value(QStringLiteral("title")).toString();
        r.completed = o.value(QStringLiteral("completed")).toBool();
        r.niche = o.value(QStringLiteral("niche")).toString();
        r.keywords = o.value(QStringLiteral("keywords")).toString();
        r.body = o.value(QStringLiteral("body")).toString();
        r.resourceBox = o.value(QStringLiteral("resourceBox")).toString();
        draft.saved =
            QDateTime::fromString(o.value(QStringLiteral("saved")).toString(), Qt::ISODateWithMs);
        drafts.push_back(std::move(draft));
    }
    std::sort(drafts.begin(), drafts.end(),
              [](const Draft &a, const Draft &b) { return a.saved < b.saved; });
    return drafts;
}
