// The outline as a table: the rows a story gives, and the CSV, HTML and ODT
// forms read back by readers that know nothing of ours.

#include <QTemporaryDir>
#include <QtTest>

#include "export/outlinetable.h"
#include "model/story.h"
#include "tests/export/outlinereaders.h"

namespace {

// One chapter "Part, One" of two scenes; the first holds `text` in its name,
// short description and description.
model::StoryData storyWith(const QString& text) {
    // Both rows carry 12 words, but only the first has a date, a time and a description, so one
    // story gives a full row and a nearly blank one.
    model::StoryData data;
    model::ChapterEntry chapter;
    chapter.chapter.Id = 1;
    chapter.chapter.Name = QStringLiteral("Part, One");
    TScene first;
    first.Id = 2;
    first.ChapterId = 1;
    first.Name = text;
    first.ShortDesc = text;
    first.Words = 12;
    first.Details.Description = text;
    first.Details.Date = QDate(2024, 5, 1);
    first.Details.Time = QTime(14, 30);
    // The copy keeps chapter 1 and the 12 words; what should differ is then overwritten, and
    // resetting Details also drops the date and time.
    TScene second = first;
    second.Id = 3;
    second.Name = QStringLiteral("Plain");
    second.ShortDesc = QString();
    second.Details = {};
    chapter.scenes = {first, second};
    data.chapters = {chapter};
    return data;
}

// Shared by the CSV and HTML tests. Commas, quotes and line breaks are what CSV has to quote, the
// markup row is what HTML has to escape, and the padded row shows what a format does with outer
// spaces.
void addCases() {
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Arrival";
    QTest::newRow("a comma") << "Mara, alone";
    QTest::newRow("quotes") << "She said \"no\"";
    QTest::newRow("a quote, a comma and a quote again") << "\"a\",\"b\"";
    QTest::newRow("a line break") << "One line\nand another";
    QTest::newRow("a carriage return and line feed") << "One\r\nTwo";
    QTest::newRow("accents and other scripts") << QStringLiteral("Zoë à Ålesund, Ελένη, 東京");
    QTest::newRow("beyond the basic plane") << QStringLiteral("Night \U0001F319 watch");
    QTest::newRow("spaces at the ends") << "  padded  ";
    QTest::newRow("markup characters") << "<b>Tom & Jerry</b>";
    QTest::newRow("empty") << "";
}

}  // namespace

// The tests make rows with outlineRows, export them, read the export back and compare it with
// outlineCells of the same rows, so a cell's expected wording comes from one place.
class TestOutlineTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void csvReadsBack_data() { addCases(); }
    void csvReadsBack();
    void htmlReadsBack_data() { addCases(); }
    void htmlReadsBack();
    void odtReadsBack();
    void castInBibleOrderWithTheViewpoint();
    void formatsByName_data();
    void formatsByName();
};

void TestOutlineTable::csvReadsBack() {
    QFETCH(QString, text);
    const auto rows = exporter::outlineRows(storyWith(text), {});
    const QByteArray csv = exporter::outlineCsv(rows);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));  // spreadsheets then read UTF-8
    const auto table = outlinereaders::parseCsv(csv);
    QVERIFY2(table, csv.constData());
    // The header line and one line per scene; CSV repeats the chapter name in the first cell and
    // has no row for the chapter itself.
    QCOMPARE(table->size(), 3);
    QCOMPARE(table->at(0), exporter::outlineColumns());
    QCOMPARE(table->at(1), exporter::outlineCells(rows[0]));
    // The comma in the chapter's name would split this cell in two if it were written without
    // quotes.
    QCOMPARE(table->at(1)[0], QStringLiteral("Part, One"));
    QCOMPARE(table->at(1)[1], text);
    // Looked up by its heading, so this check still holds if the column moves; the fixed indexes
    // around it do not.
    QCOMPARE(table->at(1)[exporter::outlineColumns().indexOf(QStringLiteral("Description"))], text);
    // Date and time share one cell: 1 May 2024 and 14:30 become "2024-05-01 14:30".
    QCOMPARE(table->at(1)[5], QStringLiteral("2024-05-01 14:30"));
    QCOMPARE(table->at(2)[1], QStringLiteral("Plain"));
}

