#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "model/story.h"

// The story in the order it happens: the scenes with a date, placed on a time
// axis in lanes, with the scenes told out of order and the scenes that may put
// one character in two places at once.
namespace model::timeline {

// What a lane stands for: a viewpoint character, or the location a scene
// names most.
enum class LaneKind : std::uint8_t { Viewpoint, Location };

// A bible record named in a scene's text: how often, and where first.
struct Named {
    int recordId = -1;
    int count = 0;
    int first = 0;
};
// The records named in each scene, by scene identifier (any kind; the
// locations are picked out by the story's records).
using SceneCasts = std::map<int, std::vector<Named>>;

constexpr qint64 MinutesPerDay = 24 * 60;

struct Scene {
    int sceneId = 0;
    int book = 0;  // position in the book, from 0, counting every scene
    QDate date;
    QTime time;  // invalid: some time that day
    // Minutes on the day count: a scene without a time takes its whole day,
    // one with a time is a moment (a minute).
    qint64 start = 0;
    qint64 end = 0;
    int viewpoint = -1;          // a character's identifier
    std::vector<int> locations;  // the locations it names, most named first
    int lane = 0;
    // A scene earlier in the book that happens after this one: this one is
    // told out of order. -1 when none is.
    int flashbackOf = -1;
    // Scenes of the same viewpoint character at the same time in other
    // places, in book order.
    std::vector<int> clashes;
};

struct Lane {
    int recordId = -1;  // -1: the scenes without a viewpoint (or location)
    QString name;
};

// One character at the same time in two scenes that share no location.
struct Clash {
    int first = 0;   // the scene of the two that comes first in the book
    int second = 0;  // the other
    int character = -1;
};

struct Timeline {
    LaneKind kind = LaneKind::Viewpoint;
    std::vector<Lane> lanes;
    std::vector<Scene> scenes;           // the scenes with a date, in story order
    std::vector<int> undated;            // the others, in book order
    std::vector<Clash> clashes;          // by their first scene in the book, then the second
    std::unordered_map<int, int> index;  // scene identifier to position in scenes

    // nullptr for a scene without a date (or none at all).
    const Scene* find(int sceneId) const;
};

// The timeline of a story. Lanes are sorted by name, the lane of the scenes
// without a viewpoint (location) last; only lanes with a scene are made.
// Story order is by start, then book order. A scene happens before another
// on an earlier day, or on the same day when both are timed and it is
// earlier; untimed scenes of one day are not ordered. Two scenes may happen
// at the same time when their spans meet.
Timeline build(const StoryData& story, LaneKind kind, const SceneCasts& casts);

}  // namespace model::timeline
