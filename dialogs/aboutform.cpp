#include "dialogs/aboutform.h"

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About"));
}

void TAboutForm::FormCreate() {}
