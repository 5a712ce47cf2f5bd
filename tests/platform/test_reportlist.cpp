/*
 * Drives ReportList through its public calls and through mouse, key, drag, tooltip and
 * context-menu events, then reads back captions, sub-items, selection and what the owner's
 * handlers received. Events go to the list's viewport, so the helpers work in viewport coordinates
 * and need a list that is already filled and shown. Drag tests use a subclass that replaces the
 * drag loop and hands the dragged data straight to a target list. Each test builds its own lists;
 * the default locale is the state that one test changes for the process, and it is put back after
 * every test.
 */
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "platform/errors.h"
#include "platform/reportlist.h"
#include "tests/support/testsupport.h"

using platform::ReportList;
using platform::RowDragData;

namespace {

// A list whose drag step is played by the test: it records what the drag
// carried and, when given a target, delivers enter, move and drop to it as the
// platform's drag loop would (the loop itself does not run offscreen).
class DragList : public ReportList {
public:
    // Number of drags started; 0 after a press and move means the drag rule refused them.
    int drags = 0;
    // Rows carried by the latest drag, empty until one has started.
    std::vector<int> draggedRows;
    // Not owned, and may be this list itself. Null ends the drag without delivering anything.
    ReportList* dropTarget = nullptr;
    // In viewport coordinates of dropTarget, not of the list the drag starts from.
    QPoint dropPoint;

protected:
    void execRowDrag(RowDragData* data) override;
};

// Enter, move and drop over `target` at a viewport point; true when dropped.
bool deliverDrop(ReportList* target, const QMimeData* data, QPoint pos) {
    // A scrolling item view receives its drag events on the viewport, and pos is relative to it.
    QWidget* viewport = target->viewport();
    QDragEnterEvent enter(pos, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    // sendEvent runs the handlers before it returns, so the accepted flag can be read right away.
    QApplication::sendEvent(viewport, &enter);
    // A refused enter ends the sequence, since a drag loop sends neither moves nor a drop to a
    // widget that did not accept the enter.
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(pos, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    if (!move.isAccepted()) return false;
    QDropEvent drop(QPointF(pos), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return drop.isAccepted();
}

// Takes over data and frees it on return, which is after deliverDrop has finished, so the events
// never point at freed data. The result of the delivery is dropped here; tests read it from what
// their handlers recorded.
void DragList::execRowDrag(RowDragData* data) {
    std::unique_ptr<RowDragData> owned(data);
    ++drags;
    // Taken out now because data does not outlive this call.
    draggedRows = data->rows();
    if (dropTarget) deliverDrop(dropTarget, data, dropPoint);
}

// The row must exist and the list must be laid out, so tests call this after showing the list.
QPoint rowCenter(const ReportList& list, int row) {
    return list.visualItemRect(list.topLevelItem(row)).center();
}

// A mouse move with the left button held, as the window system sends it.
void dragMouse(QWidget* viewport, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A move is caused by no button, hence NoButton; the button being held goes in the next
    // argument, and that is the one that makes this a drag.
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton,
                     Qt::LeftButton, modifiers);
    QApplication::sendEvent(viewport, &move);
}

// Row i gets the caption "Row i" and the single sub-item "i", so row 3 reads "Row 3" and "3".
void fill(ReportList& list, int rows) {
    list.setColumns({{QStringLiteral("Chapter"), 70}, {QStringLiteral("Scenes"), 50}});
    for (int i = 0; i < rows; ++i)
        list.addRow(QStringLiteral("Row %1").arg(i), {QString::number(i)});
}

// The height of 300 leaves empty space under the few rows the tests add; points at y 250 rely on
// it. Callers must stop on false, as positions mean nothing in a list that is not on screen.
bool showList(ReportList& list) {
    list.resize(300, 300);
    return testsupport::showExposed(&list);
}

// Lets an expected selection be written inside QCOMPARE: the commas of a bare braced list would be
// taken as separators of macro arguments, while those inside the call's parentheses are not.
std::vector<int> rows(std::initializer_list<int> r) {
    return std::vector<int>(r);
}

}  // namespace

// Qt Test runs each private slot as a test of its own, and a slot whose name ends in _data fills
// the table for the test of the same name.
class TestReportList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    // Runs after every test and every data row. Without it the locale chosen by sortedOrder would
    // still be in force for the tests that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void rowsKeepExactlyTheirSubItems();
    void markedRowsShowTheMark();
    void sortedOrder_data();
    void sortedOrder();
    void settingACaptionResorts();
    void unsortedListKeepsInsertionOrder();
    void selectWithClickShiftCtrl_data();
    void selectWithClickShiftCtrl();
    void noInPlaceEditing();
    void renameInPlace_data();
    void renameInPlace();
    void dragStartRule_data();
    void dragStartRule();
    void dragCarriesAllSelectedRows();
    void dropReachesOwnerWithSourceAndPoint();
    void failingDropHandlerIsReported();
    void cutCellsSayTheirText_data();
    void cutCellsSayTheirText();
    void headerMenuFitsColumns();
};

// A marked row shows the mark icon and says so to assistive technology;
// setting its cells again unmarks it, and a new mark icon reaches it.
void TestReportList::markedRowsShowTheMark() {
    ReportList list;
    list.setColumns({{QStringLiteral("Scene"), 70}, {QStringLiteral("ID"), 50}});
    // Three solid colours, so that one pixel is enough to tell which icon a row shows.
    QPixmap plain(16, 16), mark(16, 16), other(16, 16);
    plain.fill(Qt::white);
    mark.fill(Qt::red);
    other.fill(Qt::blue);
    list.setRowIcon(QIcon(plain));
    list.setMarkIcon(QIcon(mark), QStringLiteral("Locked"));
    // Samples the middle of the 16 by 16 image drawn for the caption column.
    const auto colour = [&list](int pos) {
        return list.topLevelItem(pos)->icon(0).pixmap(16, 16).toImage().pixelColor(8, 8);
    };
    // Positions and rows are matched by index. The third member of a row is its mark, and leaving
    // it out means unmarked.
    list.insertRows({0, 1}, {{QStringLiteral("a"), {QStringLiteral("1")}, true},
                             {QStringLiteral("b"), {QStringLiteral("2")}}});
    QCOMPARE(colour(0), QColor(Qt::red));
    QCOMPARE(colour(1), QColor(Qt::white));
    QVERIFY(list.row(0).marked);
    QCOMPARE(list.topLevelItem(0)->data(0, Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Locked"));
    // The marks swap places: row 0 is written without one and must lose it, row 1 gains it.
    list.setRows({0, 1}, {{QStringLiteral("a"), {QStringLiteral("1")}},
                          {QStringLiteral("b"), {QStringLiteral("2")}, true}});
    QCOMPARE(colour(0), QColor(Qt::white));
    QCOMPARE(colour(1), QColor(Qt::red));
    QVERIFY(!list.row(0).marked);
    QVERIFY(list.topLevelItem(0)->data(0, Qt::AccessibleDescriptionRole).toString().isEmpty());
    // Both icons change while the rows exist. Row 1 is marked and turns blue; row 0 is not, and
    // its red now comes from the new row icon, not from a mark.
    list.setMarkIcon(QIcon(other), QStringLiteral("Locked"));
    list.setRowIcon(QIcon(mark));
    QCOMPARE(colour(1), QColor(Qt::blue));
    QCOMPARE(colour(0), QColor(Qt::red));
}

void TestReportList::rowsKeepExactlyTheirSubItems() {
    ReportList list;
    list.setColumns({{QStringLiteral("Chapter"), 70},
                     {QStringLiteral("Scenes"), 50},
                     {QStringLiteral("Words"), 50},
                     {QStringLiteral("Total"), 50},
                     {QStringLiteral("Short Desc"), 50},
                     {QStringLiteral("ID"), 50}});
    // The pixmap is never painted, which does no harm because only the icon's cache key is
    // compared.
    const QIcon icon(QPixmap(16, 16));
    list.addRow(QStringLiteral("Chapter 1"),
                {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("d"),
                 QStringLiteral("17")});
    list.setRowIcon(icon);
    // Two sub-items in a list of six columns, so columns 3 to 5 of this row have nothing behind
    // them.
    list.addRow(QStringLiteral("Chapter 2"), {QStringLiteral("a"), QStringLiteral("b")});

    QCOMPARE(list.subItemCount(0), 5);
    // Sub-items count from 0 after the caption, so sub-item 4 is column 5, "ID".
    QCOMPARE(list.subItem(0, 4), QStringLiteral("17"));
    QCOMPARE(list.subItemCount(1), 2);
    QCOMPARE(list.subItem(1, 1), QStringLiteral("b"));
    const ReportList::Row row = list.row(1);
    QCOMPARE(row.subItems, QStringList({QStringLiteral("a"), QStringLiteral("b")}));

    // The cells past a short row's sub-items are shown empty but do not exist.
    QCOMPARE(list.topLevelItem(1)->text(5), QString());
    // Caught by hand, not with the macro used below, because the message is checked too. Index 4
    // has a column but no sub-item in row 1, so the limit is the row's own count.
    try {
        list.subItem(1, 4);
        QFAIL("reading a missing sub-item must throw");
    } catch (const platform::Error& e) {
        QCOMPARE(e.text(), QStringLiteral("List index out of bounds (4)"));
    }
    QVERIFY_THROWS_EXCEPTION(platform::ListIndexError, list.subItem(1, -1));
    // Index 2 is one past the end: writing there throws and does not make the row longer.
    QVERIFY_THROWS_EXCEPTION(platform::ListIndexError, list.setSubItem(1, 2, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(platform::ListIndexError, list.caption(2));
    QVERIFY_THROWS_EXCEPTION(platform::ListIndexError, list.removeRow(2));
    list.setSubItem(1, 1, QStringLiteral("c"));
    QCOMPARE(list.subItem(1, 1), QStringLiteral("c"));
    QCOMPARE(list.subItemCount(1), 2);

    // Every row shows the list's image, whether added before or after it was set.
    for (int i = 0; i < list.rowCount(); ++i)
        QCOMPARE(list.topLevelItem(i)->icon(0).cacheKey(), icon.cacheKey());
}

void TestReportList::sortedOrder_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("expected");

    // "Character 10" belongs before "Character 2" because '1' is less than '2' at the first place
    // where they differ; digits are not read as numbers.
    const QStringList characters{QStringLiteral("Character 2"), QStringLiteral("Character 10"),
                                 QStringLiteral("Character 1")};
    const QStringList textual{QStringLiteral("Character 1"), QStringLiteral("Character 10"),
                              QStringLiteral("Character 2")};
    QTest::newRow("numbers compare as text, C") << QStringLiteral("C") << characters << textual;
    QTest::newRow("numbers compare as text, en_US")
        << QStringLiteral("en_US") << characters << textual;
    QTest::newRow("case: lower before upper in the locale's collation")
        << QStringLiteral("en_US")
        << QStringList{QStringLiteral("Banana"), QStringLiteral("apple"), QStringLiteral("Apple"),
                       QStringLiteral("banana")}
        << QStringList{QStringLiteral("apple"), QStringLiteral("Apple"), QStringLiteral("banana"),
                       QStringLiteral("Banana")};
    // By character code all capitals come first: A is 65 and B is 66, while a is 97 and b is 98.
    QTest::newRow("case: character codes in the C locale")
        << QStringLiteral("C")
        << QStringList{QStringLiteral("Banana"), QStringLiteral("apple"), QStringLiteral("Apple"),
                       QStringLiteral("banana")}
        << QStringList{QStringLiteral("Apple"), QStringLiteral("Banana"), QStringLiteral("apple"),
                       QStringLiteral("banana")};
    // By code alone the accented capital would come after "Ezra". Here the accent counts only once
    // the base letters are equal, and the c of "Eclair" already comes before z.
    QTest::newRow("accents follow their base letter")
        << QStringLiteral("de_DE")
        << QStringList{QStringLiteral("Ezra"), QStringLiteral("\u00c9clair"),
                       QStringLiteral("Eclair")}
        << QStringList{QStringLiteral("Eclair"), QStringLiteral("\u00c9clair"),
                       QStringLiteral("Ezra")};
    // Composed and decomposed forms collate equal; the order must still be fixed.
    QTest::newRow("collation ties")
        << QStringLiteral("en_US")
        << QStringList{QStringLiteral("Jose\u0301"), QStringLiteral("Jos\u00e9")}
        << QStringList{QStringLiteral("Jose\u0301"), QStringLiteral("Jos\u00e9")};
}

void TestReportList::sortedOrder() {
    QFETCH(QString, locale);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, expected);
    // Set before any list is built, so the lists see this locale whenever they read the default.
    QLocale::setDefault(QLocale(locale));

    // The order depends on the captions only, not on the order they came in
    // nor on whether they came one by one or in one batch.
    for (int variant = 0; variant < 4; ++variant) {
        // The two bits give four runs: 0 adds rows one by one, 1 does so in reverse, 2 adds a
        // batch, 3 a reversed batch.
        const bool reversed = variant & 1;
        const bool batched = variant & 2;
        ReportList list;
        list.setSorted(true);
        QStringList input = captions;
        if (reversed) std::reverse(input.begin(), input.end());
        std::vector<ReportList::Row> batch;
        for (const QString& c : input) {
            // The sub-item is made from the caption, so a row whose cells were parted from it by
            // sorting shows up below.
            if (batched)
                batch.push_back({c, {c + QStringLiteral(" desc")}});
            else
                list.addRow(c, {c + QStringLiteral(" desc")});
        }
        // In the runs that add one by one the batch is empty, and adding it must change nothing.
        list.addRows(batch);
        QStringList got;
        for (int i = 0; i < list.rowCount(); ++i) {
            got << list.caption(i);
            QCOMPARE(list.subItem(i, 0), list.caption(i) + QStringLiteral(" desc"));
        }
        // For the tied pair, forward and reversed input must both give the decomposed form first,
        // so arrival order cannot be what settles a tie.
        QCOMPARE(got, expected);
    }
}

void TestReportList::settingACaptionResorts() {
    ReportList list;
    list.setSorted(true);
    // Each row keeps the digit of its first caption as a sub-item, which identifies the row after
    // a rename.
    for (const char* c : {"Character 0", "Character 1", "Character 2"})
        list.addRow(QString::fromLatin1(c), {QString::fromLatin1(c).right(1)});
    list.setRowSelected(0, true);

    // The order becomes "Character 1", "Character 2", "Zed", so the renamed row goes from position
    // 0 to 2 and the others move up.
    list.setCaption(0, QStringLiteral("Zed"));
    QCOMPARE(list.caption(2), QStringLiteral("Zed"));
    QCOMPARE(list.subItem(2, 0), QStringLiteral("0"));  // the cells move with it
    QCOMPARE(list.selectedRows(), rows({2}));           // and so does the selection
    QCOMPARE(list.caption(0), QStringLiteral("Character 1"));

    // Row 1 is "Character 2" by now. Its new caption still sorts between "Character 1" and "Zed",
    // so it stays where it is.
    list.setCaption(1, QStringLiteral("Character 10"));
    QCOMPARE(list.caption(0), QStringLiteral("Character 1"));
    QCOMPARE(list.caption(1), QStringLiteral("Character 10"));

    // A list made sorted later sorts what it holds.
    ReportList later;
    later.addRow(QStringLiteral("b"));
    later.addRow(QStringLiteral("a"));
    later.setSorted(true);
    QCOMPARE(later.caption(0), QStringLiteral("a"));
}

void TestReportList::unsortedListKeepsInsertionOrder() {
    ReportList list;
    list.addRow(QStringLiteral("Scene 2"));
    list.addRow(QStringLiteral("Scene 10"));
    // Returns the position the row took. An unsorted list uses the one asked for, giving "Scene
    // 3", "Scene 2", "Scene 10".
    QCOMPARE(list.insertRow(0, {QStringLiteral("Scene 3"), {}}), 0);
    // A sorted list would move "A" to the top; here it must stay last.
    list.setCaption(2, QStringLiteral("A"));
    QCOMPARE(list.caption(0), QStringLiteral("Scene 3"));
    QCOMPARE(list.caption(1), QStringLiteral("Scene 2"));
    QCOMPARE(list.caption(2), QStringLiteral("A"));
}

// The same clicks must select the same rows with row drag on or off, although a drag also begins
// with a press.
void TestReportList::selectWithClickShiftCtrl_data() {
    QTest::addColumn<bool>("dragEnabled");
    QTest::newRow("list without drag") << false;
    QTest::newRow("list with row drag") << true;
}

void TestReportList::selectWithClickShiftCtrl() {
    QFETCH(bool, dragEnabled);
    ReportList list;
    fill(list, 5);
    list.setRowDragEnabled(dragEnabled);
    QVERIFY(showList(list));
    QWidget* vp = list.viewport();

    // The steps depend on each other: this click sets the row from which the Shift click extends,
    // and the later Ctrl clicks change the selection left by the one before.
    QTest::mouseClick(vp, Qt::LeftButton, {}, rowCenter(list, 1));
    QCOMPARE(list.selectedRows(), rows({1}));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, rowCenter(list, 3));
    QCOMPARE(list.selectedRows(), rows({1, 2, 3}));
    // Ctrl toggles a single row: row 2 leaves the selection here, and row 4 joins it next.
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, rowCenter(list, 2));
    QCOMPARE(list.selectedRows(), rows({1, 3}));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, rowCenter(list, 4));
    QCOMPARE(list.selectedRows(), rows({1, 3, 4}));
    QCOMPARE(list.selectedCount(), 3);
    // A plain click on a selected row leaves it selected alone.
    QTest::mouseClick(vp, Qt::LeftButton, {}, rowCenter(list, 3));
    QCOMPARE(list.selectedRows(), rows({3}));
    QTest::mouseClick(vp, Qt::LeftButton, {}, rowCenter(list, 0));
    QCOMPARE(list.selectedRows(), rows({0}));
}

