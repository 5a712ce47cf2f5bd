#pragma once

// The two stories at the ceiling of 10,000 records that the outline
// benchmarks load: built once, untimed.

#include <QList>
#include <cstdint>

#include "model/story.h"

namespace ceiling {

constexpr std::uint32_t Seed = 20261215;

// 5,000 chapters of one scene each.
inline const model::StoryData& manyChapters() {
    static const model::StoryData data = [] {
        model::Story story(Seed);
        for (int id : story.addChapters(5000)) story.addScenes(id, 1);
        return story.data();
    }();
    return data;
}

// Chapter 0 with 5,000 scenes, chapter 1 with 4,998.
inline const model::StoryData& manyScenes() {
    static const model::StoryData data = [] {
        model::Story story(Seed);
        const QList<int> chapters = story.addChapters(2);
        story.addScenes(chapters[0], 5000);
        story.addScenes(chapters[1], 4998);
        return story.data();
    }();
    return data;
}

}  // namespace ceiling
