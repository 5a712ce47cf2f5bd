#pragma once

#include <QTextFormat>
#include <QtGlobal>

#include "formats/paragraphmodel.h"

class QTextBlock;
class QTextCursor;
class QTextDocument;

// The scene editor's format model on top of QTextDocument.
//
// Characters: a size in whole points and four style flags. Paragraphs:
// alignment, numbering (none, bullet or numbered 1., 2., ...), a first-line indent and a
// continuation offset in points (following lines start at indent + offset).
// Qt has no such pair, so the two values are kept exactly as custom block
// properties and the drawn margins (leftMargin, textIndent) are derived from
// them; the drawn margins never feed back into the values.
namespace editor {

// Style flags, with the bit values the style byte uses.
enum StyleFlag : quint8 { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
using Style = quint8;

enum class Numbering { None, Bullet, Numbered };

// The geometry is shared with the scene files, which must keep it exactly.
using formats::IndentProperty;
using formats::OffsetProperty;
using formats::PixelsPerPoint;

// --- Characters
Style styleOf(const QTextCharFormat& format);
// Writes all four flags of `style` into `format`.
void setStyle(QTextCharFormat& format, Style style);
// Size in whole points; an unset size is the document's default font size.
int sizeOf(const QTextCharFormat& format, const QTextDocument* document);

// The character format of the selection as the editor reports it: that of
// its first character, or the insertion format when nothing is selected.
QTextCharFormat reportedCharFormat(const QTextCursor& cursor);

// --- Paragraphs
double indentOf(const QTextBlock& block);
double offsetOf(const QTextBlock& block);
Numbering numberingOf(const QTextBlock& block);
Qt::Alignment alignmentOf(const QTextBlock& block);

// Sets the indent and/or offset (points) of the paragraphs the cursor
// touches; a NaN leaves that value as it is.
void setIndentOffset(const QTextCursor& cursor, double indent, double offset);
// Sets the numbering of the paragraphs the cursor touches.
void setNumbering(const QTextCursor& cursor, Numbering numbering);

// Recomputes leftMargin/textIndent of `format` from its indent/offset
// properties. Negative positions are drawn at the left edge; a bulleted
// paragraph keeps room for its bullet.
using formats::deriveMargins;

}  // namespace editor
