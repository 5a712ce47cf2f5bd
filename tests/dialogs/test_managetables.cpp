// The manage tables field by field: each column shows its record's field,
// and a cell edited through its editor reaches that field alone, within the
// field's limits, in that record alone.

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <map>

#include "dialogs/manageforms.h"
#include "tests/support/testsupport.h"

namespace {

using Fields = std::map<QString, QString>;

// The map keeps its keys sorted, so two lists made from records of the same type line up entry by
// entry. A failed comparison then points at the one "name=value" that differs instead of only
// saying that two maps are unequal.
QStringList listed(const Fields& fields) {
    QStringList out;
    for (const auto& [name, value] : fields) out << name + QLatin1Char('=') + value;
    return out;
}

// Every field of a record, by name; the oracle the table is checked against.
Fields fieldsOf(const TChapter& c) {
    // Enums are written as their number, so the "stored" text of a status or gender row must be
    // the number too, not the caption the cell shows. The keys are what the "field" column of the
    // test data refers to.
    return {{"Id", QString::number(c.Id)},
            {"Name", c.Name},
            {"Scenes", QString::number(c.Scenes)},
            {"Words", QString::number(c.Words)},
            {"Total", QString::number(c.Total)},
            {"ShortDesc", c.ShortDesc},
            {"Status", QString::number(int(c.Status))}};
}
Fields fieldsOf(const TScene& s) {
    return {{"Id", QString::number(s.Id)},
            {"ChapterId", QString::number(s.ChapterId)},
            {"Name", s.Name},
            {"ShortDesc", s.ShortDesc},
            {"Words", QString::number(s.Words)},
            {"Total", QString::number(s.Total)},
            {"FileName", s.FileName},
            {"Status", QString::number(int(s.Status))}};
}
Fields fieldsOf(const TCharacter& c) {
    // A bool goes through the int overload and comes out as "0" or "1".
    return {{"Id", QString::number(c.Id)},
            {"ShortName", c.ShortName},
            {"FullName", c.FullName},
            {"Aliases", c.Aliases},
            {"Age", QString::number(c.Age)},
            {"Height", QString::number(c.Height)},
            {"Weight", QString::number(c.Weight)},
            {"Gender", QString::number(int(c.Gender))},
            {"BirthMonth", QString::number(c.BirthMonth)},
            {"BirthDay", QString::number(c.BirthDay)},
            {"BirthYear", QString::number(c.BirthYear)},
            {"ShortDesc", c.ShortDesc},
            {"Description", c.Description},
            {"Locked", QString::number(c.Locked)}};
}
Fields fieldsOf(const TLocation& l) {
    return {{"Id", QString::number(l.Id)},
            {"ShortName", l.ShortName},
            {"LongName", l.LongName},
            {"Aliases", l.Aliases},
            {"ShortDesc", l.ShortDesc},
            {"Description", l.Description},
            {"Locked", QString::number(l.Locked)}};
}

// Two records of each kind, every field distinct; the first is the one edited.
// The birth fields hold 0, below their limits, as a new character does.
std::vector<TChapter> chapters() {
    // The initialisers are positional, so a change in the struct's member order must be followed
    // here. The totals run on: 300, then 300 + 50 = 350.
    return {{7, "Arrival", 2, 300, 300, "They come", TChapterStatus::Normal},
            {8, "Leaving", 1, 50, 350, "They go", TChapterStatus::Normal}};
}
std::vector<TScene> scenes() {
    return {{11, 7, "Dock", "At the dock", 120, 120, "scene11.rtf", TSceneStatus::Draft, false, {}},
            {12, 7, "Inn", "At the inn", 80, 200, "scene12.rtf", TSceneStatus::Outline, false, {}}};
}
std::vector<TCharacter> characters() {
    TCharacter a{21, "Ann", "Ann Example", "Annie",      41,   170, 60, TGender::FemaleMinor, 0,
                 0,  0,     "A doctor",    "Long\ntext", false};
    // The second character is a copy with another id and other names. Its remaining fields equal
    // the first one's, so a new value landing in the wrong row shows up as a difference there.
    TCharacter b = a;
    b.Id = 22;
    b.ShortName = "Bob";
    b.FullName = "Bob Example";
    return {a, b};
}
std::vector<TLocation> places() {
    // Serves the locations and the items alike, since both forms are filled through setPlaces.
    return {{31, "Harbour", "The old harbour", "Port", "Wet", "Boats\nand gulls", false},
            {32, "Market", "The market square", "Square", "Loud", "Stalls", false}};
}

// The view parents its cell editors to the viewport, so that is where to look. Only visible ones
// count, because an editor that has been closed can linger hidden until the event loop deletes it.
// A spin box contains a line edit of its own, so the outer widget has to be the one returned for
// editCell to take its spin box branch.
QWidget* openEditor(QTableWidget* table) {
    for (QWidget* w : table->viewport()->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QSpinBox*>(w) || qobject_cast<QPlainTextEdit*>(w)))
            return w;
    // editCell relies on null in two ways: right after opening it means failure, and at the end it
    // means the edit is over.
    return nullptr;
}

