/*
 * Settles whether a key press goes to the focused control or to a shortcut of its window, by
 * filtering the ShortcutOverride event Qt sends first. A filter that ignores the event and returns
 * true ends its delivery there, so the control gets no chance to claim the key; returning false
 * leaves the control to answer as usual. One filter watches the whole application for undo and
 * redo, the other a single control for a given list of keys.
 */
#include "editor/undoprecedence.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace editor {

namespace {

constexpr char kOwnUndoRedo[] = "quillaryOwnUndoRedo";

// Climbs the parent chain, so marking a container covers the controls inside it.
bool keepsOwnUndoRedo(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (widget->property(kOwnUndoRedo).toBool()) return true;
    return false;
}

class UndoRedoPrecedence : public QObject {
public:
    explicit UndoRedoPrecedence(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Modifiers must equal Ctrl exactly once the keypad flag is gone, so Ctrl+Shift+Z passes
        // through untouched.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::ControlModifier ||
            (key->key() != Qt::Key_Z && key->key() != Qt::Key_Y))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // An application filter sees events of every window, so widgets outside `window_` are left
        // alone.
        if (!widget || widget->window() != window_ || keepsOwnUndoRedo(widget)) return false;
        // Left unaccepted, the override is declined and the window's
        // shortcut runs instead of the control's own undo or redo.
        key->ignore();
        return true;
    }

private:
    QWidget* window_;
};

class WindowKeysFirst : public QObject {
public:
    WindowKeysFirst(QWidget* control, QList<QKeySequence> keys)
        : QObject(control), keys_(std::move(keys)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(
            QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        if (!keys_.contains(pressed)) return false;
        key->ignore();  // declined: the window's shortcut runs
        return true;
    }

private:
    QList<QKeySequence> keys_;
};

}  // namespace

void giveKeysToWindow(QWidget* control, const QList<QKeySequence>& keys) {
    if (control) control->installEventFilter(new WindowKeysFirst(control, keys));
}

void installUndoRedoPrecedence(QWidget* mainWindow) {
    if (!mainWindow || !qApp) return;
    qApp->installEventFilter(new UndoRedoPrecedence(mainWindow));
}

void keepOwnUndoRedo(QWidget* control) {
    if (control) control->setProperty(kOwnUndoRedo, true);
}

}  // namespace editor
