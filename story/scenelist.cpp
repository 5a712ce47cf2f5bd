#include "dialogs/addscenesform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/dialogs.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "story/records.h"
#include "story/rowmove.h"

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
    AddScenesForm->SpinEdit1->setValue(1);
    AddScenesForm->exec();
    // Only the count matters, however the dialog was closed: Cancel sets it to 0.
    const int n = AddScenesForm->SpinEdit1->value();
    for (int i = 1; i <= n; ++i)
        ListView1->addRow(QStringLiteral("Scene %1").arg(i),
                          {QStringLiteral("Subitem1"), QStringLiteral("Subitem2")});
}

void TMainForm::RenumberScenes() {
    for (int pos = 0; pos < ListView1->rowCount(); ++pos)
        ListView1->setCaption(pos, QStringLiteral("Scene %1").arg(pos + 1));
}

void TMainForm::DeleteScene() {
    if (ListView1->selectedCount() == 0) {
        platform::Dialogs::error(QStringLiteral("There are no scenes selected."));
        return;
    }
    if (!platform::Dialogs::warningYesNo(
            QStringLiteral("Are you want to delete the selected scene(s)?")))
        return;
    removeSelectedRows(*ListView1);
}

bool TMainForm::ListView1DragOver(QObject*, QPoint) { return true; }

void TMainForm::ListView1DragDrop(QObject* source, QPoint pos) {
    // Chapter rows dropped here are ignored without a word.
    if (source != ListView1) return;
    moveSelectedRows(*ListView1, ListView1->rowAt(pos));
}
