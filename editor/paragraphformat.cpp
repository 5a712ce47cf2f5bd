/*
 * Reads and changes character and paragraph formatting in terms of a style mask, a point size, an
 * indent, an offset and a kind of numbering. The paragraph setters work on whole blocks, however
 * little of them is selected: each block's format is read, completed with both indent and offset,
 * changed, passed through deriveMargins() and written back. deriveMargins() is told whether the
 * block is in a list, so a change of numbering goes through it too. Each of these setters makes
 * one undo step.
 */
#include "editor/paragraphformat.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <cmath>

namespace editor {

namespace {

QTextBlock firstBlock(const QTextCursor& cursor) {
    return cursor.document()->findBlock(cursor.selectionStart());
}

// A selection that ends at the very start of a paragraph takes in that paragraph too.
QTextBlock lastBlock(const QTextCursor& cursor) {
    return cursor.document()->findBlock(cursor.selectionEnd());
}

// The block format with both model values present.
QTextBlockFormat modelFormat(const QTextBlock& block) {
    // Starts from the block's own format because the result is written with setBlockFormat(),
    // which replaces the old format instead of merging into it.
    QTextBlockFormat format = block.blockFormat();
    format.setProperty(IndentProperty, indentOf(block));
    format.setProperty(OffsetProperty, offsetOf(block));
    return format;
}

template <class F>
void forEachBlock(const QTextCursor& cursor, F f) {
    // The end is fixed before f runs, so f may change formats but must not remove blocks, or the
    // loop could run past it.
    const QTextBlock last = lastBlock(cursor);
    for (QTextBlock block = firstBlock(cursor); block.isValid(); block = block.next()) {
        f(block);
        if (block == last) break;
    }
}

}  // namespace

Style styleOf(const QTextCharFormat& format) {
    Style style = 0;
    // DemiBold and heavier count as bold, Medium does not. setStyle() writes only Bold or Normal,
    // so a DemiBold run read and set again becomes Bold.
    if (format.fontWeight() > QFont::Medium) style |= Bold;
    if (format.fontItalic()) style |= Italic;
    if (format.fontUnderline()) style |= Underline;
    if (format.fontStrikeOut()) style |= StrikeOut;
    return style;
}

// All four properties are set, off as well as on, so merging this format into text also clears the
// styles missing from the mask.
void setStyle(QTextCharFormat& format, Style style) {
    format.setFontWeight((style & Bold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style & Italic);
    format.setFontUnderline(style & Underline);
    format.setFontStrikeOut(style & StrikeOut);
}

int sizeOf(const QTextCharFormat& format, const QTextDocument* document) {
    // A format without a point size reads as 0 and takes the document's default font, or the
    // application's when there is no document. Sizes are whole points: 10.5 gives 11.
    if (format.fontPointSize() > 0) return qRound(format.fontPointSize());
    const QFont font = document ? document->defaultFont() : QFont();
    return qRound(font.pointSizeF());
}

QTextCharFormat reportedCharFormat(const QTextCursor& cursor) {
    if (!cursor.hasSelection()) return cursor.charFormat();
    // A collapsed cursor reports the character before it, so stand one past
    // the first selected character.
    QTextCursor first(cursor.document());
    // For a selection from 5 to 9 this stands at 6 and reports character 5, whichever end the
    // caret is at.
    first.setPosition(cursor.selectionStart() + 1);
    return first.charFormat();
}

double indentOf(const QTextBlock& block) {
    return formats::indentPoints(block.blockFormat());
}

double offsetOf(const QTextBlock& block) {
    return formats::offsetPoints(block.blockFormat());
}

Numbering numberingOf(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list) return Numbering::None;
    // A list of any other style, letters or roman numerals included, is reported as Bullet.
    return list->format().style() == QTextListFormat::ListDecimal ? Numbering::Numbered
                                                                  : Numbering::Bullet;
}

Qt::Alignment alignmentOf(const QTextBlock& block) {
    return block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
}

// NaN leaves that value as each block has it. With indent 36 and offset NaN, blocks with offsets 0
// and 18 both get indent 36 and keep their own offsets.
void setIndentOffset(const QTextCursor& cursor, double indent, double offset) {
    QTextCursor edit(cursor);
    edit.beginEditBlock();
    forEachBlock(cursor, [&](const QTextBlock& block) {
        QTextBlockFormat format = modelFormat(block);
        if (!std::isnan(indent)) format.setProperty(IndentProperty, indent);
        if (!std::isnan(offset)) format.setProperty(OffsetProperty, offset);
        deriveMargins(format, block.textList() != nullptr);
        QTextCursor(block).setBlockFormat(format);
    });
    edit.endEditBlock();
}

void setNumbering(const QTextCursor& cursor, Numbering numbering) {
    QTextCursor edit(cursor);
    edit.beginEditBlock();
    if (numbering != Numbering::None) {
        // Join the first paragraph's list of that kind, or start one. The
        // list adds no indent of its own: the margins come from indent and
        // offset.
        const QTextListFormat::Style style = numbering == Numbering::Numbered
                                                 ? QTextListFormat::ListDecimal
                                                 : QTextListFormat::ListDisc;
        QTextList* list = firstBlock(cursor).textList();
        // A list of another kind is not restyled, so its paragraphs outside the selection keep
        // their look.
        if (!list || list->format().style() != style) {
            QTextListFormat listFormat;
            listFormat.setStyle(style);
            listFormat.setIndent(0);
            list = QTextCursor(firstBlock(cursor)).createList(listFormat);
        }
        forEachBlock(cursor, [&](const QTextBlock& block) {
            QTextBlockFormat format = modelFormat(block);
            // The object index ties a block to its list, so writing this format moves the
            // paragraph into the chosen list and out of any other.
            format.setObjectIndex(list->objectIndex());
            deriveMargins(format, true);
            QTextCursor(block).setBlockFormat(format);
        });
    } else {
        forEachBlock(cursor, [&](const QTextBlock& block) {
            // Has to come before modelFormat(): a format read earlier would still hold the list's
            // object index, and writing it back would put the paragraph in the list again.
            if (QTextList* list = block.textList()) list->remove(block);
            QTextBlockFormat format = modelFormat(block);
            deriveMargins(format, false);
            QTextCursor(block).setBlockFormat(format);
        });
    }
    edit.endEditBlock();
}

}  // namespace editor
