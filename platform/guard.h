#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <utility>

namespace platform {

// Shows a failure the way the general error handler does: an error box
// captioned with the application title. The program carries on.
void showException(const QString& text);

// Every entry from Qt into our code (commands, list and field events, creation
// handlers) runs inside this guard, so that no exception unwinds through Qt.
template <class F>
void guarded(F&& f) noexcept {
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        showException(QCoreApplication::translate("Errors", "Unknown error"));
    }
}

// Wraps a callable so that it runs guarded; for connect().
template <class F>
auto guard(F f) {
    return [f = std::move(f)](auto&&... args) mutable {
        guarded([&] { f(std::forward<decltype(args)>(args)...); });
    };
}

}  // namespace platform
