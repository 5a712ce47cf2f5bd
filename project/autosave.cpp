/*
 * Keeps a table of changed keys from which each key's due time is worked out, and holds a single
 * wake-up set for the earliest of them. Edits, failed saves, discards and new delays alter what is
 * due and then renew that wake-up through schedule(). When it fires, or on a flush, the chosen
 * keys leave the table first and are then announced through saveDue(), in the order they entered
 * it. Time comes in through TimeSource alone, so the scheduling rules never touch a real clock.
 */
#include "project/autosave.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace project {

namespace {

class SystemTimeSource : public TimeSource {
public:
    SystemTimeSource() {
        clock_.start();
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::CoarseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (wake_) wake_();
        });
    }
    qint64 now() const override { return clock_.elapsed(); }
    void wakeAt(qint64 when, std::function<void()> wake) override {
        wake_ = std::move(wake);
        // A time already past becomes a wait of 0. A wait too long for an int is cut short, which
        // does no harm: wake() then finds nothing due and sets the wake-up again.
        timer_.start(int(std::clamp<qint64>(when - now(), 0, INT_MAX)));
    }
    void cancel() override { timer_.stop(); }

private:
    QElapsedTimer clock_;
    QTimer timer_;
    std::function<void()> wake_;
};

}  // namespace

std::unique_ptr<TimeSource> systemTimeSource() {
    return std::make_unique<SystemTimeSource>();
}

AutosaveScheduler::AutosaveScheduler(QObject* parent)
    : AutosaveScheduler(systemTimeSource(), parent) {}

AutosaveScheduler::AutosaveScheduler(std::unique_ptr<TimeSource> time, QObject* parent)
    : QObject(parent), time_(std::move(time)) {}

AutosaveScheduler::~AutosaveScheduler() {
    time_->cancel();
}

void AutosaveScheduler::setDelays(qint64 pauseMs, qint64 maxDelayMs) {
    pause_ = std::max<qint64>(0, pauseMs);
    maxDelay_ = std::max<qint64>(0, maxDelayMs);
    schedule();
}

// With the default delays, a text first changed at 0 and last at 29000 is due at min(31000, 30000)
// = 30000. A pending retry can only bring that forward.
qint64 AutosaveScheduler::dueAt(const Change& c) const {
    if (!c.edited) return c.retryAt;
    const qint64 due = std::min(c.last + pause_, c.first + maxDelay_);
    return c.retryAt < 0 ? due : std::min(due, c.retryAt);
}

void AutosaveScheduler::changed(int key) {
    const qint64 now = time_->now();
    const auto it = changes_.find(key);
    if (it == changes_.end()) {
        changes_.emplace(key, Change{now, now, nextOrder_++, true, -1});
    } else if (!it->second.edited) {
        // The key was waiting only for a retry, so both delays count from this edit; it keeps its
        // place in the order and its retry time.
        it->second.first = it->second.last = now;
        it->second.edited = true;
    } else {
        it->second.last = now;
    }
    schedule();
}

// The zeros for first and last are never used as times: dueAt() looks at retryAt alone until
// changed() sets them.
void AutosaveScheduler::retry(int key) {
    const qint64 at = time_->now() + RetryMs;
    const auto it = changes_.find(key);
    if (it == changes_.end())
        changes_.emplace(key, Change{0, 0, nextOrder_++, false, at});
    else if (it->second.retryAt < 0 || at < it->second.retryAt)
        it->second.retryAt = at;
    schedule();
}

QList<int> AutosaveScheduler::pending() const {
    std::vector<std::pair<quint64, int>> byOrder;
    for (const auto& [key, c] : changes_) byOrder.emplace_back(c.order, key);
    std::sort(byOrder.begin(), byOrder.end());
    QList<int> keys;
    for (const auto& p : byOrder) keys.append(p.second);
    return keys;
}

qint64 AutosaveScheduler::nextDue() const {
    qint64 next = -1;
    for (const auto& [key, c] : changes_)
        if (next < 0 || dueAt(c) < next) next = dueAt(c);
    return next;
}

void AutosaveScheduler::schedule() {
    const qint64 next = nextDue();
    if (next < 0)
        time_->cancel();
    else
        time_->wakeAt(next, [this] { wake(); });
}

// A coarse timer may fire slightly early. The list is then empty and emitDue() does no more than
// set the wake-up again.
void AutosaveScheduler::wake() {
    const qint64 now = time_->now();
    std::vector<std::pair<quint64, int>> due;
    for (const auto& [key, c] : changes_)
        if (dueAt(c) <= now) due.emplace_back(c.order, key);
    emitDue(std::move(due));
}

void AutosaveScheduler::flush() {
    std::vector<std::pair<quint64, int>> due;
    for (const auto& [key, c] : changes_) due.emplace_back(c.order, key);
    emitDue(std::move(due));
}

void AutosaveScheduler::flush(int key) {
    const auto it = changes_.find(key);
    if (it != changes_.end()) emitDue({{it->second.order, key}});
}

void AutosaveScheduler::discard(int key) {
    if (changes_.erase(key)) schedule();
}

void AutosaveScheduler::emitDue(std::vector<std::pair<quint64, int>> due) {
    std::sort(due.begin(), due.end());
    // Taken off first: a handler may change the text again, or flush.
    for (const auto& p : due) changes_.erase(p.second);
    // Set before the signals go out, so that a handler calling changed() or retry() has the last
    // word on the wake-up.
    schedule();
    for (const auto& p : due) Q_EMIT saveDue(p.second);
}

}  // namespace project
