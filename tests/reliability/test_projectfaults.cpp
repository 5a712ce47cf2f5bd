// Faults of the machine while a project is open, through the window as the
// author meets them: a full disk, a folder that turns read-only, a folder
// deleted or moved away, a sync tool replacing a scene file, a clock that
// jumps back, links that lead out of the project folder. Each must be said plainly, keep the text
// the author holds and leave every file already saved whole.
//
// A full disk is a small tmpfs filled to its last byte when this process may
// mount one (a real ENOSPC); elsewhere the file-size limit stands in for it
// (EFBIG past the first bytes of every file).

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <csignal>
#include <map>

#include "backup/backups.h"
#include "config/configform.h"
#include "config/settingsstore.h"
#include "dialogs/exportform.h"
#include "dialogs/restoreform.h"
#include "formats/rtfwriter.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/dialogs.h"
#include "platform/durablefile.h"
#include "platform/noticebar.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "project/autosave.h"
#include "project/files.h"
#include "project/index.h"
#include "project/inspect.h"
#include "project/text.h"
#include "session/backupkeeper.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

namespace {

using testsupport::ManualTime;

// Answers every modal window while it lives: message boxes with Yes or OK
// (their texts kept), other dialogs with `handle` (else rejected).
class Modals : public testsupport::ModalPoller {
public:
    explicit Modals(std::function<void(QWidget*)> handle = {}) : handle_(std::move(handle)) {}
    void handleWith(std::function<void(QWidget*)> handle) { handle_ = std::move(handle); }
    const QStringList& texts() const { return texts_; }
    int count() const { return int(texts_.size()); }
    // How many boxes from the `from`th on mention `part`.
    int saying(const QString& part, int from = 0) const {
        int n = 0;
        for (int i = from; i < texts_.size(); ++i) n += texts_[i].contains(part);
        return n;
    }

private:
    void onModal(QWidget* modal) override {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts_ << box->text();
            QAbstractButton* button = box->button(QMessageBox::Yes);
            if (!button) button = box->button(QMessageBox::Ok);
            if (button)
                button->click();
            else
                box->reject();
            return;
        }
        if (qobject_cast<QProgressDialog*>(modal)) return;
        if (handle_)
            handle_(modal);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    }

    std::function<void(QWidget*)> handle_;
    QStringList texts_;
};

// A folder whose disk can be made full and given room again.
class Disk {
public:
    explicit Disk(const QString& path) : path_(path) {
        QDir().mkpath(path_);
        mounted_ = ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0,
                           "size=2m,mode=0755") == 0;
        getrlimit(RLIMIT_FSIZE, &unlimited_);
    }
    ~Disk() {
        makeRoom();
        if (mounted_) ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;

    const QString& path() const { return path_; }
    bool isTmpfs() const { return mounted_; }

    void fill() {
        if (full_) return;
        full_ = true;
        if (!mounted_) {
            rlimit small = unlimited_;
            small.rlim_cur = 16;
            previous_ = std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &small);
            return;
        }
        const int fd = ::open(QFile::encodeName(filler()).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        const QByteArray chunk(4096, 'x');
        while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        const int error = errno;
        ::close(fd);
        QCOMPARE(error, ENOSPC);
    }
    void makeRoom() {
        if (!std::exchange(full_, false)) return;
        if (mounted_) {
            QFile::remove(filler());
        } else {
            setrlimit(RLIMIT_FSIZE, &unlimited_);
            std::signal(SIGXFSZ, previous_);
        }
    }
    QString filler() const { return path_ + QStringLiteral("/filler"); }

private:
    QString path_;
    bool mounted_ = false;
    bool full_ = false;
    rlimit unlimited_{};
    void (*previous_)(int) = SIG_DFL;
};

model::Story& story() {
    return MainForm->story();
}

void selectScene(int chapter, int scene) {
    MainForm->ListView2->clearSelection();
    MainForm->ListView2->setRowSelected(chapter, true);
    MainForm->ListView1->clearSelection();
    if (scene >= 0) MainForm->ListView1->setRowSelected(scene, true);
}

void type(const QString& text) {
    MainForm->RichEdit1->setFocus();
    MainForm->RichEdit1->moveCursor(QTextCursor::End);
    QTest::keyClicks(MainForm->RichEdit1, text);
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString textOf(const QString& path) {
    return project::plainText(bytesOf(path)).trimmed();
}

QString scenePath(const QString& folder, int id) {
    return folder + QStringLiteral("/scenes/") + project::sceneFileName(id);
}

int sceneId(int scene) {
    return story().chapters().front().scenes.at(size_t(scene)).Id;
}

// Every file under `folder` with its bytes, but the lock and the filler.
std::map<QString, QByteArray> filesUnder(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        if (name == project::layout::lock() || name == QStringLiteral("filler")) continue;
        files[QDir(folder).relativeFilePath(path)] = bytesOf(path);
    }
    return files;
}

QStringList names(const std::map<QString, QByteArray>& files) {
    QStringList list;
    for (const auto& f : files) list << f.first;
    return list;
}

// A started window with a project in `folder`: one chapter of two scenes
// with text, saved. Autosave runs on `ms`, moved by hand with the result.
ManualTime* startProject(const QString& folder, qint64* ms) {
    auto time = std::make_unique<ManualTime>(ms);
    ManualTime* manual = time.get();
    testsupport::makeTwoSceneProject(folder, std::move(time));
    return manual;
}

// What the bar above the editor says; empty while it is hidden.
QString notice() {
    return MainForm->NoticeBar->text();
}

QString statusText() {
    return MainForm->StatusBar1->panelText(0);
}

// Lets autosave write what is due and waits for the outcome.
void autosave(ManualTime* time) {
    time->advance(project::AutosaveScheduler::DefaultMaxDelayMs);
    MainForm->session().project().waitForWrites();
}

// A file dialog answered with `path` (Save As).
std::function<void(QWidget*)> choose(const QString& path) {
    return [path](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto* d = qobject_cast<QDialog*>(modal)) {
            d->reject();
        }
    };
}

// The Export dialog answered with a text export to `path`.
std::function<void(QWidget*)> exportAsText(const QString& path) {
    return [path](QWidget* modal) {
        if (auto* form = qobject_cast<TExportForm*>(modal)) {
            form->FileEdit->setText(path);
            form->FormatBox->setCurrentIndex(
                form->FormatBox->findData(int(exporter::Format::Text)));
            form->accept();
        } else if (auto* d = qobject_cast<QDialog*>(modal)) {
            d->reject();
        }
    };
}

