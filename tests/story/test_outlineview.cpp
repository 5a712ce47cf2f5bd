// Each outline operation of the window against the story and the lists
// together: what it does to the records, that both lists then show the
// story, that the scene list shows the same after its chapter is selected
// again, and that undo brings back the exact story and redo the changed one.

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>
#include <map>
#include <optional>

#include "dialogs/addchaptersform.h"
#include "dialogs/manageforms.h"
#include "platform/spinedit.h"
#include "tests/story/storywindow.h"
#include "tests/support/testsupport.h"

using namespace storywindow;

namespace {

// The outline as the lists show it, with a status word where it is not a
// new record's: "Chapter 1(Scene 1 Scene 2=Draft) Chapter 2()".
QString outline() {
    // The text is built from the records, not read from the widgets, so a comparison with it
    // checks the story; outlineShown() then checks the lists against that story.
    QStringList parts;
    for (const model::ChapterEntry& entry : story().chapters()) {
        QStringList scenes;
        for (const TScene& scene : entry.scenes)
            scenes << scene.Name + (scene.Status == TSceneStatus::Outline
                                        ? QString()
                                        : u'=' + model::sceneStatusText(scene.Status));
        const TChapter& c = entry.chapter;
        // A chapter that is not Normal gets its status word behind its name, so an unused one
        // without scenes reads "Chapter 3=Unused()".
        parts << c.Name +
                     (c.Status == TChapterStatus::Normal
                          ? QString()
                          : u'=' + model::chapterStatusText(c.Status)) +
                     u'(' + scenes.join(u' ') + u')';
    }
    return parts.join(u' ');
}

// Runs handlers on the modal windows that open one after another, each
// handler on the next one; a handler must close its window.
class ModalScript : public testsupport::ModalPoller {
public:
    explicit ModalScript(std::vector<std::function<void(QWidget*)>> steps)
        : steps_(std::move(steps)) {}
    // Counts the handlers started, since the index moves on before a handler is called. A test
    // compares it with the length of its script to see that each expected window came up.
    int done() const { return done_; }

private:
    void onModal(QWidget* modal) override {
        // A handler that waits for something runs the event loop, and with
        // it this poller, on the window it is still handling.
        if (busy_) return;
        // Once the handlers are used up the poller stops, so a window that opens later is left
        // alone by this script.
        if (done_ >= int(steps_.size())) return stop();
        busy_ = true;
        // While a handler runs, busy_ keeps the next one from starting. A window meant for the
        // next handler must therefore outlast the current one: if it opened inside a click made
        // here and blocked that click, the script would never reach it.
        steps_[size_t(done_++)](modal);
        busy_ = false;
    }
    std::vector<std::function<void(QWidget*)>> steps_;
    int done_ = 0;
    bool busy_ = false;
};

// Finds the in-place editor of a view, or gives null when none is open; callers use the null to
// wait for the closing. Hidden widgets are passed over because Qt deletes a closed editor later,
// so it can still be a child of the viewport for a while.
QWidget* openEditor(QAbstractItemView* view) {
    for (QWidget* w : view->viewport()->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
            return w;
    return nullptr;
}

// Types into a cell of a manage table through its editor, as the author does.
void editCell(QTableWidget* table, int row, int column, const QString& text) {
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    auto* editor = qobject_cast<QLineEdit*>(openEditor(table));
    // A failed check returns from this helper only. The failure is recorded, but the caller
    // carries on with its next statement.
    QVERIFY(editor);
    editor->selectAll();
    // The old text is removed by a key of its own, so that an empty `text` really leaves an empty
    // cell; typing nothing over a selection would keep the old name.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The wait runs the event loop until the editor is gone. Without it the next edit could find
    // this editor still open, or the dialog could be accepted before the text has reached the
    // table.
    QTRY_VERIFY(!openEditor(table));
}

// `status` is used as a position in the combo box, and callers pass the number of an enum value,
// so the box has to list the statuses in the order of the enum.
void pickStatus(QTableWidget* table, int row, int status) {
    table->setCurrentCell(row, TOutlineTableForm::StatusColumn);
    table->editItem(table->item(row, TOutlineTableForm::StatusColumn));
    auto* box = qobject_cast<QComboBox*>(openEditor(table));
    QVERIFY(box);
    box->setCurrentIndex(status);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(!openEditor(table));
}

// Reads one column from top to bottom. Each of its cells must hold an item, because item() gives
// null for a cell that was never filled.
QStringList column(QTableWidget* table, int c) {
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) texts << table->item(r, c)->text();
    return texts;
}

// F2 on a row, the text typed, then `key`.
void renameInPlace(ReportList* list, int row, const QString& text, Qt::Key key) {
    // The click makes the row current, and F2 opens the editor on the current row. It also leaves
    // the row selected, so renaming a chapter changes which scenes are shown.
    clickSelect(list, {row});
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(openEditor(list));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    // Return and Enter commit the text and Escape drops it, but all three close the editor, so the
    // same wait serves each of them.
    QTest::keyClick(editor, key);
    QTRY_VERIFY(!openEditor(list));
    // The list hands the text on once the editor has closed.
    QCoreApplication::processEvents();
}

// Calls the window's drop handlers directly, without a mouse drag. The rows that move are those
// selected in `source`, so the selection must be made first; a negative `row` gives a point below
// the last row.
void dropOnto(ReportList* target, ReportList* source, int row) {
    const QPoint at = row >= 0 ? rowPoint(target, row) : belowRows(target);
    if (target == MainForm->ListView2)
        MainForm->ListView2DragDrop(source, at);
    else
        MainForm->ListView1DragDrop(source, at);
}

// The answerer has to exist before the command runs, because the question is asked while trigger()
// is still at work. A count other than 1 means the command asked nothing or asked again.
void yesTo(const QString& command) {
    testsupport::BoxAnswer yes(QMessageBox::Yes);
    trigger(command);
    QCOMPARE(yes.count(), 1);
}

void addMany(const QString& command, int n) {
    // The cast is unchecked, so `command` must be one that opens a TMultipleAddForm.
    testsupport::DialogAnswer answer([n](QWidget* dialog) {
        static_cast<TMultipleAddForm*>(dialog)->SpinEdit1->setValue(n);
        static_cast<TMultipleAddForm*>(dialog)->Button1->click();
    });
    trigger(command);
    QVERIFY(answer.seen());
}

using Operation = std::function<void()>;

// The keys must match the row names of operation_data() letter for letter, since operation() looks
// them up with at(), which throws for an unknown name. The map is built once for the whole run,
// but its functions capture no window: they read MainForm when called and so work on the windows
// of the current test.
const std::map<QString, Operation>& operations() {
    static const std::map<QString, Operation> ops = {
        {"delete a scene",
         [] {
             // Row 1 is Scene 2, so Scene 1 and Scene 3 remain.
             clickSelect(MainForm->ListView1, {1});
             yesTo("DeleteScenes3");
         }},
        {"delete the selected chapter", [] { yesTo("DeleteChapters2"); }},
        {"delete two chapters",
         [] {
             clickSelect(MainForm->ListView2, {0, 1});
             yesTo("DeleteChapters1");
         }},
        {"renumber scenes",
         [] {
             // Chapter 2 is selected so that only its scenes are renumbered: Scene 4 and Scene 5
             // become Scene 1 and Scene 2, while Chapter 1 keeps its own scenes of those names.
             clickSelect(MainForm->ListView2, {1});
             trigger("DeleteScenes1");
         }},
        {"renumber chapters after a drop",
         [] {
             // The drop puts Chapter 1 last, giving Chapter 2, Chapter 3, Chapter 1. Renumbering
             // then names them by position, so Scene 4 and Scene 5 end up under "Chapter 1" and
             // Scene 1 to 3 under "Chapter 3". Drop and renumbering are one undo step each.
             clickSelect(MainForm->ListView2, {0});
             dropOnto(MainForm->ListView2, MainForm->ListView2, -1);
             trigger("RenumberChapters1");
         }},
        {"reorder scenes",
         [] {
             // The row goes in front of the one it is dropped on, which gives Scene 3, Scene 1,
             // Scene 2.
             clickSelect(MainForm->ListView1, {2});
             dropOnto(MainForm->ListView1, MainForm->ListView1, 0);
         }},
        {"reorder chapters",
         [] {
             clickSelect(MainForm->ListView2, {2});
             dropOnto(MainForm->ListView2, MainForm->ListView2, 0);
         }},
        {"move scenes to another chapter",
         [] {
             // Scene 1 and Scene 3 go behind Scene 4 and Scene 5 in their list order, and Scene 2
             // stays alone in the shown chapter.
             clickSelect(MainForm->ListView1, {0, 2});
             dropOnto(MainForm->ListView2, MainForm->ListView1, 1);
         }},
        {"scenes dropped below the chapters",
         [] {
             // There is no chapter at that point to take the scene, so the story stays equal and
             // no undo step is made.
             clickSelect(MainForm->ListView1, {0});
             dropOnto(MainForm->ListView2, MainForm->ListView1, -1);
         }},
        {"add a chapter", [] { trigger("AddChapter1"); }},
        {"add a scene", [] { trigger("AddScene1"); }},
        {"add 3 chapters", [] { addMany("AddMultipleChapters1", 3); }},
        {"add 3 scenes", [] { addMany("AddScenes1", 3); }},
        {"rename a chapter",
         [] { renameInPlace(MainForm->ListView2, 1, "Arrival", Qt::Key_Return); }},
        {"rename a scene",
         [] { renameInPlace(MainForm->ListView1, 2, "The storm", Qt::Key_Enter); }},
        {"rename cancelled", [] { renameInPlace(MainForm->ListView1, 2, "Lost", Qt::Key_Escape); }},
        {"empty name refused",
         [] {
             // Two spaces are typed rather than nothing, which shows that a blank name counts as
             // empty. The name is handed on only after the editor has closed, hence the wait for
             // the box.
             testsupport::BoxAnswer error(QMessageBox::Ok);
             renameInPlace(MainForm->ListView2, 0, "  ", Qt::Key_Return);
             QTRY_COMPARE(error.count(), 1);
             QCOMPARE(error.first().text, QStringLiteral("A name cannot be empty."));
             QCOMPARE(error.first().icon, QMessageBox::Critical);
         }},
        {"manage chapters",
         [] {
             // The function runs while the dialog is open, inside trigger(). The checks after
             // trigger() see the story once the dialog has been closed.
             testsupport::DialogAnswer answer([](QWidget* dialog) {
                 auto* form = qobject_cast<TChaptersForm*>(dialog);
                 QVERIFY(form);
                 QCOMPARE(form->windowTitle(), QStringLiteral("Manage Chapters"));
                 QCOMPARE(column(form->Table, 0),
                          (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
                 QCOMPARE(column(form->Table, 2), (QStringList{"Normal", "Normal", "Normal"}));
                 editCell(form->Table, 0, TOutlineTableForm::NameColumn, "Departure");
                 editCell(form->Table, 2, TOutlineTableForm::ShortDescColumn, "An aside");
                 pickStatus(form->Table, 2, int(TChapterStatus::UnusedChapter));
                 // One click applies all the edits made above, and the table of expected results
                 // allows just one undo step for them together.
                 form->Button1->click();
             });
             trigger("ViewEditChapters1");
             QVERIFY(answer.seen());
             // outline() does not print short descriptions, so this edit has to be checked on the
             // record itself.
             QCOMPARE(story().chapters()[2].chapter.ShortDesc, QStringLiteral("An aside"));
         }},
        {"manage scenes",
         [] {
             testsupport::DialogAnswer answer([](QWidget* dialog) {
                 auto* form = qobject_cast<TScenesForm*>(dialog);
                 QVERIFY(form);
                 QCOMPARE(form->windowTitle(), QStringLiteral("Manage Scenes"));
                 QCOMPARE(column(form->Table, 0), (QStringList{"Scene 1", "Scene 2", "Scene 3"}));
                 editCell(form->Table, 1, TOutlineTableForm::NameColumn, "Opening");
                 // The two statuses differ, so a status written to the wrong row would show in the
                 // outline as well as in the list.
                 pickStatus(form->Table, 1, int(TSceneStatus::Edit2));
                 pickStatus(form->Table, 2, int(TSceneStatus::Done));
                 form->Button1->click();
             });
             trigger("ManageScenes1");
             QVERIFY(answer.seen());
             // The Status cell shows the words.
             QCOMPARE(MainForm->ListView1->subItem(1, 3), QStringLiteral("Edit 2"));
         }},
        {"manage cancelled",
         [] {
             testsupport::DialogAnswer answer([](QWidget* dialog) {
                 auto* form = qobject_cast<TScenesForm*>(dialog);
                 // Something must be edited before Button2 is clicked; otherwise a cancel that
                 // applied the edits would pass unnoticed.
                 editCell(form->Table, 0, TOutlineTableForm::NameColumn, "Gone");
                 form->Button2->click();
             });
             MainForm->button(QStringLiteral("ToolButton57"))->click();
             QVERIFY(answer.seen());
         }},
        {"manage with an empty name",
         [] {
             // The refusal is shown and the dialog comes back with the edits.
             ModalScript script({
                 [](QWidget* dialog) {
                     auto* form = qobject_cast<TChaptersForm*>(dialog);
                     editCell(form->Table, 0, TOutlineTableForm::ShortDescColumn, "Kept");
                     editCell(form->Table, 1, TOutlineTableForm::NameColumn, "");
                     // The dialog is accepted with the name of row 1 empty. The error box is the
                     // next modal window and the dialog the one after, so each has its own handler
                     // below.
                     form->Button1->click();
                 },
                 [](QWidget* box) {
                     auto* error = qobject_cast<QMessageBox*>(box);
                     QVERIFY(error);
                     QCOMPARE(error->windowTitle(), QStringLiteral("Error"));
                     QCOMPARE(error->text(), QStringLiteral("A name cannot be empty."));
                     error->button(QMessageBox::Ok)->click();
                 },
                 [](QWidget* dialog) {
                     auto* form = qobject_cast<TChaptersForm*>(dialog);
                     // The description typed in the first round is still there, so the dialog was
                     // not filled afresh from the story.
                     QCOMPARE(form->Table->item(0, 1)->text(), QStringLiteral("Kept"));
                     editCell(form->Table, 1, TOutlineTableForm::NameColumn, "Middle");
                     form->Button1->click();
                 },
             });
             MainForm->button(QStringLiteral("ToolButton11"))->click();
             // A count of 1 would mean that no refusal was shown, and 2 that the dialog did not
             // come back after it.
             QCOMPARE(script.done(), 3);
         }},
    };
    return ops;
}

}  // namespace

// operation() runs once for each row of operation_data() and does the same checks each time; the
// other two tests follow a single course of events. Qt Test calls init() before and cleanup()
// after each row, so no row sees the story or the selection left by another.
class TestOutlineView : public QObject {
    Q_OBJECT

    std::optional<testsupport::FreshWindows> windows_;

private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    // Chapter 1 with Scene 1..3, Chapter 2 with Scene 4 and 5, Chapter 3
    // empty; no history; Chapter 1 selected, so its scenes are shown.
    void init() {
        // The new windows must be in place before MainForm or story() is used below.
        windows_.emplace();
        QVERIFY(testsupport::showActive(MainForm));
        const QList<int> chapters = story().addChapters(3);
        story().addScenes(chapters[0], 3);
        story().addScenes(chapters[1], 2);
        // Building the outline must not be undoable: operation() expects canUndo() to be false
        // after exactly `steps` undos.
        story().clearHistory();
        clickSelect(MainForm->ListView2, {0});
    }
    void cleanup() { windows_.reset(); }

    void operation_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("shown");  // the scene list afterwards
        QTest::addColumn<int>("steps");          // undo steps back to the start

        const QString start =
            "Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 2(Scene 4 Scene 5) Chapter 3()";
        const QStringList a{"Scene 1", "Scene 2", "Scene 3"};
        // The row name is also stored as the first column, because the test needs it as a key into
        // operations().
        const auto row = [](const char* name, const QString& after, const QStringList& shown,
                            int steps) {
            QTest::newRow(name) << QString(name) << after << shown << steps;
        };
        row("delete a scene", "Chapter 1(Scene 1 Scene 3) Chapter 2(Scene 4 Scene 5) Chapter 3()",
            {"Scene 1", "Scene 3"}, 1);
        // The deleted chapter was the one shown, so the scene list is left empty; the chapter that
        // moves up is not shown in its place.
        row("delete the selected chapter", "Chapter 2(Scene 4 Scene 5) Chapter 3()", {}, 1);
        row("delete two chapters", "Chapter 3()", {}, 1);
        row("renumber scenes",
            "Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 2(Scene 1 Scene 2) Chapter 3()",
            {"Scene 1", "Scene 2"}, 1);
        row("renumber chapters after a drop",
            "Chapter 1(Scene 4 Scene 5) Chapter 2() Chapter 3(Scene 1 Scene 2 Scene 3)", a, 2);
        row("reorder scenes",
            "Chapter 1(Scene 3 Scene 1 Scene 2) Chapter 2(Scene 4 Scene 5) Chapter 3()",
            {"Scene 3", "Scene 1", "Scene 2"}, 1);
        row("reorder chapters",
            "Chapter 3() Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 2(Scene 4 Scene 5)", {}, 1);
        row("move scenes to another chapter",
            "Chapter 1(Scene 2) Chapter 2(Scene 4 Scene 5 Scene 1 Scene 3) Chapter 3()",
            {"Scene 2"}, 1);
        row("scenes dropped below the chapters", start, a, 0);
        row("add a chapter", start + " Chapter 4()", a, 1);
        // The new name is Scene 6 although the chapter holds only three scenes, because the five
        // scenes of the whole story are counted.
        row("add a scene",
            "Chapter 1(Scene 1 Scene 2 Scene 3 Scene 6) Chapter 2(Scene 4 Scene 5) Chapter 3()",
            {"Scene 1", "Scene 2", "Scene 3", "Scene 6"}, 1);
        row("add 3 chapters", start + " Chapter 4() Chapter 5() Chapter 6()", a, 1);
        row("add 3 scenes",
            "Chapter 1(Scene 1 Scene 2 Scene 3 Scene 6 Scene 7 Scene 8) Chapter 2(Scene 4 Scene 5) "
            "Chapter 3()",
            {"Scene 1", "Scene 2", "Scene 3", "Scene 6", "Scene 7", "Scene 8"}, 1);
        // The list shows Scene 4 and Scene 5 because renaming begins with a click on the row of
        // Chapter 2.
        row("rename a chapter",
            "Chapter 1(Scene 1 Scene 2 Scene 3) Arrival(Scene 4 Scene 5) Chapter 3()",
            {"Scene 4", "Scene 5"}, 1);
        row("rename a scene",
            "Chapter 1(Scene 1 Scene 2 The storm) Chapter 2(Scene 4 Scene 5) Chapter 3()",
            {"Scene 1", "Scene 2", "The storm"}, 1);
        row("rename cancelled", start, a, 0);
        row("empty name refused", start, a, 0);
        row("manage chapters",
            "Departure(Scene 1 Scene 2 Scene 3) Chapter 2(Scene 4 Scene 5) Chapter 3=Unused()", a,
            1);
        row("manage scenes",
            "Chapter 1(Scene 1 Opening=Edit 2 Scene 3=Done) Chapter 2(Scene 4 Scene 5) Chapter 3()",
            {"Scene 1", "Opening", "Scene 3"}, 1);
        row("manage cancelled", start, a, 0);
        row("manage with an empty name",
            "Chapter 1(Scene 1 Scene 2 Scene 3) Middle(Scene 4 Scene 5) Chapter 3()", a, 1);
    }
    void operation() {
        QFETCH(QString, operation);
        QFETCH(QString, after);
        QFETCH(QStringList, shown);
        QFETCH(int, steps);
        // A copy, since the story itself is changed by the operation and is compared with this
        // state again after the undos.
        const model::StoryData before = story().data();

        operations().at(operation)();

        QCOMPARE(outline(), after);
        QVERIFY(outlineShown());
        QCOMPARE(captions(MainForm->ListView1), shown);
        const model::StoryData changed = story().data();
        // Checks both directions: a row with 0 steps must leave the story equal, and a row with
        // steps must really have changed it.
        QCOMPARE(changed == before, steps == 0);

        // Selecting another chapter and this one again shows the same rows.
        const int shownId = MainForm->shownChapterId();
        // The id is -1 when no chapter is shown, as after the shown one was deleted; there is
        // nothing to select again then.
        if (shownId != -1) {
            const int pos = story().chapterPosition(shownId);
            // Any other row will do: row 1 when the shown chapter is first, row 0 otherwise. A
            // shown chapter at position 0 therefore needs a second chapter below it.
            clickSelect(MainForm->ListView2, {pos == 0 ? 1 : 0});
            QVERIFY(MainForm->shownChapterId() != shownId);
            clickSelect(MainForm->ListView2, {pos});
            QCOMPARE(captions(MainForm->ListView1), shown);
            QVERIFY(outlineShown());
        }

        // Ctrl+Z in the chapter list goes back step by step to the very
        // story of the start; the popup's Redo brings the change back.
        MainForm->ListView2->setFocus();
        for (int i = 0; i < steps; ++i) {
            QVERIFY(story().canUndo());
            QTest::keyClick(MainForm->ListView2, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(outlineShown());
        }
        // Together with the check inside the loop this pins the number of steps: fewer undos must
        // not be enough, and none may be left over.
        QVERIFY(!story().canUndo());
        QVERIFY(story().data() == before);
        for (int i = 0; i < steps; ++i) {
            QVERIFY(MainForm->action(QStringLiteral("OutlineRedo2"))->isEnabled());
            trigger("OutlineRedo2");
            QVERIFY(outlineShown());
        }
        // The whole data is compared, which covers what outline() leaves out, such as identifiers
        // and descriptions.
        QVERIFY(story().data() == changed);
        QCOMPARE(outline(), after);
    }

    // Ctrl+Z and Ctrl+Y act on the outline only while one of its lists has
    // the focus; in the editor, and through the Edit menu, they stay the
    // editor's.
    void undoKeysFollowTheFocus() {
        QTextEdit* editor = MainForm->RichEdit1;
        editor->setFocus();
        // The editor and the outline now each get one change of their own, so an undo that reaches
        // the wrong history shows in the other's content.
        QTest::keyClick(editor, Qt::Key_W);
        trigger("AddChapter2");
        const QString added = outline();
        QVERIFY(!MainForm->action(QStringLiteral("OutlineRedo1"))->isEnabled());
        QVERIFY(MainForm->action(QStringLiteral("OutlineUndo1"))->isEnabled());

        editor->setFocus();
        // The chapter is the newer change, yet the typed letter is what goes, because the editor
        // has the focus.
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), QString());
        QCOMPARE(outline(), added);

        MainForm->ListView1->setFocus();
        // The focus is in a list, but the menu command must still leave the added chapter alone;
        // only the key pressed next takes it back.
        trigger("Undo1");  // the Edit menu's Undo
        QCOMPARE(outline(), added);
        QTest::keyClick(MainForm->ListView1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(outline(),
                 "Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 2(Scene 4 Scene 5) Chapter 3()");
        QCOMPARE(editor->toPlainText(), QString());
        QVERIFY(MainForm->action(QStringLiteral("OutlineRedo1"))->isEnabled());
        QTest::keyClick(MainForm->ListView1, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(outline(), added);

        editor->setFocus();
        // The letter can still be redone, so undoing and redoing the outline in between did not
        // disturb the editor's own history.
        QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), QStringLiteral("w"));
        QCOMPARE(outline(), added);
    }

    // A deleted chapter comes back with its scenes, identifiers and place,
    // and the scene list shows them again once it is selected.
    void undoneDeleteBringsTheScenesBack() {
        // A copy, as the entry itself leaves the story with the deletion in the next line.
        const model::ChapterEntry first = story().chapters()[0];
        yesTo("DeleteChapters2");
        QCOMPARE(MainForm->ListView1->rowCount(), 0);
        QCOMPARE(MainForm->shownChapterId(), -1);
        trigger("OutlineUndo2");
        QVERIFY(story().chapters()[0] == first);
        // Undo restores the record but does not select its row, so the scene list stays empty
        // until the click below.
        QCOMPARE(MainForm->ListView1->rowCount(), 0);
        clickSelect(MainForm->ListView2, {0});
        QCOMPARE(rows(MainForm->ListView1), modelRows(model::ListRef::scenes(first.chapter.Id)));
        QCOMPARE(MainForm->ListView1->rowCount(), 3);
    }
};

QTEST_MAIN(TestOutlineView)
#include "test_outlineview.moc"
