// Backups: when they fall due (on a clock the test moves), what a snapshot
// holds, thinning, keep-N per scene, listing, and restores with their own
// safety backup; hostile archives in backups/ listed and refused at the
// cost of their directory.

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <zlib.h>

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <algorithm>
#include <ctime>

#include "backup/backups.h"
#include "backup/scheduler.h"
#include "formats/zip.h"
#include "project/project.h"
#include "tests/project/projectfixture.h"

using backup::BackupEntry;
using backup::BackupScheduler;

namespace {

// Runs the backup functions and the scheduler on a real project in a temporary folder, with times
// given by the test instead of the system clock. Before each test, init builds a new project and
// leaves its folder and scene identifiers in members that the tests read. Results are judged by
// file names, file contents, listed entries and thrown ProjectErrors. Where the cost matters,
// running counters of zip work are read before and after a call and compared by their difference.
QDateTime at(const QString& text) {
    QDateTime t = QDateTime::fromString(text, Qt::ISODate);
    // Text without a zone is read as local time. This changes the label and not the digits, so
    // 10:00 stays 10:00, now in UTC.
    t.setTimeSpec(Qt::UTC);
    return t;
}

// The text is put in without escaping, so it must hold no backslash or brace.
QByteArray rtfOf(const QString& text) {
    return QByteArray("{\\rtf1\\ansi ") + text.toUtf8() + "\\par}";
}

// Sorted by name, so the expected lists can be written out in a fixed order; a folder that does
// not exist gives an empty list.
QStringList names(const QString& folder, const QString& filter) {
    return QDir(folder).entryList({filter}, QDir::Files, QDir::Name);
}

// The counters are never reset here, so a test takes a reading first and measures its own work as
// the difference.
formats::ZipWork workSince(const formats::ZipWork& before) {
    const formats::ZipWork now = formats::zipWork();
    return {now.bytesRead - before.bytesRead, now.bytesUnpacked - before.bytesUnpacked,
            now.entriesVisited - before.entriesVisited};
}

// An entry of `megabytes` MB of zeros, packed a thousandfold. A full flush
// resets the compressor, so every megabyte packs to the same bytes: the
// bomb costs one megabyte of packing to make.
struct Zeros {
    // Bare deflate data, the form in which a zip entry holds it.
    QByteArray packed;
    // Size and checksum describe the unpacked zeros. They travel with the data because an entry
    // written raw has to be told both.
    qint64 size = 0;
    quint32 crc = 0;
};

Zeros zeros(int megabytes) {
    const QByteArray mb(1 << 20, '\0');
    z_stream z{};
    // The negative window size asks for a bare deflate stream; the zlib header and trailer it
    // leaves out do not belong in a zip entry.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray chunk(64 * 1024, '\0'), end(64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(mb.data()));
    z.avail_in = uInt(mb.size());
    z.next_out = reinterpret_cast<Bytef*>(chunk.data());
    z.avail_out = uInt(chunk.size());
    // The flush also ends the output on a byte boundary, so copies of the chunk can be laid end to
    // end and still form one stream.
    deflate(&z, Z_FULL_FLUSH);
    // avail_out is the room left over, so the buffer is cut down to what was written.
    chunk.resize(chunk.size() - z.avail_out);
    z.next_out = reinterpret_cast<Bytef*>(end.data());
    z.avail_out = uInt(end.size());
    // All input is used up by now, so this yields only the closing of the stream, which is
    // appended once after the repeated chunks.
    deflate(&z, Z_FINISH);
    end.resize(end.size() - z.avail_out);
    deflateEnd(&z);
    Zeros bomb;
    bomb.packed = chunk.repeated(megabytes) + end;
    // Widened before the shift: 1024 MB gives 1,073,741,824, and 2048 MB would no longer fit an
    // int.
    bomb.size = qint64(megabytes) << 20;
    const uLong one = crc32(0, reinterpret_cast<const Bytef*>(mb.data()), uInt(mb.size()));
    uLong crc = crc32(0, nullptr, 0);
    // Joins the checksum so far with that of one more megabyte, using only the length of the
    // second part. The checksum of 1 GB thus takes 1024 short steps and no pass over the data.
    for (int i = 0; i < megabytes; ++i) crc = crc32_combine(crc, one, 1 << 20);
    bomb.crc = quint32(crc);
    return bomb;
}

// An archive as a hostile folder could hold it: what `fill` adds, written
// with QuaZip directly.
void writeArchive(const QString& path, const std::function<void(QuaZip&)>& fill) {
    QFile file(path);
    // A failed check returns from this helper only; the test is marked as failed, but its caller
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QuaZip zip(&file);
    QVERIFY(zip.open(QuaZip::mdCreate));
    fill(zip);
    zip.close();
    // Asked after close, because closing writes the archive's directory and can itself fail.
    QCOMPARE(zip.getZipError(), ZIP_OK);
}

// The name is passed on without any check, which lets the rows below add climbing, absolute and
// repeated names.
void addEntry(QuaZip& zip, const QString& name, const QByteArray& bytes) {
    QuaZipFile f(&zip);
    // Method 0 stores the bytes without packing them.
    QVERIFY(f.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, 0, 0));
    QCOMPARE(f.write(bytes), bytes.size());
    f.close();
}

