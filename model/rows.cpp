/*
 * Turns story records into the cells of list rows, and status and gender values into words. The
 * text functions return English literals that QT_TRANSLATE_NOOP only marks for translation. The
 * caption functions pass those same texts through translated() under a matching context, so a word
 * is defined in one place. Scene rows use the caption form, which ties their cells to the language
 * in use when the row is built.
 */
#include "model/rows.h"

#include <QCoreApplication>

namespace model {

Row chapterRow(const TChapter& chapter) {
    return {chapter.Name,
            {QString::number(chapter.Scenes), QString::number(chapter.Words),
             QString::number(chapter.Total), chapter.ShortDesc, QString::number(chapter.Id)}};
}

Row sceneRow(const TScene& scene) {
    return {scene.Name,
            {scene.ShortDesc, QString::number(scene.Words), QString::number(scene.Total),
             sceneStatusCaption(scene.Status), QString::number(scene.Id), scene.FileName,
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
            return QString::fromLatin1(QT_TRANSLATE_NOOP("ChapterStatus", "Normal"));
        case TChapterStatus::UnusedChapter:
            return QString::fromLatin1(QT_TRANSLATE_NOOP("ChapterStatus", "Unused"));
    }
    // A value outside the enumeration (a damaged file) still shows something.
    return QString::number(int(status));
}

QString sceneStatusText(TSceneStatus status) {
    switch (status) {
        case TSceneStatus::Outline:
            return QString::fromLatin1(QT_TRANSLATE_NOOP("SceneStatus", "Outline"));
        case TSceneStatus::Draft:
            return QString::fromLatin1(QT_TRANSLATE_NOOP("SceneStatus", "Draft"));
        case TSceneStatus::Edit1:
            return QString::fromLatin1(QT_TRANSLATE_NOOP("SceneStatus", "Edit 1"));
        case TSceneStatus::Edit2:
            return QString::fromLatin1(QT_TRANSLATE_NOOP("SceneStatus", "Edit 2"));
        case TSceneStatus::Done:
            return QString::fromLatin1(QT_TRANSLATE_NOOP("SceneStatus", "Done"));
        case TSceneStatus::UnusedScene:
            return QString::fromLatin1(QT_TRANSLATE_NOOP("SceneStatus", "Unused"));
    }
    // As for chapters, an unknown status becomes its number, so 9 reads "9".
    return QString::number(int(status));
}

QStringList chapterStatusTexts() {
    return {chapterStatusText(TChapterStatus::Normal),
            chapterStatusText(TChapterStatus::UnusedChapter)};
}

QStringList sceneStatusTexts() {
    QStringList texts;
    // Counts through the enumeration from 0 and stops at UnusedScene, so a status numbered after
    // it would be missing from the list.
    for (int s = 0; s <= int(TSceneStatus::UnusedScene); ++s)
        texts << sceneStatusText(TSceneStatus(s));
    return texts;
}

QStringList genderTexts() {
    // A gender's index here is its value, so the order must not change.
    return {QString::fromLatin1(QT_TRANSLATE_NOOP("Gender", "Female Major")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("Gender", "Female Minor")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("Gender", "Male Major")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("Gender", "Male Minor")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("Gender", "Other Major")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("Gender", "Other Minor"))};
}

namespace {

QStringList translated(const char* context, QStringList texts) {
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and translate() returns the English text. The temporary byte array lives until the call
    // ends, which keeps the pointer valid.
    for (QString& t : texts) t = QCoreApplication::translate(context, t.toLatin1().constData());
    return texts;
}

}  // namespace

QString chapterStatusCaption(TChapterStatus status) {
    // The result has as many entries as the input, here one, so front() is valid.
    return translated("ChapterStatus", {chapterStatusText(status)}).front();
}

QString sceneStatusCaption(TSceneStatus status) {
    return translated("SceneStatus", {sceneStatusText(status)}).front();
}

QStringList chapterStatusCaptions() {
    return translated("ChapterStatus", chapterStatusTexts());
}

QStringList sceneStatusCaptions() {
    return translated("SceneStatus", sceneStatusTexts());
}

QStringList genderCaptions() {
    return translated("Gender", genderTexts());
}

}  // namespace model
