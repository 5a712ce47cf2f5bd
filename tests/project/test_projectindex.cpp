// The project index: what the writer gives reads back whole, and every kind
// of damaged index gives a clear error or a repaired story with notes.

#include <QJsonDocument>
#include <QtTest>
#include <functional>

#include "project/index.h"
#include "tests/project/projectfixture.h"

using project::IndexContent;
using project::IndexRead;

namespace {

// The records of a story in one line: C for chapters with their scenes (S)
// in brackets, then P (people), L and I: identifier and name.
QString summary(const model::StoryData& d) {
    // A chapter without scenes still shows its brackets, so a lone chapter 3 named One gives
    // C3"One"[], and a story without records gives empty text.
    QStringList parts;
    for (const model::ChapterEntry& e : d.chapters) {
        QStringList scenes;
        for (const TScene& s : e.scenes)
            scenes << QStringLiteral("S%1\"%2\"").arg(s.Id).arg(s.Name);
        // The name and the joined scenes go in through a single arg() call, so a chapter name that
        // itself holds %3 is not filled in with the scenes.
        parts << QStringLiteral("C%1\"%2\"[%3]")
                     .arg(e.chapter.Id)
                     .arg(e.chapter.Name, scenes.join(u' '));
    }
    // People, places and items are shown by their ShortName, the field the index stores as
    // "shortName".
    for (const TCharacter& r : d.characters)
        parts << QStringLiteral("P%1\"%2\"").arg(r.Id).arg(r.ShortName);
    for (const TLocation& r : d.locations)
        parts << QStringLiteral("L%1\"%2\"").arg(r.Id).arg(r.ShortName);
    for (const TItem& r : d.items) parts << QStringLiteral("I%1\"%2\"").arg(r.Id).arg(r.ShortName);
    return parts.join(u' ');
}

// The filled-in content that the round trip, the layout test and the cut-off rows of
// damaged_data() start from. Some of its values are repeated as literal JSON lines in roundTrip(),
// so the two must change together.
IndexContent richContent() {
    IndexContent c;
    // Surrogates that pair with nothing are no UTF-8; they still come back.
    c.info = {QStringLiteral("My \"Novel\"\n2"),
              QStringLiteral("A. Writer \u00e9") + QChar(0xDC00) + QChar(0xD800)};
    // These values are matched to the fields by position. The 90000 and the deadline come back in
    // roundTrip() as the text it cuts out.
    c.settings = {QStringLiteral("en_GB"),
                  {QStringLiteral("Quillary"), QStringLiteral("na\u00efve")},
                  QStringLiteral("urn:uuid:0b6f2d9e-1c1a-4e57-9a53-2b5f3a0c9d11"),
                  90000,
                  QDate(2027, 6, 30),
                  {QStringLiteral("A. Writer"), QStringLiteral("1 Long Lane; a@b.org")},
                  QStringLiteral("cover.jpg")};
    c.story = projecttest::richStory();
    // roundTrip() removes the text of this lock and then looks at this very scene to see that it
    // reads as unlocked.
    c.story.chapters[0].scenes[1].Locked = true;
    // Written as the line "goal": 2500, which roundTrip() takes out again to imitate an index
    // without goals.
    c.story.chapters[0].scenes[0].Goal = 2500;
    return c;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is no test itself: it
// fills the table from which the slot of the same name is run, once for each row.
class TestProjectIndex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test and before any of the tables is filled.
    void initTestCase() { projecttest::init(); }
    void roundTrip();
    void layoutDiffsLineByLine_data();
    void layoutDiffsLineByLine();
    void derivedNumbersOfOlderIndexes();
    void sceneDetailsOfOlderIndexes();
    void damaged_data();
    void damaged();
    // Shares the whole table, so a row added to damaged_data() is also checked in each language.
    void damagedInEachLanguage_data() { damaged_data(); }
    void damagedInEachLanguage();
    void repairedIdsAvoidSceneFiles();
};

// Written and read back, the content is the same in every field.
void TestProjectIndex::roundTrip() {
    const IndexContent content = richContent();
    const QByteArray bytes = project::writeIndex(content);
    const IndexRead read = project::readIndex(bytes);
    // QVERIFY2 leaves the function when the check fails, so the content is not dereferenced below
    // unless it is there.
    QVERIFY2(read.content, qPrintable(read.error));
    QCOMPARE(read.notes, QStringList());
    QCOMPARE(read.format, project::FormatVersion);
    QCOMPARE(read.program, QStringLiteral("Quillary ") + project::programVersion());
    QVERIFY(read.content->story == content.story);
    QCOMPARE(read.content->info, content.info);
    QCOMPARE(read.content->settings, content.settings);
    // Stable: the same content writes the same bytes.
    QCOMPARE(project::writeIndex(*read.content), bytes);
    // An index from before scene locks reads with every scene unlocked.
    QByteArray old = bytes;
    // Takes the field out with the comma after it and leaves the indentation and line break, which
    // are mere white space, so the rest is still valid JSON.
    old.replace("\"locked\": true,", "");
    // A shorter text proves that the lock was found and removed.
    QVERIFY(old.size() < bytes.size());
    const IndexRead before = project::readIndex(old);
    QVERIFY(before.content);
    QCOMPARE(before.notes, QStringList());
    QVERIFY(!before.content->story.chapters[0].scenes[1].Locked);
    // One from before goals reads with none, and says nothing of it.
    QByteArray ungoaled = bytes;
    // The deadline goes with the comma before it, the other two with the comma after, so that what
    // remains is valid JSON. The indentation is part of the match: four spaces in the settings,
    // ten in a scene.
    for (const char* line : {"    \"wordGoal\": 90000,\n", ",\n    \"deadline\": \"2027-06-30\"",
                             "          \"goal\": 2500,\n"}) {
        // Replacing text that is not there does nothing and reports nothing. This check names the
        // line that no longer matches the writer's layout.
        QVERIFY2(ungoaled.contains(line), line);
        ungoaled.replace(line, "");
    }
    // Scenes without a goal are written with a 0, so those lines have to go as well for the index
    // to look as if goals were unknown.
    ungoaled.replace("          \"goal\": 0,\n", "");
    const IndexRead noGoals = project::readIndex(ungoaled);
    QVERIFY2(noGoals.content, qPrintable(noGoals.error));
    QCOMPARE(noGoals.notes, QStringList());
    QCOMPARE(noGoals.content->settings.wordGoal, 0);
    QVERIFY(!noGoals.content->settings.deadline.isValid());
    QCOMPARE(noGoals.content->story.chapters[0].scenes[0].Goal, 0);
}

using StoryEdit = std::function<void(model::Story&)>;
// Makes the function type known to Qt's meta-type system, which addColumn() and QFETCH need to
// carry it through the table.
Q_DECLARE_METATYPE(StoryEdit)

void TestProjectIndex::layoutDiffsLineByLine_data() {
    QTest::addColumn<StoryEdit>("edit");
    QTest::addColumn<QStringList>("changed");  // the lines that differ, as written after
    // Turns a position into an identifier, which is what the setters of the story take. The edits
    // capture this helper by copy, because they run long after this function has returned.
    const auto scene = [](model::Story& s, size_t chapter, size_t pos) {
        return s.chapters()[chapter].scenes[pos].Id;
    };
    // A scene's fields stand ten spaces deep: two for each level, through the chapters list, the
    // chapter, the scenes list and the scene to its fields.
    QTest::newRow("status of a scene")
        << StoryEdit([=](model::Story& s) { s.setSceneStatus(scene(s, 0, 1), TSceneStatus::Done); })
        << QStringList{"          \"status\": \"Done\","};
    // The first scene's count feeds every total after it: none is stored.
    QTest::newRow("a word typed in the book's first scene")
        << StoryEdit([=](model::Story& s) { s.setSceneWords(scene(s, 0, 0), 1); })
        << QStringList{"          \"words\": 1,"};
    QTest::newRow("the viewpoint of a scene")
        << StoryEdit([=](model::Story& s) {
               // setSceneDetails() takes the details as a whole, so the edit copies the present
               // ones and changes one field. Starting from empty details could change other lines
               // too.
               TSceneDetails d = s.chapters()[2].scenes[0].Details;
               d.Viewpoint = s.characters()[0].Id;
               s.setSceneDetails(scene(s, 2, 0), d);
           })
        << QStringList{QStringLiteral("          \"viewpoint\": %1,")
                           .arg(projecttest::richStory().characters[0].Id)};
    QTest::newRow("the date of a scene") << StoryEdit([=](model::Story& s) {
        TSceneDetails d = s.chapters()[0].scenes[0].Details;
        // An edit must give a value other than the one in richStory(). The same value would change
        // no line, and the row would fail.
        d.Date = QDate(2025, 3, 1);
        s.setSceneDetails(scene(s, 0, 0), d);
    }) << QStringList{"          \"date\": \"2025-03-01\","};
    // This scene comes late in the book, while the earlier row changes the first one. Both must
    // touch a single line, wherever the scene stands.
    QTest::newRow("a word typed in the last chapter")
        << StoryEdit([=](model::Story& s) { s.setSceneWords(scene(s, 2, 1), 1235); })
        << QStringList{"          \"words\": 1235,"};
}

// Pretty-printed in a fixed key order, one field per line, and nothing that
// follows from other fields: a change of one field, one word typed included,
// is a change of one line.
void TestProjectIndex::layoutDiffsLineByLine() {
    QFETCH(StoryEdit, edit);
    QFETCH(QStringList, changed);
    IndexContent content = richContent();
    const QByteArray before = project::writeIndex(content);
    // Fixes the first two keys and their order, with two spaces of indentation and one field to a
    // line.
    QVERIFY(before.startsWith("{\n  \"format\": 1,\n  \"program\": \"Quillary "));
    // Parses the bytes with Qt's own parser, so the layout is checked to be JSON without relying
    // on the project's reader.
    QVERIFY(QJsonDocument::fromJson(before).isObject());
    model::Story story(1);
    // The edit goes through the model and not straight into the data, so whatever else the model
    // recalculates is handed to the writer as well. If a derived number were stored, it would show
    // up as an additional changed line.
    story.load(content.story);
    edit(story);
    content.story = story.data();
    const QList<QByteArray> a = before.split('\n');
    const QList<QByteArray> b = project::writeIndex(content).split('\n');
    // The lines are compared by position, so both texts need the same number of them. This also
    // keeps b[i] within range in the loop.
    QCOMPARE(a.size(), b.size());
    QStringList differ;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) differ << QString::fromUtf8(b[i]);
    QCOMPARE(differ, changed);
}