void addZeros(QuaZip& zip, const QString& name, const Zeros& bomb) {
    QuaZipNewInfo info(name);
    info.uncompressedSize = quint64(bomb.size);
    QuaZipFile f(&zip);
    // The last argument opens the entry raw: the bytes go in as they are, already packed. The
    // checksum given here and the unpacked size in info are therefore what the archive will claim
    // for them.
    QVERIFY(f.open(QIODevice::WriteOnly, info, nullptr, bomb.crc, Z_DEFLATED, 9, true));
    QCOMPARE(f.write(bomb.packed), bomb.packed.size());
    f.close();
}

}  // namespace

// Qt Test calls init before each test function and each data row, so a test may change or damage
// the project without touching the next. A slot whose name ends in _data supplies the rows for the
// slot of the same name without it.
class TestBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { projecttest::init(); }
    void init();

    void projectSnapshotFallsDueAfterChangeAndInterval();
    void sceneCopyFallsDuePerScene();
    void thinning_data();
    void thinning();
    void thinningOnDisk();
    void timesAreUtcInAnyZone_data();
    void timesAreUtcInAnyZone();
    void snapshotHoldsTheProjectOnly();
    void keepsTheNewestCopiesPerScene();
    void listsWithTimesAndWords();
    void keptVersionsStayThroughThinning();
    void restoreSnapshotKeepsWhatItReplaces();
    void restoreRefusesForeignArchives();
    void hostileArchivesCostTheirDirectory_data();
    void hostileArchivesCostTheirDirectory();

private:
    // An identifier that is no scene's.
    int absentScene() const {
        // Counts up from 0 to the first free number: with scenes 0, 1 and 3 it gives 2.
        int id = 0;
        while (std::find(scenes_.begin(), scenes_.end(), id) != scenes_.end()) ++id;
        return id;
    }
    QString sceneFile(int id) const {
        return QDir(folder_).filePath(QStringLiteral("scenes/scene%1.rtf").arg(id));
    }

    // Replacing the pointer in init deletes the previous test's folder with all its contents.
    std::unique_ptr<QTemporaryDir> temp_;
    // A folder inside the temporary one, not the temporary one itself. The parent thus serves as a
    // place outside the project and as a folder that holds no project.
    QString folder_;
    // Identifiers in book order. Tests go up to scenes_[3], so init must make at least four
    // scenes.
    std::vector<int> scenes_;
};

void TestBackup::init() {
    temp_ = std::make_unique<QTemporaryDir>();
    folder_ = temp_->filePath(QStringLiteral("Novel"));
    project::Project p;
    p.create(folder_, {QStringLiteral("Novel"), QStringLiteral("Me"), 2, 2, 1, 1, 1});
    scenes_.clear();
    for (const auto& c : p.story().chapters)
        for (const TScene& s : c.scenes) scenes_.push_back(s.Id);
    // The number makes each text different. With it, every text has six words, which the word
    // count of a snapshot relies on later.
    int n = 0;
    for (int id : scenes_)
        p.saveTextRtf(id, rtfOf(QStringLiteral("scene text %1 with five words").arg(++n)));
    p.save(p.story());
    // Waits until the files are written, since the backup functions read them from the folder.
    p.waitForWrites();
    p.close();
}