// No rename handler is set, so neither a double-click nor F2 may open an editor. An item view
// makes its editors children of the viewport, which is where the test looks.
void TestReportList::noInPlaceEditing() {
    ReportList list;
    fill(list, 2);
    QVERIFY(showList(list));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rowCenter(list, 0));
    QTest::keyClick(&list, Qt::Key_F2);
    QVERIFY(!list.viewport()->findChild<QLineEdit*>());
    QCOMPARE(list.caption(0), QStringLiteral("Row 0"));
}

void TestReportList::renameInPlace_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("Enter hands the text over") << int(Qt::Key_Return) << true;
    QTest::newRow("Esc cancels") << int(Qt::Key_Escape) << false;
}

// F2 opens an editor on the caption only when the owner gave a handler; the
// text goes to the handler and never into the row by itself.
void TestReportList::renameInPlace() {
    QFETCH(int, key);
    QFETCH(bool, handedOver);
    ReportList list;
    fill(list, 3);
    QVERIFY(showList(list));
    QList<std::pair<int, QString>> calls;
    // The handler only records and never writes to the list, so a caption that changed would have
    // been changed by the list itself.
    list.setRenameHandler([&](int pos, const QString& text) { calls.append({pos, text}); });

    // A double-click still edits nothing.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rowCenter(list, 0));
    QVERIFY(!list.viewport()->findChild<QLineEdit*>());

    // Makes row 1 the current row, the one F2 then edits.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCenter(list, 1));
    QTest::keyClick(&list, Qt::Key_F2);
    auto* editor = list.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Row 1"));
    // With all the text selected, typing replaces "Row 1" and is not added to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Renamed"));
    QTest::keyClick(editor, Qt::Key(key));
    // Retried because the editor may only be deleted once the event loop runs again.
    QTRY_VERIFY(!list.viewport()->findChild<QLineEdit*>());

    if (handedOver) {
        QTRY_COMPARE(calls.size(), 1);
        QCOMPARE(calls.front(), std::make_pair(1, QStringLiteral("Renamed")));
    } else {
        // Gives a late call the chance to arrive before the test claims there was none.
        QCoreApplication::processEvents();
        QCOMPARE(calls.size(), 0);
    }
    QCOMPARE(list.caption(1), QStringLiteral("Row 1"));
    // There are three rows; a position past the end gives false here, where caption() throws.
    QVERIFY(!list.editCaption(7));
}

