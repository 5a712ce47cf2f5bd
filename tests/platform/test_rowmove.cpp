#include <QSignalSpy>
#include <QTest>

#include "platform/reportlist.h"
#include "tests/support/testsupport.h"

// The drop and delete algorithms on a bare list: order, cells and selection.
class TestRowMove : public QObject {
    Q_OBJECT

    // Rows "1".."n"; odd rows carry five sub-items, even rows two, so a move
    // that dropped or mixed cells shows.
    static void fill(platform::ReportList& list, int n) {
        list.setColumns({{"A", 50}, {"B", 50}, {"C", 50}, {"D", 50}, {"E", 50}, {"F", 50}});
        for (int i = 1; i <= n; ++i) {
            QStringList cells;
            const int count = i % 2 ? 5 : 2;
            for (int c = 0; c < count; ++c) cells << QStringLiteral("%1.%2").arg(i).arg(c);
            list.addRow(QString::number(i), cells);
        }
    }
    static QString order(const platform::ReportList& list) {
        QStringList captions;
        for (int pos = 0; pos < list.rowCount(); ++pos) captions << list.caption(pos);
        return captions.join(u',');
    }
    static void select(platform::ReportList& list, const QList<int>& rows) {
        for (int pos : rows) list.setRowSelected(pos, true);
    }

private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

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
        QTest::newRow("drop row and its neighbour selected") << 5 << QList{1, 2, 4} << 1 << "1,2,3,5,4";
        QTest::newRow("drop row selected, all after it too") << 5 << QList{0, 3, 4} << 3 << "2,3,1,4,5";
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
        for (int pos = 0; pos < rows; ++pos) before.push_back(list.row(pos));
        select(list, selected);

        list.moveSelected(dropRow);

        QCOMPARE(order(list), expected);
        QCOMPARE(list.selectedCount(), 0);
        for (int pos = 0; pos < list.rowCount(); ++pos) {
            const platform::ReportList::Row now = list.row(pos);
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
        connect(&list, &QTreeWidget::itemSelectionChanged, &list,
                [&] { seen << list.selectedCount(); });

        if (remove)
            list.removeSelected();
        else
            list.moveSelected(1);

        QCOMPARE(seen, QList{0});
        QCOMPARE(order(list), remove ? QString("2,4") : QString("1,3,5,2,4"));
    }

    void removeKeepsOrderOfTheRest() {
        platform::ReportList list;
        fill(list, 5);
        select(list, {1, 3});
        list.removeSelected();
        QCOMPARE(order(list), QString("1,3,5"));
        QCOMPARE(list.subItemCount(1), 5);
    }
};

QTEST_MAIN(TestRowMove)
#include "test_rowmove.moc"
