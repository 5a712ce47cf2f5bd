#pragma once

// The project the benchmarks measure a novel with: 100 chapters of 10
// scenes, 150 words each (150,000 words), lightly formatted, made once in a
// temporary folder.

#include <QString>
#include <QTemporaryDir>

#include "model/story.h"

class QTextDocument;

namespace benchnovel {

inline constexpr int Chapters = 100;
inline constexpr int ScenesPerChapter = 10;
inline constexpr int WordsPerScene = 150;
inline constexpr int Words = Chapters * ScenesPerChapter * WordsPerScene;

// Replaces the document's text with `words` words of varied length, a bold
// and an italic run now and then, a new paragraph halfway and every 120
// words, and a full stop at the end.
void fill(QTextDocument* document, int words, int seed);

struct Shape {
    int records = 0;     // characters, locations and items, this many of each
    int longScenes = 0;  // the first scenes of the book get `longWords` words
    int longWords = 5000;
    bool dated = false;  // the scenes get details: see giveDates()
};

// Gives the scenes viewpoints (the first ten characters in turn, two scenes
// each), dates three scenes a day from 1 January 2020, a time to every
// seventh, and makes every fiftieth a flashback of a month and every
// hundredth undated.
void giveDates(model::StoryData& story);

class Novel {
public:
    explicit Novel(const Shape& shape = {});
    QString folder;
    model::StoryData story;  // as saved
    // A path for other files beside the project, removed with it.
    QString path(const QString& name) const { return temp_.filePath(name); }

private:
    QTemporaryDir temp_;
};

}  // namespace benchnovel
