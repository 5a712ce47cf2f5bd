#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The backups of a project, all inside its folder:
//
//   backups/snapshot-<yyyyMMdd-HHmmss>.zip         the index, scene files and notes
//   backups/scenes/scene<Id>-<yyyyMMdd-HHmmss>.rtf  copies of one scene's text
//
// Times in names are UTC, so that a change of clocks or zones never reorders
// them; a second backup within the same second gets "-2", "-3" appended.
// Every file is written atomically. The functions touch nothing but files and
// may run on any thread; failures throw project::ProjectError.
namespace backup {

struct BackupEntry {
    enum Kind { Snapshot, SceneCopy };
    Kind kind = Snapshot;
    QString path;
    QDateTime time;    // UTC, from the name
    int sequence = 1;  // 2, 3, ... for later backups of the same second
    int sceneId = -1;  // for a scene copy
    int words = 0;     // of all scenes of a snapshot, of the scene of a copy
};

QString backupsFolder(const QString& projectFolder);
QString sceneCopiesFolder(const QString& projectFolder);

// A zip of the project as it is on disk: project.quillary, notes.rtf and
// scenes/scene<Id>.rtf (nothing else: no earlier backups, trash or lock).
// Returns its path.
QString takeSnapshot(const QString& projectFolder, const QDateTime& now);

// A copy of a scene's text (`bytes`; when nothing is given, the scene file
// as on disk), then all but the newest `keep` copies of that scene removed
// (the copy just made counts as the newest, whatever time the clock gave).
// `keep` 0 removes none. Returns the copy's path.
QString copyScene(const QString& projectFolder, int sceneId, const QDateTime& now, int keep,
                  std::optional<QByteArray> bytes = std::nullopt);

// Snapshots and scene copies, newest first, with their word counts.
// Files whose names are none of ours are left out.
std::vector<BackupEntry> listBackups(const QString& projectFolder);

// The text a backup holds for a scene (a copy's whole file, or the scene's
// file in a snapshot); nothing when it holds none.
std::optional<QByteArray> backupText(const BackupEntry& entry, int sceneId);

// Which of the snapshot times thinning removes at `now`: every snapshot of
// the last day stays; older ones up to 30 days keep the newest of each
// day; older still, the newest of each week (weeks from Monday). The newest
// snapshot always stays.
std::vector<QDateTime> thinnedOut(const std::vector<QDateTime>& times, const QDateTime& now);

// Removes the snapshots thinnedOut() names; returns their paths.
QStringList thinSnapshots(const QString& projectFolder, const QDateTime& now);

// Puts a snapshot back as the project: after a snapshot of the project as it
// is, its index, notes and scene files are written; scene files the
// snapshot does not hold go to trash/. The project must not be open
// elsewhere. Returns the path of the safety snapshot (empty when the folder
// held nothing of a project).
QString restoreSnapshot(const QString& projectFolder, const QString& snapshotPath,
                        const QDateTime& now);

}  // namespace backup
