#pragma once

#include <QDialog>
#include <QString>
#include <initializer_list>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace platform {
class Panel;
}

// What the dialogs share: the "Tahoma" 11-pixel font and no default or
// cancel button, so Enter and Esc press nothing and Esc does not close the
// window (its close box does). The small dialogs are filled with the
// button-face colour; one that a page control fills keeps the window colour.
class DialogBase : public QDialog {
    Q_OBJECT
public:
    enum class Background { ButtonFace, Window };
    explicit DialogBase(QWidget* parent, const QString& name, const QString& caption,
                        Background background = Background::ButtonFace);

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // A push button with a picture, that never becomes the default.
    static QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                                   const QString& icon);
    // The same, 75 x 25 pixels at (x, y).
    static QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                                   const QString& icon, int x, int y);
    // At least 75 pixels wide, wider where the caption needs it (a
    // translation is often longer than the English).
    static int buttonWidth(const QPushButton* button);
    // Puts `buttons` side by side at y = 8, the last one's right edge at
    // `right`, each as wide as buttonWidth() gives.
    static void alignRight(std::initializer_list<QPushButton*> buttons, int right);
    QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y);
    // The borderless bar 41 pixels high along the bottom of a fixed-size window.
    platform::Panel* makeBottomBar(int width, int height);
};
