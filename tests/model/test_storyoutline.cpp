// The outline operations of the story model: what each does to the records
// and to the rows, that one undo gives back exactly the story before it and
// one redo exactly the story after it, and that the row notices let a list
// follow every change.

#include <QtTest>
#include <random>

#include "model/story.h"
#include "tests/model/storyfixture.h"

using model::ListRef;
using model::Story;
using model::StoryData;
using model::StoryError;
using storytest::idOf;
using storytest::invariantFault;
using storytest::Op;
using storytest::order;
using storytest::shown;

namespace {

// Tests that have no seed of their own pass this to the Story constructor, so their runs start
// from the same value each time.
constexpr std::uint32_t Seed = 4242;

// What order() prints after fillAbc(). A case that expects exactly this text moved no record and
// touched no tag.
const QString Abc = QStringLiteral("a(s1 s2 s3) b(s4 s5) c()");
// The same outline as shown() prints it. Scene numbers run on across chapters, so the second
// chapter starts at Scene 4, and there is no "=" anywhere because each record still has its
// initial status.
const QString AbcShown =
    QStringLiteral("Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 2(Scene 4 Scene 5) Chapter 3()");

// The result keeps the order of the tags, not that of the outline. Several cases list their tags
// backwards, such as {"s3", "s1"}, to show that an operation sorts its records by outline position
// itself. An unknown tag ends the run through qFatal in idOf().
QList<int> ids(const Story& story, const QStringList& tags) {
    QList<int> result;
    for (const QString& tag : tags) result << idOf(story, tag);
    return result;
}

// Gives an identifier that no record holds, found by counting up from 0. The answer depends on the
// story's state, so a case and its expected text agree on the number only if both ask before
// anything changes.
int firstFreeId(const Story& story) {
    int id = 0;
    while (story.isLiveId(id)) ++id;
    return id;
}

}  // namespace

