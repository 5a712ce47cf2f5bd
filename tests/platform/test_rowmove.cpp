/*
 * Drives platform::ReportList through its public calls and checks the caption order, sub-items,
 * selection and selection signals that result. Each test builds its own list, usually through
 * fill(), so no state passes from one to the next. The table-driven tests take their inputs from
 * the matching _data slot, and the batch tests encode a call as a short string such as "remove
 * 1,2", which the test body parses and dispatches. Where signals are counted, the listener is
 * connected after the starting selection is made, so only the operation under test is recorded.
 */
#include <QSignalSpy>
#include <QTest>

#include "platform/errors.h"
#include "platform/reportlist.h"
#include "tests/support/testsupport.h"

// The drop and delete algorithms on a bare list, and the batched changes an
// owner showing a model makes: order, cells and selection.
class TestRowMove : public QObject {
    Q_OBJECT

    // Rows "1".."n"; odd rows carry five sub-items, even rows two, so a move
    // that dropped or mixed cells shows.
    static void fill(platform::ReportList& list, int n) {
        // Six columns make room for the caption and the five sub-items of an odd row.
        list.setColumns({{"A", 50}, {"B", 50}, {"C", 50}, {"D", 50}, {"E", 50}, {"F", 50}});
        for (int i = 1; i <= n; ++i) {
            QStringList cells;
            // Row 3 gets "3.0" to "3.4" and row 4 gets "4.0" and "4.1", so both the number of
            // cells and their text tell which row they belong to.
            const int count = i % 2 ? 5 : 2;
            for (int c = 0; c < count; ++c) cells << QStringLiteral("%1.%2").arg(i).arg(c);
            list.addRow(QString::number(i), cells);
        }
    }
    // Reads the rows by position and joins their captions, as in "5,1,2,3,4". One string
    // comparison then catches a lost, doubled or misplaced row.
    static QString order(const platform::ReportList& list) {
        QStringList captions;
        for (int pos = 0; pos < list.rowCount(); ++pos) captions << list.caption(pos);
        return captions.join(u',');
    }
    // Adds to the selection row by row, so a list that already has listeners would report the
    // steps in between.
    static void select(platform::ReportList& list, const QList<int>& rows) {
        for (int pos : rows) list.setRowSelected(pos, true);
    }
    // Copied into a QList so that QCOMPARE gets the same type on both sides as the QList<int> test
    // columns.
    static QList<int> selected(const platform::ReportList& list) {
        const std::vector<int> rows = list.selectedRows();
        return QList<int>(rows.begin(), rows.end());
    }
    // Follows the cell pattern of fill(), so "a" carries "a.0" and "a.1" and one check on the
    // first cell serves old and new rows alike.
    static platform::ReportList::Row made(const QString& caption) {
        return {caption, {caption + QStringLiteral(".0"), caption + QStringLiteral(".1")}};
    }

private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    // Positions count from 0 while captions count from 1, so position 4 is row "5". The moved rows
    // keep their relative order and land before the drop row; -1 means no drop row and puts them
    // at the end.
    void move_data() {
        // clang-format off
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<QString>("expected");

        QTest::newRow("last row onto the first") << 5 << QList{4} << 0 << "5,1,2,3,4";
        QTest::newRow("rows 2 and 4 onto row 1") << 5 << QList{1, 3} << 0 << "2,4,1,3,5";
        QTest::newRow("a row onto itself") << 5 << QList{2} << 2 << "1,2,3,4,5";
        QTest::newRow("last row below the last row") << 5 << QList{4} << -1 << "1,2,3,4,5";
        QTest::newRow("two rows below the last row") << 5 << QList{0, 2} << -1 << "2,4,5,1,3";
        QTest::newRow("rows down onto a later row") << 5 << QList{0, 1} << 4 << "3,4,1,2,5";
        QTest::newRow("drop row past the end counts as none") << 3 << QList{0} << 7 << "2,3,1";
        QTest::newRow("nothing selected") << 4 << QList<int>{} << 0 << "1,2,3,4";
        QTest::newRow("single row list onto itself") << 1 << QList{0} << 0 << "1";
        // The drop row is moved while selected rows follow it: they all stand
        // where it stood, before the unselected row that followed it.
        QTest::newRow("drop row selected, more follow") << 5 << QList{0, 2, 4} << 2 << "2,1,3,5,4";
        QTest::newRow("drop row and its neighbour selected")
            << 5 << QList{1, 2, 4} << 1 << "1,2,3,5,4";
        // No unselected row follows the drop row "4", so the block 1,4,5 goes to the end, after 2
        // and 3.
        QTest::newRow("drop row selected, all after it too")
            << 5 << QList{0, 3, 4} << 3 << "2,3,1,4,5";
        // clang-format on
    }
    void move() {
        QFETCH(int, rows);
        QFETCH(QList<int>, selected);
        QFETCH(int, dropRow);
        QFETCH(QString, expected);

        platform::ReportList list;
        fill(list, rows);
        std::vector<platform::ReportList::Row> before;
        // Copies are taken before the move, as the positions mean other rows afterwards.
        for (int pos = 0; pos < rows; ++pos) before.push_back(list.row(pos));
        select(list, selected);

        list.moveSelected(dropRow);

        QCOMPARE(order(list), expected);
        // A move leaves nothing selected, even when the order did not change.
        QCOMPARE(list.selectedCount(), 0);
        for (int pos = 0; pos < list.rowCount(); ++pos) {
            const platform::ReportList::Row now = list.row(pos);
            // The caption leads back to the starting position: a row now captioned "5" is compared
            // with before[4], wherever it landed.
            const auto& was = before[size_t(now.caption.toInt() - 1)];
            QCOMPARE(now.subItems, was.subItems);
        }
    }