// Indexes of earlier versions stored the chapters' words and the running
// totals. They open without a note; the numbers come from the scenes' words,
// and the next save leaves them out.
void TestProjectIndex::derivedNumbersOfOlderIndexes() {
    // The stored chapter words and totals are wrong on purpose, so a reader that took them over
    // would fail the numbers below.
    const QByteArray older = R"({"format": 1, "chapters": [
        {"id": 1, "name": "A", "words": 999, "total": 999, "scenes": [
            {"id": 2, "name": "S", "words": 10, "total": 77},
            {"id": 3, "name": "T", "words": 5, "total": 3}]},
        {"id": 4, "name": "B", "words": 1, "total": 1, "scenes": [
            {"id": 5, "name": "U", "words": 7, "total": 0}]}]})";
    const IndexRead read = project::readIndex(older);
    QVERIFY2(read.content, qPrintable(read.error));
    QCOMPARE(read.notes, QStringList());
    const auto& chapters = read.content->story.chapters;
    // Totals run on through the book: 10, then 10 + 5 = 15 at the end of the first chapter, then
    // 15 + 7 = 22 at the end of the second.
    QCOMPARE(chapters[0].scenes[0].Total, 10);
    QCOMPARE(chapters[0].scenes[1].Total, 15);
    QCOMPARE(chapters[0].chapter.Words, 15);
    QCOMPARE(chapters[0].chapter.Total, 15);
    QCOMPARE(chapters[1].chapter.Words, 7);
    QCOMPARE(chapters[1].chapter.Total, 22);
    const QByteArray written = project::writeIndex(*read.content);
    // The key must be gone altogether, from scenes and chapters alike.
    QVERIFY(!written.contains("\"total\""));
    QCOMPARE(written.count("\"words\""), 3);  // the scenes' own, and no chapter's
    QCOMPARE(project::readIndex(written).content->story, read.content->story);
}

