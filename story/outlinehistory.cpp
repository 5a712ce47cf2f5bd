#include <QKeyEvent>

#include "main/mainform.h"
#include "model/story.h"
#include "platform/guard.h"
#include "platform/reportlist.h"

void TMainForm::OutlineUndo() {
    story().undo();
}

void TMainForm::OutlineRedo() {
    story().redo();
}

bool TMainForm::outlineUndoKey(QObject* watched, QEvent* event) {
    if (watched != ListView1 && watched != ListView2) return false;
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::ControlModifier || (key->key() != Qt::Key_Z && key->key() != Qt::Key_Y))
        return false;
    // Taking the override keeps the key from the window's Undo and Redo of
    // the scene editor; the key press then comes here.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        platform::guarded([&] { key->key() == Qt::Key_Z ? OutlineUndo() : OutlineRedo(); });
    return true;
}