// Edits a cell through the editor its column opens, as the author does.
void editCell(QTableWidget* table, int row, int column, const QVariant& value) {
    // An invalid value marks a row that writes straight into the cell; check does that itself, so
    // no editor is opened here.
    if (!value.isValid()) return;
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    QWidget* editor = openEditor(table);
    // A failed QVERIFY returns from this helper only. The failure is recorded, but the calling
    // check carries on with its next statement.
    QVERIFY(editor);
    if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        // setValue clamps to the spin box's range, which the limit rows depend on: 2000000 for the
        // age is taken as 1000000, and -5 as 0.
        spin->setValue(value.toInt());
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // The value is an index into the list, and the rows expect that same number to be stored,
        // so the order of the entries has to match the enum's values.
        box->setCurrentIndex(value.toInt());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        memo->setPlainText(value.toString());
    } else {
        auto* line = qobject_cast<QLineEdit*>(editor);
        // Typing replaces a selection. Without it the new text could join the old, giving
        // "AnnAnne" rather than "Anne".
        line->selectAll();
        QTest::keyClicks(line, value.toString());
    }
    // Going to another cell ends the edit, for the memo as for the others.
    table->setCurrentCell(row, (column + 1) % table->columnCount());
    // Waits because the editor may disappear only once events are processed; the table is read
    // back after this.
    QTRY_VERIFY(!openEditor(table));
}

// The match is exact, case included: the chapters and scenes say "Short description", the other
// tables "Short Description". A header that isn't found gives -1, which check turns into a failure
// naming it.
int columnOf(QTableWidget* table, const QString& header) {
    for (int c = 0; c < table->columnCount(); ++c)
        if (table->horizontalHeaderItem(c)->text() == header) return c;
    return -1;
}

}  // namespace

// Tests one edit per data row: the test function builds and fills the form for the row's kind,
// then hands it to check with a lambda that reads the records back. Check finds the cell, edits it
// and compares both records with a fresh copy of the originals in which just the named field was
// replaced.
class TestManageTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    // Each row fills either "value" or "cell" and leaves the other an invalid QVariant, which
    // skips that way of editing.
    void everyFieldRoundTrips_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("shown");   // what the cell shows before the edit
        QTest::addColumn<QVariant>("value");  // through the column's editor
        QTest::addColumn<QVariant>("cell");   // straight into the cell, past the editor
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        for (const char* kind : {"chapters", "scenes"}) {
            const bool chapter = kind == QLatin1String("chapters");
            // The explicit QVariant matters: a bare string literal would be streamed as a QString,
            // which doesn't match the type of the column.
            QTest::addRow("%s: name", kind) << kind << "Name" << (chapter ? "Arrival" : "Dock")
                                            << QVariant("Opening") << QVariant() << "Name"
                                            << "Opening";
            QTest::addRow("%s: short description", kind)
                << kind << "Short description" << (chapter ? "They come" : "At the dock")
                << QVariant("New") << QVariant() << "ShortDesc"
                << "New";
            QTest::addRow("%s: status", kind)
                << kind << "Status" << (chapter ? "Normal" : "Draft") << QVariant(chapter ? 1 : 4)
                << QVariant() << "Status" << (chapter ? "1" : "4");
        }
        // The direct cell value comes last so that it can be left out, but it is streamed before
        // the field to follow the order of the columns.
        const auto character = [](const char* row, const char* header, const char* shown,
                                  const QVariant& value, const char* field, const char* stored,
                                  const QVariant& cell = {}) {
            QTest::addRow("characters: %s", row)
                << "characters" << header << shown << value << cell << field << stored;
        };
        character("short name", "Short Name", "Ann", "Anne", "ShortName", "Anne");
        character("full name", "Full Name", "Ann Example", "Anne Other", "FullName", "Anne Other");
        character("aliases", "Aliases", "Annie", "Doc", "Aliases", "Doc");
        character("age", "Age", "41", 52, "Age", "52");
        character("age above the limit", "Age", "41", 2000000, "Age", "1000000");
        character("age below the limit", "Age", "41", -5, "Age", "0");
        // The empty braces make the editor value invalid, so 2000000 reaches the cell without a
        // spin box to clamp it and must still be stored as 1000000.
        character("age in the cell above the limit", "Age", "41", {}, "Age", "1000000", 2000000);
        // Clamped, the cell says what the record's 0 does: the record keeps it.
        character("birth year in the cell below the limit", "Birth year", "0", {}, "BirthYear", "0",
                  1200);
        character("birth year in the cell above the limit", "Birth year", "0", {}, "BirthYear",
                  "9999", 12000);
        character("height", "Height (cm)", "170", 183, "Height", "183");
        character("weight", "Weight (kg)", "60", 80, "Weight", "80");
        character("birth month", "Birth month", "0", 5, "BirthMonth", "5");
        character("birth month above the limit", "Birth month", "0", 13, "BirthMonth", "12");
        character("birth day", "Birth day", "0", 30, "BirthDay", "30");
        character("birth year", "Birth year", "0", 1984, "BirthYear", "1984");
        // The temporary byte array lives until the whole call has ended, so the pointer into it is
        // good while the row is added.
        character("gender", "Gender", "Female Minor", int(TGender::OtherMajor), "Gender",
                  QByteArray::number(int(TGender::OtherMajor)).constData());
        character("short description", "Short Description", "A doctor", "A surgeon", "ShortDesc",
                  "A surgeon");
        character("description", "Description", "Long\ntext", "Two\nlines", "Description",
                  "Two\nlines");
        for (const char* kind : {"locations", "items"}) {
            QTest::addRow("%s: short name", kind)
                << kind << "Short Name"
                << "Harbour" << QVariant("Quay") << QVariant() << "ShortName"
                << "Quay";
            QTest::addRow("%s: long name", kind)
                << kind << "Long Name"
                << "The old harbour" << QVariant("The quay") << QVariant() << "LongName"
                << "The quay";
            QTest::addRow("%s: aliases", kind)
                << kind << "Aliases"
                << "Port" << QVariant("Dock") << QVariant() << "Aliases"
                << "Dock";
            QTest::addRow("%s: short description", kind)
                << kind << "Short Description"
                << "Wet" << QVariant("Dry") << QVariant() << "ShortDesc"
                << "Dry";
            QTest::addRow("%s: description", kind)
                << kind << "Description"
                << "Boats\nand gulls" << QVariant("Empty\nnow") << QVariant() << "Description"
                << "Empty\nnow";
        }
    }
    // Nothing else of the record changes: the untouched birth fields keep
    // their 0 below the limits, and the other record stays as it was.
    void everyFieldRoundTrips() {
        QFETCH(QString, kind);
        if (kind == QLatin1String("chapters")) {
            TChaptersForm form;
            form.setChapters(chapters());
            // The originals are built a second time, so the comparison uses records the form has
            // never held.
            check(form, chapters(), [&] { return form.chapters(); });
        } else if (kind == QLatin1String("scenes")) {
            TScenesForm form;
            form.setScenes(scenes());
            check(form, scenes(), [&] { return form.scenes(); });
        } else if (kind == QLatin1String("characters")) {
            TCharactersForm form;
            form.setCharacters(characters());
            check(form, characters(), [&] { return form.characters(); });
        } else {
            TLocationsForm locations;
            TItemsForm items;
            // Casting one arm to the base gives both arms a common type, so the reference binds to
            // the chosen form itself and not to a copy.
            TPlacesForm& form =
                kind == QLatin1String("items") ? static_cast<TPlacesForm&>(items) : locations;
            form.setPlaces(places());
            check(form, places(), [&] { return form.places(); });
        }
    }