// Indexes written before scenes had details read them as empty, without a
// note; a viewpoint of no character, a date or time that is none, read as
// empty with one.
void TestProjectIndex::sceneDetailsOfOlderIndexes() {
    const QByteArray older = R"({"format": 1, "chapters": [
        {"id": 1, "name": "A", "scenes": [{"id": 2, "name": "S", "words": 10}]}]})";
    const IndexRead read = project::readIndex(older);
    QVERIFY2(read.content, qPrintable(read.error));
    QCOMPARE(read.notes, QStringList());
    QVERIFY(read.content->story.chapters[0].scenes[0].Details == TSceneDetails{});
    // A scene without a viewpoint is written with -1, not with the field left out.
    QVERIFY(project::writeIndex(*read.content).contains("\"viewpoint\": -1,"));

    // The one character has the identifier 8, so viewpoint 7 points to nobody. The text fields
    // "when" and "description" are sound and must survive the repair of their neighbours.
    const QByteArray odd = R"({"format": 1, "chapters": [
        {"id": 1, "name": "A", "scenes": [{"id": 2, "name": "S", "viewpoint": 7,
         "date": "the third", "time": "25:99", "when": "Day 4", "description": "D"}]}],
        "characters": [{"id": 8, "shortName": "Ann"}]})";
    const IndexRead repaired = project::readIndex(odd);
    QVERIFY2(repaired.content, qPrintable(repaired.error));
    const TSceneDetails& d = repaired.content->story.chapters[0].scenes[0].Details;
    QCOMPARE(d.Viewpoint, -1);
    QVERIFY(d.Date.isNull());
    QVERIFY(d.Time.isNull());
    QCOMPARE(d.When, QStringLiteral("Day 4"));
    QCOMPARE(d.Description, QStringLiteral("D"));
    // The note on the viewpoint comes after those on the date and time, though the field stands
    // before them in the index.
    QCOMPARE(repaired.notes.size(), 3);
    QVERIFY(repaired.notes[0].contains("the date \"the third\", which is none"));
    QVERIFY(repaired.notes[1].contains("the time \"25:99\", which is none"));
    QVERIFY(repaired.notes[2].contains("identifier 7, which is no character's"));
}

