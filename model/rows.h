#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "model/records.h"

namespace model {

// The five lists that show the story. A scene list shows the scenes of one
// chapter, named by its identifier.
enum class ListKind : std::uint8_t { Chapters, Scenes, Characters, Locations, Items };

struct ListRef {
    ListKind kind = ListKind::Chapters;
    int chapterId = -1;  // Scenes only

    static ListRef chapters() { return {ListKind::Chapters, -1}; }
    static ListRef scenes(int chapterId) { return {ListKind::Scenes, chapterId}; }
    static ListRef characters() { return {ListKind::Characters, -1}; }
    static ListRef locations() { return {ListKind::Locations, -1}; }
    static ListRef items() { return {ListKind::Items, -1}; }

    bool operator==(const ListRef&) const = default;
};

// One list row: the caption cell and the sub-item cells after it; a marked
// row (a locked scene) shows its list's mark in place of the usual image.
struct Row {
    QString caption;
    QStringList subItems;
    bool marked = false;

    bool operator==(const Row&) const = default;
};

// Chapter row: Name; Scenes, Words, Total, ShortDesc, Id.
Row chapterRow(const TChapter& chapter);
// Scene row: Name; ShortDesc, Words, Total, status word, Id, FileName,
// ChapterId; marked when the scene is locked.
Row sceneRow(const TScene& scene);
// Character row: ShortName; FullName, ShortDesc, Id.
Row characterRow(const TCharacter& character);
// Location and item rows: ShortName; LongName, ShortDesc, Id.
Row placeRow(const TLocation& place);

// Statuses as the author reads them: "Normal", "Unused" for chapters;
// "Outline", "Draft", "Edit 1", "Edit 2", "Done", "Unused" for scenes.
QString chapterStatusText(TChapterStatus status);
QString sceneStatusText(TSceneStatus status);
// All of them in the order of their enumeration, for a picker whose index
// is the status.
QStringList chapterStatusTexts();
QStringList sceneStatusTexts();
// "Female Major" ... "Other Minor", in the order of TGender.
QStringList genderTexts();
// The same in the user's language, for the windows; the English texts above
// are what exported files and the project's own files hold.
QString chapterStatusCaption(TChapterStatus status);
QString sceneStatusCaption(TSceneStatus status);
QStringList chapterStatusCaptions();
QStringList sceneStatusCaptions();
QStringList genderCaptions();

}  // namespace model

Q_DECLARE_METATYPE(model::ListRef)