// Each test builds its own Story, so none depends on what another left behind. The table tests
// store their cases as Op functions, which run only once the test has prepared a story; the two
// random tests share randomOutlineStep() and judge the result by RowMirror and invariantFault()
// instead of by expected text.
class TestStoryOutline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before the other tests, so that a Qt warning raised in any of them counts as a failure.
    void initTestCase() { storytest::init(); }

    // The setup column runs before the state is recorded, so its effects belong to the story that
    // undo must return to. The last two columns hold the outline after op, once by tags and once
    // by captions. Both are needed: a reorder followed by a renumber can leave the captions as
    // they were, and a rename leaves the tags alone.
    void operationAndItsUndo_data() {
        QTest::addColumn<Op>("setup");
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("shown");
        // Declared as Op and not as auto because a table cell must have exactly the type its
        // column was declared with. The lambdas below are wrapped in Op(...) for the same reason.
        const Op none = [](Story&) {};
        // The cases capture this by value, since they run after this function has returned.
        const auto tag = [](const char* t) { return QString::fromLatin1(t); };

        // A new chapter carries the text "ShortDesc" as its short description, which is why
        // order() shows that word where the fixture's records show a tag.
        QTest::newRow("add a chapter") << none << Op([](Story& s) { s.addChapters(1); })
                                       << Abc + " ShortDesc()" << AbcShown + " Chapter 4()";
        QTest::newRow("add three chapters in one step")
            << none << Op([](Story& s) { s.addChapters(3); })
            << Abc + " ShortDesc() ShortDesc() ShortDesc()"
            << AbcShown + " Chapter 4() Chapter 5() Chapter 6()";
        // An import: chapters that bring their scenes, names and words.
        const auto imported = [] {
            // Only names, tags and scene words are filled in. The chapter's scene count, its word
            // sums and the scenes' ChapterId are left for appendChapters() to work out, and
            // invariantFault() fails the case if it does not.
            std::vector<model::ChapterEntry> entries(2);
            entries[0].chapter.Name = QStringLiteral("Part");
            entries[0].chapter.ShortDesc = QStringLiteral("x");
            for (const char* name : {"Alpha", "Beta"}) {
                TScene scene;
                scene.Name = QString::fromLatin1(name);
                // Gives the tags yA and yB.
                scene.ShortDesc = u'y' + scene.Name.left(1);
                // With 7 words in each scene the running totals inside the chapter must come out
                // as 7 and 14, and the chapter's own count as 14.
                scene.Words = 7;
                entries[0].scenes.push_back(scene);
            }
            entries[1].chapter.Name = QStringLiteral("Coda");
            entries[1].chapter.ShortDesc = QStringLiteral("z");
            return entries;
        };
        QTest::newRow("append chapters with their scenes in one step")
            << none << Op([=](Story& s) { s.appendChapters(imported()); }) << Abc + " x(yA yB) z()"
            << AbcShown + " Part(Alpha Beta) Coda()";
        QTest::newRow("add a scene to an empty chapter")
            << none << Op([=](Story& s) { s.addScenes(idOf(s, tag("c")), 1); })
            << "a(s1 s2 s3) b(s4 s5) c(ShortDesc)"
            << "Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 2(Scene 4 Scene 5) Chapter 3(Scene 6)";
        // The last argument is a position within the chapter: 1 puts the new scene before the one
        // that was second. Its name takes the next number of the whole story, 6, whatever its
        // position.
        QTest::newRow("add a scene between two of a chapter")
            << none << Op([=](Story& s) { s.addScenes(idOf(s, tag("a")), 1, 1); })
            << "a(s1 ShortDesc s2 s3) b(s4 s5) c()"
            << "Chapter 1(Scene 1 Scene 6 Scene 2 Scene 3) Chapter 2(Scene 4 Scene 5) Chapter 3()";
        // Without a position the scenes go after the chapter's last one.
        QTest::newRow("add two scenes after the last of a chapter")
            << none << Op([=](Story& s) { s.addScenes(idOf(s, tag("a")), 2); })
            << "a(s1 s2 s3 ShortDesc ShortDesc) b(s4 s5) c()"
            << "Chapter 1(Scene 1 Scene 2 Scene 3 Scene 6 Scene 7) Chapter 2(Scene 4 Scene 5) "
               "Chapter 3()";
        // Four scenes are left after the setup, yet the next name is Scene 6 and not Scene 5: a
        // number freed by a delete is not handed out again.
        QTest::newRow("scene numbers run on after a delete")
            << Op([=](Story& s) { s.deleteScenes({idOf(s, tag("s5"))}); })
            << Op([=](Story& s) { s.addScenes(idOf(s, tag("c")), 3); })
            << "a(s1 s2 s3) b(s4) c(ShortDesc ShortDesc ShortDesc)"
            << "Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 2(Scene 4) "
               "Chapter 3(Scene 6 Scene 7 Scene 8)";

        QTest::newRow("delete the middle chapter with its scenes")
            << none << Op([](Story& s) { s.deleteChapters(ids(s, {"b"})); }) << "a(s1 s2 s3) c()"
            << "Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 3()";
        QTest::newRow("delete the first and the last chapter") << none << Op([](Story& s) {
            s.deleteChapters(ids(s, {"c", "a"}));
        }) << "b(s4 s5)"
                                                               << "Chapter 2(Scene 4 Scene 5)";
        // One call takes scenes from two chapters, so the counts of both have to be brought up to
        // date and a single undo has to refill both.
        QTest::newRow("delete scenes of two chapters")
            << none << Op([](Story& s) {
                   s.deleteScenes(ids(s, {"s5", "s2"}));
               })
            << "a(s1 s3) b(s4) c()"
            << "Chapter 1(Scene 1 Scene 3) Chapter 2(Scene 4) Chapter 3()";
        QTest::newRow("delete every scene of a chapter")
            << none << Op([](Story& s) {
                   s.deleteScenes(ids(s, {"s4", "s5"}));
               })
            << "a(s1 s2 s3) b() c()"
            << "Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 2() Chapter 3()";

        QTest::newRow("rename a chapter")
            << none << Op([=](Story& s) { s.rename(idOf(s, tag("b")), tag("Prologue")); }) << Abc
            << "Chapter 1(Scene 1 Scene 2 Scene 3) Prologue(Scene 4 Scene 5) Chapter 3()";
        QTest::newRow("rename a scene")
            << none << Op([=](Story& s) { s.rename(idOf(s, tag("s3")), tag("The storm")); }) << Abc
            << "Chapter 1(Scene 1 Scene 2 The storm) Chapter 2(Scene 4 Scene 5) Chapter 3()";
        // The short description is no part of what shown() prints, so the captions stay as they
        // were and only the tag differs.
        QTest::newRow("short description")
            << none << Op([=](Story& s) { s.setShortDesc(idOf(s, tag("b")), tag("B")); })
            << "a(s1 s2 s3) B(s4 s5) c()" << AbcShown;
        QTest::newRow("scene status")
            << none
            << Op([=](Story& s) { s.setSceneStatus(idOf(s, tag("s4")), TSceneStatus::Edit1); })
            << Abc
            << "Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 2(Scene 4=Edit 1 Scene 5) Chapter 3()";
        QTest::newRow("chapter status")
            << none << Op([=](Story& s) {
                   s.setChapterStatus(idOf(s, tag("c")), TChapterStatus::UnusedChapter);
               })
            << Abc
            << "Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 2(Scene 4 Scene 5) Chapter 3=Unused()";

        // With a gone, the names left are Chapter 2 and Chapter 3, and they become 1 and 2 by
        // position. Scenes 4 and 5 keep their names, because renumbering chapters does not touch
        // scenes.
        QTest::newRow("renumber chapters after a delete")
            << Op([](Story& s) { s.deleteChapters(ids(s, {"a"})); })
            << Op([](Story& s) { s.renumberChapters(); }) << "b(s4 s5) c()"
            << "Chapter 1(Scene 4 Scene 5) Chapter 2()";
        // The setup leaves the captions as Scene 3, Scene 1, Scene 2; renumbering makes them 1, 2,
        // 3 again. The captions then equal those of the untouched story, and only the tags s3 s1
        // s2 show that the new order was kept.
        QTest::newRow("renumber scenes after a reorder")
            << Op([](Story& s) { s.moveScenes(ids(s, {"s3"}), idOf(s, QStringLiteral("s1"))); })
            << Op([=](Story& s) { s.renumberScenes(idOf(s, tag("a"))); })
            << "a(s3 s1 s2) b(s4 s5) c()" << AbcShown;

        // The moved rows land before the drop row, so c dropped on a comes first.
        QTest::newRow("drop the last chapter on the first")
            << none << Op([=](Story& s) { s.moveChapters(ids(s, {"c"}), idOf(s, tag("a"))); })
            << "c() a(s1 s2 s3) b(s4 s5)"
            << "Chapter 3() Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 2(Scene 4 Scene 5)";
        // A drop row of -1 stands for the space below the last row and moves the rows to the end.
        QTest::newRow("drop a chapter below the last row")
            << none << Op([](Story& s) { s.moveChapters(ids(s, {"a"}), -1); })
            << "b(s4 s5) c() a(s1 s2 s3)"
            << "Chapter 2(Scene 4 Scene 5) Chapter 3() Chapter 1(Scene 1 Scene 2 Scene 3)";
        // The drop row a is itself being moved, so it cannot mark the place. The rows land before
        // b, the first row from a onwards that stays put, and keep their outline order: a, c, then
        // b.
        QTest::newRow("drop on a selected row with a selected row after it")
            << none << Op([=](Story& s) {
                   s.moveChapters(ids(s, {"c", "a"}), idOf(s, tag("a")));
               })
            << "a(s1 s2 s3) c() b(s4 s5)"
            << "Chapter 1(Scene 1 Scene 2 Scene 3) Chapter 3() Chapter 2(Scene 4 Scene 5)";
        // The scenes are named as s3, s1 but arrive as s1, s3: the list order counts, not the
        // order of selection.
        QTest::newRow("drop scenes 1 and 3 on scene 2")
            << none << Op([=](Story& s) {
                   s.moveScenes(ids(s, {"s3", "s1"}), idOf(s, tag("s2")));
               })
            << "a(s1 s3 s2) b(s4 s5) c()"
            << "Chapter 1(Scene 1 Scene 3 Scene 2) Chapter 2(Scene 4 Scene 5) Chapter 3()";
        QTest::newRow("drop a scene below the last row")
            << none << Op([](Story& s) { s.moveScenes(ids(s, {"s1"}), -1); })
            << "a(s2 s3 s1) b(s4 s5) c()"
            << "Chapter 1(Scene 2 Scene 3 Scene 1) Chapter 2(Scene 4 Scene 5) Chapter 3()";

        QTest::newRow("scenes to an empty chapter")
            << none << Op([=](Story& s) {
                   s.moveScenesToChapter(ids(s, {"s3", "s1"}), idOf(s, tag("c")));
               })
            << "a(s2) b(s4 s5) c(s1 s3)"
            << "Chapter 1(Scene 2) Chapter 2(Scene 4 Scene 5) Chapter 3(Scene 1 Scene 3)";
        // s5 is already in b but is moved as well. The moved scenes go to the end in outline
        // order, s1 from chapter a before s5 from chapter b, behind s4, which stays.
        QTest::newRow("scenes of two chapters to the end of one of them")
            << none << Op([=](Story& s) {
                   s.moveScenesToChapter(ids(s, {"s5", "s1"}), idOf(s, tag("b")));
               })
            << "a(s2 s3) b(s4 s1 s5) c()"
            << "Chapter 1(Scene 2 Scene 3) Chapter 2(Scene 4 Scene 1 Scene 5) Chapter 3()";
        QTest::newRow("a scene to the end of its own chapter")
            << none
            << Op([=](Story& s) { s.moveScenesToChapter(ids(s, {"s1"}), idOf(s, tag("a"))); })
            << "a(s2 s3 s1) b(s4 s5) c()"
            << "Chapter 1(Scene 2 Scene 3 Scene 1) Chapter 2(Scene 4 Scene 5) Chapter 3()";

        QTest::newRow("manage dialogs' edits in one step")
            << none << Op([=](Story& s) {
                   // The find functions return pointers to the story's records, so the case edits
                   // copies and hands them back, as the story is to be changed only through its
                   // own operations.
                   TChapter b = *s.findChapter(idOf(s, tag("b")));
                   b.Name = tag("Part Two");
                   // If this value were taken over, invariantFault() would report the chapter,
                   // since its words must equal the sum of its scenes' words.
                   b.Words = 999;  // not an edit of the dialog: left alone
                   TScene s4 = *s.findScene(idOf(s, tag("s4")));
                   s4.Status = TSceneStatus::Done;
                   s4.ShortDesc = tag("s4!");
                   TScene s5 = *s.findScene(idOf(s, tag("s5")));  // unchanged
                   // Chapter and scene edits travel in one call, and the test undoes just once, so
                   // both kinds must be part of the same step.
                   s.applyOutlineEdits({b}, {s4, s5});
               })
            << "a(s1 s2 s3) b(s4! s5) c()"
            << "Chapter 1(Scene 1 Scene 2 Scene 3) Part Two(Scene 4=Done Scene 5) Chapter 3()";
    }

    // Takes one table row through the operation, then back and forth through the history.
    // Comparing the whole StoryData catches side effects that the two printed outlines do not
    // show, while the mirror checks that undo and redo send row notices as complete as those of
    // the operation itself.
    void operationAndItsUndo() {
        QFETCH(Op, setup);
        QFETCH(Op, op);
        QFETCH(QString, order);
        QFETCH(QString, shown);
        Story story(Seed);
        storytest::fillAbc(story);
        // Setup comes before the mirror and the snapshot. If it ran later, a single undo could not
        // lead back to the recorded state.
        setup(story);
        storytest::RowMirror mirror(story);
        // Held by value, so the later changes to the story do not reach it.
        const StoryData before = story.data();
        const quint64 generation = story.generation();

        op(story);
        QCOMPARE(storytest::order(story), order);
        QCOMPARE(storytest::shown(story), shown);
        QCOMPARE(mirror.fault(), QString());
        QCOMPARE(invariantFault(story), QString());
        // The generation has to grow with a change; the tests below use it to tell a real step
        // from one that did nothing.
        QVERIFY(story.generation() > generation);
        QVERIFY(story.canUndo());
        QVERIFY(!story.canRedo());
        const StoryData after = story.data();

        // Two rounds, so a step that spent its stored records on the first
        // undo or redo shows.
        for (int round = 0; round < 2; ++round) {
            story.undo();
            QVERIFY(story.data() == before);
            QCOMPARE(mirror.fault(), QString());
            QCOMPARE(invariantFault(story), QString());
            QVERIFY(story.canRedo());
            story.redo();
            QVERIFY(story.data() == after);
            QCOMPARE(mirror.fault(), QString());
            QCOMPARE(invariantFault(story), QString());
            QVERIFY(!story.canRedo());
        }
    }

    // A scene's details: one undoable step each, keystrokes in one text
    // joined into one step, the viewpoint always a character or none.
    void sceneDetails() {
        // The character is added before the snapshot, so the two undos further down lead back to a
        // story that still contains it.
        Story story(Seed);
        storytest::fillAbc(story);
        const int scene = idOf(story, QStringLiteral("s2"));
        const int ann = story.addCharacter();
        const StoryData before = story.data();

        TSceneDetails d;
        d.Viewpoint = ann;
        d.Date = QDate(2025, 3, 1);
        // Viewpoint and date go in first, as a step of their own. The text typed afterwards must
        // not be joined to it, which the first undo proves by leaving the viewpoint in place.
        story.setSceneDetails(scene, d);
        // Created after the first call, so it counts only the notices of the typed text.
        QSignalSpy changed(&story, &Story::rowsChanged);
        for (const char* typed : {"O", "On", "On t"}) {
            d.Description = QLatin1String(typed);
            story.setSceneDetails(scene, d);
        }
        // Joining concerns the history alone: each of the three keystrokes still sends its own
        // notice, so a list stays current while the user types.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(story.findScene(scene)->Details.Description, QStringLiteral("On t"));
        story.undo();  // the description typed goes in one step
        QCOMPARE(story.findScene(scene)->Details.Description, QString());
        QCOMPARE(story.findScene(scene)->Details.Viewpoint, ann);
        // Takes back the viewpoint and the date, the only other step since the snapshot.
        story.undo();
        QVERIFY(story.data() == before);
        story.redo();
        story.redo();
        QCOMPARE(story.findScene(scene)->Details.Description, QStringLiteral("On t"));

        // A manage dialog's edit of the scene keeps its details.
        TScene renamed = *story.findScene(scene);
        renamed.Name = QStringLiteral("Renamed");
        // The copy's details are emptied on purpose. applyOutlineEdits() must take the new name
        // and leave the stored details alone, so the viewpoint is still there afterwards.
        renamed.Details = {};
        story.applyOutlineEdits({}, {renamed});
        QCOMPARE(story.findScene(scene)->Details.Viewpoint, ann);

        // The first member is the viewpoint. A scene's identifier is live but names no character,
        // so it is refused; the next line makes the opposite mistake and passes a character where
        // a scene is expected.
        QVERIFY_THROWS_EXCEPTION(StoryError, story.setSceneDetails(scene, {scene, {}, {}, {}, {}}));
        QVERIFY_THROWS_EXCEPTION(StoryError, story.setSceneDetails(ann, d));

        // A deleted character leaves no viewpoint, and undo does not bring
        // its identifier back into a scene.
        const int other = idOf(story, QStringLiteral("s4"));
        // Setting and then clearing the viewpoint of s4 leaves a history step whose undo would
        // write the character back. That step is the one undone after the character has been
        // deleted.
        story.setSceneDetails(other, {ann, {}, {}, {}, {}});
        story.setSceneDetails(other, {});
        // Emptied so that the check after the delete sees only the notices the delete caused.
        changed.clear();
        story.deleteCharacters({ann});
        // -1 stands for no viewpoint.
        QCOMPARE(story.findScene(scene)->Details.Viewpoint, -1);
        QVERIFY(!changed.isEmpty());
        story.undo();  // back to the viewpoint of a character now gone
        // Restoring the recorded details as they were would put an identifier into the scene that
        // no longer belongs to a character; the undo has to end at -1 instead.
        QCOMPARE(story.findScene(other)->Details.Viewpoint, -1);
        QCOMPARE(invariantFault(story), QString());
    }

    // Each operation here asks for a state the story already has. It must be recognised as no
    // change, or the user would find undo steps that do nothing.
    void unchangedStoryMakesNoStep_data() {
        QTest::addColumn<Op>("op");
        const auto tag = [](const char* t) { return QString::fromLatin1(t); };
        QTest::newRow("a chapter dropped on itself")
            << Op([=](Story& s) { s.moveChapters(ids(s, {"a"}), idOf(s, tag("a"))); });
        // a and b already stand directly before c, so landing before c changes no position.
        QTest::newRow("rows already before the drop row") << Op([=](Story& s) {
            s.moveChapters(ids(s, {"a", "b"}), idOf(s, tag("c")));
        });
        QTest::newRow("the last scene dropped below the last row")
            << Op([](Story& s) { s.moveScenes(ids(s, {"s3"}), -1); });
        // s2 and s3 are already the last two of their chapter, and the reversed order of the
        // arguments must not swap them.
        QTest::newRow("last scenes to the end of their own chapter") << Op([=](Story& s) {
            s.moveScenesToChapter(ids(s, {"s3", "s2"}), idOf(s, tag("a")));
        });
        QTest::newRow("renumber when every name fits")
            << Op([](Story& s) { s.renumberChapters(); });
        QTest::newRow("renumber an empty chapter's scenes")
            << Op([=](Story& s) { s.renumberScenes(idOf(s, tag("c"))); });
        QTest::newRow("rename to the same name")
            << Op([=](Story& s) { s.rename(idOf(s, tag("a")), tag("Chapter 1")); });
        QTest::newRow("nothing to delete") << Op([](Story& s) {
            s.deleteChapters({});
            s.deleteScenes({});
        });
        QTest::newRow("no chapter to add") << Op([](Story& s) { s.addChapters(0); });
        // Hands back unedited copies of all chapters and of the first chapter's scenes, so the
        // model has to compare the values and not take the call itself for an edit.
        QTest::newRow("manage dialog closed with OK and no edit") << Op([](Story& s) {
            std::vector<TChapter> chapters;
            for (const model::ChapterEntry& e : s.chapters()) chapters.push_back(e.chapter);
            s.applyOutlineEdits(chapters, s.chapters().front().scenes);
        });
    }

    // fillAbc() clears the history, so canUndo() can only be true here if the operation added a
    // step. The spies also rule out notices sent for rows that did not change.
    void unchangedStoryMakesNoStep() {
        QFETCH(Op, op);
        Story story(Seed);
        storytest::fillAbc(story);
        const StoryData before = story.data();
        const quint64 generation = story.generation();
        QSignalSpy moved(&story, &Story::rowsMoved);
        QSignalSpy changed(&story, &Story::rowsChanged);
        op(story);
        QVERIFY(story.data() == before);
        QCOMPARE(story.generation(), generation);
        QVERIFY(!story.canUndo());
        QCOMPARE(moved.count(), 0);
        QCOMPARE(changed.count(), 0);
    }

    // Identifiers are known only once a story has been built, so the expected texts hold
    // placeholders such as %free, %char and %s1, which the test replaces with numbers.
    void refusedOperationChangesNothing_data() {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("text");  // %tag: that record's identifier
        const auto tag = [](const char* t) { return QString::fromLatin1(t); };
        const QString noChapter = QStringLiteral("No chapter has the identifier ");
        const QString empty = QStringLiteral("A name cannot be empty.");

        // The chapter has a name and only its scene has none, so the whole entry must be refused
        // and the named chapter must not be left behind.
        QTest::newRow("append a chapter with a blank scene name") << Op([](Story& s) {
            std::vector<model::ChapterEntry> entries(1);
            entries[0].chapter.Name = QStringLiteral("Part");
            entries[0].scenes.resize(1);
            s.appendChapters(entries);
        }) << "A scene needs a name.";
        QTest::newRow("rename to an empty name")
            << Op([=](Story& s) { s.rename(idOf(s, tag("a")), QString()); }) << empty;
        // A name made only of spaces and tabs counts as empty.
        QTest::newRow("rename to blanks")
            << Op([=](Story& s) { s.rename(idOf(s, tag("s1")), tag(" \t")); }) << empty;
        QTest::newRow("rename a record that is gone")
            << Op([](Story& s) { s.rename(firstFreeId(s), QStringLiteral("x")); })
            << "No chapter or scene has the identifier %free.";
        QTest::newRow("rename a character as a scene")
            << Op([](Story& s) { s.rename(s.characters().front().Id, QStringLiteral("x")); })
            << "No chapter or scene has the identifier %char.";
        QTest::newRow("scenes added to a chapter that is gone")
            << Op([](Story& s) { s.addScenes(firstFreeId(s), 1); }) << noChapter + "%free.";
        // Chapter b has 2 scenes, so the positions 0 to 2 are open, 2 being the end; 3 is the
        // first one refused.
        QTest::newRow("a scene added past the chapter's end")
            << Op([=](Story& s) { s.addScenes(idOf(s, tag("b")), 1, 3); })
            << "The chapter has 2 scenes; none can be added at 3.";
        QTest::newRow("scenes added to a scene")
            << Op([=](Story& s) { s.addScenes(idOf(s, tag("s1")), 2); }) << noChapter + "%s1.";
        // The valid chapter comes first in the list. All identifiers have to be checked before the
        // first record is deleted, or a would be gone when the error is raised.
        QTest::newRow("delete a chapter that is gone, with one that is not") << Op([=](Story& s) {
            s.deleteChapters({idOf(s, tag("a")), firstFreeId(s)});
        }) << noChapter + "%free.";
        QTest::newRow("delete a chapter as a scene") << Op([](Story& s) {
            s.deleteScenes(ids(s, {"s1", "a"}));
        }) << "No scene has the identifier %a.";
        QTest::newRow("delete a scene as a character")
            << Op([](Story& s) { s.deleteCharacters(ids(s, {"s1"})); })
            << "No character has the identifier %s1.";
        // moveScenes() reorders one chapter's list, so its scenes must share a chapter, and the
        // drop row of the next case must belong to that chapter too. moveScenesToChapter() is the
        // operation that crosses chapters.
        QTest::newRow("scenes of two chapters moved within one list") << Op([](Story& s) {
            s.moveScenes(ids(s, {"s1", "s4"}), -1);
        }) << "The scenes to move belong to different chapters.";
        QTest::newRow("scenes dropped on a scene of another chapter")
            << Op([=](Story& s) { s.moveScenes(ids(s, {"s1"}), idOf(s, tag("s4"))); })
            << "The drop row is a scene of another chapter.";
        QTest::newRow("chapters dropped on a chapter that is gone")
            << Op([](Story& s) { s.moveChapters(ids(s, {"a"}), firstFreeId(s)); })
            << noChapter + "%free.";
        QTest::newRow("scenes moved to a chapter that is gone")
            << Op([](Story& s) { s.moveScenesToChapter(ids(s, {"s1"}), firstFreeId(s)); })
            << noChapter + "%free.";
        // The valid values run from 0 to 5, so 6 is the first beyond them; for chapters, in the
        // next case, they are 0 and 1.
        QTest::newRow("scene status past the last")
            << Op([=](Story& s) { s.setSceneStatus(idOf(s, tag("s1")), TSceneStatus(6)); })
            << "There is no scene status 6.";
        QTest::newRow("chapter status past the last")
            << Op([=](Story& s) { s.setChapterStatus(idOf(s, tag("a")), TChapterStatus(2)); })
            << "There is no chapter status 2.";
        // The good edit of b stands before the bad one of c, so applying edits one by one while
        // checking them would leave b renamed.
        QTest::newRow("manage dialog with one empty name among good edits") << Op([=](Story& s) {
            TChapter b = *s.findChapter(idOf(s, tag("b")));
            b.Name = tag("Part Two");
            TChapter c = *s.findChapter(idOf(s, tag("c")));
            c.Name.clear();
            s.applyOutlineEdits({b, c}, {});
        }) << empty;
        QTest::newRow("word count of a character")
            << Op([](Story& s) { s.setSceneWords(s.characters().front().Id, 5); })
            << "No scene has the identifier %char.";
        QTest::newRow("word count below zero")
            << Op([=](Story& s) { s.setSceneWords(idOf(s, tag("s1")), -1); })
            << "A scene cannot hold -1 words.";
    }

    // A refusal must leave the data, the generation and the history as they were, and its text
    // must name the record at fault. The text is compared whole, including the identifier.
    void refusedOperationChangesNothing() {
        QFETCH(Op, op);
        QFETCH(QString, text);
        Story story(Seed);
        storytest::fillAbc(story);
        // Supplies the character that some cases use and that %char stands for.
        story.addCharacter();
        story.addChapters(1);  // one undoable step, which must stay the last
        story.undo();
        story.redo();
        const StoryData before = story.data();
        const quint64 generation = story.generation();

        // Filled in before the operation runs, on the same state the operation sees, so that both
        // calls of firstFreeId() give the same number.
        text.replace(QStringLiteral("%free"), QString::number(firstFreeId(story)));
        // This has to come before the loop over the tags: "%c" is the beginning of "%char", and
        // replacing it first would leave the chapter's number followed by "har".
        text.replace(QStringLiteral("%char"), QString::number(story.characters().front().Id));
        for (const char* t : {"a", "b", "c", "s1", "s2", "s3", "s4", "s5"})
            text.replace(u'%' + QLatin1String(t), QString::number(idOf(story, QLatin1String(t))));
        try {
            op(story);
            QFAIL("no error");
        } catch (const StoryError& e) {
            QCOMPARE(e.text(), text);
        }
        QVERIFY(story.data() == before);
        QCOMPARE(story.generation(), generation);
        QVERIFY(story.canUndo());
        QVERIFY(!story.canRedo());
    }

    // The scene list of a deleted chapter has nothing to show; one notice
    // for the chapter row says so, and undo brings the scenes back as they
    // were, identifiers included.
    // A scene's lock is no outline step: the history stays, its row is
    // marked and the story counts as changed; undoing a move keeps it.
    void sceneLockIsNoStep() {
        Story story(Seed);
        storytest::fillAbc(story);
        storytest::RowMirror mirror(story);
        story.clearHistory();
        const quint64 generation = story.generation();
        const int s2 = idOf(story, QStringLiteral("s2"));
        story.setSceneLocked(s2, true);
        QVERIFY(story.findScene(s2)->Locked);
        QVERIFY(story.generation() > generation);
        QVERIFY(!story.canUndo());
        QCOMPARE(mirror.fault(), QString());
        // s2 is the second scene of chapter a, hence row 1.
        QVERIFY(story.row(ListRef::scenes(idOf(story, QStringLiteral("a"))), 1).marked);
        // Undoing the move puts the scene back in its place, but must not bring back a record
        // without the lock.
        story.moveScenes({s2}, -1);
        story.undo();
        QVERIFY(story.findScene(s2)->Locked);
        QVERIFY_THROWS_EXCEPTION(StoryError,
                                 story.setSceneLocked(idOf(story, QStringLiteral("a")), true));
    }

    void deletedChapterTakesItsScenes() {
        Story story(Seed);
        storytest::fillAbc(story);
        const int a = idOf(story, QStringLiteral("a"));
        // A copy taken before the delete, to compare with what undo restores.
        const std::vector<TScene> scenes = story.scenesOf(a);
        QSignalSpy removed(&story, &Story::rowsRemoved);
        story.deleteChapters({a});
        QCOMPARE(removed.count(), 1);
        // The notice carries the list, the positions of the removed rows and their identifiers, in
        // that order.
        QCOMPARE(removed[0][0].value<ListRef>(), ListRef::chapters());
        QCOMPARE(removed[0][1].value<QList<int>>(), QList<int>{0});
        QCOMPARE(removed[0][2].value<QList<int>>(), QList<int>{a});
        // Asking for the scenes of a chapter that is gone gives an empty list and no error, so a
        // view that still shows that chapter can ask without harm.
        QCOMPARE(story.rowCount(ListRef::scenes(a)), 0);
        for (const TScene& scene : scenes) {
            QVERIFY(!story.isLiveId(scene.Id));
            QVERIFY(!story.findScene(scene.Id));
        }
        story.undo();
        QVERIFY(story.scenesOf(a) == scenes);
        QCOMPARE(story.chapterPosition(a), 0);
        for (const TScene& scene : scenes) QVERIFY(story.isLiveId(scene.Id));
    }

    // The signals report changes of state and not single steps. The first addition makes undo
    // possible and the second adds nothing new; the first undo makes redo possible, and the second
    // one uses up the undo side. The redo makes undo possible again while one step is still left
    // to redo, and the last addition drops that one. This gives true, false, true for undo and
    // true, false for redo.
    void undoStateIsSignalled() {
        Story story(Seed);
        QSignalSpy canUndo(&story, &Story::canUndoChanged);
        QSignalSpy canRedo(&story, &Story::canRedoChanged);
        story.addChapters(1);
        story.addChapters(1);
        story.undo();
        story.undo();
        story.undo();  // nothing left: no-op
        story.redo();
        story.addChapters(1);  // drops the redo side
        const auto values = [](const QSignalSpy& spy) {
            QList<bool> v;
            for (const QList<QVariant>& args : spy) v << args[0].toBool();
            return v;
        };
        QCOMPARE(values(canUndo), (QList<bool>{true, false, true}));
        QCOMPARE(values(canRedo), (QList<bool>{true, false}));
        story.clearHistory();
        QVERIFY(!story.canUndo());
        QCOMPARE(values(canUndo).last(), false);
    }

    // A long seeded run of outline operations: after every step the rows
    // followed through the notices equal the story's and the identifiers
    // are sound; then undo walks back through every state exactly, and redo
    // forward again.
    void randomOperationsUndoneAndRedone_data() {
        QTest::addColumn<uint>("seed");
        // The seed feeds both the story and the generator that picks the operations, so a failing
        // row can be repeated by its name.
        for (uint seed : {1u, 2u, 3u, 20261215u}) QTest::addRow("seed %u", seed) << seed;
    }

    void randomOperationsUndoneAndRedone() {
        QFETCH(uint, seed);
        Story story(seed);
        storytest::RowMirror mirror(story);
        std::mt19937 rng(seed);
        // states[0] is the empty story; each later entry is the story after one undoable step.
        std::vector<StoryData> states{story.data()};
        for (int step = 0; step < 400; ++step) {
            const quint64 generation = story.generation();
            const QString what = randomOutlineStep(story, rng, step);
            QVERIFY2(mirror.fault().isEmpty(), qPrintable(what + ": " + mirror.fault()));
            QVERIFY2(invariantFault(story).isEmpty(),
                     qPrintable(what + ": " + invariantFault(story)));
            // Some random steps change nothing and add nothing to the history. Recording them
            // would put the list of states out of line with the undo steps.
            if (story.generation() != generation) states.push_back(story.data());
        }
        // Guards the test itself: if most of the 400 operations did nothing, the walks below would
        // prove little.
        QVERIFY(states.size() > 200);
        // Each state is compared before it is undone, so the loop stops at index 1 and the first
        // state is checked after it.
        for (size_t i = states.size() - 1; i > 0; --i) {
            QVERIFY(story.data() == states[i]);
            story.undo();
            QVERIFY(mirror.fault().isEmpty());
        }
        QVERIFY(story.data() == states.front());
        QVERIFY(!story.canUndo());
        for (size_t i = 1; i < states.size(); ++i) {
            story.redo();
            QVERIFY(story.data() == states[i]);
        }
        QVERIFY(mirror.fault().isEmpty());
        QCOMPARE(invariantFault(story), QString());
    }

    // Bible changes and word counts between outline steps, undo and redo
    // at random: the rows and the identifiers stay sound.
    void randomMixOfEverything() {
        Story story(77);
        storytest::RowMirror mirror(story);
        std::mt19937 rng(77);
        // There is no guard against n being 0 here, so the callers draw from a list only after
        // checking that it is not empty.
        const auto pick = [&rng](int n) { return int(rng() % uint(n)); };
        for (int step = 0; step < 600; ++step) {
            QString what;
            // The values 5 to 7 have no case and fall to the default, so three draws in eight are
            // outline operations.
            switch (pick(8)) {
                case 0:
                    what = QStringLiteral("undo");
                    story.undo();
                    break;
                case 1:
                    what = QStringLiteral("redo");
                    story.redo();
                    break;
                case 2: {
                    what = QStringLiteral("bible add");
                    const int kind = pick(3);
                    kind == 0   ? story.addCharacter()
                    : kind == 1 ? story.addLocation()
                                : story.addItem();
                    break;
                }
                case 3: {
                    what = QStringLiteral("bible delete or update");
                    if (!story.characters().empty()) {
                        TCharacter c =
                            story.characters()[size_t(pick(int(story.characters().size())))];
                        if (pick(2)) {
                            story.deleteCharacters({c.Id});
                        } else {
                            c.FullName = QStringLiteral("Full %1").arg(step);
                            story.updateCharacters({c});
                        }
                    }
                    if (!story.items().empty() && pick(2))
                        story.deleteItems(
                            {story.items()[size_t(pick(int(story.items().size())))].Id});
                    break;
                }
                case 4: {
                    what = QStringLiteral("word counts");
                    // The identifiers are collected first, about one scene in three, so that the
                    // story is not changed while its chapters are being walked.
                    std::vector<int> counted;
                    for (const model::ChapterEntry& e : story.chapters())
                        for (const TScene& s : e.scenes)
                            if (pick(3) == 0) counted.push_back(s.Id);
                    for (int id : counted) story.setSceneWords(id, step);
                    break;
                }
                default:
                    what = randomOutlineStep(story, rng, step);
            }
            // Only soundness is checked and not equality with earlier states, because bible
            // changes and word counts come between the undoable steps.
            QVERIFY2(mirror.fault().isEmpty(), qPrintable(what + ": " + mirror.fault()));
            QVERIFY2(invariantFault(story).isEmpty(),
                     qPrintable(what + ": " + invariantFault(story)));
        }
    }