void TestBackup::projectSnapshotFallsDueAfterChangeAndInterval() {
    QDateTime now = at("2026-01-01T10:00:00");
    // Intervals of 5 minutes for the project and 1 for a scene. The clock reads now by reference,
    // so changing the variable moves the scheduler's time.
    BackupScheduler s(5, 1, [&] { return now; });
    now = now.addSecs(3600);
    QVERIFY2(!s.projectDue(), "nothing changed: no snapshot however long");
    // An invalid time means that nothing is waiting for a backup.
    QVERIFY(!s.nextDue().isValid());

    s.projectChanged();
    QVERIFY(s.projectDue());  // five minutes since the start have passed
    s.projectBackedUp();
    QVERIFY(!s.projectDue());

    s.projectChanged();
    // Counted from the last backup: made at 11:00:00, it puts the next at 11:05:00. The steps
    // below check that one second earlier is too soon and the exact time is enough.
    QCOMPARE(s.nextDue(), now.addSecs(5 * 60));
    now = now.addSecs(5 * 60 - 1);
    QVERIFY(!s.projectDue());
    now = now.addSecs(1);
    QVERIFY(s.projectDue());

    // A shorter interval applies at once.
    s.projectBackedUp();
    s.projectChanged();
    s.setIntervals(1, 1);
    // With the last backup at 11:05, the new interval makes 11:06 the due time; the old one would
    // give 11:10.
    now = now.addSecs(60);
    QVERIFY(s.projectDue());
}

void TestBackup::sceneCopyFallsDuePerScene() {
    QDateTime now = at("2026-01-01T10:00:00");
    BackupScheduler s(60, 2, [&] { return now; });
    s.sceneChanged(7);
    QVERIFY(s.scenesDue().empty());
    now = now.addSecs(120);
    // Scene 3 is due the moment it changes, because its interval also runs from the start and has
    // passed by 10:02.
    s.sceneChanged(3);
    // In order of identifier, although scene 7 changed first.
    QCOMPARE(s.scenesDue(), (std::vector<int>{3, 7}));
    s.sceneBackedUp(7);
    QCOMPARE(s.scenesDue(), (std::vector<int>{3}));
    s.sceneBackedUp(3);
    QVERIFY(s.scenesDue().empty());

    // Changed again right after its copy: due one interval after that copy.
    s.sceneChanged(7);
    // The earlier of two due times: the scene's at 10:04, the project's not before 11:00.
    QCOMPARE(s.nextDue(), now.addSecs(120));
    now = now.addSecs(119);
    QVERIFY(s.scenesDue().empty());
    now = now.addSecs(1);
    QCOMPARE(s.scenesDue(), (std::vector<int>{7}));
    // A scene change is a project change too.
    QVERIFY(!s.projectDue());
    // The clock goes from 10:04 to 11:04, past the project's hour. Copying single scenes has not
    // settled the project's own change.
    now = now.addSecs(3600);
    QVERIFY(s.projectDue());
}

void TestBackup::thinning_data() {
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("removed");
    // "Now" is Wednesday 2026-12-16 12:00 UTC.
    QTest::newRow("last day: all stay")
        << QStringList{"2026-12-16T11:59:00", "2026-12-16T11:58:00", "2026-12-15T12:00:00"}
        << QStringList{};
    // Both pairs are older than a day. The 15th keeps 09:00 and loses 08:00, the 10th keeps 20:00
    // and loses 10:00, and a day with a single snapshot keeps it.
    QTest::newRow("up to a month: newest of each day")
        << QStringList{"2026-12-16T11:00:00", "2026-12-15T09:00:00", "2026-12-15T08:00:00",
                       "2026-12-10T20:00:00", "2026-12-10T10:00:00", "2026-12-09T10:00:00"}
        << QStringList{"2026-12-15T08:00:00", "2026-12-10T10:00:00"};
    // 9 November is a Monday, so its midnight begins the week in which the 12th is the newest and
    // stays. One hour earlier is still Sunday, the week before, and stays as that week's only
    // snapshot.
    QTest::newRow("older: newest of each week from Monday")
        << QStringList{"2026-12-16T11:00:00", "2026-11-12T10:00:00", "2026-11-10T10:00:00",
                       "2026-11-09T00:00:00", "2026-11-08T23:00:00"}
        << QStringList{"2026-11-10T10:00:00", "2026-11-09T00:00:00"};
    QTest::newRow("the newest stays however old")
        << QStringList{"2025-01-01T10:00:00", "2025-01-01T09:00:00"}
        << QStringList{"2025-01-01T09:00:00"};
}

