// The project session without a window: the situations that have lost text
// before (a scene deleted and brought back, opened or not, saved or not,
// synced or not; a write that failed and is tried again; a file another
// program changed while the scene was shown) and the backup keeper.

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <csignal>
#include <cstdio>

#include "backup/backups.h"
#include "formats/rtfwriter.h"
#include "model/story.h"
#include "project/text.h"
#include "session/backupkeeper.h"
#include "session/projectsession.h"
#include "tests/project/projectfixture.h"
#include "tests/session/sessionfixture.h"
#include "tests/support/testsupport.h"

using sessiontest::Fixture;
using sessiontest::View;
using testsupport::ManualTime;

namespace {

QString textOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
    return project::plainText(file.readAll()).trimmed();
}

// The texts of ours kept beside their versions of the scenes.
QStringList keptBeside(const QString& folder) {
    const QDir scenes(folder + QStringLiteral("/scenes"));
    QStringList texts;
    for (const QString& name : scenes.entryList({QStringLiteral("*.conflict-*.rtf")}))
        texts << textOf(scenes.filePath(name));
    return texts;
}

// Writes as another program does: a new file renamed over the old one.
void writeAsAnotherProgram(const QString& path, const QString& text) {
    QTextDocument doc;
    doc.setPlainText(text);
    const QString incoming = path + QStringLiteral(".incoming");
    QFile f(incoming);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(formats::writeRtf(doc));
    f.close();
    QCOMPARE(
        std::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(path).constData()),
        0);
}

// Files may not grow past a few bytes while this lives: every write fails.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit small = before_;
        small.rlim_cur = 16;
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*previous_)(int) = SIG_DFL;
};

}  // namespace

class TestSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void deletedSceneBackThroughUndo_data();
    void deletedSceneBackThroughUndo();
    void failedAutosaveIsRetried_data();
    void failedAutosaveIsRetried();
    void sceneChangedOnDisk_data();
    void sceneChangedOnDisk();
    void outlineWaitsForTheSync_data();
    void outlineWaitsForTheSync();
    void newSceneTextComesWithItsIndex();
    void backupKeeperReadsTheSettings();
};

void TestSession::deletedSceneBackThroughUndo_data() {
    QTest::addColumn<bool>("opened");  // its text was read in this run before the deletion
    QTest::addColumn<bool>("typed");   // with words typed and not yet written
    QTest::addColumn<bool>("synced");  // the session caught up with the deletion
    QTest::addColumn<bool>("saved");   // a Save between the deletion and the Undo
    //                                                         opened typed synced saved
    QTest::newRow("typed, undone before the sync") << true << true << false << false;
    QTest::newRow("typed, saved, undone before the sync") << true << true << false << true;
    QTest::newRow("typed, synced, undone") << true << true << true << false;
    QTest::newRow("typed, synced, saved, undone") << true << true << true << true;
    QTest::newRow("opened, synced, saved, undone") << true << false << true << true;
    QTest::newRow("not opened, undone before the sync") << false << false << false << false;
    QTest::newRow("not opened, saved, undone before the sync") << false << false << false << true;
    QTest::newRow("not opened, synced, saved, undone") << false << false << true << true;
}

// A scene deleted and brought back by Undo comes back with every word of it,
// on disk and in its document with its own undo history; the save of the
// scene switched away from, a Save, and the sync that sends its file to the
// trash may come in between.
void TestSession::deletedSceneBackThroughUndo() {
    QFETCH(bool, opened);
    QFETCH(bool, typed);
    QFETCH(bool, synced);
    QFETCH(bool, saved);
    Fixture f;
    ProjectSession& session = *f.session;
    const int id = f.scene(0);
    session.show(id);
    f.view->type(QStringLiteral("saved words"));
    session.save();
    if (!opened) f.reopen();
    if (opened) session.show(id);
    if (typed) {
        f.view->home();
        f.view->type(QStringLiteral("typed "));
    }
    const QString expected =
        typed ? QStringLiteral("typed saved words") : QStringLiteral("saved words");

    f.story.deleteScenes({id});
    session.show(f.scene(0));  // the one left; the switch saves the scene left
    if (synced) QCoreApplication::processEvents();
    if (saved) session.save();
    f.story.undo();
    QCoreApplication::processEvents();
    QVERIFY(f.story.findScene(id));

    QTextDocument* doc = session.document(id);
    QCOMPARE(doc->toPlainText(), expected);
    session.save();
    QCOMPARE(textOf(f.file(id)), expected);
    if (typed) {
        // The typing can still be undone in it.
        doc->undo();
        QCOMPARE(doc->toPlainText(), QStringLiteral("saved words"));
        doc->redo();
    }
    f.reopen();
    QCOMPARE(session.document(id)->toPlainText(), expected);
}