// Save As through the menu into `target`, the file dialog answered by
// `modals`; then the texts there must hold
// everything the author typed.
void saveAsAndCheck(Modals& modals, const QString& target, const QStringList& typed) {
    modals.handleWith(choose(target));
    MainForm->action(QStringLiteral("SaveAs1"))->trigger();
    modals.handleWith({});
    QVERIFY2(MainForm->session().folder() == target, qPrintable(modals.texts().join(u'\n')));
    QVERIFY(QFileInfo(target + u'/' + project::layout::index()).isFile());
    QString all;
    for (const model::ChapterEntry& c : story().chapters())
        for (const TScene& s : c.scenes) all += textOf(scenePath(target, s.Id)) + u'\n';
    for (const QString& t : typed) QVERIFY2(all.contains(t), qPrintable(all));
    QVERIFY(all.contains(QStringLiteral("The second scene.")));
}

int backupsOf(const QString& folder, backup::BackupEntry::Kind kind) {
    int n = 0;
    for (const backup::BackupEntry& e : backup::listBackups(folder)) n += e.kind == kind;
    return n;
}

// Whether a backup of `kind` holds `text` in the scene.
bool backupHolds(const QString& folder, backup::BackupEntry::Kind kind, int scene,
                 const QString& text) {
    for (const backup::BackupEntry& e : backup::listBackups(folder)) {
        if (e.kind != kind) continue;
        const std::optional<QByteArray> bytes = backup::backupText(e, scene);
        if (bytes && project::plainText(*bytes).contains(text)) return true;
    }
    return false;
}

// Takes away every write permission bit, or gives them back.
void setWritable(const QString& folder, bool writable) {
    QStringList paths{folder};
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    for (const QString& p : paths) {
        struct stat st {};
        if (::lstat(QFile::encodeName(p).constData(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
        const mode_t mode = writable ? (st.st_mode | S_IWUSR) : (st.st_mode & ~mode_t(0222));
        ::chmod(QFile::encodeName(p).constData(), mode & 07777);
    }
}

// chattr +i / -i on the folder and its sub-folders: even root cannot create,
// rename or remove anything in them. False when the file system cannot.
bool setImmutable(const QString& folder, bool on) {
    QStringList folders{folder};
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) folders << it.next();
    QStringList args{on ? QStringLiteral("+i") : QStringLiteral("-i")};
    args += folders;
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), args);
    return chattr.waitForFinished() && chattr.exitStatus() == QProcess::NormalExit &&
           chattr.exitCode() == 0;
}

// While it lives, Qt's warning that the lock file of a project let go of
// could not be removed (its folder is gone or immutable) is expected; any
// other warning still fails the test.
class LockNotRemoved {
public:
    LockNotRemoved() { previous() = qInstallMessageHandler(handle); }
    ~LockNotRemoved() { qInstallMessageHandler(previous()); }
    LockNotRemoved(const LockNotRemoved&) = delete;
    LockNotRemoved& operator=(const LockNotRemoved&) = delete;

private:
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg &&
            text.contains(QLatin1String("Could not remove our own lock file")))
            return;
        previous()(type, context, text);
    }
};

// What is said of any link out of the project.
const QLatin1String kOutside("is a link to a place outside the project");

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every entry under `folder` (a link as its target, a folder as such) with its bytes.
std::map<QString, QByteArray> entriesUnder(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        files[QDir(folder).relativeFilePath(path)] =
            info.isSymLink() ? "-> " + QFile::encodeName(info.symLinkTarget())
            : info.isDir()   ? QByteArray("folder")
                             : bytesOf(path);
    }
    return files;
}

QByteArray rtfOf(const QString& text) {
    QTextDocument doc;
    doc.setPlainText(text);
    return formats::writeRtf(doc);
}

enum Kind { SceneFile, NotesFile, IndexFile, ScenesFolder, TrashFolder, BackupsFolder, Folder };

// What the link replaces, inside the project folder.
QString linkedName(int kind, int sceneId) {
    switch (kind) {
        case SceneFile:
            return QStringLiteral("scenes/") + project::sceneFileName(sceneId);
        case NotesFile:
            return project::layout::notes();
        case IndexFile:
            return project::layout::index();
        case ScenesFolder:
            return project::layout::scenes();
        case TrashFolder:
            return project::layout::trash();
        case BackupsFolder:
            return project::layout::backups();
    }
    return {};
}

// Replaces `path` by a link to `target`, absolute or relative to its folder.
void link(const QString& path, const QString& target, bool absolute) {
    const QString to =
        absolute ? target : QDir(QFileInfo(path).absolutePath()).relativeFilePath(target);
    QVERIFY2(QFile::link(to, path), qPrintable(path));
    QVERIFY(QFileInfo(path).isSymLink());
}

enum Action { SceneAutosave, IndexSave, Snapshot, SceneCopy, Export };
enum ReadOnly { NoWriteBits, Immutable, ReadOnlyMount };

}  // namespace

class TestProjectFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    void init() {
        QDir(TConfigForm::settingsFolder() + QStringLiteral("Untitled")).removeRecursively();
    }

    void diskFull_data();
    void diskFull();
    void fullDiskLeavesTheKeyboard();
    void saveBoxTakesNoEarlyKeys();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void folderGone_data();
    void folderGone();
    void sceneReplacedBySync_data();
    void sceneReplacedBySync();
    void sceneChangedOnDisk_data();
    void sceneChangedOnDisk();
    void clockJumpsBack();
    void futureSnapshotsDoNotThinTheNewest();
    void failingSceneCopySaidOnce();
    void linksOutOfTheProject_data();
    void linksOutOfTheProject();
    void fileCallsRefuseAFolderOutside();
    void everyWriteIsDurable_data();
    void everyWriteIsDurable();
};

void TestProjectFaults::diskFull_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("named");  // what the message names
    QTest::newRow("scene autosave") << int(SceneAutosave) << QStringLiteral("scenes/scene");
    QTest::newRow("index save") << int(IndexSave) << project::layout::index();
    QTest::newRow("project snapshot") << int(Snapshot) << QStringLiteral("backups/snapshot-");
    QTest::newRow("scene copy") << int(SceneCopy) << QStringLiteral("backups/scenes/scene");
    QTest::newRow("export") << int(Export) << QStringLiteral("book.txt: ");
}

