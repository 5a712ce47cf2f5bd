#pragma once

#include <QApplication>

namespace platform {

// The application object. Every entry from Qt into our code should already
// run inside guarded(); notify() is the last line behind that, catching what
// still escapes an event handler and reporting it the same way, so that no
// exception unwinds through the event loop.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
