#include "editor/commands.h"

#include <QFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <limits>

namespace editor {

namespace {

constexpr double Unchanged = std::numeric_limits<double>::quiet_NaN();

// The style of the selection's first character with `flag` added.
QTextCharFormat styleWith(QTextEdit* edit, Style flag) {
    QTextCharFormat modifier;
    setStyle(modifier, styleOf(reportedCharFormat(edit->textCursor())) | flag);
    return modifier;
}

QFont editorFont() {
    // Tahoma where installed; otherwise the font database substitutes the
    // closest sans-serif face.
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(NormalPoints);
    // Text that needs no shaping (Latin, Greek, Cyrillic...) is laid out from
    // the plain glyph advances, without kerning or ligatures, as classic
    // word-processor controls draw it. Re-laying out a novel-length scene
    // after a format change then takes about half the time; scripts that need
    // shaping are still shaped.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace

void addStyle(QTextEdit* edit, StyleFlag flag) {
    if (!edit) return;
    edit->mergeCurrentCharFormat(styleWith(edit, flag));
}

void header(QTextEdit* edit, int points) {
    if (!edit) return;
    QTextCharFormat modifier = styleWith(edit, Bold);
    modifier.setFontPointSize(points);
    edit->mergeCurrentCharFormat(modifier);
}

void normalText(QTextEdit* edit) {
    if (!edit) return;
    QTextCursor cursor = edit->textCursor();
    cursor.beginEditBlock();
    QTextCharFormat modifier;
    modifier.setFontPointSize(NormalPoints);
    setStyle(modifier, 0);
    edit->mergeCurrentCharFormat(modifier);
    setIndentOffset(cursor, Unchanged, 0.0);
    setNumbering(cursor, Numbering::None);
    cursor.endEditBlock();
}

void bullets(QTextEdit* edit) {
    if (!edit) return;
    QTextCursor cursor = edit->textCursor();
    cursor.beginEditBlock();
    const QTextBlock first = cursor.document()->findBlock(cursor.selectionStart());
    if (offsetOf(first) < BulletOffsetPoints)
        setIndentOffset(cursor, Unchanged, BulletOffsetPoints);
    setNumbering(cursor, Numbering::Bullet);
    cursor.endEditBlock();
}

void align(QTextEdit* edit, Qt::Alignment alignment) {
    if (!edit) return;
    QTextBlockFormat modifier;
    modifier.setAlignment(alignment);
    edit->textCursor().mergeBlockFormat(modifier);
}

void cut(QTextEdit* edit) {
    if (edit) edit->cut();
}
void copy(QTextEdit* edit) {
    if (edit) edit->copy();
}
void paste(QTextEdit* edit) {
    if (edit) edit->paste();
}
void undo(QTextEdit* edit) {
    if (edit) edit->undo();
}
void redo(QTextEdit* edit) {
    if (edit) edit->redo();
}

void setupSceneEditor(QTextEdit* edit) {
    edit->setReadOnly(false);
    edit->setAcceptRichText(true);
    edit->setTabChangesFocus(false);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Zoom 100 %: the document draws at the font's own size.
    edit->setFont(editorFont());
    edit->document()->setDefaultFont(editorFont());
    QTextCharFormat format;
    format.setFont(editorFont());
    setStyle(format, 0);
    edit->setCurrentCharFormat(format);
}

void setupPreview(QTextEdit* preview) {
    preview->setReadOnly(true);
    preview->setLineWrapMode(QTextEdit::WidgetWidth);
    preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    preview->setFont(editorFont());
    preview->document()->setDefaultFont(editorFont());
    preview->hide();
}

void applyStartParagraph(QTextEdit* edit) {
    QTextDocument* document = edit->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    const QTextCharFormat insertion = edit->currentCharFormat();
    edit->clear();
    edit->setCurrentCharFormat(insertion);
    // Offset first, then indent, each on the caret's paragraph.
    setIndentOffset(edit->textCursor(), Unchanged, -10.0);
    setIndentOffset(edit->textCursor(), -10.0, Unchanged);
    document->setUndoRedoEnabled(undo);
}

}  // namespace editor
