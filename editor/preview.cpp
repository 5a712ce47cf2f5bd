#include "editor/preview.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextEdit>

#include "editor/commands.h"
#include "editor/paragraphformat.h"

namespace editor {

namespace {

// Adds a line at the end as its own paragraph, in the paragraph and insertion
// formats in force; the caret ends in the empty paragraph after it.
void appendLine(QTextEdit* preview, const QString& text) {
    const QTextCharFormat insertion = preview->currentCharFormat();
    QTextCursor cursor = preview->textCursor();
    if (!cursor.atEnd()) cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, insertion);
    cursor.insertBlock(cursor.blockFormat(), insertion);
    preview->setTextCursor(cursor);
    preview->setCurrentCharFormat(insertion);
}

void appendHeading(QTextEdit* preview, int points, const QString& title,
                   const QString& description) {
    preview->setFontPointSize(points);
    QTextCharFormat bold;
    setStyle(bold, styleOf(preview->currentCharFormat()) | Bold);
    preview->mergeCurrentCharFormat(bold);
    preview->setAlignment(Qt::AlignHCenter);
    appendLine(preview, title);
    preview->setAlignment(Qt::AlignLeft);
    appendLine(preview, description);
}

}  // namespace

void updatePreview(QTextEdit* preview, bool chapterDown, bool sceneDown) {
    if (!preview) return;
    if (!chapterDown && !sceneDown) {
        preview->hide();
        return;
    }
    preview->show();
    // Erasing starts again from the default format, so every rebuild looks
    // the same whatever the previous one left at the caret.
    preview->clear();
    preview->setCurrentCharFormat(QTextCharFormat());
    preview->setFixedHeight(chapterDown && sceneDown ? PreviewHeightBoth : PreviewHeightOne);
    if (chapterDown)
        appendHeading(preview, Header2Points, QCoreApplication::translate("Preview", "Chapter 1"),
                      QCoreApplication::translate("Preview", "[Chapter description]"));
    if (sceneDown)
        appendHeading(preview, Header3Points, QCoreApplication::translate("Preview", "Scene 1"),
                      QCoreApplication::translate("Preview", "[Scene description]"));
}

}  // namespace editor
