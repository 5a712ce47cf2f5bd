#include "dialogs/manageforms.h"

TManageForm::TManageForm(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
}
