#pragma once

#include <QIcon>
#include <QToolButton>
#include <QWidget>

namespace platform {

// A toolbar whose 23 x 22 buttons wrap onto further rows when it is too narrow.
class WrapToolBar : public QWidget {
    Q_OBJECT
public:
    enum class ButtonStyle { Flat, Raised };

    explicit WrapToolBar(ButtonStyle style, QWidget* parent = nullptr);

    // An icon-only button; accessibleName says what it does. Buttons never take the focus.
    QToolButton* addButton(const QString& name, const QIcon& icon, const QString& accessibleName,
                           bool toggle = false);
    // An 8-pixel gap.
    QWidget* addSeparator(const QString& name);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ButtonStyle style_;
};

}  // namespace platform