void TestReportList::dragStartRule_data() {
    // clang-format off
    QTest::addColumn<bool>("dragEnabled");
    // Buttons and modifiers travel as int and are turned back into Qt types in the test.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("pressModifiers");
    QTest::addColumn<int>("moveModifiers");
    QTest::addColumn<bool>("pressOnRow");
    QTest::addColumn<int>("extra");  // pixels beyond the drag distance
    QTest::addColumn<bool>("drags");

    // Values streamed into a row must have exactly the type of their column, so the enums are
    // converted to int first.
    const int none = Qt::NoModifier;
    const int left = Qt::LeftButton;
    // The only row that expects a drag. The others each take away one condition, and those not
    // about distance move 5 pixels beyond it, so distance cannot be what stops them.
    QTest::newRow("left press on a row, moved past the distance")
        << true << left << none << none << true << 1 << true;
    QTest::newRow("moved exactly the distance")
        << true << left << none << none << true << 0 << false;
    QTest::newRow("Shift held from the press")
        << true << left << int(Qt::ShiftModifier) << int(Qt::ShiftModifier) << true << 5 << false;
    QTest::newRow("Ctrl held from the press") << true << left << int(Qt::ControlModifier)
                                              << int(Qt::ControlModifier) << true << 5 << false;
    QTest::newRow("Shift pressed while moving")
        << true << left << none << int(Qt::ShiftModifier) << true << 5 << false;
    QTest::newRow("Ctrl pressed while moving")
        << true << left << none << int(Qt::ControlModifier) << true << 5 << false;
    QTest::newRow("right button") << true << int(Qt::RightButton) << none << none << true << 5
                                  << false;
    QTest::newRow("press below the last row")
        << true << left << none << none << false << 5 << false;
    QTest::newRow("list without row drag") << false << left << none << none << true << 5 << false;
    // clang-format on
}

