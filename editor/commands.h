#pragma once

#include <QTextCharFormat>
#include <Qt>

#include "editor/paragraphformat.h"

class QTextEdit;
class QWidget;

// The scene editor's commands, as plain functions on a QTextEdit. Each change
// is one step of the editor's own undo history. With nothing selected, the
// character commands set the format of the insertion point.
namespace editor {

// Bold, Italic, Underline, Strike-out: add `flag` to the style of the
// selection's first character and write that style over the whole selection.
// They set, never toggle.
void addStyle(QTextEdit* edit, StyleFlag flag);

// Header 1/2/3: the given size plus bold, as addStyle does; nothing else.
// With nothing selected they act on the caret's paragraph (and the text
// typed next), as Normal text does.
// The heading fonts of the configuration's Fonts page are for export, not
// for these commands.
void header(QTextEdit* edit, int points);
inline constexpr int Header1Points = 16;
inline constexpr int Header2Points = 14;
inline constexpr int Header3Points = 12;

// Normal text: 8 points, no style flag; its paragraphs get offset 0 and no bullet.
void normalText(QTextEdit* edit);
inline constexpr int NormalPoints = 8;

// Bullets: offset raised to 10 points on all touched paragraphs when the
// first one's offset is below 10, then bulleted.
void bullets(QTextEdit* edit);
inline constexpr double BulletOffsetPoints = 10.0;
// Numbered list: as Bullets, with the paragraphs numbered 1., 2., ...
void numberedList(QTextEdit* edit);

// Superscript, Subscript: the selection (or the insertion point) takes the
// position; text already in it goes back to the baseline. Judged by the
// selection's first character, as the style commands are.
void toggleScript(QTextEdit* edit, QTextCharFormat::VerticalAlignment position);

// Alignment of every paragraph the selection touches (or the caret's).
void align(QTextEdit* edit, Qt::Alignment alignment);

// The editor's own clipboard and history operations; nothing happens when
// there is no editor. A read-only editor (a locked scene) takes none of
// the commands that change text; Copy still copies.
void cut(QTextEdit* edit);
void copy(QTextEdit* edit);
void paste(QTextEdit* edit);
void undo(QTextEdit* edit);
void redo(QTextEdit* edit);

// Edit, Delete: removes the selection of the focused text control (a line
// edit, a memo, the scene editor, the text of a spin box or editable combo
// box) as one undo step of that control. False when there is nothing to
// remove there or it is read-only.
bool deleteSelection(QWidget* focused);

// The scene editor's settings: Tahoma 8 points (or the system's substitute),
// no style flags, Tab inserts a tab, vertical scroll bar only, lines wrap at
// the edge, zoom 100 %, editable, rich text accepted.
void setupSceneEditor(QTextEdit* edit);
// The header preview's settings: read-only, vertical scroll bar, Tahoma 8
// points, hidden.
void setupPreview(QTextEdit* preview);
// The editor's start: empty, and the caret's paragraph at offset -10 and
// indent -10 points. Not an undoable step.
void applyStartParagraph(QTextEdit* edit);

}  // namespace editor
