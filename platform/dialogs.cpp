/*
 * Shows application-modal message boxes through ask(), which runs a nested event loop until the
 * box closes, so a caller resumes only once the user has answered.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace platform::Dialogs {
namespace {

QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton escape) {
    // With no active window the parent is null and the box opens as a top-level window of its own.
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Esc and the close button answer with this button.
    box.setEscapeButton(escape);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void error(const QString& text) {
    ask(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, QMessageBox::Ok);
}

bool warningYesNo(const QString& text) {
    // No is also the escape button, so dismissing the box without a choice counts as a refusal and
    // gives false.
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
