/*
 * Builds the timeline of a story's dated scenes. build() first collects the scenes in book order
 * with their spans in minutes, then runs three passes over that list: flashbacks, clashes and
 * lanes. The first two need book order, so the sort by start time comes after them, and the lookup
 * index, which holds positions, is filled last. Results that point at other scenes are kept as
 * scene identifiers, so the sort leaves them valid.
 */
#include "model/timeline.h"

#include <QCoreApplication>
#include <algorithm>
#include <unordered_set>

namespace model::timeline {

namespace {

// The scene's locations from its cast: most named first, then the one named
// first in the text, so a scene's own lane is the place it dwells on.
std::vector<int> locationsOf(const std::vector<Named>* cast,
                             const std::unordered_set<int>& locationIds) {
    // A scene without a cast gets no locations. Cast entries for records that are not in
    // locationIds are dropped here.
    std::vector<Named> named;
    if (cast)
        for (const Named& n : *cast)
            if (n.count > 0 && locationIds.count(n.recordId)) named.push_back(n);
    // The identifier as last tie-break makes the result the same on every run. Counts 3, 5 and 3
    // first named at 40, 90 and 12 give the order 90, 12, 40.
    std::sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
        if (a.count != b.count) return a.count > b.count;
        if (a.first != b.first) return a.first < b.first;
        return a.recordId < b.recordId;
    });
    std::vector<int> ids;
    ids.reserve(named.size());
    for (const Named& n : named) ids.push_back(n.recordId);
    return ids;
}

// An empty list shares nothing with any other, so it counts as disjoint; findClashes() keeps
// scenes without locations out of its groups for that reason.
bool disjoint(const std::vector<int>& a, const std::vector<int>& b) {
    for (int id : a)
        if (std::find(b.begin(), b.end(), id) != b.end()) return false;
    return true;
}

// Marks each scene (in book order) told after a scene that happens later.
// The latest scene so far is the one with the latest day; on that day the
// latest timed one stands apart, since untimed scenes of a day are unordered.
void markFlashbacks(std::vector<Scene>& scenes) {
    // Both are positions in scenes, -1 until found. latestTimed, when set, is on the same day as
    // latest.
    int latest = -1;
    int latestTimed = -1;
    for (int i = 0; i < int(scenes.size()); ++i) {
        Scene& s = scenes[i];
        const bool timed = s.time.isValid();
        // An earlier day is enough, whatever the times. With days 5, 3, 4 in book order, both the
        // second and third scene refer to the first, since a flashback never moves latest back.
        if (latest >= 0 && s.date < scenes[latest].date) {
            s.flashbackOf = scenes[latest].sceneId;
        } else if (latestTimed >= 0 && timed && s.date == scenes[latestTimed].date &&
                   s.start < scenes[latestTimed].start) {
            s.flashbackOf = scenes[latestTimed].sceneId;
        }
        // A new latest day starts over: an untimed scene leaves no timed one to compare with until
        // the next timed scene of that day.
        if (latest < 0 || s.date > scenes[latest].date) {
            latest = i;
            latestTimed = timed ? i : -1;
        } else if (s.date == scenes[latest].date && timed &&
                   (latestTimed < 0 || s.start > scenes[latestTimed].start)) {
            latestTimed = i;
        }
    }
}

// Pairs of one viewpoint character's scenes (in book order) whose spans meet
// while they share no location. A scene whose places are not known is never
// flagged: nothing says it is elsewhere.
std::vector<Clash> findClashes(std::vector<Scene>& scenes) {
    std::unordered_map<int, std::vector<int>> byCharacter;
    for (int i = 0; i < int(scenes.size()); ++i)
        if (scenes[i].viewpoint >= 0 && !scenes[i].locations.empty())
            byCharacter[scenes[i].viewpoint].push_back(i);
    std::vector<std::pair<int, int>> pairs;  // book positions, first < second
    for (auto& [character, group] : byCharacter) {
        // Groups hold book positions; sorting by start lets the inner loop below stop at the first
        // scene that begins too late.
        std::sort(group.begin(), group.end(), [&](int a, int b) {
            return scenes[a].start != scenes[b].start ? scenes[a].start < scenes[b].start : a < b;
        });
        for (std::size_t i = 0; i < group.size(); ++i) {
            const Scene& a = scenes[group[i]];
            // Sorted by start, the spans that meet a's follow it while they
            // start before it ends.
            for (std::size_t j = i + 1; j < group.size() && scenes[group[j]].start < a.end; ++j) {
                // A shared location only skips this pair; later scenes of the group may still
                // clash with a.
                if (!disjoint(a.locations, scenes[group[j]].locations)) continue;
                // The group is in start order, so the pair is put back into book order here.
                pairs.emplace_back(std::min(group[i], group[j]), std::max(group[i], group[j]));
            }
        }
    }
    // The map yields characters in no fixed order; sorting makes the clashes follow the book.
    std::sort(pairs.begin(), pairs.end());
    std::vector<Clash> clashes;
    clashes.reserve(pairs.size());
    std::vector<std::vector<int>> with(scenes.size());
    for (const auto& [a, b] : pairs) {
        clashes.push_back({scenes[a].sceneId, scenes[b].sceneId, scenes[a].viewpoint});
        with[a].push_back(b);
        with[b].push_back(a);
    }
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        std::sort(with[i].begin(), with[i].end());
        for (int other : with[i]) scenes[i].clashes.push_back(scenes[other].sceneId);
    }
    return clashes;
}

