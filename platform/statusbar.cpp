#include "platform/statusbar.h"

#include <QCoreApplication>
#include <QLabel>

#include "platform/errors.h"

namespace platform {
namespace {

// A panel keeps its width while there is room and gives it up before the
// window's width is limited by the status bar.
class PanelLabel : public QLabel {
public:
    PanelLabel(int width, QWidget* parent) : QLabel(parent), width_(width) {
        setMinimumWidth(0);
        setMaximumWidth(width);
    }
    QSize sizeHint() const override { return QSize(width_, QLabel::sizeHint().height()); }
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }

private:
    int width_;
};

}  // namespace

StatusBar::StatusBar(std::initializer_list<int> panelWidths, QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(true);
    const int count = int(panelWidths.size());
    int i = 0;
    for (int width : panelWidths) {
        auto* label = new PanelLabel(width, this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i++));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A screen reader reads the name: the panel's text, never a label
        // standing in for it. Where the panel sits goes in the description.
        label->setAccessibleDescription(
            QCoreApplication::translate("StatusBar", "Status panel %1 of %2").arg(i).arg(count));
        addWidget(label);
        panels_.append(label);
    }
    flashTimer_.setSingleShot(true);
    connect(&flashTimer_, &QTimer::timeout, this, [this] {
        if (!panels_.isEmpty()) showText(0, lasting_);
    });
}

QString StatusBar::panelText(int index) const {
    if (index < 0 || index >= panels_.size()) throw ListIndexError(index);
    return panels_[index]->text();
}

void StatusBar::setPanelText(int index, const QString& text) {
    if (index < 0 || index >= panels_.size()) throw ListIndexError(index);
    if (index == 0) {
        lasting_ = text;
        flashTimer_.stop();
    }
    showText(index, text);
}

bool StatusBar::flash(const QString& text, int ms) {
    if (panels_.isEmpty() || (holdLasting_ && holdLasting_())) return false;
    showText(0, text);
    flashTimer_.start(ms);
    return true;
}

void StatusBar::showText(int index, const QString& text) {
    panels_[index]->setText(text);
    panels_[index]->setAccessibleName(text);
}

}  // namespace platform