void TestReportList::dragStartRule() {
    QFETCH(bool, dragEnabled);
    QFETCH(int, button);
    QFETCH(int, pressModifiers);
    QFETCH(int, moveModifiers);
    QFETCH(bool, pressOnRow);
    QFETCH(int, extra);
    QFETCH(bool, drags);

    DragList list;
    fill(list, 3);
    list.setRowDragEnabled(dragEnabled);
    QVERIFY(showList(list));
    QWidget* vp = list.viewport();
    // The second point must lie below all three rows, where a press hits no item.
    const QPoint start = pressOnRow ? rowCenter(list, 1) : QPoint(20, 250);
    const auto mouseButton = Qt::MouseButton(button);
    QTest::mousePress(vp, mouseButton, Qt::KeyboardModifiers(pressModifiers), start);
    // Move in steps, vertically first, as a hand would.
    const QPoint end = start + QPoint(0, QApplication::startDragDistance() + extra);
    // Each pass sends the point one pixel below p, so the last move lands on end and none goes
    // past it. With a drag distance of 10 and extra 1, the final move is 11 pixels from the press.
    for (QPoint p = start; p != end; p.ry() += 1) {
        // The held button is the one that was pressed, so the right-button row keeps the right
        // button down all along.
        QMouseEvent move(QEvent::MouseMove, p + QPoint(0, 1), vp->mapToGlobal(p + QPoint(0, 1)),
                         Qt::NoButton, mouseButton, Qt::KeyboardModifiers(moveModifiers));
        QApplication::sendEvent(vp, &move);
    }
    QTest::mouseRelease(vp, mouseButton, Qt::KeyboardModifiers(moveModifiers), end);

    QCOMPARE(list.drags, drags ? 1 : 0);
    // The path may run down into the next row by the time the drag starts, yet the row that was
    // pressed is the one carried.
    if (drags) QCOMPARE(list.draggedRows, rows({1}));  // the pressed row, selected by the press
}

