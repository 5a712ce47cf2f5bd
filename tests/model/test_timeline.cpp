// The timeline's computations on small stories written as one line per
// scene, and on a 1,000-scene story checked against the definitions worked
// out pair by pair: story order, lanes, scenes told out of order and one
// character in two places at once.

#include <QRandomGenerator>
#include <QtTest>

#include "model/timeline.h"
#include "tests/model/storyfixture.h"

using namespace model;
using namespace model::timeline;

namespace {

// Characters 1-3 and locations 11-13 (and item 21, which is no place).
StoryData bible() {
    // The three identifier ranges do not overlap, so a bare number in a cast list belongs to one
    // record only.
    StoryData d;
    // Only the first pair is spelled out; its type, an int with a const char*, is the one the
    // other braces convert to.
    for (auto [id, name] : {std::pair{1, "Ann"}, {2, "Bert"}, {3, "Cara"}}) {
        TCharacter c;
        // Identifiers count from 1 in vector order, so a character's index is its identifier less
        // one; continuity() relies on this to print names.
        c.Id = id;
        c.ShortName = QString::fromLatin1(name);
        d.characters.push_back(c);
    }
    for (auto [id, name] : {std::pair{11, "Inn"}, {12, "Mill"}, {13, "Port"}}) {
        TLocation l;
        l.Id = id;
        l.ShortName = QString::fromLatin1(name);
        d.locations.push_back(l);
    }
    TItem ring;
    ring.Id = 21;
    ring.ShortName = QStringLiteral("Ring");
    d.items.push_back(ring);
    return d;
}

// Searches characters, then locations, then items, and the first match wins. Any other word gives
// -1, so a misspelt name in a row reads as "none" instead of stopping the test.
int recordNamed(const StoryData& d, const QString& name) {
    for (const TCharacter& c : d.characters)
        if (c.ShortName == name) return c.Id;
    for (const TLocation& l : d.locations)
        if (l.ShortName == name) return l.Id;
    for (const TItem& i : d.items)
        if (i.ShortName == name) return i.Id;
    // No record made by bible() has identifier 9, so a scene with this viewpoint points at a
    // character that cannot be looked up.
    return name == u"Gone" ? 9 : -1;  // a character no longer in the bible
}

// The two inputs of build(): the story, and the records named in each scene, keyed by scene
// identifier. A scene whose line leaves off the places has no entry in casts at all.
struct Fixture {
    StoryData story;
    SceneCasts casts;
};

// One scene a line, in book order; "|" starts the next chapter:
//   "A 2025-03-01 09:30 Ann Inn,Mill"   name, date, time, viewpoint, places
// "-" for no date, time or viewpoint; places most named first; the place
// list may be left off. Scene identifiers run from 100.
Fixture storyOf(const QStringList& lines) {
    Fixture f{bible(), {}};
    // Runs on across chapters, so a scene's identifier is 100 plus the number of scenes told
    // before it.
    int id = 100;
    // The first chapter is opened before any line is read, so back() is valid even when no line is
    // "|".
    f.story.chapters.emplace_back();
    f.story.chapters.back().chapter.Id = 50;
    for (const QString& line : lines) {
        if (line == u"|") {
            f.story.chapters.emplace_back();
            // The size already counts the new chapter: the second gets 50 + 2 = 52, the third 53.
            // They are distinct, though 51 is skipped.
            f.story.chapters.back().chapter.Id = 50 + int(f.story.chapters.size());
            continue;
        }
        // Fields go by position and are parted by exactly one space; a double space would insert
        // an empty field and shift the rest. Four fields are required, the fifth is optional.
        const QStringList p = line.split(u' ');
        TScene s;
        s.Id = id++;
        s.Name = p.at(0);
        s.ChapterId = f.story.chapters.back().chapter.Id;
        // "-" is not a date, so fromString() returns an invalid QDate, which stands for "no date"
        // without a case of its own. The time below works the same way.
        s.Details.Date = QDate::fromString(p.at(1), Qt::ISODate);
        s.Details.Time = QTime::fromString(p.at(2), QStringLiteral("HH:mm"));
        s.Details.Viewpoint = recordNamed(f.story, p.at(3));
        if (p.size() > 4) {
            const QStringList places = p.at(4).split(u',');
            std::vector<Named>& cast = f.casts[s.Id];
            // The second value falls and the third rises along the list: "Mill,Inn" gives 12 with
            // 2 and 0, then 11 with 1 and 10. That is what makes the first place the most named.
            for (int i = 0; i < places.size(); ++i)
                cast.push_back({recordNamed(f.story, places[i]), int(places.size()) - i, i * 10});
        }
        f.story.chapters.back().scenes.push_back(s);
    }
    return f;
}

QString nameOf(const Fixture& f, int sceneId) {
    for (const ChapterEntry& c : f.story.chapters)
        for (const TScene& s : c.scenes)
            if (s.Id == sceneId) return s.Name;
    // An identifier that belongs to no scene shows up as "?" in the compared text, so the failure
    // message points at it.
    return QStringLiteral("?");
}

Timeline timelineOf(const Fixture& f, LaneKind kind = LaneKind::Viewpoint) {
    return build(f.story, kind, f.casts);
}

// The order of the story, worked out from the dates and times alone: an
// earlier day, or the same day and both timed, an earlier time.
bool happensBefore(const Scene& a, const Scene& b) {
    // Different days decide at once, whatever the times, so 23:59 on one day comes before 00:00 on
    // the next.
    if (a.date != b.date) return a.date < b.date;
    // An untimed scene is ordered against none of its day, while 08:00 and 21:00 are ordered
    // against each other. "Neither is before the other" therefore does not carry over from pair to
    // pair, and this function must not be handed to std::sort.
    return a.time.isValid() && b.time.isValid() && a.time < b.time;
}

// At the same time: one day, and a time at most one of them has or both share.
bool atOnce(const Scene& a, const Scene& b) {
    // Completes happensBefore(): for two dated scenes, either one happens before the other or they
    // are at once. On one day, 09:00 and no time are at once, 09:00 and 09:01 are not.
    return a.date == b.date && (!a.time.isValid() || !b.time.isValid() || a.time == b.time);
}

// Flashbacks worked out from their definition, by scene: a scene that
// happens before a scene told earlier in the book.
std::map<int, bool> flashbacksByDefinition(const Timeline& t) {
    // Reads only date, time and book position, never flashbackOf, so it can serve as an
    // independent check of build(). Each scene of the timeline gets an entry, true or false, which
    // lets the caller use at(); undated scenes have none.
    std::map<int, bool> out;
    for (const Scene& s : t.scenes)
        out[s.sceneId] = std::any_of(t.scenes.begin(), t.scenes.end(), [&](const Scene& earlier) {
            // t.scenes is in story order, so a scene told earlier may stand on either side of s;
            // the whole list is searched and the book position decides.
            return earlier.book < s.book && happensBefore(s, earlier);
        });
    return out;
}

}  // namespace

