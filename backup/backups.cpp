#include "backup/backups.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

#include "formats/zip.h"
#include "project/diskio.h"
#include "project/files.h"
#include "project/index.h"
#include "project/text.h"

namespace backup {

namespace {

using project::ProjectError;

const QString kStamp = QStringLiteral("yyyyMMdd-HHmmss");

const QRegularExpression& snapshotName() {
    static const QRegularExpression re(
        QStringLiteral("^snapshot-(\\d{8}-\\d{6})(?:-(\\d{1,4}))?\\.zip$"));
    return re;
}

const QRegularExpression& copyName() {
    static const QRegularExpression re(
        QStringLiteral("^scene(\\d{1,5})-(\\d{8}-\\d{6})(?:-(\\d{1,4}))?\\.rtf$"));
    return re;
}

// The only names a snapshot holds, and the only ones a restore writes.
const QRegularExpression& projectEntryName() {
    static const QRegularExpression re(
        QStringLiteral("^(project\\.quillary|notes\\.rtf|scenes/scene\\d{1,5}\\.rtf)$"));
    return re;
}

// A snapshot holds nothing larger than the files a project may hold.
constexpr qint64 MaxSnapshotBytes = qint64(1024) * 1024 * 1024;

QDateTime stampTime(const QString& text) {
    QDateTime t = QDateTime::fromString(text, kStamp);
    t.setTimeSpec(Qt::UTC);
    return t;
}

// A free name "<prefix><stamp>[-n]<suffix>" in `folder`.
QString freeName(const QString& folder, const QString& prefix, const QDateTime& now,
                 const QString& suffix) {
    const QString stamp = now.toUTC().toString(kStamp);
    QString name = prefix + stamp + suffix;
    for (int n = 2; QFileInfo::exists(QDir(folder).filePath(name)); ++n)
        name = prefix + stamp + u'-' + QString::number(n) + suffix;
    return QDir(folder).filePath(name);
}

void makeFolder(const QString& path) {
    QString error;
    if (!project::makeFolder(path, &error))
        throw ProjectError(
            QStringLiteral("The folder %1 cannot be made: %2").arg(project::shown(path), error));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QString error;
    if (!project::writeFileAtomically(path, bytes, &error))
        throw ProjectError(
            QStringLiteral("%1 cannot be written: %2").arg(project::shown(path), error));
}

QByteArray readOrThrow(const QString& path) {
    const project::FileRead read = project::readFile(path);
    if (read.status != project::FileRead::Ok)
        throw ProjectError(QStringLiteral("%1 cannot be read: %2")
                               .arg(project::shown(path), read.status == project::FileRead::Missing
                                                              ? QStringLiteral("it does not exist")
                                                              : read.error));
    return read.bytes;
}

// The project's own files, by their names in a snapshot. Without
// `requireIndex` a folder whose index is gone still gives its texts.
std::map<QString, QByteArray> projectFiles(const QString& folder, bool requireIndex) {
    std::map<QString, QByteArray> files;
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(project::layout::index())))
        files[project::layout::index()] = readOrThrow(dir.filePath(project::layout::index()));
    else if (requireIndex)
        throw ProjectError(
            QStringLiteral("%1 holds no project to back up").arg(project::shown(folder)));
    if (QFileInfo::exists(dir.filePath(project::layout::notes())))
        files[project::layout::notes()] = readOrThrow(dir.filePath(project::layout::notes()));
    const QDir scenes(dir.filePath(project::layout::scenes()));
    for (const QString& name : scenes.entryList({QStringLiteral("scene*.rtf")}, QDir::Files)) {
        const QString entry = project::layout::scenes() + u'/' + name;
        if (projectEntryName().match(entry).hasMatch())
            files[entry] = readOrThrow(scenes.filePath(name));
    }
    return files;
}

int wordsOf(const QByteArray& bytes) {
    return project::countWords(project::plainText(bytes));
}

QString sceneEntry(int sceneId) {
    return project::layout::scenes() + u'/' + project::sceneFileName(sceneId);
}

