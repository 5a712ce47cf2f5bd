// The Projects menu and the project buttons of the main toolbar. The
// dialogs are here; what they ask for is done by the session
// (session/projectsession.*).

#include <QCloseEvent>
#include <QCoreApplication>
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
#include <QToolButton>
#include <QVBoxLayout>

#include "config/exportoptions.h"
#include "config/settingsstore.h"
#include "dialogs/projectfolderdialog.h"
#include "dialogs/projectform.h"
#include "export/exporter.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "main/rowcommands.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/guard.h"
#include "platform/noticebar.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "project/cover.h"
#include "project/files.h"
#include "project/index.h"
#include "session/projectsession.h"

namespace {

// Paths are shown with the platform's separators; code that reads them back from a field converts
// them with fromNativeSeparators before the session gets them.
QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A relative folder is resolved against the current directory, and an absolute name replaces the
// folder altogether. "/books" and "Novel" give "/books/Novel"; cleanPath also folds away "." and
// ".." parts.
QString joinPath(const QString& folder, const QString& name) {
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

// Where a project goes: an empty folder, or the name of one still to be made.
QString pickFolder(QWidget* parent, const QString& title, const QString& start) {
    ProjectFolderDialog dialog(parent, ProjectFolderDialog::Purpose::Place, title, start);
    return dialog.exec() == QDialog::Accepted ? dialog.folder() : QString();
}

// The folder a project dialog starts in: the one remembered in `field`,
// while it is there, else the parent folder of the settings.
QString startFolder(const settings::Settings& settings, QString settings::Settings::*field) {
    const QString& remembered = settings.*field;
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
    return QDir::fromNativeSeparators(settings.parentDir);
}

// Keeps `folder` in a folder setting for the next run.
void remember(config::SettingsStore& store, QString settings::Settings::*field,
              const QString& folder) {
    try {
        store.saveFolder(field, folder);
    } catch (const platform::Error&) {
        // Not remembering is no reason to stop; a settings folder that
        // cannot be made was said when the settings were read.
    }
}

// Remembers the folder that holds `folder` for the next project dialog.
void rememberParent(config::SettingsStore& store, QString settings::Settings::*field,
                    const QString& folder) {
    remember(store, field, QFileInfo(folder).absolutePath());
}

// New Project: a name, the author, and the folder, which follows the name
// until the author changes it.
struct NewProjectAnswer {
    QString name;
    QString author;
    // Held with forward slashes, as Qt uses them, not in the form shown in the dialog.
    QString folder;
};

std::optional<NewProjectAnswer> askNewProject(QWidget* parent, const QString& name,
                                              const QString& author, const QString& parentDir) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("NewProjectForm"));
    dialog.setWindowTitle(QCoreApplication::translate("MainForm", "New Project"));
    auto* form = new QFormLayout(&dialog);
    auto* nameEdit = new QLineEdit(name, &dialog);
    nameEdit->setObjectName(QStringLiteral("NameEdit"));
    auto* folderEdit = new QLineEdit(shownPath(joinPath(parentDir, name)), &dialog);
    folderEdit->setObjectName(QStringLiteral("FolderEdit"));
    auto* browse = new QToolButton(&dialog);
    browse->setObjectName(QStringLiteral("FolderButton"));
    browse->setText(QStringLiteral("..."));
    browse->setAccessibleName(QCoreApplication::translate("MainForm", "Choose project folder"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderEdit, 1);
    folderRow->addWidget(browse);
    form->addRow(QCoreApplication::translate("MainForm", "Project &name"), nameEdit);
    // The settings' default author is a placeholder until the author sets it:
    // no name for a title page.
    auto* authorEdit =
        new QLineEdit(author == QLatin1String("ProjectAuthor") ? QString() : author, &dialog);
    authorEdit->setObjectName(QStringLiteral("AuthorEdit"));
    authorEdit->setPlaceholderText(
        QCoreApplication::translate("MainForm", "as the title page names you"));
    form->addRow(QCoreApplication::translate("MainForm", "&Author"), authorEdit);
    // A row holding a layout gets no buddy from the form; the field needs its label.
    auto* folderLabel =
        new QLabel(QCoreApplication::translate("MainForm", "Project folder"), &dialog);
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
        const QString chosen = pickFolder(
            &dialog, QCoreApplication::translate("MainForm", "Project Folder"), folderEdit->text());
        if (chosen.isEmpty()) return;
        folderTyped = true;
        folderEdit->setText(shownPath(chosen));
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString folder = folderEdit->text().trimmed();
    if (nameEdit->text().trimmed().isEmpty() || folder.isEmpty()) {
        platform::Dialogs::error(
            QCoreApplication::translate("MainForm", "A new project needs a name and a folder."));
        return std::nullopt;
    }
    return NewProjectAnswer{nameEdit->text().trimmed(), authorEdit->text().trimmed(),
                            QDir::fromNativeSeparators(folder)};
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
        return QCoreApplication::translate("MainForm", "\n\nIt is in the window \"%1\".")
            .arg(titleFor(read.content->info.name));
    } catch (const project::ProjectError&) {
        return {};
    }
}

