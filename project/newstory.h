#pragma once

#include <QString>
#include <cstdint>

#include "model/story.h"

namespace project {

// What a new project starts with (the New Projects settings).
struct NewProjectDefaults {
    QString name;
    QString author;
    int chapters = 3;
    int scenesPerChapter = 3;
    int characters = 3;
    int locations = 3;
    int items = 3;
};

// The story of a new project: the chapters, each with its scenes, and the
// bible records, made as the author's single adds would make them. Throws
// ProjectError when the counts are negative or need more identifiers than
// a story has.
model::StoryData newStory(const NewProjectDefaults& defaults, std::uint32_t seed);

}  // namespace project