void TestBackup::thinning() {
    QFETCH(QStringList, times);
    QFETCH(QStringList, removed);
    std::vector<QDateTime> input;
    for (const QString& t : times) input.push_back(at(t));
    QStringList got;
    // In UTC the ISO text ends in Z, which is cut off to match the way the rows are written.
    for (const QDateTime& t : backup::thinnedOut(input, at("2026-12-16T12:00:00")))
        got << t.toString(Qt::ISODate).chopped(1);
    // Both lists are sorted, so the order in which thinnedOut returns its times is not part of the
    // test.
    got.sort();
    removed.sort();
    QCOMPARE(got, removed);
}

void TestBackup::thinningOnDisk() {
    // Three snapshots of one old day, two of them in the same second.
    for (const char* t : {"2026-11-20T08:00:00", "2026-11-20T09:00:00", "2026-11-20T09:00:00"})
        backup::takeSnapshot(folder_, at(t));
    const QString backups = backup::backupsFolder(folder_);
    // The second snapshot of one second gets "-2" in its name. It is listed before the plain name
    // because a hyphen sorts before a dot.
    QCOMPARE(names(backups, "snapshot-*.zip"),
             (QStringList{"snapshot-20261120-080000.zip", "snapshot-20261120-090000-2.zip",
                          "snapshot-20261120-090000.zip"}));
    const QStringList removed = backup::thinSnapshots(folder_, at("2026-12-01T00:00:00"));
    QCOMPARE(removed.size(), 2);
    // Within the same second the higher number counts as newer, so "-2" is the one kept for the
    // day.
    QCOMPARE(names(backups, "snapshot-*.zip"), QStringList{"snapshot-20261120-090000-2.zip"});
}

void TestBackup::timesAreUtcInAnyZone_data() {
    QTest::addColumn<QByteArray>("zone");
    // In a TZ string the sign is reversed: minus 14 is 14 hours ahead of UTC, and plain 10 is ten
    // hours behind.
    QTest::newRow("14 hours east of UTC") << QByteArray("XST-14");
    QTest::newRow("10 hours west of UTC") << QByteArray("YST10");
}

// Backup names carry UTC and thinning counts UTC days, whatever the zone of
// the machine: the same backups are kept wherever the project travels.
void TestBackup::timesAreUtcInAnyZone() {
    QFETCH(QByteArray, zone);
    const QByteArray before = qgetenv("TZ");
    // Tells an unset variable from an empty one, so the guard can put back exactly what was there.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", zone);
    // Makes the C library read the changed variable.
    tzset();
    // Restores the zone on every way out, also when a failed check returns early, so later tests
    // are not run in the wrong zone.
    const auto restore = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", before);
        else
            qunsetenv("TZ");
        tzset();
    });
    // One UTC day, two local days in either zone.
    for (const char* t : {"2026-11-20T09:30:00", "2026-11-20T10:30:00"})
        backup::takeSnapshot(folder_, at(t));
    const QString backups = backup::backupsFolder(folder_);
    QCOMPARE(names(backups, "snapshot-*.zip"),
             (QStringList{"snapshot-20261120-093000.zip", "snapshot-20261120-103000.zip"}));
    QList<QDateTime> listed;
    for (const BackupEntry& e : backup::listBackups(folder_))
        if (e.kind == BackupEntry::Snapshot) listed << e.time;
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, (QList<QDateTime>{at("2026-11-20T09:30:00"), at("2026-11-20T10:30:00")}));
    // At UTC+14 the two fall at 23:30 on the 20th and 00:30 on the 21st; at UTC-10 at 23:30 on the
    // 19th and 00:30 on the 20th. Counting local days would keep both, counting UTC days removes
    // one.
    QCOMPARE(backup::thinSnapshots(folder_, at("2026-12-01T00:00:00")).size(), 1);
    QCOMPARE(names(backups, "snapshot-*.zip"), QStringList{"snapshot-20261120-103000.zip"});
}