void TestSession::failedAutosaveIsRetried_data() {
    QTest::addColumn<bool>("theirsMeanwhile");
    QTest::newRow("the disk has room again") << false;
    QTest::newRow("and another program wrote the file meanwhile") << true;
}

// A scene's write that failed is shown in unsaved() and tried again on the
// autosave clock, with no more typing, until it reaches the disk; when
// another program wrote the file meanwhile, the retry keeps both and
// nothing is left unsaved.
void TestSession::failedAutosaveIsRetried() {
    QFETCH(bool, theirsMeanwhile);
    Fixture f;
    ProjectSession& session = *f.session;
    QSignalSpy unsaved(&session, &ProjectSession::unsavedChanged);
    const int id = f.scene(0);
    const QString ours = QStringLiteral("words that must not be lost");
    session.show(id);
    {
        FullDisk full;
        f.view->type(ours);
        f.autosave();
        QTRY_VERIFY(!session.unsaved().isEmpty());
        QCOMPARE(unsaved.count(), 1);
        // Still failing: tried again, and said once.
        f.time->advance(project::AutosaveScheduler::RetryMs);
        session.project().waitForWrites();
        QCoreApplication::processEvents();
        QVERIFY(!session.unsaved().isEmpty());
        QCOMPARE(unsaved.count(), 1);
    }
    QCOMPARE(textOf(f.file(id)), QString());
    if (theirsMeanwhile) writeAsAnotherProgram(f.file(id), QStringLiteral("Theirs."));
    f.time->advance(project::AutosaveScheduler::RetryMs);
    session.project().waitForWrites();
    QTRY_VERIFY(session.unsaved().isEmpty());
    QCOMPARE(unsaved.count(), 2);
    if (theirsMeanwhile) {
        QCOMPARE(textOf(f.file(id)), QStringLiteral("Theirs."));
        QCOMPARE(keptBeside(f.folder), QStringList{ours});
    } else {
        QCOMPARE(textOf(f.file(id)), ours);
    }
}

enum ChangedWhen { WhileAway, WhileShown, WhileEdited };

void TestSession::sceneChangedOnDisk_data() {
    QTest::addColumn<int>("when");
    QTest::newRow("while another scene is shown") << int(WhileAway);
    QTest::newRow("while shown, unedited") << int(WhileShown);
    QTest::newRow("while shown, with edits not yet saved") << int(WhileEdited);
}

// Another program replaces a scene's file. Unedited, their text is what the
// scene shows next (at once when it is shown); with edits waiting, the write
// keeps both, theirs in the file and ours beside it, and the document then
// holds theirs.
void TestSession::sceneChangedOnDisk() {
    QFETCH(int, when);
    Fixture f;
    ProjectSession& session = *f.session;
    const int id = f.scene(0);
    session.show(id);
    f.view->type(QStringLiteral("Ours before."));
    session.save();
    if (when == WhileAway) session.show(f.scene(1));
    if (when == WhileEdited) f.view->type(QStringLiteral(" Ours after."));
    QSignalSpy problems(&session, &ProjectSession::problem);
    auto* watcher = session.findChild<QFileSystemWatcher*>();
    QVERIFY(watcher);
    QSignalSpy fileSpy(watcher, &QFileSystemWatcher::fileChanged);
    QSignalSpy folderSpy(watcher, &QFileSystemWatcher::directoryChanged);

    writeAsAnotherProgram(f.file(id), QStringLiteral("Theirs."));
    if (when == WhileAway) {
        session.show(id);
    } else {
        // The watch has seen it, and the session has had its chance to act.
        QTRY_VERIFY(fileSpy.count() + folderSpy.count() > 0);
        QCoreApplication::sendPostedEvents(&session);
    }
    if (when == WhileEdited) {
        QCOMPARE(f.view->text(), QStringLiteral("Ours before. Ours after."));
        f.autosave();
        QTRY_COMPARE(problems.count(), 1);
        QCOMPARE(keptBeside(f.folder), QStringList{QStringLiteral("Ours before. Ours after.")});
        QVERIFY(session.unsaved().isEmpty());
    }
    QTRY_COMPARE(f.view->text(), QStringLiteral("Theirs."));
    QCOMPARE(textOf(f.file(id)), QStringLiteral("Theirs."));
    // Typing goes on in their text and is written over it.
    f.view->end();
    f.view->type(QStringLiteral(" Then ours."));
    f.autosave();
    QCOMPARE(textOf(f.file(id)), QStringLiteral("Theirs. Then ours."));
}

