/*
 * Shows modal message boxes through one helper, ask(), and keeps keys typed too early from
 * answering them. The helper builds the box on the stack, attaches an EarlyKeys filter and runs
 * the box until it is answered. The filter sees the whole application's events; keys aimed at the
 * box too soon are copied to the widget that had the focus before.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

namespace platform::Dialogs {
namespace {

// Returned by reference so that setEarlyKeyMs() can assign to it; the filter reads it at each key.
int& earlyKeyMs() {
    static int ms = 400;
    return ms;
}

// Lives as long as its box; the clock starts when the box is shown.
class EarlyKeys : public QObject {
public:
    // Must run before the box takes the focus, because before_ records the focus widget of this
    // moment.
    explicit EarlyKeys(QWidget* box)
        : QObject(box), box_(box), before_(QApplication::focusWidget()) {
        box->installEventFilter(this);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::Show) shown_.start();
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Keys for widgets outside the box pass untouched; that includes the copy sent below,
        // which comes through this filter again.
        if (!widget || (widget != box_ && !box_->isAncestorOf(widget))) return false;
        // Until the box is shown the clock is invalid and a key counts as early. At 400 ms, a key
        // after 399 is held back and one after 400 reaches the box.
        if (shown_.isValid() && shown_.elapsed() >= earlyKeyMs()) return false;
        if (type == QEvent::ShortcutOverride) {
            event->accept();  // no mnemonic of the box fires either
            return true;
        }
        // before_ turns null if its widget is deleted; the key is then dropped.
        if (before_ && !box_->isAncestorOf(before_)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QKeyEvent copy(type, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                           ushort(key->count()));
            QCoreApplication::sendEvent(before_, &copy);
        }
        return true;
    }

private:
    QWidget* box_;
    QPointer<QWidget> before_;
    QElapsedTimer shown_;
};

QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton escape) {
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Esc and the close button answer with this button.
    box.setEscapeButton(escape);
    passEarlyKeys(&box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void setEarlyKeyMs(int ms) {
    earlyKeyMs() = ms;
}

void passEarlyKeys(QWidget* box) {
    new EarlyKeys(box);
}

void error(const QString& text) {
    ask(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, QMessageBox::Ok);
}

bool warningYesNo(const QString& text) {
    return ask(QMessageBox::Warning, QStringLiteral("Warning"), text,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void warning(const QString& text) {
    ask(QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void message(const QString& text) {
    ask(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
        QMessageBox::Ok);
}

}  // namespace platform::Dialogs