bool askReadOnly(const project::ProjectLockedError& e, const QString& path) {
    QMessageBox box(
        QMessageBox::Question, QGuiApplication::applicationDisplayName(),
        e.text() + holderWindow(path) +
            QCoreApplication::translate("MainForm",
                                        "\n\nOpen it read-only? Changes can then be kept "
                                        "only with Save As."),
        QMessageBox::Open | QMessageBox::Cancel, QApplication::activeWindow());
    box.button(QMessageBox::Open)
        ->setText(QCoreApplication::translate("MainForm", "Open &Read-Only"));
    return box.exec() == QMessageBox::Open;
}

void showProblems(const QStringList& problems) {
    if (problems.isEmpty()) return;
    platform::Dialogs::message(
        QCoreApplication::translate("MainForm",
                                    "The project was opened; what was found wrong and "
                                    "repaired:\n\n") +
        problems.join(u'\n'));
}

}  // namespace

void TMainForm::connectSession() {
    connect(session_, &ProjectSession::projectChanged, this, [this] { UpdateTitle(); });
    // What happens while the author types is said beside the text, never in
    // a box: a box would take the keys typed after it appeared.
    NoticeBar = new platform::NoticeBar(Panel11);
    NoticeBar->setObjectName(QStringLiteral("NoticeBar"));
    if (auto* box = qobject_cast<QVBoxLayout*>(Panel11->layout())) box->insertWidget(0, NoticeBar);
    connect(NoticeBar, &platform::NoticeBar::closed, this, [this] {
        notice_.clear();
        showNotices();
    });
    connect(session_, &ProjectSession::problem, this, [this](const QString& text) {
        notice_ = text;
        showNotices();
    });
    connect(session_, &ProjectSession::unsavedChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            StatusBar1->setPanelText(
                0, QCoreApplication::translate("MainForm",
                                               "Not saved yet; trying again every few seconds"));
        showNotices();
    });
    // While the text is not saved, that stays in view: no "Saved" covers it.
    StatusBar1->setHoldLasting([this] { return !session_->unsaved().isEmpty(); });
    connect(session_, &ProjectSession::note, this,
            [this](const QString& text) { StatusBar1->setPanelText(0, text); });
}

void TMainForm::Tell(const QString& text) {
    StatusBar1->flash(text);
}

void TMainForm::showNotices() {
    const QString unsaved = session_->unsaved();
    if (!unsaved.isEmpty())
        NoticeBar->setNotice(
            unsaved + QCoreApplication::translate(
                          "MainForm", " Your text is kept and saved as soon as it can be."),
            false);
    else
        NoticeBar->setNotice(notice_, true);
}

void TMainForm::StartProjects(const QString& commandLine) {
    connectSceneHeading();
    session_->begin();
    const QString projectDir = configuration_->current().projectDir;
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
    if (session_->isUntitled()) return;
    const QString folder = shownPath(session_->folder());
    if (configuration_->current().projectDir == folder) return;
    remember(*configuration_, &settings::Settings::projectDir, folder);
}

bool TMainForm::OpenProject(const QString& path) {
    rememberPlace();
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
    rememberRecent();
    restorePlace();
    return true;
}

void TMainForm::New1Click() {
    const QString name = configuration_->current().projectName;
    const std::optional<NewProjectAnswer> answer =
        askNewProject(this, name, configuration_->current().projectAuthor,
                      QDir::fromNativeSeparators(configuration_->current().parentDir));
    if (!answer) return;
    rememberParent(*configuration_, &settings::Settings::lastSaveDir, answer->folder);
    project::NewProjectDefaults defaults = newProjectDefaults(configuration_->current());
    defaults.name = answer->name;
    defaults.author = answer->author;
    rememberPlace();
    session_->newProject(answer->folder, defaults);
    UpdateTitle();
    rememberProjectDir();
    rememberRecent();
}

void TMainForm::Open1Click() {
    ProjectFolderDialog dialog(
        this, ProjectFolderDialog::Purpose::Open,
        QCoreApplication::translate("MainForm", "Open Project"),
        startFolder(configuration_->current(), &settings::Settings::lastOpenDir));
    if (dialog.exec() != QDialog::Accepted) return;
    rememberParent(*configuration_, &settings::Settings::lastOpenDir, dialog.folder());
    OpenProject(dialog.folder());
}

