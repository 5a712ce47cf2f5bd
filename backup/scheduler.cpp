/*
 * Keeps a changed flag and a last-backup time for the project and for each scene, and compares
 * them with the clock whenever it is asked. Change notices set the flags, and the queries read
 * them without clearing them. The caller must report each finished backup, or the same item is due
 * again at the next query. A scene change also marks the project, but backing up one leaves the
 * other's flag alone.
 */
#include "backup/scheduler.h"

#include <algorithm>

namespace backup {

BackupScheduler::BackupScheduler(int projectMinutes, int sceneMinutes, Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); })),
      projectMinutes_(std::max(1, projectMinutes)),
      sceneMinutes_(std::max(1, sceneMinutes)),
      start_(clock_()),
      lastProject_(start_) {}

void BackupScheduler::setIntervals(int projectMinutes, int sceneMinutes) {
    projectMinutes_ = std::max(1, projectMinutes);
    sceneMinutes_ = std::max(1, sceneMinutes);
}

void BackupScheduler::projectChanged() {
    projectChanged_ = true;
}

void BackupScheduler::sceneChanged(int sceneId) {
    sceneChanged_[sceneId] = true;
    projectChanged_ = true;
}

namespace {
// Whether `minutes` have passed since `last`. A last backup later than now
// means the clock was put back: how long ago it was is unknown, and waiting
// until the clock catches up could take hours, so it is due.
bool passed(const QDateTime& last, int minutes, const QDateTime& now) {
    // With 60 minutes and a last backup at 10:00:00, 10:59:59 is too early and 11:00:00 is due.
    // Widening to qint64 first keeps large intervals from overflowing int.
    return last > now || last.addSecs(qint64(minutes) * 60) <= now;
}
}  // namespace

bool BackupScheduler::projectDue() const {
    return projectChanged_ && passed(lastProject_, projectMinutes_, clock_());
}

QDateTime BackupScheduler::sceneBase(int sceneId) const {
    const auto it = lastScene_.find(sceneId);
    return it == lastScene_.end() ? start_ : it->second;
}

std::vector<int> BackupScheduler::scenesDue() const {
    std::vector<int> due;
    const QDateTime now = clock_();
    for (const auto& [id, changed] : sceneChanged_)
        if (changed && passed(sceneBase(id), sceneMinutes_, now)) due.push_back(id);
    return due;
}

QDateTime BackupScheduler::nextDue() const {
    QDateTime next;
    const QDateTime now = clock_();
    const auto consider = [&](const QDateTime& last, int minutes) {
        // Gives now for a future time, to agree with passed(); an overdue item gives a moment
        // already past.
        const QDateTime t = last > now ? now : last.addSecs(qint64(minutes) * 60);
        if (!next.isValid() || t < next) next = t;
    };
    if (projectChanged_) consider(lastProject_, projectMinutes_);
    for (const auto& [id, changed] : sceneChanged_)
        if (changed) consider(sceneBase(id), sceneMinutes_);
    return next;
}

void BackupScheduler::projectBackedUp() {
    lastProject_ = clock_();
    projectChanged_ = false;
}

void BackupScheduler::sceneBackedUp(int sceneId) {
    // This entry outlives the flag erased below, so the scene's next change is timed from this
    // copy, not from start_.
    lastScene_[sceneId] = clock_();
    sceneChanged_.erase(sceneId);
}

}  // namespace backup