void TestReportList::dragCarriesAllSelectedRows() {
    DragList list;
    fill(list, 5);
    list.setRowDragEnabled(true);
    QVERIFY(showList(list));
    QWidget* vp = list.viewport();
    // Ctrl clicks on an empty selection add one row each, leaving rows 1 and 3 selected.
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, rowCenter(list, 1));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, rowCenter(list, 3));

    // Pressing one of the selected rows keeps the others selected for the drag.
    const QPoint start = rowCenter(list, 3);
    // Only a press, with no release. A full plain click on a selected row would leave just that
    // row selected, so the list has to put off that change until it knows no drag follows.
    QTest::mousePress(vp, Qt::LeftButton, {}, start);
    QCOMPARE(list.selectedRows(), rows({1, 3}));
    // One jump is enough; the extra pixel is needed because moving exactly the drag distance
    // starts nothing.
    dragMouse(vp, start + QPoint(0, QApplication::startDragDistance() + 1));
    QCOMPARE(list.drags, 1);
    QCOMPARE(list.draggedRows, rows({1, 3}));
}

void TestReportList::dropReachesOwnerWithSourceAndPoint() {
    DragList chapters;
    DragList scenes;
    fill(chapters, 4);
    fill(scenes, 3);
    chapters.setRowDragEnabled(true);
    scenes.setRowDragEnabled(true);
    QVERIFY(showList(chapters));
    QVERIFY(showList(scenes));

    // What a handler was last told, and how often it was called; a count of 0 means never.
    struct Seen {
        QObject* source = nullptr;
        QPoint pos;
        int count = 0;
    };
    Seen over, dropped;
    bool acceptOver = true;
    // Only chapters gets handlers. The first is asked during the drag and its answer decides
    // acceptance; the second gets the drop. Both refer to locals of this test, which therefore
    // must not end while a drop can still arrive.
    chapters.setDropHandlers(
        [&](QObject* source, QPoint pos) {
            // The new value is built from the old count before it is assigned, so the count goes
            // on growing while source and point are replaced.
            over = {source, pos, over.count + 1};
            return acceptOver;
        },
        [&](QObject* source, QPoint pos) {
            dropped = {source, pos, dropped.count + 1};
        });

    // Within the list: from the mouse press to the owner's drop handler.
    const QPoint target = rowCenter(chapters, 0) + QPoint(3, 1);
    chapters.dropTarget = &chapters;
    chapters.dropPoint = target;
    QWidget* vp = chapters.viewport();
    const QPoint start = rowCenter(chapters, 2);
    QTest::mousePress(vp, Qt::LeftButton, {}, start);
    // The whole drag, with its enter, move and drop, runs inside this call, so the records are
    // complete when it returns.
    dragMouse(vp, start - QPoint(0, QApplication::startDragDistance() + 1));
    QCOMPARE(chapters.drags, 1);
    // How often the owner is asked during a drag is left open; at least once is required.
    QVERIFY(over.count >= 1);
    QCOMPARE(over.source, &chapters);
    QCOMPARE(over.pos, target);
    QCOMPARE(dropped.count, 1);
    QCOMPARE(dropped.source, &chapters);
    QCOMPARE(dropped.pos, target);
    // The point is a little off the row's centre, so the checks show that the exact point arrives,
    // and rowAt still finds row 0 from it.
    QCOMPARE(chapters.rowAt(dropped.pos), 0);

    // From the other list: the source is that list.
    scenes.dropTarget = &chapters;
    // Below the four chapter rows: the drop still reaches the owner, and rowAt gives -1 for it.
    scenes.dropPoint = QPoint(5, 250);
    const QPoint sceneStart = rowCenter(scenes, 0);
    QTest::mousePress(scenes.viewport(), Qt::LeftButton, {}, sceneStart);
    // Moves sideways, where the earlier drags went up or down; either way counts towards the
    // distance.
    dragMouse(scenes.viewport(), sceneStart + QPoint(QApplication::startDragDistance() + 1, 0));
    QCOMPARE(dropped.count, 2);
    QCOMPARE(dropped.source, &scenes);
    QCOMPARE(dropped.pos, QPoint(5, 250));
    QCOMPARE(chapters.rowAt(dropped.pos), -1);

    // A drag from outside the program has no source.
    QMimeData foreign;
    // Plain mime data, not RowDragData, so there is no list to name as the source. The owner is
    // still asked and may accept it.
    foreign.setText(QStringLiteral("text"));
    QVERIFY(deliverDrop(&chapters, &foreign, QPoint(4, 4)));
    QCOMPARE(dropped.count, 3);
    QCOMPARE(dropped.source, nullptr);

    // A drag the owner refuses is not dropped.
    acceptOver = false;
    // deliverDrop gives up at the first refusal, so the drop handler is not reached and the count
    // stays at 3.
    QVERIFY(!deliverDrop(&chapters, &foreign, QPoint(4, 4)));
    QCOMPARE(dropped.count, 3);

    // A list without handlers takes no drops.
    QVERIFY(!scenes.viewport()->acceptDrops());
    // Row drag is enabled on scenes, but that only lets rows leave it; taking drops needs the
    // handlers.
    QVERIFY(!deliverDrop(&scenes, &foreign, QPoint(4, 4)));
}

