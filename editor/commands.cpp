#include "editor/commands.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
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

// What a heading or Normal text changes: the selection, or with nothing
// selected the caret's whole paragraph.
QTextCursor selectionOrParagraph(const QTextCursor& caret) {
    QTextCursor cursor = caret;
    if (!cursor.hasSelection()) {
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    return cursor;
}

// Writes `modifier` over the selection; with nothing selected over the
// caret's paragraph, its paragraph mark (which an empty paragraph shows) and
// the insertion point, as one undo step.
void mergeParagraphFormat(QTextEdit* edit, const QTextCharFormat& modifier) {
    if (edit->textCursor().hasSelection()) {
        edit->mergeCurrentCharFormat(modifier);
        return;
    }
    QTextCursor cursor = selectionOrParagraph(edit->textCursor());
    cursor.beginEditBlock();
    cursor.mergeBlockCharFormat(modifier);
    if (cursor.hasSelection()) cursor.mergeCharFormat(modifier);
    cursor.endEditBlock();
    edit->mergeCurrentCharFormat(modifier);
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
    if (!edit || edit->isReadOnly()) return;
    edit->mergeCurrentCharFormat(styleWith(edit, flag));
}

void header(QTextEdit* edit, int points) {
    if (!edit || edit->isReadOnly()) return;
    QTextCharFormat modifier;
    setStyle(modifier,
             styleOf(reportedCharFormat(selectionOrParagraph(edit->textCursor()))) | Bold);
    modifier.setFontPointSize(points);
    mergeParagraphFormat(edit, modifier);
}

void normalText(QTextEdit* edit) {
    if (!edit || edit->isReadOnly()) return;
    QTextCursor cursor = edit->textCursor();
    cursor.beginEditBlock();
    QTextCharFormat modifier;
    modifier.setFontPointSize(NormalPoints);
    setStyle(modifier, 0);
    mergeParagraphFormat(edit, modifier);
    setIndentOffset(cursor, Unchanged, 0.0);
    setNumbering(cursor, Numbering::None);
    cursor.endEditBlock();
}

namespace {

void listOf(QTextEdit* edit, Numbering numbering) {
    if (!edit || edit->isReadOnly()) return;
    QTextCursor cursor = edit->textCursor();
    cursor.beginEditBlock();
    const QTextBlock first = cursor.document()->findBlock(cursor.selectionStart());
    if (offsetOf(first) < BulletOffsetPoints)
        setIndentOffset(cursor, Unchanged, BulletOffsetPoints);
    setNumbering(cursor, numbering);
    cursor.endEditBlock();
}

}  // namespace

void bullets(QTextEdit* edit) {
    listOf(edit, Numbering::Bullet);
}

void numberedList(QTextEdit* edit) {
    listOf(edit, Numbering::Numbered);
}

void toggleScript(QTextEdit* edit, QTextCharFormat::VerticalAlignment position) {
    if (!edit || edit->isReadOnly()) return;
    const bool on = reportedCharFormat(edit->textCursor()).verticalAlignment() == position;
    QTextCharFormat modifier;
    modifier.setVerticalAlignment(on ? QTextCharFormat::AlignNormal : position);
    edit->mergeCurrentCharFormat(modifier);
}

void align(QTextEdit* edit, Qt::Alignment alignment) {
    if (!edit || edit->isReadOnly()) return;
    QTextBlockFormat modifier;
    modifier.setAlignment(alignment);
    edit->textCursor().mergeBlockFormat(modifier);
}

void cut(QTextEdit* edit) {
    if (edit && !edit->isReadOnly()) edit->cut();
}
void copy(QTextEdit* edit) {
    if (edit) edit->copy();
}
void paste(QTextEdit* edit) {
    if (edit && !edit->isReadOnly()) edit->paste();
}
void undo(QTextEdit* edit) {
    if (edit && !edit->isReadOnly()) edit->undo();
}
void redo(QTextEdit* edit) {
    if (edit && !edit->isReadOnly()) edit->redo();
}

bool deleteSelection(QWidget* focused) {
    if (!focused) return false;
    // A spin box or an editable combo box types into a line edit of its own.
    if (auto* combo = qobject_cast<QComboBox*>(focused)) {
        if (!combo->isEditable()) return false;
        focused = combo->lineEdit();
    } else if (qobject_cast<QAbstractSpinBox*>(focused)) {
        focused = focused->findChild<QLineEdit*>();
    }
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        if (line->isReadOnly() || !line->hasSelectedText()) return false;
        line->del();
        return true;
    }
    const auto removeFrom = [](auto* text) {
        QTextCursor cursor = text->textCursor();
        if (text->isReadOnly() || !cursor.hasSelection()) return false;
        cursor.removeSelectedText();
        text->setTextCursor(cursor);
        return true;
    };
    if (auto* text = qobject_cast<QTextEdit*>(focused)) return removeFrom(text);
    if (auto* text = qobject_cast<QPlainTextEdit*>(focused)) return removeFrom(text);
    return false;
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
