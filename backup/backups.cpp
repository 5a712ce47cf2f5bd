/*
 * Keeps backups as plain files whose names carry the scene and the time, so that listing and
 * thinning need no record besides the folder: freeName() builds the names, and snapshotName() and
 * copyName() take them apart again. A snapshot is gathered by projectFiles() and zipped in memory
 * before its file is written. A restore goes the other way: it checks the archive and the target
 * places, takes a safety snapshot, and only then writes texts and, last, the index. Failures that
 * must stop an operation are thrown as ProjectError, while listing marks a backup it cannot count
 * with -1 words.
 */
#include "backup/backups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

#include "formats/zip.h"
#include "model/records.h"
#include "project/diskio.h"
#include "project/files.h"
#include "project/index.h"
#include "project/text.h"

namespace backup {

namespace {

using project::ProjectError;

// Written by freeName() and read by stampTime(); the two name patterns expect its eight and six
// digits, so a change here must be made there too.
const QString kStamp = QStringLiteral("yyyyMMdd-HHmmss");

// Group 1 is the stamp and group 2 the sequence, empty for the first backup of a second.
// "snapshot-20300102-030405-2.zip" gives "20300102-030405" and "2".
const QRegularExpression& snapshotName() {
    static const QRegularExpression re(
        QStringLiteral("^snapshot-(\\d{8}-\\d{6})(?:-(\\d{1,4}))?\\.zip$"));
    return re;
}

// Groups are scene identifier, stamp and sequence. At most five and four digits are let through,
// so toInt() cannot overflow on them.
const QRegularExpression& copyName() {
    static const QRegularExpression re(
        QStringLiteral("^scene(\\d{1,5})-(\\d{8}-\\d{6})(?:-(\\d{1,4}))?\\.rtf$"));
    return re;
}

// The only names a snapshot holds, and the only ones a restore writes.
const QRegularExpression& projectEntryName() {
    // The alternatives leave no room for "..", an absolute path or a deeper folder, which is why
    // restoreSnapshot() can join a matching name to the project folder.
    static const QRegularExpression re(
        QStringLiteral("^(project\\.quillary|notes\\.rtf|scenes/scene\\d{1,5}\\.rtf)$"));
    return re;
}

// What a snapshot can hold: the index, the notes and a file for each
// identifier a story has (and a few folders, in an archive made by hand),
// none larger than a project reads. RTF packs four to ten times, a page
// of one repeated letter a few hundred times; a thousandfold is a bomb.
constexpr qint64 MaxSnapshotBytes = qint64(1024) * 1024 * 1024;
// Listing, reading one text and restoring share these limits, so an archive is measured the same
// way whichever of them opens it.
const formats::ZipLimits& snapshotLimits() {
    static const formats::ZipLimits limits{IdMax + 8, project::MaxFileBytes, MaxSnapshotBytes, 200,
                                           qint64(8) * 1024 * 1024};
    return limits;
}

// Listing counts the words of a backup with no count of its own only when
// its texts are this small, so that each costs at most a few milliseconds.
constexpr qint64 MaxCountedBytes = qint64(2) * 1024 * 1024;

// The archive comment of a snapshot: its scenes' word count, so that a
// listing reads no more than the archive's end.
QString manifest(int words) {
    // For 1200 words this gives {"quillary":"snapshot","words":1200}. manifestWords() looks for
    // both keys, so the two functions must change together.
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("quillary"), QStringLiteral("snapshot")},
                                  {QStringLiteral("words"), words}})
            .toJson(QJsonDocument::Compact));
}

// A comment that is no JSON object parses to an empty one and fails the first test, so the comment
// of some other zip is not taken for a count. Nothing returned means that the caller has to count
// for itself.
std::optional<int> manifestWords(const QString& comment) {
    const QJsonObject o = QJsonDocument::fromJson(comment.toUtf8()).object();
    if (o.value(QStringLiteral("quillary")).toString() != QStringLiteral("snapshot"))
        return std::nullopt;
    // -1 stands for a missing count or one that is no whole number; zero is a real count, that of
    // empty scenes.
    const int words = o.value(QStringLiteral("words")).toInt(-1);
    if (words < 0) return std::nullopt;
    return words;
}

bool isSceneEntry(const QString& name) {
    return name.startsWith(project::layout::scenes() + u'/');
}

