#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "import/source.h"
#include "import/split.h"

// Bringing manuscripts into a new project: read every file, split it into
// chapters and scenes (what a preview shows), then write the project.
namespace importer {

// The kind of manuscript a file holds, from its first bytes and its name:
// "DOCX", "ODT", "RTF", "Markdown", "HTML" or "text".
QString formatOf(const QString& path);
// Reads one file of any kind above. Throws ImportError.
Source readSource(const QString& path, const QString& encoding = {});

struct Plan {
    std::vector<ChapterDraft> chapters;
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
// chapter heading becomes one chapter named after it.
Plan plan(const QStringList& files, SplitRule rule, const QString& encoding = {});

struct Made {
    QString folder;
    QString name;
    int chapters = 0, scenes = 0;
    int textWords = 0;  // in the scenes
    int nameWords = 0;  // in chapter and scene names taken from headings
};

// Makes a new project of the plan in `folder` (absent or empty), its scene
// texts written as the editor's own files. Throws project::ProjectError.
Made make(const Plan& plan, const QString& folder, const QString& name, const QString& author);

// What was made and what did not come along as it was, for the author.
QStringList summary(const Plan& plan, const Made& made);

}  // namespace importer
