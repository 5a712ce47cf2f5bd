#include <QCoreApplication>
#include <algorithm>

#include "dialogs/addscenesform.h"
#include "dialogs/manageforms.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "main/rowcommands.h"
#include "model/story.h"
#include "platform/dialogs.h"
#include "platform/reportlist.h"
#include "session/projectsession.h"

// Each operation asks the story for its change; the scene list, which shows
// the scenes of one chapter, follows from the story's notices.

namespace {

// The one chapter selected in the chapter list, or -1 after the warning.
int chapterToAddTo(const platform::ReportList* chapters) {
    if (chapters->selectedCount() != 1) {
        platform::Dialogs::warning(QCoreApplication::translate(
            "TMainForm", "Please select only one chapter to add scenes to."));
        return -1;
    }
    return rowId(chapters, chapters->selectedRows().front());
}

}  // namespace

void TMainForm::AddScene() {
    const int chapterId = chapterToAddTo(ListView2);
    if (chapterId != -1) story().addScenes(chapterId, 1);
}

void TMainForm::AddScenes() {
    const int n = askCount(AddScenesForm);
    if (n <= 0) return;
    const int chapterId = chapterToAddTo(ListView2);
    if (chapterId != -1) story().addScenes(chapterId, n);
}

void TMainForm::RenumberScenes() {
    if (shownChapterId_ != -1) story().renumberScenes(shownChapterId_);
}

void TMainForm::DeleteScene() {
    const QList<int> ids = confirmDeleteSelected(
        ListView1, QCoreApplication::translate("TMainForm", "There are no scenes selected."),
        QCoreApplication::translate("TMainForm", "Are you want to delete the selected scene(s)?"));
    if (!ids.isEmpty()) story().deleteScenes(ids);
}

void TMainForm::ManageScenes() {
    // The scenes of the chapter the scene list shows; none when it shows none.
    ScenesForm->setScenes(story().scenesOf(shownChapterId_));
    while (ScenesForm->exec() == QDialog::Accepted) {
        try {
            story().applyOutlineEdits({}, ScenesForm->scenes());
            return;
        } catch (const model::StoryError& e) {
            platform::Dialogs::error(e.text());
        }
    }
}

void TMainForm::NewSceneAfter() {
    const TScene* shown = story().findScene(session().shownId());
    int chapterId = -1;
    int at = -1;
    if (shown) {
        chapterId = shown->ChapterId;
        const std::vector<TScene>& scenes = story().scenesOf(chapterId);
        at = int(std::find(scenes.begin(), scenes.end(), *shown) - scenes.begin()) + 1;
    } else {
        chapterId = chapterToAddTo(ListView2);
        if (chapterId == -1) return;
    }
    const QList<int> added = story().addScenes(chapterId, 1, at);
    ShowText(added.front(), 0, 0);
}

namespace {

// The scene `step` places from the shown one in book order, or -1 past
// either end. With no scene shown the steps count from the edge of the
// chapter the scene list shows (the book's edge when it shows none).
int sceneBeside(const model::Story& story, int shownId, int chapterId, int step) {
    std::vector<int> order;
    // Without a shown scene: just before the book (going on) or after it
    // (going back), or the same around the chapter shown.
    int from = step > 0 ? -1 : IdMax;
    bool found = false;
    for (const model::ChapterEntry& c : story.chapters()) {
        const bool edge = !found && c.chapter.Id == chapterId;
        if (edge && step > 0) from = int(order.size()) - 1;
        for (const TScene& s : c.scenes) {
            if (s.Id == shownId) {
                from = int(order.size());
                found = true;
            }
            order.push_back(s.Id);
        }
        if (edge && !found && step < 0) from = int(order.size());
    }
    from = std::min(from, int(order.size()));
    const int to = from + step;
    return to >= 0 && to < int(order.size()) ? order[size_t(to)] : -1;
}

}  // namespace

void TMainForm::PreviousScene() {
    const int id = sceneBeside(story(), session().shownId(), shownChapterId_, -1);
    if (id != -1) ShowText(id, 0, 0);
}

void TMainForm::NextScene() {
    const int id = sceneBeside(story(), session().shownId(), shownChapterId_, 1);
    if (id != -1) ShowText(id, 0, 0);
}

void TMainForm::RenameScene(int row, const QString& name) {
    story().rename(rowId(ListView1, row), name);
}

bool TMainForm::ListView1DragOver(QObject*, QPoint) {
    return true;
}

void TMainForm::ListView1DragDrop(QObject* source, QPoint pos) {
    // Rows of other lists dropped here are ignored without a word.
    if (source != ListView1) return;
    const int dropRow = ListView1->rowAt(pos);
    story().moveScenes(selectedIds(ListView1), dropRow < 0 ? -1 : rowId(ListView1, dropRow));
    ListView1->clearSelection();
}