void TestBackup::snapshotHoldsTheProjectOnly() {
    projecttest::writeAll(QDir(folder_).filePath("trash/old.rtf"), "old");
    projecttest::writeAll(QDir(folder_).filePath("stray.txt"), "not ours");
    const QString first = backup::takeSnapshot(folder_, at("2026-01-01T10:00:00"));
    // Puts a scene copy beside the first snapshot, so the second one shows that the backups
    // themselves are left out.
    backup::copyScene(folder_, scenes_[0], at("2026-01-01T10:00:00"), 3);
    const QString second = backup::takeSnapshot(folder_, at("2026-01-01T11:00:00"));
    QVERIFY(first != second);
    const formats::ZipRead read = formats::readZip(second, 1 << 30);
    QVERIFY2(read.ok, qPrintable(read.error));
    QStringList expected{"notes.rtf", "project.quillary"};
    for (int id : scenes_) expected << QStringLiteral("scenes/scene%1.rtf").arg(id);
    expected.sort();
    QStringList got;
    for (const auto& [name, bytes] : read.entries) {
        got << name;
        QCOMPARE(bytes, projecttest::readAll(QDir(folder_).filePath(name)));
    }
    QCOMPARE(got, expected);

    // The temporary folder contains a project's folder but is no project itself.
    QVERIFY_THROWS_EXCEPTION(project::ProjectError,
                             backup::takeSnapshot(temp_->path(), at("2026-01-01T12:00:00")));
}

void TestBackup::keepsTheNewestCopiesPerScene() {
    const QDateTime start = at("2026-01-01T10:00:00");
    // Five copies a minute apart with three to keep: those of minutes 2, 3 and 4 remain. The last
    // argument supplies the bytes in place of the scene's file.
    for (int i = 0; i < 5; ++i)
        backup::copyScene(folder_, scenes_[0], start.addSecs(60 * i), 3,
                          QByteArray("version ") + QByteArray::number(i));
    backup::copyScene(folder_, scenes_[1], start, 3);
    // Keeping one copy of the other scene leaves the first scene's alone.
    backup::copyScene(folder_, scenes_[1], start.addSecs(60), 1);
    const QString copies = backup::sceneCopiesFolder(folder_);
    const QString a = QStringLiteral("scene%1-*.rtf").arg(scenes_[0]);
    QCOMPARE(names(copies, a),
             (QStringList{QStringLiteral("scene%1-20260101-100200.rtf").arg(scenes_[0]),
                          QStringLiteral("scene%1-20260101-100300.rtf").arg(scenes_[0]),
                          QStringLiteral("scene%1-20260101-100400.rtf").arg(scenes_[0])}));
    // The time in the name sorts by age, so the last name is the newest copy.
    QCOMPARE(projecttest::readAll(QDir(copies).filePath(names(copies, a).last())),
             QByteArray("version 4"));
    QCOMPARE(names(copies, QStringLiteral("scene%1-*.rtf").arg(scenes_[1])).size(), 1);
    QVERIFY_THROWS_EXCEPTION(project::ProjectError,
                             backup::copyScene(folder_, absentScene(), start, 3));
}

// A kept version is the author's: the scene copies' thinning leaves it, the
// newest is the one to go back to, and the listing shows it as kept.
void TestBackup::keptVersionsStayThroughThinning() {
    const QDateTime start = at("2026-01-01T10:00:00");
    QVERIFY(!backup::lastKeptVersion(folder_, scenes_[0]));
    backup::keepVersion(folder_, scenes_[0], start, "first kept");
    backup::keepVersion(folder_, scenes_[0], start, "second kept");  // the same second
    // Newer than both versions of the first scene, so a lookup that ignored the scene would return
    // this one.
    backup::keepVersion(folder_, scenes_[1], start.addSecs(60), "other scene");
    // Three copies with one to keep: one remains, and the kept versions neither use up that place
    // nor get removed.
    for (int i = 0; i < 3; ++i) backup::copyScene(folder_, scenes_[0], start.addSecs(120 + i), 1);
    const std::optional<backup::BackupEntry> last = backup::lastKeptVersion(folder_, scenes_[0]);
    QVERIFY(last);
    QCOMPARE(*backup::backupText(*last, scenes_[0]), QByteArray("second kept"));
    // Both versions carry the same second, so the sequence number decides which is newer.
    QCOMPARE(last->sequence, 2);
    int kept = 0, copies = 0;
    for (const backup::BackupEntry& e : backup::listBackups(folder_)) {
        if (e.kind != backup::BackupEntry::SceneCopy || e.sceneId != scenes_[0]) continue;
        (e.kept ? kept : copies) += 1;
    }
    QCOMPARE(kept, 2);
    QCOMPARE(copies, 1);
}

