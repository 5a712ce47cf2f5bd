/*
 * Gives the dialogs their shared font, background and key handling, and the helpers that place
 * widgets by pixel instead of by layout. buttonWidth measures a caption and alignRight uses it to
 * set a row of buttons. The sizes fit together: a button 25 high at y = 8 leaves 8 pixels below it
 * in the 41-pixel bar.
 */
#include "dialogs/dialogbase.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "platform/imagelist.h"
#include "platform/panel.h"

DialogBase::DialogBase(QWidget* parent, const QString& name, const QString& caption,
                       Background background)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    if (background == Background::ButtonFace) {
        // The role, not a fixed colour, so the window follows the visual theme.
        setBackgroundRole(QPalette::Button);
        // Qt paints a widget's own background role only when auto-fill is on.
        setAutoFillBackground(true);
    }
}

void DialogBase::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Esc and press a default button on Enter; these
    // windows have neither.
    switch (event->key()) {
        // Return is the main key and Enter the keypad's, so both are listed. Accepting the event
        // also keeps it from going on to a parent widget.
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

QPushButton* DialogBase::makeButton(QWidget* parent, const QString& name, const QString& caption,
                                    const QString& icon) {
    auto* button = new QPushButton(platform::namedIcon(icon), caption, parent);
    button->setObjectName(name);
    // Needed because push buttons in a QDialog are auto-default from the start, and such a button
    // becomes the default when it gets the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QPushButton* DialogBase::makeButton(QWidget* parent, const QString& name, const QString& caption,
                                    const QString& icon, int x, int y) {
    QPushButton* button = makeButton(parent, name, caption, icon);
    button->setGeometry(x, y, 75, 25);
    return button;
}

int DialogBase::buttonWidth(const QPushButton* button) {
    // A single ampersand marks the access key and takes no room, while a double one shows as one
    // character. The pair is first turned into one control character so that remove() spares it:
    // "&Cut && Paste" is measured with one character between the words.
    const QString shown =
        QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("\x1f")).remove(u'&');
    // With a 16-pixel icon this is 20, so a caption wider than 75 - 20 - 12 = 43 pixels makes the
    // button grow.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // The style's margins either side of the caption.
    constexpr int margins = 12;
    return std::max(75, button->fontMetrics().horizontalAdvance(shown) + icon + margins);
}

void DialogBase::alignRight(std::initializer_list<QPushButton*> buttons, int right) {
    int x = right;
    // Goes from the last button to the first, since only the right edge is known. With right = 300
    // and two buttons 75 wide, the last is put at 225 and the first at 225 - 4 - 75 = 146.
    for (auto it = std::rbegin(buttons); it != std::rend(buttons); ++it) {
        const int width = buttonWidth(*it);
        x -= width;
        (*it)->setGeometry(x, 8, width, 25);
        x -= 4;
    }
}

QLabel* DialogBase::makeLabel(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

platform::Panel* DialogBase::makeBottomBar(int width, int height) {
    auto* bar = new platform::Panel(this);
    bar->setGeometry(0, height - 41, width, 41);
    return bar;
}