void TestReportList::failingDropHandlerIsReported() {
    ReportList list;
    fill(list, 2);
    // Rows from fill have one sub-item, so reading index 4 throws in the middle of the drop. The
    // exception must be caught before it leaves the event handler, as Qt does not support
    // exceptions passing through its event loop.
    list.setDropHandlers([](QObject*, QPoint) { return true; },
                         [&list](QObject*, QPoint) { list.subItem(0, 4); });
    QMimeData data;
    // Must be in place before the drop, because the message box opens during that call.
    testsupport::BoxAnswer answer(QMessageBox::Ok);
    // The drop counts as accepted although its handler failed.
    QVERIFY(deliverDrop(&list, &data, QPoint(2, 2)));
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.first().caption, QStringLiteral("Quillary"));
    QCOMPARE(answer.first().text, QStringLiteral("List index out of bounds (4)"));
    QCOMPARE(answer.first().icon, QMessageBox::Critical);
    QCOMPARE(list.rowCount(), 2);
}

namespace {

// The chapter list at its first widths, a long name and a short one.
void fillNarrowList(ReportList& list) {
    // Narrow enough to cut the long caption and the long description, wide enough for "Ch 2" and
    // the numbers.
    list.setColumns({{QStringLiteral("Chapter"), 70},
                     {QStringLiteral("Scenes"), 50},
                     {QStringLiteral("Short Desc"), 50}});
    list.addRow(QStringLiteral("Chapter Seventeen: The Harbour"),
                {QStringLiteral("3"), QStringLiteral("Where the boats burn")});
    // No second sub-item here, which leaves column 2 of this row empty.
    list.addRow(QStringLiteral("Ch 2"), {QStringLiteral("1")});
    list.resize(300, 200);
}

// Columns are counted with the caption as 0, so column 2 is sub-item 1. The point is in viewport
// coordinates, as cutText and the tooltip event expect.
QPoint cellCenter(const ReportList& list, int row, int column) {
    return list.visualRect(list.model()->index(row, column)).center();
}

}  // namespace

