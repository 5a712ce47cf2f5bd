#pragma once

#include <QSize>

#include "dialogs/dialogbase.h"

class QLabel;
class QPushButton;

namespace platform {
class SpinEdit;
}

// Asks how many rows to add at once. The caller sets SpinEdit1 to 1, shows
// the dialog and reads SpinEdit1 afterwards: Cancel sets it to 0, OK and the
// close box leave it as typed.
class TMultipleAddForm : public DialogBase {
    Q_OBJECT
public:
    TMultipleAddForm(QWidget* parent, const QString& name, const QString& caption, QSize size,
                     const QString& question);

    void Button1Click();
    void Button2Click();

    QLabel* Label1 = nullptr;
    platform::SpinEdit* SpinEdit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};