// Each row gives a damaged index and what must come of it. A row with an error text is refused,
// and its notes and records are then not looked at.
void TestProjectIndex::damaged_data() {
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QString>("error");      // part of the error; empty when it reads
    QTest::addColumn<QStringList>("notes");  // parts of the notes, in order
    QTest::addColumn<QString>("records");    // summary() of what it reads

    // A sound index, from which the rows that need a cut-off file are made.
    const QByteArray good = project::writeIndex(richContent());
    QTest::newRow("empty file") << QByteArray() << "The project index is empty." << QStringList()
                                << "";
    QTest::newRow("white space only") << QByteArray(" \n\t ") << "is empty" << QStringList() << "";
    QTest::newRow("truncated") << good.left(good.size() / 2) << "is not valid JSON" << QStringList()
                               << "";
    // Drops the last closing brace and what follows it, so everything is there but the end of the
    // outer object.
    QTest::newRow("cut before the last brace")
        << good.left(good.lastIndexOf('}')) << "(the file ends too soon)" << QStringList() << "";
    QTest::newRow("not JSON") << QByteArray("[General]\nkey=value\n")
                              << "is not valid JSON: " << QStringList() << "";
    QTest::newRow("a list, not an object")
        << QByteArray("[1, 2]") << "holds no JSON object" << QStringList() << "";
    // A newer format is refused as a whole, and the error names the program that saved it, taken
    // from the "program" field.
    QTest::newRow("newer format")
        << QByteArray(R"({"format": 2, "program": "Quillary 9.1"})")
        << "saved in project format 2 by Quillary 9.1, newer than this Quillary" << QStringList()
        << "";
    // This number is far beyond any integer type. It must count as newer and not turn into some
    // small, readable version on conversion.
    QTest::newRow("format far beyond")
        << QByteArray(R"({"format": 1e300})") << "newer than" << QStringList() << "";
    // A missing version, unlike a newer one, does not stop the reading: the records come back and
    // a note tells of the gap.
    QTest::newRow("no format version")
        << QByteArray(R"({"chapters": [{"id": 3, "name": "One"}]})") << ""
        << QStringList{"gives no format version"} << "C3\"One\"[]";
    QTest::newRow("format as text") << QByteArray(R"({"format": "1"})") << ""
                                    << QStringList{"format version \"1\", which is none"} << "";
    // The byte order mark stands in an ordinary literal of its own, because a raw string does not
    // interpret \x escapes.
    QTest::newRow("BOM before the object")
        << QByteArray(
               "\xEF\xBB\xBF"
               R"({"format": 1, "chapters": [{"id": 1, "name": "A"}]})")
        << "" << QStringList() << "C1\"A\"[]";
    // An unusable chapter name is replaced by one made from its position, not its identifier:
    // chapter 4 in first place becomes "Chapter 1", and the later notes already call it that.
    QTest::newRow("fields of the wrong type")
        << QByteArray(R"({"format": 1, "name": 7, "chapters": [{"id": 4, "name": 5,
               "words": "many", "status": "Finished", "scenes": {}}],
               "characters": [{"id": 6, "shortName": "Ann", "age": 1.5, "locked": "yes"}]})")
        << ""
        << QStringList{"The project index \"name\" should be text",
                       "Chapter 1 \"name\" should be text; read as \"Chapter 1\"",
                       "Chapter 1 \"Chapter 1\" \"status\" should be one of its names; read as "
                       "Normal",
                       "Chapter 1 \"Chapter 1\" has a \"scenes\" that is not a list, left out",
                       "Character 1 \"Ann\" \"age\" should be whole number; read as 0",
                       "Character 1 \"Ann\" \"locked\" should be true or false; read as false"}
        << "C4\"Chapter 1\"[] P6\"Ann\"";
    // The first record to use 5 keeps it. Scene S gets 1 and not 0, because T holds a valid 0
    // although it comes later, so sound identifiers are reserved before repairs are handed out.
    // The location then gets 2.
    QTest::newRow("identifier used twice across kinds")
        << QByteArray(R"({"format": 1, "chapters": [{"id": 5, "name": "C",
               "scenes": [{"id": 5, "name": "S"}, {"id": 0, "name": "T"}]}],
               "locations": [{"id": 5, "shortName": "L"}]})")
        << ""
        << QStringList{"Scene 1 \"S\" of chapter 1 \"C\" has the identifier 5 of an earlier record "
                       "(whose text its file holds); it now has the identifier 1.",
                       "Location 1 \"L\" has the identifier 5 of an earlier record; it now has the "
                       "identifier 2."}
        << "C5\"C\"[S1\"S\" S0\"T\"] L2\"L\"";
    // None of the four is usable, so they get 0, 1, 2 and 3 in order. That 2.5 becomes 2 is the
    // next free number, not rounding.
    QTest::newRow("identifiers out of range, negative, fractional, missing")
        << QByteArray(R"({"format": 1, "chapters": [{"id": 10000, "name": "C",
               "scenes": [{"id": -1, "name": "S"}, {"id": 2.5, "name": "T"}, {"name": "U"}]}]})")
        << ""
        << QStringList{"Chapter 1 \"C\" has the identifier 10000, out of range (0 to 9999); it now has the identifier 0.",
                       "Scene 1 \"S\" of chapter 1 \"C\" has the identifier -1, out of range (0 to 9999); it now has the identifier 1.",
                       "Scene 2 \"T\" of chapter 1 \"C\" has an identifier that is not a whole number; it now has the identifier 2.",
                       "Scene 3 \"U\" of chapter 1 \"C\" has no identifier; it now has the identifier 3."}
        << "C0\"C\"[S1\"S\" S2\"T\" S3\"U\"]";
    // Records that are left out still count in the positions: B is called chapter 2 although
    // nothing is kept before it.
    QTest::newRow("records that are no objects")
        << QByteArray(R"({"format": 1, "chapters": [1, {"id": 2, "name": "B", "scenes": [null]}],
               "items": ["x"]})")
        << ""
        << QStringList{"Chapter 1 is not an object; left out.",
                       "Scene 1 of chapter 2 \"B\" is not an object; left out.",
                       "Item 1 is not an object; left out."}
        << "C2\"B\"[]";
    QTest::newRow("lists that are no lists")
        << QByteArray(R"({"format": 1, "chapters": {"id": 1}, "characters": "none"})") << ""
        << QStringList{"has a \"chapters\" that is not a list, left out",
                       "has a \"characters\" that is not a list, left out"}
        << "";
    // The item's note stands before the one on the index itself, and damaged() checks that order.
    QTest::newRow("unknown fields")
        << QByteArray(
               R"({"format": 1, "colour": "red", "items": [{"id": 1, "shortName": "Key", "weight": 2}]})")
        << ""
        << QStringList{"Item 1 \"Key\" has an unknown field \"weight\", left out.",
                       "The project index has an unknown field \"colour\", left out."}
        << "I1\"Key\"";
    // Unusable words are counted in one note: 3 and null make 2, while "a" is text.
    QTest::newRow("settings and counters of the wrong kind")
        << QByteArray(
               R"({"format": 1, "settings": {"spellingLanguage": "de", "wordList": ["a", 3, null]},
               "counters": {"chapterCount": -2, "sceneCount": 8}, "chapters": [{"id": 1, "name": "A"}]})")
        << ""
        << QStringList{"have 2 word list entries that are not text, left out",
                       "\"chapterCount\" should be whole number of 0 or more; read as 1"}
        << "C1\"A\"[]";
    // 1e12 is a whole number, but larger than a 32-bit integer can hold, and is treated like the
    // other values that are no goal.
    QTest::newRow("goals that are none")
        << QByteArray(
               R"({"format": 1, "settings": {"wordGoal": -5, "deadline": "soon"},
               "chapters": [{"id": 1, "name": "A", "scenes": [{"id": 2, "name": "S", "goal": 1e12}]}]})")
        << ""
        << QStringList{"\"wordGoal\" should be whole number of 0 or more; read as 0",
                       "has the date \"soon\", which is none",
                       "\"goal\" should be whole number of 0 or more; read as 0"}
        << "C1\"A\"[S2\"S\"]";
    // A cover is a file of the project folder, never a path to elsewhere.
    QTest::newRow("cover outside, contact lines that are no text")
        << QByteArray(R"({"format": 1, "settings": {"contactLines": ["Me", 2],
               "coverImage": "../../secret.png"}})")
        << ""
        << QStringList{"have 1 contact lines that are not text, left out",
                       "name the cover image \"../../secret.png\", which is no image file of the "
                       "project folder; left out"}
        << "";
    // The file follows from the identifier alone, so scene 2 has scene2.rtf whatever the index
    // names.
    QTest::newRow("scene naming another file")
        << QByteArray(R"({"format": 1, "chapters": [{"id": 1, "name": "A",
               "scenes": [{"id": 2, "name": "S", "fileName": "../../etc/passwd"}]}]})")
        << ""
        << QStringList{"Scene \"S\" names the file \"../../etc/passwd\"; its file is scene2.rtf."}
        << "C1\"A\"[S2\"S\"]";

    QByteArray many = R"({"format": 1, "characters": [)";
    // The loop includes IdMax, which makes one record more than there are identifiers. The records
    // give none themselves, so each needs a fresh one until they run out.
    for (int i = 0; i <= IdMax; ++i) many += (i ? "," : "") + QByteArray(R"({"shortName": "x"})");
    many += "]}";
    QTest::newRow("more records than identifiers")
        << many << "" << QStringList{"Character 10001 and all records after it were left out"}
        << "";
}

