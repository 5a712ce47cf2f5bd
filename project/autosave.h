#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <map>
#include <memory>

namespace project {

// The clock and the one wake-up the scheduler needs; tests give it one they
// move by hand.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Milliseconds on a clock that never goes back.
    virtual qint64 now() const = 0;
    // Calls `wake` once, at `when` or soon after; replaces an earlier request.
    virtual void wakeAt(qint64 when, std::function<void()> wake) = 0;
    virtual void cancel() = 0;
};

// A monotonic clock and a single-shot QTimer of the calling thread.
std::unique_ptr<TimeSource> systemTimeSource();

// When a changed text is saved: a short pause after the last change (the
// author stopped typing), and at the latest a while after the first change
// not yet saved (the author types on and on). The window tells it of every
// change and saves what saveDue() names; on a scene switch and on exit it
// calls flush(). Keys are the window's own: scene identifiers, NotesId, a
// key for the outline.
class AutosaveScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 DefaultPauseMs = 2000;
    static constexpr qint64 DefaultMaxDelayMs = 30000;
    // How long a save that failed waits before it is tried again.
    static constexpr qint64 RetryMs = 5000;

    explicit AutosaveScheduler(QObject* parent = nullptr);
    explicit AutosaveScheduler(std::unique_ptr<TimeSource> time, QObject* parent = nullptr);
    ~AutosaveScheduler() override;

    void setDelays(qint64 pauseMs, qint64 maxDelayMs);
    qint64 pauseMs() const { return pause_; }
    qint64 maxDelayMs() const { return maxDelay_; }

    // Something under `key` changed just now.
    void changed(int key);
    // Every pending key is due now, in the order they first changed.
    void flush();
    // Only this key, when it is pending.
    void flush(int key);
    // A save of `key` failed: it falls due again RetryMs from now (or
    // sooner, when the text changes and the usual pause ends first).
    void retry(int key);
    // Forgets a pending change without a save (a deleted scene).
    void discard(int key);

    bool isPending(int key) const { return changes_.count(key) > 0; }
    QList<int> pending() const;
    // When the next save falls due; -1 when nothing is pending.
    qint64 nextDue() const;

Q_SIGNALS:
    // Save what `key` holds now. The change is no longer pending when this
    // comes; a change during the save makes it pending again.
    void saveDue(int key);

private:
    struct Change {
        qint64 first = 0;  // the first change not yet saved
        qint64 last = 0;
        quint64 order = 0;
        bool edited = true;  // false while only a retry is pending
        qint64 retryAt = -1;
    };
    qint64 dueAt(const Change& c) const;
    void schedule();
    void wake();
    void emitDue(std::vector<std::pair<quint64, int>> due);

    std::unique_ptr<TimeSource> time_;
    std::map<int, Change> changes_;
    qint64 pause_ = DefaultPauseMs;
    qint64 maxDelay_ = DefaultMaxDelayMs;
    quint64 nextOrder_ = 0;
};

}  // namespace project
