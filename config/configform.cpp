#include "config/configform.h"

#include <QCheckBox>

TConfigForm::TConfigForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Configuration"));
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox4 = new QCheckBox(this);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
}

void TConfigForm::FormCreate() { LoadConfig(); }
void TConfigForm::LoadConfig() {}
void TConfigForm::SaveConfig() {}
void TConfigForm::ResetConfig() {}