// A damaged index never crashes the reader: it is refused with a clear error,
// or read with a note for each repair into a story the model accepts.
void TestProjectIndex::damaged() {
    QFETCH(QByteArray, index);
    QFETCH(QString, error);
    QFETCH(QStringList, notes);
    QFETCH(QString, records);

    const IndexRead read = project::readIndex(index);
    // For a refused index the error is the whole result: no content may come with it.
    if (!error.isEmpty()) {
        QVERIFY(!read.content);
        QVERIFY2(read.error.contains(error), qPrintable(read.error));
        return;
    }
    QVERIFY2(read.content, qPrintable(read.error));
    // Each search starts behind the note found last, so the expected notes must appear in the
    // given order. Other notes may stand between them.
    qsizetype from = 0;
    for (const QString& expected : notes) {
        const auto it = std::find_if(read.notes.begin() + from, read.notes.end(),
                                     [&](const QString& n) { return n.contains(expected); });
        QVERIFY2(it != read.notes.end(),
                 qPrintable(expected + QStringLiteral("\n  not in:\n") + read.notes.join(u'\n')));
        from = it - read.notes.begin() + 1;
    }
    // A row without expected notes demands that there be none at all, whereas a row that lists
    // some tolerates more.
    if (notes.isEmpty()) QCOMPARE(read.notes, QStringList());
    // The row is recognised by its name, so renaming it there means renaming it here. Its records
    // are counted instead of spelled out, as the summary would run to thousands of names.
    if (QTest::currentDataTag() != QLatin1String("more records than identifiers"))
        QCOMPARE(summary(read.content->story), records);
    else
        QCOMPARE(read.content->story.characters.size(), size_t(IdMax));
    // Loading into a real story checks the repairs against the model's own rules, which a matching
    // summary alone would not show.
    model::Story story(1);
    try {
        story.load(read.content->story);
    } catch (const model::StoryError& e) {
        QFAIL(qPrintable(QStringLiteral("the model refuses the story: ") + e.text()));
    }
}