// The write fails and says so, typing goes on, nothing saved before changes
// and nothing is left behind; once there is room the same step succeeds. A
// second full disk after that success is said again.
void TestProjectFaults::diskFull() {
    QFETCH(int, action);
    QFETCH(QString, named);
    QTemporaryDir dir;
    Disk disk(dir.filePath(QStringLiteral("disk")));
    qInfo("full disk by %s", disk.isTmpfs() ? "a filled tmpfs" : "the file-size limit");
    QDateTime clock = QDateTime::currentDateTimeUtc();
    testsupport::FreshWindows windows;
    qint64 ms = 0;
    const QString folder = disk.path() + QStringLiteral("/Book");
    ManualTime* time = startProject(folder, &ms);
    MainForm->configuration().update([](settings::Settings& s) {
        s.backupProject = 60;
        s.backupScene = 1;
        s.keepScenes = 10;
    });
    MainForm->backups().setClock([&clock] { return clock; });
    const QString exported = disk.path() + QStringLiteral("/book.txt");
    const int scene = sceneId(0);
    const int chapter = story().chapters().front().chapter.Id;
    // Backups and an export from before, which a failure must leave whole.
    backup::takeSnapshot(folder, clock.addSecs(-600));
    backup::copyScene(folder, scene, clock.addSecs(-600), 0);

    Modals modals(exportAsText(exported));
    MainForm->action(QStringLiteral("Export1"))->trigger();
    QVERIFY(textOf(exported).contains(QStringLiteral("The first scene.")));
    selectScene(0, 0);

    // The step under test, leaving `tag` in the text where it belongs.
    const auto act = [&](const QString& tag) {
        if (action == IndexSave) {
            story().rename(chapter, tag);
            MainForm->action(QStringLiteral("Save1"))->trigger();
            return;
        }
        type(u' ' + tag);
        switch (action) {
            case SceneAutosave:
                autosave(time);
                break;
            case Snapshot:
                MainForm->backups().snapshotNow();
                break;
            case SceneCopy:
                clock = clock.addSecs(60);
                MainForm->backups().check();
                break;
            case Export:
                MainForm->action(QStringLiteral("Export1"))->trigger();
                break;
        }
    };
    // Whether `tag` reached the file the step writes.
    const auto written = [&](const QString& tag) {
        switch (action) {
            case SceneAutosave:
                return textOf(scenePath(folder, scene)).contains(tag);
            case IndexSave:
                return bytesOf(folder + u'/' + project::layout::index()).contains(tag.toUtf8());
            case Snapshot:
                return backupHolds(folder, backup::BackupEntry::Snapshot, scene, tag);
            case SceneCopy:
                return backupHolds(folder, backup::BackupEntry::SceneCopy, scene, tag);
            case Export:
                return textOf(exported).contains(tag);
        }
        return false;
    };

    for (int round = 1; round <= 2; ++round) {
        const QString tag = QStringLiteral("Typed%1").arg(round);
        const std::map<QString, QByteArray> before = filesUnder(disk.path());
        const int boxes = modals.count();
        disk.fill();
        act(tag);
        if (action == Snapshot || action == Export) QVERIFY(!written(tag));
        QCOMPARE(names(filesUnder(disk.path())), names(before));
        QVERIFY(filesUnder(disk.path()) == before);
        // An autosave says it beside the text; the commands in a box.
        if (action == SceneAutosave) {
            QCOMPARE(modals.count(), boxes);
            QVERIFY2(notice().contains(named), qPrintable(notice()));
        } else {
            QVERIFY2(modals.saying(named, boxes) == 1, qPrintable(modals.texts().join(u'\n')));
        }
        // The author types on; the text is held.
        type(QStringLiteral(" On%1").arg(round));
        if (action != IndexSave) QVERIFY(MainForm->RichEdit1->toPlainText().contains(tag));
        disk.makeRoom();
        act(tag + QStringLiteral("b"));
        QVERIFY(written(tag + QStringLiteral("b")));
        QCOMPARE(modals.saying(named, boxes), action == SceneAutosave ? 0 : 1);
        if (action == SceneAutosave) QCOMPARE(notice(), QString());
    }
    QVERIFY(MainForm->RichEdit1->toPlainText().contains(QStringLiteral("The first scene.")));
}

// The disk fills while the author types: no box comes up to take the keys
// typed after the failed autosave, the bar above the text and the status
// bar say it, and once there is room the text reaches the file by itself,
// without another keystroke; then the bar goes.
void TestProjectFaults::fullDiskLeavesTheKeyboard() {
    QTemporaryDir dir;
    Disk disk(dir.filePath(QStringLiteral("disk")));
    testsupport::FreshWindows windows;
    qint64 ms = 0;
    const QString folder = disk.path() + QStringLiteral("/Book");
    ManualTime* time = startProject(folder, &ms);
    const QString file = scenePath(folder, sceneId(0));
    Modals modals;
    selectScene(0, 0);
    const auto settle = [time](qint64 by) {
        time->advance(by);
        MainForm->session().project().waitForWrites();
    };

    disk.fill();
    type(QStringLiteral(" W1 word"));
    settle(3500);  // the pause after the typing ends: the autosave fails
    QCOMPARE(modals.count(), 0);
    QVERIFY2(notice().contains(project::shown(file)), qPrintable(notice()));
    QVERIFY(!statusText().isEmpty());
    // News of a command done never covers it.
    const QString failing = statusText();
    MainForm->Tell(QStringLiteral("Saved."));
    QCOMPARE(statusText(), failing);
    type(QStringLiteral(" W2 word W3 word"));
    const QString typed = QStringLiteral("The first scene. W1 word W2 word W3 word");
    QCOMPARE(MainForm->RichEdit1->toPlainText(), typed);
    QVERIFY(!QApplication::activeModalWidget());
    // Still full: the tries after the typed keys' autosave fail quietly.
    for (int i = 0; i < 3; ++i) settle(project::AutosaveScheduler::RetryMs);
    QCOMPARE(modals.count(), 0);
    QCOMPARE(textOf(file), QStringLiteral("The first scene."));
    QVERIFY(!notice().isEmpty());

    disk.makeRoom();
    settle(project::AutosaveScheduler::RetryMs);
    QCOMPARE(textOf(file), typed);
    QCOMPARE(notice(), QString());
    QVERIFY2(statusText().contains(QStringLiteral("saved")), qPrintable(statusText()));
    QCOMPARE(modals.count(), 0);
}

