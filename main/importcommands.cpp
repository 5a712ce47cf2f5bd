// Projects, Import...: manuscripts and other programs' projects into a new
// project, which then opens, or after the last chapter of the open one.

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "config/settingsstore.h"
#include "dialogs/importform.h"
#include "import/importer.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/dialogs.h"
#include "session/projectsession.h"

// Two dialogs run in turn, one to pick the files and one to settle the plan; cancelling either
// leaves with nothing imported.
void TMainForm::Import1Click() {
    const QString parent = QDir::fromNativeSeparators(configuration_->current().parentDir);
    QFileDialog dialog(this, QCoreApplication::translate("MainForm", "Import Manuscripts"), parent);
    dialog.setObjectName(QStringLiteral("ImportFilesDialog"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(
        {QCoreApplication::translate("MainForm",
                                     "Manuscripts and projects (*.docx *.odt *.rtf *.md "
                                     "*.markdown *.html *.htm *.txt nwProject.nwx *.msk "
                                     "*.scrivx)"),
         QCoreApplication::translate("MainForm",
                                     "Projects of novelWriter, Manuskript, Scrivener "
                                     "(nwProject.nwx *.msk *.scrivx)"),
         QCoreApplication::translate("MainForm", "All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QStringList files = dialog.selectedFiles();
    // The first file alone gives the suggested name: "Storm.v2.docx" gives "Storm.v2", while
    // "Novel.scriv/Novel.scrivx" takes its folder's name and gives "Novel".
    QString base = QFileInfo(files.front()).completeBaseName();
    // A project file names its folder's book better than itself.
    if (base == QLatin1String("nwProject") || files.front().endsWith(QLatin1String(".scrivx")))
        base = QFileInfo(QFileInfo(files.front()).absolutePath()).completeBaseName();
    // Without a configured parent folder the suggestion lies in the home folder.
    const QString suggested = QDir(parent.isEmpty() ? QDir::homePath() : parent).filePath(base);
    // Adding needs an open project that has a name and can be written to; otherwise the form gets
    // an empty project name.
    const bool canAdd = session_->isStarted() && !session_->isUntitled() && !session_->isReadOnly();
    TImportForm form(this, files, suggested, canAdd ? session_->info().name : QString());
    if (form.exec() != QDialog::Accepted || !form.plan()) return;
    if (form.addToOpen()) {
        platform::Dialogs::message(AddImported(*form.plan()).join(u'\n'));
        return;
    }
    const importer::Made made = importer::make(*form.plan(), form.folder(), {}, {});
    // If the new project does not open, neither message below is shown.
    if (!OpenProject(made.folder)) return;
    Tell(QCoreApplication::translate("MainForm", "Imported into %1")
             .arg(QDir::toNativeSeparators(made.folder)));
    platform::Dialogs::message(importer::summary(*form.plan(), made).join(u'\n'));
}

// Adds the plan's chapters to the open story and returns the lines of the summary.
QStringList TMainForm::AddImported(const importer::Plan& plan) {
    std::map<int, QByteArray> texts;
    // addTo() collects the scene texts in the map, which then go to the session; the session call
    // must therefore come second.
    importer::Made made = importer::addTo(story(), plan, texts);
    session_->addSceneTexts(texts);
    // The summary is to describe the open project, so its folder and name are filled in here.
    made.folder = session_->folder();
    made.name = session_->info().name;
    Tell(QCoreApplication::translate("MainForm", "Imported %1 chapter(s) after the last one")
             .arg(made.chapters));
    return importer::summary(plan, made);
}