std::vector<BackupEntry> sceneCopies(const QString& projectFolder, int onlyScene = -1) {
    std::vector<BackupEntry> copies;
    const QDir dir(sceneCopiesFolder(projectFolder));
    for (const QString& name : dir.entryList({QStringLiteral("scene*.rtf")}, QDir::Files)) {
        const auto m = copyName().match(name);
        if (!m.hasMatch()) continue;
        BackupEntry e;
        e.kind = BackupEntry::SceneCopy;
        e.path = dir.filePath(name);
        e.sceneId = m.captured(1).toInt();
        e.time = stampTime(m.captured(2));
        e.sequence = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
        if (!e.time.isValid() || (onlyScene >= 0 && e.sceneId != onlyScene)) continue;
        copies.push_back(e);
    }
    return copies;
}

std::vector<BackupEntry> snapshots(const QString& projectFolder) {
    std::vector<BackupEntry> found;
    const QDir dir(backupsFolder(projectFolder));
    for (const QString& name : dir.entryList({QStringLiteral("snapshot-*.zip")}, QDir::Files)) {
        const auto m = snapshotName().match(name);
        if (!m.hasMatch()) continue;
        BackupEntry e;
        e.path = dir.filePath(name);
        e.time = stampTime(m.captured(1));
        e.sequence = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        if (e.time.isValid()) found.push_back(e);
    }
    return found;
}

bool newerFirst(const BackupEntry& a, const BackupEntry& b) {
    if (a.time != b.time) return a.time > b.time;
    return a.sequence > b.sequence;
}

formats::ZipRead readSnapshot(const QString& path) {
    formats::ZipRead read = formats::readZip(path, MaxSnapshotBytes);
    if (!read.ok)
        throw ProjectError(QStringLiteral("The backup %1 cannot be read: %2")
                               .arg(project::shown(path), read.error));
    return read;
}

}  // namespace

QString backupsFolder(const QString& projectFolder) {
    return QDir(projectFolder).filePath(project::layout::backups());
}

QString sceneCopiesFolder(const QString& projectFolder) {
    return QDir(backupsFolder(projectFolder)).filePath(QStringLiteral("scenes"));
}

namespace {

QString snapshotOf(const QString& projectFolder, const QDateTime& now, bool requireIndex) {
    const std::map<QString, QByteArray> files = projectFiles(projectFolder, requireIndex);
    if (files.empty()) return {};
    formats::ZipWriter zip;
    for (const auto& [name, bytes] : files) zip.add(name, bytes, false, now);
    const std::optional<QByteArray> archive = zip.finish();
    if (!archive) throw ProjectError(QStringLiteral("The backup archive could not be made"));
    makeFolder(backupsFolder(projectFolder));
    const QString path =
        freeName(backupsFolder(projectFolder), QStringLiteral("snapshot-"), now, ".zip");
    writeFile(path, *archive);
    return path;
}

}  // namespace

QString takeSnapshot(const QString& projectFolder, const QDateTime& now) {
    return snapshotOf(projectFolder, now, true);
}

QString copyScene(const QString& projectFolder, int sceneId, const QDateTime& now, int keep,
                  std::optional<QByteArray> bytes) {
    if (!bytes) bytes = readOrThrow(QDir(projectFolder).filePath(sceneEntry(sceneId)));
    const QString folder = sceneCopiesFolder(projectFolder);
    makeFolder(folder);
    const QString path =
        freeName(folder, QStringLiteral("scene%1-").arg(sceneId), now, QStringLiteral(".rtf"));
    writeFile(path, *bytes);
    if (keep > 0) {
        std::vector<BackupEntry> copies = sceneCopies(projectFolder, sceneId);
        std::sort(copies.begin(), copies.end(), newerFirst);
        // The copy just made counts as the newest whatever its name says: a
        // clock put back names it earlier than the copies before it.
        std::stable_partition(copies.begin(), copies.end(),
                              [&path](const BackupEntry& e) { return e.path == path; });
        for (size_t i = size_t(keep); i < copies.size(); ++i) QFile::remove(copies[i].path);
    }
    return path;
}

std::vector<BackupEntry> listBackups(const QString& projectFolder) {
    std::vector<BackupEntry> all = snapshots(projectFolder);
    for (BackupEntry& e : all) {
        const formats::ZipRead read = formats::readZip(e.path, MaxSnapshotBytes);
        for (const auto& [name, bytes] : read.entries)
            if (name.startsWith(project::layout::scenes() + u'/')) e.words += wordsOf(bytes);
    }
    for (BackupEntry& e : sceneCopies(projectFolder)) {
        const project::FileRead read = project::readFile(e.path);
        e.words = read.status == project::FileRead::Ok ? wordsOf(read.bytes) : 0;
        all.push_back(e);
    }
    std::sort(all.begin(), all.end(), newerFirst);
    return all;
}

