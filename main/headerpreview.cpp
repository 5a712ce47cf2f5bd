#include <QToolButton>

#include "editor/preview.h"
#include "main/mainform.h"

void TMainForm::UpdateChapterScene() {
    const QToolButton* chapter = button(QStringLiteral("ToolButton54"));
    const QToolButton* scene = button(QStringLiteral("ToolButton55"));
    editor::updatePreview(RichEdit3, chapter && chapter->isChecked(), scene && scene->isChecked());
}
