#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include "dialogs/addchaptersform.h"
#include "dialogs/addscenesform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "story/records.h"
#include "tests/support/testsupport.h"

using platform::ReportList;
using Rows = QList<QStringList>;  // caption followed by the sub-items

namespace {

enum class Kind { Chapters, Scenes };

// The commands of one list, so that a behaviour both lists share is one test.
struct ListUnderTest {
    ReportList* list;
    QString word;  // "Chapter" or "Scene"
    QString add, addMany, renumber, remove;
    QDialog* dialog;
    platform::SpinEdit* count;
};

ListUnderTest listOf(Kind kind) {
    if (kind == Kind::Chapters)
        return {
            MainForm->ListView2, "Chapter",         "AddChapter2",   "AddMultipleChapters2",
            "RenumberChapters2", "DeleteChapters2", AddChaptersForm, AddChaptersForm->SpinEdit1};
    return {MainForm->ListView1, "Scene",         "AddScene2",   "AddMultipleScenes1",
            "RenumberScenes2",   "DeleteScenes3", AddScenesForm, AddScenesForm->SpinEdit1};
}

void trigger(const QString& name) {
    QAction* action = MainForm->action(name);
    QVERIFY2(action, qPrintable(name));
    action->trigger();
}

QStringList cells(const ReportList* list, int pos) {
    const ReportList::Row row = list->row(pos);
    return QStringList{row.caption} + row.subItems;
}
Rows rows(const ReportList* list) {
    Rows all;
    for (int pos = 0; pos < list->rowCount(); ++pos) all << cells(list, pos);
    return all;
}
QStringList captions(const ReportList* list) {
    QStringList all;
    for (int pos = 0; pos < list->rowCount(); ++pos) all << list->caption(pos);
    return all;
}

// A point on a row, in its caption cell: a row's rectangle spans all columns
// and its centre can lie beyond the visible part of the list.
QPoint rowPoint(ReportList* list, int pos) {
    const QRect rect = list->visualItemRect(list->topLevelItem(pos));
    return {rect.left() + list->columnWidth(0) / 2, rect.center().y()};
}

// Selects with real clicks on the viewport: the first row alone, the rest
// added with Ctrl, as the author would.
void clickSelect(ReportList* list, const QList<int>& positions) {
    if (positions.isEmpty()) {
        list->clearSelection();
        return;
    }
    for (int i = 0; i < positions.size(); ++i)
        QTest::mouseClick(list->viewport(), Qt::LeftButton,
                          i == 0 ? Qt::KeyboardModifiers{} : Qt::ControlModifier,
                          rowPoint(list, positions[i]));
}

Rows sceneRowsOf(int chapterId) {
    Rows expected;
    for (const TScene& s : story().Scenes)
        if (s.ChapterId == chapterId)
            expected << QStringList{s.Name,
                                    s.ShortDesc,
                                    QString::number(s.Words),
                                    QString::number(s.Total),
                                    "Outline",
                                    QString::number(s.Id),
                                    s.FileName,
                                    QString::number(chapterId)};
    return expected;
}

// Everything a row-only operation must leave alone.
struct Records {
    int chapterCount, sceneCount, idCount;
    std::vector<int> ids;
    QStringList chapters, scenes;
    bool operator==(const Records&) const = default;
};
Records records() {
    const StoryState& s = story();
    Records r{s.ChapterCount, s.SceneCount, s.IdCount, s.Ids, {}, {}};
    for (const TChapter& c : s.Chapters)
        r.chapters << QStringLiteral("%1/%2").arg(c.Id).arg(c.Name);
    for (const TScene& c : s.Scenes)
        r.scenes << QStringLiteral("%1/%2/%3").arg(c.Id).arg(c.ChapterId).arg(c.Name);
    return r;
}

}  // namespace

class TestStoryLists : public testsupport::ShownWindowsTest {
    Q_OBJECT

