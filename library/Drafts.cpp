// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drafts.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "QuickRead.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <iterator>

namespace {

// Keeps editors' unsaved fields as JSON files, one per article, and reads them back. Write tries
// the folders from Places in order, stops at the first that takes the file and clears the same
// name from the others; Remove and List go through those same folders, so a draft is found
// wherever it landed. NameFor ties a file to its data folder and article by hashes, and ListIn
// checks the folder stored inside before accepting it. Fields read back are checked or cleaned,
// since the file may have been changed on disk.
const QString kSuffix = QStringLiteral(".draft");

// One data folder's drafts share a prefix; the key is hashed too, as a key may hold
// anything a file name may.
QString Hash(const QString &text) {
    // SHA-1 serves only to make a name that is the same in every run. 16 hex digits are the first
    // 8 of its 20 bytes, and hold no wildcard that could upset the name filter in List.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// Matched by index to ArticleVersion::files, so the order must stay the same. The names are also
// the keys in drafts already on disk: after a renaming, VersionFrom would reject those versions.
constexpr const char *kFileNames[] = {"task", "body", "resourceBox"};

QJsonObject VersionObject(const ArticleVersion &version) {
    QJsonObject object;
    for (size_t i = 0; i < std::size(version.files); ++i) {
        const ArticleVersion::File &f = version.files[i];
        // Numbers as text: a double cannot hold every nanosecond count or inode.
        object.insert(QLatin1String(kFileNames[i]), f.exists
                                                        ? QJsonValue(QStringLiteral("%1 %2 %3 %4")
                                                                         .arg(f.size)
                                                                         .arg(f.modified)
                                                                         .arg(f.changed)
                                                                         .arg(f.inode))
                                                        : QJsonValue(false));
    }
    return object;
}

// All or nothing: one malformed entry drops the whole version, so a half-read one is never
// compared with the stored files.
std::optional<ArticleVersion> VersionFrom(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    ArticleVersion version;
    for (size_t i = 0; i < std::size(version.files); ++i) {
        const QJsonValue file = value.toObject().value(QLatin1String(kFileNames[i]));
        // A stored false means the file did not exist when loaded. A missing entry is undefined,
        // not false, and fails below instead.
        if (file == QJsonValue(false))
            continue;
        const QStringList parts = file.toString().split(QLatin1Char(' '));
        // Starts all false, so a text without exactly four parts, such as "12 34", fails the same
        // check as a part that is no number.
        bool ok[4] = {};
        ArticleVersion::File &f = version.files[i];
        if (parts.size() == 4) {
            f.size = parts[0].toLongLong(&ok[0]);
            f.modified = parts[1].toLongLong(&ok[1]);
            f.changed = parts[2].toLongLong(&ok[2]);
            f.inode = parts[3].toULongLong(&ok[3]);
        }
        if (!(ok[0] && ok[1] && ok[2] && ok[3]))
            return std::nullopt;
        f.exists = true;
    }
    return version;
}

// A one-line field as typing leaves it: any line break a space.
QString OneLine(QString text) {
    // Replaces character by character, so the length stays: "a\r\nb" becomes "a", two spaces, "b".
    for (QChar &c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar(0x0B) || c == QChar(0x0C) ||
            c == QChar(0x85))
            c = QLatin1Char(' ');
    return text;
}

} // namespace

DraftStore::DraftStore(QString dataFolder) : m_dataFolder(std::move(dataFolder)) {}

QString DraftStore::DraftsFolder() {
    // Qt 6.4 has no state location: the XDG rule by hand.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value counts as unset, as it would point elsewhere with each working directory.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/penwisp/drafts");
}

QStringList DraftStore::Places() const {
    // Where the state folder cannot be written (no home, no rights, a file in its place),
    // beside the articles, then in the session's own runtime folder, which a crash of the
    // program does not empty.
    QStringList places{DraftsFolder(), m_dataFolder + QStringLiteral("Drafts")};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        places.append(runtime + QStringLiteral("/penwisp/drafts"));
    return places;
}

QString DraftStore::NameFor(const QString &key) const {
    if (!key.isEmpty())
        return Hash(m_dataFolder) + QLatin1Char('-') + Hash(key) + kSuffix;
    // The time and the process tell programs apart, a stale draft of a crashed one included;
    // the count tells apart editors of one program; the random part, programs of one number on
    // machines sharing a home folder. (Older versions named every new article's draft "new",
    // which List still finds.)
    static std::atomic<quint64> editors{0};
    return Hash(m_dataFolder) +
           QStringLiteral("-new-%1-%2-%3-%4")
               .arg(QDateTime::currentMSecsSinceEpoch())
               .arg(QCoreApplication::applicationPid())
               .arg(++editors)
               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) +
           kSuffix;
}

