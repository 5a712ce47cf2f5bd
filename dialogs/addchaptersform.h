#pragma once

#include <QDialog>

namespace platform {
class SpinEdit;
}

class TAddChaptersForm : public QDialog {
    Q_OBJECT
public:
    explicit TAddChaptersForm(QWidget* parent = nullptr);
    platform::SpinEdit* SpinEdit1 = nullptr;
};
