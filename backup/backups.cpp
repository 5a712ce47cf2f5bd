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

void makeFolder(const QString& path, const QString& projectFolder) {
    QString error;
    if (!project::makeFolder(path, &error, projectFolder))
        throw ProjectError(
            QStringLiteral("The folder %1 cannot be made: %2").arg(project::shown(path), error));
}

void writeFile(const QString& path, const QByteArray& bytes, const QString& projectFolder) {
    QString error;
    if (!project::writeFileAtomically(path, bytes, &error, nullptr, projectFolder))
        throw ProjectError(
            QStringLiteral("%1 cannot be written: %2").arg(project::shown(path), error));
}

project::FileRead readIn(const QString& path, const QString& projectFolder) {
    return project::readFile(path, project::MaxFileBytes, projectFolder);
}

QByteArray readOrThrow(const QString& path, const QString& projectFolder) {
    const project::FileRead read = readIn(path, projectFolder);
    if (!read.outside.isEmpty())
        throw ProjectError(project::outsideMessage(project::shown(read.outside)));
    if (read.status != project::FileRead::Ok)
        throw ProjectError(QStringLiteral("%1 cannot be read: %2")
                               .arg(project::shown(path), read.status == project::FileRead::Missing
                                                              ? QStringLiteral("it does not exist")
                                                              : read.error));
    return read.bytes;
}

// The project's own files, by their names in a snapshot. Without
// `requireIndex` a folder whose index is gone still gives its texts.
// A file that leads out of the project is not the project's: left out.
std::map<QString, QByteArray> projectFiles(const QString& folder, bool requireIndex) {
    std::map<QString, QByteArray> files;
    const QDir dir(folder);
    const auto take = [&](const QString& entry) {
        const QString path = dir.filePath(entry);
        if (project::linkOutside(path, folder).isEmpty()) files[entry] = readOrThrow(path, folder);
    };
    if (QFileInfo::exists(dir.filePath(project::layout::index())))
        take(project::layout::index());
    else if (requireIndex)
        throw ProjectError(
            QStringLiteral("%1 holds no project to back up").arg(project::shown(folder)));
    if (QFileInfo::exists(dir.filePath(project::layout::notes()))) take(project::layout::notes());
    const QDir scenes(dir.filePath(project::layout::scenes()));
    if (!project::linkOutside(scenes.path(), folder).isEmpty()) return files;
    for (const QString& name : scenes.entryList({QStringLiteral("scene*.rtf")}, QDir::Files)) {
        const QString entry = project::layout::scenes() + u'/' + name;
        if (projectEntryName().match(entry).hasMatch()) take(entry);
    }
    return files;
}

// The backups in `dir` whose names match, none of them through a link out
// of the project.
QStringList backupFiles(const QString& projectFolder, const QDir& dir, const QString& pattern) {
    QStringList found;
    if (!project::linkOutside(dir.path(), projectFolder).isEmpty()) return found;
    for (const QString& name : dir.entryList({pattern}, QDir::Files))
        if (project::linkOutside(dir.filePath(name), projectFolder).isEmpty()) found << name;
    return found;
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
    for (const QString& name : backupFiles(projectFolder, dir, QStringLiteral("scene*.rtf"))) {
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
    for (const QString& name : backupFiles(projectFolder, dir, QStringLiteral("snapshot-*.zip"))) {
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
    makeFolder(backupsFolder(projectFolder), projectFolder);
    const QString path =
        freeName(backupsFolder(projectFolder), QStringLiteral("snapshot-"), now, ".zip");
    writeFile(path, *archive, projectFolder);
    return path;
}

}  // namespace

QString takeSnapshot(const QString& projectFolder, const QDateTime& now) {
    return snapshotOf(projectFolder, now, true);
}

QString copyScene(const QString& projectFolder, int sceneId, const QDateTime& now, int keep,
                  std::optional<QByteArray> bytes) {
    if (!bytes)
        bytes = readOrThrow(QDir(projectFolder).filePath(sceneEntry(sceneId)), projectFolder);
    const QString folder = sceneCopiesFolder(projectFolder);
    makeFolder(folder, projectFolder);
    const QString path =
        freeName(folder, QStringLiteral("scene%1-").arg(sceneId), now, QStringLiteral(".rtf"));
    writeFile(path, *bytes, projectFolder);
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
        const project::FileRead read = readIn(e.path, projectFolder);
        e.words = read.status == project::FileRead::Ok ? wordsOf(read.bytes) : 0;
        all.push_back(e);
    }
    std::sort(all.begin(), all.end(), newerFirst);
    return all;
}

