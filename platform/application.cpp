/*
 * Delivers every event inside a try block, so an exception thrown by a handler ends in an error
 * box and the event loop carries on.
 */
#include "platform/application.h"

#include <QCoreApplication>
#include <exception>

#include "platform/guard.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        showException(QCoreApplication::translate("Errors", "Unknown error"));
    }
    // Reached only after an exception.
    return false;
}

}  // namespace platform
