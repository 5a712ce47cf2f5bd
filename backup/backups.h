#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "project/diskio.h"

// The backups of a project, all inside its folder:
//
//   backups/snapshot-<yyyyMMdd-HHmmss>.zip         the index, scene files and notes
//   backups/scenes/scene<Id>-<yyyyMMdd-HHmmss>.rtf  copies of one scene's text
//   backups/kept/scene<Id>-<yyyyMMdd-HHmmss>.rtf    versions the author chose to keep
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
    QDateTime time;     // UTC, from the name
    int sequence = 1;   // 2, 3, ... for later backups of the same second
    int sceneId = -1;   // for a scene copy
    bool kept = false;  // a scene copy the author kept: never thinned
    // Of all scenes of a snapshot, of the scene of a copy; -1 when they
    // cannot be counted cheaply (a large copy, an old snapshot of large scenes).
    int words = -1;
};

QString backupsFolder(const QString& projectFolder);
QString sceneCopiesFolder(const QString& projectFolder);
QString keptVersionsFolder(const QString& projectFolder);

// A zip of the project as it is on disk: project.quillary, notes.rtf and
// scenes/scene<Id>.rtf (nothing else: no earlier backups, trash or lock),
// its scenes' word count in the archive's comment. Returns its path.
QString takeSnapshot(const QString& projectFolder, const QDateTime& now);

// A copy of a scene's text (`bytes`; when nothing is given, the scene file
// as on disk), then all but the newest `keep` copies of that scene removed
// (the copy just made counts as the newest, whatever time the clock gave).
// `keep` 0 removes none. Returns the copy's path.
QString copyScene(const QString& projectFolder, int sceneId, const QDateTime& now, int keep,
                  std::optional<QByteArray> bytes = std::nullopt);

// A version of a scene's text the author chose to keep: a scene copy of
// `bytes` in the kept folder, which no thinning touches. Returns its path.
QString keepVersion(const QString& projectFolder, int sceneId, const QDateTime& now,
                    const QByteArray& bytes);
// The newest kept version of a scene, if there is one.
std::optional<BackupEntry> lastKeptVersion(const QString& projectFolder, int sceneId);

// Snapshots, scene copies and kept versions, newest first, with their word counts.
// Files whose names are none of ours are left out. Each backup costs a
// bounded amount of reading, whatever its file holds: a snapshot's count
// comes from its comment (an older one without it is counted only when its
// scenes are small), a copy is counted only when it is small.
std::vector<BackupEntry> listBackups(const QString& projectFolder);

// The text a backup holds for a scene (a copy's whole file, or the scene's
// file in a snapshot); nothing when it holds none. A text larger than
// `maxBytes`, or a snapshot restoreSnapshot() refuses, throws.
std::optional<QByteArray> backupText(const BackupEntry& entry, int sceneId,
                                     qint64 maxBytes = project::MaxFileBytes);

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
// held nothing of a project). An archive no project could have made (more
// entries than a story has identifiers, a file larger than a project reads,
// an entry packed a thousandfold, names that leave the folder or come
// twice) is refused before anything is unpacked or changed.
QString restoreSnapshot(const QString& projectFolder, const QString& snapshotPath,
                        const QDateTime& now);

}  // namespace backup
