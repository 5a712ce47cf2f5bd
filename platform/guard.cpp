#include "platform/guard.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/dialogs.h"

namespace platform {

void showException(const QString& text) {
    // Called from catch blocks: showing the box must not throw in turn.
    try {
        QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                        QMessageBox::Ok, QApplication::activeWindow());
        Dialogs::passEarlyKeys(&box);
        box.exec();
    } catch (...) {
    }
}

}  // namespace platform
