#include "dialogs/addscenesform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "main/rowcommands.h"
#include "platform/dialogs.h"
#include "platform/reportlist.h"
#include "story/records.h"

// Only AddScene creates a record. The other operations change rows alone,
// until the chapter selection rebuilds the list from the records.

void TMainForm::AddScene() {
    if (ListView2->selectedCount() != 1) {
        platform::Dialogs::warning(
            QStringLiteral("Please select only one chapter to add scenes to."));
        return;
    }
    // Read the chapter's ID cell before anything changes: a row of the
    // multiple add has none, and that failure must spend no record and no
    // identifier.
    const int chapterId = ListView2->subItem(ListView2->selectedRows().front(), 4).toInt();
    StoryState& s = story();
    requireFreeId();
    const int index = s.SceneCount;
    ++s.SceneCount;
    s.Scenes.resize(size_t(s.SceneCount));
    TScene& scene = s.Scenes[size_t(index)];
    scene.Id = NewId();
    scene.ChapterId = chapterId;
    scene.Name = QStringLiteral("Scene %1").arg(s.SceneCount);
    scene.ShortDesc = QStringLiteral("ShortDesc");
    scene.Words = 0;
    scene.Total = 0;
    scene.FileName = QStringLiteral("scene%1.rtf").arg(scene.Id);
    scene.Status = TSceneStatus::Outline;
    ListView1->addRow(scene.Name,
                      {scene.ShortDesc, QString::number(scene.Words), QString::number(scene.Total),
                       QStringLiteral("Outline"), QString::number(scene.Id), scene.FileName,
                       QString::number(scene.ChapterId)});
}

void TMainForm::AddScenes() {
    addPlaceholderRows(ListView1, AddScenesForm, QStringLiteral("Scene"));
}

void TMainForm::RenumberScenes() {
    renumberRows(ListView1, QStringLiteral("Scene"));
}

void TMainForm::DeleteScene() {
    confirmRemoveSelected(ListView1, QStringLiteral("There are no scenes selected."),
                          QStringLiteral("Are you want to delete the selected scene(s)?"));
}

bool TMainForm::ListView1DragOver(QObject*, QPoint) {
    return true;
}

void TMainForm::ListView1DragDrop(QObject* source, QPoint pos) {
    // Chapter rows dropped here are ignored without a word.
    if (source != ListView1) return;
    ListView1->moveSelected(ListView1->rowAt(pos));
}