// In another language the notes and errors are that language's whole
// sentences, with no English piece left in them, while what the index reads
// (the names given to unnamed records among it) stays as in English: it is
// stored in the project.
void TestProjectIndex::damagedInEachLanguage() {
    QFETCH(QByteArray, index);
    // Read before any translation is loaded, this result is the measure for both languages. The
    // table's expected texts are English and are not fetched here.
    const IndexRead english = project::readIndex(index);
    // Quoted names and values are the file's, not the program's words.
    static const QRegularExpression quotedText(QStringLiteral("\"[^\"]*\""));
    // Common words of the English notes, matched whole and in either case. A word added here must
    // not occur in correct German or French notes.
    static const QRegularExpression englishWord(
        QStringLiteral("\\b(the|of|and|has|have|is|should|read|left|which|identifier|scene|chapter|"
                       "record|or|its|number)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (const char* language : {"de", "fr"}) {
        // The translation has to be in place before the index is read, since the notes are put
        // into words during the reading.
        const projecttest::Translated translated{QLatin1String(language)};
        QVERIFY(translated.loaded());
        const IndexRead read = project::readIndex(index);
        QCOMPARE(bool(read.content), bool(english.content));
        // Names made up for unnamed records are part of this summary, so a translated "Chapter 1"
        // would fail here.
        if (read.content) QCOMPARE(summary(read.content->story), summary(english.content->story));
        QCOMPARE(read.error.isEmpty(), english.error.isEmpty());
        if (!english.error.isEmpty()) QVERIFY2(read.error != english.error, qPrintable(read.error));
        // The notes differ in wording, but each repair must still be reported in every language.
        QCOMPARE(read.notes.size(), english.notes.size());
        for (const QString& note : read.notes) {
            // Works on a copy, because remove() changes the string it is called on and the full
            // note is wanted for the message.
            const QString words = QString(note).remove(quotedText);
            const QRegularExpressionMatch m = englishWord.match(words);
            QVERIFY2(!m.hasMatch(), qPrintable(QLatin1String(language) + QStringLiteral(": ") +
                                               m.captured() + QStringLiteral(" in ") + note));
        }
    }
}

// A record given a fresh identifier keeps clear of the numbers of scene
// files on disk, and a scene whose identifier was out of range says which
// file holds its text.
void TestProjectIndex::repairedIdsAvoidSceneFiles() {
    const QByteArray index = R"({"format": 1, "chapters": [{"id": 3, "name": "C",
        "scenes": [{"id": 12345, "name": "S"}, {"name": "T"}]}]})";
    // The second argument gives the numbers of scene files already on disk. With 0 and 1 taken
    // there and 3 held by the chapter, S gets 2 and T the next free number, 4.
    const IndexRead read = project::readIndex(index, {0, 1});
    QVERIFY(read.content);
    QCOMPARE(summary(read.content->story), QStringLiteral("C3\"C\"[S2\"S\" S4\"T\"]"));
    // Maps the new identifier to the old one, for scene S alone. T never had an identifier, so
    // there is no former file to name.
    QCOMPARE(read.formerSceneIds, (std::map<int, qint64>{{2, 12345}}));
}

// Supplies main() for this test program. The .moc file is included after it because a class with
// Q_OBJECT that is defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestProjectIndex)
#include "test_projectindex.moc"