private:
    template <class T, class Read>
    void check(TTableForm& form, const std::vector<T>& given, Read read) {
        // QFETCH reads the current data row of the running test function, so it works in this
        // helper as well.
        QFETCH(QString, header);
        QFETCH(QString, shown);
        QFETCH(QVariant, value);
        QFETCH(QVariant, cell);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        // The form must be on screen before editing, since openEditor accepts visible widgets
        // only.
        QVERIFY(testsupport::showExposed(&form));
        QTableWidget* table = form.Table;
        const int column = columnOf(table, header);
        QVERIFY2(column >= 0, qPrintable(header));
        // The row of the first record, found by its name in the first column.
        Fields expected = fieldsOf(given[0]);
        // Chapters and scenes have "Name", the other kinds "ShortName". Asking with count first
        // avoids operator[], which would add an empty entry to the expected fields.
        const QString name = expected.count("Name") ? expected["Name"] : expected["ShortName"];
        int row = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == name) row = r;
        QVERIFY2(row >= 0, qPrintable(name));
        QCOMPARE(table->item(row, column)->text(), shown);
        editCell(table, row, column, value);
        // Takes the path past the editor, where no spin box limits the number.
        if (cell.isValid()) table->item(row, column)->setData(Qt::EditRole, cell);

        const std::vector<T> back = read();
        // Must come before the indexing below: on a mismatch it returns, so back[0] and back[1]
        // are never read from a shorter vector.
        QCOMPARE(back.size(), given.size());
        // Catches a misspelled field name in the data, which the assignment below would otherwise
        // insert as a new entry.
        QVERIFY(expected.count(field));
        expected[field] = stored;
        // For the age row "Age=41" has become "Age=52" in the expected list and all else is as
        // given, so a stray change to another listed field fails here. The records are expected
        // back in the order they were given.
        QCOMPARE(listed(fieldsOf(back[0])), listed(expected));
        QCOMPARE(listed(fieldsOf(back[1])), listed(fieldsOf(given[1])));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it for Q_OBJECT
// to link.
QTEST_MAIN(TestManageTables)
#include "test_managetables.moc"