void TestBackup::listsWithTimesAndWords() {
    backup::takeSnapshot(folder_, at("2026-01-01T10:00:00"));
    backup::copyScene(folder_, scenes_[2], at("2026-01-01T10:30:00"), 5,
                      rtfOf(QStringLiteral("two words")));
    // Its name does not fit a backup's, so the listing has to pass over it.
    projecttest::writeAll(QDir(backup::backupsFolder(folder_)).filePath("notes.zip"), "x");
    formats::ZipWork before = formats::zipWork();
    std::vector<BackupEntry> all = backup::listBackups(folder_);
    // The snapshot's count is in its comment: nothing of it is unpacked.
    QCOMPARE(workSince(before).bytesUnpacked, 0);
    QCOMPARE(all.size(), size_t(2));
    // The newest comes first, whatever its kind.
    QCOMPARE(all[0].kind, BackupEntry::SceneCopy);
    QCOMPARE(all[0].sceneId, scenes_[2]);
    QCOMPARE(all[0].time, at("2026-01-01T10:30:00"));
    QCOMPARE(all[0].words, 2);
    QCOMPARE(all[1].kind, BackupEntry::Snapshot);
    // Six words in each scene's text; the notes add nothing.
    QCOMPARE(all[1].words, 6 * int(scenes_.size()));
    QCOMPARE(backup::backupText(all[1], scenes_[1]), projecttest::readAll(sceneFile(scenes_[1])));
    // A scene the snapshot lacks gives an empty result, not an error.
    QVERIFY(!backup::backupText(all[1], absentScene()));

    // A snapshot of an earlier version has no comment: its small scenes are
    // counted; a large copy is not read to be counted.
    formats::ZipWriter old;
    old.add(QStringLiteral("project.quillary"), "{}");
    old.add(QStringLiteral("scenes/scene%1.rtf").arg(scenes_[0]),
            rtfOf(QStringLiteral("three more words")));
    projecttest::writeAll(
        QDir(backup::backupsFolder(folder_)).filePath("snapshot-20251231-100000.zip"),
        *old.finish());
    backup::copyScene(folder_, scenes_[3], at("2026-01-01T10:40:00"), 5,
                      rtfOf(QString(3 << 20, u'w')));
    before = formats::zipWork();
    all = backup::listBackups(folder_);
    QCOMPARE(all.size(), size_t(4));
    // -1 stands for a count that was not made. This is the 3 MB copy, the newest entry; the
    // snapshot of 31 December is the oldest and comes last.
    QCOMPARE(all[0].words, -1);
    QCOMPARE(all[3].words, 3);
    // Leaves room for the small scene of the snapshot without a comment, but not for the large
    // text.
    QVERIFY(workSince(before).bytesUnpacked < 1024);
    // Nor shown: the preview asks for no more than the editor shows.
    QVERIFY_THROWS_EXCEPTION(project::ProjectError,
                             backup::backupText(all[0], scenes_[3], 1 << 20));
}

