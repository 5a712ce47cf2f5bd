/*
 * Builds a window titled "Add Multiple Chapters" with one spin edit, which ranges from 0 to 100
 * and starts at 1.
 */
#include "dialogs/addchaptersform.h"

#include "platform/spinedit.h"

TAddChaptersForm::TAddChaptersForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Add Multiple Chapters"));
    SpinEdit1 = new platform::SpinEdit(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 100);
    SpinEdit1->setValue(1);
}
