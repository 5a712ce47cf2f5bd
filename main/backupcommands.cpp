// Export and the backups: the Projects menu's Export... and Restore from
// Backup..., and the backups the Backups page asks for while the window runs
// (session/backupkeeper.*).

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>

#include "backup/backups.h"
#include "config/exportoptions.h"
#include "config/settingsstore.h"
#include "dialogs/exportform.h"
#include "dialogs/restoreform.h"
#include "export/exporter.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/dialogs.h"
#include "project/files.h"
#include "session/backupkeeper.h"
#include "session/projectsession.h"

void TMainForm::connectBackups() {
    // The keeper gets a function rather than a copy, so each call reads the settings in force at
    // that moment.
    backups_ = new BackupKeeper(
        session_, [this]() -> const settings::Settings& { return configuration_->current(); },
        this);
    connect(backups_, &BackupKeeper::problem, this,
            [](const QString& text) { platform::Dialogs::warning(text); });
    connect(backups_, &BackupKeeper::snapshotTaken, this,
            [this] { Tell(QCoreApplication::translate("MainForm", "Backup taken.")); });
}

// Runs the dialog, stores its choices, then exports from the project's folder, not from the open
// documents. Declining to replace a file or cancelling the progress ends the export but keeps the
// choices already stored.
void TMainForm::Export1Click() {
    // The export reads the project's files: everything typed goes there first.
    session_->save();
    const QString folder = session_->folder();
    QString name = session_->info().name.trimmed();
    if (name.isEmpty()) name = QStringLiteral("Untitled");
    const QString suggested =
        QDir(lastExportFolder_.isEmpty() ? QDir::homePath() : lastExportFolder_)
            .filePath(name + QStringLiteral(".rtf"));
    exporter::ExportOptions start = exportOptions(configuration_->current());
    start.contactLines = session_->settings().contactLines;
    TExportForm form(this, start, suggested, folder);
    // The last export's preset, page options and paper, kept in the settings.
    form.setPreset(configuration_->current().exportPreset);
    if (!configuration_->current().exportPage.isEmpty()) {
        // Read after setPreset(), so the stored page options are applied to the form as the preset
        // left it.
        exporter::ExportOptions page = form.options();
        applyPageOptionsText(page, configuration_->current().exportPage);
        form.setPageOptions(page);
    }
    const int paper = form.PageSizeBox->findData(configuration_->current().exportPaper);
    // findData() gives -1 for a paper the box does not list; the box then keeps its selection.
    if (paper >= 0) form.PageSizeBox->setCurrentIndex(paper);
    if (form.exec() != QDialog::Accepted) return;
    configuration_->update([&form](settings::Settings& s) {
        s.exportPreset = form.preset();
        s.exportPaper = exporter::pageSizeName(form.options());
        s.exportPage = pageOptionsText(form.options());
    });
    configuration_->save();
    // Contact lines changed here are the project's from now on.
    project::ProjectSettings projectSettings = session_->settings();
    // Saved before the files are read below, so the project and the exported book work from the
    // same lines. A read-only project is left alone, and the export still gets the lines from the
    // form.
    if (projectSettings.contactLines != form.options().contactLines && !session_->isReadOnly()) {
        projectSettings.contactLines = form.options().contactLines;
        session_->setSettings(projectSettings);
        session_->save();
    }
    const QString output = QFileInfo(form.file()).absoluteFilePath();
    if (QFileInfo::exists(output) &&
        QMessageBox::question(this, QCoreApplication::translate("MainForm", "Export"),
                              QCoreApplication::translate("MainForm", "%1 exists. Replace it?")
                                  .arg(QDir::toNativeSeparators(output))) != QMessageBox::Yes)
        return;
    // Set before the export runs, so the next suggestion uses this folder even after a cancel.
    lastExportFolder_ = QFileInfo(output).path();

    QProgressDialog progress(QCoreApplication::translate("MainForm", "Exporting..."),
                             QCoreApplication::translate("MainForm", "Cancel"), 0, 100, this);
    progress.setObjectName(QStringLiteral("ExportProgress"));
    progress.setWindowTitle(QCoreApplication::translate("MainForm", "Export"));
    // Being modal, the dialog handles events inside setValue(), which is how a click on Cancel
    // gets noticed during the export, while input to the main window stays blocked.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    // The window reported what its files hold wrong; each is read as it goes in.
    const auto files =
        project::ProjectFiles::read(folder, false, project::ProjectFiles::Reading::EachUse);
    const exporter::ExportResult result =
        exporter::exportProject(*files, form.format(), output, form.options(), [&](int percent) {
            progress.setValue(percent);
            return !progress.wasCanceled();
        });
    progress.reset();
    if (result.cancelled) return;
    Tell(QCoreApplication::translate("MainForm", "Exported to %1")
             .arg(QDir::toNativeSeparators(output)));
    if (!result.problems.isEmpty())
        platform::Dialogs::warning(
            QCoreApplication::translate(
                "MainForm", "The book was exported to %1, as far as these could be read:\n%2")
                .arg(QDir::toNativeSeparators(output), result.problems.join(u'\n')));
}

