#pragma once

#include "dialogs/dialogbase.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// Project Options: name, author, folder and spelling language of the
// project. The window fills the fields before showing it and applies them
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
    QPushButton* Button2 = nullptr;  // "&Ok"
    QPushButton* Button1 = nullptr;  // "&Cancel"
    // Where the folder button's picker starts (the folder field's text when empty).
    QString FolderStart;
};
