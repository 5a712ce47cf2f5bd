// The Projects menu and the project buttons of the main toolbar. The
// dialogs are here; what they ask for is done by the session
// (main/projectsession.*).

#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>

#include "config/configform.h"
#include "dialogs/projectfolderdialog.h"
#include "dialogs/projectform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "main/projectsession.h"
#include "main/rowcommands.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/guard.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "project/index.h"

namespace {

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString joinPath(const QString& folder, const QString& name) {
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

// Where a project goes: an empty folder, or the name of one still to be made.
QString pickFolder(QWidget* parent, const QString& title, const QString& start) {
    ProjectFolderDialog dialog(parent, ProjectFolderDialog::Purpose::Place, title, start);
    return dialog.exec() == QDialog::Accepted ? dialog.folder() : QString();
}

// The folder a project dialog starts in: the one remembered, while it is
// there, else the parent folder of the settings.
QString startFolder(const QString& remembered) {
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
    return QDir::fromNativeSeparators(ConfigForm->Edit2->text());
}

// Remembers the folder that holds `folder` for the next project dialog.
void rememberParent(QString TConfigForm::*field, const QString& folder) {
    try {
        ConfigForm->SaveFolder(field, QFileInfo(folder).absolutePath());
    } catch (const platform::Error&) {
        // Not remembering is no reason to stop; the settings folder's
        // problem was said when it was read.
    }
}

// New Project: a name, and the folder, which follows the name until the
// author changes it.
struct NewProjectAnswer {
    QString name;
    QString folder;
};

std::optional<NewProjectAnswer> askNewProject(QWidget* parent, const QString& name,
                                              const QString& parentDir) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("NewProjectForm"));
    dialog.setWindowTitle(QStringLiteral("New Project"));
    auto* form = new QFormLayout(&dialog);
    auto* nameEdit = new QLineEdit(name, &dialog);
    nameEdit->setObjectName(QStringLiteral("NameEdit"));
    auto* folderEdit = new QLineEdit(shownPath(joinPath(parentDir, name)), &dialog);
    folderEdit->setObjectName(QStringLiteral("FolderEdit"));
    auto* browse = new QToolButton(&dialog);
    browse->setObjectName(QStringLiteral("FolderButton"));
    browse->setText(QStringLiteral("..."));
    browse->setAccessibleName(QStringLiteral("Choose project folder"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderEdit, 1);
    folderRow->addWidget(browse);
    form->addRow(QStringLiteral("Project &name"), nameEdit);
    // A row holding a layout gets no buddy from the form; the field needs its label.
    auto* folderLabel = new QLabel(QStringLiteral("Project folder"), &dialog);
    folderLabel->setBuddy(folderEdit);
    form->addRow(folderLabel, folderRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    dialog.setMinimumWidth(480);

    bool folderTyped = false;
    QObject::connect(folderEdit, &QLineEdit::textEdited, &dialog, [&] { folderTyped = true; });
    QObject::connect(nameEdit, &QLineEdit::textChanged, &dialog, [&](const QString& text) {
        if (!folderTyped) folderEdit->setText(shownPath(joinPath(parentDir, text.trimmed())));
    });
    QObject::connect(browse, &QToolButton::clicked, &dialog, [&] {
        const QString chosen =
            pickFolder(&dialog, QStringLiteral("Project Folder"), folderEdit->text());
        if (chosen.isEmpty()) return;
        folderTyped = true;
        folderEdit->setText(shownPath(chosen));
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString folder = folderEdit->text().trimmed();
    if (nameEdit->text().trimmed().isEmpty() || folder.isEmpty()) {
        platform::Dialogs::error(QStringLiteral("A new project needs a name and a folder."));
        return std::nullopt;
    }
    return NewProjectAnswer{nameEdit->text().trimmed(), QDir::fromNativeSeparators(folder)};
}

// The window's title for a project named `name`.
QString titleFor(const QString& name) {
    return name.isEmpty() ? QStringLiteral("Quillary") : QStringLiteral("Quillary - ") + name;
}

// Which window holds a locked project: the other Quillary titles its window
// with the project's name, as saved in its index.
QString holderWindow(const QString& path) {
    try {
        QFile index(QDir(project::projectFolderOf(path)).filePath(project::layout::index()));
        if (!index.open(QIODevice::ReadOnly)) return {};
        const project::IndexRead read = project::readIndex(index.readAll());
        if (!read.content) return {};
        return QStringLiteral("\n\nIt is in the window \"%1\".")
            .arg(titleFor(read.content->info.name));
    } catch (const project::ProjectError&) {
        return {};
    }
}

bool askReadOnly(const project::ProjectLockedError& e, const QString& path) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    e.text() + holderWindow(path) +
                        QStringLiteral("\n\nOpen it read-only? Changes can then be kept "
                                       "only with Save As."),
                    QMessageBox::Open | QMessageBox::Cancel, QApplication::activeWindow());
    box.button(QMessageBox::Open)->setText(QStringLiteral("Open &Read-Only"));
    return box.exec() == QMessageBox::Open;
}

void showProblems(const QStringList& problems) {
    if (problems.isEmpty()) return;
    platform::Dialogs::message(QStringLiteral("The project was opened; what was found wrong and "
                                              "repaired:\n\n") +
                               problems.join(u'\n'));
}

}  // namespace

void TMainForm::connectSession() {
    connect(session_, &ProjectSession::projectChanged, this, [this] { UpdateTitle(); });
    connect(session_, &ProjectSession::problem, this,
            [](const QString& text) { platform::Dialogs::warning(text); });
}

void TMainForm::StartProjects(const QString& commandLine) {
    connectSceneHeading();
    session_->begin();
    const QString projectDir = ConfigForm ? ConfigForm->Edit3->text() : QString();
    bool opened = false;
    if (!commandLine.isEmpty())
        opened = OpenProject(commandLine);
    else if (ProjectSession::holdsProject(projectDir) && !session_->isUntitledFolder(projectDir))
        opened = OpenProject(projectDir);
    if (!opened) platform::guarded([this] { showProblems(session_->openUntitled()); });
    UpdateTitle();
}

void TMainForm::UpdateTitle() {
    const QString name = session_->info().name;
    setWindowTitle(titleFor(session_->isUntitled() ? QString() : name));
}

void TMainForm::rememberProjectDir() {
    if (!ConfigForm || session_->isUntitled()) return;
    const QString folder = shownPath(session_->folder());
    if (ConfigForm->Edit3->text() == folder) return;
    try {
        ConfigForm->SaveProjectDir(folder);
    } catch (const platform::Error&) {
        // The project is open all the same; a settings folder that cannot be
        // made was said when it was first read.
    }
}

bool TMainForm::OpenProject(const QString& path) {
    try {
        try {
            session_->open(path);
        } catch (const project::ProjectLockedError& e) {
            if (!askReadOnly(e, path)) return false;
            project::OpenOptions options;
            options.readOnly = true;
            session_->open(path, options);
        }
    } catch (const project::ProjectError& e) {
        platform::Dialogs::error(e.text());
        return false;
    }
    UpdateTitle();
    showProblems(session_->project().problems());
    rememberProjectDir();
    return true;
}

void TMainForm::New1Click() {
    const QString name = ConfigForm->Edit4->text();
    const std::optional<NewProjectAnswer> answer =
        askNewProject(this, name, QDir::fromNativeSeparators(ConfigForm->Edit2->text()));
    if (!answer) return;
    rememberParent(&TConfigForm::LastSaveDir, answer->folder);
    project::NewProjectDefaults defaults;
    defaults.name = answer->name;
    defaults.author = ConfigForm->Edit5->text();
    defaults.chapters = ConfigForm->SpinEdit7->value();
    defaults.scenesPerChapter = ConfigForm->SpinEdit8->value();
    defaults.characters = ConfigForm->SpinEdit9->value();
    defaults.locations = ConfigForm->SpinEdit10->value();
    defaults.items = ConfigForm->SpinEdit11->value();
    session_->newProject(answer->folder, defaults);
    UpdateTitle();
    rememberProjectDir();
}

void TMainForm::Open1Click() {
    ProjectFolderDialog dialog(this, ProjectFolderDialog::Purpose::Open,
                               QStringLiteral("Open Project"),
                               startFolder(ConfigForm->LastOpenDir));
    if (dialog.exec() != QDialog::Accepted) return;
    rememberParent(&TConfigForm::LastOpenDir, dialog.folder());
    OpenProject(dialog.folder());
}

void TMainForm::Save1Click() {
    // The untitled story is kept anyway; saving it means giving it a place.
    if (session_->isUntitled()) return SaveAs1Click();
    session_->save();
}

void TMainForm::SaveAs1Click() {
    const QString folder =
        pickFolder(this, QStringLiteral("Save Project As"), startFolder(ConfigForm->LastSaveDir));
    if (folder.isEmpty()) return;
    rememberParent(&TConfigForm::LastSaveDir, folder);
    session_->saveAs(folder);
    UpdateTitle();
    rememberProjectDir();
}

void TMainForm::Options1Click() {
    const project::ProjectInfo info = session_->info();
    const QString folder = shownPath(session_->folder());
    ProjectForm->Edit2->setText(info.name);
    ProjectForm->Edit3->setText(info.author);
    ProjectForm->Edit1->setText(folder);
    ProjectForm->FolderStart = startFolder(ConfigForm->LastSaveDir);
    fillLanguageBox();
    if (ProjectForm->exec() != QDialog::Accepted) return;
    session_->setInfo({ProjectForm->Edit2->text(), ProjectForm->Edit3->text()});
    applyLanguageBox();
    const QString target = ProjectForm->Edit1->text().trimmed();
    if (!target.isEmpty() && target != folder) {
        rememberParent(&TConfigForm::LastSaveDir, QDir::fromNativeSeparators(target));
        session_->move(QDir::fromNativeSeparators(target));
        rememberProjectDir();
    }
    UpdateTitle();
}

void TMainForm::CloseProjectClick() {
    session_->closeProject();
    UpdateTitle();
}

void TMainForm::PrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    session_->bookDocument()->print(&printer);
}

void TMainForm::ListView1SelectItem() {
    const QList<int> ids = ListView1->selectedCount() == 1 ? selectedIds(ListView1) : QList<int>();
    session_->show(ids.size() == 1 ? ids.front() : project::NotesId);
    UpdateSceneHeading();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Exit asks nothing; what changed goes to the disk first.
    platform::guarded([this] { session_->shutdown(); });
    QMainWindow::closeEvent(event);
}
