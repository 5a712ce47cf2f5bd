#include "platform/guard.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

void showException(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace platform