    // The owner reacts to selection changes; a move or delete of several
    // rows must never pass through a state with exactly one selected.
    void selectionChangesOnceToNone_data() {
        QTest::addColumn<bool>("remove");
        QTest::newRow("move") << false;
        QTest::newRow("remove") << true;
    }
    void selectionChangesOnceToNone() {
        QFETCH(bool, remove);
        platform::ReportList list;
        fill(list, 5);
        select(list, {0, 2, 4});
        QList<int> seen;
        // Stores the count at the moment of each signal, which shows states in between that a
        // check after the call would miss.
        connect(&list, &QTreeWidget::itemSelectionChanged, &list,
                [&] { seen << list.selectedCount(); });

        if (remove)
            list.removeSelected();
        else
            list.moveSelected(1);

        // Three rows were selected, so clearing them one at a time would record 2,1,0 instead of
        // the single 0.
        QCOMPARE(seen, QList{0});
        QCOMPARE(order(list), remove ? QString("2,4") : QString("1,3,5,2,4"));
    }

    // Rows "1".."5", rows 2 and 4 (positions 1 and 3) selected; each change
    // as a model's notice asks for it.
    void batchedChange_data() {
        // Insert positions are those the new rows have afterwards: "insert 0,3,6" puts a, b and c
        // at exactly 0, 3 and 6. Remove and set positions refer to the list before the call. In a
        // reorder, entry i is the old position of the row that ends up at i, so "4,0,1,2,3" brings
        // row 5 to the front.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QList<int>>("selectedAfter");
        QTest::addColumn<QList<int>>("selectionSignals");  // selected count at each signal
        QTest::newRow("insert at the end") << "insert 5,6"
                                           << "1,2,3,4,5,a,b" << QList{1, 3} << QList<int>{};
        QTest::newRow("insert scattered keeps the selection")
            << "insert 0,3,6"
            << "a,1,2,b,3,4,c,5" << QList{2, 5} << QList<int>{};
        QTest::newRow("remove unselected rows") << "remove 0,4"
                                                << "2,3,4" << QList{0, 2} << QList<int>{};
        QTest::newRow("remove a selected row: one change") << "remove 1,2"
                                                           << "1,4,5" << QList{1} << QList{1};
        QTest::newRow("remove every selected row") << "remove 1,3"
                                                   << "1,3,5" << QList<int>{} << QList{0};
        QTest::newRow("reorder: no row stays selected") << "reorder 4,0,1,2,3"
                                                        << "5,1,2,3,4" << QList<int>{} << QList{0};
        QTest::newRow("new cells keep the selection") << "set 1,4"
                                                      << "1,a,3,4,b" << QList{1, 3} << QList<int>{};
    }
    void batchedChange() {
        QFETCH(QString, change);
        QFETCH(QString, expected);
        QFETCH(QList<int>, selectedAfter);
        QFETCH(QList<int>, selectionSignals);
        platform::ReportList list;
        fill(list, 5);
        select(list, {1, 3});
        QList<int> seen;
        connect(&list, &QTreeWidget::itemSelectionChanged, &list,
                [&] { seen << list.selectedCount(); });

        // "insert 0,3,6" splits into the verb "insert" and the positions 0, 3 and 6.
        const QString verb = change.section(u' ', 0, 0);
        std::vector<int> positions;
        for (const QString& p : change.section(u' ', 1).split(u',')) positions.push_back(p.toInt());
        std::vector<platform::ReportList::Row> rows;
        // One new row per position, captioned a, b, c in order; remove and reorder ignore them.
        for (size_t i = 0; i < positions.size(); ++i)
            rows.push_back(made(QString(QChar(char16_t(u'a' + i)))));
        if (verb == u"insert")
            list.insertRows(positions, rows);
        else if (verb == u"remove")
            list.removeRows(positions);
        else if (verb == u"reorder")
            list.reorderRows(positions);
        else
            list.setRows(positions, rows);

        QCOMPARE(order(list), expected);
        QCOMPARE(selected(list), selectedAfter);
        QCOMPARE(seen, selectionSignals);
        // Every row has the cells it was made with, whatever moved around it.
        for (int pos = 0; pos < list.rowCount(); ++pos) {
            const platform::ReportList::Row row = list.row(pos);
            // Rows from fill() have numeric captions and rows from made() have letters, which
            // decides how many cells to expect.
            const bool isNew = !row.caption.front().isDigit();
            QCOMPARE(row.subItems.size(), isNew ? 2 : row.caption.toInt() % 2 ? 5 : 2);
            QCOMPARE(row.subItems.front(), row.caption + QStringLiteral(".0"));
        }
    }