// An explicit Save that fails answers in a box. Keys that reach it at once
// were typed before it appeared: Space must not close it unread, and they
// go on into the text.
void TestProjectFaults::saveBoxTakesNoEarlyKeys() {
    QTemporaryDir dir;
    testsupport::FreshWindows windows;
    qint64 ms = 0;
    const QString folder = dir.filePath(QStringLiteral("Book"));
    startProject(folder, &ms);
    QVERIFY(testsupport::showActive(MainForm));
    selectScene(0, 0);
    type(QStringLiteral(" Typed."));
    struct Undo {
        QString folder;
        ~Undo() {
            setWritable(folder, true);
            platform::Dialogs::setEarlyKeyMs(400);
        }
    } undo{folder};
    setWritable(folder, false);
    // Long enough that the keys below surely come early, however slow the run.
    platform::Dialogs::setEarlyKeyMs(600000);

    struct EarlyTyping : testsupport::ModalPoller {
        bool seen = false, stayedOpen = false;
        QString text;
        void onModal(QWidget* modal) override {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            stop();
            seen = true;
            text = box->text();
            QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClicks(focus, QStringLiteral(" W4"));
            QTest::keyClick(focus, Qt::Key_Escape);
            stayedOpen = box->isVisible();
            box->button(QMessageBox::Ok)->click();
        }
    } typing;
    MainForm->action(QStringLiteral("Save1"))->trigger();
    QVERIFY(typing.seen);
    QVERIFY2(typing.text.contains(project::shown(scenePath(folder, sceneId(0)))),
             qPrintable(typing.text));
    QVERIFY(typing.stayedOpen);
    QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("The first scene. Typed. W4"));
}

void TestProjectFaults::readOnlyFolder_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("write permission taken away") << int(NoWriteBits);
    QTest::newRow("immutable (chattr +i)") << int(Immutable);
    QTest::newRow("read-only mount (EROFS)") << int(ReadOnlyMount);
}

// Autosave and Save fail and say so; the folder stays as it was; Save As to
// another place keeps everything typed. Root writes regardless of write
// bits: the program refuses a folder without them itself, while the
// immutable flag and the read-only mount are refused by the system.
void TestProjectFaults::readOnlyFolder() {
    QFETCH(int, how);
    QTemporaryDir dir;
    testsupport::FreshWindows windows;
    qint64 ms = 0;
    const QString folder = dir.filePath(QStringLiteral("Book"));
    const QByteArray folderName = QFile::encodeName(folder);
    ManualTime* time = startProject(folder, &ms);
    const int scene = sceneId(0);
    const std::map<QString, QByteArray> before = filesUnder(folder);
    struct Undo {
        QString folder;
        int how;
        ~Undo() {
            if (how == Immutable) setImmutable(folder, false);
            if (how == ReadOnlyMount) ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
            setWritable(folder, true);
        }
    } undo{folder, -1};
    switch (how) {
        case NoWriteBits:
            setWritable(folder, false);
            break;
        case Immutable:
            if (!setImmutable(folder, true))
                QSKIP("this file system cannot make a folder immutable");
            undo.how = how;
            break;
        case ReadOnlyMount:
            if (::mount(folderName.constData(), folderName.constData(), nullptr, MS_BIND,
                        nullptr) != 0)
                QSKIP("this process may not mount");
            undo.how = how;
            QCOMPARE(::mount(nullptr, folderName.constData(), nullptr,
                             MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
                     0);
            break;
    }

    Modals modals;
    selectScene(0, 0);
    type(QStringLiteral(" Typed while read-only."));
    autosave(time);
    QCOMPARE(modals.count(), 0);
    QVERIFY2(notice().contains(project::shown(scenePath(folder, scene))), qPrintable(notice()));
    type(QStringLiteral(" And more."));
    autosave(time);
    QCOMPARE(modals.count(), 0);
    // An explicit Save that fails says so in a box.
    MainForm->action(QStringLiteral("Save1"))->trigger();
    QCOMPARE(modals.count(), 1);
    QVERIFY(!notice().isEmpty());
    QVERIFY(filesUnder(folder) == before);

    // Nor can the lock be taken away from a folder the system keeps as it is.
    const LockNotRemoved expected;
    saveAsAndCheck(modals, dir.filePath(QStringLiteral("Copy")),
                   {QStringLiteral("The first scene. Typed while read-only. And more.")});
    QVERIFY(filesUnder(folder) == before);
}

void TestProjectFaults::folderGone_data() {
    QTest::addColumn<bool>("renamed");
    QTest::newRow("folder deleted") << false;
    QTest::newRow("folder renamed") << true;
}

// Autosave and Save say the folder is gone and make nothing in its place;
// the text held stays, and Save As keeps it all.
void TestProjectFaults::folderGone() {
    QFETCH(bool, renamed);
    QTemporaryDir dir;
    QDateTime clock = QDateTime::currentDateTimeUtc();
    testsupport::FreshWindows windows;
    qint64 ms = 0;
    const QString folder = dir.filePath(QStringLiteral("Book"));
    const QString moved = dir.filePath(QStringLiteral("Moved"));
    ManualTime* time = startProject(folder, &ms);
    MainForm->backups().setClock([&clock] { return clock; });
    MainForm->configuration().update([](settings::Settings& s) { s.backupScene = 1; });
    const std::map<QString, QByteArray> before = filesUnder(folder);

    selectScene(0, 0);
    type(QStringLiteral(" Typed after it went."));
    story().rename(story().chapters().front().chapter.Id, QStringLiteral("Renamed chapter"));
    if (renamed)
        QVERIFY(QDir().rename(folder, moved));
    else
        QVERIFY(QDir(folder).removeRecursively());

    Modals modals;
    autosave(time);
    QCOMPARE(modals.count(), 0);
    QVERIFY2(notice().contains(QStringLiteral("no longer there")), qPrintable(notice()));
    QVERIFY(!QFileInfo::exists(folder));
    type(QStringLiteral(" More."));
    MainForm->action(QStringLiteral("Save1"))->trigger();
    QCOMPARE(modals.count(), 1);
    QVERIFY2(modals.texts().front().contains(QStringLiteral("no longer there")),
             qPrintable(modals.texts().front()));
    clock = clock.addSecs(120);
    MainForm->backups().check();
    QVERIFY(!QFileInfo::exists(folder));
    if (renamed) QVERIFY(filesUnder(moved) == before);

    // The lock went with the folder.
    const LockNotRemoved expected;
    saveAsAndCheck(modals, dir.filePath(QStringLiteral("Saved")),
                   {QStringLiteral("The first scene. Typed after it went. More.")});
    QCOMPARE(notice(), QString());
    QVERIFY(bytesOf(dir.filePath(QStringLiteral("Saved/project.quillary")))
                .contains("Renamed chapter"));
    QVERIFY(!QFileInfo::exists(folder));
    if (renamed) QVERIFY(filesUnder(moved) == before);
}

void TestProjectFaults::sceneReplacedBySync_data() {
    QTest::addColumn<bool>("sameSizeAndTime");
    QTest::newRow("other text") << false;
    QTest::newRow("same size and time") << true;
}

// A sync tool puts its version in place by a rename while the author's
// change waits for autosave: theirs stays in the file and shows, ours goes
// beside it, and the author is told.
void TestProjectFaults::sceneReplacedBySync() {
    QFETCH(bool, sameSizeAndTime);
    QTemporaryDir dir;
    testsupport::FreshWindows windows;
    qint64 ms = 0;
    const QString folder = dir.filePath(QStringLiteral("Book"));
    ManualTime* time = startProject(folder, &ms);
    const int scene = sceneId(0);
    const QString file = scenePath(folder, scene);
    selectScene(0, 0);
    type(QStringLiteral(" Ours."));

    QByteArray theirs;
    if (sameSizeAndTime) {
        theirs = bytesOf(file);
        const qsizetype at = theirs.indexOf("first");
        QVERIFY(at > 0);
        theirs.replace(at, 5, "other");
    } else {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Their version, from the other computer."));
        theirs = formats::writeRtf(doc);
    }
    struct stat old {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &old), 0);
    const QString incoming = folder + QStringLiteral("/scenes/.sync-incoming");
    {
        QFile f(incoming);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(theirs);
    }
    if (sameSizeAndTime) {
        const timespec times[2] = {old.st_atim, old.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(incoming).constData(), times, 0), 0);
    }
    QCOMPARE(::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(file).constData()),
             0);

    Modals modals;
    autosave(time);
    QCOMPARE(modals.count(), 0);
    QVERIFY2(notice().contains(QStringLiteral("changed by another program")), qPrintable(notice()));
    QVERIFY(MainForm->NoticeBar->isClosable());
    QCOMPARE(bytesOf(file), theirs);
    QCOMPARE(MainForm->RichEdit1->toPlainText().trimmed(), project::plainText(theirs).trimmed());
    const QStringList conflicts = QDir(folder + QStringLiteral("/scenes"))
                                      .entryList({QStringLiteral("*.conflict-*.rtf")}, QDir::Files);
    QCOMPARE(conflicts.size(), 1);
    QCOMPARE(textOf(folder + QStringLiteral("/scenes/") + conflicts.front()),
             QStringLiteral("The first scene. Ours."));
    // Typing goes on into their version, saved as usual.
    type(QStringLiteral(" Then more."));
    autosave(time);
    QCOMPARE(modals.count(), 0);
    QVERIFY(textOf(file).endsWith(QStringLiteral("Then more.")));
}

