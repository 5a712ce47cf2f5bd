// Where the text goes: the line over the notes, the place a project was
// left at when it opens again, and the Recent Projects menu.

#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "config/configform.h"
#include "config/settingsstore.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "project/files.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

using testsupport::selectOnly;
using testsupport::selectScene;
using testsupport::story;

namespace {

void removeUntitled() {
    QDir(TConfigForm::settingsFolder() + QStringLiteral("Untitled")).removeRecursively();
}

// Works on the text alone, so it also serves for folders that do not exist. On Windows
// "C:\Books\First\" becomes "C:/Books/First", which lets paths from different sources be compared.
QString cleaned(const QString& folder) {
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

// Reads the list held in memory and keeps its order, newest first.
QStringList recentFolders() {
    QStringList folders;
    for (const settings::RecentProject& p : MainForm->configuration().current().recentProjects)
        folders << cleaned(p.folder);
    return folders;
}

// textCursor() returns a copy, so the moved cursor has to be set back on the editor to take
// effect. Setting the position also drops any selection.
void putCaret(int position) {
    QTextCursor cursor = MainForm->RichEdit1->textCursor();
    cursor.setPosition(position);
    MainForm->RichEdit1->setTextCursor(cursor);
}

}  // namespace

class TestPlaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    // Runs before each data row too. Without it, recent projects or an Untitled project from an
    // earlier test would carry over into the next.
    void init() {
        QFile::remove(config::SettingsStore::path());
        removeUntitled();
    }

    // The line says so whenever the notes are shown, however they came to
    // be, and sits right above the text.
    void notesLineOverTheNotesOnly() {
        // Declared before the windows object, so it is destroyed after it, and the project's
        // folder still exists while the windows are torn down. The other tests keep the same
        // order.
        QTemporaryDir temp;
        testsupport::FreshWindows windows;
        testsupport::makeTwoSceneProject(temp.filePath(QStringLiteral("Book")));
        QLabel* line = MainForm->NotesLine;
        QCOMPARE(line->text(), QStringLiteral("Project notes - select a scene to write in it"));
        auto* box = qobject_cast<QVBoxLayout*>(MainForm->Panel11->layout());
        QCOMPARE(box->indexOf(line) + 1, box->indexOf(MainForm->RichEdit1));

        selectScene(0, 1);
        // isVisibleTo() tells whether the line would show if MainForm did, so the check does not
        // depend on the window being on screen.
        QVERIFY(!line->isVisibleTo(MainForm));
        // Row -1 selects the chapter without a scene, which brings up the notes.
        selectScene(0, -1);
        QVERIFY(line->isVisibleTo(MainForm));
        MainForm->action(QStringLiteral("NewSceneAfter1"))->trigger();  // shows the new scene
        QVERIFY(MainForm->session().shownId() != project::NotesId);
        QVERIFY(!line->isVisibleTo(MainForm));
        MainForm->ListView1->selectAll();  // two scenes: the notes again
        QVERIFY(line->isVisibleTo(MainForm));
        MainForm->action(QStringLiteral("ToolButton26Key"))->trigger();  // next scene
        QVERIFY(!line->isVisibleTo(MainForm));
        // Called directly, without touching the lists, to show that the line follows the text on
        // display and not the selection.
        MainForm->ShowText(project::NotesId, 0, 0);
        QVERIFY(line->isVisibleTo(MainForm));
    }

