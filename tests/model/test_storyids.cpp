// Identifiers and name counters of the story model: one pool for all kinds,
// the ceiling of IdMax live records, identifiers issued again once their
// record is gone, and default names numbered by counters that never go back.

#include <QtTest>
#include <set>

#include "model/story.h"
#include "tests/model/storyfixture.h"

using model::ListRef;
using model::NameCounters;
using model::Story;
using model::StoryData;
using model::StoryError;
using storytest::invariantFault;
using storytest::Op;

namespace {

// A fixed seed makes the identifiers drawn the same on each run, so a failure can be repeated.
constexpr std::uint32_t Seed = 99;

// A record of kind T with only its identifier set.
template <class T>
T withId(int id) {
    // The other fields keep their defaults, which is enough where a test is about identifiers
    // alone.
    T record;
    record.Id = id;
    return record;
}

// One chapter holding `live` - 1 scenes: `live` identifiers in use, no history.
void fillTo(Story& story, int live) {
    // Expects an empty story and a `live` of at least 1, since the chapter itself takes one
    // identifier. With IdMax - 2 it makes one chapter and IdMax - 3 scenes, leaving two
    // identifiers free.
    const int chapter = story.addChapters(1).front();
    story.addScenes(chapter, live - 1);
    // Without this the adds could be undone, and the tests that expect canUndo() to be false after
    // a refused add would fail.
    story.clearHistory();
}

// The captions a list would show, in row order, which is how the tests read default names.
QStringList captions(const Story& story, ListRef list) {
    QStringList result;
    for (const model::Row& row : story.rows(list)) result << row.caption;
    return result;
}

}  // namespace

