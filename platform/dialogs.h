#pragma once

#include <QString>

// The program's own message boxes; all modal.
namespace platform::Dialogs {

// Error box captioned "Error" with an OK button.
void error(const QString& text);
// Warning box captioned "Warning" with Yes and No; true only when Yes was pressed.
bool warningYesNo(const QString& text);
// Warning box captioned "Warning" with an OK button.
void warning(const QString& text);
// Plain box captioned with the application title and an OK button.
void message(const QString& text);

}  // namespace platform::Dialogs
