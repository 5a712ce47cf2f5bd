#include "dialogs/addchaptersform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/dialogs.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "story/records.h"
#include "story/rowmove.h"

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
    ListView2->addRow(chapter.Name, {QString::number(chapter.Scenes), QString::number(chapter.Words),
                                     QString::number(chapter.Total), chapter.ShortDesc,
                                     QString::number(chapter.Id)});
}

void TMainForm::AddChapters() {
    AddChaptersForm->SpinEdit1->setValue(1);
    AddChaptersForm->exec();
    // Only the count matters, however the dialog was closed: Cancel sets it to 0.
    const int n = AddChaptersForm->SpinEdit1->value();
    for (int i = 1; i <= n; ++i)
        ListView2->addRow(QStringLiteral("Chapter %1").arg(i),
                          {QStringLiteral("Subitem1"), QStringLiteral("Subitem2")});
}

void TMainForm::RenumberChapters() {
    for (int pos = 0; pos < ListView2->rowCount(); ++pos)
        ListView2->setCaption(pos, QStringLiteral("Chapter %1").arg(pos + 1));
}

void TMainForm::DeleteChapter() {
    if (ListView2->selectedCount() == 0) {
        platform::Dialogs::error(QStringLiteral("There are no chapters selected."));
        return;
    }
    if (!platform::Dialogs::warningYesNo(
            QStringLiteral("Are you want to delete the selected chapter(s)?")))
        return;
    removeSelectedRows(*ListView2);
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

bool TMainForm::ListView2DragOver(QObject*, QPoint) { return true; }

void TMainForm::ListView2DragDrop(QObject* source, QPoint pos) {
    if (source != ListView2) {
        platform::Dialogs::message(QStringLiteral("Senter != Source"));
        return;
    }
    moveSelectedRows(*ListView2, ListView2->rowAt(pos));
}