    // Two chapters; the first has scenes 1 and 2, the second scene 3; the
    // first is selected alone, so the scene list shows its two scenes.
    void twoChaptersWithScenes() {
        trigger("AddChapter2");
        trigger("AddChapter2");
        clickSelect(MainForm->ListView2, {1});
        trigger("AddScene2");
        clickSelect(MainForm->ListView2, {0});
        trigger("AddScene2");
        trigger("AddScene2");
    }
    // n rows in the list under test, each made by its single add.
    void addRecords(const ListUnderTest& t, int n) {
        if (t.list == MainForm->ListView1) {
            trigger("AddChapter2");
            clickSelect(MainForm->ListView2, {0});
        }
        for (int i = 0; i < n; ++i) trigger(t.add);
    }

private Q_SLOTS:
    void rowCellsOfEveryKind() {
        twoChaptersWithScenes();
        const StoryState& s = story();
        QCOMPARE(s.ChapterCount, 2);
        QCOMPARE(s.SceneCount, 3);
        QCOMPARE(s.IdCount, 5);

        const TChapter& a = s.Chapters[0];
        const TChapter& b = s.Chapters[1];
        QCOMPARE(rows(MainForm->ListView2),
                 (Rows{{"Chapter 1", "0", "0", "0", "ShortDesc", QString::number(a.Id)},
                       {"Chapter 2", "0", "0", "0", "ShortDesc", QString::number(b.Id)}}));

        // Scene numbers run on across chapters: the first chapter's scenes
        // are the second and third added.
        const TScene& first = s.Scenes[1];
        QCOMPARE(first.ChapterId, a.Id);
        QCOMPARE(first.FileName, QStringLiteral("scene%1.rtf").arg(first.Id));
        QCOMPARE(s.Scenes[0].ChapterId, b.Id);
        QCOMPARE(
            rows(MainForm->ListView1),
            (Rows{{"Scene 2", "ShortDesc", "0", "0", "Outline", QString::number(first.Id),
                   first.FileName, QString::number(a.Id)},
                  {"Scene 3", "ShortDesc", "0", "0", "Outline", QString::number(s.Scenes[2].Id),
                   s.Scenes[2].FileName, QString::number(a.Id)}}));

        // Rows of the multiple add have two sub-items and nothing behind them.
        for (Kind kind : {Kind::Chapters, Kind::Scenes}) {
            const ListUnderTest t = listOf(kind);
            testsupport::DialogAnswer answer([](QWidget* dialog) { dialog->close(); });
            trigger(t.addMany);
            QVERIFY(answer.seen());
            const int last = t.list->rowCount() - 1;
            QCOMPARE(cells(t.list, last), (QStringList{t.word + " 1", "Subitem1", "Subitem2"}));
            QCOMPARE(t.list->subItemCount(last), 2);
        }
        QCOMPARE(s.IdCount, 5);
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
        clickSelect(t.list, {1});
        testsupport::BoxAnswer yes(QMessageBox::Yes);
        trigger(t.remove);
        QCOMPARE(yes.count(), 1);

        trigger(t.add);  // named after the count, not the position
        QCOMPARE(captions(t.list), (QStringList{t.word + " 1", t.word + " 3", t.word + " 4"}));
        const Records before = records();
        trigger(t.renumber);
        QCOMPARE(captions(t.list), (QStringList{t.word + " 1", t.word + " 2", t.word + " 3"}));
        QVERIFY(records() == before);
        QCOMPARE(t.list->subItemCount(2), kind == Kind::Chapters ? 5 : 7);
    }

