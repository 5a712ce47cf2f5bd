/*
 * Hands the main window's edit and format commands on to the functions of the editor namespace.
 * Each command passes RichEdit1 and, where one function serves several commands, the style,
 * alignment, size or script position that tells them apart. Delete goes another way: it acts on
 * the control that has the focus, so it also works in the window's other fields. No state is kept
 * between calls.
 */
#include <QApplication>

#include "editor/commands.h"
#include "main/mainform.h"

// The editor commands act on the scene editor whichever control has the
// focus; the algorithms live in editor/commands.cpp.

// clang-format off
void TMainForm::SceneUndo() { editor::undo(RichEdit1); }
void TMainForm::SceneRedo() { editor::redo(RichEdit1); }
void TMainForm::Cut() { editor::cut(RichEdit1); }
void TMainForm::Copy() { editor::copy(RichEdit1); }
void TMainForm::Paste() { editor::paste(RichEdit1); }
void TMainForm::Bold() { editor::addStyle(RichEdit1, editor::Bold); }
void TMainForm::Italic() { editor::addStyle(RichEdit1, editor::Italic); }
void TMainForm::Underline() { editor::addStyle(RichEdit1, editor::Underline); }
void TMainForm::StrikeOut() { editor::addStyle(RichEdit1, editor::StrikeOut); }
void TMainForm::AlignLeft() { editor::align(RichEdit1, Qt::AlignLeft); }
void TMainForm::Centre() { editor::align(RichEdit1, Qt::AlignHCenter); }
void TMainForm::AlignRight() { editor::align(RichEdit1, Qt::AlignRight); }
void TMainForm::Header1() { editor::header(RichEdit1, editor::Header1Points); }
void TMainForm::Header2() { editor::header(RichEdit1, editor::Header2Points); }
void TMainForm::Header3() { editor::header(RichEdit1, editor::Header3Points); }
void TMainForm::NormalText() { editor::normalText(RichEdit1); }
void TMainForm::Bullets() { editor::bullets(RichEdit1); }
void TMainForm::NumberedList() { editor::numberedList(RichEdit1); }
void TMainForm::Superscript() { editor::toggleScript(RichEdit1, QTextCharFormat::AlignSuperScript); }
void TMainForm::Subscript() { editor::toggleScript(RichEdit1, QTextCharFormat::AlignSubScript); }
// clang-format on

void TMainForm::Delete1Click() {
    // Null when no control of the application has the focus, for instance while another program is
    // in front.
    QWidget* focused = QApplication::focusWidget();
    // The focused control can belong to a dialog; comparing windows keeps this command from
    // deleting there.
    if (focused && focused->window() == this) editor::deleteSelection(focused);
}
