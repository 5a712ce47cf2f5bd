// The words written each day: the log kept with the project (read, merged,
// damaged or hostile), the day's and the session's counts as the author
// types across midnight and restarts, and the figures drawn from the log.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "project/progresslog.h"
#include "session/writingprogress.h"
#include "tests/project/projectfixture.h"
#include "tests/session/sessionfixture.h"

using project::DayCounts;
using sessiontest::Fixture;

namespace {

QString daysText(const DayCounts& days) {
    QStringList parts;
    for (const auto& [day, words] : days)
        parts << day.toString(Qt::ISODate) + u'=' + QString::number(words);
    return parts.join(u' ');
}

DayCounts daysFrom(const QString& text) {
    return project::parseProgressLog(text.toUtf8()).days;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A wall clock the test sets; the session dates words by it.
struct WallClock {
    QDateTime now;
    WritingProgress::Clock clock() {
        return [this] { return now; };
    }
};

}  // namespace

class TestProgress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { projecttest::init(); }
    void readsTheLog_data();
    void readsTheLog();
    void figures_data();
    void figures();
    void summary_data();
    void summary();
    void daysAcrossMidnightAndRestarts();
    void logGoesAlongWithSaveAs();
    void hostileLog_data();
    void hostileLog();
};

void TestProgress::readsTheLog_data() {
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("days");
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("kept");  // lines that are no day's count, kept as they were
    QTest::newRow("two days, negative one") << QByteArray("2027-01-03 812\n2027-01-04 -40\n")
                                            << "2027-01-03=812 2027-01-04=-40" << 0 << 0;
    // Two machines' copies merged line by line keep both machines' words.
    QTest::newRow("a day given twice adds up")
        << QByteArray("2027-01-03 500\n2027-01-03 312\n") << "2027-01-03=812" << 0 << 0;
    QTest::newRow("CRLF, blank lines, no last newline")
        << QByteArray("\r\n2027-01-03 5\r\n\r\n2027-01-05 7") << "2027-01-03=5 2027-01-05=7" << 0
        << 0;
    QTest::newRow("garbage among the days")
        << QByteArray("2027-01-03 5\n\x01\xff zz\n2027-02-30 9\n2027-01-04 many\n2027-01-04 1\n")
        << "2027-01-03=5 2027-01-04=1" << 1 << 3;
    QTest::newRow("a count no day could hold")
        << QByteArray("2027-01-03 99999999999\n2027-01-04 3\n") << "2027-01-04=3" << 1 << 1;
    QTest::newRow("comment kept without a note")
        << QByteArray("# by hand\n2027-01-03 5\n") << "2027-01-03=5" << 0 << 1;
}

void TestProgress::readsTheLog() {
    QFETCH(QByteArray, log);
    QFETCH(QString, days);
    QFETCH(int, notes);
    QFETCH(int, kept);
    const project::ProgressRead read = project::parseProgressLog(log);
    QCOMPARE(daysText(read.days), days);
    QCOMPARE(int(read.notes.size()), notes);
    QCOMPARE(int(read.otherLines.size()), kept);
    // Written again and read back, nothing changes.
    const project::ProgressRead again =
        project::parseProgressLog(project::formatProgressLog(read.days, read.otherLines));
    QCOMPARE(daysText(again.days), days);
    QCOMPARE(again.otherLines, read.otherLines);
}