    void multipleAdd_data() {
        // clang-format off
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("close");  // Button1, Button2 or the close box
        QTest::addColumn<int>("added");
        for (Kind kind : {Kind::Chapters, Kind::Scenes}) {
            const char* k = kind == Kind::Chapters ? "chapters: " : "scenes: ";
            QTest::addRow("%sCancel after typing 5", k) << kind << "5" << "Button2" << 0;
            QTest::addRow("%sOK with 5", k) << kind << "5" << "Button1" << 5;
            QTest::addRow("%sclose box with 5", k) << kind << "5" << "close" << 5;
            QTest::addRow("%sOK with 0", k) << kind << "0" << "Button1" << 0;
            QTest::addRow("%s250 clamped to 100 on OK", k) << kind << "250" << "Button1" << 100;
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
        const Records before = records();
        t.count->setValue(0);  // as a previous Cancel leaves it

        int shown = -1;
        bool pressed = false;
        testsupport::DialogAnswer answer([&](QWidget* dialog) {
            QCOMPARE(dialog, t.dialog);
            shown = t.count->value();
            QApplication::setActiveWindow(dialog);  // so the click on OK takes the focus
            t.count->setFocus();
            t.count->selectAll();
            QTest::keyClicks(t.count, typed);
            auto* button = dialog->findChild<QAbstractButton*>(close);
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                dialog->close();  // the window's close box; also ends a dialog without buttons
            pressed = close == "close" || button;
        });
        trigger(t.addMany);
        QVERIFY(answer.seen());
        QVERIFY2(pressed, qPrintable(close + " not found"));
        QCOMPARE(shown, 1);

        QCOMPARE(t.list->rowCount(), existing.size() + added);
        QCOMPARE(rows(t.list).mid(0, existing.size()), existing);
        for (int i = 1; i <= added; ++i)
            QCOMPARE(
                cells(t.list, existing.size() + i - 1),
                (QStringList{QStringLiteral("%1 %2").arg(t.word).arg(i), "Subitem1", "Subitem2"}));
        QVERIFY(records() == before);
    }

    void remove_data() {
        // clang-format off
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("box");  // caption: text
        QTest::addColumn<QList<int>>("left");
        for (Kind kind : {Kind::Chapters, Kind::Scenes}) {
            const bool ch = kind == Kind::Chapters;
            const char* k = ch ? "chapters: " : "scenes: ";
            QTest::addRow("%snone selected", k)
                << kind << QList<int>{} << QMessageBox::Ok
                << QStringLiteral("Error: There are no %1 selected.").arg(ch ? "chapters" : "scenes")
                << QList{0, 1, 2, 3, 4};
            const QString question = QStringLiteral("Warning: Are you want to delete the selected %1?")
                                         .arg(ch ? "chapter(s)" : "scene(s)");
            QTest::addRow("%sanswered No", k)
                << kind << QList{1, 3} << QMessageBox::No << question << QList{0, 1, 2, 3, 4};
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
        const Rows scenes = rows(MainForm->ListView1);
        clickSelect(t.list, selected);
        const Records before = records();

        testsupport::BoxAnswer boxes(answer);
        trigger(t.remove);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.first().caption + ": " + boxes.first().text, box);

        Rows expected;
        for (int pos : left) expected << all[pos];
        QCOMPARE(rows(t.list), expected);
        QVERIFY(records() == before);
        if (kind == Kind::Chapters) QCOMPARE(rows(MainForm->ListView1), scenes);
    }

    // Drops reached through the list's handlers with a point in the list.
    void drop_data() {
        // clang-format off
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("onto");  // -1: below the last row
        QTest::addColumn<QList<int>>("order");
        for (Kind kind : {Kind::Chapters, Kind::Scenes}) {
            const char* k = kind == Kind::Chapters ? "chapters: " : "scenes: ";
            QTest::addRow("%slast row onto the first", k) << kind << QList{4} << 0 << QList{4, 0, 1, 2, 3};
            QTest::addRow("%srows 2 and 4 onto row 1", k) << kind << QList{1, 3} << 0 << QList{1, 3, 0, 2, 4};
            QTest::addRow("%sa row onto itself", k) << kind << QList{2} << 2 << QList{0, 1, 2, 3, 4};
            QTest::addRow("%stwo rows below the last row", k) << kind << QList{0, 2} << -1 << QList{1, 3, 4, 0, 2};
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
        const Records before = records();
        const QPoint point =
            onto >= 0 ? rowPoint(t.list, onto) : rowPoint(t.list, 4) + QPoint(0, 20);

        testsupport::BoxAnswer none(QMessageBox::Ok);
        QVERIFY(kind == Kind::Chapters ? MainForm->ListView2DragOver(t.list, point)
                                       : MainForm->ListView1DragOver(t.list, point));
        if (kind == Kind::Chapters)
            MainForm->ListView2DragDrop(t.list, point);
        else
            MainForm->ListView1DragDrop(t.list, point);

        Rows expected;
        for (int pos : order) expected << all[pos];
        QCOMPARE(rows(t.list), expected);
        QCOMPARE(t.list->selectedCount(), 0);
        QCOMPARE(none.count(), 0);
        QVERIFY(records() == before);
    }

    void dropFromTheOtherList_data() {
        QTest::addColumn<Kind>("onto");
        QTest::addColumn<int>("boxes");
        QTest::newRow("scene rows onto the chapter list") << Kind::Chapters << 1;
        QTest::newRow("chapter rows onto the scene list") << Kind::Scenes << 0;
    }
    void dropFromTheOtherList() {
        QFETCH(Kind, onto);
        QFETCH(int, boxes);
        twoChaptersWithScenes();
        clickSelect(MainForm->ListView1, {1});
        const Rows chapters = rows(MainForm->ListView2);
        const Rows scenes = rows(MainForm->ListView1);
        const Records before = records();

        testsupport::BoxAnswer answer(QMessageBox::Ok);
        ReportList* target = listOf(onto).list;
        ReportList* source = onto == Kind::Chapters ? MainForm->ListView1 : MainForm->ListView2;
        const QPoint point = rowPoint(target, 0);
        QVERIFY(onto == Kind::Chapters ? MainForm->ListView2DragOver(source, point)
                                       : MainForm->ListView1DragOver(source, point));
        if (onto == Kind::Chapters)
            MainForm->ListView2DragDrop(source, point);
        else
            MainForm->ListView1DragDrop(source, point);

        QCOMPARE(answer.count(), boxes);
        if (boxes) {
            QCOMPARE(answer.first().caption, QStringLiteral("Quillary"));
            QCOMPARE(answer.first().text, QStringLiteral("Senter != Source"));
            QCOMPARE(answer.first().icon, QMessageBox::NoIcon);
        }
        QCOMPARE(rows(MainForm->ListView2), chapters);
        QCOMPARE(rows(MainForm->ListView1), scenes);
        QVERIFY(records() == before);
    }

    void sceneListRebuiltOnSelection() {
        twoChaptersWithScenes();
        const int a = story().Chapters[0].Id;
        const int b = story().Chapters[1].Id;
        QCOMPARE(rows(MainForm->ListView1), sceneRowsOf(a));

        // Row-only changes: a multiple add, a deletion, a renumbering, a move.
        testsupport::DialogAnswer many([](QWidget* dialog) { dialog->close(); });
        trigger("AddMultipleScenes1");
        clickSelect(MainForm->ListView1, {0});
        testsupport::BoxAnswer yes(QMessageBox::Yes);
        trigger("DeleteScenes3");
        trigger("RenumberScenes2");
        clickSelect(MainForm->ListView1, {1});
        MainForm->ListView1DragDrop(MainForm->ListView1, rowPoint(MainForm->ListView1, 0));
        const Rows changed = rows(MainForm->ListView1);
        QVERIFY(changed != sceneRowsOf(a));

        // Two chapters selected: the list stays as it is.
        clickSelect(MainForm->ListView2, {0, 1});
        QCOMPARE(rows(MainForm->ListView1), changed);

        clickSelect(MainForm->ListView2, {1});
        QCOMPARE(rows(MainForm->ListView1), sceneRowsOf(b));
        clickSelect(MainForm->ListView2, {0});
        QCOMPARE(rows(MainForm->ListView1), sceneRowsOf(a));

        // A moved chapter row keeps its ID cell and still lists its scenes.
        MainForm->ListView2DragDrop(MainForm->ListView2,
                                    rowPoint(MainForm->ListView2, 1) + QPoint(0, 20));
        QCOMPARE(MainForm->ListView2->caption(1), QStringLiteral("Chapter 1"));
        clickSelect(MainForm->ListView2, {0});
        QCOMPARE(rows(MainForm->ListView1), sceneRowsOf(b));
        clickSelect(MainForm->ListView2, {1});
        QCOMPARE(rows(MainForm->ListView1), sceneRowsOf(a));
    }

    // Adding a scene needs exactly one selected chapter row, and one that
    // has an ID cell; a refused add changes nothing.
    void addSceneRefused_data() {
        // clang-format off
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QMessageBox::Icon>("icon");
        const QString one = QStringLiteral("Please select only one chapter to add scenes to.");
        QTest::newRow("no chapter selected") << QList<int>{} << "Warning" << one << QMessageBox::Warning;
        QTest::newRow("two chapters selected") << QList{0, 1} << "Warning" << one << QMessageBox::Warning;
        QTest::newRow("row of the multiple add")
            << QList{2} << "Quillary" << "List index out of bounds (4)" << QMessageBox::Critical;
        // clang-format on
    }
    void addSceneRefused() {
        QFETCH(QList<int>, selected);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QMessageBox::Icon, icon);
        twoChaptersWithScenes();
        testsupport::DialogAnswer many([](QWidget* dialog) { dialog->close(); });
        trigger("AddMultipleChapters2");
        {
            // Selecting that row alone fails the same way (shown by its own test).
            testsupport::BoxAnswer selecting(QMessageBox::Ok);
            clickSelect(MainForm->ListView2, selected);
        }
        const Rows scenes = rows(MainForm->ListView1);
        const Records before = records();

        testsupport::BoxAnswer answer(QMessageBox::Ok);
        trigger("AddScene2");
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.first().caption, caption);
        QCOMPARE(answer.first().text, text);
        QCOMPARE(answer.first().icon, icon);
        QCOMPARE(rows(MainForm->ListView1), scenes);
        QVERIFY(records() == before);
    }