// Restores either a copy of one scene into the running session or a whole snapshot by reopening
// the project. Saving and waiting for the keeper come first, before the backups are listed.
void TMainForm::RestoreBackupClick() {
    session_->save();
    backups_->waitForIdle();
    const QString folder = session_->folder();
    const model::Story& s = story();
    TRestoreForm form(
        this, backup::listBackups(folder),
        [&s](int id) {
            const TScene* scene = s.findScene(id);
            return scene ? scene->Name
                         : QCoreApplication::translate("MainForm", "Deleted scene %1").arg(id);
        },
        [this](const backup::BackupEntry& entry) -> std::optional<QByteArray> {
            // The preview of a scene copy shows that scene; a snapshot shows its version of the
            // scene now in the editor.
            const int id =
                entry.kind == backup::BackupEntry::SceneCopy ? entry.sceneId : session_->shownId();
            // A backup that cannot be shown says so when it is restored.
            try {
                return backup::backupText(entry, id, project::MaxTextBytes);
            } catch (const project::ProjectError&) {
                return std::nullopt;
            }
        });
    if (form.exec() != QDialog::Accepted) return;
    const std::optional<backup::BackupEntry> entry = form.chosen();
    if (!entry) return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (entry->kind == backup::BackupEntry::SceneCopy) {
        // Copies can outlive their scene, which is why the form is given names such as "Deleted
        // scene 12". With no scene to put the text into, the restore stops here.
        if (!story().findScene(entry->sceneId)) {
            platform::Dialogs::error(QCoreApplication::translate(
                "MainForm", "The scene of that copy is no longer in the story."));
            return;
        }
        // A text the editor cannot show is refused, as the scene file would be.
        const std::optional<QByteArray> text =
            backup::backupText(*entry, entry->sceneId, project::MaxTextBytes);
        if (!text) {
            platform::Dialogs::error(
                QCoreApplication::translate("MainForm", "That backup holds no text of the scene."));
            return;
        }
        // What the copy replaces is kept as a copy of its own first.
        session_->flushTexts();
        // Must come before replaceSceneText(), or the copy could hold the restored text instead of
        // the one it replaces.
        backup::copyScene(folder, entry->sceneId, now, 0);
        session_->replaceSceneText(entry->sceneId, *text);
    } else {
        // The snapshot restore runs as a step inside reopenAfter(), which passes in the folder.
        // The function captures entry and now by reference, so it has to run before this method
        // returns.
        session_->reopenAfter(
            [&](const QString& f) { backup::restoreSnapshot(f, entry->path, now); });
    }
    platform::Dialogs::message(QCoreApplication::translate(
        "MainForm",
        "Restored. What it replaced was backed up first, and can be restored the "
        "same way."));
}