void TMainForm::Save1Click() {
    // The untitled story is kept anyway; saving it means giving it a place.
    if (session_->isUntitled()) return SaveAs1Click();
    session_->save();
    rememberRecent();
    // Asked for, so answered.
    if (const QString unsaved = session_->unsaved(); !unsaved.isEmpty())
        platform::Dialogs::warning(unsaved);
    else
        Tell(QCoreApplication::translate("MainForm", "Saved."));
}

void TMainForm::SaveAs1Click() {
    const QString folder =
        pickFolder(this, QCoreApplication::translate("MainForm", "Save Project As"),
                   startFolder(configuration_->current(), &settings::Settings::lastSaveDir));
    if (folder.isEmpty()) return;
    rememberParent(*configuration_, &settings::Settings::lastSaveDir, folder);
    rememberPlace();
    session_->saveAs(folder);
    UpdateTitle();
    rememberProjectDir();
    rememberRecent();
    if (session_->unsaved().isEmpty())
        Tell(QCoreApplication::translate("MainForm", "Saved to %1")
                 .arg(QDir::toNativeSeparators(session_->folder())));
}

void TMainForm::Options1Click() {
    const project::ProjectInfo info = session_->info();
    const QString folder = shownPath(session_->folder());
    ProjectForm->Edit2->setText(info.name);
    ProjectForm->Edit3->setText(info.author);
    ProjectForm->Edit1->setText(folder);
    ProjectForm->FolderStart =
        startFolder(configuration_->current(), &settings::Settings::lastSaveDir);
    fillLanguageBox();
    const project::ProjectSettings before = session_->settings();
    ProjectForm->ContactEdit->setPlainText(before.contactLines.join(u'\n'));
    ProjectForm->CoverEdit->setText(before.coverImage);
    ProjectForm->CoverPicked.clear();
    fillGoalFields();
    if (ProjectForm->exec() != QDialog::Accepted) return;
    session_->setInfo({ProjectForm->Edit2->text(), ProjectForm->Edit3->text()});
    applyLanguageBox();
    applyTitlePageFields();
    applyGoalFields();
    const QString target = ProjectForm->Edit1->text().trimmed();
    if (!target.isEmpty() && target != folder) {
        rememberParent(*configuration_, &settings::Settings::lastSaveDir,
                       QDir::fromNativeSeparators(target));
        session_->move(QDir::fromNativeSeparators(target));
        rememberProjectDir();
        rememberRecent();
    }
    UpdateTitle();
}

// The contact lines and the cover image of Project Options. A picked cover
// is copied into the project folder, through the project's writer.
void TMainForm::applyTitlePageFields() {
    project::ProjectSettings settings = session_->settings();
    settings.contactLines = ProjectForm->contactLines();
    if (!ProjectForm->CoverPicked.isEmpty()) {
        QString error;
        const std::optional<QString> name =
            session_->isReadOnly()
                ? std::nullopt
                : project::copyCoverImage(session_->folder(), ProjectForm->CoverPicked, &error);
        if (name)
            settings.coverImage = *name;
        else
            platform::Dialogs::error(
                session_->isReadOnly()
                    ? QCoreApplication::translate(
                          "MainForm", "The project is read-only; the cover image was not copied.")
                    : QCoreApplication::translate("MainForm", "The cover image was not copied: %1")
                          .arg(error));
    } else if (ProjectForm->CoverEdit->text().isEmpty()) {
        settings.coverImage.clear();
    }
    if (settings != session_->settings()) session_->setSettings(settings);
}

void TMainForm::CloseProjectClick() {
    rememberPlace();
    session_->closeProject();
    UpdateTitle();
}

void TMainForm::PrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    exporter::setBookMargins(&printer);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    // The printout is the book the PDF export makes, with the same options;
    // it reads the project's files, so everything typed goes there first
    // (a read-only project's files are what it holds).
    if (!session_->isReadOnly()) session_->save();
    const auto files = project::ProjectFiles::read(session_->folder(), false,
                                                   project::ProjectFiles::Reading::EachUse);
    const exporter::ExportResult result =
        exporter::printProject(*files, &printer, exportOptions(configuration_->current()));
    if (!result.problems.isEmpty())
        platform::Dialogs::warning(
            QCoreApplication::translate("MainForm",
                                        "The book was printed as far as these could be read:\n%1")
                .arg(result.problems.join(u'\n')));
}

void TMainForm::ListView1SelectItem() {
    // No selection and several selected scenes both give an empty list, and so the notes.
    const QList<int> ids = ListView1->selectedCount() == 1 ? selectedIds(ListView1) : QList<int>();
    session_->show(ids.size() == 1 ? ids.front() : project::NotesId);
    // The heading belongs to the scene on show, so it is updated after the session has switched.
    UpdateSceneHeading();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Exit asks nothing; what changed goes to the disk first, and where the
    // author was in the project to the settings.
    platform::guarded([this] {
        rememberPlace();
        session_->shutdown();
    });
    QMainWindow::closeEvent(event);
}