enum ChangedWhen { WhileAway, WhileShown, WhileEdited };

void TestProjectFaults::sceneChangedOnDisk_data() {
    QTest::addColumn<int>("when");
    QTest::newRow("while another scene is shown") << int(WhileAway);
    QTest::newRow("while shown, unedited") << int(WhileShown);
    QTest::newRow("while shown, with edits not yet saved") << int(WhileEdited);
}

// Another program replaces a scene's file after it was read. Away or shown
// unedited, their text is what the editor shows next, with a note in the
// status bar; with edits waiting, the autosave keeps both (theirs in the
// file, ours beside it).
void TestProjectFaults::sceneChangedOnDisk() {
    QFETCH(int, when);
    QTemporaryDir dir;
    testsupport::FreshWindows windows;
    qint64 ms = 0;
    const QString folder = dir.filePath(QStringLiteral("Book"));
    ManualTime* time = startProject(folder, &ms);
    const QString file = scenePath(folder, sceneId(0));
    Modals modals;
    selectScene(0, 0);  // read
    if (when == WhileAway) selectScene(0, 1);
    if (when == WhileEdited) type(QStringLiteral(" Ours."));
    auto* watcher = MainForm->session().findChild<QFileSystemWatcher*>();
    QVERIFY(watcher);
    QSignalSpy fileSpy(watcher, &QFileSystemWatcher::fileChanged);
    QSignalSpy folderSpy(watcher, &QFileSystemWatcher::directoryChanged);

    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Their version."));
    const QByteArray theirs = formats::writeRtf(doc);
    const QString incoming = folder + QStringLiteral("/scenes/.incoming");
    {
        QFile f(incoming);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(theirs);
    }
    QCOMPARE(::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(file).constData()),
             0);
    if (when != WhileAway) {
        // The watch has seen it, and had its chance to act.
        QTRY_VERIFY(fileSpy.count() + folderSpy.count() > 0);
        QCoreApplication::sendPostedEvents(&MainForm->session());
    }

    if (when == WhileAway) selectScene(0, 0);
    if (when == WhileEdited) {
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("The first scene. Ours."));
        autosave(time);
        QVERIFY2(notice().contains(QStringLiteral("changed by another program")),
                 qPrintable(notice()));
        const QStringList conflicts = QDir(folder + QStringLiteral("/scenes"))
                                          .entryList({QStringLiteral("*.conflict-*.rtf")});
        QCOMPARE(conflicts.size(), 1);
        QCOMPARE(textOf(folder + QStringLiteral("/scenes/") + conflicts.front()),
                 QStringLiteral("The first scene. Ours."));
    } else {
        QTRY_COMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("Their version."));
        QVERIFY2(statusText().contains(QStringLiteral("changed by another program")),
                 qPrintable(statusText()));
    }
    QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("Their version."));
    QCOMPARE(bytesOf(file), theirs);
    // Typing goes on in their text and is saved over it, as ours now.
    type(QStringLiteral(" Then ours."));
    autosave(time);
    QCOMPARE(textOf(file), QStringLiteral("Their version. Then ours."));
    QCOMPARE(modals.count(), 0);
}

