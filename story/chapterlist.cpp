#include <QCoreApplication>

#include "dialogs/addchaptersform.h"
#include "dialogs/manageforms.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "main/rowcommands.h"
#include "model/story.h"
#include "platform/dialogs.h"
#include "platform/reportlist.h"
#include "session/backupkeeper.h"

// Each operation asks the story for its change; the chapter list follows
// from the story's notices.

void TMainForm::AddChapter() {
    story().addChapters(1);
}

void TMainForm::AddChapters() {
    const int n = askCount(AddChaptersForm);
    if (n > 0) story().addChapters(n);
}

void TMainForm::RenumberChapters() {
    story().renumberChapters();
}

void TMainForm::DeleteChapter() {
    const QList<int> ids = confirmDeleteSelected(
        ListView2, QCoreApplication::translate("TMainForm", "There are no chapters selected."),
        QCoreApplication::translate("TMainForm",
                                    "Are you want to delete the selected chapter(s)?"));
    if (ids.isEmpty()) return;
    // A chapter takes its scenes along: the project as it was is kept first.
    backups().snapshotNow();
    story().deleteChapters(ids);
}

void TMainForm::ManageChapters() {
    std::vector<TChapter> chapters;
    chapters.reserve(story().chapters().size());
    for (const model::ChapterEntry& entry : story().chapters()) chapters.push_back(entry.chapter);
    ChaptersForm->setChapters(chapters);
    // A refused edit (an empty name) is reported and the dialog shown again
    // with the author's edits still in it.
    while (ChaptersForm->exec() == QDialog::Accepted) {
        try {
            story().applyOutlineEdits(ChaptersForm->chapters(), {});
            return;
        } catch (const model::StoryError& e) {
            platform::Dialogs::error(e.text());
        }
    }
}

void TMainForm::RenameChapter(int row, const QString& name) {
    story().rename(rowId(ListView2, row), name);
}

void TMainForm::ListView2SelectItem() {
    if (ListView2->selectedCount() != 1) return;
    showScenesOf(rowId(ListView2, ListView2->selectedRows().front()));
}

bool TMainForm::ListView2DragOver(QObject*, QPoint) {
    return true;
}

void TMainForm::ListView2DragDrop(QObject* source, QPoint pos) {
    const int dropRow = ListView2->rowAt(pos);
    if (source == ListView2) {
        story().moveChapters(selectedIds(ListView2), dropRow < 0 ? -1 : rowId(ListView2, dropRow));
        // A drop leaves no row selected, also when nothing moved.
        ListView2->clearSelection();
    } else if (source == ListView1 && dropRow >= 0) {
        // Scenes dropped on a chapter go to the end of it.
        const QList<int> scenes = selectedIds(ListView1);
        if (!scenes.isEmpty()) story().moveScenesToChapter(scenes, rowId(ListView2, dropRow));
    }
}
