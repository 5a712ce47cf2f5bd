/*
 * Checks the main window through its widgets: the state and sizes it starts with, the wording of
 * its lists, menus and toolbars, and what a few buttons and commands do. Each test makes its own
 * FreshWindows and then reaches the window through the global MainForm, so no test builds on what
 * another one left. Widgets are found as members, through button() and action(), or by object name
 * with findChild, which makes the object names part of what is tested. The table tests take their
 * rows from the function of the same name ending in _data. Tests that can raise a message box or a
 * dialog set up its answer before the step that could open it.
 */
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/calendarpicker.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "platform/statusbar.h"
#include "platform/wraptoolbar.h"
#include "project/project.h"
#include "tests/support/testsupport.h"

using platform::ReportList;

// Qt Test runs the private slots in the order they are declared, and a failed check returns from
// the slot at once. The helpers are therefore local objects, whose destructors still run when a
// test stops early.
class TestMainForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, ahead of the first test and so ahead of the first FreshWindows.
    void initTestCase() { testsupport::initApp(); }

    // Looks at the window before any project is opened. It is not shown here, so the checks read
    // stored properties and not what is drawn.
    void startUpState() {
        testsupport::FreshWindows windows;
        QCOMPARE(MainForm->windowTitle(), QStringLiteral("Quillary"));
        QVERIFY(MainForm->RichEdit1->document()->isEmpty());
        QCOMPARE(MainForm->PageControl1->currentIndex(), 0);
        QCOMPARE(MainForm->PageControl1->tabText(0), QStringLiteral("Characters"));
        // No character is selected: its panel, conversions included, is empty.
        QCOMPARE(MainForm->Edit13->text(), QString());
        QCOMPARE(MainForm->Edit14->text(), QString());
        QVERIFY(MainForm->Edit1->isReadOnly());
        QVERIFY(!MainForm->button(QStringLiteral("ToolButton54"))->isChecked());
        QVERIFY(!MainForm->button(QStringLiteral("ToolButton55"))->isChecked());
        // isHidden and not !isVisible: in a window that is not on screen every child counts as not
        // visible, while isHidden tells that the preview itself was hidden and will not appear
        // along with the window.
        QVERIFY(MainForm->RichEdit3->isHidden());
        for (ReportList* list : {MainForm->ListView1, MainForm->ListView2, MainForm->ListView3,
                                 MainForm->ListView4, MainForm->ListView5})
            QCOMPARE(list->rowCount(), 0);
        QCOMPARE(MainForm->StatusBar1->panelCount(), 7);
        for (int i = 0; i < 7; ++i) QVERIFY(MainForm->StatusBar1->panelText(i).isEmpty());
        QCOMPARE(MainForm->CalendarPicker1->hint(), QStringLiteral("select a date"));
        // The parent is checked along with the geometry because a child's position counts from its
        // parent: x 157 and y 25 are measured inside Panel12.
        QCOMPARE(MainForm->CalendarPicker1->parentWidget(), MainForm->Panel12);
        QCOMPARE(MainForm->CalendarPicker1->geometry(), QRect(157, 25, 140, 22));
        // Index -1 means nothing is chosen, and only then does the combo box show its placeholder
        // text.
        QCOMPARE(MainForm->ComboBoxEx1->currentIndex(), -1);
        QCOMPARE(MainForm->ComboBoxEx1->placeholderText(), QStringLiteral("Gender..."));
        // With six entries the last index is 5, so the next check also pins down the end of the
        // list.
        QCOMPARE(MainForm->ComboBoxEx1->count(), 6);
        QCOMPARE(MainForm->ComboBoxEx1->itemText(5), QStringLiteral("Other Minor"));
    }

    // The window has to be shown first, since layouts give their children final sizes only then.
    void initialGeometry() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showExposed(MainForm));
        QCOMPARE(MainForm->centralWidget()->width(), 1110);
        // The two heights are added so that the check covers the area below the menu bar as a
        // whole, however it is split between the central widget and the status bar.
        QCOMPARE(MainForm->centralWidget()->height() + MainForm->StatusBar1->height(), 647);
        QCOMPARE(MainForm->Panel2->width(), 185);
        QCOMPARE(MainForm->Panel1->width(), 283);
        QCOMPARE(MainForm->Panel9->width(), 636);
        QCOMPARE(MainForm->Panel12->height(), 80);
    }

    // One row for each list: its object name, its headers from left to right, their widths in
    // pixels and whether it is sorted. Headers and widths must be equally long, because the test
    // reads both with the same index.
    void listColumns_data() {
        // clang-format off
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<bool>("sorted");
        QTest::newRow("chapters") << "ListView2" << QStringList{"Chapter", "Scenes",     "Words",
                                                                "Total",   "Short Desc", "ID"}
                                  << QList<int>{70, 50, 50, 50, 50, 50} << false;
        QTest::newRow("scenes") << "ListView1"
                                << QStringList{"Scene",  "Short Desc", "Words",     "Total",
                                               "Status", "ID",         "File Name", "ChapterID"}
                                << QList<int>{70, 50, 50, 50, 50, 50, 50, 50} << false;
        QTest::newRow("characters")
            << "ListView3" << QStringList{"Short Name", "Full Name", "Short Desc", "ID"}
            << QList<int>{100, 100, 200, 50} << true;
        QTest::newRow("locations")
            << "ListView4" << QStringList{"Short Name", "Long Name", "Short Desc", "ID"}
            << QList<int>{100, 100, 200, 50} << true;
        QTest::newRow("items") << "ListView5"
                               << QStringList{"Short Name", "Long Name", "Short Desc", "ID"}
                               << QList<int>{100, 100, 100, 25} << false;
        // clang-format on
    }
    void listColumns() {
        QFETCH(QString, list);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, widths);
        QFETCH(bool, sorted);
        testsupport::FreshWindows windows;
        auto* view = MainForm->findChild<ReportList*>(list);
        // Ends the test when no list has that name, before the pointer is used.
        QVERIFY(view);
        // Compared before the loop, which goes by the expected headers alone and would not notice
        // an extra column.
        QCOMPARE(view->columnCount(), headers.size());
        for (int i = 0; i < headers.size(); ++i) {
            QCOMPARE(view->headerItem()->text(i), headers[i]);
            QCOMPARE(view->columnWidth(i), widths[i]);
        }
        QCOMPARE(view->isSorted(), sorted);
        QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    }

    // Captions are written with their "&" access key marks, as the action stores them, and an
    // empty shortcut stands for none. The object names are no guide to the command: Copy1 is Cut,
    // Copy2 is Copy, and DeleteScenes1 reads "Renumber Scenes".
    void menuCaptions_data() {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // Both marks belong to the expected text: it is compared as stored, not as a menu would
        // draw it.
        QTest::newRow("two ampersands") << "ViewEditChapters1"
                                        << "&Mana&ge Chapters..."
                                        << "";
        QTest::newRow("undo") << "Undo1"
                              << "&Undo"
                              << "Ctrl+Z";
        QTest::newRow("redo") << "Redo1"
                              << "&Redo"
                              << "Ctrl+Y";
        QTest::newRow("cut") << "Copy1"
                             << "&Cut"
                             << "Ctrl+X";
        QTest::newRow("copy") << "Copy2"
                              << "C&opy"
                              << "Ctrl+C";
        QTest::newRow("paste") << "Paste1"
                               << "&Paste"
                               << "Ctrl+V";
        QTest::newRow("exit") << "Exit1"
                              << "E&xit"
                              << "";
        QTest::newRow("scene popup renumber") << "DeleteScenes1"
                                              << "Renumber Scenes"
                                              << "";
        QTest::newRow("tools") << "ools1"
                               << "&Tools"
                               << "";
        QTest::newRow("characters") << "Characters1"
                                    << "Cha&racters"
                                    << "";
        QTest::newRow("about") << "About1"
                               << "&About..."
                               << "";
        QTest::newRow("help contents") << "Contents1"
                                       << "&Contents..."
                                       << "F1";
        QTest::newRow("check version") << "CheckForNewVersion1"
                                       << "C&heck For New Version..."
                                       << "";
        QTest::newRow("search replace") << "SearchReplace1"
                                        << "Searc&h and Replace..."
                                        << "Ctrl+H";
        // clang-format on
    }
    void menuCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        testsupport::FreshWindows windows;
        QAction* action = MainForm->action(name);
        // Prints the name looked for, as a null pointer alone would not tell which action is
        // absent.
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->text(), caption);
        // toString gives the portable form by default, so "Ctrl+Z" is expected whatever the
        // language or platform.
        QCOMPARE(action->shortcut().toString(), shortcut);
    }

    // An empty caption stands for a separator, so the rows fix the grouping of a menu as well as
    // its order.
    void popupMenus_data() {
        // clang-format off
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("chapters") << "PopupMenu4"
                                  << QStringList{"Add Chapter",
                                                 "Add Multiple Chapters...",
                                                 "",
                                                 "Renumber Chapters",
                                                 "",
                                                 "Delete Chapter(s)",
                                                 "",
                                                 "Undo",
                                                 "Redo"};
        QTest::newRow("scenes") << "PopupMenu5"
                                << QStringList{
                                       "Add Scene", "Add Multiple Scenes...", "", "Renumber Scenes",
                                       "",          "Delete Scene(s)",        "", "Undo",
                                       "Redo"};
        QTest::newRow("characters")
            << "PopupMenu1" << QStringList{"Add Character", "", "Delete Character(s)"};
        QTest::newRow("locations")
            << "PopupMenu2" << QStringList{"Add Location", "", "Delete Location(s)"};
        QTest::newRow("items") << "PopupMenu3" << QStringList{"Add Item", "", "Delete Item(s)"};
        // clang-format on
    }
    void popupMenus() {
        QFETCH(QString, menu);
        QFETCH(QStringList, captions);
        testsupport::FreshWindows windows;
        auto* popup = MainForm->findChild<QMenu*>(menu);
        QVERIFY(popup);
        QStringList actual;
        // A separator becomes an empty string. "Add Item", separator, "Delete Item(s)" thus reads
        // as three entries, the middle one empty, just as in the table.
        for (QAction* a : popup->actions()) actual << (a->isSeparator() ? QString() : a->text());
        QCOMPARE(actual, captions);
    }

    void toolbarOrder() {
        testsupport::FreshWindows windows;
        // Lists the direct child widgets of a bar. Children are kept in the order they were added,
        // so this gives the order of creation; objects that are not widgets, such as a layout, are
        // passed over.
        const auto names = [](QWidget* bar) {
            QStringList list;
            for (QObject* child : bar->children())
                if (child->isWidgetType()) list << child->objectName();
            return list;
        };
        const QStringList main = names(MainForm->ToolBar1);
        QCOMPARE(main.size(), 28);
        QCOMPARE(main.first(), QStringLiteral("ToolButton1"));
        // Positions count from 0, so mid(9, 3) takes the tenth to twelfth widgets. ToolButton56
        // stands right after ToolButton11, which shows that the numbers in the names do not give
        // the order.
        QCOMPARE(main.mid(9, 3), (QStringList{"ToolButton10", "ToolButton11", "ToolButton56"}));
        QCOMPARE(main.last(), QStringLiteral("ToolButton23"));
        const QStringList editor = names(MainForm->ToolBar2);
        QCOMPARE(editor.size(), 32);
        QCOMPARE(editor.last(), QStringLiteral("ToolButton55"));
        // Icon-only buttons say what they do to assistive technology, and
        // in a tooltip.
        QToolButton* add = MainForm->button(QStringLiteral("ToolButton10"));
        QCOMPARE(add->accessibleName(), QStringLiteral("Add Chapter"));
        QCOMPARE(add->toolTip(), QStringLiteral("Add Chapter"));
        // Without a focus policy a click leaves the keyboard focus where it was, for instance in
        // the text being edited.
        QCOMPARE(add->focusPolicy(), Qt::NoFocus);
        QVERIFY(add->autoRaise());
        QVERIFY(!MainForm->button(QStringLiteral("ToolButton39"))->autoRaise());
    }

    // Each header toggle stays down and brings up the preview; the preview
    // goes again only when both are up.
    void headerTogglesShowThePreview() {
        testsupport::FreshWindows windows;
        // Needed for the isVisible checks below, which hold only when the window itself is on
        // screen.
        QVERIFY(testsupport::showExposed(MainForm));
        QToolButton* chapter = MainForm->button(QStringLiteral("ToolButton54"));
        QToolButton* scene = MainForm->button(QStringLiteral("ToolButton55"));
        QTextEdit* preview = MainForm->RichEdit3;
        chapter->click();
        QVERIFY(chapter->isChecked());
        QVERIFY(preview->isVisible());
        scene->click();
        QVERIFY(scene->isChecked());
        // Chapter goes up first while scene is still down, so the state runs chapter, both, scene,
        // none. The text compared next is then the scene header by itself.
        chapter->click();
        QVERIFY(!chapter->isChecked());
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->toPlainText(), QStringLiteral("Scene 1\n[Scene description]\n"));
        scene->click();
        QVERIFY(!scene->isChecked());
        QVERIFY(preview->isHidden());
    }

    void detailsButtonsCarryHints() {
        testsupport::FreshWindows windows;
        QCOMPARE(MainForm->SpeedButton38->toolTip(), QStringLiteral("Lock or unlock character"));
        QCOMPARE(MainForm->SpeedButton43->toolTip(), QStringLiteral("Discard changes to location"));
        QCOMPARE(MainForm->SpeedButton45->toolTip(), QStringLiteral("Save changes to item"));
        // The lock works on the location shown, and on nothing without one.
        QVERIFY(!MainForm->SpeedButton41->isEnabled());
        MainForm->AddLocation();
        // The lists start empty, so the added location is both row 0 and the front of the story's
        // locations, which the checks below read.
        MainForm->ListView4->setRowSelected(0, true);
        MainForm->SpeedButton41->click();
        QVERIFY(MainForm->SpeedButton41->isChecked());
        // The story is checked as well as the button, because a checked button alone would not
        // prove that the lock reached the data.
        QVERIFY(MainForm->story().locations().front().Locked);
        MainForm->SpeedButton41->click();
        QVERIFY(!MainForm->SpeedButton41->isChecked());
        QVERIFY(!MainForm->story().locations().front().Locked);
    }

    void exitClosesWithoutQuestion() {
        testsupport::FreshWindows windows;
        // The window must be on screen first, or the check that it is no longer visible would pass
        // without Exit doing anything.
        QVERIFY(testsupport::showExposed(MainForm));
        testsupport::BoxAnswer boxes(QMessageBox::Ok);
        MainForm->action(QStringLiteral("Exit1"))->trigger();
        QVERIFY(!MainForm->isVisible());
        QCOMPARE(boxes.count(), 0);
    }

    // A settings folder that cannot be made is said once at start, though the
    // settings are read twice and the project folder is remembered.
    void missingSettingsFolderSaidOnce() {
        QTemporaryDir temp;
        const QByteArray appdata = qgetenv("APPDATA");
        // filePath only puts the name together; the folder is never made here, which is what the
        // test depends on.
        const QString missing = temp.filePath(QStringLiteral("missing"));
        // Set before FreshWindows, so that the windows already find the missing folder when they
        // are made.
        qputenv("APPDATA", missing.toLocal8Bit());
        const QString project = temp.filePath(QStringLiteral("Book"));
        project::Project().create(project, {QStringLiteral("Book"), {}, 1, 1, 0, 0, 0});
        // Three answers for one expected box, which leaves room for repeats that the count at the
        // end would report. It is declared outside the block so that boxes raised while the
        // windows go away count too.
        testsupport::BoxAnswer boxes({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
        {
            // The block ends the life of the windows before APPDATA gets its former value back, so
            // they see the missing folder throughout.
            testsupport::FreshWindows windows;
            MainForm->StartProjects(project);
            QVERIFY(testsupport::showActive(MainForm));
            // Shows that the handling of the first showing has run, so the count below covers it.
            QVERIFY(!MainForm->FirstShow);
            QCOMPARE(MainForm->windowTitle(), QStringLiteral("Quillary - Book"));
        }
        qputenv("APPDATA", appdata);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("Could not create configuration path ") +
                                         missing + QStringLiteral("/Quillary/"));
    }

    void commandsWithoutActionChangeNothing_data() {
        // clang-format off
        QTest::addColumn<QString>("name");
        for (const char* name : {"Copy1", "Copy2", "Paste1"})
            QTest::newRow(name) << name;
        // clang-format on
    }
    void commandsWithoutActionChangeNothing() {
        QFETCH(QString, name);
        testsupport::FreshWindows windows;
        // With text selected and other text on the clipboard, Cut, Copy or
        // Paste reaching the editor would change one of them.
        MainForm->RichEdit1->setPlainText(QStringLiteral("text"));
        MainForm->RichEdit1->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        // A copy and not a reference, so that it keeps the state from before the command. It is
        // taken after the editor is filled, which leaves the test's own change out of the
        // comparison.
        const model::StoryData story = MainForm->story().data();
        testsupport::BoxAnswer boxes(QMessageBox::Ok);
        // Closes a dialog that should not have come, so that a modal one cannot hold up the test;
        // seen() then reports it.
        testsupport::DialogAnswer dialogs([](QWidget* w) { w->close(); });
        if (QAction* action = MainForm->action(name))
            action->trigger();
        else
            MainForm->button(name)->click();
        // Lets queued events run, so that a box, dialog or change that comes late still falls
        // before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!dialogs.seen());
        // Cut would empty the editor and Paste would turn "text" into "clip"; Copy leaves the
        // editor alone and would show only on the clipboard, which is why both are checked.
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("text"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clip"));
        QVERIFY(MainForm->story().data() == story);
    }
};

// Supplies main() with an application object, which widgets need. The moc file is included after
// it because a class with Q_OBJECT declared in a source file has its generated code compiled
// there.
QTEST_MAIN(TestMainForm)
#include "test_mainform.moc"