// A chapter's row heads its scenes; each scene's cells as the table has them.
void TestOutlineTable::htmlReadsBack() {
    QFETCH(QString, text);
    const auto rows = exporter::outlineRows(storyWith(text), {});
    // The ampersand in the title puts a character that needs escaping outside the table too.
    const auto table =
        outlinereaders::htmlTable(QString::fromUtf8(exporter::outlineHtml(rows, "Book & Co")));
    // One row more than in CSV: the headings, the chapter's row and two scenes.
    QCOMPARE(table.size(), 4);
    QCOMPARE(table[0], exporter::outlineColumns());
    QCOMPARE(table[1], QStringList{"Part, One"});
    // White space folds as browsers fold it; a line break stays one.
    const auto folded = [](QStringList cells) {
        // The list was passed by value, so folding changes a copy and leaves the caller's cells
        // alone.
        for (QString& cell : cells) {
            cell.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            QStringList lines = cell.split(u'\n');
            // Each line is trimmed and its inner white space collapsed on its own: "  padded  "
            // becomes "padded", while "One line\nand another" stays two lines.
            for (QString& line : lines) line = line.simplified();
            cell = lines.join(u'\n');
        }
        return cells;
    };
    // Both sides are folded, so the comparison ignores white space within lines but nothing else.
    QCOMPARE(folded(table[2]), folded(exporter::outlineCells(rows[0])));
}

void TestOutlineTable::odtReadsBack() {
    // One text gathers an accent, a comma, quotes, angle brackets, a line break and an ampersand,
    // since this test has no data rows.
    const QString text = QStringLiteral("Zoë, \"late\" <again>\nand & more");
    const auto rows = exporter::outlineRows(storyWith(text), {});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("outline.odt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(exporter::outlineOdt(rows, QStringLiteral("Book")));
    // Closing writes out what QFile still buffers; the file has to be complete before it is read
    // by its path.
    file.close();
    // Without pandoc the test has still built and written the file, but checks nothing of its
    // content.
    if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
        QSKIP("pandoc is not installed");
    const auto table = outlinereaders::odtTable(path);
    QVERIFY(table);
    QCOMPARE(table->size(), 3);
    QCOMPARE(table->at(0), exporter::outlineColumns());
    // Compared without folding, unlike HTML: the line break and spacing must come back exactly.
    QCOMPARE(table->at(1), exporter::outlineCells(rows[0]));
    QCOMPARE(table->at(2), exporter::outlineCells(rows[1]));
}

void TestOutlineTable::castInBibleOrderWithTheViewpoint() {
    model::StoryData data = storyWith(QStringLiteral("S"));
    TCharacter mara, tobias;
    mara.Id = 10;
    mara.ShortName = QStringLiteral("Mara");
    tobias.Id = 11;
    tobias.ShortName = QStringLiteral("Tobias");
    TLocation harbour;
    harbour.Id = 20;
    harbour.ShortName = QStringLiteral("Harbour");
    TItem lantern;
    lantern.Id = 30;
    lantern.ShortName = QStringLiteral("Lantern");
    data.characters = {mara, tobias};
    data.locations = {harbour};
    data.items = {lantern};
    data.chapters[0].scenes[0].Details.Viewpoint = 11;
    data.chapters[0].scenes[1].Details.Viewpoint = 10;
    // Found in any order; 99 is no record's (deleted since the search).
    const exporter::SceneCasts casts{{2, {30, 20, 11, 10, 99}}};
    const auto rows = exporter::outlineRows(data, casts);
    QCOMPARE(rows.size(), size_t(2));
    // Characters come first, then locations, then items: the ids found as 30, 20, 11, 10 come out
    // as 10, 11, 20, 30, and 99 is dropped from both names and ids.
    QCOMPARE(rows[0].cast, (QStringList{"Mara", "Tobias", "Harbour", "Lantern"}));
    QCOMPARE(rows[0].castIds, (std::vector<int>{10, 11, 20, 30}));
    QCOMPARE(rows[0].viewpoint, QStringLiteral("Tobias"));
    // Told from Mara's viewpoint without naming her: she is its cast.
    QCOMPARE(rows[1].cast, QStringList{"Mara"});
}

void TestOutlineTable::formatsByName_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format");  // -1: none
    QTest::newRow("csv") << "a.csv" << int(exporter::OutlineFormat::Csv);
    QTest::newRow("html in capitals") << "a.HTML" << int(exporter::OutlineFormat::Html);
    QTest::newRow("htm") << "a.htm" << int(exporter::OutlineFormat::Html);
    // The dot in the directory name must not be taken for the start of the suffix.
    QTest::newRow("odt") << "dir.x/a.odt" << int(exporter::OutlineFormat::Odt);
    QTest::newRow("no suffix") << "outline" << -1;
    QTest::newRow("another format") << "a.docx" << -1;
}

void TestOutlineTable::formatsByName() {
    QFETCH(QString, file);
    QFETCH(int, format);
    const auto found = exporter::outlineFormatOfFile(file);
    // A missing format becomes -1, so one comparison of ints covers both outcomes.
    QCOMPARE(found ? int(*found) : -1, format);
}

QTEST_MAIN(TestOutlineTable)
#include "test_outlinetable.moc"