    void reopensWhereItWasLeft_data() {
        QTest::addColumn<int>("sceneRow");  // -1: the chapter's notes
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("sceneGone");  // deleted in another copy since
        QTest::addColumn<int>("chapterShown");
        QTest::addColumn<int>("sceneShown");
        QTest::addColumn<int>("caretShown");
        QTest::newRow("a scene, the caret inside it") << 1 << 7 << false << 0 << 1 << 7;
        QTest::newRow("the first scene, its caret at the end") << 0 << 16 << false << 0 << 0 << 16;
        QTest::newRow("the notes under a chapter") << -1 << 0 << false << 0 << -1 << 0;
        // When the remembered scene cannot be found, nothing is selected at all and the caret goes
        // to 0. The row above differs: there the chapter stays selected.
        QTest::newRow("a scene no longer there") << 1 << 7 << true << -1 << -1 << 0;
    }
    void reopensWhereItWasLeft() {
        QFETCH(int, sceneRow);
        QFETCH(int, caret);
        QFETCH(bool, sceneGone);
        QFETCH(int, chapterShown);
        QFETCH(int, sceneShown);
        QFETCH(int, caretShown);
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("Book"));
        {
            // The inner block ends the first run completely before the second set of windows is
            // made.
            testsupport::FreshWindows windows;
            testsupport::makeTwoSceneProject(folder);
            MainForm->action(QStringLiteral("Save1"))->trigger();  // saved: now a recent project
            // The place is chosen after the save, so it can only be remembered if closing the
            // window records it.
            selectScene(0, sceneRow);
            putCaret(caret);
            QVERIFY(MainForm->close());
        }
        if (sceneGone) {
            // A second store plays the other copy of the program: it loads the file the first run
            // left, gives the newest entry a scene id that the project does not have, and saves
            // the list again.
            config::SettingsStore other;
            other.load();
            other.saveRecent([](auto& list) { list.front().sceneId = 424242; });
        }
        testsupport::FreshWindows windows;
        MainForm->StartProjects(folder);  // as named on the command line
        QCOMPARE(cleaned(MainForm->session().folder()), cleaned(folder));
        // A selection of nothing is an empty list, so -1 must not be turned into a vector holding
        // -1.
        const std::vector<int> noRows;
        QCOMPARE(MainForm->ListView2->selectedRows(),
                 chapterShown < 0 ? noRows : std::vector<int>{chapterShown});
        QCOMPARE(MainForm->ListView1->selectedRows(),
                 sceneShown < 0 ? noRows : std::vector<int>{sceneShown});
        // The expected id is looked up in the reopened story, so this must come after
        // StartProjects. With sceneShown at 1 it is the id of the second scene in the first
        // chapter.
        const int shownId =
            sceneShown < 0 ? project::NotesId : story().chapters()[0].scenes[sceneShown].Id;
        QCOMPARE(MainForm->session().shownId(), shownId);
        QCOMPARE(MainForm->RichEdit1->textCursor().position(), caretShown);
        QCOMPARE(MainForm->NotesLine->isVisibleTo(MainForm), sceneShown < 0);
    }

    // Newest first, a project that is gone greyed with its path; choosing
    // one opens it at its place and puts it first; Clear list empties it.
    void recentMenuOpensAndClears() {
        QTemporaryDir temp;
        const QString first = cleaned(temp.filePath(QStringLiteral("First")));
        // The ampersand is there to test the menu text, where a single one would mark a shortcut
        // letter.
        const QString second = cleaned(temp.filePath(QStringLiteral("Second & More")));
        const QString gone = cleaned(temp.filePath(QStringLiteral("Gone")));
        testsupport::FreshWindows windows;
        testsupport::makeTwoSceneProject(first);
        MainForm->session().newProject(second, {});
        QVERIFY(MainForm->OpenProject(first));
        selectScene(0, 1);
        putCaret(4);
        // Opening the second project leaves the first, which has to store its place: scene row 1,
        // caret 4. Choosing it from the menu further down relies on that.
        QVERIFY(MainForm->OpenProject(second));
        // Puts a folder that was never created at the front, standing for a project that has since
        // disappeared.
        MainForm->configuration().saveRecent([&](auto& list) { config::addRecent(list, gone); });
        QCOMPARE(recentFolders(), (QStringList{gone, second, first}));

        QMenu* menu = MainForm->findChild<QMenu*>(QStringLiteral("RecentProjects1"));
        QVERIFY(menu);
        QCOMPARE(menu->menuAction()->text(), QStringLiteral("Recen&t Projects"));
        const QList<QAction*> projects =
            MainForm->findChild<QMenu*>(QStringLiteral("Projects1"))->actions();
        // The submenu has to come directly after Import1 in the Projects menu.
        QCOMPARE(projects.indexOf(menu->menuAction()),
                 projects.indexOf(MainForm->action(QStringLiteral("Import1"))) + 1);
        // Items are numbered from 1 by their place in the list, so RecentProject1 is the newest
        // entry, here the missing folder.
        QAction* goneItem = MainForm->action(QStringLiteral("RecentProject1"));
        QVERIFY(!goneItem->isEnabled());
        QVERIFY(goneItem->text().contains(QDir::toNativeSeparators(gone)));
        QAction* secondItem = MainForm->action(QStringLiteral("RecentProject2"));
        QVERIFY(secondItem->isEnabled());
        // "&2" makes the digit the shortcut, while "&&" displays one literal ampersand.
        QCOMPARE(secondItem->text(), QStringLiteral("&2 Second && More"));
        QCOMPARE(MainForm->action(QStringLiteral("RecentProject3"))->text(),
                 QStringLiteral("&3 First"));

        MainForm->action(QStringLiteral("RecentProject3"))->trigger();
        QCOMPARE(cleaned(MainForm->session().folder()), first);
        QCOMPARE(MainForm->ListView1->selectedRows(), std::vector<int>{1});
        QCOMPARE(MainForm->RichEdit1->textCursor().position(), 4);
        // The chosen project moves from third to first, and the other two keep their order behind
        // it.
        QCOMPARE(recentFolders(), (QStringList{first, gone, second}));
        // Looked up again by name, since the numbers belong to positions and not to projects.
        QCOMPARE(MainForm->action(QStringLiteral("RecentProject1"))->text(),
                 QStringLiteral("&1 First"));

        MainForm->action(QStringLiteral("ClearRecent1"))->trigger();
        QVERIFY(recentFolders().isEmpty());
        // Once the list is empty the numbered item can no longer be found, and the clear command
        // itself is greyed.
        QVERIFY(!MainForm->action(QStringLiteral("RecentProject1")));
        QVERIFY(!MainForm->action(QStringLiteral("ClearRecent1"))->isEnabled());
        // Read afresh from the file, to show that clearing reaches the disk and not just the
        // settings in memory.
        QVERIFY(
            config::SettingsStore::read(config::SettingsStore::path()).recentProjects.isEmpty());
    }

    // Eight at most, each once: saving again or opening an open project
    // does not repeat it.
    void keepsTheLastEight() {
        QTemporaryDir temp;
        testsupport::FreshWindows windows;
        testsupport::makeTwoSceneProject(temp.filePath(QStringLiteral("P0")));
        QStringList expected;
        for (int i = 1; i <= 9; ++i) {
            const QString folder = cleaned(temp.filePath(QStringLiteral("P%1").arg(i)));
            MainForm->session().newProject(folder, {});
            // Saving twice checks that the second save does not add the same folder again.
            MainForm->action(QStringLiteral("Save1"))->trigger();
            MainForm->action(QStringLiteral("Save1"))->trigger();
            expected.prepend(folder);
        }
        // The loop has built nine folders, P9 down to P1. Dropping the last leaves P9 to P2, the
        // eight that should remain.
        expected.removeLast();
        QCOMPARE(recentFolders(), expected);
        QVERIFY(MainForm->action(QStringLiteral("RecentProject8")));
        QVERIFY(!MainForm->action(QStringLiteral("RecentProject9")));
    }
};

// Supplies main(). The moc output is included after it because the Q_OBJECT class is declared in a
// source file, not a header.
QTEST_MAIN(TestPlaces)
#include "test_places.moc"
