/*
 * Checks the chapter list and the scene list of the main window by triggering their commands and
 * drop handlers and then comparing the rows shown with the story's records. Behaviour common to
 * both lists is written once: a data row names a Kind, listOf() turns it into the widgets and
 * command names of that list, and the test body works on those. The records come from the add
 * commands themselves, and adding scenes needs exactly one selected chapter, so the fixtures
 * select one first. Dialogs and message boxes are answered by helper objects that must exist
 * before the command that opens the window.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include "dialogs/addchaptersform.h"
#include "dialogs/addscenesform.h"
#include "platform/spinedit.h"
#include "tests/story/storywindow.h"
#include "tests/support/testsupport.h"

using namespace storywindow;

namespace {

enum class Kind { Chapters, Scenes };

// The commands of one list, so that a behaviour both lists share is one test.
struct ListUnderTest {
    // The pointers are borrowed from the windows that exist when listOf() is called, so a value
    // must not be kept from one test to the next.
    ReportList* list;
    // Also the first part of the names given to new records, so expected captions are built from
    // it, as in "Scene" + " 4".
    QString word;  // "Chapter" or "Scene"
    QString add, addMany, renumber, remove;
    // The dialog that the addMany command opens, and below it the number box in that dialog;
    // multipleAdd() checks that it is really this one.
    QDialog* dialog;
    platform::SpinEdit* count;
};

// Reads the global windows at the time of the call, so they must have been created before.
ListUnderTest listOf(Kind kind) {
    if (kind == Kind::Chapters)
        return {
            // The values follow the order of the members. The four command names share one type,
            // so swapping two of them would still compile and run the wrong command.
            MainForm->ListView2, "Chapter",         "AddChapter2",   "AddMultipleChapters2",
            "RenumberChapters2", "DeleteChapters2", AddChaptersForm, AddChaptersForm->SpinEdit1};
    return {MainForm->ListView1, "Scene",         "AddScene2",   "AddMultipleScenes1",
            "RenumberScenes2",   "DeleteScenes3", AddScenesForm, AddScenesForm->SpinEdit1};
}

// The cells in column order, caption first and identifier last; a change of the list's columns has
// to be repeated here.
QStringList chapterCells(const TChapter& c) {
    return {
        c.Name,      QString::number(c.Scenes), QString::number(c.Words), QString::number(c.Total),
        c.ShortDesc, QString::number(c.Id)};
}

// The status text is passed in instead of being worked out from the record, so each test spells
// out the word it expects to see.
QStringList sceneCells(const TScene& s, const QString& status) {
    return {s.Name,
            s.ShortDesc,
            QString::number(s.Words),
            QString::number(s.Total),
            status,
            QString::number(s.Id),
            s.FileName,
            QString::number(s.ChapterId)};
}

// Answers a multiple-add dialog with 3 and its close box.
void askThree(QWidget* dialog) {
    auto* add = qobject_cast<TMultipleAddForm*>(dialog);
    QVERIFY(add);
    add->SpinEdit1->setValue(3);
    // Closing the dialog this way accepts the number, as the close box rows of multipleAdd() show.
    // The command therefore goes on with 3, and the refusal under test comes after the dialog.
    dialog->close();
}

}  // namespace

// The expected names count from 1, so each test and each data row relies on starting with an empty
// story.
class TestStoryLists : public testsupport::ShownWindowsTest {
    Q_OBJECT

    std::optional<testsupport::FreshWindows> windows_;

    // Two chapters; the first has scenes 2 and 3, the second scene 1; the
    // first is selected alone, so the scene list shows its two scenes.
    void twoChaptersWithScenes() {
        trigger("AddChapter2");
        trigger("AddChapter2");
        // The second chapter gets its scene first. That makes it Scene 1 and leaves Scene 2 and
        // Scene 3 to the first chapter, so a caption taken from the position in the chapter would
        // be noticed.
        clickSelect(MainForm->ListView2, {1});
        trigger("AddScene2");
        clickSelect(MainForm->ListView2, {0});
        trigger("AddScene2");
        trigger("AddScene2");
    }
    // n rows in the list under test, each made by its single add; for the
    // scene list, its one chapter is selected.
    void addRecords(const ListUnderTest& t, int n) {
        // Adding a scene is refused without a single selected chapter, so one is made and selected
        // here. Its row stays selected through the adds that follow.
        if (t.list == MainForm->ListView1) {
            trigger("AddChapter2");
            clickSelect(MainForm->ListView2, {0});
        }
        for (int i = 0; i < n; ++i) trigger(t.add);
    }

private Q_SLOTS:
    void rowCellsOfEveryKind() {
        twoChaptersWithScenes();
        // This reference and those taken from it below are used only before the loop adds more
        // records, since growing the vectors may move their elements.
        const std::vector<model::ChapterEntry>& chapters = story().chapters();
        QCOMPARE(chapters.size(), size_t(2));
        const TChapter& a = chapters[0].chapter;
        const TChapter& b = chapters[1].chapter;
        // The Scenes cell counts the chapter's scenes.
        QCOMPARE(rows(MainForm->ListView2),
                 (Rows{{"Chapter 1", "2", "0", "0", "ShortDesc", QString::number(a.Id)},
                       {"Chapter 2", "1", "0", "0", "ShortDesc", QString::number(b.Id)}}));

        // Scene numbers run on across chapters: the first chapter's scenes
        // are the second and third added.
        const TScene& first = chapters[0].scenes[0];
        QCOMPARE(first.ChapterId, a.Id);
        // The file name comes from the identifier, not from the number in the caption: identifier
        // 42 would give scene42.rtf.
        QCOMPARE(first.FileName, QStringLiteral("scene%1.rtf").arg(first.Id));
        QCOMPARE(chapters[1].scenes[0].Name, QStringLiteral("Scene 1"));
        QCOMPARE(rows(MainForm->ListView1), (Rows{sceneCells(first, "Outline"),
                                                  sceneCells(chapters[0].scenes[1], "Outline")}));
        QCOMPARE(rows(MainForm->ListView1)[1][0], QStringLiteral("Scene 3"));

        // Rows of the multiple add are records like any other.
        for (Kind kind : {Kind::Chapters, Kind::Scenes}) {
            const ListUnderTest t = listOf(kind);
            // The dialog is closed with the number it opens with, which is 1, so each round adds a
            // single record at the end of its list.
            testsupport::DialogAnswer answer([](QWidget* dialog) { dialog->close(); });
            trigger(t.addMany);
            QVERIFY(answer.seen());
            const int last = t.list->rowCount() - 1;
            const QStringList expected =
                kind == Kind::Chapters
                    ? chapterCells(story().chapters().back().chapter)
                    : sceneCells(story().chapters().front().scenes.back(), "Outline");
            QCOMPARE(cells(t.list, last), expected);
            // Two chapters and three scenes existed before, so the numbers go on with 3 and 4. The
            // scene joins the first chapter, which is still the selected one.
            QCOMPARE(cells(t.list, last)[0], kind == Kind::Chapters ? "Chapter 3" : "Scene 4");
        }
        QVERIFY(outlineShown());
    }

    void numberingAfterDeletions_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("chapters") << Kind::Chapters;
        QTest::newRow("scenes") << Kind::Scenes;
    }
    void numberingAfterDeletions() {
        QFETCH(Kind, kind);
        const ListUnderTest t = listOf(kind);
        addRecords(t, 3);
        // Removing the middle record leaves numbers 1 and 3, a gap that makes a name taken from
        // the row count differ from one taken from the records added.
        clickSelect(t.list, {1});
        testsupport::BoxAnswer yes(QMessageBox::Yes);
        trigger(t.remove);
        QCOMPARE(yes.count(), 1);

        trigger(t.add);  // named after the records ever added, not the position
        QCOMPARE(captions(t.list), (QStringList{t.word + " 1", t.word + " 3", t.word + " 4"}));
        trigger(t.renumber);  // renames the records themselves
        QCOMPARE(captions(t.list), (QStringList{t.word + " 1", t.word + " 2", t.word + " 3"}));
        QVERIFY(outlineShown());
        // The next name still counts every record ever added.
        trigger(t.add);
        // Three adds at the start and one after the deletion make four, so the fifth record is
        // number 5 although only three rows were left and renumbered.
        QCOMPARE(t.list->caption(3), t.word + " 5");
    }

    void multipleAdd_data() {
        // clang-format off
        QTest::addColumn<Kind>("kind");
        // Kept as text because it is typed key by key, which lets a number beyond the limit reach
        // the box.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("close");  // Button1, Button2 or the close box
        // How many records must appear, which differs from the typed number when the dialog is
        // cancelled or the number is clamped.
        QTest::addColumn<int>("added");
        for (Kind kind : {Kind::Chapters, Kind::Scenes}) {
            const char* k = kind == Kind::Chapters ? "chapters: " : "scenes: ";
            QTest::addRow("%sCancel after typing 5", k) << kind << "5"
                                                        << "Button2" << 0;
            QTest::addRow("%sOK with 5", k) << kind << "5"
                                            << "Button1" << 5;
            QTest::addRow("%sclose box with 5", k) << kind << "5"
                                                   << "close" << 5;
            QTest::addRow("%sOK with 0", k) << kind << "0"
                                            << "Button1" << 0;
            QTest::addRow("%s250 clamped to 100 on OK", k) << kind << "250"
                                                           << "Button1" << 100;
            QTest::addRow("%s250 clamped to 100 by the close box", k) << kind << "250"
                                                                      << "close" << 100;
        }
        // clang-format on
    }
    void multipleAdd() {
        QFETCH(Kind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, close);
        QFETCH(int, added);
        const ListUnderTest t = listOf(kind);
        addRecords(t, 2);
        const Rows existing = rows(t.list);
        // A copy taken before the batch; the expected names are counted from it after the counters
        // have moved on.
        const model::NameCounters counters = story().counters();
        // Leaves a value other than 1, so that the check for 1 below proves the dialog sets its
        // number afresh when it opens.
        t.count->setValue(0);  // as a previous Cancel leaves it

        int shown = -1;
        bool pressed = false;
        testsupport::DialogAnswer answer([&](QWidget* dialog) {
            QCOMPARE(dialog, t.dialog);
            shown = t.count->value();
            QApplication::setActiveWindow(dialog);  // so the click on OK takes the focus
            t.count->setFocus();
            // The typed digits must replace the 1 already there; typing 5 behind it would give 15.
            t.count->selectAll();
            QTest::keyClicks(t.count, typed);
            // The name "close" is meant to match no button, so the search gives null and the
            // dialog is closed as a window instead.
            auto* button = dialog->findChild<QAbstractButton*>(close);
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                dialog->close();  // the window's close box; also ends a dialog without buttons
            // False when a named button was not found. The dialog has been closed by then so that
            // the command can return, and the check after trigger() reports the missing button.
            pressed = close == "close" || button;
        });
        trigger(t.addMany);
        QVERIFY(answer.seen());
        QVERIFY2(pressed, qPrintable(close + " not found"));
        QCOMPARE(shown, 1);

        // n records, named and numbered as n single adds would make them.
        QCOMPARE(t.list->rowCount(), existing.size() + added);
        // The rows that were there before must be untouched, with the batch behind them.
        QCOMPARE(rows(t.list).mid(0, existing.size()), existing);
        // With two records before and five added, the new captions run from number 3 to number 7.
        const int before = kind == Kind::Chapters ? counters.ChapterCount : counters.SceneCount;
        for (int i = 1; i <= added; ++i)
            QCOMPARE(t.list->caption(existing.size() + i - 1),
                     QStringLiteral("%1 %2").arg(t.word).arg(before + i));
        QVERIFY(outlineShown());
        // One step: one undo takes the whole batch back.
        if (added > 0) {
            trigger(kind == Kind::Chapters ? "OutlineUndo1" : "OutlineUndo2");
            QCOMPARE(rows(t.list), existing);
        }
    }

    void remove_data() {
        // clang-format off
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        // Caption and text of the box in one string, joined in the test by a colon and a space.
        QTest::addColumn<QString>("box");  // caption: text
        // The old positions of the rows that must remain, counted from 0.
        QTest::addColumn<QList<int>>("left");
        for (Kind kind : {Kind::Chapters, Kind::Scenes}) {
            const bool ch = kind == Kind::Chapters;
            const char* k = ch ? "chapters: " : "scenes: ";
            // Nothing is asked here: the one box is an error with only OK to press, and all five
            // rows stay.
            QTest::addRow("%snone selected", k)
                << kind << QList<int>{} << QMessageBox::Ok
                << QStringLiteral("Error: There are no %1 selected.")
                       .arg(ch ? "chapters" : "scenes")
                << QList{0, 1, 2, 3, 4};
            const QString question =
                QStringLiteral("Warning: Are you want to delete the selected %1?")
                    .arg(ch ? "chapter(s)" : "scene(s)");
            QTest::addRow("%sanswered No", k)
                << kind << QList{1, 3} << QMessageBox::No << question << QList{0, 1, 2, 3, 4};
            // The rows lie apart on purpose. Once row 1 is gone the old row 3 stands at position
            // 2, so deleting by positions that are not adjusted would take the wrong record.
            QTest::addRow("%stwo non-adjacent rows", k)
                << kind << QList{1, 3} << QMessageBox::Yes << question << QList{0, 2, 4};
        }
        // clang-format on
    }
    void remove() {
        QFETCH(Kind, kind);
        QFETCH(QList<int>, selected);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, box);
        QFETCH(QList<int>, left);
        const ListUnderTest t = listOf(kind);
        addRecords(t, 5);
        const Rows all = rows(t.list);
        // An empty list of rows leaves nothing selected, which the first data row of each list
        // needs.
        clickSelect(t.list, selected);
        const model::StoryData before = story().data();

        testsupport::BoxAnswer boxes(answer);
        trigger(t.remove);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.first().caption + ": " + boxes.first().text, box);

        Rows expected;
        // Whole rows from before the command are expected, identifiers included, so a record that
        // was replaced by a similar one would not pass.
        for (int pos : left) expected << all[pos];
        QCOMPARE(rows(t.list), expected);
        QVERIFY(outlineShown());
        // The story may equal its old state exactly when all five records are left, and must
        // differ otherwise.
        QCOMPARE(story().data() == before, left.size() == 5);
    }

    // Drops reached through the list's handlers with a point in the list.
    void drop_data() {
        // clang-format off
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("onto");  // -1: below the last row
        // The old positions in their new order: 4, 0, 1, 2, 3 means that the last row is now
        // first.
        QTest::addColumn<QList<int>>("order");
        for (Kind kind : {Kind::Chapters, Kind::Scenes}) {
            const char* k = kind == Kind::Chapters ? "chapters: " : "scenes: ";
            QTest::addRow("%slast row onto the first", k)
                << kind << QList{4} << 0 << QList{4, 0, 1, 2, 3};
            // The row name counts from 1 and the data from 0, so rows 2 and 4 are positions 1 and
            // 3. Both go in front of the target and keep their order to each other.
            QTest::addRow("%srows 2 and 4 onto row 1", k)
                << kind << QList{1, 3} << 0 << QList{1, 3, 0, 2, 4};
            QTest::addRow("%sa row onto itself", k)
                << kind << QList{2} << 2 << QList{0, 1, 2, 3, 4};
            // Below the last row there is no target, so the rows go to the end, again in their old
            // order.
            QTest::addRow("%stwo rows below the last row", k)
                << kind << QList{0, 2} << -1 << QList{1, 3, 4, 0, 2};
        }
        // clang-format on
    }
    void drop() {
        QFETCH(Kind, kind);
        QFETCH(QList<int>, selected);
        QFETCH(int, onto);
        QFETCH(QList<int>, order);
        const ListUnderTest t = listOf(kind);
        addRecords(t, 5);
        const Rows all = rows(t.list);
        clickSelect(t.list, selected);
        const QPoint point = onto >= 0 ? rowPoint(t.list, onto) : belowRows(t.list);

        // No box is expected; one that did appear would be answered and then reported by its count
        // below.
        testsupport::BoxAnswer none(QMessageBox::Ok);
        // The handlers are called in the order of a real drag: the list must first accept the rows
        // at this point, then take the drop.
        QVERIFY(kind == Kind::Chapters ? MainForm->ListView2DragOver(t.list, point)
                                       : MainForm->ListView1DragOver(t.list, point));
        if (kind == Kind::Chapters)
            MainForm->ListView2DragDrop(t.list, point);
        else
            MainForm->ListView1DragDrop(t.list, point);

        Rows expected;
        for (int pos : order) expected << all[pos];
        QCOMPARE(rows(t.list), expected);
        // The drop clears the selection, so a test that goes on afterwards has to select its rows
        // again.
        QCOMPARE(t.list->selectedCount(), 0);
        QCOMPARE(none.count(), 0);
        QVERIFY(outlineShown());  // the records moved with their rows
    }

    // Scene rows dropped on a chapter row move to the end of that chapter;
    // dropped anywhere else in the chapter list, or chapter rows dropped on
    // the scene list, nothing happens and nothing is shown.
    void dropFromTheOtherList_data() {
        QTest::addColumn<Kind>("onto");
        QTest::addColumn<int>("row");  // -1: below the last row
        QTest::addColumn<bool>("moves");
        QTest::newRow("scene rows onto a chapter row") << Kind::Chapters << 1 << true;
        // Row 0 is the chapter the scene already belongs to. The drop still moves it to the end,
        // so Scene 2, Scene 3 becomes Scene 3, Scene 2.
        QTest::newRow("scene rows onto their own chapter") << Kind::Chapters << 0 << true;
        QTest::newRow("scene rows below the chapter rows") << Kind::Chapters << -1 << false;
        QTest::newRow("chapter rows onto the scene list") << Kind::Scenes << 0 << false;
    }
    void dropFromTheOtherList() {
        QFETCH(Kind, onto);
        QFETCH(int, row);
        QFETCH(bool, moves);
        twoChaptersWithScenes();
        const int a = chapterId(0);
        const int target = row >= 0 ? chapterId(row) : -1;
        // A copy, because the record leaves its place with the drop and is compared by identifier
        // and name afterwards.
        const TScene moved = story().chapters()[0].scenes[0];
        if (onto == Kind::Chapters)
            clickSelect(MainForm->ListView1, {0});
        else
            MainForm->ListView2->setRowSelected(1, true);  // both chapters
        // Taken after the selection is made, so only the drop itself can cause a difference.
        const model::StoryData before = story().data();

        testsupport::BoxAnswer answer(QMessageBox::Ok);
        ReportList* list = listOf(onto).list;
        ReportList* source = onto == Kind::Chapters ? MainForm->ListView1 : MainForm->ListView2;
        const QPoint point = row >= 0 ? rowPoint(list, row) : belowRows(list);
        // The drag is accepted even where the drop will do nothing; it is the drop handler that
        // decides whether something moves.
        QVERIFY(onto == Kind::Chapters ? MainForm->ListView2DragOver(source, point)
                                       : MainForm->ListView1DragOver(source, point));
        if (onto == Kind::Chapters)
            MainForm->ListView2DragDrop(source, point);
        else
            MainForm->ListView1DragDrop(source, point);

        QCOMPARE(answer.count(), 0);
        QVERIFY(outlineShown());
        if (!moves) {
            QVERIFY(story().data() == before);
            return;
        }
        const std::vector<TScene>& scenes = story().scenesOf(target);
        QCOMPARE(scenes.back().Id, moved.Id);
        // The record must name its new chapter too, not just stand in that chapter's list.
        QCOMPARE(scenes.back().ChapterId, target);
        QCOMPARE(story().findScene(moved.Id)->Name, moved.Name);
        // The shown chapter lost it, or has it last.
        QCOMPARE(MainForm->shownChapterId(), a);
        // Scene 2 is the one dragged. Dropped on the second chapter it leaves Scene 3 as the last
        // row; dropped on its own chapter it becomes the last row itself.
        QCOMPARE(MainForm->ListView1->caption(MainForm->ListView1->rowCount() - 1),
                 target == a ? moved.Name : QStringLiteral("Scene 3"));
    }

    // Whatever changed the rows, selecting a chapter shows exactly its
    // scenes, in their current order.
    void sceneListRebuiltOnSelection() {
        twoChaptersWithScenes();
        // The first chapter goes through these states: Scene 2, 3 and the added 4; without the
        // first row 3, 4; renumbered 1, 2; and after the last row is dropped on the first 2, 1.
        testsupport::DialogAnswer many([](QWidget* dialog) { dialog->close(); });
        trigger("AddMultipleScenes1");
        clickSelect(MainForm->ListView1, {0});
        {
            // The block ends the life of this answerer, so it does not answer boxes in the steps
            // that follow.
            testsupport::BoxAnswer yes(QMessageBox::Yes);
            trigger("DeleteScenes3");
        }
        trigger("RenumberScenes2");
        clickSelect(MainForm->ListView1, {1});
        MainForm->ListView1DragDrop(MainForm->ListView1, rowPoint(MainForm->ListView1, 0));
        const Rows changed = rows(MainForm->ListView1);
        QCOMPARE(captions(MainForm->ListView1), (QStringList{"Scene 2", "Scene 1"}));

        // Two chapters selected: the list stays as it is.
        clickSelect(MainForm->ListView2, {0, 1});
        QCOMPARE(rows(MainForm->ListView1), changed);

        clickSelect(MainForm->ListView2, {1});
        // This is the second chapter's own scene. Renumbering gave a scene of the first chapter
        // the same caption, so names alone do not tell the records apart.
        QCOMPARE(captions(MainForm->ListView1), QStringList{"Scene 1"});
        clickSelect(MainForm->ListView2, {0});
        QCOMPARE(rows(MainForm->ListView1), changed);

        // A moved chapter row still lists its scenes.
        MainForm->ListView2DragDrop(MainForm->ListView2, belowRows(MainForm->ListView2));
        // Chapter 1 was the selected row, so the drop below the rows moved it behind Chapter 2.
        QCOMPARE(MainForm->ListView2->caption(1), QStringLiteral("Chapter 1"));
        clickSelect(MainForm->ListView2, {1});
        QCOMPARE(rows(MainForm->ListView1), changed);
        QVERIFY(outlineShown());
    }

    // Adding scenes needs exactly one selected chapter row; a refused add
    // changes nothing. Add Multiple Scenes asks for the count first.
    void addSceneRefused_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("no chapter selected") << "AddScene2" << QList<int>{};
        QTest::newRow("two chapters selected") << "AddScene2" << QList{0, 1};
        QTest::newRow("multiple add, no chapter selected") << "AddMultipleScenes1" << QList<int>{};
        QTest::newRow("multiple add, two chapters selected") << "AddMultipleScenes1" << QList{0, 1};
    }
    void addSceneRefused() {
        QFETCH(QString, command);
        QFETCH(QList<int>, selected);
        twoChaptersWithScenes();
        // With no rows given nothing is selected, yet the scene list keeps its rows, which must
        // still be there after the refusal.
        clickSelect(MainForm->ListView2, selected);
        const Rows scenes = rows(MainForm->ListView1);
        const model::StoryData before = story().data();

        const bool many = command == "AddMultipleScenes1";
        std::optional<testsupport::DialogAnswer> count;
        // The single add gets no dialog answerer, as it is expected to go straight to the warning.
        if (many) count.emplace(askThree);
        testsupport::BoxAnswer answer(QMessageBox::Ok);
        trigger(command);
        if (many) QVERIFY(count->seen());
        QTRY_COMPARE(answer.count(), 1);
        QCOMPARE(answer.first().caption, QStringLiteral("Warning"));
        QCOMPARE(answer.first().text,
                 QStringLiteral("Please select only one chapter to add scenes to."));
        QCOMPARE(answer.first().icon, QMessageBox::Warning);
        QCOMPARE(rows(MainForm->ListView1), scenes);
        // The comparison covers the whole story, so a scene added to any chapter, shown or not,
        // would be found.
        QVERIFY(story().data() == before);
    }

    // A chapter made by the multiple add is a record: selecting it lists its
    // (no) scenes, and scenes can be added to it.
    void chapterOfTheMultipleAdd() {
        twoChaptersWithScenes();
        testsupport::DialogAnswer many([](QWidget* dialog) { dialog->close(); });
        trigger("AddMultipleChapters2");
        testsupport::BoxAnswer none(QMessageBox::Ok);
        // The two chapters of the fixture are rows 0 and 1, so the new one is row 2.
        clickSelect(MainForm->ListView2, {2});
        QCOMPARE(MainForm->shownChapterId(), chapterId(2));
        QCOMPARE(MainForm->ListView1->rowCount(), 0);
        trigger("AddScene2");
        // The chapter was empty, but three scenes exist in the story, so its first scene is number
        // 4.
        QCOMPARE(captions(MainForm->ListView1), QStringList{"Scene 4"});
        // subItem() counts from the cell after the caption, so 0 is the Scenes cell. It must have
        // gone from 0 to 1 with the add.
        QCOMPARE(MainForm->ListView2->subItem(2, 0), QStringLiteral("1"));
        QCOMPARE(none.count(), 0);
        QVERIFY(outlineShown());
    }

    // With every identifier in use, an add is refused with an error box and
    // changes nothing; so is a multiple add with too few free.
    void exhaustedIdentifiersAddNothing_data() {
        QTest::addColumn<Kind>("kind");
        // The number of identifiers still unused when the command runs.
        QTest::addColumn<int>("free");
        QTest::addColumn<bool>("many");
        QTest::addColumn<QString>("text");
        const QString full =
            QStringLiteral("All 10000 story identifiers are in use; nothing more can be added.");
        QTest::newRow("chapter") << Kind::Chapters << 0 << false << full;
        QTest::newRow("scene") << Kind::Scenes << 0 << false << full;
        // Two free identifiers against three wanted is the case where a batch could stop halfway,
        // so the test also shows that nothing of it is kept.
        const QString few = QStringLiteral(
            "Only 2 story identifiers are free, too few for 3 new %1; nothing was added.");
        QTest::newRow("3 chapters, 2 free") << Kind::Chapters << 2 << true << few.arg("chapters");
        QTest::newRow("3 scenes, 2 free") << Kind::Scenes << 2 << true << few.arg("scenes");
    }
    void exhaustedIdentifiersAddNothing() {
        QFETCH(Kind, kind);
        QFETCH(int, free);
        QFETCH(bool, many);
        QFETCH(QString, text);
        const ListUnderTest t = listOf(kind);
        // The record has to be made before the pool is filled, since it needs an identifier of its
        // own.
        addRecords(t, 1);
        fillPoolTo(free);
        // One chapter is selected so that a scene add gets past the check for it and is refused
        // for lack of identifiers alone.
        clickSelect(MainForm->ListView2, {0});
        const Rows before = rows(t.list);
        // Taken after the pool has been filled, so the filling does not count as a change.
        const model::StoryData data = story().data();

        std::optional<testsupport::DialogAnswer> count;
        if (many) count.emplace(askThree);
        testsupport::BoxAnswer answer(QMessageBox::Ok);
        trigger(many ? t.addMany : t.add);
        QTRY_COMPARE(answer.count(), 1);
        QCOMPARE(answer.first().icon, QMessageBox::Critical);
        QCOMPARE(answer.first().text, text);
        QCOMPARE(rows(t.list), before);
        QVERIFY(story().data() == data);
    }
};

QTEST_MAIN(TestStoryLists)
#include "test_storylists.moc"
