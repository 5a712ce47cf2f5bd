#include "dialogs/manageforms.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/guard.h"
#include "platform/panel.h"

TManageForm::TManageForm(const QString& name, QWidget* parent) : DialogBase(parent, name, name) {
    resize(447, 201);

    auto* content = new platform::Panel(this, platform::Panel::Bevel::Raised);
    content->setCaption(QStringLiteral("Panel1"));
    auto* bar = new platform::Panel(this, platform::Panel::Bevel::Raised);
    bar->setCaption(QStringLiteral("Panel1"));
    bar->setFixedHeight(41);

    Button1 = makeButton(bar, QStringLiteral("Button1"), QStringLiteral("&Ok"),
                         QStringLiteral("ok"), 0, 0);
    Button2 = makeButton(bar, QStringLiteral("Button2"), QStringLiteral("&Cancel"),
                         QStringLiteral("cancel"), 0, 0);
    Button1->setFixedSize(75, 25);
    Button2->setFixedSize(75, 25);
    // The buttons stay at the right of the bar as the window is resized.
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(8, 8, 8, 8);
    buttons->setSpacing(6);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(content, 1);
    column->addWidget(bar);

    connect(Button1, &QPushButton::clicked, this,
            platform::guard([this](bool) { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this,
            platform::guard([this](bool) { Button2Click(); }));
}

void TManageForm::Button1Click() {
    close();
}

void TManageForm::Button2Click() {
    close();
}

void TManageForm::setVisible(bool visible) {
    if (visible && !isVisible()) {
        // QDialog centres itself over its parent unless it has been moved;
        // these windows are placed by the windowing system instead. The
        // native window is made before the flag is set, so it gets no
        // position of ours.
        if (!testAttribute(Qt::WA_WState_Created)) create();
        setAttribute(Qt::WA_Moved, true);
    }
    DialogBase::setVisible(visible);
}