// Checks how the story hands out identifiers and default names, mostly at the edge where the pool
// is full or nearly so. Tests fill a story to a chosen level, make one more change and compare the
// whole data, the free count and the undo state with those before. A refused change must leave all
// of them alone. Cases that differ only in the operation come as tables of functions on a story,
// and invariantFault() checks the links between records after the changes.
class TestStoryIds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Installs the handler that turns Qt warnings into failures, so it has to run before the
    // tests.
    void initTestCase() { storytest::init(); }

    void oneIdentifierPoolForAllKinds() {
        Story story(Seed);
        const QList<int> chapters = story.addChapters(3);
        story.addScenes(chapters[0], 4);
        story.addScenes(chapters[2], 2);
        for (int i = 0; i < 3; ++i) {
            story.addCharacter();
            story.addLocation();
            story.addItem();
        }
        const std::vector<int> ids = storytest::allIds(story);
        // 3 chapters, 4 + 2 scenes and 3 records of each of the three bible kinds make 18.
        QCOMPARE(ids.size(), size_t(18));
        // A set drops duplicates, so equal sizes mean that no identifier was given twice, even
        // across kinds.
        QCOMPARE(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
        QCOMPARE(invariantFault(story), QString());
        QCOMPARE(story.freeIds(), IdMax - 18);
    }

    void seedDecidesTheIdentifiers() {
        // Each call starts a new story and returns eleven identifiers in the order drawn: five
        // chapters, five scenes, one character. Equal seeds must agree in every one of them.
        const auto draw = [](std::uint32_t seed) {
            Story story(seed);
            QList<int> ids = story.addChapters(5);
            ids << story.addScenes(ids.front(), 5) << story.addCharacter();
            return ids;
        };
        QCOMPARE(draw(11), draw(11));
        QVERIFY(draw(11) != draw(12));
    }

    void fullPoolRefusesEveryAdd_data() {
        // Functions can be table columns because the fixture declares Op as a metatype.
        QTest::addColumn<Op>("add");
        QTest::newRow("chapter") << Op([](Story& s) { s.addChapters(1); });
        // With nothing free, an add of several gets the same message as an add of one, not the
        // "Only ... are free" text of a partial shortage.
        QTest::newRow("chapters") << Op([](Story& s) { s.addChapters(3); });
        QTest::newRow("scene") << Op([](Story& s) { s.addScenes(storytest::chapterId(s, 0), 1); });
        QTest::newRow("character") << Op([](Story& s) { s.addCharacter(); });
        QTest::newRow("location") << Op([](Story& s) { s.addLocation(); });
        QTest::newRow("item") << Op([](Story& s) { s.addItem(); });
    }

    void fullPoolRefusesEveryAdd() {
        QFETCH(Op, add);
        Story story(Seed);
        fillTo(story, IdMax);
        // A step in the history, which must survive the refusal.
        story.rename(storytest::chapterId(story, 0), QStringLiteral("Only"));
        // Taken after the rename, so the comparison below also shows that the rename is still in
        // place.
        const StoryData before = story.data();
        const quint64 generation = story.generation();
        try {
            add(story);
            // QFAIL returns from the test, so an add that wrongly succeeds never reaches the
            // checks below.
            QFAIL("no error");
        } catch (const StoryError& e) {
            QCOMPARE(e.text(),
                     QStringLiteral(
                         "All 10000 story identifiers are in use; nothing more can be added."));
        }
        // Neither the data nor the generation may move: a refused add must not look like a change
        // to those who watch the generation.
        QVERIFY(story.data() == before);
        QCOMPARE(story.generation(), generation);
        QVERIFY(story.canUndo());
    }

    void multipleAddNeedsEveryIdentifier_data() {
        QTest::addColumn<Op>("add");
        QTest::addColumn<QString>("text");  // empty: the add succeeds
        // One identifier short: the two that would fit are not added either.
        QTest::newRow("3 chapters, 2 free")
            << Op([](Story& s) { s.addChapters(3); })
            << "Only 2 story identifiers are free, too few for 3 new chapters; nothing was added.";
        QTest::newRow("3 scenes, 2 free")
            << Op([](Story& s) { s.addScenes(storytest::chapterId(s, 0), 3); })
            << "Only 2 story identifiers are free, too few for 3 new scenes; nothing was added.";
        // Exactly as many as are free must still succeed, which guards the limit against being off
        // by one.
        QTest::newRow("2 chapters, 2 free") << Op([](Story& s) { s.addChapters(2); }) << QString();
        QTest::newRow("2 scenes, 2 free")
            << Op([](Story& s) { s.addScenes(storytest::chapterId(s, 0), 2); }) << QString();
    }

    void multipleAddNeedsEveryIdentifier() {
        QFETCH(Op, add);
        QFETCH(QString, text);
        Story story(Seed);
        fillTo(story, IdMax - 2);
        // The same state serves both outcomes: undo must return to it, and a refused add must
        // never have left it.
        const StoryData before = story.data();
        try {
            add(story);
            // Reached only when the add did not throw, which is right just for the rows with an
            // empty text. An unexpected error in such a row fails in the handler, as its message
            // is not empty.
            QVERIFY2(text.isEmpty(), "no error");
            QCOMPARE(story.freeIds(), 0);
            QCOMPARE(invariantFault(story), QString());
            story.undo();
            QVERIFY(story.data() == before);
            // Undo gives the identifiers back as well as removing the records.
            QCOMPARE(story.freeIds(), 2);
        } catch (const StoryError& e) {
            QCOMPARE(e.text(), text);
            QVERIFY(story.data() == before);
            // fillTo() left no history, so any step here would come from the refused add.
            QVERIFY(!story.canUndo());
        }
    }

    // A bible record's identifier is free again at once; the only free
    // identifier at the ceiling must be the one just released.
    void deletedBibleIdentifierIsIssuedAgain() {
        Story story(Seed);
        fillTo(story, IdMax - 1);
        // Takes the last free identifier, so after the deletion the location can get no other.
        const int character = story.addCharacter();
        story.deleteCharacters({character});
        QCOMPARE(story.addLocation(), character);
        QCOMPARE(invariantFault(story), QString());
    }

    // A deleted scene's identifier stays kept for its undo while other
    // identifiers are free; when no other is left, the history gives it up
    // rather than refuse the add.
    void historyKeepsIdentifiersUntilNoOtherIsFree() {
        Story story(Seed);
        fillTo(story, IdMax - 2);
        // A copy, since the record leaves the story with the deletion and is compared with the
        // restored one later. Position 17 is inside the chapter, so a scene put back at either end
        // would be noticed.
        const TScene scene = story.chapters().front().scenes[17];
        story.deleteScenes({scene.Id});
        // The two left free plus the deleted scene's: an identifier kept for undo still counts as
        // free.
        QCOMPARE(story.freeIds(), 3);

        const int first = story.addCharacter();
        const int second = story.addItem();
        // Both adds must take the other two identifiers, although the scene's is counted as free.
        QVERIFY(first != scene.Id && second != scene.Id);
        QVERIFY(story.canUndo());
        // Takes back the scene's deletion, not the two later bible adds, which are no steps in
        // this history.
        story.undo();
        QVERIFY(*story.findScene(scene.Id) == scene);
        QCOMPARE(story.chapters().front().scenes[17].Id, scene.Id);
        QCOMPARE(invariantFault(story), QString());

        story.redo();
        // The scene is gone again and the character and item hold the other two, so its identifier
        // is the only one left.
        QCOMPARE(story.freeIds(), 1);
        QSignalSpy canUndo(&story, &Story::canUndoChanged);
        // The add succeeds at the price of the history: the deletion can no longer be undone once
        // its identifier names a location.
        QCOMPARE(story.addLocation(), scene.Id);
        QVERIFY(!story.canUndo());
        // Buttons that follow this signal must hear of the lost undo, and just once.
        QCOMPARE(canUndo.count(), 1);
        QCOMPARE(invariantFault(story), QString());
    }

    // Undo of an add gives its identifiers back; redo takes the same ones.
    void undoneAddReleasesAndRedoRetakes() {
        Story story(Seed);
        const QList<int> ids = story.addChapters(4);
        story.undo();
        for (int id : ids) QVERIFY(!story.isLiveId(id));
        // Identifiers that a redo would need are counted as free too.
        QCOMPARE(story.freeIds(), IdMax);
        story.redo();
        // Same identifiers in the same places, so anything that refers to a chapter by identifier
        // still finds it after the redo.
        for (int i = 0; i < 4; ++i) QCOMPARE(storytest::chapterId(story, i), ids[i]);
        QCOMPARE(invariantFault(story), QString());
    }

    void countersNumberNewNames() {
        Story story(Seed);
        const QList<int> chapters = story.addChapters(3);
        // "Chapter 2" goes, yet the next chapter is numbered 4: neither the gap nor the number of
        // chapters left decides the name.
        story.deleteChapters({chapters[1]});
        story.addChapters(1);
        QCOMPARE(captions(story, ListRef::chapters()),
                 (QStringList{"Chapter 1", "Chapter 3", "Chapter 4"}));

        // Scene numbers run across chapters and past deleted scenes.
        const int first = chapters[0];
        // Position 2 is now the chapter added last, "Chapter 4".
        const int last = storytest::chapterId(story, 2);
        story.addScenes(first, 2);
        // Becomes "Scene 3" although it is the first scene of its chapter; after its deletion the
        // next one is "Scene 4".
        const int third = story.addScenes(last, 1).front();
        story.deleteScenes({third});
        story.addScenes(last, 1);
        QCOMPARE(captions(story, ListRef::scenes(first)), (QStringList{"Scene 1", "Scene 2"}));
        QCOMPARE(captions(story, ListRef::scenes(last)), QStringList{"Scene 4"});

        // The bible counts from 0, each kind on its own.
        for (int i = 0; i < 3; ++i) story.addCharacter();
        // The identifiers are gathered first, because deleting changes the list being read.
        QList<int> characters;
        for (const TCharacter& c : story.characters()) characters << c.Id;
        story.deleteCharacters(characters);
        story.addCharacter();
        story.addLocation();
        story.addItem();
        story.addItem();
        QCOMPARE(captions(story, ListRef::characters()), QStringList{"Character 3"});
        QCOMPARE(captions(story, ListRef::locations()), QStringList{"Location 0"});
        QCOMPARE(captions(story, ListRef::items()), (QStringList{"Item 0", "Item 1"}));
        // Chapters and scenes count from 1, so their 4 is the last number given; the bible counts
        // from 0, so the characters' 4 is the next number to give, after 0 to 3.
        QVERIFY((story.counters() == NameCounters{4, 4, 4, 1, 2}));

        // Renumbering renames; the counters stay.
        story.renumberChapters();
        QCOMPARE(captions(story, ListRef::chapters()),
                 (QStringList{"Chapter 1", "Chapter 2", "Chapter 3"}));
        story.addChapters(1);
        // Three chapters are now named 1 to 3, but the counter stood at 4, so the new one is 5.
        QCOMPARE(captions(story, ListRef::chapters()).last(), QStringLiteral("Chapter 5"));

        // An undone add takes its number back with it.
        story.undo();
        story.addChapters(1);
        QCOMPARE(captions(story, ListRef::chapters()).last(), QStringLiteral("Chapter 5"));
        // Had the undo left the counter alone, the second add would have made "Chapter 6".
        QCOMPARE(story.counters().ChapterCount, 5);
    }

    void loadTakesRecordsIdentifiersAndCounters() {
        StoryData data;
        // 0 and 9999 are the two ends of the allowed range, and both must load.
        data.chapters.push_back({withId<TChapter>(0), {}});
        data.chapters.push_back({withId<TChapter>(9999), {withId<TScene>(5), withId<TScene>(6)}});
        // This count and the chapter identifier below are wrong on purpose: load() has to work
        // both out from where the scenes stand, giving 2 and 9999.
        data.chapters[1].chapter.Scenes = 7;
        data.chapters[1].scenes[0].ChapterId = 42;
        data.characters.push_back(withId<TCharacter>(7));
        data.items.push_back(withId<TItem>(8));
        data.counters = {12, 30, 1, 0, 1};
        Story story(Seed);
        story.addChapters(2);  // replaced, history and all
        QSignalSpy reset(&story, &Story::storyReset);
        story.load(data);
        // One notice for the whole load, at which a view reads everything anew.
        QCOMPARE(reset.count(), 1);
        QVERIFY(!story.canUndo());
        // Where a scene stands says which chapter it is in and how many a chapter holds.
        QCOMPARE(story.chapters()[1].chapter.Scenes, 2);
        QCOMPARE(story.findScene(5)->ChapterId, 9999);
        for (int id : {0, 9999, 5, 6, 7, 8}) QVERIFY(story.isLiveId(id));
        QCOMPARE(invariantFault(story), QString());
        const int added = story.addChapters(1).front();
        // Loaded identifiers are taken out of the pool, so a new record cannot get one of them.
        QVERIFY(added != 0 && added != 5 && added != 9999);
        // The loaded counters go on: 12 chapters counted gives 13 here, and 30 scenes gives 31
        // below.
        QCOMPARE(story.chapters().back().chapter.Name, QStringLiteral("Chapter 13"));
        QCOMPARE(story.addScenes(added, 1).size(), 1);
        QCOMPARE(story.scenesOf(added).front().Name, QStringLiteral("Scene 31"));
    }

    void loadRefusesBadStories_data() {
        QTest::addColumn<Op>("damage");  // works on the data, through a story it fills
        QTest::addColumn<QString>("text");
        using Damage = std::function<void(StoryData&)>;
        // Wraps damage to the data as an operation on a story: copy the data, damage the copy,
        // load it back. The story is touched only by load(), so any change to it after a refusal
        // is load()'s doing. The damage is captured by value because the table outlives this call.
        const auto row = [](const char* name, Damage damage, const char* text) {
            QTest::newRow(name) << Op([damage](Story& s) {
                StoryData data = s.data();
                damage(data);
                s.load(data);
            }) << QString::fromLatin1(text);
        };
        // %1 stands for an identifier that is known only once the test has built its story.
        row(
            "an identifier twice, of two kinds",
            [](StoryData& d) { d.items.push_back(withId<TItem>(d.chapters[0].scenes[0].Id)); },
            "The identifier %1 is used twice.");
        row(
            "an identifier below 0",
            [](StoryData& d) { d.characters.push_back(withId<TCharacter>(-1)); },
            "The identifier -1 is outside 0 to 9999.");
        // IdMax itself is the first value out of range.
        row(
            "an identifier past the last", [](StoryData& d) { d.chapters[0].scenes[1].Id = IdMax; },
            "The identifier 10000 is outside 0 to 9999.");
        row(
            "a negative counter", [](StoryData& d) { d.counters.SceneCount = -1; },
            "A record counter is negative.");
    }

    void loadRefusesBadStories() {
        QFETCH(Op, damage);
        QFETCH(QString, text);
        Story story(Seed);
        storytest::fillAbc(story);
        // fillAbc() clears the history, so this add gives the step that has to survive the refused
        // load.
        story.addChapters(1);
        const StoryData before = story.data();
        try {
            damage(story);
            QFAIL("no error");
        } catch (const StoryError& e) {
            // The story still holds the first scene's identifier, the one the damage used twice.
            if (text.contains(QLatin1String("%1")))
                text = text.arg(story.chapters()[0].scenes[0].Id);
            QCOMPARE(e.text(), text);
        }
        // The load is all or nothing: a bad record found late must not leave the story half
        // replaced.
        QVERIFY(story.data() == before);
        QVERIFY(story.canUndo());
        QCOMPARE(invariantFault(story), QString());
    }
};

// The model needs no windows, so this runs with a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestStoryIds)
#include "test_storyids.moc"
