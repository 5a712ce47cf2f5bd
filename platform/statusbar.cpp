#include "platform/statusbar.h"

#include <QLabel>

#include "platform/errors.h"

namespace platform {

StatusBar::StatusBar(std::initializer_list<int> panelWidths, QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(true);
    int i = 0;
    for (int width : panelWidths) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i++));
        label->setFixedWidth(width);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAccessibleName(QStringLiteral("Status panel %1").arg(i));
        addWidget(label);
        panels_.append(label);
    }
}

QString StatusBar::panelText(int index) const {
    if (index < 0 || index >= panels_.size()) throw ListIndexError(index);
    return panels_[index]->text();
}

void StatusBar::setPanelText(int index, const QString& text) {
    if (index < 0 || index >= panels_.size()) throw ListIndexError(index);
    panels_[index]->setText(text);
}

}  // namespace platform
