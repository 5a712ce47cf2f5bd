/*
 * Drives the main window's lists, details panels and table dialogs for characters, locations and
 * items, and checks each action against the records of the story. The three kinds behave nearly
 * alike, so one table of their differences lets the same test body run for each. Data flows both
 * ways: adding and typing must reach the story and the list row, and changes to the story must
 * show in the panel. Each test makes its own FreshWindows first and only then looks up widgets
 * through MainForm. Answers to message boxes and dialogs are prepared before the call that opens
 * them, because that call blocks.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

#include "bible/conversions.h"
#include "dialogs/manageforms.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "tests/support/testsupport.h"

namespace {

// The three bible kinds differ only in these.
struct Kind {
    // Index of the kind's tab in PageControl1.
    int page;
    platform::ReportList* list;
    // Pointers to members of the main form, called as (MainForm->*k.add)().
    void (TMainForm::*add)();
    void (TMainForm::*remove)();
    // Start of each new caption, trailing blank included, so that a number can be added directly.
    QString word;
    // Points at the kind's own counter within the story's counters.
    int model::NameCounters::*count;
    QString noneSelected;
    QString confirm;
    // What a new record shows in the list's second column.
    QString secondCell;
};

// The values travel as plain int through the test tables, and addFillsRecordAndRow() steps through
// them modulo 3, so they must stay 0, 1 and 2.
enum KindId { Character, Location, Item };

// Reads the list pointer from the present MainForm. Call it after FreshWindows has been made, and
// do not keep the result from one test to the next.
Kind kind(int id) {
    switch (id) {
        case Character:
            return {0,
                    MainForm->ListView3,
                    &TMainForm::AddCharacter,
                    &TMainForm::DeleteCharacter,
                    QStringLiteral("Character "),
                    &model::NameCounters::CharacterCount,
                    QStringLiteral("There are no characters selected."),
                    QStringLiteral("Are you want to delete the selected character(s)?"),
                    QStringLiteral("FullName")};
        case Location:
            return {1,
                    MainForm->ListView4,
                    &TMainForm::AddLocation,
                    &TMainForm::DeleteLocation,
                    QStringLiteral("Location "),
                    &model::NameCounters::LocationCount,
                    QStringLiteral("There are no locations selected."),
                    QStringLiteral("Are you want to delete the selected location(s)?"),
                    QStringLiteral("LongName")};
        // Stands for Item and also ends the function for the compiler, which cannot rule out other
        // numbers.
        default:
            return {2,
                    MainForm->ListView5,
                    &TMainForm::AddItem,
                    &TMainForm::DeleteItem,
                    QStringLiteral("Item "),
                    &model::NameCounters::ItemCount,
                    QStringLiteral("There are no items selected."),
                    QStringLiteral("Are you want to delete the selected item(s)?"),
                    QStringLiteral("LongName")};
    }
}

void addTimes(const Kind& k, int times) {
    for (int i = 0; i < times; ++i) (MainForm->*k.add)();
}

// From top to bottom as displayed, so a sorted list gives its sorted order.
QStringList captions(const platform::ReportList* list) {
    QStringList out;
    for (int pos = 0; pos < list->rowCount(); ++pos) out << list->caption(pos);
    return out;
}

// numbered("Item ", {3, 4}) gives "Item 3" and "Item 4".
QStringList numbered(const QString& word, std::initializer_list<int> numbers) {
    QStringList out;
    for (int n : numbers) out << word + QString::number(n);
    return out;
}

// Clears first, so rows selected by earlier steps do not join in.
void selectOnly(platform::ReportList* list, std::initializer_list<int> rows) {
    list->clearSelection();
    for (int pos : rows) list->setRowSelected(pos, true);
}

// The rectangle is in viewport coordinates, so the mouse events must go to list->viewport() and
// not to the list itself.
QPoint rowCentre(platform::ReportList* list, int pos) {
    return list->visualItemRect(list->topLevelItem(pos)).center();
}

// A real double-click: press, release, double-click, release.
void doubleClickRow(platform::ReportList* list, int pos) {
    // Worked out once, so that all four events hit the same spot.
    const QPoint at = rowCentre(list, pos);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

model::Story& story() {
    return MainForm->story();
}

// The identifiers of a kind's records, in order of addition.
std::vector<int> idsOf(int id) {
    std::vector<int> ids;
    // A generic lambda, because characters are stored as TCharacter and the other two kinds as
    // TLocation.
    const auto collect = [&](const auto& records) {
        for (const auto& r : records) ids.push_back(r.Id);
    };
    if (id == Character)
        collect(story().characters());
    else if (id == Location)
        collect(story().locations());
    else
        collect(story().items());
    return ids;
}

// The rows a kind's list shows, as the story gives them (a sorted list in
// its own order), and the rows it does show.
QList<QStringList> rowsOf(const platform::ReportList* list) {
    // Sorted by content, as is modelRowsOf(): comparing the two tells whether the same rows exist,
    // while tests of the order use captions().
    QList<QStringList> rows;
    for (int pos = 0; pos < list->rowCount(); ++pos) {
        const platform::ReportList::Row row = list->row(pos);
        rows << QStringList{row.caption} + row.subItems;
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}
QList<QStringList> modelRowsOf(int id) {
    const model::ListRef list = id == Character  ? model::ListRef::characters()
                                : id == Location ? model::ListRef::locations()
                                                 : model::ListRef::items();
    QList<QStringList> rows;
    // The story supplies its rows already as caption and cells, in the form the list shows them.
    for (const model::Row& row : story().rows(list))
        rows << QStringList{row.caption} + row.subItems;
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A details panel's fields every kind has, and its buttons.
struct PanelView {
    // The widgets belong to the main form; this only points to them.
    QLineEdit* shortName;
    QLineEdit* secondName;
    QPlainTextEdit* description;
    QToolButton* lock;
    QToolButton* save;
    QToolButton* discard;
};

PanelView panelOf(int id) {
    TMainForm* f = MainForm;
    if (id == Character)
        return {f->Edit1, f->Edit2, f->Memo2, f->SpeedButton38, f->SpeedButton39, f->SpeedButton40};
    if (id == Location)
        return {f->Edit6, f->Edit7, f->Memo3, f->SpeedButton41, f->SpeedButton42, f->SpeedButton43};
    // Items by elimination. The widget numbers follow no common scheme across the kinds, so they
    // are written out.
    return {f->Edit3, f->Edit4, f->Memo4, f->SpeedButton44, f->SpeedButton45, f->SpeedButton46};
}

// What a panel shows of a record, and what the record holds.
struct Shown {
    // A default Shown is empty and unlocked. It serves both for a panel that shows nothing and for
    // a record that does not exist.
    QString shortName, secondName, description;
    bool locked = false;
    bool operator==(const Shown&) const = default;
};

// Comparing these strings instead of the structs makes a failed check print both sides.
QString describe(const Shown& s) {
    return QStringLiteral("[%1|%2|%3|%4]")
        .arg(s.shortName, s.secondName, s.description, s.locked ? "locked" : "open");
}

// Reads the widgets only, never the story, so that it can be held against recordOf().
Shown shownIn(int id) {
    const PanelView p = panelOf(id);
    return {p.shortName->text(), p.secondName->text(), p.description->toPlainText(),
            p.lock->isChecked()};
}

// Reads the story only. A missing record gives an empty Shown instead of a null pointer.
Shown recordOf(int kindId, int recordId) {
    if (kindId == Character) {
        const TCharacter* c = story().findCharacter(recordId);
        return c ? Shown{c->ShortName, c->FullName, c->Description, c->Locked} : Shown{};
    }
    // Locations and items share one record type, so one pointer serves both.
    const TLocation* r =
        kindId == Location ? story().findLocation(recordId) : story().findItem(recordId);
    return r ? Shown{r->ShortName, r->LongName, r->Description, r->Locked} : Shown{};
}

// The third cell after the caption holds the identifier. Looking it up finds the row wherever
// sorting or renaming has put it; -1 means that no row has it.
int rowOfId(const platform::ReportList* list, int recordId) {
    for (int pos = 0; pos < list->rowCount(); ++pos)
        if (list->subItem(pos, 2) == QString::number(recordId)) return pos;
    return -1;
}

void clickRecord(const Kind& k, int recordId, Qt::KeyboardModifiers modifiers = {}) {
    const int pos = rowOfId(k.list, recordId);
    // A failed QVERIFY leaves only this helper. The failure is recorded, but the calling test goes
    // on.
    QVERIFY(pos >= 0);
    // A row outside the visible part cannot be clicked, so it is scrolled in before its centre is
    // worked out.
    k.list->scrollToItem(k.list->topLevelItem(pos));
    QTest::mouseClick(k.list->viewport(), Qt::LeftButton, modifiers, rowCentre(k.list, pos));
}

// Fields a read-only panel must refuse.
bool panelEditable(const PanelView& p) {
    // True only when all three fields accept typing.
    return !p.shortName->isReadOnly() && !p.secondName->isReadOnly() &&
           !p.description->isReadOnly();
}

// The names become row names in the output; the values are read back with QFETCH(int, id).
void addKinds() {
    QTest::addColumn<int>("id");
    QTest::newRow("characters") << int(Character);
    QTest::newRow("locations") << int(Location);
    QTest::newRow("items") << int(Item);
}

}  // namespace

// Each test takes the kind as its table row where the kinds share behaviour; tests without a table
// cover what only one kind has.
class TestBible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    void addFillsRecordAndRow_data() { addKinds(); }
    // Each kind numbers from 0 on its own counter, whatever was added before,
    // and switches the bible to its tab.
    void addFillsRecordAndRow() {
        QFETCH(int, id);
        testsupport::FreshWindows windows;
        const Kind k = kind(id);
        // The other two kinds get two records and one. If the kinds shared a counter, the new
        // record would be number 3 instead of 0.
        addTimes(kind((id + 1) % 3), 2);
        addTimes(kind((id + 2) % 3), 1);
        // The last record added was of another kind, so the bible shows that kind's tab. Without
        // this the switch checked below could go unnoticed.
        QVERIFY(MainForm->PageControl1->currentIndex() != k.page);

        (MainForm->*k.add)();

        QCOMPARE(MainForm->PageControl1->currentIndex(), k.page);
        // One, although three records of other kinds exist.
        QCOMPARE(story().counters().*k.count, 1);
        // Two, one and the new one: four identifiers are taken from the common pool.
        QCOMPARE(IdMax - story().freeIds(), 4);
        QCOMPARE(k.list->rowCount(), 1);
        const platform::ReportList::Row row = k.list->row(0);
        const int newId = idsOf(id).at(0);
        QCOMPARE(row.caption, k.word + QStringLiteral("0"));
        // The cells after the caption: the long name, the short description and the identifier as
        // text.
        QCOMPARE(row.subItems,
                 (QStringList{k.secondCell, QStringLiteral("ShortDesc"), QString::number(newId)}));
        if (id == Character) {
            const TCharacter& c = story().characters().at(0);
            QCOMPARE(c.ShortName, QStringLiteral("Character 0"));
            QCOMPARE(c.FullName, QStringLiteral("FullName"));
            QCOMPARE(c.Aliases, QStringLiteral("Aliases"));
            QCOMPARE(c.ShortDesc, QStringLiteral("ShortDesc"));
            QCOMPARE(c.Gender, TGender::FemaleMajor);
            // One sum for six numbers that all start at 0. The birth fields of the panel begin
            // higher, see detailsFieldLimits().
            QCOMPARE(c.Age + c.Height + c.Weight + c.BirthMonth + c.BirthDay + c.BirthYear, 0);
            QVERIFY(c.Description.isEmpty() && !c.Locked);
        } else {
            const TLocation& r = (id == Location ? story().locations() : story().items()).at(0);
            QCOMPARE(r.ShortName, k.word + QStringLiteral("0"));
            QCOMPARE(r.LongName, QStringLiteral("LongName"));
            QCOMPARE(r.Aliases, QStringLiteral("Aliases"));
            QCOMPARE(r.ShortDesc, QStringLiteral("ShortDesc"));
            QVERIFY(r.Description.isEmpty() && !r.Locked);
        }
        // Five kinds, one pool: no two records share an identifier.
        std::vector<int> all;
        for (int kindId : {Character, Location, Item})
            for (int i : idsOf(kindId)) all.push_back(i);
        // After sorting, equal identifiers would stand next to each other, where adjacent_find()
        // sees them.
        std::sort(all.begin(), all.end());
        QVERIFY(std::adjacent_find(all.begin(), all.end()) == all.end());
    }

    void eleventhRowPlace_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("order");
        // Captions sort as text, so "10" comes between "1" and "2".
        const std::initializer_list<int> byCaption{0, 1, 10, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("characters by caption")
            << int(Character) << numbered(QStringLiteral("Character "), byCaption);
        QTest::newRow("locations by caption")
            << int(Location) << numbered(QStringLiteral("Location "), byCaption);
        QTest::newRow("items in order of addition")
            << int(Item) << numbered(QStringLiteral("Item "), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    }
    void eleventhRowPlace() {
        QFETCH(int, id);
        QFETCH(QStringList, order);
        testsupport::FreshWindows windows;
        const Kind k = kind(id);
        // Eleven is the smallest number that tells text order from order of addition; 0 to 9 look
        // the same in both.
        addTimes(k, 11);
        QCOMPARE(captions(k.list), order);
        // The ID cell still belongs to the record of the caption's name.
        for (int pos = 0; pos < k.list->rowCount(); ++pos) {
            // The number in the caption is also the record's place in order of addition, as the
            // counter began at 0 and nothing was deleted.
            const int n = k.list->caption(pos).mid(k.word.size()).toInt();
            QCOMPARE(k.list->subItem(pos, 2), QString::number(idsOf(id).at(size_t(n))));
        }
    }

    void deleteWithNoneSelected_data() { addKinds(); }
    void deleteWithNoneSelected() {
        QFETCH(int, id);
        testsupport::FreshWindows windows;
        const Kind k = kind(id);
        addTimes(k, 2);
        // Makes sure that no row is selected, whatever adding has left behind.
        k.list->clearSelection();
        testsupport::BoxAnswer answer(QMessageBox::Ok);
        (MainForm->*k.remove)();
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.first().caption, QStringLiteral("Error"));
        QCOMPARE(answer.first().text, k.noneSelected);
        QCOMPARE(answer.first().icon, QMessageBox::Critical);
        // Wrapped, because QCOMPARE needs the same type on both sides.
        QCOMPARE(answer.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The refusal deletes nothing.
        QCOMPARE(k.list->rowCount(), 2);
    }

    void deleteAnswered_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("yes");
        // The numbers in the captions that are left, not row positions.
        QTest::addColumn<QList<int>>("remaining");
        // Rows 0, 2 and 4 of five are selected.
        QTest::newRow("characters, No") << int(Character) << false << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("characters, Yes") << int(Character) << true << QList<int>{1, 3};
        QTest::newRow("locations, No") << int(Location) << false << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("locations, Yes") << int(Location) << true << QList<int>{1, 3};
        QTest::newRow("items, No") << int(Item) << false << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("items, Yes") << int(Item) << true << QList<int>{1, 3};
    }
    // The records go with their rows; the counter stays, and the
    // identifiers of the deleted records are free again.
    void deleteAnswered() {
        QFETCH(int, id);
        QFETCH(bool, yes);
        QFETCH(QList<int>, remaining);
        testsupport::FreshWindows windows;
        const Kind k = kind(id);
        addTimes(k, 5);
        // Noted before the deletion, since afterwards the deleted records can no longer be asked
        // for their identifiers.
        const std::vector<int> idsBefore = idsOf(id);
        QStringList expected;
        for (int n : remaining) expected << k.word + QString::number(n);
        // With fewer than ten records, row and number agree in the sorted lists too.
        selectOnly(k.list, {0, 2, 4});

        // Created after the rows were selected, so it counts only what the deletion causes.
        QSignalSpy selection(k.list, &QTreeWidget::itemSelectionChanged);
        testsupport::BoxAnswer answer(yes ? QMessageBox::Yes : QMessageBox::No);
        (MainForm->*k.remove)();

        // The rows go in one step: the selection changes once, to none.
        QCOMPARE(selection.count(), yes ? 1 : 0);
        // Answering No leaves the selection as it was.
        QCOMPARE(k.list->selectedCount(), yes ? 0 : 3);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.first().caption, QStringLiteral("Warning"));
        QCOMPARE(answer.first().text, k.confirm);
        QCOMPARE(answer.first().icon, QMessageBox::Warning);
        QCOMPARE(answer.first().buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(captions(k.list), expected);
        QCOMPARE(rowsOf(k.list), modelRowsOf(id));
        // Still 5 after three deletions; numberingAfterDeletion() shows what this is for.
        QCOMPARE(story().counters().*k.count, 5);
        QCOMPARE(int(idsOf(id).size()), remaining.size());
        for (size_t i = 0; i < idsBefore.size(); ++i)
            QCOMPARE(story().isLiveId(idsBefore[i]), !yes || i % 2 == 1);
    }

    void numberingAfterDeletion_data() { addKinds(); }
    // Numbers are never reused; a sorted list's new row goes to its place,
    // an item row to the end.
    void numberingAfterDeletion() {
        QFETCH(int, id);
        testsupport::FreshWindows windows;
        const Kind k = kind(id);
        addTimes(k, 3);
        selectOnly(k.list, {0, 1, 2});
        {
            // The block ends the answer's life, so it cannot take a later box.
            testsupport::BoxAnswer answer(QMessageBox::Yes);
            (MainForm->*k.remove)();
        }
        QCOMPARE(k.list->rowCount(), 0);
        (MainForm->*k.add)();
        // The list is empty, yet the new record is number 3: the number comes from the counter,
        // not from the row count.
        QCOMPARE(captions(k.list), numbered(k.word, {3}));
        QCOMPARE(story().counters().*k.count, 4);

        addTimes(k, 8);           // 4 .. 11
        selectOnly(k.list, {0});  // "10" in a sorted list, "3" in the item list
        {
            testsupport::BoxAnswer answer(QMessageBox::Yes);
            (MainForm->*k.remove)();
        }
        (MainForm->*k.add)();
        // The record added last is number 12. The item list has lost "3" and gets 12 at its end. A
        // sorted list has lost "10", and 12 goes between 11 and 3.
        const QStringList expected = id == Item ? numbered(k.word, {4, 5, 6, 7, 8, 9, 10, 11, 12})
                                                : numbered(k.word, {11, 12, 3, 4, 5, 6, 7, 8, 9});
        QCOMPARE(captions(k.list), expected);
        QCOMPARE(rowsOf(k.list), modelRowsOf(id));
        // 3 + 1 + 8 + 1 records were added; the four deletions do not count.
        QCOMPARE(story().counters().*k.count, 13);
    }

    void doubleClickShowsFirstSelectedPosition() {
        testsupport::FreshWindows windows;
        // Real mouse events need a window that is on screen and laid out, or the row positions
        // would mean nothing.
        QVERIFY(testsupport::showExposed(MainForm));
        platform::ReportList* list = MainForm->ListView5;
        addTimes(kind(Item), 3);

        // The second and third rows selected.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
        // A click with Shift extends the selection from the row clicked before.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(list, 2));
        QCOMPARE(list->selectedRows(), (std::vector<int>{1, 2}));
        {
            testsupport::BoxAnswer answer(QMessageBox::Ok);
            // Called directly, because a real double-click would first reduce the selection to the
            // row under the mouse.
            MainForm->ListView5DblClick();
            QCOMPARE(answer.count(), 1);
            QCOMPARE(answer.first().caption, QStringLiteral("Quillary"));
            // The first selected position, counted from 0, and not the number in the caption.
            QCOMPARE(answer.first().text, QStringLiteral("1"));
            QCOMPARE(answer.first().icon, QMessageBox::NoIcon);
            QCOMPARE(answer.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }

        // Delete the first row; the row that was third is now at position 1.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
        {
            testsupport::BoxAnswer answer(QMessageBox::Yes);
            MainForm->DeleteItem();
        }
        QCOMPARE(captions(list), numbered(QStringLiteral("Item "), {1, 2}));
        {
            testsupport::BoxAnswer answer(QMessageBox::Ok);
            // Row 1 now holds "Item 2". The box says 1, so it shows the row's present position.
            doubleClickRow(list, 1);
            QCOMPARE(answer.count(), 1);
            QCOMPARE(answer.first().text, QStringLiteral("1"));
        }
        {
            testsupport::BoxAnswer answer(QMessageBox::Ok);
            // The first row holds "Item 1" and the box says 0.
            doubleClickRow(list, 0);
            QCOMPARE(answer.count(), 1);
            QCOMPARE(answer.first().text, QStringLiteral("0"));
        }
    }

    void doubleClickWithNoneSelectedShowsNothing() {
        testsupport::FreshWindows windows;
        addTimes(kind(Item), 2);
        MainForm->ListView5->clearSelection();
        testsupport::BoxAnswer answer(QMessageBox::Ok);
        MainForm->ListView5DblClick();
        // No box may open; the prepared answer is there so that one opening by mistake would be
        // counted and not block the test.
        QCOMPARE(answer.count(), 0);
    }
    // The names are object names, by which the test finds the fields.
    void detailsFieldLimits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("age") << QStringLiteral("SpinEdit1") << 0 << 1000000;
        QTest::newRow("height") << QStringLiteral("SpinEdit2") << 0 << 1000000;
        QTest::newRow("weight") << QStringLiteral("SpinEdit3") << 0 << 1000000;
        QTest::newRow("birth month") << QStringLiteral("SpinEdit4") << 1 << 12;
        QTest::newRow("birth day") << QStringLiteral("SpinEdit5") << 1 << 31;
        QTest::newRow("birth year") << QStringLiteral("SpinEdit6") << 1500 << 9999;
    }
    void detailsFieldLimits() {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showExposed(MainForm));
        MainForm->AddCharacter();
        // The field takes values only for a selected record, so one is added and clicked first.
        clickRecord(kind(Character), idsOf(Character).at(0));
        auto* field = MainForm->findChild<platform::SpinEdit*>(name);
        QVERIFY(field);
        // A new record holds 0 in these fields. Where the minimum is higher, as with 1 for the
        // month and 1500 for the year, the field shows the minimum.
        QCOMPARE(field->value(), minimum);
        QCOMPARE(field->text(), QString::number(minimum));
        // setValue() moves a value outside the limits to the nearer limit at once, without waiting
        // for the field to be left.
        field->setValue(maximum + 1);
        QCOMPARE(field->value(), maximum);
        field->setValue(minimum - 1);
        QCOMPARE(field->value(), minimum);
    }

    void panelActions_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("action");
        // Three kinds with eight actions each make 24 rows.
        for (int id : {Character, Location, Item}) {
            const char* kindName = id == Character  ? "character"
                                   : id == Location ? "location"
                                                    : "item";
            for (const char* action : {"select", "edit", "switch", "save", "discard", "lock",
                                       "several selected", "delete the shown record"})
                QTest::addRow("%s: %s", kindName, action) << id << QString::fromLatin1(action);
        }
    }
    // Three records; the second is selected, shown, and typed into. Each
    // action is then checked against what the panel shows and what the
    // record in the story holds.
    void panelActions() {
        QFETCH(int, id);
        QFETCH(QString, action);
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showExposed(MainForm));
        const Kind k = kind(id);
        const PanelView p = panelOf(id);
        addTimes(k, 3);
        const std::vector<int> ids = idsOf(id);
        // The second record is worked on; the third is the one to switch to.
        const int a = ids[1];
        const int b = ids[2];
        // A description with more than one line, as the project keeps it.
        if (id == Character) {
            TCharacter c = *story().findCharacter(a);
            c.Description = QStringLiteral("Tall.\nQuiet.");
            // A change made this way counts as committed: the save and discard buttons are still
            // disabled after the record is clicked below.
            story().updateCharacters({c});
        } else {
            TLocation r = *(id == Location ? story().findLocation(a) : story().findItem(a));
            r.Description = QStringLiteral("Tall.\nQuiet.");
            id == Location ? story().updateLocations({r}) : story().updateItems({r});
        }
        // The state that discarding must bring back.
        const Shown committed = recordOf(id, a);

        // Nothing selected: empty and read-only.
        QCOMPARE(shownIn(id), Shown{});
        // With no record there is nothing to lock or save either.
        QVERIFY(!panelEditable(p) && !p.lock->isEnabled() && !p.save->isEnabled());

        clickRecord(k, a);
        QCOMPARE(describe(shownIn(id)), describe(committed));
        QVERIFY(panelEditable(p) && p.lock->isEnabled());
        QVERIFY(!p.save->isEnabled() && !p.discard->isEnabled());
        // The remaining actions all continue from here, with the record typed into first.
        if (action == QLatin1String("select")) return;

        // Typing goes to the record at once, and the list row follows.
        p.shortName->selectAll();
        QTest::keyClicks(p.shortName, QStringLiteral("Zed"));
        // Moves to the end, so that the "!" is appended and the line break before it has to
        // survive the edit.
        p.description->moveCursor(QTextCursor::End);
        QTest::keyClicks(p.description, QStringLiteral("!"));
        Shown edited = committed;
        edited.shortName = QStringLiteral("Zed");
        edited.description += QStringLiteral("!");
        // The record already holds the typed text although nothing has been saved; saving only
        // settles what discarding would go back to.
        QCOMPARE(describe(recordOf(id, a)), describe(edited));
        QCOMPARE(describe(shownIn(id)), describe(edited));
        QVERIFY(rowOfId(k.list, a) >= 0);
        QCOMPARE(k.list->caption(rowOfId(k.list, a)), edited.shortName);
        // The story remembers that this record has an earlier, committed state.
        QVERIFY(story().hasUncommitted(a));
        QVERIFY(p.save->isEnabled() && p.discard->isEnabled());
        // A sorted list puts the row in its new place; the item list keeps it.
        const QStringList order = k.list->isSorted()
                                      ? QStringList{k.word + "0", k.word + "2", "Zed"}
                                      : QStringList{k.word + "0", "Zed", k.word + "2"};
        QCOMPARE(captions(k.list), order);
        // The selection follows the record to its new row; otherwise the panel would now show
        // another record.
        QCOMPARE(k.list->selectedRows(), std::vector<int>{rowOfId(k.list, a)});

        if (action == QLatin1String("switch")) {
            clickRecord(k, b);
            // The other record shows its own values, free of the text typed before.
            QCOMPARE(describe(shownIn(id)), describe(recordOf(id, b)));
            QCOMPARE(describe(recordOf(id, a)), describe(edited));
            clickRecord(k, a);
            QCOMPARE(describe(shownIn(id)), describe(edited));
            // Switching away neither saves nor discards: the edits can still be taken back.
            QVERIFY(p.discard->isEnabled());
        } else if (action == QLatin1String("save")) {
            QTest::mouseClick(p.save, Qt::LeftButton);
            // Saving leaves the text alone and only ends the uncommitted state.
            QVERIFY(!story().hasUncommitted(a));
            QVERIFY(!p.save->isEnabled() && !p.discard->isEnabled());
            QCOMPARE(describe(recordOf(id, a)), describe(edited));
        } else if (action == QLatin1String("discard")) {
            QTest::mouseClick(p.discard, Qt::LeftButton);
            QCOMPARE(describe(recordOf(id, a)), describe(committed));
            QCOMPARE(describe(shownIn(id)), describe(committed));
            // The row returns to the old name together with the record and the panel.
            QCOMPARE(k.list->caption(rowOfId(k.list, a)), committed.shortName);
            QVERIFY(!p.discard->isEnabled());
        } else if (action == QLatin1String("lock")) {
            QTest::mouseClick(p.lock, Qt::LeftButton);
            edited.locked = true;
            QCOMPARE(describe(recordOf(id, a)), describe(edited));
            // Locking also blocks saving and discarding, even though there are typed changes.
            QVERIFY(!panelEditable(p) && !p.save->isEnabled() && !p.discard->isEnabled());
            // The key goes to a read-only field and must change nothing.
            QTest::keyClicks(p.shortName, QStringLiteral("Y"));
            QCOMPARE(describe(recordOf(id, a)), describe(edited));
            // The lock stays with the record, not with the panel.
            clickRecord(k, b);
            QVERIFY(panelEditable(p) && !p.lock->isChecked());
            clickRecord(k, a);
            QVERIFY(!panelEditable(p) && p.lock->isChecked());
            // A second click unlocks, so the lock button must stay enabled while the record is
            // locked.
            QTest::mouseClick(p.lock, Qt::LeftButton);
            QVERIFY(panelEditable(p) && !recordOf(id, a).locked);
        } else if (action == QLatin1String("several selected")) {
            // With Ctrl the third record joins the selection instead of replacing it.
            clickRecord(k, b, Qt::ControlModifier);
            QCOMPARE(k.list->selectedCount(), 2);
            // A panel shows one record or none; with two selected it is empty, as with no
            // selection.
            QCOMPARE(shownIn(id), Shown{});
            QVERIFY(!panelEditable(p) && !p.lock->isEnabled() && !p.discard->isEnabled());
            // Emptying the panel must not write the empty fields back into the record.
            QCOMPARE(describe(recordOf(id, a)), describe(edited));
        } else if (action == QLatin1String("delete the shown record")) {
            testsupport::BoxAnswer answer(QMessageBox::Yes);
            (MainForm->*k.remove)();
            QCOMPARE(answer.count(), 1);
            QVERIFY(!story().isLiveId(a));
            // The panel must let go of the record, or later typing would go to an identifier that
            // no longer exists.
            QCOMPARE(shownIn(id), Shown{});
            QVERIFY(!panelEditable(p) && !p.lock->isEnabled());
        }
    }

    // Every field of a character is shown from the record and goes back to
    // it, with the conversions of what is shown.
    void characterPanelEveryField() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showExposed(MainForm));
        TMainForm* f = MainForm;
        f->AddCharacter();
        f->AddCharacter();
        // A copy is changed and handed back through updateCharacters(), so the story learns of the
        // change.
        TCharacter c = story().characters().at(1);
        c.FullName = QStringLiteral("Ana Lee");
        c.Aliases = QStringLiteral("Annie; The Doctor");
        c.Age = 41;
        c.Height = 183;
        c.Weight = 70;
        c.BirthMonth = 3;
        c.BirthDay = 31;
        c.BirthYear = 1984;
        c.Gender = TGender::OtherMinor;
        c.ShortDesc = QStringLiteral("Surgeon");
        c.Description = QStringLiteral("Line one.\nLine two.");
        story().updateCharacters({c});
        // Clicked after the update, so the panel is filled from the new values.
        clickRecord(kind(Character), c.Id);
        QCOMPARE(f->Edit2->text(), c.FullName);
        QCOMPARE(f->Edit5->text(), c.Aliases);
        QCOMPARE(f->SpinEdit1->value(), 41);
        QCOMPARE(f->SpinEdit2->value(), 183);
        // 183 / 2.54 gives 72.05 inches, cut to 72, which is 6 feet and 0 inches.
        QCOMPARE(f->Edit13->text(), QStringLiteral("6' 0\""));
        // 70 * 2.2046 gives 154.3, rounded to 154.
        QCOMPARE(f->Edit14->text(), QStringLiteral("154"));
        QCOMPARE(f->SpinEdit4->value(), 3);
        QCOMPARE(f->SpinEdit5->value(), 31);
        QCOMPARE(f->SpinEdit6->value(), 1984);
        // The entries of the box stand in the order of TGender, so the index is the value.
        QCOMPARE(f->ComboBoxEx1->currentIndex(), int(TGender::OtherMinor));
        QCOMPARE(f->Edit10->text(), c.ShortDesc);
        QCOMPARE(f->Memo2->toPlainText(), c.Description);

        // Typed numbers outside the limits show until the field is left;
        // the record holds the nearer limit.
        f->SpinEdit2->selectAll();
        QTest::keyClicks(f->SpinEdit2, QStringLiteral("-5"));
        // The display follows the typed text, -5 / 2.54 = -1.97 cut towards zero, while the record
        // already has the limit 0.
        QCOMPARE(f->Edit13->text(), QStringLiteral("0' -1\""));
        QCOMPARE(story().findCharacter(c.Id)->Height, 0);
        f->SpinEdit3->selectAll();
        QTest::keyClicks(f->SpinEdit3, QStringLiteral("80"));
        // One entry up, from OtherMinor to OtherMajor.
        QTest::keyClick(f->ComboBoxEx1, Qt::Key_Up);
        QTest::keyClicks(f->Edit5, QStringLiteral("; Doc"));
        // Looked up only after the edits, because the earlier copy c does not follow them.
        const TCharacter* now = story().findCharacter(c.Id);
        QCOMPARE(now->Weight, 80);
        QCOMPARE(now->Gender, TGender::OtherMajor);
        QCOMPARE(now->Aliases, QStringLiteral("Annie; The Doctor; Doc"));
        // Editing some fields leaves the others as they were.
        QCOMPARE(now->Age, 41);

        // Another record shows its own values, an untouched one its defaults.
        clickRecord(kind(Character), story().characters().at(0).Id);
        // Values typed for the other record must not stay behind in the fields.
        QCOMPARE(f->SpinEdit3->value(), 0);
        QCOMPARE(f->Edit14->text(), QStringLiteral("0"));
        QCOMPARE(f->ComboBoxEx1->currentIndex(), int(TGender::FemaleMajor));
        QCOMPARE(f->Edit5->text(), QStringLiteral("Aliases"));
    }

    void manageTables_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("ok");
        QTest::newRow("characters, OK") << int(Character) << true;
        QTest::newRow("characters, Cancel") << int(Character) << false;
        QTest::newRow("locations, OK") << int(Location) << true;
        QTest::newRow("locations, Cancel") << int(Location) << false;
        QTest::newRow("items, OK") << int(Item) << true;
        QTest::newRow("items, Cancel") << int(Item) << false;
    }
    // All records of the kind, sortable, edited in place; OK applies every
    // edit as one change of the story, Cancel none. A locked record's row
    // cannot be edited.
    void manageTables() {
        QFETCH(int, id);
        QFETCH(bool, ok);
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showExposed(MainForm));
        const Kind k = kind(id);
        addTimes(k, 3);
        const std::vector<int> ids = idsOf(id);
        story().setLocked(ids[0], true);
        // Read after locking, so the comparison at the end also covers the lock.
        const Shown lockedBefore = recordOf(id, ids[0]);
        const Shown before = recordOf(id, ids[2]);
        // Noted after all preparation, so only what the dialog does is counted.
        const quint64 generation = story().generation();
        const char* command = id == Character  ? "ManageCharacters1"
                              : id == Location ? "ManageLocations1"
                                               : "ManageItems1";
        const QString title = id == Character  ? QStringLiteral("Manage Characters")
                              : id == Location ? QStringLiteral("Manage Locations")
                                               : QStringLiteral("Manage Items");
        // Holds all checks made inside the dialog. A failed check returns from this lambda only,
        // so the caller still reaches the button that closes the dialog.
        const auto edit = [&](TBibleTableForm* form) {
            QCOMPARE(form->windowTitle(), title);
            QTableWidget* table = form->Table;
            QCOMPARE(table->rowCount(), 3);
            QCOMPARE(table->horizontalHeaderItem(1)->text(),
                     id == Character ? QStringLiteral("Full Name") : QStringLiteral("Long Name"));
            // The last column is found by count, since the number of columns depends on the kind.
            QCOMPARE(table->horizontalHeaderItem(table->columnCount() - 1)->text(),
                     QStringLiteral("Description"));
            // A click on a header sorts by its column, a second the other way;
            // the edits still reach their own records.
            QHeaderView* header = table->horizontalHeader();
            // Five pixels into the first section, in the coordinates of the header's viewport.
            const QPoint first(header->sectionViewportPosition(0) + 5, 5);
            // Read anew at each call, because every sort rearranges the items.
            const auto column0 = [table] {
                QStringList texts;
                for (int r = 0; r < table->rowCount(); ++r) texts << table->item(r, 0)->text();
                return texts;
            };
            const QStringList ascending = numbered(k.word, {0, 1, 2});
            const QStringList descending = numbered(k.word, {2, 1, 0});
            // Two clicks see both directions, and the indicator tells which one is due, so the
            // test need not know which comes first.
            for (int click = 0; click < 2; ++click) {
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, first);
                QCOMPARE(column0(), header->sortIndicatorOrder() == Qt::AscendingOrder
                                        ? ascending
                                        : descending);
            }
            // A row number is only valid until the next sort, so rows are found by name.
            const auto rowOf = [&](int n) {
                return int(column0().indexOf(k.word + QString::number(n)));
            };
            QVERIFY(!(table->item(rowOf(0), 1)->flags() & Qt::ItemIsEditable));  // locked
            QVERIFY(table->item(rowOf(2), 1)->flags() & Qt::ItemIsEditable);

            // May be kept for the next edits: they touch other columns, and the table is sorted by
            // the first.
            const int r2 = rowOf(2);
            table->item(r2, 1)->setText(QStringLiteral("The harbour"));
            table->item(r2, table->columnCount() - 1)->setText(QStringLiteral("Two\nlines"));
            // Set as a number in the edit role, as an editor for a numeric cell would do.
            if (id == Character) table->item(r2, 3)->setData(Qt::EditRole, 52);  // Age
            // Renaming moves the row in the sorted table.
            table->item(rowOf(1), 0)->setText(QStringLiteral("Renamed"));
        };
        // Must exist before the action is triggered, since the dialog runs until it is closed.
        testsupport::DialogAnswer answer([&](QWidget* d) {
            auto* form = qobject_cast<TBibleTableForm*>(d);
            QVERIFY(form);
            edit(form);
            // Closed even when a check above failed, so the test goes on.
            QTest::mouseClick(form->findChild<QPushButton*>(ok ? "Button1" : "Button2"),
                              Qt::LeftButton);
        });
        MainForm->action(QLatin1String(command))->trigger();
        // If no dialog had opened, none of the checks above would have run and the test would
        // prove nothing.
        QVERIFY(answer.seen());

        Shown expected = before;
        // After Cancel the record must equal its state from before the dialog.
        if (ok) {
            expected.secondName = QStringLiteral("The harbour");
            expected.description = QStringLiteral("Two\nlines");
        }
        QCOMPARE(describe(recordOf(id, ids[2])), describe(expected));
        QCOMPARE(recordOf(id, ids[1]).shortName, ok ? QStringLiteral("Renamed") : k.word + "1");
        // The locked record is unchanged in both cases.
        QCOMPARE(describe(recordOf(id, ids[0])), describe(lockedBefore));
        if (id == Character) QCOMPARE(story().findCharacter(ids[2])->Age, ok ? 52 : 0);
        // Two records and several fields were edited, yet OK raises the counter by one only;
        // Cancel does not touch it.
        QCOMPARE(story().generation(), generation + (ok ? 1 : 0));
        // The list behind the dialog has taken over the changes as well.
        QCOMPARE(rowsOf(k.list), modelRowsOf(id));
    }

    // The third column is the display after the last key, the fourth after the field has lost
    // focus and its value was brought within the limits.
    void conversionsFollowTyping_data() {
        QTest::addColumn<bool>("height");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyped");
        QTest::addColumn<QString>("afterLeaving");
        // -5 / 2.54 = -1.97 inches, cut towards zero to -1. On leaving, the height becomes 0.
        QTest::newRow("height: negative until left")
            << true << QStringLiteral("-5") << QStringLiteral("0' -1\"")
            << QStringLiteral("0' 0\"");
        QTest::newRow("height: lone minus counts as the minimum")
            << true << QStringLiteral("-") << QStringLiteral("0' 0\"") << QStringLiteral("0' 0\"");
        QTest::newRow("height: in range") << true << QStringLiteral("183")
                                          << QStringLiteral("6' 0\"") << QStringLiteral("6' 0\"");
        // 2000000 / 2.54 is 787401.6 inches, or 65616 feet and 9 inches. On leaving, the height
        // falls to 1000000, which gives 393700.8 inches, or 32808 feet and 4.
        QTest::newRow("height: above the limit until left")
            << true << QStringLiteral("2000000") << QStringLiteral("65616' 9\"")
            << QStringLiteral("32808' 4\"");
        // -5 * 2.2046 = -11.02, rounded to -11.
        QTest::newRow("weight: negative until left")
            << false << QStringLiteral("-5") << QStringLiteral("-11") << QStringLiteral("0");
        // 7500 * 2.2046 = 16534.5 lies exactly halfway and goes to the even 16534, not up to
        // 16535.
        QTest::newRow("weight: exact half to even")
            << false << QStringLiteral("7500") << QStringLiteral("16534")
            << QStringLiteral("16534");
        QTest::newRow("weight: not a number")
            << false << QStringLiteral("x") << QStringLiteral("0") << QStringLiteral("0");
        // 2000000 * 2.2046 = 4409200; the limit of 1000000 gives half of that.
        QTest::newRow("weight: above the limit until left")
            << false << QStringLiteral("2000000") << QStringLiteral("4409200")
            << QStringLiteral("2204600");
    }
    void conversionsFollowTyping() {
        QFETCH(bool, height);
        QFETCH(QString, typed);
        QFETCH(QString, whileTyped);
        QFETCH(QString, afterLeaving);
        testsupport::FreshWindows windows;
        // Losing focus matters here, and only an active window hands out focus, so being exposed
        // is not enough.
        QVERIFY(testsupport::showActive(MainForm));
        MainForm->AddCharacter();
        clickRecord(kind(Character), idsOf(Character).at(0));
        platform::SpinEdit* field = height ? MainForm->SpinEdit2 : MainForm->SpinEdit3;
        QLineEdit* display = height ? MainForm->Edit13 : MainForm->Edit14;
        // Repeats the display's rule for any text, so each step of the typing can be checked and
        // not just the end.
        const auto convert = [height](const QString& text) {
            const int v = text.toInt();  // 0, the field's minimum, when not a number
            return height ? bible::heightText(v) : bible::weightText(v);
        };
        QCOMPARE(display->text(), convert(QStringLiteral("0")));

        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        // "183" is checked as "1", "18" and "183": the display has to follow every key.
        for (int i = 0; i < typed.size(); ++i) {
            QTest::keyClick(field, typed.at(i).toLatin1());
            // The field keeps the text as typed, even a lone minus or a letter, until it is left.
            QCOMPARE(field->text(), typed.left(i + 1));
            QCOMPARE(display->text(), convert(typed.left(i + 1)));
        }
        QCOMPARE(display->text(), whileTyped);

        // Moving the focus to another field is what makes this one apply its limits.
        MainForm->Edit1->setFocus();
        QTRY_VERIFY(!field->hasFocus());
        QCOMPARE(display->text(), afterLeaving);
    }

    void conversionsFollowArrowsAndSetValue() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showExposed(MainForm));
        MainForm->AddCharacter();
        clickRecord(kind(Character), idsOf(Character).at(0));
        platform::SpinEdit* height = MainForm->SpinEdit2;
        platform::SpinEdit* weight = MainForm->SpinEdit3;

        height->setValue(182);
        // 182 / 2.54 = 71.65 inches. Cut, not rounded, this is 71, or 5 feet and 11 inches;
        // rounding would give 6 feet.
        QCOMPARE(MainForm->Edit13->text(), QStringLiteral("5' 11\""));
        // An arrow key changes the value by one, and 183 is the first height that reaches 72
        // inches.
        QTest::keyClick(height, Qt::Key_Up);
        QCOMPARE(MainForm->Edit13->text(), QStringLiteral("6' 0\""));
        QTest::keyClick(height, Qt::Key_Down);
        QCOMPARE(MainForm->Edit13->text(), QStringLiteral("5' 11\""));
        // Set from code, the value is limited at once to 1000000, unlike typed text.
        height->setValue(5000000);
        QCOMPARE(MainForm->Edit13->text(), QStringLiteral("32808' 4\""));
        height->setValue(-3);
        QCOMPARE(MainForm->Edit13->text(), QStringLiteral("0' 0\""));

        weight->setValue(2499);
        // 2499 * 2.2046 = 5509.3.
        QCOMPARE(MainForm->Edit14->text(), QStringLiteral("5509"));
        QTest::keyClick(weight, Qt::Key_Up);
        // 2500 * 2.2046 = 5511.5 goes up to the even 5512. With 7500 in the typing test, which
        // goes down, this tells rounding to even from rounding up.
        QCOMPARE(MainForm->Edit14->text(), QStringLiteral("5512"));
        // A click on the up arrow of the field.
        QTest::mouseClick(weight, Qt::LeftButton, {}, QPoint(weight->width() - 4, 4));
        QCOMPARE(weight->value(), 2501);
        // 2501 * 2.2046 = 5513.7, so the display follows the mouse as it does the keys.
        QCOMPARE(MainForm->Edit14->text(), QStringLiteral("5514"));
        weight->setValue(1);
        // 2.2 rounds down to 2.
        QCOMPARE(MainForm->Edit14->text(), QStringLiteral("2"));
    }
};

QTEST_MAIN(TestBible)
#include "test_bible.moc"
