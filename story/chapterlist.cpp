#include "dialogs/addchaptersform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "main/rowcommands.h"
#include "platform/dialogs.h"
#include "platform/reportlist.h"
#include "story/records.h"

// Only AddChapter creates a record; every other operation here changes rows
// alone, and nothing rebuilds the chapter list from the records.

void TMainForm::AddChapter() {
    StoryState& s = story();
    requireFreeId();  // a full pool must not leave a record without identifier
    const int index = s.ChapterCount;
    ++s.ChapterCount;
    s.Chapters.resize(size_t(s.ChapterCount));
    TChapter& chapter = s.Chapters[size_t(index)];
    chapter.Id = NewId();
    chapter.Name = QStringLiteral("Chapter %1").arg(s.ChapterCount);
    chapter.Scenes = 0;
    chapter.Words = 0;
    chapter.Total = 0;
    chapter.ShortDesc = QStringLiteral("ShortDesc");
    chapter.Status = TChapterStatus::Normal;
    ListView2->addRow(chapter.Name, {QString::number(chapter.Scenes),
                                     QString::number(chapter.Words), QString::number(chapter.Total),
                                     chapter.ShortDesc, QString::number(chapter.Id)});
}

void TMainForm::AddChapters() {
    addPlaceholderRows(ListView2, AddChaptersForm, QStringLiteral("Chapter"));
}

void TMainForm::RenumberChapters() {
    renumberRows(ListView2, QStringLiteral("Chapter"));
}

void TMainForm::DeleteChapter() {
    confirmRemoveSelected(ListView2, QStringLiteral("There are no chapters selected."),
                          QStringLiteral("Are you want to delete the selected chapter(s)?"));
}

void TMainForm::ListView2SelectItem() {
    if (ListView2->selectedCount() != 1) return;
    // Throws for a row of the multiple add, which has no ID cell; the scene
    // list is left as it was.
    const int chapterId = ListView2->subItem(ListView2->selectedRows().front(), 4).toInt();
    const StoryState& s = story();
    const QString chapterCell = QString::number(chapterId);
    const QString outline = QStringLiteral("Outline");
    std::vector<platform::ReportList::Row> rows;
    for (int i = 0; i < s.SceneCount; ++i) {
        const TScene& scene = s.Scenes[size_t(i)];
        if (scene.ChapterId != chapterId) continue;
        rows.push_back(
            {scene.Name,
             {scene.ShortDesc, QString::number(scene.Words), QString::number(scene.Total), outline,
              QString::number(scene.Id), scene.FileName, chapterCell}});
    }
    ListView1->clearRows();
    ListView1->addRows(rows);
}

bool TMainForm::ListView2DragOver(QObject*, QPoint) {
    return true;
}

void TMainForm::ListView2DragDrop(QObject* source, QPoint pos) {
    if (source != ListView2) {
        platform::Dialogs::message(QStringLiteral("Senter != Source"));
        return;
    }
    ListView2->moveSelected(ListView2->rowAt(pos));
}