// The wall clock goes back an hour: backups are taken at once rather than
// an hour later, under names that replace nothing; the copy just taken
// stays though its name is older; autosave goes on.
void TestProjectFaults::clockJumpsBack() {
    QTemporaryDir dir;
    QDateTime clock(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    testsupport::FreshWindows windows;
    qint64 ms = 0;
    const QString folder = dir.filePath(QStringLiteral("Book"));
    ManualTime* time = startProject(folder, &ms);
    MainForm->configuration().update([](settings::Settings& s) {
        s.backupProject = 1;  // project every minute
        s.backupScene = 1;    // scene every minute
        s.keepScenes = 1;     // one copy kept
    });
    MainForm->backups().setClock([&clock] { return clock; });
    const int scene = sceneId(0);
    using Kind = backup::BackupEntry::Kind;

    Modals modals;
    selectScene(0, 0);
    type(QStringLiteral(" Before the jump."));
    clock = clock.addSecs(60);
    const QDateTime first = clock;
    MainForm->backups().check();
    MainForm->backups().waitForIdle();
    QCOMPARE(backupsOf(folder, Kind::SceneCopy), 1);
    QCOMPARE(backupsOf(folder, Kind::Snapshot), 1);
    const std::map<QString, QByteArray> firstSnapshot = filesUnder(backup::backupsFolder(folder));

    clock = clock.addSecs(-3600);
    type(QStringLiteral(" After the jump."));
    autosave(time);
    QVERIFY(textOf(scenePath(folder, scene)).contains(QStringLiteral("After the jump.")));
    clock = clock.addSecs(20);
    MainForm->backups().check();
    MainForm->backups().waitForIdle();
    QVERIFY(backupHolds(folder, Kind::SceneCopy, scene, QStringLiteral("After the jump.")));
    QCOMPARE(backupsOf(folder, Kind::Snapshot), 2);
    QVERIFY(backupHolds(folder, Kind::Snapshot, scene, QStringLiteral("After the jump.")));

    // Into the very second of the first snapshot: a name of its own.
    clock = first;
    type(QStringLiteral(" Same second."));
    QVERIFY(MainForm->backups().snapshotNow());
    QCOMPARE(backupsOf(folder, Kind::Snapshot), 3);
    const std::map<QString, QByteArray> now = filesUnder(backup::backupsFolder(folder));
    for (const auto& [name, bytes] : firstSnapshot)
        if (name.startsWith(QStringLiteral("snapshot-"))) QVERIFY(now.at(name) == bytes);
    QVERIFY(backupHolds(folder, Kind::Snapshot, scene, QStringLiteral("Same second.")));
    QCOMPARE(modals.count(), 0);
}

// Snapshots named by a clock that ran days ahead stay, and so do the ones
// the right clock takes afterwards; older days are still thinned.
void TestProjectFaults::futureSnapshotsDoNotThinTheNewest() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Book"));
    project::ProjectFiles::create(folder, {}, QByteArray("{\\rtf1 x}"));
    const QDateTime now(QDate(2026, 6, 10), QTime(12, 0), Qt::UTC);
    const QList<QDateTime> times{now.addDays(3),   now.addDays(3).addSecs(-3600),
                                 now.addSecs(-60), now.addSecs(-7200),
                                 now.addDays(-3),  now.addDays(-3).addSecs(60)};
    for (const QDateTime& t : times) backup::takeSnapshot(folder, t);
    const QStringList removed = backup::thinSnapshots(folder, now);
    QCOMPARE(removed.size(), 1);  // the older of the two of three days ago
    QVERIFY(removed.front().endsWith(now.addDays(-3).toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                                     QStringLiteral(".zip")));
}

// A scene copy that cannot be written is said once, not at every look the
// keeper takes; after a copy succeeded, a new failure is said again.
void TestProjectFaults::failingSceneCopySaidOnce() {
    QTemporaryDir dir;
    QDateTime clock = QDateTime::currentDateTimeUtc();
    testsupport::FreshWindows windows;
    qint64 ms = 0;
    const QString folder = dir.filePath(QStringLiteral("Book"));
    startProject(folder, &ms);
    MainForm->configuration().update([](settings::Settings& s) {
        s.backupProject = 60;
        s.backupScene = 1;
        s.keepScenes = 10;
    });
    MainForm->backups().setClock([&clock] { return clock; });
    const QString copies = backup::sceneCopiesFolder(folder);
    QVERIFY(QDir().mkpath(copies));
    struct Undo {
        QString copies;
        ~Undo() { setWritable(copies, true); }
    } undo{copies};

    Modals modals;
    selectScene(0, 0);
    const auto look = [&](int times) {
        for (int i = 0; i < times; ++i) {
            type(QStringLiteral(" more"));
            clock = clock.addSecs(60);
            MainForm->backups().check();
        }
    };
    setWritable(copies, false);
    look(4);
    QCOMPARE(modals.count(), 1);
    QVERIFY2(modals.texts().front().contains(project::shown(copies)),
             qPrintable(modals.texts().front()));
    setWritable(copies, true);
    look(1);
    QCOMPARE(modals.count(), 1);
    QCOMPARE(backupsOf(folder, backup::BackupEntry::SceneCopy), 1);
    setWritable(copies, false);
    look(3);
    QCOMPARE(modals.count(), 2);
}

void TestProjectFaults::linksOutOfTheProject_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<bool>("inside");
    const std::pair<Kind, const char*> kinds[] = {
        {SceneFile, "scene file"}, {NotesFile, "notes"},    {IndexFile, "index"},
        {ScenesFolder, "scenes/"}, {TrashFolder, "trash/"}, {BackupsFolder, "backups/"}};
    for (const auto& [kind, name] : kinds)
        for (bool inside : {false, true})
            for (bool absolute : {false, true})
                QTest::addRow("%s, %s link %s", name, absolute ? "absolute" : "relative",
                              inside ? "inside" : "outside")
                    << int(kind) << absolute << inside;
    QTest::newRow("project folder through a relative link") << int(Folder) << false << true;
    QTest::newRow("project folder through an absolute link") << int(Folder) << true << true;
}

