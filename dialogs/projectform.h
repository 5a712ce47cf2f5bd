#pragma once

#include "dialogs/dialogbase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace platform {
class SpinEdit;
}

// Project Options: name, author, folder, spelling language, word goal and
// deadline, the contact lines of the manuscript's title page and the
// e-book's cover image. The window fills the fields before showing it and
// applies them after OK; the folder button picks where the project should
// move.
class TProjectForm : public DialogBase {
    Q_OBJECT
public:
    explicit TProjectForm(QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();
    void SpeedButton1Click();
    void CoverButtonClick();
    // The contact lines typed, blank lines left out.
    QStringList contactLines() const;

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
    QPlainTextEdit* ContactEdit = nullptr;  // one contact line a line
    // The cover as the project has it (its file name), or the image picked
    // to replace it; empty for none. CoverPicked is the file chosen here, to
    // be copied into the project on OK.
    QLineEdit* CoverEdit = nullptr;
    QToolButton* CoverButton = nullptr;
    QToolButton* CoverClearButton = nullptr;
    QString CoverPicked;
    QPushButton* Button2 = nullptr;  // "&Ok"
    QPushButton* Button1 = nullptr;  // "&Cancel"
    // Where the folder button's picker starts (the folder field's text when empty).
    QString FolderStart;
};