void TestSession::outlineWaitsForTheSync_data() {
    QTest::addColumn<bool>("opened");
    QTest::newRow("typed into, not yet written") << true;
    QTest::newRow("not opened in this run") << false;
}

// An outline change that falls due before the session has caught up with a
// deletion waits for it: the index written then would send the deleted
// scene's file to the trash before its text is kept, and an Undo before the
// sync would bring the scene back empty.
void TestSession::outlineWaitsForTheSync() {
    QFETCH(bool, opened);
    Fixture f;
    ProjectSession& session = *f.session;
    const int id = f.scene(0);
    session.show(id);
    f.view->type(QStringLiteral("last words"));
    if (!opened) {
        session.save();
        f.reopen();
    }
    f.story.deleteScenes({id});
    f.autosave();  // the outline (and the text) fall due before the sync
    f.story.undo();
    QCoreApplication::processEvents();
    f.autosave();
    QCOMPARE(textOf(f.file(id)), QStringLiteral("last words"));
    f.reopen();
    QCOMPARE(session.document(id)->toPlainText(), QStringLiteral("last words"));
}

// A scene added and written to is named by the index on disk as soon as
// its text is there: killed at that instant, the project opens without a
// scene to recover.
void TestSession::newSceneTextComesWithItsIndex() {
    Fixture f;
    ProjectSession& session = *f.session;
    const int added = f.story.addScenes(f.story.chapters().front().chapter.Id, 1).front();
    QCoreApplication::processEvents();  // the session takes in the new scene
    session.show(added);
    f.view->type(QStringLiteral("new words"));
    session.show(f.scene(0));  // the switch writes the scene left
    session.project().waitForWrites();

    // What the disk holds now, as a kill would leave it.
    const QString copy = f.dir.filePath(QStringLiteral("Copy"));
    const QMap<QString, QByteArray> files = projecttest::snapshot(f.folder);
    for (auto it = files.begin(); it != files.end(); ++it)
        if (!it.key().endsWith(QStringLiteral(".lock")))
            projecttest::writeAll(copy + u'/' + it.key(), it.value());
    project::Project opened;
    opened.open(copy);
    QVERIFY2(opened.problems().isEmpty(), qPrintable(opened.problems().join(u'\n')));
    QTextDocument doc;
    opened.loadText(added, &doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("new words"));
}

// The keeper takes the minutes and copies of the settings in force at each
// look, writes what was typed first, and keeps as many copies as asked.
void TestSession::backupKeeperReadsTheSettings() {
    Fixture f;
    ProjectSession& session = *f.session;
    settings::Settings s;
    s.backupProject = 60;
    s.backupScene = 1;
    s.keepScenes = 2;
    QDateTime clock(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    BackupKeeper keeper(&session, [&s]() -> const settings::Settings& { return s; });
    keeper.setClock([&clock] { return clock; });
    const int id = f.scene(0);
    session.show(id);
    const auto copies = [&] {
        int n = 0;
        for (const backup::BackupEntry& e : backup::listBackups(f.folder))
            if (e.kind == backup::BackupEntry::Kind::SceneCopy && e.sceneId == id) ++n;
        return n;
    };
    for (int minute = 1; minute <= 3; ++minute) {
        f.view->type(QStringLiteral(" more"));
        clock = clock.addSecs(60);
        keeper.check();
        keeper.waitForIdle();
    }
    QCOMPARE(copies(), 2);
    QCOMPARE(textOf(f.file(id)), QStringLiteral("more more more"));
    s.backupScene = 10;  // read at the next look: nothing is due a minute on
    f.view->type(QStringLiteral(" again"));
    s.keepScenes = 5;
    clock = clock.addSecs(60);
    keeper.check();
    QCOMPARE(copies(), 2);
}

QTEST_MAIN(TestSession)
#include "test_session.moc"
