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
    void unreadScenesKeepTheirText_data();
    void unreadScenesKeepTheirText();
    void unreadSceneProblemsComeWhenRead();
    void documentsReleased_data();
    void documentsReleased();
    void changedHistoriesKeptWithinBound();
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

enum UnreadOperation {
    SaveEverything,
    SaveOutline,
    Shutdown,
    SaveAs,
    MoveProject,
    Snapshot,
    ReplaceAcross,
    ChangedElsewhere,
    RestoreBackup
};

void TestSession::unreadScenesKeepTheirText_data() {
    QTest::addColumn<int>("operation");
    QTest::newRow("save") << int(SaveEverything);
    QTest::newRow("outline changed and saved") << int(SaveOutline);
    QTest::newRow("shut down") << int(Shutdown);
    QTest::newRow("save as") << int(SaveAs);
    QTest::newRow("move") << int(MoveProject);
    QTest::newRow("snapshot") << int(Snapshot);
    QTest::newRow("replace in another scene") << int(ReplaceAcross);
    QTest::newRow("changed by another program before the first read") << int(ChangedElsewhere);
    QTest::newRow("a backup put back") << int(RestoreBackup);
}

// A project opened again has no scene file read: each is read when first
// needed. Whatever is done before, no scene is written (or copied) empty.
void TestSession::unreadScenesKeepTheirText() {
    QFETCH(int, operation);
    Fixture f;
    ProjectSession& session = *f.session;
    const int a = f.scene(0), b = f.scene(1);
    session.show(a);
    f.view->type(QStringLiteral("alpha words"));
    session.show(b);
    f.view->type(QStringLiteral("beta words"));
    session.save();
    f.reopen();
    QVERIFY(!session.loadedDocument(a) && !session.loadedDocument(b));

    QString folder = f.folder;
    QString expectedB = QStringLiteral("beta words");
    switch (UnreadOperation(operation)) {
        case SaveEverything:
            session.save();
            break;
        case SaveOutline:
            f.story.addScenes(f.story.chapters().front().chapter.Id, 1);
            QCoreApplication::processEvents();
            f.autosave();
            break;
        case Shutdown:
            session.shutdown();
            break;
        case SaveAs:
            folder = f.dir.filePath(QStringLiteral("Copy"));
            session.saveAs(folder);
            break;
        case MoveProject:
            folder = f.dir.filePath(QStringLiteral("Moved"));
            session.move(folder);
            break;
        case Snapshot: {
            const QString zip = backup::takeSnapshot(f.folder, QDateTime::currentDateTimeUtc());
            const std::vector<backup::BackupEntry> all = backup::listBackups(f.folder);
            const auto snapshot = std::find_if(all.begin(), all.end(), [&](const auto& e) {
                return e.kind == backup::BackupEntry::Kind::Snapshot;
            });
            QVERIFY(snapshot != all.end());
            for (const auto& [id, text] :
                 {std::pair{a, "alpha words"}, std::pair{b, "beta words"}}) {
                const std::optional<QByteArray> kept = backup::backupText(*snapshot, id);
                QVERIFY(kept);
                QCOMPARE(project::plainText(*kept).trimmed(), QString::fromLatin1(text));
            }
            QVERIFY(!zip.isEmpty());
            break;
        }
        case ReplaceAcross: {
            // As Search and Replace does: the scene's document, changed unseen.
            QTextDocument* doc = session.document(b);
            QTextCursor found = doc->find(QStringLiteral("beta"));
            QVERIFY(!found.isNull());
            found.insertText(QStringLiteral("gamma"));
            expectedB = QStringLiteral("gamma words");
            session.save();
            break;
        }
        case ChangedElsewhere:
            writeAsAnotherProgram(f.file(b), QStringLiteral("theirs"));
            expectedB = QStringLiteral("theirs");
            session.save();
            break;
        case RestoreBackup: {
            QTextDocument restored;
            restored.setPlainText(QStringLiteral("restored"));
            session.replaceSceneText(b, formats::writeRtf(restored));
            expectedB = QStringLiteral("restored");
            break;
        }
    }
    const auto fileIn = [&](int id) {
        return folder + QStringLiteral("/scenes/") + project::sceneFileName(id);
    };
    QCOMPARE(textOf(fileIn(a)), QStringLiteral("alpha words"));
    QCOMPARE(textOf(fileIn(b)), expectedB);
    QCOMPARE(keptBeside(folder), QStringList());
    if (operation == Shutdown) return;
    // And the scenes show what their files hold; typing goes on there.
    session.show(a);
    QCOMPARE(f.view->text(), QStringLiteral("alpha words"));
    session.show(b);
    QCOMPARE(f.view->text(), expectedB);
    f.view->end();
    f.view->type(QStringLiteral(" more"));
    session.save();
    QCOMPARE(textOf(fileIn(b)), expectedB + QStringLiteral(" more"));
    QCOMPARE(keptBeside(folder), QStringList());
}

