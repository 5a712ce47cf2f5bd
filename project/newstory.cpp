/*
 * Checks the counts asked for a new project, then builds its starting story by adding records to a
 * model::Story and returns that story's data.
 */
#include "project/newstory.h"

#include <QCoreApplication>

#include "project/files.h"

namespace project {

model::StoryData newStory(const NewProjectDefaults& d, std::uint32_t seed) {
    if (d.chapters < 0 || d.scenesPerChapter < 0 || d.characters < 0 || d.locations < 0 ||
        d.items < 0)
        throw ProjectError(QCoreApplication::translate(
            "Project", "A new project cannot have a negative number of records."));
    // A chapter counts as one record plus its scenes: the defaults give 3 * (1 + 3) + 3 + 3 + 3 =
    // 21. The sum is 64-bit, since the product of two large ints would overflow an int before the
    // check.
    const qint64 records = qint64(d.chapters) * (1 + qint64(d.scenesPerChapter)) + d.characters +
                           d.locations + d.items;
    if (records > IdMax)
        throw ProjectError(
            QCoreApplication::translate("Project",
                                        "A new project of %1 records is more than a story can "
                                        "hold (%2).")
                .arg(records)
                .arg(IdMax));
    model::Story story(seed);
    for (int chapterId : story.addChapters(d.chapters))
        story.addScenes(chapterId, d.scenesPerChapter);
    for (int i = 0; i < d.characters; ++i) story.addCharacter();
    for (int i = 0; i < d.locations; ++i) story.addLocation();
    for (int i = 0; i < d.items; ++i) story.addItem();
    return story.data();
}

}  // namespace project
