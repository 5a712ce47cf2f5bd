#pragma once

#include <QKeySequence>
#include <QList>

class QWidget;

namespace editor {

// Makes the window's Ctrl+Z and Ctrl+Y shortcuts (Undo and Redo of the scene
// editor) win over a focused text control anywhere in `mainWindow`, which
// would otherwise claim them for its own undo. Other keys are untouched, so
// Ctrl+X, Ctrl+C and Ctrl+V still reach the focused control. The filter
// lives as long as the window.
void installUndoRedoPrecedence(QWidget* mainWindow);

// Lets the window's shortcuts `keys` win over `control`'s own bindings of
// the same keys (the scene editor's Ctrl+PgUp, say), so that they reach the
// command the window gives them while the control has the focus.
void giveKeysToWindow(QWidget* control, const QList<QKeySequence>& keys);

// Leaves Ctrl+Z and Ctrl+Y to `control` and the controls inside it (an
// in-place editor, say), for a control with an undo history of its own.
void keepOwnUndoRedo(QWidget* control);

}  // namespace editor