    // Positions are checked against a list of five rows. A single insert may go no further than 5,
    // the end, and insert positions must ascend; a reorder must name each row exactly once.
    void badBatchesChangeNothing_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("insert past the end") << "insert 7";
        QTest::newRow("insert out of order") << "insert 3,1";
        QTest::newRow("remove a missing row") << "remove 5";
        QTest::newRow("remove a row twice") << "remove 2,2";
        QTest::newRow("reorder short of rows") << "reorder 0,1,2,3";
        QTest::newRow("reorder with a row twice") << "reorder 0,0,1,2,3";
        QTest::newRow("set a missing row") << "set 9";
    }
    void badBatchesChangeNothing() {
        QFETCH(QString, change);
        platform::ReportList list;
        fill(list, 5);
        const QString verb = change.section(u' ', 0, 0);
        std::vector<int> positions;
        for (const QString& p : change.section(u' ', 1).split(u',')) positions.push_back(p.toInt());
        // Parentheses matter here: they ask for as many copies of one row as there are positions,
        // so the two sizes match and only the positions are at fault.
        const std::vector<platform::ReportList::Row> rows(positions.size(), made("x"));
        const auto run = [&] {
            if (verb == u"insert")
                list.insertRows(positions, rows);
            else if (verb == u"remove")
                list.removeRows(positions);
            else if (verb == u"reorder")
                list.reorderRows(positions);
            else
                list.setRows(positions, rows);
        };
        QVERIFY_THROWS_EXCEPTION(platform::ListIndexError, run());
        // The batch is refused as a whole. For "remove 2,2", dropping row 3 before noticing the
        // repeat would show here.
        QCOMPARE(order(list), QString("1,2,3,4,5"));
    }

    // A sorted list puts inserted and renamed rows in their place.
    void sortedListSortsBatches() {
        platform::ReportList list;
        list.setColumns({{"A", 50}, {"B", 50}});
        list.setSorted(true);
        list.addRows({made("b"), made("d")});
        // Position 0 is overruled by the sort: "c" lands between "b" and "d".
        list.insertRows({0}, {made("c")});
        QCOMPARE(order(list), QString("b,c,d"));
        // Position 0 means the row shown there now, "b". Renamed to "e", it moves behind "d".
        list.setRows({0}, {made("e")});
        QCOMPARE(order(list), QString("c,d,e"));
    }

    void removeKeepsOrderOfTheRest() {
        platform::ReportList list;
        fill(list, 5);
        select(list, {1, 3});
        list.removeSelected();
        QCOMPARE(order(list), QString("1,3,5"));
        // Position 1 now holds row "3", which has five sub-items; the removed row "2" had two.
        QCOMPARE(list.subItemCount(1), 5);
    }
};

// The generated main() runs the private slots as tests. The .moc include has to follow the class
// because its Q_OBJECT macro sits in a .cpp file.
QTEST_MAIN(TestRowMove)
#include "test_rowmove.moc"
