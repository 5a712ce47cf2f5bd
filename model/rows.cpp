#include "model/rows.h"

namespace model {

Row chapterRow(const TChapter& chapter) {
    return {chapter.Name,
            {QString::number(chapter.Scenes), QString::number(chapter.Words),
             QString::number(chapter.Total), chapter.ShortDesc, QString::number(chapter.Id)}};
}

Row sceneRow(const TScene& scene) {
    return {scene.Name,
            {scene.ShortDesc, QString::number(scene.Words), QString::number(scene.Total),
             sceneStatusText(scene.Status), QString::number(scene.Id), scene.FileName,
             QString::number(scene.ChapterId)},
            scene.Locked};
}

Row characterRow(const TCharacter& character) {
    return {character.ShortName,
            {character.FullName, character.ShortDesc, QString::number(character.Id)}};
}

Row placeRow(const TLocation& place) {
    return {place.ShortName, {place.LongName, place.ShortDesc, QString::number(place.Id)}};
}

QString chapterStatusText(TChapterStatus status) {
    switch (status) {
        case TChapterStatus::Normal:
            return QStringLiteral("Normal");
        case TChapterStatus::UnusedChapter:
            return QStringLiteral("Unused");
    }
    // A value outside the enumeration (a damaged file) still shows something.
    return QString::number(int(status));
}

QString sceneStatusText(TSceneStatus status) {
    switch (status) {
        case TSceneStatus::Outline:
            return QStringLiteral("Outline");
        case TSceneStatus::Draft:
            return QStringLiteral("Draft");
        case TSceneStatus::Edit1:
            return QStringLiteral("Edit 1");
        case TSceneStatus::Edit2:
            return QStringLiteral("Edit 2");
        case TSceneStatus::Done:
            return QStringLiteral("Done");
        case TSceneStatus::UnusedScene:
            return QStringLiteral("Unused");
    }
    return QString::number(int(status));
}

QStringList chapterStatusTexts() {
    return {chapterStatusText(TChapterStatus::Normal),
            chapterStatusText(TChapterStatus::UnusedChapter)};
}

QStringList sceneStatusTexts() {
    QStringList texts;
    for (int s = 0; s <= int(TSceneStatus::UnusedScene); ++s)
        texts << sceneStatusText(TSceneStatus(s));
    return texts;
}

QStringList genderTexts() {
    return {QStringLiteral("Female Major"), QStringLiteral("Female Minor"),
            QStringLiteral("Male Major"),   QStringLiteral("Male Minor"),
            QStringLiteral("Other Major"),  QStringLiteral("Other Minor")};
}

}  // namespace model