void TestBackup::restoreSnapshotKeepsWhatItReplaces() {
    const QMap<QString, QByteArray> before = projecttest::snapshot(folder_);
    const QString snapshot = backup::takeSnapshot(folder_, at("2026-01-01T10:00:00"));

    // Work goes on: a scene rewritten, the index changed, a new scene file.
    projecttest::writeAll(sceneFile(scenes_[0]), rtfOf(QStringLiteral("later text")));
    // One added newline is enough to make the index differ from the one in the snapshot.
    projecttest::writeAll(QDir(folder_).filePath("project.quillary"),
                          projecttest::readAll(QDir(folder_).filePath("project.quillary")) + "\n");
    projecttest::writeAll(sceneFile(absentScene()), rtfOf(QStringLiteral("new scene")));
    const QMap<QString, QByteArray> later = projecttest::snapshot(folder_);

    const QString safety = backup::restoreSnapshot(folder_, snapshot, at("2026-01-01T11:00:00"));
    QMap<QString, QByteArray> after = projecttest::snapshot(folder_);
    // Compares just the files that existed before, so the new entries in the backups and the trash
    // do not matter.
    for (const QString& name : before.keys()) QCOMPARE(after.value(name), before.value(name));
    QVERIFY(!QFile::exists(sceneFile(absentScene())));
    // One file is in the trash: a scene file the snapshot does not have is moved there, not
    // deleted.
    QCOMPARE(names(QDir(folder_).filePath("trash"), "*.rtf").size(), 1);

    // The safety snapshot holds the state the restore replaced.
    const formats::ZipRead read = formats::readZip(safety, 1 << 30);
    QVERIFY(read.ok);
    for (const auto& [name, bytes] : read.entries) QCOMPARE(bytes, later.value(name));
    QCOMPARE(read.entries.size(), size_t(later.count() - 1));  // all but the first snapshot

    // Lost its index: the snapshot brings it back, and what was left is kept.
    QVERIFY(QFile::remove(QDir(folder_).filePath("project.quillary")));
    const QString leftOver = backup::restoreSnapshot(folder_, snapshot, at("2026-01-01T12:00:00"));
    QCOMPARE(projecttest::readAll(QDir(folder_).filePath("project.quillary")),
             before.value("project.quillary"));
    const formats::ZipRead left = formats::readZip(leftOver, 1 << 30);
    // The safety backup is made even without an index and holds what was still there.
    QVERIFY(left.ok && !left.entries.count("project.quillary"));
    QCOMPARE(left.entries.size(), scenes_.size() + 1);  // the scenes and the notes
}

void TestBackup::restoreRefusesForeignArchives() {
    formats::ZipWriter zip;
    // The index is present, so the refusal has to come from the second entry.
    zip.add(QStringLiteral("project.quillary"), "{}");
    zip.add(QStringLiteral("../outside.rtf"), "evil");
    const QString path = QDir(temp_->path()).filePath("evil.zip");
    projecttest::writeAll(path, *zip.finish());
    const QMap<QString, QByteArray> before = projecttest::snapshot(folder_);
    QVERIFY_THROWS_EXCEPTION(project::ProjectError,
                             backup::restoreSnapshot(folder_, path, at("2026-01-01T10:00:00")));
    projecttest::writeAll(path, "no zip at all");
    QVERIFY_THROWS_EXCEPTION(project::ProjectError,
                             backup::restoreSnapshot(folder_, path, at("2026-01-01T10:00:00")));
    // Covers both attempts: a refused restore leaves no trace, not even a safety backup.
    QCOMPARE(projecttest::snapshot(folder_), before);
    // Where "../outside.rtf" would have landed, one level above the project.
    QVERIFY(!QFile::exists(QDir(temp_->path()).filePath("outside.rtf")));
}

