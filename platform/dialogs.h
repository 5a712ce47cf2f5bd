#pragma once

#include <QString>

class QWidget;

// The program's own message boxes; all modal.
//
// Keys that reach a box within its first moments were typed for the window
// behind it, before the author could see the box: they go on to the widget
// that had the focus, and the box answers only keys pressed after that.
namespace platform::Dialogs {

// How long a box passes keys on; 400 ms unless a test wants longer.
void setEarlyKeyMs(int ms);
// Gives `box`, about to be shown, that rule; call before exec().
void passEarlyKeys(QWidget* box);

// Error box captioned "Error" with an OK button.
void error(const QString& text);
// Warning box captioned "Warning" with Yes and No; true only when Yes was pressed.
bool warningYesNo(const QString& text);
// Warning box captioned "Warning" with an OK button.
void warning(const QString& text);
// Plain box captioned with the application title and an OK button.
void message(const QString& text);

}  // namespace platform::Dialogs