// setTimeSpec() relabels the time as UTC where toUTC() would convert it, so 030405 in a name stays
// 03:04:05. Digits that form no date, such as month 13, give an invalid time, which sceneCopies()
// and snapshots() leave out.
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
    // Numbering starts at 2 because a name without a number is read back as sequence 1. With
    // "<stamp>.zip" and "<stamp>-2.zip" present, the result is "<stamp>-3.zip".
    for (int n = 2; QFileInfo::exists(QDir(folder).filePath(name)); ++n)
        name = prefix + stamp + u'-' + QString::number(n) + suffix;
    return QDir(folder).filePath(name);
}

// The call needs its project:: prefix, as the plain name would find this function itself.
void makeFolder(const QString& path, const QString& projectFolder) {
    QString error;
    if (!project::makeFolder(path, &error, projectFolder))
        throw ProjectError(
            QCoreApplication::translate("Backups", "The folder %1 cannot be made: %2")
                .arg(project::shown(path), error));
}

// Every file written here goes through this function, so a failed write throws and skips the
// caller's later steps: copyScene() then removes no old copy, and restoreSnapshot() does not go on
// to the index.
void writeFile(const QString& path, const QByteArray& bytes, const QString& projectFolder) {
    QString error;
    if (!project::writeFileAtomically(path, bytes, &error, nullptr, projectFolder))
        throw ProjectError(QCoreApplication::translate("Backups", "%1 cannot be written: %2")
                               .arg(project::shown(path), error));
}

project::FileRead readIn(const QString& path, const QString& projectFolder) {
    return project::readFile(path, project::MaxFileBytes, projectFolder);
}

// A path that leads outside is reported first, with its own message, before the status is looked
// at.
QByteArray readOrThrow(const QString& path, const QString& projectFolder) {
    const project::FileRead read = readIn(path, projectFolder);
    if (!read.outside.isEmpty())
        throw ProjectError(project::outsideMessage(project::shown(read.outside)));
    if (read.status != project::FileRead::Ok)
        throw ProjectError(QCoreApplication::translate("Backups", "%1 cannot be read: %2")
                               .arg(project::shown(path), read.status == project::FileRead::Missing
                                                              ? QCoreApplication::translate(
                                                                    "Backups", "it does not exist")
                                                              : read.error));
    return read.bytes;
}

// The project's own files, by their names in a snapshot. Without
// `requireIndex` a folder whose index is gone still gives its texts.
// A file that leads out of the project is not the project's: left out.
std::map<QString, QByteArray> projectFiles(const QString& folder, bool requireIndex) {
    std::map<QString, QByteArray> files;
    const QDir dir(folder);
    // A file that leads outside is skipped silently, but one that belongs to the project and
    // cannot be read throws: a snapshot lacking a text without a word about it would look
    // complete.
    const auto take = [&](const QString& entry) {
        const QString path = dir.filePath(entry);
        if (project::linkOutside(path, folder).isEmpty()) files[entry] = readOrThrow(path, folder);
    };
    if (QFileInfo::exists(dir.filePath(project::layout::index())))
        take(project::layout::index());
    else if (requireIndex)
        throw ProjectError(QCoreApplication::translate("Backups", "%1 holds no project to back up")
                               .arg(project::shown(folder)));
    if (QFileInfo::exists(dir.filePath(project::layout::notes()))) take(project::layout::notes());
    const QDir scenes(dir.filePath(project::layout::scenes()));
    // With the scenes folder itself leading outside, only the index and notes gathered so far are
    // returned.
    if (!project::linkOutside(scenes.path(), folder).isEmpty()) return files;
    for (const QString& name : scenes.entryList({QStringLiteral("scene*.rtf")}, QDir::Files)) {
        const QString entry = project::layout::scenes() + u'/' + name;
        // The file filter is wider than the names a snapshot may hold: "scene-old.rtf" passes it.
        // Such a file must stay out, since restoreSnapshot() refuses an archive with a single name
        // that does not match.
        if (projectEntryName().match(entry).hasMatch()) take(entry);
    }
    return files;
}

