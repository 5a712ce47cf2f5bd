#include "dialogs/projectform.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "dialogs/projectfolderdialog.h"
#include "platform/guard.h"
#include "platform/imagelist.h"
#include "platform/panel.h"

namespace {

QLineEdit* field(QWidget* parent, const QString& name, int y, int width) {
    auto* edit = new QLineEdit(QStringLiteral("Edit1"), parent);
    edit->setObjectName(name);
    edit->setGeometry(8, y, width, 21);
    return edit;
}

}  // namespace

TProjectForm::TProjectForm(QWidget* parent)
    : DialogBase(parent, QStringLiteral("ProjectForm"), tr("Project Options")) {
    constexpr int width = 559;
    constexpr int height = 248;  // 200 and a row for the spelling language
    setFixedSize(width, height);

    auto* panel = new platform::Panel(this);
    panel->setGeometry(0, 0, width, height - 41);
    // Each label is its field's buddy, which is the field's name for a screen reader.
    QLabel* nameLabel = makeLabel(panel, tr("Project name"), 8, 8);
    Edit2 = field(panel, QStringLiteral("Edit2"), 24, width - 16);
    nameLabel->setBuddy(Edit2);
    QLabel* authorLabel = makeLabel(panel, tr("Project author"), 8, 56);
    Edit3 = field(panel, QStringLiteral("Edit3"), 72, width - 16);
    authorLabel->setBuddy(Edit3);
    QLabel* folderLabel = makeLabel(panel, tr("Project folder"), 8, 104);
    Edit1 = field(panel, QStringLiteral("Edit1"), 120, width - 16 - 27);
    folderLabel->setBuddy(Edit1);
    SpeedButton1 = new QToolButton(panel);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAccessibleName(tr("Choose project folder"));
    SpeedButton1->setIcon(platform::namedIcon(QStringLiteral("folder")));
    SpeedButton1->setIconSize(QSize(16, 16));
    SpeedButton1->setGeometry(width - 8 - 23, 119, 23, 22);
    QLabel* language = makeLabel(panel, tr("Spelling language"), 8, 152);
    LanguageBox = new QComboBox(panel);
    LanguageBox->setObjectName(QStringLiteral("LanguageBox"));
    LanguageBox->setGeometry(8, 168, 200, 21);
    language->setBuddy(LanguageBox);

    platform::Panel* bar = makeBottomBar(width, height);
    Button2 = makeButton(bar, QStringLiteral("Button2"), tr("&Ok"), QStringLiteral("ok"));
    Button1 = makeButton(bar, QStringLiteral("Button1"), tr("&Cancel"), QStringLiteral("cancel"));
    // 75 pixels each, 4 apart, at the right; wider where a translation needs it.
    alignRight({Button2, Button1}, width - 8);
    connect(Button2, &QPushButton::clicked, this,
            platform::guard([this](bool) { Button2Click(); }));
    connect(Button1, &QPushButton::clicked, this,
            platform::guard([this](bool) { Button1Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this,
            platform::guard([this](bool) { SpeedButton1Click(); }));
}

void TProjectForm::Button2Click() {
    accept();
}

void TProjectForm::SpeedButton1Click() {
    // The project moves to a folder that is empty or not there yet.
    ProjectFolderDialog dialog(this, ProjectFolderDialog::Purpose::Place, tr("Move Project To"),
                               FolderStart.isEmpty() ? Edit1->text() : FolderStart);
    if (dialog.exec() == QDialog::Accepted)
        Edit1->setText(QDir::toNativeSeparators(dialog.folder()));
}

void TProjectForm::Button1Click() {
    close();
}
