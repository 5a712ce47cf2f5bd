#pragma once

#include <QDialog>
#include <QString>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace platform {
class Panel;
}

// What the small dialogs share: the "Tahoma" 11-pixel font, a background in
// the button-face colour, and no default or cancel button, so Enter and Esc
// press nothing and Esc does not close the window (its close box does).
class DialogBase : public QDialog {
    Q_OBJECT
public:
    explicit DialogBase(QWidget* parent, const QString& name, const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // A 75 x 25 push button with a picture, that never becomes the default.
    QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                            const QString& icon, int x, int y);
    QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y);
    // The borderless bar 41 pixels high along the bottom of a fixed-size window.
    platform::Panel* makeBottomBar(int width, int height);
};
