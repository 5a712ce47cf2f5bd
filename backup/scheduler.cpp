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

bool BackupScheduler::projectDue() const {
    return projectChanged_ && lastProject_.addSecs(qint64(projectMinutes_) * 60) <= clock_();
}

QDateTime BackupScheduler::sceneBase(int sceneId) const {
    const auto it = lastScene_.find(sceneId);
    return it == lastScene_.end() ? start_ : it->second;
}

std::vector<int> BackupScheduler::scenesDue() const {
    std::vector<int> due;
    const QDateTime now = clock_();
    for (const auto& [id, changed] : sceneChanged_)
        if (changed && sceneBase(id).addSecs(qint64(sceneMinutes_) * 60) <= now) due.push_back(id);
    return due;
}

QDateTime BackupScheduler::nextDue() const {
    QDateTime next;
    const auto consider = [&](const QDateTime& t) {
        if (!next.isValid() || t < next) next = t;
    };
    if (projectChanged_) consider(lastProject_.addSecs(qint64(projectMinutes_) * 60));
    for (const auto& [id, changed] : sceneChanged_)
        if (changed) consider(sceneBase(id).addSecs(qint64(sceneMinutes_) * 60));
    return next;
}

void BackupScheduler::projectBackedUp() {
    lastProject_ = clock_();
    projectChanged_ = false;
}

void BackupScheduler::sceneBackedUp(int sceneId) {
    lastScene_[sceneId] = clock_();
    sceneChanged_.erase(sceneId);
}

}  // namespace backup