// The backups in `dir` whose names match, none of them through a link out
// of the project.
QStringList backupFiles(const QString& projectFolder, const QDir& dir, const QString& pattern) {
    QStringList found;
    // The folder is tested before its files, so nothing is listed through a linked folder. A
    // folder that does not exist yet simply gives an empty list.
    if (!project::linkOutside(dir.path(), projectFolder).isEmpty()) return found;
    for (const QString& name : dir.entryList({pattern}, QDir::Files))
        if (project::linkOutside(dir.filePath(name), projectFolder).isEmpty()) found << name;
    return found;
}

// Used both for the count stored in a snapshot and for counts made while listing, so that the two
// agree.
int wordsOf(const QByteArray& bytes) {
    return project::countWords(project::plainText(bytes));
}

QString sceneEntry(int sceneId) {
    return project::layout::scenes() + u'/' + project::sceneFileName(sceneId);
}

// With `onlyScene` negative the copies of every scene are returned. They come in folder order, so
// callers sort them or search for the newest.
std::vector<BackupEntry> sceneCopies(const QString& projectFolder, int onlyScene = -1,
                                     bool kept = false) {
    std::vector<BackupEntry> copies;
    const QDir dir(kept ? keptVersionsFolder(projectFolder) : sceneCopiesFolder(projectFolder));
    for (const QString& name : backupFiles(projectFolder, dir, QStringLiteral("scene*.rtf"))) {
        const auto m = copyName().match(name);
        if (!m.hasMatch()) continue;
        BackupEntry e;
        e.kind = BackupEntry::SceneCopy;
        e.path = dir.filePath(name);
        e.sceneId = m.captured(1).toInt();
        e.time = stampTime(m.captured(2));
        e.sequence = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
        e.kept = kept;
        if (!e.time.isValid() || (onlyScene >= 0 && e.sceneId != onlyScene)) continue;
        copies.push_back(e);
    }
    return copies;
}

// Entries keep the default kind, Snapshot, and -1 words; listBackups() fills in the counts, which
// thinning has no use for.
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

// "Less" means newer here, so sorting puts the newest first and std::min_element finds the newest.
// Sequences are compared as numbers: within one second "-10" comes before "-9", which an order by
// name would get wrong.
bool newerFirst(const BackupEntry& a, const BackupEntry& b) {
    if (a.time != b.time) return a.time > b.time;
    return a.sequence > b.sequence;
}

// The message promises that nothing was changed, so this may be called only before an operation's
// first write. As it never returns, callers go on below their check without an else.
[[noreturn]] void refuse(const QString& path, const QString& why) {
    throw ProjectError(QCoreApplication::translate(
                           "Backups", "The backup %1 cannot be used: %2. Nothing was changed.")
                           .arg(project::shown(path), why));
}

formats::ZipRead readSnapshot(const QString& path,
                              const std::function<bool(const QString&)>& wanted = {}) {
    formats::ZipRead read = formats::readZip(path, snapshotLimits(), wanted);
    if (!read.ok) refuse(path, read.error);
    return read;
}

// The words of a snapshot's scenes, for the list: from its comment, else
// counted when its scenes are small; -1 when neither.
int snapshotWords(const QString& path) {
    // Goes from the cheapest source to the dearest. Failures give -1 instead of throwing, so that
    // one damaged archive does not cost the user the whole list.
    const std::optional<QString> comment = formats::readZipComment(path);
    if (!comment) return -1;
    if (const std::optional<int> words = manifestWords(*comment)) return *words;
    const formats::ZipDirectory directory = formats::readZipDirectory(path, snapshotLimits());
    if (!directory.ok) return -1;
    // The sizes come from the archive's directory, before any text is unpacked. Three scenes of
    // 900 KB add up to 2700 KB, over the limit of 2048 KB, and the count is given up.
    qint64 texts = 0;
    for (const formats::ZipEntryInfo& e : directory.entries)
        if (isSceneEntry(e.name)) texts += e.size;
    if (texts > MaxCountedBytes) return -1;
    const formats::ZipRead read = formats::readZip(path, snapshotLimits(), isSceneEntry);
    if (!read.ok) return -1;
    int words = 0;
    for (const auto& [name, bytes] : read.entries) words += wordsOf(bytes);
    return words;
}

}  // namespace

QString backupsFolder(const QString& projectFolder) {
    return QDir(projectFolder).filePath(project::layout::backups());
}

QString sceneCopiesFolder(const QString& projectFolder) {
    return QDir(backupsFolder(projectFolder)).filePath(QStringLiteral("scenes"));
}

