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

// Identifiers of every `step`-th chapter, or scene of the first chapter,
// from `first` on.
inline QList<int> chapterIds(const model::Story& story, int first, int step, int count) {
    QList<int> ids;
    for (int i = 0; i < count; ++i) ids << story.chapters()[size_t(first + i * step)].chapter.Id;
    return ids;
}

inline QList<int> sceneIds(const model::Story& story, int first, int step, int count) {
    QList<int> ids;
    const std::vector<TScene>& scenes = story.chapters().front().scenes;
    for (int i = 0; i < count; ++i) ids << scenes[size_t(first + i * step)].Id;
    return ids;
}

// The timed steps, on manyChapters() or manyScenes().
// Every second chapter, with its scene.
inline void deleteChapters(model::Story& s) {
    s.deleteChapters(chapterIds(s, 0, 2, 2500));
}
// Every fifth chapter, dropped on the chapter in the middle.
inline void reorderChapters(model::Story& s) {
    s.moveChapters(chapterIds(s, 0, 5, 1000), s.chapters()[2501].chapter.Id);
}
// Every second scene of the 5,000.
inline void deleteScenes(model::Story& s) {
    s.deleteScenes(sceneIds(s, 0, 2, 2500));
}
// Every fifth scene, dropped on scene 101.
inline void reorderScenes(model::Story& s) {
    s.moveScenes(sceneIds(s, 2, 5, 1000), sceneIds(s, 101, 1, 1)[0]);
}
// Every fifth scene of the 5,000 to the end of the other chapter.
inline void moveScenesToChapter(model::Story& s) {
    s.moveScenesToChapter(sceneIds(s, 0, 5, 1000), s.chapters()[1].chapter.Id);
}

}  // namespace ceiling
