#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <set>

#include "model/story.h"

// The project index, project.quillary: the story's outline and bible as
// pretty-printed UTF-8 JSON with a fixed key order, so that two versions
// diff line by line. docs/project-format.md describes every field.
namespace project {

// The index format this program writes. Older formats are read and migrated;
// newer ones are refused.
inline constexpr int FormatVersion = 1;

// The largest word goal a book or a scene may have.
inline constexpr int MaxWordGoal = 100'000'000;

// The program's version ("0.2.1.0"), written into every index.
QString programVersion();

struct ProjectInfo {
    QString name;
    QString author;

    bool operator==(const ProjectInfo&) const = default;
};

// Settings that belong to the project rather than to the author's account.
struct ProjectSettings {
    QString spellingLanguage;
    QStringList wordList;  // the project's personal words
    // "urn:uuid:…", made once for the project: e-books exported from it
    // keep it through renames, and two books of one title differ.
    QString bookIdentifier;
    // The words the book should reach (0: no goal), by `deadline` when
    // that is a date.
    int wordGoal = 0;
    QDate deadline;
    // The manuscript title page's corner: name, address, telephone, mail,
    // one a line.
    QStringList contactLines;
    // The e-book's cover: the name of an image file in the project folder
    // ("cover.jpg"), empty for none.
    QString coverImage;

    bool operator==(const ProjectSettings&) const = default;
};

struct IndexContent {
    ProjectInfo info;
    ProjectSettings settings;
    model::StoryData story;

    bool operator==(const IndexContent&) const = default;
};

struct IndexRead {
    // Nothing when the index cannot be read at all; `error` says why.
    std::optional<IndexContent> content;
    QString error;
    // What was repaired, defaulted or left out, one line each, for the user.
    QStringList notes;
    int format = 0;   // as the file gave it (0 when it gave none)
    QString program;  // the program version that wrote it, as given
    // Scenes given a new identifier because theirs was out of range, with
    // the number they had: their text is still in the file of that number.
    std::map<int, qint64> formerSceneIds;
};

// Reads an index. Never throws and never fails on odd content: a file that
// is empty, not JSON, or not a JSON object is an error; so is a format newer
// than FormatVersion. Everything else (fields of the wrong type, unknown or
// missing fields, identifiers out of range or used twice, records that are
// no objects) is repaired or defaulted, with a note for each. The story it
// gives is one that model::Story::load() accepts.
//
// Records given a fresh identifier get the lowest free one, outside
// `avoidIds` while others remain (the numbers of scene files on disk, so a
// repaired scene does not take the file of another).
IndexRead readIndex(QByteArrayView bytes, const std::set<int>& avoidIds = {});

// The index for `content`, in the current format.
QByteArray writeIndex(const IndexContent& content);

// The scene file's name for an identifier: "scene<Id>.rtf".
QString sceneFileName(int id);

}  // namespace project