QString keptVersionsFolder(const QString& projectFolder) {
    return QDir(backupsFolder(projectFolder)).filePath(QStringLiteral("kept"));
}

namespace {

// Reads all files before it makes the backups folder, so an unreadable text leaves no trace on
// disk. `requireIndex` is false only for the safety snapshot of a restore.
QString snapshotOf(const QString& projectFolder, const QDateTime& now, bool requireIndex) {
    const std::map<QString, QByteArray> files = projectFiles(projectFolder, requireIndex);
    // Nothing to save: no file or folder is made, and the empty path tells the caller so.
    if (files.empty()) return {};
    formats::ZipWriter zip;
    int words = 0;
    for (const auto& [name, bytes] : files) {
        zip.add(name, bytes, false, now);
        // The notes are archived but not counted, as in snapshotWords(), which counts scene
        // entries only.
        if (isSceneEntry(name)) words += wordsOf(bytes);
    }
    zip.setComment(manifest(words));
    const std::optional<QByteArray> archive = zip.finish();
    if (!archive)
        throw ProjectError(
            QCoreApplication::translate("Backups", "The backup archive could not be made"));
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
    // Tests whether bytes were given, not whether there are any: an empty text passed in is copied
    // as empty and not replaced by the file on disk.
    if (!bytes)
        bytes = readOrThrow(QDir(projectFolder).filePath(sceneEntry(sceneId)), projectFolder);
    const QString folder = sceneCopiesFolder(projectFolder);
    makeFolder(folder, projectFolder);
    const QString path =
        freeName(folder, QStringLiteral("scene%1-").arg(sceneId), now, QStringLiteral(".rtf"));
    writeFile(path, *bytes, projectFolder);
    // Runs after the new copy is written, so a failed write costs no older copy. sceneCopies() is
    // asked for this scene in the ordinary folder only, which leaves other scenes and kept
    // versions out of the count.
    if (keep > 0) {
        std::vector<BackupEntry> copies = sceneCopies(projectFolder, sceneId);
        std::sort(copies.begin(), copies.end(), newerFirst);
        // The copy just made counts as the newest whatever its name says: a
        // clock put back names it earlier than the copies before it.
        std::stable_partition(copies.begin(), copies.end(),
                              [&path](const BackupEntry& e) { return e.path == path; });
        // With `keep` 3 and five copies, those at 3 and 4 go. One that cannot be deleted is passed
        // over without an error and comes up again at the next copy.
        for (size_t i = size_t(keep); i < copies.size(); ++i) QFile::remove(copies[i].path);
    }
    return path;
}

// The folder is what protects a kept version: copyScene() and thinSnapshots() delete only from
// lists that do not include it.
QString keepVersion(const QString& projectFolder, int sceneId, const QDateTime& now,
                    const QByteArray& bytes) {
    const QString folder = keptVersionsFolder(projectFolder);
    makeFolder(folder, projectFolder);
    const QString path =
        freeName(folder, QStringLiteral("scene%1-").arg(sceneId), now, QStringLiteral(".rtf"));
    writeFile(path, bytes, projectFolder);
    return path;
}

std::optional<BackupEntry> lastKeptVersion(const QString& projectFolder, int sceneId) {
    const std::vector<BackupEntry> kept = sceneCopies(projectFolder, sceneId, true);
    // With no kept version the search returns end(), which must not be dereferenced.
    const auto newest = std::min_element(kept.begin(), kept.end(), newerFirst);
    if (newest == kept.end()) return std::nullopt;
    return *newest;
}

std::vector<BackupEntry> listBackups(const QString& projectFolder) {
    std::vector<BackupEntry> all = snapshots(projectFolder);
    for (BackupEntry& e : all) e.words = snapshotWords(e.path);
    for (bool kept : {false, true}) {
        for (BackupEntry& e : sceneCopies(projectFolder, -1, kept)) {
            // The size limit makes a larger copy fail to read, and it is listed with -1 words like
            // one that is unreadable.
            const project::FileRead read =
                project::readFile(e.path, MaxCountedBytes, projectFolder);
            e.words = read.status == project::FileRead::Ok ? wordsOf(read.bytes) : -1;
            all.push_back(e);
        }
    }
    // Merges the three kinds by time. Entries of equal time and sequence, say a snapshot and a
    // copy made in the same second, come in no fixed order.
    std::sort(all.begin(), all.end(), newerFirst);
    return all;
}

std::optional<QByteArray> backupText(const BackupEntry& entry, int sceneId, qint64 maxBytes) {
    if (entry.kind == BackupEntry::SceneCopy) {
        // Asking a copy for another scene is no error; it just holds no such text.
        if (entry.sceneId != sceneId) return std::nullopt;
        // A copy lives in backups/scenes/ of its project.
        const QString folder = QDir::cleanPath(entry.path + QStringLiteral("/../../.."));
        // Of the three steps up, the first drops the file name, the second scenes/ and the third
        // backups/: "/p/backups/scenes/x.rtf" gives "/p". Kept versions lie equally deep, so the
        // same path works for them.
        const project::FileRead read = project::readFile(entry.path, maxBytes, folder);
        if (!read.outside.isEmpty())
            throw ProjectError(project::outsideMessage(project::shown(read.outside)));
        if (read.status == project::FileRead::Failed) refuse(entry.path, read.error);
        if (read.status == project::FileRead::Missing)
            refuse(entry.path, QCoreApplication::translate("Backups", "it does not exist"));
        return read.bytes;
    }
    const QString name = sceneEntry(sceneId);
    // The directory alone shows whether the scene is there and how large it is, so both answers
    // come before anything is unpacked.
    const formats::ZipDirectory directory = formats::readZipDirectory(entry.path, snapshotLimits());
    if (!directory.ok) refuse(entry.path, directory.error);
    const auto it =
        std::find_if(directory.entries.begin(), directory.entries.end(),
                     [&name](const formats::ZipEntryInfo& e) { return e.name == name; });
    if (it == directory.entries.end()) return std::nullopt;
    // Sizes are shown in MB of 1024 * 1024 bytes: 5767168 bytes against a limit of 2097152 reads
    // "5.5 MB, more than 2 MB".
    if (it->size > maxBytes)
        refuse(entry.path, QCoreApplication::translate(
                               "Backups", "its text of the scene is %1 MB, more than %2 MB")
                               .arg(double(it->size) / (1024 * 1024), 0, 'f', 1)
                               .arg(maxBytes / (1024 * 1024)));
    // Only the wanted entry is unpacked, however many scenes the snapshot holds.
    formats::ZipRead read =
        readSnapshot(entry.path, [&name](const QString& n) { return n == name; });
    return std::move(read.entries[name]);
}

namespace {

// For times sorted newest first: which of them thinning removes.
std::vector<bool> thinMask(const std::vector<QDateTime>& newestFirst, const QDateTime& now) {
    // Days and weeks that already have a surviving snapshot. The result matches the input by
    // position, and the input must be sorted newest first, or an older snapshot would claim the
    // day.
    std::set<qint64> days, weeks;
    std::vector<bool> remove(newestFirst.size(), false);
    for (size_t i = 0; i < newestFirst.size(); ++i) {
        const QDateTime& t = newestFirst[i];
        // Negative for a time ahead of `now`, as after a clock was put back; such a snapshot
        // counts as recent and stays. Exactly 24 hours still counts as the last day, and exactly
        // 30 days still falls under the daily rule.
        const qint64 age = t.secsTo(now);
        const QDate date = t.toUTC().date();
        const qint64 day = date.toJulianDay();
        // The day number of the week's Monday, which stays unique across years where a week number
        // would repeat. dayOfWeek() is 1 on Monday and 7 on Sunday, so Sunday goes back six days.
        const qint64 week = day - (date.dayOfWeek() - 1);
        // Newest first: the first one seen of a day (or week) is the one kept.
        if (i > 0 && age > 24 * 3600)
            remove[i] = age <= qint64(30) * 24 * 3600 ? days.count(day) : weeks.count(week);
        // Recent survivors are entered too. At 20:00 on Wednesday, one from Tuesday 22:00 is 22
        // hours old and stays; one from Tuesday 08:00 is 36 hours old and goes, as Tuesday is
        // taken. Entering the week as well carries over to the weekly rule: a survivor of 29 days
        // removes one of 31 days from the same week.
        if (!remove[i]) {
            days.insert(day);
            weeks.insert(week);
        }
    }
    return remove;
}

}  // namespace

// Sorts a copy, so `times` may come in any order; the result is newest first. Of two equal times
// older than a day, at least one is returned.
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
    // The mask is used by position instead of the times from thinnedOut(), because snapshots of
    // the same second share a time. newerFirst() puts "-2" ahead of the unnumbered one, so the
    // later of the two has first claim.
    const std::vector<bool> remove = thinMask(times, now);
    QStringList removed;
    // A snapshot that cannot be deleted is not reported as removed; the next thinning considers it
    // again.
    for (size_t i = 0; i < all.size(); ++i)
        if (remove[i] && QFile::remove(all[i].path)) removed << all[i].path;
    return removed;
}

