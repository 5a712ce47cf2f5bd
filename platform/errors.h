#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace platform {

// An error the general error handler shows to the user with its text.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Reading a list cell that the row does not have.
class ListIndexError : public Error {
public:
    explicit ListIndexError(int index)
        : Error(QCoreApplication::translate("Errors", "List index out of bounds (%1)").arg(index)) {
    }
};

}  // namespace platform