template <class Record>
QString nameOf(const std::vector<Record>& records, int id) {
    for (const Record& r : records)
        if (r.Id == id) return r.ShortName;
    return {};
}

// Lanes exist only for records that some dated scene uses, sorted by name, with the lane for
// scenes without one last. Scene keys 7, -1, 3, 7 give lanes for 3 and 7, then -1.
void makeLanes(Timeline& t, const StoryData& story) {
    std::vector<int> keys;
    const auto keyOf = [&t](const Scene& s) {
        if (t.kind == LaneKind::Viewpoint) return s.viewpoint;
        return s.locations.empty() ? -1 : s.locations.front();
    };
    for (const Scene& s : t.scenes) keys.push_back(keyOf(s));
    std::vector<int> distinct = keys;
    // Besides removing duplicates, the sort brings -1 to the front, where the check further down
    // looks for it.
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (int id : distinct) {
        if (id < 0) continue;
        t.lanes.push_back({id, t.kind == LaneKind::Viewpoint ? nameOf(story.characters, id)
                                                             : nameOf(story.locations, id)});
    }
    std::sort(t.lanes.begin(), t.lanes.end(), [](const Lane& a, const Lane& b) {
        const int c = QString::localeAwareCompare(a.name, b.name);
        return c != 0 ? c < 0 : a.recordId < b.recordId;
    });
    // Added after the name sort, so its translated text cannot move it from the end.
    if (!distinct.empty() && distinct.front() < 0)
        t.lanes.push_back({-1, t.kind == LaneKind::Viewpoint
                                   ? QCoreApplication::translate("Timeline", "No viewpoint")
                                   : QCoreApplication::translate("Timeline", "No location")});
    std::unordered_map<int, int> laneOf;
    for (int i = 0; i < int(t.lanes.size()); ++i) laneOf[t.lanes[i].recordId] = i;
    // keys runs parallel to t.scenes, so the scenes must not be reordered before this point.
    for (std::size_t i = 0; i < t.scenes.size(); ++i) t.scenes[i].lane = laneOf[keys[i]];
}

}  // namespace

// Returns nullptr for undated scenes too, as they are never indexed. The pointer leads into scenes
// and lasts only as long as that list is unchanged.
const Scene* Timeline::find(int sceneId) const {
    const auto it = index.find(sceneId);
    return it == index.end() ? nullptr : &scenes[it->second];
}

Timeline build(const StoryData& story, LaneKind kind, const SceneCasts& casts) {
    Timeline t;
    t.kind = kind;
    std::unordered_set<int> characterIds, locationIds;
    for (const TCharacter& c : story.characters) characterIds.insert(c.Id);
    for (const TLocation& l : story.locations) locationIds.insert(l.Id);

    int book = 0;
    for (const ChapterEntry& chapter : story.chapters) {
        for (const TScene& scene : chapter.scenes) {
            const TSceneDetails& d = scene.Details;
            // An undated scene still uses up a book number: dated, undated, dated gives the dated
            // ones 0 and 2.
            if (!d.Date.isValid()) {
                t.undated.push_back(scene.Id);
                ++book;
                continue;
            }
            Scene s;
            s.sceneId = scene.Id;
            s.book = book++;
            s.date = d.Date;
            // Seconds are dropped, so 10:15:40 becomes 10:15 and scenes within one minute count as
            // simultaneous.
            s.time = d.Time.isValid() ? QTime(d.Time.hour(), d.Time.minute()) : QTime();
            // Minutes on one continuous scale across days: 09:30 adds 570 to the day's first
            // minute, and an untimed scene starts at midnight.
            s.start = d.Date.toJulianDay() * MinutesPerDay +
                      (s.time.isValid() ? s.time.hour() * 60 + s.time.minute() : 0);
            // The end is exclusive. A timed scene fills one minute, an untimed one its whole day,
            // so it meets every timed scene of that day but not one at 00:00 the next.
            s.end = s.start + (s.time.isValid() ? 1 : MinutesPerDay);
            // A viewpoint that names no existing character counts as none.
            s.viewpoint = characterIds.count(d.Viewpoint) ? d.Viewpoint : -1;
            const auto cast = casts.find(scene.Id);
            s.locations = locationsOf(cast == casts.end() ? nullptr : &cast->second, locationIds);
            t.scenes.push_back(std::move(s));
        }
    }
    markFlashbacks(t.scenes);
    t.clashes = findClashes(t.scenes);
    makeLanes(t, story);
    std::stable_sort(t.scenes.begin(), t.scenes.end(), [](const Scene& a, const Scene& b) {
        return a.start < b.start;  // stable: book order among equals
    });
    t.index.reserve(t.scenes.size());
    // Positions are final only after the sort above.
    for (int i = 0; i < int(t.scenes.size()); ++i) t.index[t.scenes[i].sceneId] = i;
    return t;
}

}  // namespace model::timeline