QString restoreSnapshot(const QString& projectFolder, const QString& snapshotPath,
                        const QDateTime& now) {
    // Its names are checked before anything of it is unpacked.
    const formats::ZipDirectory directory =
        formats::readZipDirectory(snapshotPath, snapshotLimits());
    if (!directory.ok) refuse(snapshotPath, directory.error);
    bool hasIndex = false;
    // One foreign name refuses the whole archive, rather than being skipped.
    for (const formats::ZipEntryInfo& entry : directory.entries) {
        if (!projectEntryName().match(entry.name).hasMatch())
            refuse(snapshotPath,
                   QCoreApplication::translate("Backups", "it holds a file no project has: %1")
                       .arg(entry.name));
        hasIndex = hasIndex || entry.name == project::layout::index();
    }
    if (!hasIndex)
        refuse(snapshotPath, QCoreApplication::translate("Backups", "it holds no project index"));
    // Unpacks everything into memory before the first write, so an archive that turns out damaged
    // is refused with the project untouched.
    const formats::ZipRead read = readSnapshot(snapshotPath);
    const QDir dir(projectFolder);
    const QDir scenes(dir.filePath(project::layout::scenes()));
    const QString trash = dir.filePath(project::layout::trash());
    // Nothing is written, not even the safety snapshot, when a place the
    // restore writes to leads out of the project.
    QStringList toTrash;
    // The scenes folder is always among the places tested below. If it leads outside, its files
    // are not listed here, and the loop over the places then throws.
    QStringList places{scenes.path()};
    if (project::linkOutside(scenes.path(), projectFolder).isEmpty())
        for (const QString& name : scenes.entryList({QStringLiteral("scene*.rtf")}, QDir::Files))
            if (!read.entries.count(project::layout::scenes() + u'/' + name)) toTrash << name;
    // The trash folder matters only when something will be moved there; otherwise a link in its
    // place does not stop the restore.
    if (!toTrash.isEmpty()) places << trash;
    for (const auto& entry : read.entries) places << dir.filePath(entry.first);
    for (const QString& place : places)
        if (const QString link = project::linkOutside(place, projectFolder); !link.isEmpty())
            throw ProjectError(project::outsideMessage(project::shown(link)));
    // A project whose index was lost is what a restore is for: what is left
    // of it is backed up all the same.
    const QString safety = snapshotOf(projectFolder, now, false);

    // The first change to the project itself, after the safety snapshot: had that thrown, the old
    // files would all still be in place. The folder may be missing when scenes were lost.
    makeFolder(scenes.path(), projectFolder);
    // Texts first, the index last, as a save does.
    for (const auto& [name, bytes] : read.entries)
        if (name != project::layout::index()) writeFile(dir.filePath(name), bytes, projectFolder);
    for (const QString& name : toTrash) {
        makeFolder(trash, projectFolder);
        // The stamp keeps earlier trash from being overwritten: scene7.rtf becomes
        // "scene7-<stamp>.rtf", with "-2" added if that name is taken.
        const QString target =
            freeName(trash, QFileInfo(name).completeBaseName() + u'-', now, QStringLiteral(".rtf"));
        QString error;
        // A failed move throws before the index is replaced; the safety snapshot is already on
        // disk by then.
        if (!project::moveFile(scenes.filePath(name), target, &error, projectFolder))
            throw ProjectError(error);
    }
    // at() finds the index because an archive without one was refused above. Written last, it
    // replaces the old index only once the texts it goes with are in place.
    writeFile(dir.filePath(project::layout::index()), read.entries.at(project::layout::index()),
              projectFolder);
    project::syncFolder(scenes.path());
    return safety;
}

}  // namespace backup