// An empty tip stands for no tooltip at all.
void TestReportList::cutCellsSayTheirText_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("tip");
    QTest::newRow("cut caption") << 0 << 0 << QStringLiteral("Chapter Seventeen: The Harbour");
    QTest::newRow("cut sub-item") << 0 << 2 << QStringLiteral("Where the boats burn");
    QTest::newRow("caption shown whole") << 1 << 0 << QString();
    QTest::newRow("sub-item shown whole") << 0 << 1 << QString();
    QTest::newRow("empty cell past the sub-items") << 1 << 2 << QString();
}

// A cell too narrow for its text shows the whole of it in a tooltip; a cell
// shown whole has none, so the pointer resting on a list brings up nothing.
void TestReportList::cutCellsSayTheirText() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, tip);
    ReportList list;
    fillNarrowList(list);
    QVERIFY(testsupport::showExposed(&list));
    const QPoint at = cellCenter(list, row, column);
    // The text is checked directly first, so a failure further down points at the tooltip handling
    // and not at the measuring.
    QCOMPARE(list.cutText(at), tip);

    // The whole program shares one tooltip, so one left by another data row could be taken for
    // this cell's.
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &help);
    if (tip.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
    }
    QToolTip::hideText();
}

// The header's popup fits one column or all of them to their contents, so
// nothing is cut any more; a column that was wider than needed narrows.
void TestReportList::headerMenuFitsColumns() {
    ReportList list;
    fillNarrowList(list);
    // Far wider than "3", "1" or the heading needs, so that fitting has to narrow this column.
    list.setColumnWidth(1, 200);
    QVERIFY(testsupport::showExposed(&list));

    // The caller owns the menu that makeHeaderMenu returns.
    std::unique_ptr<QMenu> menu(list.makeHeaderMenu(0));
    QStringList captions;
    for (QAction* a : menu->actions()) captions << a->text();
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(captions, (QStringList{QStringLiteral("Fit \"Chapter\" to Contents"),
                                    QStringLiteral("Fit Columns to Contents")}));
    // Found by object name, since the visible text changes with the column's caption.
    menu->findChild<QAction*>(QStringLiteral("FitColumn"))->trigger();
    QCOMPARE(list.cutText(cellCenter(list, 0, 0)), QString());
    QVERIFY(!list.cutText(cellCenter(list, 0, 2)).isEmpty());  // the others as they were
    QCOMPARE(list.columnWidth(1), 200);

    // Off every column: only the whole fit is offered.
    menu.reset(list.makeHeaderMenu(-1));
    // -1 stands for no column, which leaves out the entry for a single one.
    QCOMPARE(menu->actions().size(), 1);
    menu->findChild<QAction*>(QStringLiteral("FitColumns"))->trigger();
    // Row 0 holds the longest texts, so if its cells fit, the shorter ones in row 1 do too.
    for (int c = 0; c < 3; ++c) QCOMPARE(list.cutText(cellCenter(list, 0, c)), QString());
    QVERIFY(list.columnWidth(1) < 200);

    // A right-click on the header opens the popup there.
    menu.reset();
    // The click point is 5 pixels into column 2 and halfway down the header, so it falls within
    // that section.
    QHeaderView* header = list.header();
    const QPoint onHeader(header->sectionViewportPosition(2) + 5, header->height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, onHeader, header->mapToGlobal(onHeader));
    // Sent to the header's own viewport, since a header is an item view too and its section
    // positions are relative to that.
    QApplication::sendEvent(header->viewport(), &click);
    QMenu* shown = nullptr;
    // The assignment is repeated on each retry until the menu exists and is visible, and leaves it
    // in shown for the checks below.
    QTRY_VERIFY((shown = list.findChild<QMenu*>(QStringLiteral("HeaderMenu"))) &&
                shown->isVisible());
    // The caption of column 2 shows that the column was worked out from the click point.
    QCOMPARE(shown->actions().front()->text(), QStringLiteral("Fit \"Short Desc\" to Contents"));
    // A popup left open would go on taking mouse and key input.
    shown->close();
}

// Supplies main() with the application object. The moc include after it is needed because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestReportList)
#include "test_reportlist.moc"