// The link is planted in a saved project, which is then opened and worked
// on: typing with autosave in a scene and the notes, Save, backups, a scene
// deleted to the trash, a snapshot restored, export, stats, Save As. A
// victim file outside stays byte for byte as it was; links inside carry
// the author's text to their targets.
void TestProjectFaults::linksOutOfTheProject() {
    QFETCH(int, kind);
    QFETCH(bool, absolute);
    QFETCH(bool, inside);
    QTemporaryDir dir;
    QDateTime clock = QDateTime::currentDateTimeUtc();
    testsupport::FreshWindows windows;
    ConfigForm->Edit3->clear();  // no project of an earlier row at the start
    qint64 ms = 0;
    auto time = std::make_unique<ManualTime>(&ms);
    ManualTime* manual = time.get();
    const QString book = dir.filePath(QStringLiteral("Book"));
    testsupport::makeTwoSceneProject(book, std::move(time));
    MainForm->backups().setClock([&clock] { return clock; });
    ConfigForm->SpinEdit6->setValue(1);
    const int first = story().chapters().front().scenes.at(0).Id;
    const int second = story().chapters().front().scenes.at(1).Id;
    backup::takeSnapshot(book, clock.addSecs(-600));

    // The victim: what a link outside leads to, made to look like what it
    // replaces, so that following it would show and change it.
    const QString victims = dir.filePath(QStringLiteral("victim"));
    writeBytes(victims + QStringLiteral("/bashrc"), rtfOf(QStringLiteral("Victim text.")));
    const QString name = linkedName(kind, first);
    QString open = book;
    QString linkPath;  // the link the author's text goes through, for inside links
    if (kind == Folder) {
        open = dir.filePath(QStringLiteral("Alias"));
        link(open, book, absolute);
    } else {
        const QString path = book + u'/' + name;
        const QString target = inside
                                   ? book + QStringLiteral("/shared/") + QFileInfo(name).fileName()
                                   : victims + u'/' + QFileInfo(name).fileName();
        QDir().mkpath(QFileInfo(target).absolutePath());
        const bool folder = kind == ScenesFolder || kind == TrashFolder || kind == BackupsFolder;
        if (kind == TrashFolder) QVERIFY(QDir().mkpath(path));
        if (!inside && kind == SceneFile) {
            QVERIFY(QFile::remove(path));
            writeBytes(target, rtfOf(QStringLiteral("Victim text.")));
        } else if (!inside && (kind == NotesFile || kind == IndexFile)) {
            QVERIFY(QFile::rename(path, target));
            if (kind == NotesFile) writeBytes(target, rtfOf(QStringLiteral("Victim text.")));
        } else {
            QVERIFY(folder ? QDir().rename(path, target) : QFile::rename(path, target));
        }
        link(path, target, absolute);
        linkPath = path;
    }
    const std::map<QString, QByteArray> before = entriesUnder(victims);
    QVERIFY(!before.empty());
    // After each step: nothing outside changed.
    const auto untouched = [&](const char* step) {
        QVERIFY2(entriesUnder(victims) == before, step);
        if (inside && !linkPath.isEmpty()) QVERIFY2(QFileInfo(linkPath).isSymLink(), step);
    };
    const QString message = project::outsideMessage(name);

    Modals modals;
    const bool opened = MainForm->OpenProject(open);
    untouched("open");
    QStringList check;
    try {
        check = project::checkProject(open);
    } catch (const project::ProjectError& e) {
        check << e.text();
    }
    untouched("check");
    if (!inside) {
        QVERIFY2(modals.texts().join(u'\n').contains(message),
                 qPrintable(modals.texts().join(u'\n')));
        QVERIFY2(check.contains(message), qPrintable(check.join(u'\n')));
    } else {
        QVERIFY2(!modals.texts().join(u'\n').contains(kOutside),
                 qPrintable(modals.texts().join(u'\n')));
        QVERIFY2(!check.join(u'\n').contains(kOutside), qPrintable(check.join(u'\n')));
    }
    if (kind == IndexFile && !inside) {
        // No project to work on; a restore into it is refused as well.
        QVERIFY(!opened);
        const QString snapshot = backup::listBackups(book).front().path;
        QVERIFY_THROWS_EXCEPTION(project::ProjectError,
                                 backup::restoreSnapshot(book, snapshot, clock));
        untouched("restore");
        return;
    }
    QVERIFY2(opened, qPrintable(modals.texts().join(u'\n')));

    // Typing, with autosave, in a scene and in the notes.
    const auto autosave = [&] {
        manual->advance(project::AutosaveScheduler::DefaultMaxDelayMs);
        MainForm->session().project().waitForWrites();
    };
    selectScene(0, 0);
    const bool blockedScene = !inside && (kind == SceneFile || kind == ScenesFolder);
    if (blockedScene) {
        QVERIFY(MainForm->RichEdit1->isReadOnly());
        QVERIFY(!MainForm->RichEdit1->toPlainText().contains(QStringLiteral("Victim")));
    }
    type(QStringLiteral(" Typed in the scene."));
    autosave();
    untouched("typing in a scene");
    if (!blockedScene)
        QVERIFY(textOf(open + QStringLiteral("/scenes/") + project::sceneFileName(first))
                    .contains(QStringLiteral("Typed in the scene.")));
    selectScene(0, -1);
    const bool blockedNotes = !inside && kind == NotesFile;
    QCOMPARE(MainForm->RichEdit1->isReadOnly(), blockedNotes);
    type(QStringLiteral(" Typed in the notes."));
    autosave();
    untouched("typing in the notes");
    if (!blockedNotes)
        QVERIFY(textOf(open + u'/' + project::layout::notes())
                    .contains(QStringLiteral("Typed in the notes.")));

    story().rename(story().chapters().front().chapter.Id, QStringLiteral("Renamed chapter"));
    MainForm->action(QStringLiteral("Save1"))->trigger();
    untouched("Save");
    QVERIFY(bytesOf(open + u'/' + project::layout::index()).contains("Renamed chapter"));

    // Backups: a snapshot and a scene copy.
    selectScene(0, 1);
    type(QStringLiteral(" More."));
    clock = clock.addSecs(120);
    MainForm->backups().snapshotNow();
    MainForm->backups().check();
    MainForm->backups().waitForIdle();
    untouched("backups");
    if (kind != BackupsFolder || inside) QVERIFY(backup::listBackups(open).size() >= 2);

    // A scene deleted, its file to the trash.
    story().deleteScenes({second});
    MainForm->action(QStringLiteral("Save1"))->trigger();
    untouched("delete");
    const bool trashed =
        !QFileInfo::exists(open + QStringLiteral("/scenes/") + project::sceneFileName(second));
    if (inside || (kind != ScenesFolder && kind != TrashFolder)) QVERIFY(trashed);

    // The newest snapshot put back.
    modals.handleWith([](QWidget* modal) {
        auto* form = qobject_cast<TRestoreForm*>(modal);
        if (!form) return qobject_cast<QDialog*>(modal)->reject();
        for (int row = 0; row < form->List->topLevelItemCount(); ++row) {
            form->List->setCurrentItem(form->List->topLevelItem(row));
            if (form->chosen() && form->chosen()->kind == backup::BackupEntry::Snapshot)
                return form->accept();
        }
        form->reject();
    });
    MainForm->action(QStringLiteral("RestoreBackup1"))->trigger();
    untouched("restore");

    // Export, stats, Save As.
    const QString exported = dir.filePath(QStringLiteral("book.txt"));
    modals.handleWith(exportAsText(exported));
    MainForm->action(QStringLiteral("Export1"))->trigger();
    untouched("export");
    // With every scene file out of reach there is nothing to export.
    QCOMPARE(QFileInfo::exists(exported), !blockedScene || kind == SceneFile);
    QVERIFY(!bytesOf(exported).contains("Victim"));
    if (!blockedScene) QVERIFY(bytesOf(exported).contains("Typed in the scene."));
    const auto files = project::ProjectFiles::read(open);
    const std::vector<project::ChapterWords> words = project::wordCounts(*files);
    QVERIFY(!words.empty());
    if (blockedScene) QCOMPARE(words.front().scenes.front().words, 0);
    untouched("stats");

    const QString copy = dir.filePath(QStringLiteral("Copy"));
    modals.handleWith(choose(copy));
    MainForm->action(QStringLiteral("SaveAs1"))->trigger();
    modals.handleWith({});
    untouched("Save As");
    QCOMPARE(MainForm->session().folder(), copy);
    QVERIFY(!entriesUnder(copy).empty());
    for (const auto& [file, bytes] : entriesUnder(copy))
        QVERIFY2(!bytes.contains("Victim"), qPrintable(file));
    if (!blockedScene)
        QVERIFY(textOf(copy + QStringLiteral("/scenes/") + project::sceneFileName(first))
                    .contains(QStringLiteral("Typed in the scene.")));
    if (!blockedNotes)
        QVERIFY(textOf(copy + u'/' + project::layout::notes())
                    .contains(QStringLiteral("Typed in the notes.")));
}

