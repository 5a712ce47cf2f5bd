#pragma once

#include <QString>
#include <vector>

#include "import/source.h"
#include "import/split.h"

// Other writing programs' projects: their books, already in chapters and
// scenes, and their character and world notes, which go into the bible.
namespace importer {

struct BibleDraft {
    QString name;
    QString shortDesc;
    QString description;  // plain text
};

struct BibleDrafts {
    std::vector<BibleDraft> characters, locations, items;
    size_t size() const { return characters.size() + locations.size() + items.size(); }
};

struct PeerProject {
    QString format;  // "novelWriter", "Manuskript" or "Scrivener"
    QString title, author;
    std::vector<ChapterDraft> chapters;
    BibleDrafts bible;
    Losses losses;
    QStringList notes;
    int sourceWords = 0;  // of the texts read, and of the names they gave
};

// The program whose project `path` is (its folder, or the project file in
// it), else empty: "novelWriter", "Manuskript" or "Scrivener".
QString peerFormatOf(const QString& path);

// Reads a project of another program. Texts that cannot be read (missing,
// a link out of the project, too large) come in empty and are said in the
// notes; a project file that cannot be read, or one past the bounds, throws
// ImportError. The split rule divides novelWriter's texts, which mark
// chapters and scenes with headings; the others' binders divide theirs.
PeerProject readPeerProject(const QString& path, SplitRule rule);

}  // namespace importer
