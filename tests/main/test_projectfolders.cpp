// The project dialogs pick folders as folders: a folder typed into the
// dialog and confirmed is taken when it is empty, refused with a message
// when it holds other things, and opened when it holds a project; the
// folders last used are where the dialogs start next time.

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "config/settingsstore.h"
#include "dialogs/projectform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/inifile.h"
#include "project/project.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

namespace {

// What became of a name typed into a project dialog and confirmed with Return.
struct Typed {
    bool stayedOpen = false;
    QString directory;  // the dialog's folder afterwards
    std::vector<testsupport::Box> boxes;
};

// Answers the next file dialog: in `from`, types `name` and presses Return;
// a dialog that stays open is cancelled after noting where it is.
class TypeIntoDialog : public testsupport::DialogAnswer {
public:
    TypeIntoDialog(const QString& from, const QString& name, Typed* typed)
        : DialogAnswer([=](QWidget* w) {
              auto* dialog = qobject_cast<QFileDialog*>(w);
              QVERIFY(dialog);
              dialog->setDirectory(from);
              auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              QVERIFY(edit);
              testsupport::BoxAnswer boxes(QMessageBox::Ok);
              // Set, not typed key by key: the name field's completer would
              // take the Return once it has read the folder.
              edit->setText(name);
              QTest::keyClick(edit, Qt::Key_Return);
              typed->boxes = boxes.boxes();
              typed->stayedOpen = dialog->isVisible();
              typed->directory = dialog->directory().absolutePath();
              if (dialog->isVisible()) dialog->reject();
          }) {}
};

// Runs `command` with `name` typed into its folder dialog, opened in `from`.
Typed runCommand(const QString& command, const QString& from, const QString& name) {
    Typed typed;
    if (command == QLatin1String("New1") || command == QLatin1String("Options1")) {
        // The folder dialog opens from the project dialog's folder button.
        testsupport::DialogAnswer outer([&](QWidget* d) {
            TypeIntoDialog inner(from, name, &typed);
            const char* button = command == QLatin1String("New1") ? "FolderButton" : "SpeedButton1";
            d->findChild<QToolButton*>(QLatin1String(button))->click();
            QVERIFY(inner.seen());
            // Refused, the folder is not the project dialog's either.
            if (typed.stayedOpen)
                qobject_cast<QDialog*>(d)->reject();
            else if (command == QLatin1String("New1"))
                qobject_cast<QDialog*>(d)->accept();
            else
                ProjectForm->Button2->click();
        });
        MainForm->action(command)->trigger();
        if (!outer.seen()) qWarning("no project dialog");
        return typed;
    }
    TypeIntoDialog dialog(from, name, &typed);
    MainForm->action(command)->trigger();
    if (!dialog.seen()) qWarning("no file dialog");
    return typed;
}

}  // namespace

class TestProjectFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    void folderTypedAndConfirmed_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>(
            "result");  // the project's folder after, else "refused"/"entered"
        QTest::addColumn<QString>("message");
        const auto row = [](const QString& command, const char* what, const char* name,
                            const char* result, const char* message) {
            QTest::newRow(qPrintable(command + QStringLiteral(": ") + QLatin1String(what)))
                << command << QString::fromUtf8(name) << QString::fromUtf8(result)
                << QString::fromUtf8(message);
        };
        for (const QString command : {"SaveAs1", "New1", "Options1"}) {
            row(command, "existing empty folder", "Empty", "Empty", "");
            row(command, "folder still to be made", "Fresh", "Fresh", "");
            // Nothing typed: the folder the dialog is in.
            row(command, "gone into the empty folder", "", "Empty", "");
            row(command, "folder with other files", "Cluttered", "refused",
                "is not empty and holds no project");
            row(command, "another project", "Other", "refused", "holds a project already");
        }
        const QString open = QStringLiteral("Open1");
        row(open, "project folder", "Other", "Other", "");
        row(open, "its project.quillary", "Other/project.quillary", "Other", "");
        row(open, "folder without a project is gone into", "Cluttered", "entered", "");
    }
    void folderTypedAndConfirmed() {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QString, result);
        QFETCH(QString, message);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        QVERIFY(dir.mkdir(QStringLiteral("Empty")) && dir.mkdir(QStringLiteral("Cluttered")));
        QFile notes(dir.filePath(QStringLiteral("Cluttered/notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("notes") == 5);
        notes.close();
        project::Project().create(dir.filePath(QStringLiteral("Other")),
                                  {QStringLiteral("Other"), {}, 1, 1, 0, 0, 0});

        testsupport::FreshWindows windows;
        const QString book = dir.filePath(QStringLiteral("Book"));
        testsupport::makeTwoSceneProject(book);
        const QString from = name.isEmpty() ? dir.filePath(QStringLiteral("Empty")) : temp.path();
        const Typed typed = runCommand(command, from, name);

        const QString folder = QDir::cleanPath(MainForm->session().folder());
        if (result == QLatin1String("refused") || result == QLatin1String("entered")) {
            QVERIFY(typed.stayedOpen);
            QCOMPARE(folder, book);
            QVERIFY(QFileInfo(book + QStringLiteral("/project.quillary")).isFile());
        } else {
            QVERIFY(!typed.stayedOpen);
            QCOMPARE(folder, dir.filePath(result));
        }
        if (message.isEmpty()) {
            QCOMPARE(typed.boxes.size(), size_t(0));
        } else {
            QCOMPARE(typed.boxes.size(), size_t(1));
            QCOMPARE(typed.boxes.front().caption, QStringLiteral("Error"));
            QVERIFY2(typed.boxes.front().text.contains(message),
                     qPrintable(typed.boxes.front().text));
        }
        if (result == QLatin1String("entered"))
            QCOMPARE(typed.directory, dir.filePath(QStringLiteral("Cluttered")));
        QVERIFY(
            QDir(dir.filePath(QStringLiteral("Cluttered"))).exists(QStringLiteral("notes.txt")));
    }

    // Open and Save As start where a project was last found or put, in this
    // run and the next.
    void lastFoldersRemembered() {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        QVERIFY(dir.mkpath(QStringLiteral("Shelf/Copy")) && dir.mkdir(QStringLiteral("Archive")));
        project::Project().create(dir.filePath(QStringLiteral("Archive/Old")),
                                  {QStringLiteral("Old"), {}, 1, 1, 0, 0, 0});
        {
            testsupport::FreshWindows windows;
            testsupport::makeTwoSceneProject(dir.filePath(QStringLiteral("Book")));
            QVERIFY(!runCommand(QStringLiteral("SaveAs1"), dir.filePath(QStringLiteral("Shelf")),
                                QStringLiteral("Copy"))
                         .stayedOpen);
            QVERIFY(!runCommand(QStringLiteral("Open1"), dir.filePath(QStringLiteral("Archive")),
                                QStringLiteral("Old"))
                         .stayedOpen);
            QCOMPARE(MainForm->windowTitle(), QStringLiteral("Quillary - Old"));
        }
        const platform::IniFile ini(config::SettingsStore::path());
        QCOMPARE(ini.readString(u"General", u"LastSaveDir", {}),
                 dir.filePath(QStringLiteral("Shelf")));
        QCOMPARE(ini.readString(u"General", u"LastOpenDir", {}),
                 dir.filePath(QStringLiteral("Archive")));

        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        for (const auto& [command, folder] :
             {std::pair{"SaveAs1", "Shelf"}, {"Open1", "Archive"}}) {
            QString start;
            testsupport::DialogAnswer answer([&](QWidget* d) {
                start = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
                qobject_cast<QDialog*>(d)->reject();
            });
            MainForm->action(QLatin1String(command))->trigger();
            QCOMPARE(start, dir.filePath(QLatin1String(folder)));
        }
    }
};

QTEST_MAIN(TestProjectFolders)
#include "test_projectfolders.moc"
