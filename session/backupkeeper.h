#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <future>
#include <map>
#include <memory>

#include "backup/scheduler.h"
#include "settings/settings.h"

class ProjectSession;

// Takes the backups the Backups page asks for while the window runs: a
// snapshot of the project when it changed and its interval passed, copies
// of the scenes that changed, and a snapshot before a change of many scenes.
// Snapshots are written off the UI thread, one at a time.
class BackupKeeper : public QObject {
    Q_OBJECT
public:
    // The settings in force, whose backup minutes and copies kept per scene
    // are read before each look at what is due.
    using Settings = std::function<const settings::Settings&()>;

    BackupKeeper(ProjectSession* session, Settings settings, QObject* parent = nullptr);
    ~BackupKeeper() override;
    // Tests move this clock by hand.
    void setClock(backup::BackupScheduler::Clock clock);
    backup::BackupScheduler& scheduler() { return *scheduler_; }

    // Takes what is due now; the timer calls it.
    void check();
    // A snapshot of the project as it is, taken before returning. False when
    // none was taken (no project on disk, read-only, or a failure, reported).
    bool snapshotNow();
    // Waits for the snapshot being written, if any.
    void waitForIdle();

Q_SIGNALS:
    // A backup could not be taken; for the author.
    void problem(const QString& text);
    // A snapshot of the project was written.
    void snapshotTaken();

private:
    bool projectReady() const;
    void startSnapshot();

    ProjectSession* session_;
    Settings settings_;
    backup::BackupScheduler::Clock clock_;
    std::unique_ptr<backup::BackupScheduler> scheduler_;
    QTimer timer_;
    std::future<QString> snapshot_;        // the error text, empty on success
    std::map<int, QString> copyFailures_;  // by scene: the failure last said
};
