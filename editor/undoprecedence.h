#pragma once

class QWidget;

namespace editor {

// Makes the window's Ctrl+Z and Ctrl+Y shortcuts (Undo and Redo of the scene
// editor) win over a focused text control anywhere in `mainWindow`, which
// would otherwise claim them for its own undo. Other keys are untouched, so
// Ctrl+X, Ctrl+C and Ctrl+V still reach the focused control. The filter
// lives as long as the window.
void installUndoRedoPrecedence(QWidget* mainWindow);

}  // namespace editor
