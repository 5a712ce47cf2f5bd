#include "config/exportoptions.h"

exporter::ExportOptions exportOptions(const settings::Settings& s) {
    exporter::ExportOptions o;
    o.chapterNumbers = s.outputChapterShow;
    o.sceneNumbers = s.outputSceneShow;
    o.unusedChapters = s.outputChapterUnused;
    o.unusedScenes = s.outputSceneUnused;
    o.heading1 = {s.h1Font, s.h1Size};
    o.heading2 = {s.h2Font, s.h2Size};
    o.normal = {s.normalFont, s.normalSize};
    return o;
}

project::NewProjectDefaults newProjectDefaults(const settings::Settings& s) {
    project::NewProjectDefaults d;
    d.name = s.projectName;
    d.author = s.projectAuthor;
    d.chapters = s.projectChapters;
    d.scenesPerChapter = s.projectScenes;
    d.characters = s.projectCharacters;
    d.locations = s.projectLocations;
    d.items = s.projectItems;
    return d;
}