void TestProgress::figures_data() {
    QTest::addColumn<QString>("log");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("goal");
    QTest::addColumn<int>("written");
    QTest::addColumn<QDate>("deadline");
    QTest::addColumn<int>("needed");
    const QString log = QStringLiteral(
        "2026-12-20 100\n2026-12-21 100\n2026-12-22 100\n2026-12-23 100\n"  // four in a row
        "2026-12-30 50\n2026-12-31 -20\n"  // a day of deleting breaks the run
        "2027-01-01 10\n2027-01-02 10\n2027-01-03 10\n");
    const QDate jan3(2027, 1, 3), jan4(2027, 1, 4);
    QTest::newRow("run ending today") << log << jan3 << 3 << 4 << 0 << 0 << QDate() << -1;
    QTest::newRow("nothing yet today keeps yesterday's run")
        << log << jan4 << 3 << 4 << 0 << 0 << QDate() << -1;
    QTest::newRow("a day missed ends it")
        << log << QDate(2027, 1, 5) << 0 << 4 << 0 << 0 << QDate() << -1;
    QTest::newRow("empty log") << QString() << jan3 << 0 << 0 << 0 << 0 << QDate() << -1;
    // 10,000 words to go over 10 days, today and the deadline included.
    QTest::newRow("ten days to go")
        << log << jan3 << 3 << 4 << 60000 << 50000 << QDate(2027, 1, 12) << 1000;
    QTest::newRow("an odd number rounds up")
        << log << jan3 << 3 << 4 << 60000 << 50000 << QDate(2027, 1, 5) << 3334;
    QTest::newRow("the deadline is today")
        << log << jan3 << 3 << 4 << 60000 << 59500 << jan3 << 500;
    QTest::newRow("goal reached") << log << jan3 << 3 << 4 << 60000 << 61000 << QDate(2027, 1, 5)
                                  << 0;
    QTest::newRow("deadline passed") << log << jan4 << 3 << 4 << 60000 << 50000 << jan3 << -1;
    QTest::newRow("no deadline") << log << jan3 << 3 << 4 << 60000 << 50000 << QDate() << -1;
}

void TestProgress::figures() {
    QFETCH(QString, log);
    QFETCH(QDate, today);
    const DayCounts days = daysFrom(log);
    QTEST(project::currentStreak(days, today), "current");
    QTEST(project::longestStreak(days), "longest");
    QFETCH(int, goal);
    QFETCH(int, written);
    QFETCH(QDate, deadline);
    QTEST(project::wordsNeededPerDay(goal, written, deadline, today), "needed");
}

void TestProgress::summary_data() {
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("typed");  // then deleted: -typed / 2
    QTest::addColumn<int>("goal");
    QTest::addColumn<QString>("text");
    QTest::newRow("with a daily goal")
        << 150214 << 624 << 1000
        << u"Book 150,214 words \u00b7 Session +312 \u00b7 Today 312 / 1,000"_qs;
    QTest::newRow("no daily goal")
        << 12 << 0 << 0 << u"Book 12 words \u00b7 Session +0 \u00b7 Today 0"_qs;
    QTest::newRow("more deleted than typed")
        << 900 << -40 << 500 << u"Book 900 words \u00b7 Session -20 \u00b7 Today -20 / 500"_qs;
}

void TestProgress::summary() {
    QFETCH(int, book);
    QFETCH(int, typed);
    QFETCH(int, goal);
    WritingProgress progress;
    WallClock wall{QDateTime(QDate(2027, 1, 4), QTime(10, 0))};
    progress.setClock(wall.clock());
    QSignalSpy changed(&progress, &WritingProgress::changed);
    progress.setBookWords(book);
    progress.setDailyGoal(goal);
    progress.wrote(typed);
    progress.wrote(-typed / 2);
    QTEST(progress.summary(), "text");
    QVERIFY(!changed.isEmpty());
    QVERIFY(progress.summary().endsWith(progress.sessionSummary()));
}

// Words typed before and after midnight land on their own days; deleting
// counts against the day; the log is on disk after the autosave and back
// after the project is opened again and after a new session (a restart).
void TestProgress::daysAcrossMidnightAndRestarts() {
    Fixture f;
    WallClock wall{QDateTime(QDate(2027, 1, 3), QTime(23, 58))};
    f.session->progress()->setClock(wall.clock());
    const QString log = f.folder + QStringLiteral("/progress.log");
    QVERIFY(!QFile::exists(log));

    f.session->show(f.scene(0));
    f.view->type(QStringLiteral("one two three four"));
    f.autosave();
    QCOMPARE(readAll(log), QByteArray("2027-01-03 4\n"));

    wall.now = QDateTime(QDate(2027, 1, 4), QTime(0, 1));
    f.view->type(QStringLiteral(" five"));
    // Deleting "four five" takes two words off the new day.
    QTextCursor c = f.view->textCursor();
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor, 2);
    c.removeSelectedText();
    WritingProgress* progress = f.session->progress();
    QCOMPARE(progress->todayWords(), -1);
    QCOMPARE(progress->sessionWords(), 3);
    QCOMPARE(progress->bookWords(), 3);
    f.autosave();
    QCOMPARE(readAll(log), QByteArray("2027-01-03 4\n2027-01-04 -1\n"));

    // Opened again: the days stay, the session starts from none.
    f.reopen();
    QCOMPARE(daysText(f.session->progress()->days()), u"2027-01-03=4 2027-01-04=-1"_qs);
    QCOMPARE(f.session->progress()->sessionWords(), 0);
    QCOMPARE(f.session->progress()->bookWords(), 3);
    f.session->shutdown();

    // Another run of the program, a day later.
    Fixture next;
    next.session->closeProject();
    next.session->open(f.folder);
    WallClock later{QDateTime(QDate(2027, 1, 5), QTime(9, 0))};
    next.session->progress()->setClock(later.clock());
    next.session->show(next.scene(0));
    next.view->end();
    next.view->type(QStringLiteral(" again"));
    next.session->save();
    QCOMPARE(readAll(log), QByteArray("2027-01-03 4\n2027-01-04 -1\n2027-01-05 1\n"));
}

