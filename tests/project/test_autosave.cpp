// Autosave timing on a clock the test moves: a save after typing pauses, at
// least one every 30 s while typing goes on, flush on a scene switch or exit.

#include <QSignalSpy>
#include <QtTest>

#include "project/autosave.h"
#include "tests/project/projectfixture.h"

using project::AutosaveScheduler;

namespace {

// A clock moved by hand; the wake-up fires when the clock passes it.
class ManualTime : public project::TimeSource {
public:
    qint64 now() const override { return now_; }
    void wakeAt(qint64 when, std::function<void()> wake) override {
        when_ = when;
        wake_ = std::move(wake);
    }
    void cancel() override { wake_ = nullptr; }

    void advance(qint64 ms) {
        const qint64 until = now_ + ms;
        while (wake_ && when_ <= until) {
            now_ = std::max(now_, when_);
            auto wake = std::exchange(wake_, nullptr);
            wake();
        }
        now_ = until;
    }
    bool armed() const { return bool(wake_); }

private:
    qint64 now_ = 1000;
    qint64 when_ = 0;
    std::function<void()> wake_;
};

struct Fixture {
    ManualTime* time = new ManualTime;
    AutosaveScheduler scheduler{std::unique_ptr<project::TimeSource>(time)};
    QSignalSpy due{&scheduler, &AutosaveScheduler::saveDue};

    // Keys saved so far, with the clock (relative to the start) at each.
    QStringList saves() const {
        QStringList out;
        for (const QList<QVariant>& call : due) out << call.at(0).toString();
        return out;
    }
    // Types into `key` every `every` ms for `total` ms.
    void type(int key, qint64 every, qint64 total) {
        for (qint64 t = 0; t < total; t += every) {
            scheduler.changed(key);
            time->advance(every);
        }
    }
};

}  // namespace

class TestAutosave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { projecttest::init(); }
    void pauseThenSave();
    void typingOnSavesEvery30Seconds();
    void flushOnSwitchAndExit();
    void discardAndRechange();
    void retryAfterAFailedSave();
    void realTimerSaves();
};

// One change, then nothing: saved 2 s later, once.
void TestAutosave::pauseThenSave() {
    Fixture f;
    f.scheduler.changed(7);
    f.time->advance(1999);
    QCOMPARE(f.due.count(), 0);
    f.scheduler.changed(7);  // typing again restarts the pause
    f.time->advance(1999);
    QCOMPARE(f.due.count(), 0);
    f.time->advance(1);
    QCOMPARE(f.saves(), QStringList{"7"});
    QVERIFY(!f.scheduler.isPending(7));
    QVERIFY(!f.time->armed());
    f.time->advance(60000);
    QCOMPARE(f.due.count(), 1);
}

// Typing without a pause of 2 s still saves at least every 30 s, and the
// last burst is saved once typing stops.
void TestAutosave::typingOnSavesEvery30Seconds() {
    Fixture f;
    const qint64 start = f.time->now();
    QList<qint64> at;
    QObject::connect(&f.scheduler, &AutosaveScheduler::saveDue,
                     [&] { at << f.time->now() - start; });
    f.type(3, 500, 95000);
    QCOMPARE(at, (QList<qint64>{30000, 60000, 90000}));
    f.time->advance(2000);
    QCOMPARE(at.size(), 4);
    QVERIFY(at.last() <= 95000 + 2000);
}

// flush() saves every pending key now, in the order they first changed;
// flush(key) only that one.
void TestAutosave::flushOnSwitchAndExit() {
    Fixture f;
    f.scheduler.changed(9);
    f.scheduler.changed(2);
    f.scheduler.changed(5);
    f.scheduler.changed(9);
    f.scheduler.flush(2);
    QCOMPARE(f.saves(), QStringList{"2"});
    QCOMPARE(f.scheduler.pending(), (QList<int>{9, 5}));
    f.scheduler.flush();
    QCOMPARE(f.saves(), (QStringList{"2", "9", "5"}));
    QVERIFY(f.scheduler.pending().isEmpty());
    f.scheduler.flush(4);  // nothing pending: nothing to save
    QCOMPARE(f.due.count(), 3);
}

// A discarded key is never saved; a change made while its save runs makes
// it pending again.
void TestAutosave::discardAndRechange() {
    Fixture f;
    QObject::connect(&f.scheduler, &AutosaveScheduler::saveDue, [&](int key) {
        if (key == 1 && f.due.count() == 1) f.scheduler.changed(1);  // typed during the save
    });
    f.scheduler.changed(1);
    f.scheduler.changed(8);
    f.scheduler.discard(8);
    f.time->advance(2000);
    QCOMPARE(f.saves(), QStringList{"1"});
    QVERIFY(f.scheduler.isPending(1));
    f.time->advance(2000);
    QCOMPARE(f.saves(), (QStringList{"1", "1"}));
    QVERIFY(!f.scheduler.isPending(1));
}

// A save that failed falls due again RetryMs later with nobody typing; a
// change meanwhile brings it forward to the usual pause, never later.
void TestAutosave::retryAfterAFailedSave() {
    Fixture f;
    f.scheduler.retry(1);
    QVERIFY(f.scheduler.isPending(1));
    f.time->advance(AutosaveScheduler::RetryMs - 1);
    QCOMPARE(f.due.count(), 0);
    f.time->advance(1);
    QCOMPARE(f.saves(), QStringList{"1"});

    f.scheduler.retry(1);
    f.time->advance(1000);
    f.scheduler.changed(1);
    f.time->advance(AutosaveScheduler::DefaultPauseMs);
    QCOMPARE(f.saves(), (QStringList{"1", "1"}));

    // Typing on past the retry: the retry still comes when it was due.
    f.scheduler.retry(2);
    f.type(2, 500, AutosaveScheduler::RetryMs);
    QCOMPARE(f.saves(), (QStringList{"1", "1", "2"}));
}

// With the system clock and a real timer, the save comes by itself.
void TestAutosave::realTimerSaves() {
    AutosaveScheduler scheduler;
    scheduler.setDelays(20, 1000);
    QSignalSpy due(&scheduler, &AutosaveScheduler::saveDue);
    scheduler.changed(11);
    QTRY_COMPARE(due.count(), 1);
    QCOMPARE(due.at(0).at(0).toInt(), 11);
}

QTEST_MAIN(TestAutosave)
#include "test_autosave.moc"