    void selectingRowWithoutIdCell() {
        twoChaptersWithScenes();
        testsupport::DialogAnswer many([](QWidget* dialog) { dialog->close(); });
        trigger("AddMultipleChapters2");
        const Rows scenes = rows(MainForm->ListView1);

        testsupport::BoxAnswer answer(QMessageBox::Ok);
        clickSelect(MainForm->ListView2, {2});
        QTRY_COMPARE(answer.count(), 1);
        QCOMPARE(answer.first().caption, QStringLiteral("Quillary"));
        QCOMPARE(answer.first().text, QStringLiteral("List index out of bounds (4)"));
        QCOMPARE(answer.first().icon, QMessageBox::Critical);
        QCOMPARE(rows(MainForm->ListView1), scenes);

        // The program carries on: selecting a real chapter works again.
        clickSelect(MainForm->ListView2, {1});
        QCOMPARE(rows(MainForm->ListView1), sceneRowsOf(story().Chapters[1].Id));
    }

    // With every identifier of the run issued, an add fails before it
    // grows anything.
    void exhaustedIdentifiersAddNothing_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("chapter") << Kind::Chapters;
        QTest::newRow("scene") << Kind::Scenes;
    }
    void exhaustedIdentifiersAddNothing() {
        QFETCH(Kind, kind);
        const ListUnderTest t = listOf(kind);
        addRecords(t, 0);
        while (story().IdCount < IdMax) issueId();
        const Rows before = rows(t.list);
        const Records recordsBefore = records();

        testsupport::BoxAnswer answer(QMessageBox::Ok);
        trigger(t.add);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.first().icon, QMessageBox::Critical);
        QCOMPARE(rows(t.list), before);
        QVERIFY(records() == recordsBefore);
    }
};

QTEST_MAIN(TestStoryLists)
#include "test_storylists.moc"
