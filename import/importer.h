#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "import/peers.h"
#include "import/source.h"
#include "import/split.h"

namespace model {
class Story;
}

// Bringing manuscripts into a new project: read every file, split it into
// chapters and scenes (what a preview shows), then write the project.
namespace importer {

// The kind of manuscript a file holds, from its first bytes and its name:
// "DOCX", "ODT", "RTF", "Markdown", "HTML" or "text".
QString formatOf(const QString& path);
// Reads one file of any kind above. Throws ImportError. (Other programs'
// projects are folders or project files: see import/peers.h.)
Source readSource(const QString& path, const QString& encoding = {});

struct Plan {
    std::vector<ChapterDraft> chapters;
    BibleDrafts bible;      // from other programs' projects
    QString title, author;  // from the first file that states them
    Losses losses;
    QStringList notes;     // each prefixed with its file's name
    QStringList formats;   // of each file, in order
    int sourceWords = 0;   // counted in what the readers read
    int titleWords = 0;    // of them, in titles the project is named after
    int statedWords = -1;  // what the files record, when all of them do
    int scenes() const;
};

// Reads and splits the files, one after another; a file that has no
// chapter heading becomes one chapter named after it. A project of another
// program (its folder or project file) brings its own chapters and scenes.
Plan plan(const QStringList& files, SplitRule rule, const QString& encoding = {});

struct Made {
    QString folder;
    QString name;
    int chapters = 0, scenes = 0;
    int textWords = 0;  // in the scenes
    int nameWords = 0;  // in chapter and scene names taken from headings
    int bibleRecords = 0;
};

// Adds the plan's chapters after the story's last one, in one step of its
// history, and its bible records; `texts` gets the new scenes' texts (RTF)
// by identifier. Throws model::StoryError when the story has no room.
Made addTo(model::Story& story, const Plan& plan, std::map<int, QByteArray>& texts);

// Makes a new project of the plan in `folder` (absent or empty), its scene
// texts written as the editor's own files. Throws project::ProjectError.
Made make(const Plan& plan, const QString& folder, const QString& name, const QString& author);

// "Into the bible: 2 character(s), ...", or empty when the plan has none.
QString bibleSummary(const Plan& plan);

// What was made and what did not come along as it was, for the author.
QStringList summary(const Plan& plan, const Made& made);

}  // namespace importer