// Archives no project makes, put where snapshots are: each is listed
// without a count and refused on restore and preview with its reason, at
// the cost of its directory alone (nothing unpacked), and nothing changes.
void TestBackup::hostileArchivesCostTheirDirectory_data() {
    QTest::addColumn<std::function<void(QuaZip&)>>("fill");
    QTest::addColumn<QString>("reason");
    const QString scene = QStringLiteral("scenes/scene%1.rtf");
    // This one is also packed a thousandfold, but the reason expected is the total size.
    QTest::newRow("bomb: 1 GB of zeros in a 1 MB file")
        << std::function<void(QuaZip&)>([scene](QuaZip& z) {
               addEntry(z, QStringLiteral("project.quillary"), "{}");
               addZeros(z, scene.arg(1), zeros(1024));
           })
        << QStringLiteral("unpacks to more than 256.0 MB");
    // 16 MB stays well under the size limit, so here only the packing ratio can give it away.
    QTest::newRow("bomb: 16 MB packed a thousandfold")
        << std::function<void(QuaZip&)>([scene](QuaZip& z) {
               addEntry(z, QStringLiteral("project.quillary"), "{}");
               addZeros(z, scene.arg(1), zeros(16));
           })
        << QStringLiteral("more than 200 times its packed size");
    // The index makes it one more than the loop adds, hence 100,001.
    QTest::newRow("100,000 entries") << std::function<void(QuaZip&)>([scene](QuaZip& z) {
        addEntry(z, QStringLiteral("project.quillary"), "{}");
        for (int i = 0; i < 100'000; ++i) addEntry(z, scene.arg(i), {});
    }) << QStringLiteral("it holds 100,001 entries");
    // Begins in the scenes folder as a genuine entry would, then climbs two levels and ends beside
    // the project's folder.
    QTest::newRow("name that climbs out") << std::function<void(QuaZip&)>([](QuaZip& z) {
        addEntry(z, QStringLiteral("project.quillary"), "{}");
        addEntry(z, QStringLiteral("scenes/../../outside.rtf"), "x");
    }) << QStringLiteral("leads out of its folder");
    QTest::newRow("absolute name") << std::function<void(QuaZip&)>([](QuaZip& z) {
        addEntry(z, QStringLiteral("project.quillary"), "{}");
        addEntry(z, QStringLiteral("/tmp/outside.rtf"), "x");
    }) << QStringLiteral("has an absolute path");
    QTest::newRow("name given twice") << std::function<void(QuaZip&)>([scene](QuaZip& z) {
        addEntry(z, QStringLiteral("project.quillary"), "{}");
        addEntry(z, scene.arg(1), "first");
        addEntry(z, scene.arg(1), "second");
    }) << QStringLiteral("holds the entry \"scenes/scene1.rtf\" twice");
}

void TestBackup::hostileArchivesCostTheirDirectory() {
    QFETCH(std::function<void(QuaZip&)>, fill);
    QFETCH(QString, reason);
    // The name follows the pattern of a real snapshot, so listBackups takes the file up.
    const QString path =
        QDir(backup::backupsFolder(folder_)).filePath("snapshot-20260101-100000.zip");
    writeArchive(path, fill);
    // Checks the rows themselves: the file on disk is small, so what makes it costly lies in what
    // its directory declares.
    QVERIFY(QFileInfo(path).size() < 16 << 20);
    const QMap<QString, QByteArray> before = projecttest::snapshot(folder_);

    formats::ZipWork start = formats::zipWork();
    const std::vector<BackupEntry> all = backup::listBackups(folder_);
    formats::ZipWork work = workSince(start);
    QCOMPARE(all.size(), size_t(1));
    QCOMPARE(all[0].words, -1);
    QCOMPARE(work.bytesUnpacked, 0);
    QVERIFY2(work.bytesRead < 256 * 1024, qPrintable(QString::number(work.bytesRead)));
    QVERIFY(work.entriesVisited <= IdMax + 9);

    // A new reading: the second measurement covers the restore and the preview together, so its
    // limits are twice those of the listing.
    start = formats::zipWork();
    // Caught by hand, since the message is checked as well as the type: it must give the row's
    // reason and say that nothing was changed.
    try {
        backup::restoreSnapshot(folder_, path, at("2026-01-01T11:00:00"));
        QFAIL("the archive was restored");
    } catch (const project::ProjectError& e) {
        QVERIFY2(e.text().contains(reason), qPrintable(e.text()));
        QVERIFY2(e.text().endsWith(QStringLiteral("Nothing was changed.")), qPrintable(e.text()));
    }
    QVERIFY_THROWS_EXCEPTION(project::ProjectError, backup::backupText(all[0], 1));
    work = workSince(start);
    QCOMPARE(work.bytesUnpacked, 0);
    QVERIFY2(work.bytesRead < 512 * 1024, qPrintable(QString::number(work.bytesRead)));
    QVERIFY(work.entriesVisited <= 2 * (IdMax + 9));
    // Also shows that no safety backup was made for an archive that was refused.
    QCOMPARE(projecttest::snapshot(folder_), before);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TestBackup)
#include "test_backup.moc"
