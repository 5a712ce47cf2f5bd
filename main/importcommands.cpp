// Projects, Import...: manuscripts into a new project, which then opens.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "config/settingsstore.h"
#include "dialogs/importform.h"
#include "import/importer.h"
#include "main/mainform.h"
#include "platform/dialogs.h"

void TMainForm::Import1Click() {
    const QString parent = QDir::fromNativeSeparators(configuration_->current().parentDir);
    QFileDialog dialog(this, QStringLiteral("Import Manuscripts"), parent);
    dialog.setObjectName(QStringLiteral("ImportFilesDialog"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters({QStringLiteral("Manuscripts (*.docx *.odt *.rtf *.md *.markdown "
                                          "*.html *.htm *.txt)"),
                           QStringLiteral("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QStringList files = dialog.selectedFiles();
    const QString suggested = QDir(parent.isEmpty() ? QDir::homePath() : parent)
                                  .filePath(QFileInfo(files.front()).completeBaseName());
    TImportForm form(this, files, suggested);
    if (form.exec() != QDialog::Accepted || !form.plan()) return;
    const importer::Made made = importer::make(*form.plan(), form.folder(), {}, {});
    if (!OpenProject(made.folder)) return;
    Tell(QStringLiteral("Imported into %1").arg(QDir::toNativeSeparators(made.folder)));
    platform::Dialogs::message(importer::summary(*form.plan(), made).join(u'\n'));
}
