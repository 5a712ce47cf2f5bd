/*
 * Lets a folder be the answer of a file dialog. candidate() works out the path meant, refusal()
 * judges it, and both the button's state and accept() go by that one judgement. The path is taken,
 * entered as a folder to browse, or refused with a message while the dialog stays open. chosen_ is
 * set only when a path is taken.
 */
#include "dialogs/projectfolderdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dialogs.h"
#include "project/files.h"
#include "project/project.h"

namespace {

bool holdsProject(const QString& folder) {
    return QFileInfo(QDir(folder).filePath(project::layout::index())).isFile();
}

bool isEmptyFolder(const QString& folder) {
    // Hidden and system entries count, so a folder holding nothing but a hidden file is not empty.
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                QDir::System);
}

}  // namespace

ProjectFolderDialog::ProjectFolderDialog(QWidget* parent, Purpose purpose, const QString& title,
                                         const QString& start)
    : QFileDialog(parent, title, start), purpose_(purpose) {
    setObjectName(purpose == Purpose::Open ? QStringLiteral("OpenProjectDialog")
                                           : QStringLiteral("FolderDialog"));
    // Qt's own dialog is needed: the code below looks up its name field and button box as child
    // widgets, which a native dialog does not offer.
    setOption(QFileDialog::DontUseNativeDialog, true);
    if (purpose == Purpose::Open) {
        setFileMode(QFileDialog::ExistingFile);
        setAcceptMode(QFileDialog::AcceptOpen);
        setNameFilters({tr("Quillary project (project.quillary)"), tr("All files (*)")});
        setLabelText(QFileDialog::FileName, tr("Project:"));
    } else {
        // Any name, so that a folder still to be made can be typed.
        setFileMode(QFileDialog::AnyFile);
        setAcceptMode(QFileDialog::AcceptSave);
        setOption(QFileDialog::DontConfirmOverwrite, true);
        setLabelText(QFileDialog::FileName, tr("Folder:"));
    }
    // The file dialog greys its button while nothing is typed, and for paths
    // its folder list has not read yet; an answer we take keeps it.
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        connect(edit, &QLineEdit::textChanged, this, [this] { updateButton(); });
    connect(this, &QFileDialog::directoryEntered, this, [this] { updateButton(); });
    updateButton();
}

QString ProjectFolderDialog::candidate() const {
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // With nothing typed, the folder being viewed is the answer.
    if (!edit || edit->text().trimmed().isEmpty()) return directory().absolutePath();
    // The dialog lists a row still selected in its folder view first and
    // what is typed last; what is typed is the answer.
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : QDir::cleanPath(files.back());
}

QString ProjectFolderDialog::refusal(const QString& path, bool* enter) const {
    *enter = false;
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (purpose_ == Purpose::Open) {
        // A folder without a project is no error when opening; it is gone into, so that the user
        // can look further down.
        if (info.isDir() && !holdsProject(path)) {
            *enter = true;
            return {};
        }
        try {
            project::projectFolderOf(path);
        } catch (const project::ProjectError& e) {
            return e.text();
        }
        return info.exists() ? QString() : tr("%1 does not exist.").arg(shown);
    }
    // exists() follows links, so a link whose target is gone counts as missing. The second test
    // keeps it from passing for a free name; it is then refused as not being a folder.
    if (!info.exists() && !info.isSymLink()) return {};
    if (!info.isDir()) return tr("%1 is not a folder.").arg(shown);
    if (isEmptyFolder(path)) return {};
    if (holdsProject(path))
        return tr("The folder %1 holds a project already; choose an empty folder or "
                  "a new name.")
            .arg(shown);
    return tr("The folder %1 is not empty and holds no project; a project needs an "
              "empty folder or a new name.")
        .arg(shown);
}

void ProjectFolderDialog::updateButton() {
    auto* box = findChild<QDialogButtonBox*>();
    QPushButton* button = box ? box->button(purpose_ == Purpose::Open ? QDialogButtonBox::Open
                                                                      : QDialogButtonBox::Save)
                              : nullptr;
    bool enter = false;
    // Only ever enables; greying is left to the file dialog. A folder to go into gives an empty
    // reason too, so the button works for that as well.
    if (button && refusal(candidate(), &enter).isEmpty()) button->setEnabled(true);
}

void ProjectFolderDialog::accept() {
    const QString path = candidate();
    if (path.isEmpty()) return;
    bool enter = false;
    const QString why = refusal(path, &enter);
    if (enter) {
        setDirectory(path);
        // Once the name is cleared, candidate() falls back to the folder just entered. Left in
        // place, the old text would still be the answer.
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) edit->clear();
        return;
    }
    if (!why.isEmpty()) {
        // The dialog stays open for another choice.
        platform::Dialogs::error(why);
        return;
    }
    // When opening, a project file is turned into its folder, so folder() gives a folder either
    // way.
    chosen_ = purpose_ == Purpose::Open ? project::projectFolderOf(path) : path;
    // Goes past QFileDialog::accept(), which would enter an existing folder instead of ending the
    // dialog with it.
    QDialog::accept();
}
