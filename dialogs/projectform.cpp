/*
 * Builds the project options dialog in code at fixed pixel positions and connects its buttons. The
 * constructor makes the controls but loads no project values: the caller fills the public fields
 * before showing the dialog and reads them after OK. The handlers change only what the dialog
 * holds, so picking a folder or a cover moves and copies nothing by itself. The cover's state is
 * held in two places, the text of CoverEdit and the path in CoverPicked, and the handlers that
 * pick or clear a cover set both together.
 */
#include "dialogs/projectform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "dialogs/projectfolderdialog.h"
#include "platform/guard.h"
#include "platform/imagelist.h"
#include "platform/panel.h"
#include "platform/spinedit.h"
#include "project/index.h"

namespace {

// The new edit holds the text "Edit1" until something replaces it, so each field made here must be
// filled or cleared before the user sees it. The parent widget owns the edit.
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
    // 200, a row for the spelling language and one for the goal, the
    // contact lines and the cover
    constexpr int height = 448;
    // The controls are placed at absolute positions with no layout, so the window must not be
    // resized. A new row means raising the height and moving every control below it by hand.
    setFixedSize(width, height);

    auto* panel = new platform::Panel(this);
    // Leaves the lowest 41 pixels of the window free for the button bar made further down.
    panel->setGeometry(0, 0, width, height - 41);
    // Each label is its field's buddy, which is the field's name for a screen reader.
    QLabel* nameLabel = makeLabel(panel, tr("Project name"), 8, 8);
    Edit2 = field(panel, QStringLiteral("Edit2"), 24, width - 16);
    nameLabel->setBuddy(Edit2);
    QLabel* authorLabel = makeLabel(panel, tr("Project author"), 8, 56);
    Edit3 = field(panel, QStringLiteral("Edit3"), 72, width - 16);
    authorLabel->setBuddy(Edit3);
    QLabel* folderLabel = makeLabel(panel, tr("Project folder"), 8, 104);
    // The field is 559 - 16 - 27 = 516 wide and ends at 524. The button starts at 528 and ends at
    // 551, which leaves a gap of 4 and the usual margin of 8.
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
    QLabel* goal = makeLabel(panel, tr("Word goal (0 for none)"), 8, 200);
    GoalEdit = new platform::SpinEdit(panel);
    GoalEdit->setObjectName(QStringLiteral("GoalEdit"));
    GoalEdit->setRange(0, project::MaxWordGoal);
    GoalEdit->setGeometry(8, 216, 120, 21);
    goal->setBuddy(GoalEdit);
    DeadlineBox = new QCheckBox(tr("Deadline"), panel);
    DeadlineBox->setObjectName(QStringLiteral("DeadlineBox"));
    // Wider where a translation needs it, the date field moving along.
    const int deadlineWidth = std::max(90, DeadlineBox->sizeHint().width());
    DeadlineBox->setGeometry(144, 216, deadlineWidth, 21);
    DeadlineEdit = new QDateEdit(panel);
    DeadlineEdit->setObjectName(QStringLiteral("DeadlineEdit"));
    DeadlineEdit->setAccessibleName(tr("Deadline"));
    DeadlineEdit->setCalendarPopup(true);
    DeadlineEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DeadlineEdit->setGeometry(146 + deadlineWidth, 216, 120, 21);
    // The box starts unchecked and toggled fires only on a change, so the first state has to be
    // set by hand. From then on, checking the box, by the user or by code, enables the date.
    DeadlineEdit->setEnabled(false);
    connect(DeadlineBox, &QCheckBox::toggled, DeadlineEdit, &QWidget::setEnabled);
    QLabel* contact = makeLabel(panel, tr("Contact lines for the manuscript's title page"), 8, 248);
    ContactEdit = new QPlainTextEdit(panel);
    ContactEdit->setObjectName(QStringLiteral("ContactEdit"));
    // Tab moves on to the next control instead of typing a tab into the contact lines.
    ContactEdit->setTabChangesFocus(true);
    ContactEdit->setGeometry(8, 264, width - 16, 76);
    contact->setBuddy(ContactEdit);
    QLabel* cover = makeLabel(panel, tr("E-book cover image"), 8, 352);
    CoverEdit = field(panel, QStringLiteral("CoverEdit"), 368, width - 16 - 54);
    // Removes the text that field() puts in; the placeholder shows only while the edit is empty.
    CoverEdit->clear();
    CoverEdit->setReadOnly(true);
    CoverEdit->setPlaceholderText(tr("none"));
    cover->setBuddy(CoverEdit);
    CoverButton = new QToolButton(panel);
    CoverButton->setObjectName(QStringLiteral("CoverButton"));
    CoverButton->setAccessibleName(tr("Choose the cover image"));
    CoverButton->setText(QStringLiteral("..."));
    CoverButton->setGeometry(width - 8 - 50, 367, 23, 22);
    CoverClearButton = new QToolButton(panel);
    CoverClearButton->setObjectName(QStringLiteral("CoverClearButton"));
    CoverClearButton->setAccessibleName(tr("No cover image"));
    CoverClearButton->setText(QStringLiteral("x"));
    CoverClearButton->setGeometry(width - 8 - 23, 367, 23, 22);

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
    connect(CoverButton, &QToolButton::clicked, this,
            platform::guard([this](bool) { CoverButtonClick(); }));
    // Both are cleared together because an empty CoverPicked alone does not mean "no cover". With
    // text still in CoverEdit it means that the project's present cover stays.
    connect(CoverClearButton, &QToolButton::clicked, this, [this] {
        CoverPicked.clear();
        CoverEdit->clear();
    });
}

// Lets the user pick one existing image file. Cancelling returns before anything is set, so an
// earlier pick or the project's present cover stays as it was.
void TProjectForm::CoverButtonClick() {
    QFileDialog dialog(this, tr("Cover Image"));
    dialog.setObjectName(QStringLiteral("CoverFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Images (*.png *.jpg *.jpeg)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // The path is kept with Qt's forward slashes for later file work, while the field shows it
    // with the platform's separators.
    CoverPicked = dialog.selectedFiles().front();
    CoverEdit->setText(QDir::toNativeSeparators(CoverPicked));
}

// Trims each line and drops those with nothing left, keeping the order. The text "  Town \n\n
// Country" gives "Town" and "Country"; an empty field gives an empty list.
QStringList TProjectForm::contactLines() const {
    QStringList lines;
    for (const QString& line : ContactEdit->toPlainText().split(u'\n'))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

void TProjectForm::Button2Click() {
    accept();
}

// The picker starts in FolderStart if the caller set it, otherwise in the folder now in the field.
// Only an accepted pick changes the field, and the move itself is left to whoever applies the
// options.
void TProjectForm::SpeedButton1Click() {
    // The project moves to a folder that is empty or not there yet.
    ProjectFolderDialog dialog(this, ProjectFolderDialog::Purpose::Place, tr("Move Project To"),
                               FolderStart.isEmpty() ? Edit1->text() : FolderStart);
    if (dialog.exec() == QDialog::Accepted)
        Edit1->setText(QDir::toNativeSeparators(dialog.folder()));
}

// Nothing typed or picked is put back here, so the fields and CoverPicked may differ from the
// project after a cancel and should be read only after OK.
void TProjectForm::Button1Click() {
    close();
}
