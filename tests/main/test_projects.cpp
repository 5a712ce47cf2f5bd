// The window's projects: scene texts, word counts, the Projects menu,
// autosave and the Untitled story, through the window as the author uses it.

#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "config/configform.h"
#include "config/settingsstore.h"
#include "dialogs/importform.h"
#include "dialogs/projectform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/inifile.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "platform/thememanager.h"
#include "project/autosave.h"
#include "project/project.h"
#include "project/text.h"
#include "session/projectsession.h"
#include "tests/export/pdfpage.h"
#include "tests/support/testsupport.h"

using platform::ReportList;

using testsupport::ManualTime;
using testsupport::selectOnly;
using testsupport::selectScene;
using testsupport::story;
using testsupport::type;

namespace {

// Text of a scene file as plain text, with white space at both ends trimmed, so spaces and line
// ends there do not show in comparisons. A file that cannot be opened gives "<missing>", which
// keeps it apart from a file that is there but holds no words: that one gives an empty string.
QString fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
    return project::plainText(file.readAll()).trimmed();
}

// The settings file as it stands on disk, not the values held in memory. A file that cannot be
// opened gives an empty string, so a contains() check on it fails.
QString settingsIni() {
    QFile file(TConfigForm::settingsFolder() + TConfigForm::settingsFileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Removes the Untitled story's folder under the settings folder. The result is not looked at, as
// there is nothing to remove when the folder is not there.
void removeUntitled() {
    QDir(TConfigForm::settingsFolder() + QStringLiteral("Untitled")).removeRecursively();
}

// The texts of every scene, by identifier.
std::map<int, QString> sceneTexts() {
    // Keyed by identifier and not by row, so comparing two of these maps also tells whether a text
    // has come back under another scene. It asks the session for each document, which reaches
    // scenes the editor is not showing.
    std::map<int, QString> texts;
    for (const model::ChapterEntry& c : story().chapters())
        for (const TScene& s : c.scenes)
            texts[s.Id] = MainForm->session().document(s.Id)->toPlainText();
    return texts;
}

// Runs New through the menu: name and folder typed into the dialog, and
// the author when given (`offered`: what the author field held).
void newThroughMenu(const QString& name, const QString& folder,
                    const std::optional<QString>& author = {}, QString* offered = nullptr) {
    // The answer has to stand before the menu action is triggered, since the dialog is modal and
    // the trigger does not return until it is closed. For the same reason the lambda may hold the
    // parameters by reference.
    testsupport::DialogAnswer answer([&](QWidget* d) {
        auto* nameEdit = d->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
        auto* folderEdit = d->findChild<QLineEdit*>(QStringLiteral("FolderEdit"));
        auto* authorEdit = d->findChild<QLineEdit*>(QStringLiteral("AuthorEdit"));
        // A QVERIFY that fails in here leaves the lambda and not the test, so the fields stay as
        // they were and accept() is not reached.
        QVERIFY(nameEdit && folderEdit && authorEdit);
        // Read before anything is written to the dialog, so this is what the author would have
        // seen on opening it.
        if (offered) *offered = authorEdit->text();
        nameEdit->setText(name);
        folderEdit->setText(folder);
        // Without an author given, the field keeps what the dialog offered. newSaveSaveAsRoundTrip
        // depends on this: it expects the author from the settings to end up in the project.
        if (author) authorEdit->setText(*author);
        qobject_cast<QDialog*>(d)->accept();
    });
    MainForm->action(QStringLiteral("New1"))->trigger();
    QVERIFY(answer.seen());
}

// Answers a file dialog with `path`.
void chooseFile(const char* action, const QString& path) {
    // The path may be a file or a folder: Open1 is given a project.quillary, SaveAs1 a folder that
    // is still to be made.
    testsupport::DialogAnswer answer([&](QWidget* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        QVERIFY(dialog);
        dialog->selectFile(path);
        // QFileDialog's own accept() is protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    MainForm->action(QLatin1String(action))->trigger();
    QVERIFY(answer.seen());
}

}  // namespace

// Where a test has both a temporary folder and windows, the folder is declared first: locals go in
// reverse order, so the windows let go of the project before its folder is deleted. A test that
// plays several runs of the program puts the earlier ones in blocks of their own, and the closing
// brace ends the run.
class TestProjects : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    // Qt Test calls this before each test function and before each data row, so an Untitled story
    // kept by one test is not found by the next.
    void init() { removeUntitled(); }

    // New Project asks for the author; the settings' placeholder is not offered.
    void newAsksForTheAuthor() {
        QTemporaryDir temp;
        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        MainForm->configuration().update(
            [](settings::Settings& s) { s.projectAuthor = QStringLiteral("ProjectAuthor"); });
        // A value the field would not hold: if the dialog were not answered, the comparison with
        // an empty string below would fail instead of passing by chance.
        QString offered = QStringLiteral("unseen");
        newThroughMenu(QStringLiteral("Named"), temp.filePath(QStringLiteral("Named")),
                       QStringLiteral("B. Novelist"), &offered);
        QCOMPARE(offered, QString());
        QCOMPARE(MainForm->session().info().author, QStringLiteral("B. Novelist"));
    }

    // Each scene keeps its own text and undo history; with no single scene
    // selected the editor shows the notes.
    void scenesOwnTheirText() {
        testsupport::FreshWindows windows;
        // Outline calls take and return identifiers, while selectScene takes rows. This one is the
        // identifier of the single chapter added, shown in row 0.
        const int chapter = story().addChapters(1).front();
        story().addScenes(chapter, 3);
        // No scene has been selected yet, so these words go to the notes.
        type(QStringLiteral("notes here"));
        const QStringList texts{"first scene", "second one", "third"};
        for (int i = 0; i < 3; ++i) {
            selectScene(0, i);
            QVERIFY(MainForm->RichEdit1->document()->isEmpty());
            type(texts[i]);
        }
        // Not the order of typing, so scenes are come back to both upwards and downwards.
        for (int i : {1, 0, 2}) {
            selectScene(0, i);
            QCOMPARE(MainForm->RichEdit1->toPlainText(), texts[i]);
        }
        selectScene(0, 0);
        // "third" was the last text typed in the window. With one history for all scenes it would
        // be undone first; here the first scene is emptied, its typing being one undo step, and
        // the check below finds "third" still in place.
        MainForm->SceneUndo();  // undoes typing in this scene only
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QString());
        selectScene(0, 2);
        QCOMPARE(MainForm->RichEdit1->toPlainText(), texts[2]);

        // Row 2 is still selected from the line before, and this adds row 1 to it.
        MainForm->ListView1->setRowSelected(1, true);  // two scenes: the notes
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("notes here"));
        // A scene of -1 selects the chapter with none of its scenes.
        selectScene(0, -1);
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("notes here"));
    }

    // The format for the next typed character belongs to its scene: Header 1
    // at a caret in one scene leaves the text typed in another as it was,
    // and is still there on coming back.
    void insertionFormatStaysWithItsScene() {
        testsupport::FreshWindows windows;
        const int chapter = story().addChapters(1).front();
        story().addScenes(chapter, 2);
        selectScene(0, 0);
        type(QStringLiteral("Plain start."));
        // With nothing selected, the button sets the format for what is typed next and leaves
        // "Plain start." alone.
        MainForm->button(QStringLiteral("ToolButton48"))->click();
        // The format of the character before the end of the editor's text.
        const auto lastFormat = [] {
            // A new cursor reads the format stored with the text. The editor's own cursor could
            // report a format still waiting to be typed, which would hide the difference this test
            // looks for.
            QTextCursor c(MainForm->RichEdit1->document());
            c.movePosition(QTextCursor::End);
            return c.charFormat();
        };
        selectScene(0, 1);
        type(QStringLiteral("Other"));
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("Other"));
        QVERIFY(!lastFormat().font().bold());
        QCOMPARE(lastFormat().font().pointSize(), 8);
        selectScene(0, 0);
        // Nothing sets the format again after the scene is reselected, so bold at 16 points must
        // have been kept from the button click, through the visit to the other scene.
        type(QStringLiteral("Head"));
        QVERIFY(lastFormat().font().bold());
        QCOMPARE(lastFormat().font().pointSize(), 16);
    }

    // Words follow the typing; totals run within the chapter for scenes
    // and through the book for chapters, also after outline changes.
    void wordCountsAndTotals() {
        testsupport::FreshWindows windows;
        const QList<int> chapters = story().addChapters(2);
        story().addScenes(chapters[0], 2);
        story().addScenes(chapters[1], 1);
        // Expected counts are 3, 2 and 4. A dash or an asterisk standing alone is no word, the
        // number 8 is one: "four -- five" counts 2 and "six seven 8 * nine" counts 4.
        const struct {
            int chapter, scene;
            const char* text;
        } typed[] = {{0, 0, "one two three"}, {0, 1, "four -- five"}, {1, 0, "six seven 8 * nine"}};
        for (const auto& t : typed) {
            selectScene(t.chapter, t.scene);
            type(QString::fromLatin1(t.text));
        }
        // The two columns looked at: the row's own words, then the running total down to that row.
        const auto cells = [](ReportList* list, int row) {
            return QStringList{list->subItem(row, 1), list->subItem(row, 2)};
        };
        // The typing ended in the second chapter, so the first is selected again to have its
        // scenes in ListView1. Their totals run 3, then 3 + 2 = 5.
        selectOnly(MainForm->ListView2, 0);
        QCOMPARE(cells(MainForm->ListView1, 0), (QStringList{"3", "3"}));
        QCOMPARE(cells(MainForm->ListView1, 1), (QStringList{"2", "5"}));
        QCOMPARE(MainForm->ListView2->subItem(0, 0), QStringLiteral("2"));
        // Chapter totals run through the book: 5 words in the first, then 5 + 4 = 9 at the second.
        QCOMPARE(cells(MainForm->ListView2, 0), (QStringList{"5", "5"}));
        QCOMPARE(cells(MainForm->ListView2, 1), (QStringList{"4", "9"}));

        // Joining two paragraphs: the one removed takes its words off the count.
        selectScene(0, 0);
        MainForm->RichEdit1->moveCursor(QTextCursor::End);
        QTest::keyClick(MainForm->RichEdit1, Qt::Key_Return);
        type(QStringLiteral("new paragraph"));
        QCOMPARE(cells(MainForm->ListView1, 0), (QStringList{"5", "5"}));
        // The change is made through a cursor on the document and not by a key press, so the count
        // has to follow the document itself. deleteChar at the end of a block removes the
        // paragraph break.
        QTextCursor join(MainForm->RichEdit1->document()->firstBlock());
        join.movePosition(QTextCursor::EndOfBlock);
        join.deleteChar();  // joins the paragraphs
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("one two threenew paragraph"));
        // "three" and "new" have become the one word "threenew", so 5 words turn into 4. The
        // totals after it follow: 4 + 2 = 6 in the chapter and 6 + 4 = 10 in the book.
        QCOMPARE(cells(MainForm->ListView1, 0), (QStringList{"4", "4"}));
        QCOMPARE(cells(MainForm->ListView1, 1), (QStringList{"2", "6"}));
        QCOMPARE(cells(MainForm->ListView2, 1), (QStringList{"4", "10"}));

        // Moving the first chapter to the end moves its words in the totals.
        story().moveChapters({chapters[0]}, -1);
        // Polled, because the list may be brought up to date from the event loop, after
        // moveChapters has returned. The chapter of 4 words now comes first, and the one of 6
        // brings the total to 10 again.
        QTRY_COMPARE(cells(MainForm->ListView2, 0), (QStringList{"4", "4"}));
        QCOMPARE(cells(MainForm->ListView2, 1), (QStringList{"6", "10"}));
    }

    // A scene changed while another one is shown (a project-wide replace
    // does that) is counted and reaches its file.
    void unseenChangeIsCountedAndSaved() {
        QTemporaryDir dir;
        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        const QString folder = dir.filePath(QStringLiteral("Book"));
        MainForm->session().newProject(folder, {});
        const int chapter = story().addChapters(1).front();
        const QList<int> scenes = story().addScenes(chapter, 2);
        // The new project may have chapters of its own from the settings, so the row of the
        // chapter just added is counted from the end.
        selectScene(int(story().chapters().size()) - 1, 0);
        // Writes straight into the second scene's document while the editor shows the first, so no
        // signal from the editor can account for the count.
        QTextCursor(MainForm->session().document(scenes[1]))
            .insertText(QStringLiteral("one two three"));
        QCOMPARE(story().findScene(scenes[1])->Words, 3);
        // The file is read right after this with no wait for writes in between, so save() has to
        // have it on disk when it returns.
        MainForm->session().save();
        QCOMPARE(
            fileText(QDir(folder).filePath(QStringLiteral("scenes/scene%1.rtf").arg(scenes[1]))),
            QStringLiteral("one two three"));
    }

    // A scene deleted and brought back by Undo before the session has caught
    // up with the outline keeps its text, typed just before or saved before:
    // the save in between (switching scenes, Save) must not drop it.
    void sceneBackThroughUndoKeepsText_data() {
        QTest::addColumn<bool>("saveBetween");
        QTest::newRow("switch scenes") << false;
        QTest::newRow("switch scenes and save") << true;
    }
    // The text is made of a saved part and an unsaved part, to tell which of them is lost if one
    // is. The scene is then deleted, left, perhaps saved over, and undone before the session hears
    // of any of it.
    void sceneBackThroughUndoKeepsText() {
        QFETCH(bool, saveBetween);
        QTemporaryDir dir;
        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        const QString folder = dir.filePath(QStringLiteral("Book"));
        ProjectSession& session = MainForm->session();
        session.newProject(folder, {});
        const int chapter = story().addChapters(1).front();
        const QList<int> scenes = story().addScenes(chapter, 2);
        QCoreApplication::processEvents();  // the session takes in the new scenes
        const int row = int(story().chapters().size()) - 1;
        selectScene(row, 0);
        type(QStringLiteral("saved words"));
        session.save();
        // To the start of the scene, so the unsaved "typed " comes before the "saved words"
        // already on disk.
        QTest::keyClick(MainForm->RichEdit1, Qt::Key_Home, Qt::ControlModifier);
        type(QStringLiteral("typed "));
        // No event is handled from the deletion to the Undo.
        story().deleteScenes({scenes[0]});
        // Shows the other scene, which makes the session leave the deleted one while its latest
        // words are still unsaved.
        session.show(scenes[1]);
        if (saveBetween) session.save();
        story().undo();
        QVERIFY(story().findScene(scenes[0]));
        // Closing and opening again makes the text come from disk, not from a document still in
        // memory.
        session.closeProject();
        session.open(folder);
        QCOMPARE(
            fileText(QDir(folder).filePath(QStringLiteral("scenes/scene%1.rtf").arg(scenes[0]))),
            QStringLiteral("typed saved words"));
        QCOMPARE(session.document(scenes[0])->toPlainText(), QStringLiteral("typed saved words"));
    }

    // New, type, Save, Save As, then a new run opens the copy: the whole
    // story and every scene text come back.
    // An import opens the new project and says where it was made.
    void importSaysWhereItWent() {
        QTemporaryDir temp;
        const QString manuscript = temp.filePath(QStringLiteral("draft.txt"));
        QFile file(manuscript);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Chapter One\n\nIt began at the harbour.\n");
        file.close();
        const QString folder = temp.filePath(QStringLiteral("Imported"));
        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        // Import1 brings up more than one kind of dialog, so the handler tells them apart by type:
        // the file dialog gets the manuscript, the import form the folder for the new project.
        testsupport::AnswerEveryModal answers(true, 0, [&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialog->selectFile(manuscript);
                QMetaObject::invokeMethod(dialog, "accept");
                return true;
            }
            if (auto* form = qobject_cast<TImportForm*>(modal)) {
                form->FolderEdit->setText(folder);
                QMetaObject::invokeMethod(form, "accept");
                return true;
            }
            return false;
        });
        MainForm->action(QStringLiteral("Import1"))->trigger();
        // Both paths are cleaned, so a trailing or doubled slash makes no difference.
        QCOMPARE(QDir::cleanPath(MainForm->session().folder()), QDir::cleanPath(folder));
        QCOMPARE(MainForm->StatusBar1->panelText(0),
                 QStringLiteral("Imported into ") + QDir::toNativeSeparators(folder));
        MainForm->session().closeProject();
    }

    // The inner block is the first run, the rest the second. What the copy must give back is held
    // in saved and texts, declared outside so that they outlive the first run's windows.
    void newSaveSaveAsRoundTrip() {
        QTemporaryDir temp;
        const QString first = temp.filePath(QStringLiteral("Book"));
        const QString copy = temp.filePath(QStringLiteral("Copy"));
        model::StoryData saved;
        std::map<int, QString> texts;
        {
            testsupport::FreshWindows windows;
            MainForm->StartProjects();
            // Two chapters of two scenes and one character, the numbers checked after New.
            // newThroughMenu is given no author below, so the name set here has to come through
            // the dialog.
            MainForm->configuration().update([](settings::Settings& s) {
                s.projectAuthor = QStringLiteral("A. Writer");
                s.projectChapters = 2;
                s.projectScenes = 2;
                s.projectCharacters = 1;
            });
            newThroughMenu(QStringLiteral("The Book"), first);
            QCOMPARE(MainForm->windowTitle(), QStringLiteral("Quillary - The Book"));
            QCOMPARE(story().chapters().size(), size_t(2));
            QCOMPARE(story().chapters()[1].scenes.size(), size_t(2));
            QCOMPARE(story().characters().size(), size_t(1));
            QCOMPARE(MainForm->session().info().author, QStringLiteral("A. Writer"));
            // Checked while the window is still open: the folder is in the settings file as soon
            // as the project is made, not just at the end of the run.
            QVERIFY(settingsIni().contains(QStringLiteral("ProjectDir=") +
                                           QDir::toNativeSeparators(first)));

            // Each scene gets a text of its own, "Text of 1.0" for the first scene of the second
            // chapter, so two that were swapped would show.
            for (int c = 0; c < 2; ++c)
                for (int s = 0; s < 2; ++s) {
                    selectScene(c, s);
                    type(QStringLiteral("Text of %1.%2").arg(c).arg(s));
                }
            selectScene(1, -1);
            type(QStringLiteral("the notes"));
            MainForm->action(QStringLiteral("Save1"))->trigger();
            QCOMPARE(MainForm->StatusBar1->panelText(0), QStringLiteral("Saved."));
            // Scene files are named by identifier, not by place in the outline.
            const int sceneId = story().chapters()[0].scenes[0].Id;
            QCOMPARE(fileText(first + QStringLiteral("/scenes/scene%1.rtf").arg(sceneId)),
                     QStringLiteral("Text of 0.0"));

            chooseFile("SaveAs1", copy);
            QCOMPARE(QDir::cleanPath(MainForm->session().folder()), QDir::cleanPath(copy));
            QCOMPARE(MainForm->StatusBar1->panelText(0),
                     QStringLiteral("Saved to ") +
                         QDir::toNativeSeparators(MainForm->session().folder()));
            // Taken after Save As, with the copy as the current project, and before the windows
            // go.
            saved = story().data();
            texts = sceneTexts();
        }
        testsupport::FreshWindows windows;
        // The second run is given the index file inside the folder, not the folder itself.
        chooseFile("Open1", copy + QStringLiteral("/project.quillary"));
        QCOMPARE(MainForm->windowTitle(), QStringLiteral("Quillary - The Book"));
        QVERIFY(story().data() == saved);
        QCOMPARE(sceneTexts(), texts);
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("the notes"));
        selectScene(1, 1);
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("Text of 1.1"));
    }

    // Each row puts one file into an otherwise empty folder and names a part of the message
    // expected. The damaged index breaks off inside a key and cannot be parsed; the one of format
    // 99 is sound JSON and is refused for its number.
    void openErrorsChangeNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a project")
            << "notes.txt" << QByteArray("hello") << "neither a project folder";
        QTest::newRow("damaged index")
            << "project.quillary" << QByteArray("{\"format\": 1, \"na") << "project.quillary";
        QTest::newRow("newer format")
            << "project.quillary" << QByteArray("{\"format\": 99, \"program\": \"Quillary 9\"}")
            << "newer than this Quillary";
    }
    void openErrorsChangeNothing() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir temp;
        QFile f(temp.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();

        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        // Gives the Untitled story something to lose: with an empty outline, an open that cleared
        // it before failing would go unnoticed.
        story().addChapters(2);
        // A copy, not a reference, which would be compared with itself afterwards.
        const model::StoryData before = story().data();
        const QString title = MainForm->windowTitle();
        testsupport::BoxAnswer answer(QMessageBox::Ok);
        QVERIFY(!MainForm->OpenProject(f.fileName()));
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.first().caption, QStringLiteral("Error"));
        QVERIFY2(answer.first().text.contains(message), qPrintable(answer.first().text));
        QVERIFY(story().data() == before);
        QCOMPARE(MainForm->windowTitle(), title);
        QVERIFY(MainForm->session().isUntitled());
    }

    // Another instance holds the project: the box names it; the author may
    // open it read-only or cancel.
    void lockedProjectOpensReadOnlyOrNot() {
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("Held"));
        // A second Project object in this same process plays the other instance. It holds the
        // folder until it is destroyed at the end of the test, so both attempts below meet the
        // lock.
        project::Project other;
        other.create(folder, {QStringLiteral("Held"), {}, 1, 1, 0, 0, 0});

        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        {
            testsupport::BoxAnswer cancel(QMessageBox::Cancel);
            QVERIFY(!MainForm->OpenProject(folder));
            QCOMPARE(cancel.count(), 1);
            // The holder lives in this process, so the number the box must name is our own.
            QVERIFY(
                cancel.first().text.contains(QString::number(QCoreApplication::applicationPid())));
            QVERIFY(cancel.first().text.contains(QSysInfo::machineHostName()));
            // The other window is titled with the project's name.
            QVERIFY2(cancel.first().text.contains(QStringLiteral("window \"Quillary - Held\"")),
                     qPrintable(cancel.first().text));
            // Cancel has loaded nothing into the empty Untitled story.
            QVERIFY(story().chapters().empty());
        }
        testsupport::BoxAnswer open(QMessageBox::Open);
        QVERIFY(MainForm->OpenProject(folder));
        QVERIFY(MainForm->session().isReadOnly());
        // The one chapter that create() was asked for above, so the project really was read.
        QCOMPARE(story().chapters().size(), size_t(1));
        QCOMPARE(MainForm->windowTitle(), QStringLiteral("Quillary - Held"));
    }

    // A story begun without a project is there again in the next run; a
    // fresh account starts empty and leaves nothing behind.
    void untitledStoryComesBack() {
        const QString untitled = TConfigForm::settingsFolder() + QStringLiteral("Untitled");
        {
            testsupport::FreshWindows windows;
            MainForm->StartProjects();
            QCOMPARE(MainForm->windowTitle(), QStringLiteral("Quillary"));
        }
        // Looked at after the first run's windows are gone, so closing an empty story must not
        // make the folder either. init() has removed any folder from before.
        QVERIFY(!QFileInfo::exists(untitled));
        {
            testsupport::FreshWindows windows;
            MainForm->StartProjects();
            const int chapter = story().addChapters(1).front();
            story().addScenes(chapter, 2);
            // No Save is given in this run: the end of the windows has to keep the text.
            selectScene(0, 1);
            type(QStringLiteral("kept across runs"));
        }
        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        QCOMPARE(MainForm->windowTitle(), QStringLiteral("Quillary"));
        QVERIFY(MainForm->session().isUntitled());
        QCOMPARE(story().chapters().size(), size_t(1));
        selectScene(0, 1);
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("kept across runs"));
        // The scene's word count is back too: "kept across runs" is 3 words.
        QCOMPARE(MainForm->ListView1->subItem(1, 1), QStringLiteral("3"));
    }

    // A scene reaches the disk a pause after typing stops, and at the
    // latest 30 s after its first unsaved change while typing goes on.
    void autosaveAfterPauseAndWhileTyping() {
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("Auto"));
        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        MainForm->configuration().update([](settings::Settings& s) {
            s.projectChapters = 1;
            s.projectScenes = 2;
        });
        newThroughMenu(QStringLiteral("Auto"), folder);
        qint64 now = 1000;
        // The session takes ownership of the clock on the next line. The plain pointer is kept to
        // move the time on and is good for as long as the session holds that clock.
        auto* time = new ManualTime(&now);
        MainForm->session().setTimeSource(std::unique_ptr<project::TimeSource>(time));
        const int scene = story().chapters()[0].scenes[0].Id;
        const QString file = folder + QStringLiteral("/scenes/scene%1.rtf").arg(scene);
        // Writes may still be under way when the clock has been advanced, so they are waited for
        // before the file is read.
        const auto onDisk = [&] {
            MainForm->session().project().waitForWrites();
            return fileText(file);
        };

        selectScene(0, 0);
        type(QStringLiteral("paused"));
        // At 1.9 s after the last key nothing is written, and the empty string shows that the
        // scene's file exists without words. The next 0.1 s completes a pause of 2 s and "paused"
        // is on disk.
        time->advance(1900);
        QCOMPARE(onDisk(), QString());
        time->advance(100);
        QCOMPARE(onDisk(), QStringLiteral("paused"));

        // The keys come 1 s apart, so the 2 s pause is never reached and the other limit must act.
        // After 29 rounds the first unsaved " x" is 29 s old and the file still reads "paused"; "
        // y" and one more second make it 30 s, and all of it is written.
        for (int second = 0; second < 29; ++second) {
            type(QStringLiteral(" x"));
            time->advance(1000);
        }
        QCOMPARE(onDisk(), QStringLiteral("paused"));
        type(QStringLiteral(" y"));
        time->advance(1000);
        QVERIFY(onDisk().endsWith(QStringLiteral("x y")));

        // A switch saves the scene left at once.
        type(QStringLiteral(" z"));
        // The clock is not advanced after " z", so it is the switch that writes it.
        selectScene(0, 1);
        QVERIFY(onDisk().endsWith(QStringLiteral("y z")));
    }

    // Close saves and leaves an empty Untitled window; Options renames,
    // keeps the contact lines and copies the cover picked into the project.
    void closeAndOptions() {
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("Opt"));
        const QString moved = temp.filePath(QStringLiteral("Moved"));
        const QString picked = temp.filePath(QStringLiteral("art.jpg"));
        QImage art(20, 30, QImage::Format_RGB32);
        art.fill(Qt::darkRed);
        QVERIFY(art.save(picked, "JPEG"));
        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        newThroughMenu(QStringLiteral("Opt"), folder);
        {
            testsupport::DialogAnswer answer([&](QWidget*) {
                ProjectForm->Edit2->setText(QStringLiteral("Renamed"));
                ProjectForm->Edit3->setText(QStringLiteral("Someone"));
                // The empty line and the line end at the close are there to be dropped: two
                // contact lines are expected back.
                ProjectForm->ContactEdit->setPlainText(QStringLiteral("Someone\n\n9 Elm Row\n"));
                ProjectForm->CoverPicked = picked;
                ProjectForm->CoverEdit->setText(picked);
                // Another folder in the options moves the project: below, the index is gone from
                // the old folder and present in the new one.
                ProjectForm->Edit1->setText(QDir::toNativeSeparators(moved));
                ProjectForm->Button2->click();
            });
            MainForm->action(QStringLiteral("Options1"))->trigger();
            QVERIFY(answer.seen());
        }
        QCOMPARE(MainForm->windowTitle(), QStringLiteral("Quillary - Renamed"));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/project.quillary")));
        QVERIFY(QFileInfo::exists(moved + QStringLiteral("/project.quillary")));
        selectScene(0, 0);
        type(QStringLiteral("before closing"));
        // Noted before closing, because the story is empty afterwards.
        const int scene = story().chapters()[0].scenes[0].Id;

        MainForm->button(QStringLiteral("ToolButton5"))->click();
        QCOMPARE(MainForm->windowTitle(), QStringLiteral("Quillary"));
        QVERIFY(story().chapters().empty());
        QCOMPARE(MainForm->ListView2->rowCount(), 0);
        QCOMPARE(fileText(moved + QStringLiteral("/scenes/scene%1.rtf").arg(scene)),
                 QStringLiteral("before closing"));
        // Read by a Project of its own and not through the window, so the values compared are
        // those on disk.
        project::Project reopened;
        reopened.open(moved);
        QCOMPARE(reopened.info().name, QStringLiteral("Renamed"));
        QCOMPARE(reopened.info().author, QStringLiteral("Someone"));
        QCOMPARE(reopened.settings().contactLines, (QStringList{"Someone", "9 Elm Row"}));
        // The picture picked was art.jpg; in the project it goes by the name cover.jpg. Loading it
        // as an image below shows that it is a readable picture and not just a file of that name.
        QCOMPARE(reopened.settings().coverImage, QStringLiteral("cover.jpg"));
        QVERIFY(!QImage(moved + QStringLiteral("/cover.jpg")).isNull());
    }

    void printTheBook_data() {
        QTest::addColumn<bool>("numbers");  // the Output page's chapter and scene numbers
        QTest::newRow("Output options off") << false;
        QTest::newRow("chapter and scene numbers") << true;
    }
    // The printout is the book the PDF export makes, with the Output
    // options of the settings, everything typed saved first; printed in
    // black on white under a dark theme.
    void printTheBook() {
        QFETCH(bool, numbers);
        // The printout is read back with these two programs, so without either of them the test is
        // skipped, not failed.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("poppler-utils are not installed");
        QTemporaryDir dir;  // outlives the windows, which hold its project
        testsupport::FreshWindows windows;
        MainForm->configuration().update([numbers](settings::Settings& s) {
            s.outputChapterShow = numbers;
            s.outputSceneShow = numbers;
        });
        testsupport::makeTwoSceneProject(dir.filePath(QStringLiteral("Book")));
        const int second = story().addChapters(1).front();
        story().addScenes(second, 1);
        selectScene(1, 0);
        type(QStringLiteral("last words"));  // not saved yet
        const auto& chapters = story().chapters();
        const QString first = chapters[0].chapter.Name;
        const QString scene = chapters[0].scenes[0].Name;
        const QString last = chapters[1].chapter.Name;
        // Pieces of the book in the order they must come, not its whole text. With the numbers on,
        // a scene has a heading such as "1. " and its name; with them off its name is not printed
        // at all.
        const QStringList order =
            numbers
                ? QStringList{"1. " + first, "1. " + scene, "The first scene.", "2. " + last,
                              "last words"}
                : QStringList{first, "The first scene.", "The second scene.", last, "last words"};

        platform::ThemeManager& themes = platform::ThemeManager::instance();
        const QString theme = themes.activeName();
        themes.setStyle(QStringLiteral("Windows10 Dark"));
        // The theme is shared by the whole process, and a failing check returns early. The guard
        // puts the old theme back on that way out too, so later tests do not run in the dark one.
        const auto restore = qScopeGuard([&] { themes.setStyle(theme); });
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(MainForm->button(QStringLiteral("ToolButton6"))->isEnabled());
        testsupport::DialogAnswer answer([&](QWidget* d) {
            // The last printer of the dialog prints to a PDF file.
            auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(printers && file);
            // The printer is chosen before the file name is set, so whatever the choice does to
            // the name field, the test's path is the one that stands.
            printers->setCurrentIndex(printers->count() - 1);
            file->setText(pdf);
            qobject_cast<QDialog*>(d)->accept();
        });
        MainForm->button(QStringLiteral("ToolButton6"))->click();
        QVERIFY(answer.seen());

        QProcess text;
        // The last argument, "-", sends the text to standard output in place of a file.
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        // Ligatures come back as their letters.
        const QString book = QString::fromUtf8(text.readAllStandardOutput())
                                 .normalized(QString::NormalizationForm_KC)
                                 .simplified();
        // Each search starts where the piece before was found, so a piece that comes too early in
        // the book gives -1 and is named in the failure along with the text.
        qsizetype at = 0;
        for (const QString& part : order) {
            at = book.indexOf(part, at);
            QVERIFY2(at >= 0, qPrintable(part + QStringLiteral(" in ") + book));
        }
        // The scene's name appears exactly when the numbers are on.
        QCOMPARE(book.contains(scene), numbers);

        // The title page's title, above the page number, is dark.
        QVERIFY(pdftest::darkPixelsAbove(pdf, 1) > 0);
    }
};

QTEST_MAIN(TestProjects)
#include "test_projects.moc"