// Qt Test runs the private slots, feeding each one the rows of the slot with the same name plus
// _data. Most tests turn the result into one line of scene names and compare that, so a failure
// prints the whole outcome at once.
class TestTimeline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { storytest::init(); }

    void storyOrder_data() {
        QTest::addColumn<QStringList>("scenes");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("undated");
        QTest::newRow("by day across years and chapters")
            << QStringList{"A 2026-01-02 - Ann", "|", "B 1999-12-31 - Ann", "C 2025-06-01 - Ann"}
            << "B C A"
            << "";
        // B and C lie one minute apart and are told in the wrong order, so sorting by the hour
        // alone would fail here.
        QTest::newRow("by time within a day")
            << QStringList{"A 2025-03-01 18:00 Ann", "B 2025-03-01 06:15 Ann",
                           "C 2025-03-01 06:14 Bert"}
            << "C B A"
            << "";
        // Two ties in one row: B and D are both untimed, A and C both at 08:00, and each pair must
        // stay as told.
        QTest::newRow("an untimed scene opens its day, equals keep book order")
            << QStringList{"A 2025-03-01 08:00 Ann", "B 2025-03-01 - Ann", "C 2025-03-01 08:00 Ann",
                           "D 2025-03-01 - Bert"}
            << "B D A C"
            << "";
        // C has a time but no date. The time alone cannot place it, so it goes aside with A and D.
        QTest::newRow("scenes without a date aside, in book order")
            << QStringList{"A - - Ann", "B 2025-03-01 - Ann", "|", "C - 10:00 -", "D - - Bert"}
            << "B"
            << "A C D";
        QTest::newRow("no date at all") << QStringList{"A - - Ann", "B - - -"} << ""
                                        << "A B";
        // Years 12, 950 and 3019 must sort as dates like any others.
        QTest::newRow("a calendar far from ours")
            << QStringList{"A 3019-03-25 - Ann", "B 0950-01-01 - Ann", "C 0012-07-01 - Ann"}
            << "C B A"
            << "";
    }
    void storyOrder() {
        QFETCH(QStringList, scenes);
        const Fixture f = storyOf(scenes);
        const Timeline t = timelineOf(f);
        QStringList inOrder, aside;
        for (const Scene& s : t.scenes) inOrder << nameOf(f, s.sceneId);
        for (int id : t.undated) aside << nameOf(f, id);
        QFETCH(QString, order);
        QFETCH(QString, undated);
        QCOMPARE(inOrder.join(u' '), order);
        QCOMPARE(aside.join(u' '), undated);
        // Compares addresses: find() has to return the element inside t.scenes itself, not an
        // equal copy.
        for (const Scene& s : t.scenes) QCOMPARE(t.find(s.sceneId), &s);
        // Scenes set aside are reported by identifier only; looking one up gives null, which
        // callers such as continuity() must expect.
        for (int id : t.undated) QVERIFY(!t.find(id));
    }

    void lanes_data() {
        QTest::addColumn<QStringList>("scenes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("lanes");
        // Cara has the earliest scene with a viewpoint, yet Ann's lane comes first, because lanes
        // go by name. The lane without a viewpoint stays last although B opens the story. Bert's
        // only scene is undated, so he gets no lane.
        QTest::newRow("viewpoint: by name, none last, only lanes with a scene")
            << QStringList{"A 2025-03-02 - Cara", "B 2025-03-01 - -", "C 2025-03-03 - Ann",
                           "D 2025-03-04 - Cara", "E - - Bert"}
            << int(LaneKind::Viewpoint) << "Ann: C | Cara: A D | No viewpoint: B";
        // The viewpoint here is 9, not -1, and still has to land in the lane for none.
        QTest::newRow("viewpoint: a character no longer in the bible is none")
            << QStringList{"A 2025-03-01 - Gone", "B 2025-03-02 - Ann"} << int(LaneKind::Viewpoint)
            << "Ann: B | No viewpoint: A";
        // A scene stands in one lane only: C names all three places but appears under Port, the
        // first in its list.
        QTest::newRow("location: the most named place")
            << QStringList{"A 2025-03-01 - Ann Mill,Inn", "B 2025-03-02 - Bert Inn",
                           "C 2025-03-03 - Ann Port,Mill,Inn"}
            << int(LaneKind::Location) << "Inn: B | Mill: A | Port: C";
        // In A, Ann and the Ring are named more often than Port and are passed over. B names only
        // an item and C has no cast entry; both end in the same lane.
        QTest::newRow("location: characters and items named are no places")
            << QStringList{"A 2025-03-01 - Ann Ann,Ring,Port", "B 2025-03-02 - Ann Ring",
                           "C 2025-03-03 - Ann"}
            << int(LaneKind::Location) << "Port: A | No location: B C";
        QTest::newRow("nothing dated, no lanes")
            << QStringList{"A - - Ann Inn"} << int(LaneKind::Location) << "";
    }
    void lanes() {
        QFETCH(QStringList, scenes);
        QFETCH(int, kind);
        const Fixture f = storyOf(scenes);
        const Timeline t = timelineOf(f, LaneKind(kind));
        QFETCH(QString, lanes);
        QStringList shown;
        // Walks the lanes in the order build() gave them, so the compared text checks that order
        // too. A lane without scenes would still print its name and fail the row.
        for (int lane = 0; lane < int(t.lanes.size()); ++lane) {
            QStringList in;
            for (const Scene& s : t.scenes)
                if (s.lane == lane) in << nameOf(f, s.sceneId);
            shown << t.lanes[size_t(lane)].name + QStringLiteral(": ") + in.join(u' ');
        }
        QCOMPARE(shown.join(QStringLiteral(" | ")), lanes);
    }

    // Each flashback as "scene<scene told earlier that happens after it".
    void flashbacks_data() {
        QTest::addColumn<QStringList>("scenes");
        QTest::addColumn<QString>("marks");
        QTest::newRow("told in order")
            << QStringList{"A 2025-03-01 - Ann", "B 2025-03-01 - Bert", "C 2025-03-02 09:00 Ann"}
            << "";
        // C happens after A but before B, so only B can be its mark.
        QTest::newRow("an earlier day told later, across chapters")
            << QStringList{"A 2025-03-01 - Ann", "B 2025-03-05 - Ann", "|", "C 2025-03-02 - Bert"}
            << "C<B";
        // A scene stays a flashback until the story passes the latest day told so far: C is later
        // than B but still before A. E falls on A's own day, untimed, so A does not count against
        // it and only D does.
        QTest::newRow("back to the latest day told, then onward")
            << QStringList{"A 2025-03-09 - Ann", "B 2025-03-01 - Ann", "C 2025-03-02 - Ann",
                           "D 2025-03-10 - Ann", "E 2025-03-09 - Ann"}
            << "B<A C<A E<D";
        // D at 21:30 comes after A at 21:00 but before C at 22:00, so it is marked against C.
        QTest::newRow("an earlier hour of the day told later")
            << QStringList{"A 2025-03-01 21:00 Ann", "B 2025-03-01 08:00 Ann",
                           "C 2025-03-01 22:00 Ann", "D 2025-03-01 21:30 Bert"}
            << "B<A D<C";
        // B has no time and is not ordered against A. It must not wipe out A's hour either,
        // because C at 06:00 is still earlier than A's 21:00.
        QTest::newRow("untimed and timed scenes of one day are not ordered")
            << QStringList{"A 2025-03-01 21:00 Ann", "B 2025-03-01 - Ann", "C 2025-03-01 06:00 -"}
            << "C<A";
        // C's 08:00 is a smaller hour than A's 21:00 but lies on the next day; hours count only
        // within one day.
        QTest::newRow("a later day resets the hour")
            << QStringList{"A 2025-03-01 21:00 Ann", "B 2025-03-02 - Ann", "C 2025-03-02 08:00 Ann"}
            << "";
        QTest::newRow("scenes without a date are no part of it")
            << QStringList{"A 2025-03-05 - Ann", "B - - Ann", "C 2025-03-06 - Ann"} << "";
    }
    void flashbacks() {
        QFETCH(QStringList, scenes);
        const Fixture f = storyOf(scenes);
        const Timeline t = timelineOf(f);
        // t.scenes is in story order while the marks are expected in book order, so pointers to
        // the scenes are sorted and the timeline stays as it is.
        std::vector<const Scene*> book;
        for (const Scene& s : t.scenes) book.push_back(&s);
        std::sort(book.begin(), book.end(), [](auto* a, auto* b) { return a->book < b->book; });
        QFETCH(QString, marks);
        QStringList shown;
        // flashbackOf holds the identifier of the other scene, or a negative value when the scene
        // is no flashback.
        for (const Scene* s : book)
            if (s->flashbackOf >= 0)
                shown << nameOf(f, s->sceneId) + u'<' + nameOf(f, s->flashbackOf);
        QCOMPARE(shown.join(u' '), marks);
    }

    // Each flag as "character:first/second"; after ";" each scene's own list.
    void continuity_data() {
        QTest::addColumn<QStringList>("scenes");
        QTest::addColumn<QString>("flags");
        QTest::newRow("same day, no times, two places")
            << QStringList{"A 2025-03-01 - Ann Inn", "B 2025-03-01 - Ann Mill"}
            << "Ann:A/B; A=B B=A";
        // The pair spans two chapters with B between them. C shares Port with B, but B is on
        // another day and plays no part.
        QTest::newRow("same date and time, two places")
            << QStringList{"A 2025-03-01 09:00 Ann Inn", "B 2025-03-02 - Ann Port", "|",
                           "C 2025-03-01 09:00 Ann Mill,Port"}
            << "Ann:A/C; A=C C=A";
        // An untimed scene may fall at any hour of its day, so even 23:59 counts as the same time.
        QTest::newRow("a timed scene within an untimed one of its day")
            << QStringList{"A 2025-03-01 23:59 Ann Inn", "B 2025-03-01 - Ann Mill"}
            << "Ann:A/B; A=B B=A";
        QTest::newRow("other hours of the day")
            << QStringList{"A 2025-03-01 09:00 Ann Inn", "B 2025-03-01 09:01 Ann Mill"} << "; ";
        QTest::newRow("days apart: a day ends where the next begins")
            << QStringList{"A 2025-03-01 - Ann Inn", "B 2025-03-02 00:00 Ann Mill"} << "; ";
        // One common place is enough to clear the pair, although Inn and Mill differ.
        QTest::newRow("a place shared")
            << QStringList{"A 2025-03-01 - Ann Inn,Port", "B 2025-03-01 - Ann Mill,Port"} << "; ";
        // B has no cast entry and C names only an item. Without a known location on both sides
        // nothing can be said, so no flag is raised.
        QTest::newRow("places not known")
            << QStringList{"A 2025-03-01 - Ann Inn", "B 2025-03-01 - Ann",
                           "C 2025-03-01 - Ann Ring"}
            << "; ";
        // C and D both have -1 as viewpoint; two equal "none" values are not one character.
        QTest::newRow("different characters, or none")
            << QStringList{"A 2025-03-01 - Ann Inn", "B 2025-03-01 - Bert Mill",
                           "C 2025-03-01 - - Port", "D 2025-03-01 - - Mill"}
            << "; ";
        // Three scenes at once give three pairs, each with the scene told first in front. Bert's A
        // and E share Port and raise nothing.
        QTest::newRow("three places at once, in book order")
            << QStringList{"A 2025-03-01 - Bert Port", "B 2025-03-01 10:00 Ann Mill",
                           "C 2025-03-01 10:00 Ann Port", "D 2025-03-01 - Ann Inn",
                           "E 2025-03-01 - Bert Port"}
            << "Ann:B/C Ann:B/D Ann:C/D; B=C,D C=B,D D=B,C";
    }
    void continuity() {
        QFETCH(QStringList, scenes);
        const Fixture f = storyOf(scenes);
        const Timeline t = timelineOf(f);
        QFETCH(QString, flags);
        QStringList shown, own;
        for (const Clash& c : t.clashes)
            shown << QStringLiteral("%1:%2/%3")
                         .arg(f.story.characters[size_t(c.character - 1)].ShortName,
                              nameOf(f, c.first), nameOf(f, c.second));
        // The flags are also kept per scene. Going through the chapters lists them in book order
        // and shows that a clash appears on both of its scenes.
        for (const ChapterEntry& chapter : f.story.chapters) {
            for (const TScene& scene : chapter.scenes) {
                const Scene* s = t.find(scene.Id);
                // Null for an undated scene; a scene without clashes is left out of the text.
                if (!s || s->clashes.empty()) continue;
                QStringList with;
                for (int id : s->clashes) with << nameOf(f, id);
                own << scene.Name + u'=' + with.join(u',');
            }
        }
        QCOMPARE(shown.join(u' ') + QStringLiteral("; ") + own.join(u' '), flags);
    }

    // 100 chapters of 10 scenes on random days and hours over three years,
    // some undated, viewpoints and places at random: the story order, the
    // lanes, the flashbacks and the flags agree with their definitions.
    void thousandScenes() {
        // The fixed seed repeats the same sequence of draws on each run.
        QRandomGenerator random(7);
        QStringList lines;
        const QStringList people{"Ann", "Bert", "Cara", "-"};
        const QStringList places{"Inn", "Mill", "Port", "Inn,Port", "Ring"};
        for (int i = 0; i < 1000; ++i) {
            if (i > 0 && i % 10 == 0) lines << QStringLiteral("|");
            const bool dated = random.bounded(10) != 0;
            // The day moves on by one a scene, shifted by -60 to +59 days, so neighbours in the
            // book often swap places in the story.
            const QDate day = QDate(2024, 1, 1).addDays(i + random.bounded(-60, 60));
            // About half the scenes are untimed, and the rest fall on full hours, which makes
            // equal times on one day likely enough to be tested.
            const QString time =
                random.bounded(2) ? QStringLiteral("-")
                                  : QTime(random.bounded(24), 0).toString(QStringLiteral("HH:mm"));
            // arg(i) fills %1; the call with four strings then fills the next lowest places, %2 to
            // %5, together.
            lines << QStringLiteral("S%1 %2 %3 %4 %5")
                         .arg(i)
                         .arg(dated ? day.toString(Qt::ISODate) : QStringLiteral("-"), time,
                              people[random.bounded(4)], places[random.bounded(5)]);
        }
        const Fixture f = storyOf(lines);
        for (LaneKind kind : {LaneKind::Viewpoint, LaneKind::Location}) {
            const Timeline t = timelineOf(f, kind);
            QCOMPARE(int(t.scenes.size() + t.undated.size()), 1000);
            // About nine in ten scenes are dated. This bound makes sure the checks below have
            // plenty to work on.
            QVERIFY(t.scenes.size() > 800);
            for (std::size_t i = 1; i < t.scenes.size(); ++i) {
                const Scene& a = t.scenes[i - 1];
                const Scene& b = t.scenes[i];
                // Strict on purpose: two scenes with the same start must differ in book position,
                // so a scene listed twice would fail as well.
                QVERIFY(a.start < b.start || (a.start == b.start && a.book < b.book));
            }
            for (const Scene& s : t.scenes) {
                const Lane& lane = t.lanes.at(size_t(s.lane));
                // A scene's lane is decided by the first of its locations. -1 is the key of the
                // lane for none, whichever kind is asked for.
                const int key = kind == LaneKind::Viewpoint
                                    ? s.viewpoint
                                    : (s.locations.empty() ? -1 : s.locations.front());
                QCOMPARE(lane.recordId, key);
            }

            const std::map<int, bool> expected = flashbacksByDefinition(t);
            int marked = 0;
            for (const Scene& s : t.scenes) {
                QCOMPARE(s.flashbackOf >= 0, expected.at(s.sceneId));
                if (s.flashbackOf < 0) continue;
                ++marked;
                // build() may name whichever scene it likes as the mark, as long as that scene is
                // told earlier and happens later.
                const Scene* later = t.find(s.flashbackOf);
                QVERIFY(later && later->book < s.book && happensBefore(s, *later));
            }
            QVERIFY(marked > 100);

            int pairs = 0;
            for (const Scene& a : t.scenes) {
                for (const Scene& b : t.scenes) {
                    // Takes each pair once, with the scene told first as a, which is how a flag
                    // stores first and second.
                    if (a.book >= b.book) continue;
                    const bool disjointPlaces =
                        !a.locations.empty() && !b.locations.empty() &&
                        std::none_of(a.locations.begin(), a.locations.end(), [&](int id) {
                            return std::count(b.locations.begin(), b.locations.end(), id);
                        });
                    const bool clash = a.viewpoint >= 0 && a.viewpoint == b.viewpoint &&
                                       atOnce(a, b) && disjointPlaces;
                    const bool found = std::any_of(
                        t.clashes.begin(), t.clashes.end(),
                        [&](auto& c) { return c.first == a.sceneId && c.second == b.sceneId; });
                    QCOMPARE(found, clash);
                    pairs += clash;
                }
            }
            // Each expected pair was found at least once above, so equal totals leave no room for
            // a flag listed twice or one outside the definition.
            QCOMPARE(int(t.clashes.size()), pairs);
            // Keeps the comparison from passing on a story without clashes.
            QVERIFY(pairs > 10);
        }
    }
};

// Makes a main() with a QCoreApplication, as no widget is needed. The moc include after it is
// required because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestTimeline)
#include "test_timeline.moc"
