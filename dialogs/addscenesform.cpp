/*
 * Builds a window titled "Add Multiple Scenes" with one spin edit, ranging from 0 to 100 and
 * starting at 1.
 */
#include "dialogs/addscenesform.h"

#include "platform/spinedit.h"

TAddScenesForm::TAddScenesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Add Multiple Scenes"));
    SpinEdit1 = new platform::SpinEdit(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 100);
    SpinEdit1->setValue(1);
}
