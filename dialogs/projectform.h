#pragma once

#include "dialogs/dialogbase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class SpinEdit;
}

// Project Options: name, author, folder, spelling language and word goal
// of the project. The window fills the fields before showing it and applies them
// after OK; the folder button picks where the project should move.
class TProjectForm : public DialogBase {
    Q_OBJECT
public:
    explicit TProjectForm(QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();
    void SpeedButton1Click();

    QLineEdit* Edit2 = nullptr;  // project name
    QLineEdit* Edit3 = nullptr;  // project author
    QLineEdit* Edit1 = nullptr;  // project folder
    QToolButton* SpeedButton1 = nullptr;
    // "None", then the installed dictionaries by name; the window fills it.
    QComboBox* LanguageBox = nullptr;
    // The words the book should reach (0: no goal), and by when if checked.
    platform::SpinEdit* GoalEdit = nullptr;
    QCheckBox* DeadlineBox = nullptr;
    QDateEdit* DeadlineEdit = nullptr;
    QPushButton* Button2 = nullptr;  // "&Ok"
    QPushButton* Button1 = nullptr;  // "&Cancel"
    // Where the folder button's picker starts (the folder field's text when empty).
    QString FolderStart;
};
