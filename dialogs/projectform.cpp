#include "dialogs/projectform.h"

TProjectForm::TProjectForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Project Options"));
}
