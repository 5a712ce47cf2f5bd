#pragma once

#include <QDialog>

namespace platform {
class SpinEdit;
}

class TAddScenesForm : public QDialog {
    Q_OBJECT
public:
    explicit TAddScenesForm(QWidget* parent = nullptr);
    platform::SpinEdit* SpinEdit1 = nullptr;
};
