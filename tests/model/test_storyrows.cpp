// What the lists show of the story: the cells of each kind of row, the
// status words, the drop rule of a drag within a list, and the bible and
// word-count changes that stay out of the outline history.

#include <QtTest>

#include "model/reorder.h"
#include "model/story.h"
#include "tests/model/storyfixture.h"

using model::ListRef;
using model::Order;
using model::Row;
using model::Story;
using storytest::invariantFault;

// QTest carries typed data columns through the metatype system. The drop tests declare
// std::vector<int> columns and read them back with QFETCH, so that type has to be known to it.
Q_DECLARE_METATYPE(Row)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Expected ids are not written as literals below. They come back from the add calls or the fixture
// lookups, so the checks do not depend on which ids a story hands out.
constexpr std::uint32_t Seed = 7;

// The id cells of a row are text, so an expected id is compared as its decimal string.
// detailEditsCommitAndDiscard has a local int of the same name that hides this function.
QString id(int value) {
    return QString::number(value);
}

}  // namespace

// QTest runs each private slot as a test and pairs a slot with the one of the same name plus
// _data, which supplies its rows. The tests build their own Story, so none relies on what another
// left behind.
class TestStoryRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this slot once, before the first test function.
    void initTestCase() { storytest::init(); }

    // Pins the order and the starting text of the cells for the five list kinds. Code that picks a
    // cell by index, as the tests further down do, breaks if a column moves.
    void newRecordRows() {
        Story story(Seed);
        // The ids come back in list order, so back() is the chapter at position 1. The scenes go
        // into that one, which leaves the chapter at position 0 empty for the zero count.
        const int chapter = story.addChapters(2).back();
        const int scene = story.addScenes(chapter, 3).front();
        const int character = story.addCharacter();
        const int location = story.addLocation();
        const int item = story.addItem();

        // Chapter cells run: scene count, words, running total of words, short description, id.
        QCOMPARE(story.row(ListRef::chapters(), 0).subItems,
                 (QStringList{"0", "0", "0", "ShortDesc", id(storytest::chapterId(story, 0))}));
        // A chapter's Scenes cell counts the scenes it holds.
        QCOMPARE(story.row(ListRef::chapters(), 1),
                 (Row{"Chapter 2", {"3", "0", "0", "ShortDesc", id(chapter)}}));
        // Scene cells run: short description, words, running total, status, own id, file name, id
        // of the owning chapter. The file name is built from the scene's id, not from its position
        // or caption.
        QCOMPARE(story.row(ListRef::scenes(chapter), 0),
                 (Row{"Scene 1",
                      {"ShortDesc", "0", "0", "Outline", id(scene),
                       QStringLiteral("scene%1.rtf").arg(scene), id(chapter)}}));
        // Bible captions number from 0, while chapter and scene captions number from 1.
        QCOMPARE(story.row(ListRef::characters(), 0),
                 (Row{"Character 0", {"FullName", "ShortDesc", id(character)}}));
        QCOMPARE(story.row(ListRef::locations(), 0),
                 (Row{"Location 0", {"LongName", "ShortDesc", id(location)}}));
        QCOMPARE(story.row(ListRef::items(), 0),
                 (Row{"Item 0", {"LongName", "ShortDesc", id(item)}}));

        // Records as they are made, every field.
        const TCharacter& c = story.characters().front();
        QVERIFY(c.Description.isEmpty() && !c.Locked && c.Gender == TGender::FemaleMajor &&
                c.Age == 0 && c.BirthYear == 0 && c.Aliases == QLatin1String("Aliases"));
        const TItem& i = story.items().front();
        QVERIFY(i.Description.isEmpty() && !i.Locked && i.Aliases == QLatin1String("Aliases"));
        QVERIFY(story.findChapter(chapter)->Status == TChapterStatus::Normal);

        QCOMPARE(story.rowCount(ListRef::scenes(scene)), 0);  // a scene holds no scenes
        // Asking for the rows of a list whose owner does not exist gives an empty result. Asking
        // for one row past the end throws instead: there is a single item, so position 1 is
        // already out of range.
        QVERIFY(story.rows(ListRef::scenes(-1)).empty());
        QVERIFY_THROWS_EXCEPTION(model::StoryError, story.row(ListRef::items(), 1));
    }

    // The shown word is not always the enum's name: Edit1 and Edit2 gain a space and UnusedScene
    // is cut to "Unused". The status travels as an int and is cast back in the test.
    void statusWords_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("word");
        QTest::newRow("Outline") << int(TSceneStatus::Outline) << "Outline";
        QTest::newRow("Draft") << int(TSceneStatus::Draft) << "Draft";
        QTest::newRow("Edit1") << int(TSceneStatus::Edit1) << "Edit 1";
        QTest::newRow("Edit2") << int(TSceneStatus::Edit2) << "Edit 2";
        QTest::newRow("Done") << int(TSceneStatus::Done) << "Done";
        QTest::newRow("UnusedScene") << int(TSceneStatus::UnusedScene) << "Unused";
    }

    // The scene row's Status cell shows the record's status, and a picker
    // built from sceneStatusTexts() finds it at the status's own index.
    void statusWords() {
        QFETCH(int, status);
        QFETCH(QString, word);
        Story story(Seed);
        const int chapter = story.addChapters(1).front();
        const int scene = story.addScenes(chapter, 1).front();
        story.setSceneStatus(scene, TSceneStatus(status));
        // Cell 3 of a scene row is the status.
        QCOMPARE(story.row(ListRef::scenes(chapter), 0).subItems[3], word);
        // The list must hold the words in the enum's numeric order, starting at 0 and without
        // gaps, since the index is compared with the status value itself. A missing word would
        // give -1.
        QCOMPARE(model::sceneStatusTexts().indexOf(word), status);
    }

    void chapterStatusWords() {
        // The position in this list matters as well as the words, because a picker's index is
        // taken as the status.
        QCOMPARE(model::chapterStatusTexts(), (QStringList{"Normal", "Unused"}));
        QCOMPARE(model::chapterStatusText(TChapterStatus::UnusedChapter), QStringLiteral("Unused"));
    }

    // An order lists old row indexes by new position. Selected rows move as one block and keep
    // their relative order. Indexes count from 0, though some of the row names below count from 1:
    // "rows 2 and 4 onto row 1" is selected {1, 3} with drop row 0.
    void dropOrder_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<std::vector<int>>("selected");
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<std::vector<int>>("order");
        QTest::newRow("last row onto the first")
            << 5 << std::vector{4} << 0 << std::vector{4, 0, 1, 2, 3};
        // A drop row of -1 means below the last row. The moved row is already there, so the order
        // is the identity.
        QTest::newRow("last row below the last")
            << 5 << std::vector{4} << -1 << std::vector{0, 1, 2, 3, 4};
        QTest::newRow("rows 2 and 4 onto row 1")
            << 5 << std::vector{1, 3} << 0 << std::vector{1, 3, 0, 2, 4};
        QTest::newRow("rows onto a row above them")
            << 6 << std::vector{3, 5} << 1 << std::vector{0, 3, 5, 1, 2, 4};
        // The block lands before the drop row even when rows above it leave their places. Without
        // rows 0 and 2 the rest is 1, 3, 4, 5; the block goes in before 4, giving 1, 3, 0, 2, 4,
        // 5.
        QTest::newRow("rows onto a row below them")
            << 6 << std::vector{0, 2} << 4 << std::vector{1, 3, 0, 2, 4, 5};
        // The first unselected row after row 2 is row 3, and going before it leaves row 2 where it
        // was.
        QTest::newRow("a row onto itself")
            << 5 << std::vector{2} << 2 << std::vector{0, 1, 2, 3, 4};
        // The drop row is selected and more selected rows follow it: they
        // all go before the first unselected row after it.
        QTest::newRow("drop row selected, selected rows after it")
            << 6 << std::vector{1, 2, 4} << 1 << std::vector{0, 1, 2, 4, 3, 5};
        // No unselected row follows row 3, so the block goes to the end, behind 1 and 2. Row 0
        // joins it there.
        QTest::newRow("drop row selected, only selected rows after it")
            << 5 << std::vector{0, 3, 4} << 3 << std::vector{1, 2, 0, 3, 4};
        // A drop row beyond the count acts like -1: the block goes to the end.
        QTest::newRow("drop point past the last row")
            << 3 << std::vector{0} << 7 << std::vector{1, 2, 0};
        // With no unselected row left to go before, the order must still name each row once and
        // change nothing.
        QTest::newRow("every row selected")
            << 3 << std::vector{0, 1, 2} << 1 << std::vector{0, 1, 2};
    }

    void dropOrder() {
        QFETCH(int, count);
        QFETCH(std::vector<int>, selected);
        QFETCH(int, dropRow);
        QFETCH(std::vector<int>, order);
        const Order result = model::dropOrder(count, selected, dropRow);
        QCOMPARE(result, order);
        // Round trip: applying an order and then its inverse must restore the list. For {4, 0, 1,
        // 2, 3} the inverse is {1, 2, 3, 4, 0}. The values are distinct, so a lost, doubled or
        // misplaced row shows up.
        std::vector<int> rows(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) rows[size_t(i)] = i * 10;
        model::applyOrder(rows, result);
        model::applyOrder(rows, model::inverseOrder(result));
        for (int i = 0; i < count; ++i) QCOMPARE(rows[size_t(i)], i * 10);
    }

    // Bible records change at once and never join the outline history.
    void bibleChangesStayOutOfTheHistory() {
        Story story(Seed);
        storytest::fillAbc(story);
        storytest::RowMirror mirror(story);
        const int c0 = story.addCharacter();
        const int c1 = story.addCharacter();
        const int location = story.addLocation();
        const int item = story.addItem();
        // Holds for the fixture's own filling as well as for the four adds, so the later canUndo()
        // check starts from an empty history.
        QVERIFY(!story.canUndo());

        // This is a copy. Nothing reaches the story until updateCharacters() is called.
        TCharacter changed = story.characters()[1];
        changed.ShortName = QStringLiteral("Ana");
        changed.Description = QStringLiteral("Tall.\nQuiet.");
        changed.Gender = TGender::OtherMinor;
        // An update takes the lock flag along with the other fields, unlike editCharacter(), which
        // leaves it as it was.
        changed.Locked = true;
        TLocation place = story.locations().front();
        place.LongName = QStringLiteral("The harbour");
        // Taken after the adds, as is the spy below, so that only the two updates are counted.
        const quint64 generation = story.generation();
        QSignalSpy rowsChanged(&story, &Story::rowsChanged);
        // The records are passed in the reverse of their list order, with the second one
        // unchanged. They must be matched by Id, not by place in the argument.
        story.updateCharacters({changed, story.characters()[0]});
        story.updateLocations({place});
        QVERIFY(story.characters()[1] == changed);
        QCOMPARE(story.locations().front().LongName, place.LongName);
        QCOMPARE(rowsChanged.count(), 2);  // the unchanged character is no change
        // The signal's second argument holds the positions of the changed rows. Only the character
        // at position 1 differs, so position 0 is not reported.
        QCOMPARE(rowsChanged[0][1].value<QList<int>>(), QList<int>{1});
        QCOMPARE(story.generation(), generation + 2);
        QCOMPARE(story.row(ListRef::characters(), 1).caption, QStringLiteral("Ana"));

        // The identifier is what finds a record; it never changes.
        TItem stray = story.items().front();
        stray.Id = c0;
        // c0 belongs to a character and no item has it, so the update throws rather than adding a
        // record.
        QVERIFY_THROWS_EXCEPTION(model::StoryError, story.updateItems({stray}));

        story.deleteCharacters({c0});
        story.deleteLocations({location});
        story.deleteItems({item});
        QCOMPARE(story.characters().size(), size_t(1));
        QCOMPARE(story.characters().front().Id, c1);
        QVERIFY(story.locations().empty() && story.items().empty());
        // Deleting a bible record also ends its id's life, while c1 stays in the list.
        QVERIFY(!story.isLiveId(c0) && !story.isLiveId(location) && !story.isLiveId(item));
        QVERIFY(!story.canUndo());
        QCOMPARE(mirror.fault(), QString());
        QCOMPARE(invariantFault(story), QString());
    }

    void detailEditsCommitAndDiscard_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("character") << int(model::ListKind::Characters);
        QTest::newRow("location") << int(model::ListKind::Locations);
        QTest::newRow("item") << int(model::ListKind::Items);
    }
    // A details panel's edit lands in the record at once; discard goes back
    // to the last commit, a lock refuses edits and survives a discard, and
    // none of it joins the outline history.
    void detailEditsCommitAndDiscard() {
        QFETCH(int, kind);
        Story story(Seed);
        storytest::RowMirror mirror(story);
        const auto k = model::ListKind(kind);
        // A second record of the same kind, made first and never edited. It shows that uncommitted
        // state is kept per record.
        const int other = k == model::ListKind::Characters  ? story.addCharacter()
                          : k == model::ListKind::Locations ? story.addLocation()
                                                            : story.addItem();
        const int id = k == model::ListKind::Characters  ? story.addCharacter()
                       : k == model::ListKind::Locations ? story.addLocation()
                                                         : story.addItem();
        // The record as a character's fields: every kind has these.
        struct Fields {
            QString shortName, description;
            bool locked = false;
            bool operator==(const Fields&) const = default;
        };
        // Looks the record up again on each call, so no pointer is held across an edit, a discard
        // or a load.
        const auto read = [&]() -> Fields {
            if (k == model::ListKind::Characters) {
                const TCharacter* r = story.findCharacter(id);
                return {r->ShortName, r->Description, r->Locked};
            }
            // Reads locations and items through one pointer type, which works only while an item
            // can be used as a TLocation.
            const TLocation* r =
                k == model::ListKind::Locations ? story.findLocation(id) : story.findItem(id);
            return {r->ShortName, r->Description, r->Locked};
        };
        const auto edit = [&](const QString& name, const QString& description) {
            // Takes the record by value, so the story's own copy stays untouched until the edit
            // call. Flipping Locked each time lets the later comparisons prove that an edit
            // ignores the flag.
            const auto change = [&](auto record) {
                record.ShortName = name;
                record.Description = description;
                record.Locked = !record.Locked;  // not an edit's to change
                return record;
            };
            if (k == model::ListKind::Characters)
                story.editCharacter(change(*story.findCharacter(id)));
            else if (k == model::ListKind::Locations)
                story.editLocation(change(*story.findLocation(id)));
            else
                story.editItem(change(*story.findItem(id)));
        };
        // A new record counts as committed, so this is the state the first discard must return to.
        const Fields fresh = read();
        QVERIFY(!story.hasUncommitted(id));
        // A record is found only as its own kind.
        QCOMPARE(bool(story.findCharacter(id)), k == model::ListKind::Characters);
        QCOMPARE(bool(story.findLocation(id)), k == model::ListKind::Locations);
        QCOMPARE(bool(story.findItem(id)), k == model::ListKind::Items);

        QSignalSpy changed(&story, &Story::rowsChanged);
        edit(QStringLiteral("Ana"), QStringLiteral("Tall.\nQuiet."));
        QCOMPARE(read(), (Fields{"Ana", "Tall.\nQuiet.", false}));
        QCOMPARE(changed.count(), 1);
        QVERIFY(story.hasUncommitted(id) && !story.hasUncommitted(other));
        // A second edit without a commit between. The discard must go back past "Ana" to the fresh
        // record, so it is not a one-step undo.
        edit(QStringLiteral("Anabel"), QStringLiteral("Tall."));
        story.discardRecord(id);
        QCOMPARE(read(), fresh);
        QVERIFY(!story.hasUncommitted(id));

        // Typing back to the committed text leaves nothing to commit.
        edit(QStringLiteral("Ana"), fresh.description);
        // Whether a record has uncommitted changes depends on its content compared with the last
        // commit, not on whether an edit took place.
        edit(fresh.shortName, fresh.description);
        QVERIFY(!story.hasUncommitted(id));

        edit(QStringLiteral("Ana"), QStringLiteral("Kept."));
        story.commitRecord(id);
        QVERIFY(!story.hasUncommitted(id));
        edit(QStringLiteral("Bo"), QStringLiteral("Lost."));
        // Locking neither commits nor drops the pending "Bo" text. The refused edit then throws
        // and leaves the fields as they were.
        story.setLocked(id, true);
        QVERIFY_THROWS_EXCEPTION(model::StoryError, edit(QStringLiteral("C"), QString()));
        QCOMPARE(read(), (Fields{"Bo", "Lost.", true}));
        // Text and lock part ways here: the text returns to the committed "Ana" and "Kept.", while
        // the lock, set after that commit, stays on.
        story.discardRecord(id);
        QCOMPARE(read(), (Fields{"Ana", "Kept.", true}));
        // The edits further down would throw on a locked record.
        story.setLocked(id, false);
        QVERIFY(!story.canUndo());

        // A manage dialog's update commits; a delete or a load forgets.
        edit(QStringLiteral("Cy"), QString());
        // The copy is made from the live record and so already holds the pending name "Cy".
        // Updating it with one more changed field commits both together.
        if (k == model::ListKind::Characters) {
            TCharacter r = *story.findCharacter(id);
            r.Age = 40;
            story.updateCharacters({r});
        } else {
            TLocation r =
                k == model::ListKind::Locations ? *story.findLocation(id) : *story.findItem(id);
            r.Aliases = QStringLiteral("Harbour");
            k == model::ListKind::Locations ? story.updateLocations({r}) : story.updateItems({r});
        }
        QVERIFY(!story.hasUncommitted(id));
        edit(QStringLiteral("Di"), QString());
        // Loading the story's own data keeps the pending "Di" as the record's name and makes it
        // the new committed state.
        story.load(story.data());
        QVERIFY(!story.hasUncommitted(id));
        QCOMPARE(read().shortName, QStringLiteral("Di"));

        // An id that no record has is an error for both calls, not a silent no-op.
        QVERIFY_THROWS_EXCEPTION(model::StoryError, story.discardRecord(IdMax + 1));
        QVERIFY_THROWS_EXCEPTION(model::StoryError, story.setLocked(-1, true));
        QCOMPARE(mirror.fault(), QString());
    }

    // The editor's word counts show in the rows at once, with the totals
    // that follow from them, and are no outline step: undoing a rename
    // leaves them. The totals follow the scenes an outline step moves.
    void wordCountsDeriveTotalsOutsideTheHistory() {
        Story story(Seed);
        storytest::fillAbc(story);
        storytest::RowMirror mirror(story);
        const int a = storytest::idOf(story, QStringLiteral("a"));
        const int b = storytest::idOf(story, QStringLiteral("b"));
        const int s1 = storytest::idOf(story, QStringLiteral("s1"));
        const int s2 = storytest::idOf(story, QStringLiteral("s2"));
        // Cells 1 and 2 are the words and the running total in chapter rows and scene rows alike,
        // so one helper reads both. The story is captured by reference, so each call sees its
        // current state.
        const auto numbers = [&story](ListRef list, int pos) {
            return story.row(list, pos).subItems.mid(1, 2).join(u' ');
        };
        // The only outline step before the first undo. The word counts are set after it, so if
        // they were recorded, undo() would take back a count instead of the name.
        story.rename(s2, QStringLiteral("Night"));
        story.setSceneWords(s1, 100);
        story.setSceneWords(s2, 120);
        // s2 has 120 words, and 100 from s1 plus 120 makes the running total 220. The scene after
        // it has no words but still carries the 220.
        QCOMPARE(numbers(ListRef::scenes(a), 1), QStringLiteral("120 220"));
        QCOMPARE(numbers(ListRef::scenes(a), 2), QStringLiteral("0 220"));
        QCOMPARE(numbers(ListRef::chapters(), 0), QStringLiteral("220 220"));
        QCOMPARE(numbers(ListRef::chapters(), 1), QStringLiteral("0 220"));
        story.undo();
        QCOMPARE(story.findScene(s2)->Name, QStringLiteral("Scene 2"));
        QCOMPARE(story.findScene(s2)->Words, 120);
        // One undo has emptied the history, so neither count left a step behind.
        QVERIFY(!story.canUndo());

        // The moved scene lands at position 2 of chapter b and takes its 100 words along. Scene
        // totals start again in each chapter, so its total there is 100, while the chapter totals
        // run on: 120, then 120 + 100 = 220.
        story.moveScenesToChapter({s1}, b);
        QCOMPARE(numbers(ListRef::scenes(a), 0), QStringLiteral("120 120"));
        QCOMPARE(numbers(ListRef::scenes(b), 2), QStringLiteral("100 100"));
        QCOMPARE(numbers(ListRef::chapters(), 0), QStringLiteral("120 120"));
        QCOMPARE(numbers(ListRef::chapters(), 1), QStringLiteral("100 220"));
        // Undo puts s1 back in front of s2, and the totals return to their earlier values without
        // the counts being set again.
        story.undo();
        QCOMPARE(numbers(ListRef::chapters(), 0), QStringLiteral("220 220"));
        QCOMPARE(numbers(ListRef::scenes(a), 1), QStringLiteral("120 220"));
        QCOMPARE(mirror.fault(), QString());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestStoryRows)
#include "test_storyrows.moc"
