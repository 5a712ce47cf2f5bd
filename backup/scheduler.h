#pragma once

#include <QDateTime>
#include <functional>
#include <map>
#include <vector>

namespace backup {

// When backups are due. The window tells it what changed and asks, on a
// timer, what to back up; the clock is injectable so that timing is tested
// without waiting.
//
// A project snapshot is due once the project changed since the last one and
// `projectMinutes` have passed since that one (or since the start). A scene
// copy is due for a scene whose text changed since its last copy, once
// `sceneMinutes` have passed since that copy (or since the start).
class BackupScheduler {
public:
    using Clock = std::function<QDateTime()>;

    // Without a clock, the system's (UTC).
    explicit BackupScheduler(int projectMinutes = 60, int sceneMinutes = 1, Clock clock = {});

    void setIntervals(int projectMinutes, int sceneMinutes);
    int projectMinutes() const { return projectMinutes_; }
    int sceneMinutes() const { return sceneMinutes_; }
    QDateTime now() const { return clock_(); }

    void projectChanged();
    void sceneChanged(int sceneId);

    bool projectDue() const;
    // In ascending order of identifiers.
    std::vector<int> scenesDue() const;
    // When something changed waits for its interval: the earliest moment
    // it falls due; invalid when nothing waits.
    QDateTime nextDue() const;

    // After the backup was taken (the times restart at now()).
    void projectBackedUp();
    void sceneBackedUp(int sceneId);

private:
    QDateTime sceneBase(int sceneId) const;

    Clock clock_;
    int projectMinutes_;
    int sceneMinutes_;
    QDateTime start_;
    QDateTime lastProject_;
    bool projectChanged_ = false;
    std::map<int, QDateTime> lastScene_;
    std::map<int, bool> sceneChanged_;
};

}  // namespace backup
