#pragma once

#include "dialogs/dialogbase.h"

class QLabel;
class QPushButton;
class QToolButton;

// The About box: the program's name and version, its picture, the ownership
// notice and the publisher's pages. Its version and picture are set once, by
// FormCreate at start-up.
// Help, Check For New Version: which version this is (the program file's
// version, as the About box shows it, else the build's) and where new ones
// come from. Nothing is asked of the network.
QString newVersionText();
// Where new versions are published.
inline constexpr char kReleasesPage[] = "https://quillary.github.io/";

class TAboutForm : public DialogBase {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    // Sets the version label, then loads the picture from "Project1.ico" in
    // the current working directory, or else in the program's data folder
    // (share/quillary beside the program's bin/). A failure ends it at that
    // step.
    void FormCreate();
    void Button1Click();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QLabel* LinkLabel1 = nullptr;
    QLabel* LinkLabel2 = nullptr;
    QLabel* LinkLabel4 = nullptr;
    QPushButton* Button1 = nullptr;
};
