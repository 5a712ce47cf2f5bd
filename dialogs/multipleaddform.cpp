/*
 * Asks for a number from 0 to 100 in a window of fixed size. The answer is the value left in
 * SpinEdit1, not a dialog result: both buttons merely close the window, and Cancel sets the value
 * to 0 first. So the caller reads the field after the dialog has closed.
 */
#include "dialogs/multipleaddform.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/guard.h"
#include "platform/panel.h"
#include "platform/spinedit.h"

TMultipleAddForm::TMultipleAddForm(QWidget* parent, const QString& name, const QString& caption,
                                   QSize size, const QString& question)
    : DialogBase(parent, name, caption) {
    const int width = size.width();
    const int height = size.height();
    setFixedSize(width, height);

    auto* panel = new platform::Panel(this);
    panel->setGeometry(0, 0, width, height - 41);
    Label1 = makeLabel(panel, question, 8, 8);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Wraps rather than being cut off where the font is wider than intended.
    Label1->setWordWrap(true);
    Label1->setGeometry(8, 8, width - 16, Label1->heightForWidth(width - 16));
    SpinEdit1 = new platform::SpinEdit(panel);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // Starts at 28 unless the label reaches further down. A label 13 pixels high ends at 20, and
    // 26 is raised to 28; one of 26 ends at 33 and puts the field at 39.
    SpinEdit1->setGeometry(8, std::max(28, Label1->geometry().bottom() + 6), 121, 22);
    SpinEdit1->setRange(0, 100);
    SpinEdit1->setValue(1);

    platform::Panel* bar = makeBottomBar(width, height);
    Button1 = makeButton(bar, QStringLiteral("Button1"), tr("&Ok"), QStringLiteral("ok"));
    Button2 = makeButton(bar, QStringLiteral("Button2"), tr("&Cancel"), QStringLiteral("cancel"));
    // 75 pixels each, 4 apart, at the right; wider where a translation needs it.
    alignRight({Button1, Button2}, width - 8);
    connect(Button1, &QPushButton::clicked, this,
            platform::guard([this](bool) { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this,
            platform::guard([this](bool) { Button2Click(); }));
}

void TMultipleAddForm::Button1Click() {
    close();
}

void TMultipleAddForm::Button2Click() {
    // Relies on the range starting at 0; with a minimum of 1, setValue() would turn this into 1.
    SpinEdit1->setValue(0);
    close();
}