// What is wrong with a scene's file is said when the file is first read.
void TestSession::unreadSceneProblemsComeWhenRead() {
    Fixture f;
    ProjectSession& session = *f.session;
    const int b = f.scene(1);
    session.closeProject();
    projecttest::writeAll(f.file(b), "plain words");
    QSignalSpy problems(&session, &ProjectSession::problem);
    session.open(f.folder);
    QCOMPARE(problems.count(), 0);
    session.show(b);
    QCOMPARE(f.view->text(), QStringLiteral("plain words"));
    QCOMPARE(problems.count(), 1);
    QVERIFY2(problems[0][0].toString().contains(QStringLiteral("is not RTF")),
             qPrintable(problems[0][0].toString()));
    session.show(f.scene(0));
    session.show(b);
    QCOMPARE(problems.count(), 1);  // said once
}

enum ReleaseCase { LeftUnchanged, LeftChanged, Shown, ChangedUnseen, WriteFailed };

void TestSession::documentsReleased_data() {
    QTest::addColumn<int>("situation");
    QTest::addColumn<int>("histories");  // changed scenes that keep theirs
    QTest::addColumn<bool>("released");
    QTest::newRow("left, unchanged") << int(LeftUnchanged) << 50 << true;
    QTest::newRow("left, changed and saved: its history stays") << int(LeftChanged) << 50 << false;
    QTest::newRow("left, changed and saved, past the bound") << int(LeftChanged) << 0 << true;
    QTest::newRow("shown") << int(Shown) << 0 << false;
    QTest::newRow("changed unseen, not yet written") << int(ChangedUnseen) << 0 << false;
    QTest::newRow("its write failed") << int(WriteFailed) << 0 << false;
}

// Documents of scenes left alone are let go and read again when needed;
// never one whose text is not on disk, nor the one shown.
void TestSession::documentsReleased() {
    QFETCH(int, situation);
    QFETCH(int, histories);
    QFETCH(bool, released);
    Fixture f;
    ProjectSession& session = *f.session;
    session.setKeptHistories(histories);
    const int a = f.scene(0), b = f.scene(1);
    session.show(a);
    f.view->type(QStringLiteral("alpha words"));
    session.save();
    f.reopen();
    session.show(a);  // read, unchanged
    f.view->home();
    QTextCursor caret = f.view->textCursor();
    caret.setPosition(6);
    f.view->setTextCursor(caret);
    QString expected = QStringLiteral("alpha words");
    std::optional<FullDisk> full;
    switch (ReleaseCase(situation)) {
        case LeftUnchanged:
            break;
        case LeftChanged:
        case WriteFailed:
            if (situation == WriteFailed) full.emplace();
            f.view->end();
            f.view->type(QStringLiteral(" more"));
            expected += QStringLiteral(" more");
            break;
        case Shown:
            break;
        case ChangedUnseen:
            session.show(b);
            QTextCursor(session.document(a)).insertText(QStringLiteral("new "));
            expected = QStringLiteral("new alpha words");
            break;
    }
    if (situation != Shown && situation != ChangedUnseen) session.show(b);
    QVERIFY(session.loadedDocument(a));
    QCOMPARE(session.releaseDocuments(0) > 0, released);
    QCOMPARE(session.loadedDocument(a) == nullptr, released);
    if (QTextDocument* doc = session.loadedDocument(a)) {
        QCOMPARE(doc->toPlainText(), expected);
        QCOMPARE(doc->isUndoAvailable(), situation != Shown);
    }
    full.reset();
    session.save();
    QCOMPARE(textOf(f.file(a)), expected);
    session.show(a);
    QCOMPARE(f.view->text(), expected);
    // The caret is where it was left, released or not.
    if (situation == LeftUnchanged) QCOMPARE(f.view->textCursor().position(), 6);
    // Nothing is let go before it was left long enough.
    session.show(b);
    QCOMPARE(session.releaseDocuments(ProjectSession::ReleaseAfterMs), 0);
}

// Scenes changed in this run keep their documents, the last shown first,
// up to a bound; beyond it the oldest saved ones go too.
void TestSession::changedHistoriesKeptWithinBound() {
    Fixture f;
    ProjectSession& session = *f.session;
    session.setKeptHistories(2);
    f.story.addScenes(f.story.chapters().front().chapter.Id, 2);
    QCoreApplication::processEvents();
    QList<int> ids;
    for (const TScene& s : f.story.chapters().front().scenes) ids << s.Id;
    QCOMPARE(ids.size(), 4);
    for (int id : ids) {
        session.show(id);
        f.view->type(QStringLiteral("scene %1").arg(id));
    }
    session.show(project::NotesId);
    session.save();
    QCOMPARE(session.releaseDocuments(0), 2);
    // The first two left are the oldest.
    QVERIFY(!session.loadedDocument(ids[0]) && !session.loadedDocument(ids[1]));
    QVERIFY(session.loadedDocument(ids[2])->isUndoAvailable());
    session.show(ids[0]);
    QCOMPARE(f.view->text(), QStringLiteral("scene %1").arg(ids[0]));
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