// The calls below the window on their own: a folder of the project that
// leads out of it takes no file, no temporary file, no sub-folder and no
// moved file; the same folder reached through a link inside does.
void TestProjectFaults::fileCallsRefuseAFolderOutside() {
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("Book"));
    const QString victims = dir.filePath(QStringLiteral("victim"));
    QVERIFY(QDir().mkpath(book + QStringLiteral("/scenes")));
    QVERIFY(QDir().mkpath(victims));
    writeBytes(victims + QStringLiteral("/scene1.rtf"), "victim");
    const auto before = entriesUnder(victims);
    QVERIFY(QDir(book + QStringLiteral("/scenes")).removeRecursively());
    QVERIFY(QFile::link(victims, book + QStringLiteral("/scenes")));
    QString error;
    QVERIFY(!project::writeFileAtomically(book + QStringLiteral("/scenes/scene1.rtf"), "ours",
                                          &error, nullptr, book));
    QCOMPARE(error, project::outsideMessage(project::shown(book + QStringLiteral("/scenes"))));
    QVERIFY(!project::makeFolder(book + QStringLiteral("/scenes/sub"), &error, book));
    QVERIFY(!project::moveFile(book + QStringLiteral("/notes.rtf"),
                               book + QStringLiteral("/scenes/notes.rtf"), &error, book));
    QVERIFY(entriesUnder(victims) == before);
    // The same folder reached through a link that stays inside is written.
    QVERIFY(QFile::remove(book + QStringLiteral("/scenes")));
    QVERIFY(QDir().mkpath(book + QStringLiteral("/shared")));
    QVERIFY(QFile::link(QStringLiteral("shared"), book + QStringLiteral("/scenes")));
    QVERIFY2(project::writeFileAtomically(book + QStringLiteral("/scenes/scene1.rtf"), "ours",
                                          &error, nullptr, book),
             qPrintable(error));
    QCOMPARE(bytesOf(book + QStringLiteral("/shared/scene1.rtf")), QByteArray("ours"));
}

void TestProjectFaults::everyWriteIsDurable_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("folder");  // under the project, "settings" or "exports"
    QTest::addColumn<QString>("name");    // of the file written, or the start of it
    QTest::newRow("scene autosave") << "scene"
                                    << "scenes"
                                    << "scene";
    QTest::newRow("notes autosave") << "notes"
                                    << ""
                                    << "notes.rtf";
    QTest::newRow("index save") << "index"
                                << ""
                                << "project.quillary";
    QTest::newRow("snapshot") << "snapshot"
                              << "backups"
                              << "snapshot-";
    QTest::newRow("scene copy") << "copy"
                                << "backups/scenes"
                                << "scene";
    QTest::newRow("export") << "export"
                            << "exports"
                            << "book.txt";
    QTest::newRow("settings") << "settings"
                              << "settings"
                              << "";
}

// Every file the program writes goes through the one durable writer: its
// temporary file is synced before the rename and its folder after it.
void TestProjectFaults::everyWriteIsDurable() {
    QFETCH(QString, what);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    qint64 ms = 0;
    QDateTime clock = QDateTime::currentDateTimeUtc();
    QTemporaryDir dir;  // outlives the window, which saves as it goes
    testsupport::FreshWindows windows;
    const QString book = dir.filePath(QStringLiteral("Book"));
    ManualTime* time = startProject(book, &ms);
    MainForm->backups().setClock([&clock] { return clock; });
    ConfigForm->SpinEdit6->setValue(1);
    const QString settings = TConfigForm::settingsFolder() + TConfigForm::settingsFileName();
    if (folder == "settings") name = QFileInfo(settings).fileName();
    QMutex mutex;
    QStringList files, folders;  // synced, by where the system says they are
    const platform::ScopedSyncStep spy([&](int fd) {
        const QString at = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
        struct stat st {};
        ::fstat(fd, &st);
        QMutexLocker lock(&mutex);
        (S_ISDIR(st.st_mode) ? folders : files) << at;
        return 0;
    });
    Modals modals(exportAsText(dir.filePath(QStringLiteral("book.txt"))));
    selectScene(0, what == "notes" ? -1 : 0);
    type(QStringLiteral(" More."));
    if (what == "scene" || what == "notes") autosave(time);
    if (what == "index") MainForm->action(QStringLiteral("Save1"))->trigger();
    if (what == "snapshot") QVERIFY(MainForm->backups().snapshotNow());
    if (what == "copy") {
        clock = clock.addSecs(120);
        MainForm->backups().check();
    }
    if (what == "export") MainForm->action(QStringLiteral("Export1"))->trigger();
    if (what == "settings")
        MainForm->configuration().saveFolder(&settings::Settings::projectDir, dir.path());
    MainForm->session().project().waitForWrites();
    QCOMPARE(modals.count(), 0);

    const QString expected = QFileInfo(folder == "settings"  ? QFileInfo(settings).absolutePath()
                                       : folder == "exports" ? dir.path()
                                                             : book + u'/' + folder)
                                 .canonicalFilePath();
    QMutexLocker lock(&mutex);
    const auto tempOfName = [&](const QString& path) {
        const QFileInfo info(path);
        return info.absolutePath() == expected && platform::isTemporaryName(info.fileName()) &&
               info.fileName().startsWith(u'.' + name);
    };
    QVERIFY2(std::any_of(files.begin(), files.end(), tempOfName), qPrintable(files.join(u'\n')));
    QVERIFY2(folders.contains(expected), qPrintable(folders.join(u'\n')));
}

QTEST_MAIN(TestProjectFaults)
#include "test_projectfaults.moc"
