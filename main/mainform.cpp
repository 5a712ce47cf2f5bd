#include "main/mainform.h"

#include <QAction>
#include <QEvent>
#include <QToolButton>

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Quillary"));
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {}
void TMainForm::FormActivate() {}
void TMainForm::Exit1Click() { close(); }

QAction* TMainForm::action(const QString& name) const { return findChild<QAction*>(name); }
QToolButton* TMainForm::button(const QString& name) const { return findChild<QToolButton*>(name); }

void TMainForm::changeEvent(QEvent* event) { QMainWindow::changeEvent(event); }