std::optional<QByteArray> backupText(const BackupEntry& entry, int sceneId) {
    if (entry.kind == BackupEntry::SceneCopy) {
        if (entry.sceneId != sceneId) return std::nullopt;
        // A copy lives in backups/scenes/ of its project.
        return readOrThrow(entry.path, QDir::cleanPath(entry.path + QStringLiteral("/../../..")));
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

QString restoreScene(const QString& projectFolder, const BackupEntry& entry, int sceneId,
                     const QDateTime& now) {
    const std::optional<QByteArray> text = backupText(entry, sceneId);
    if (!text)
        throw ProjectError(QStringLiteral("The backup %1 holds no text of that scene")
                               .arg(project::shown(entry.path)));
    const QString target = QDir(projectFolder).filePath(sceneEntry(sceneId));
    QString safety;
    const project::FileRead current = readIn(target, projectFolder);
    if (!current.outside.isEmpty())
        throw ProjectError(project::outsideMessage(project::shown(current.outside)));
    if (current.status == project::FileRead::Ok)
        safety = copyScene(projectFolder, sceneId, now, 0, current.bytes);
    else if (current.status == project::FileRead::Failed)
        throw ProjectError(QStringLiteral("%1 cannot be backed up before it is replaced: %2")
                               .arg(project::shown(target), current.error));
    makeFolder(QFileInfo(target).absolutePath(), projectFolder);
    writeFile(target, *text, projectFolder);
    return safety;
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
    const QDir dir(projectFolder);
    const QDir scenes(dir.filePath(project::layout::scenes()));
    const QString trash = dir.filePath(project::layout::trash());
    // Nothing is written, not even the safety snapshot, when a place the
    // restore writes to leads out of the project.
    QStringList toTrash;
    QStringList places{scenes.path()};
    if (project::linkOutside(scenes.path(), projectFolder).isEmpty())
        for (const QString& name : scenes.entryList({QStringLiteral("scene*.rtf")}, QDir::Files))
            if (!read.entries.count(project::layout::scenes() + u'/' + name)) toTrash << name;
    if (!toTrash.isEmpty()) places << trash;
    for (const auto& entry : read.entries) places << dir.filePath(entry.first);
    for (const QString& place : places)
        if (const QString link = project::linkOutside(place, projectFolder); !link.isEmpty())
            throw ProjectError(project::outsideMessage(project::shown(link)));
    // A project whose index was lost is what a restore is for: what is left
    // of it is backed up all the same.
    const QString safety = snapshotOf(projectFolder, now, false);

    makeFolder(scenes.path(), projectFolder);
    // Texts first, the index last, as a save does.
    for (const auto& [name, bytes] : read.entries)
        if (name != project::layout::index()) writeFile(dir.filePath(name), bytes, projectFolder);
    for (const QString& name : toTrash) {
        makeFolder(trash, projectFolder);
        const QString target =
            freeName(trash, QFileInfo(name).completeBaseName() + u'-', now, QStringLiteral(".rtf"));
        QString error;
        if (!project::moveFile(scenes.filePath(name), target, &error, projectFolder))
            throw ProjectError(error);
    }
    writeFile(dir.filePath(project::layout::index()), read.entries.at(project::layout::index()),
              projectFolder);
    project::syncFolder(scenes.path());
    return safety;
}

}  // namespace backup