QString DraftStore::Write(const QString &name, const ArticleRecord &fields,
                          const std::optional<ArticleVersion> &loaded) const {
    QJsonObject draft{
        {QStringLiteral("folder"), m_dataFolder},
        {QStringLiteral("key"), fields.key},
        {QStringLiteral("title"), fields.title},
        {QStringLiteral("completed"), fields.completed},
        {QStringLiteral("niche"), fields.niche},
        {QStringLiteral("keywords"), fields.keywords},
        {QStringLiteral("body"), fields.body},
        {QStringLiteral("resourceBox"), fields.resourceBox},
        {QStringLiteral("saved"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    if (loaded)
        draft.insert(QStringLiteral("loaded"), VersionObject(*loaded));
    const QByteArray bytes = QJsonDocument(draft).toJson();
    const QStringList places = Places();
    QString firstFailure;
    for (qsizetype place = 0; place < places.size(); ++place) {
        const QString path = places[place] + QLatin1Char('/') + name;
        // Unsaved text is for the writer alone, whatever the mask or what was planted there.
        std::optional<QString> reason = MakeOwnerOnlyFolder(places[place]);
        if (!reason)
            reason = WriteFileAtomically(path, bytes, FileAccess::OwnerOnly);
        if (!reason) {
            // One copy only: an older one elsewhere would come back beside it.
            for (qsizetype other = 0; other < places.size(); ++other)
                if (other != place)
                    QFile::remove(places[other] + QLatin1Char('/') + name);
            return place == 0 ? QString() : places[place];
        }
        if (firstFailure.isEmpty())
            firstFailure = CannotCreateFileMessage(path, *reason);
    }
    throw PenwispError(firstFailure);
}

void DraftStore::Remove(const QString &name) const {
    // Only a name of this folder's drafts, so a name from elsewhere removes nothing else.
    if (!name.startsWith(Hash(m_dataFolder) + QLatin1Char('-')) || !name.endsWith(kSuffix) ||
        name.contains(QLatin1Char('/')))
        return;
    for (const QString &place : Places())
        QFile::remove(place + QLatin1Char('/') + name);
}

std::vector<Draft> DraftStore::List() const {
    std::vector<Draft> drafts;
    for (const QString &place : Places()) {
        QDirIterator it(place, {Hash(m_dataFolder) + QStringLiteral("-*") + kSuffix}, QDir::Files);
        ListIn(it, drafts);
    }
    // Sorted after all places are read, since each folder yields its files in no useful order.
    std::sort(drafts.begin(), drafts.end(),
              [](const Draft &a, const Draft &b) { return a.saved < b.saved; });
    return drafts;
}

void DraftStore::ListIn(QDirIterator &it, std::vector<Draft> &drafts) const {
    while (it.hasNext()) {
        const std::optional<QByteArray> bytes = ReadFileQuickly(it.next());
        const QString name = it.fileName();
        const QJsonObject o = QJsonDocument::fromJson(bytes.value_or(QByteArray())).object();
        if (o.value(QStringLiteral("folder")).toString() != m_dataFolder)
            continue;
        Draft draft;
        draft.name = name;
        ArticleRecord &r = draft.record;
        r.key = o.value(QStringLiteral("key")).toString();
        // A key that would lead out of the Articles folder makes the draft a new article.
        if (!ArticleStore::IsPlainKey(r.key))
            r.key.clear();
        r.title = OneLine(o.value(QStringLiteral("title")).toString());
        r.completed = o.value(QStringLiteral("completed")).toBool();
        r.niche = OneLine(o.value(QStringLiteral("niche")).toString());
        r.keywords = OneLine(o.value(QStringLiteral("keywords")).toString());
        r.body = o.value(QStringLiteral("body")).toString();
        r.resourceBox = o.value(QStringLiteral("resourceBox")).toString();
        draft.saved =
            QDateTime::fromString(o.value(QStringLiteral("saved")).toString(), Qt::ISODateWithMs);
        if (!r.key.isEmpty())
            draft.loaded = VersionFrom(o.value(QStringLiteral("loaded")));
        drafts.push_back(std::move(draft));
    }
}