// The copy Save As makes takes the log with it, today's words included.
void TestProgress::logGoesAlongWithSaveAs() {
    Fixture f;
    WallClock wall{QDateTime(QDate(2027, 1, 4), QTime(8, 0))};
    f.session->progress()->setClock(wall.clock());
    f.session->show(f.scene(1));
    f.view->type(QStringLiteral("a new morning"));
    const QString copy = f.dir.filePath(QStringLiteral("Copy"));
    f.session->saveAs(copy);
    QCOMPARE(readAll(copy + QStringLiteral("/progress.log")), QByteArray("2027-01-04 3\n"));
}

void TestProgress::hostileLog_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("note");  // part of what opening says; empty for nothing
    QTest::addColumn<bool>("written");  // the log takes the day's words
    QTest::newRow("garbage lines") << "garbage"
                                   << "are no day's count" << true;
    QTest::newRow("larger than any log") << "huge"
                                         << "cannot be read" << false;
    QTest::newRow("a link out of the project")
        << "link"
        << "is a link to a place outside the project" << false;
    QTest::newRow("a folder in its place") << "folder"
                                           << "cannot be read" << false;
}

void TestProgress::hostileLog() {
    QFETCH(QString, kind);
    QFETCH(QString, note);
    QFETCH(bool, written);
    Fixture f;
    const QString log = f.folder + QStringLiteral("/progress.log");
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("elsewhere.log"));
    QByteArray before;
    if (kind == "garbage") {
        before = QByteArray("2027-01-03 7\n\x00\x01 binary\xff\n", 24);
    } else if (kind == "huge") {
        before = QByteArray(project::MaxProgressLogBytes + 1, '9');
    } else if (kind == "link") {
        before = "2027-01-03 7\n";
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(before);
        t.close();
        QVERIFY(QFile::link(target, log));
    } else {
        QVERIFY(QDir().mkpath(log));
    }
    if (kind == "garbage" || kind == "huge") {
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    f.reopen();
    const QStringList notes = f.session->progressNotes();
    QVERIFY2(notes.join(u'\n').contains(note), qPrintable(notes.join(u'\n')));
    // Only a log that was read counts its days.
    QCOMPARE(f.session->progress()->days().size(), size_t(kind == "garbage" ? 1 : 0));

    WallClock wall{QDateTime(QDate(2027, 1, 4), QTime(12, 0))};
    f.session->progress()->setClock(wall.clock());
    f.session->show(f.scene(0));
    f.view->type(QStringLiteral("words typed"));
    f.session->save();
    QCOMPARE(f.session->progress()->todayWords(), 2);
    if (kind == "link") {
        QCOMPARE(readAll(target), before);  // neither read nor written through the link
        QVERIFY(QFileInfo(log).isSymLink());
    } else if (kind == "folder") {
        QVERIFY(QFileInfo(log).isDir());
    } else if (written) {
        // The junk stays, after the days.
        QCOMPARE(readAll(log), QByteArray("2027-01-03 7\n2027-01-04 2\n") + before.mid(13));
    } else {
        QCOMPARE(readAll(log), before);
    }
}

QTEST_MAIN(TestProgress)
#include "test_progress.moc"