private:
    // One outline operation with random arguments; returns what it did.
    static QString randomOutlineStep(Story& story, std::mt19937& rng, int step) {
        // The lower bound of 1 keeps the remainder from dividing by zero when n is 0; the result
        // is then 0, which is still no valid index into an empty list.
        const auto pick = [&rng](int n) { return int(rng() % uint(std::max(n, 1))); };
        const auto& chapters = story.chapters();
        const int count = int(chapters.size());
        // Draws one to three identifiers in random order, and the same one may come up twice, so
        // the operations also meet lists with duplicates.
        const auto someChapters = [&] {
            QList<int> ids;
            for (int i = 0, n = 1 + pick(3); i < n; ++i)
                ids << chapters[size_t(pick(count))].chapter.Id;
            return ids;
        };
        // The chapter must have scenes; the cases below test hasScenes before calling this.
        const auto someScenes = [&](const model::ChapterEntry& entry) {
            QList<int> ids;
            for (int i = 0, n = 1 + pick(3); i < n; ++i)
                ids << entry.scenes[size_t(pick(int(entry.scenes.size())))].Id;
            return ids;
        };
        // Grow while small; with chapters, any operation.
        const int op = count < 3 ? 0 : pick(13);
        if (op == 0) {
            story.addChapters(1 + pick(3));
            return QStringLiteral("add chapters");
        }
        // A reference and not a copy, so what a case needs from it is read before the story
        // changes, and nothing is read from it after the call.
        const model::ChapterEntry& entry = chapters[size_t(pick(count))];
        const int chapter = entry.chapter.Id;
        const bool hasScenes = !entry.scenes.empty();
        switch (op) {
            case 1:
            case 2:
                story.addScenes(chapter, 1 + pick(4));
                return QStringLiteral("add scenes");
            case 3:
                // At most three chapters go at once and only from seven upwards, so at least four
                // remain and the run does not shrink back to the stage where chapters can only be
                // added.
                if (count > 6) story.deleteChapters(someChapters());
                return QStringLiteral("delete chapters");
            case 4:
                if (hasScenes) story.deleteScenes(someScenes(entry));
                return QStringLiteral("delete scenes");
            case 5:
                story.rename(pick(2) || !hasScenes ? chapter : someScenes(entry).front(),
                             QStringLiteral("Name %1").arg(step));
                return QStringLiteral("rename");
            case 6:
                // The status is one of the six valid values. The short description has only three
                // possible texts, so the same one is sometimes set again and makes no step.
                if (hasScenes && pick(2))
                    story.setSceneStatus(someScenes(entry).front(), TSceneStatus(pick(6)));
                else
                    story.setShortDesc(chapter, QStringLiteral("Desc %1").arg(pick(3)));
                return QStringLiteral("status or short description");
            case 7:
                pick(2) ? story.renumberChapters() : story.renumberScenes(chapter);
                return QStringLiteral("renumber");
            case 8:
                // One time in four the rows go below the last one. Otherwise the drop row is any
                // chapter, possibly one of those being moved.
                story.moveChapters(someChapters(),
                                   pick(4) ? chapters[size_t(pick(count))].chapter.Id : -1);
                return QStringLiteral("move chapters");
            case 9:
                // The drop row is drawn from the same chapter as the scenes, since a scene of
                // another chapter would be refused with an error and stop the test.
                if (hasScenes)
                    story.moveScenes(someScenes(entry), pick(4) ? someScenes(entry).front() : -1);
                return QStringLiteral("move scenes");
            case 10:
                // The target may be the chapter the scenes are already in, which moves them to its
                // end.
                if (hasScenes)
                    story.moveScenesToChapter(someScenes(entry),
                                              chapters[size_t(pick(count))].chapter.Id);
                return QStringLiteral("move scenes to a chapter");
            case 11: {
                TChapter c = entry.chapter;
                // The step number makes the name new each time, so this operation changes the
                // story even when the random statuses happen to match the old ones.
                c.Name = QStringLiteral("Managed %1").arg(step);
                c.Status = TChapterStatus(pick(2));
                std::vector<TScene> scenes = entry.scenes;
                for (TScene& s : scenes) s.Status = TSceneStatus(pick(6));
                story.applyOutlineEdits({c}, scenes);
                return QStringLiteral("manage dialog");
            }
            default:
                story.addScenes(chapter, 1);
                return QStringLiteral("add a scene");
        }
    }
};

// The model needs no windows, so the test runs with a core application only. The include after it
// brings in the meta-object code, which Q_OBJECT requires for a class defined in a source file.
QTEST_GUILESS_MAIN(TestStoryOutline)
#include "test_storyoutline.moc"