std::optional<QByteArray> backupText(const BackupEntry& entry, int sceneId) {
    if (entry.kind == BackupEntry::SceneCopy) {
        if (entry.sceneId != sceneId) return std::nullopt;
        return readOrThrow(entry.path);
    }
    formats::ZipRead read = readSnapshot(entry.path);
    const auto it = read.entries.find(sceneEntry(sceneId));
    if (it == read.entries.end()) return std::nullopt;
    return std::move(it->second);
}

namespace {

// For times sorted newest first: which of them thinning removes.
std::vector<bool> thinMask(const std::vector<QDateTime>& newestFirst, const QDateTime& now) {
    std::set<qint64> days, weeks;
    std::vector<bool> remove(newestFirst.size(), false);
    for (size_t i = 0; i < newestFirst.size(); ++i) {
        const QDateTime& t = newestFirst[i];
        const qint64 age = t.secsTo(now);
        const QDate date = t.toUTC().date();
        const qint64 day = date.toJulianDay();
        const qint64 week = day - (date.dayOfWeek() - 1);
        // Newest first: the first one seen of a day (or week) is the one kept.
        if (i > 0 && age > 24 * 3600)
            remove[i] = age <= qint64(30) * 24 * 3600 ? days.count(day) : weeks.count(week);
        if (!remove[i]) {
            days.insert(day);
            weeks.insert(week);
        }
    }
    return remove;
}

}  // namespace

std::vector<QDateTime> thinnedOut(const std::vector<QDateTime>& times, const QDateTime& now) {
    std::vector<QDateTime> sorted = times;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    const std::vector<bool> remove = thinMask(sorted, now);
    std::vector<QDateTime> out;
    for (size_t i = 0; i < sorted.size(); ++i)
        if (remove[i]) out.push_back(sorted[i]);
    return out;
}

QStringList thinSnapshots(const QString& projectFolder, const QDateTime& now) {
    std::vector<BackupEntry> all = snapshots(projectFolder);
    std::sort(all.begin(), all.end(), newerFirst);
    std::vector<QDateTime> times;
    for (const BackupEntry& e : all) times.push_back(e.time);
    const std::vector<bool> remove = thinMask(times, now);
    QStringList removed;
    for (size_t i = 0; i < all.size(); ++i)
        if (remove[i] && QFile::remove(all[i].path)) removed << all[i].path;
    return removed;
}

QString restoreSnapshot(const QString& projectFolder, const QString& snapshotPath,
                        const QDateTime& now) {
    const formats::ZipRead read = readSnapshot(snapshotPath);
    if (!read.entries.count(project::layout::index()))
        throw ProjectError(QStringLiteral("The backup %1 holds no project index")
                               .arg(project::shown(snapshotPath)));
    for (const auto& entry : read.entries)
        if (!projectEntryName().match(entry.first).hasMatch())
            throw ProjectError(QStringLiteral("The backup %1 holds a file no project has: %2")
                                   .arg(project::shown(snapshotPath), entry.first));
    // A project whose index was lost is what a restore is for: what is left
    // of it is backed up all the same.
    const QString safety = snapshotOf(projectFolder, now, false);

    const QDir dir(projectFolder);
    makeFolder(dir.filePath(project::layout::scenes()));
    // Texts first, the index last, as a save does.
    for (const auto& [name, bytes] : read.entries)
        if (name != project::layout::index()) writeFile(dir.filePath(name), bytes);
    const QDir scenes(dir.filePath(project::layout::scenes()));
    for (const QString& name : scenes.entryList({QStringLiteral("scene*.rtf")}, QDir::Files)) {
        if (read.entries.count(project::layout::scenes() + u'/' + name)) continue;
        const QString trash = dir.filePath(project::layout::trash());
        makeFolder(trash);
        const QString target =
            freeName(trash, QFileInfo(name).completeBaseName() + u'-', now, QStringLiteral(".rtf"));
        if (!QFile::rename(scenes.filePath(name), target))
            throw ProjectError(QStringLiteral("%1 cannot be moved to the trash")
                                   .arg(project::shown(scenes.filePath(name))));
    }
    writeFile(dir.filePath(project::layout::index()), read.entries.at(project::layout::index()));
    project::syncFolder(scenes.path());
    return safety;
}

}  // namespace backup
