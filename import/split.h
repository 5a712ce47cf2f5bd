#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "import/source.h"

namespace importer {

// Where chapters and scenes begin:
//   auto      chapters at top-level headings and chapter lines ("Chapter 7",
//             "CHAPTER SEVEN", "Prologue"); scenes at second-level headings
//             and scene breaks (***, * * *, #, ~, a centred ornament, two or
//             more blank lines)
//   headings  chapters and scenes at headings only; breaks stay in the text
//   breaks    chapters as for auto; scenes at scene breaks only
//   none      each file one chapter of one scene
enum class SplitRule { Auto, Headings, Breaks, None };

std::optional<SplitRule> splitRuleNamed(const QString& name);
QString splitRuleName(SplitRule rule);

struct SceneDraft {
    QString name;  // from its heading, else empty
    std::vector<Paragraph> paragraphs;
    QString shortDesc;  // a synopsis the source gives, else empty
};

struct ChapterDraft {
    QString name;
    bool fromHeading = false;  // else named after its file
    std::vector<SceneDraft> scenes;
    QString shortDesc;
};

// Splits one source into chapters. What comes before the first chapter
// heading becomes a first chapter named `untitled` (when it holds any
// text). Headings that start a chapter or scene give its name and are not
// kept in its text. Throws ImportError when the chapters and scenes are
// more than a project holds.
std::vector<ChapterDraft> split(const Source& source, SplitRule rule, const QString& untitled);

// Whether a paragraph reads as a chapter line or as a scene break.
bool isChapterLine(const QString& text);
bool isSceneBreak(const Paragraph& paragraph);

}  // namespace importer
