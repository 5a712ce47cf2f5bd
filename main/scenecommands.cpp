// The shown scene's lock and kept versions (the padlock, check mark and red
// cross of the editor toolbar), and Help, Check For New Version.

#include <QCoreApplication>
#include <QLocale>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolButton>

#include "backup/backups.h"
#include "dialogs/aboutform.h"
#include "formats/rtfwriter.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/dialogs.h"
#include "platform/guard.h"
#include "platform/imagelist.h"
#include "platform/reportlist.h"
#include "platform/statusbar.h"
#include "project/autosave.h"
#include "project/project.h"
#include "session/backupkeeper.h"
#include "session/projectsession.h"

namespace {

// The project folder whose backups take a version; empty after saying why
// there is none.
QString versionsFolder(ProjectSession& session) {
    // Callers stop at an empty result without a message of their own, since the reason has been
    // shown here.
    if (!session.project().isOpen()) {
        platform::Dialogs::error(QCoreApplication::translate(
            "MainForm", "There is no project on disk to keep versions in."));
        return {};
    }
    if (session.isReadOnly()) {
        platform::Dialogs::error(QCoreApplication::translate(
            "MainForm", "The project is open read-only; its backups cannot be written."));
        return {};
    }
    return session.project().folder();
}

}  // namespace

// The buttons are fetched before the first UpdateSceneLock(), which leaves the toolbar alone while
// lockButton_ is null.
void TMainForm::connectSceneCommands() {
    ListView1->setMarkIcon(platform::namedIcon(QStringLiteral("lock")),
                           QCoreApplication::translate("MainForm", "Locked"));
    lockButton_ = button(QStringLiteral("ToolButton28"));
    keepButton_ = button(QStringLiteral("ToolButton29"));
    backButton_ = button(QStringLiteral("ToolButton30"));
    connect(session_, &ProjectSession::documentShown, this,
            platform::guard([this](QTextDocument*) { UpdateSceneLock(); }));
    UpdateSceneLock();
}

// Brings editor and toolbar in line with the shown text. It runs when a document is shown and,
// through connectStory(), when rows of the story change or the story is reset. The notes have no
// scene, so for them the buttons are disabled and the lock is off.
void TMainForm::UpdateSceneLock() {
    const TScene* scene = story().findScene(session_->shownId());
    const bool locked = scene && scene->Locked;
    // A text whose file is a link out of the project stays read-only too.
    const bool readOnly = locked || session_->project().isTextOutside(session_->shownId());
    if (readOnly != RichEdit1->isReadOnly()) {
        // Must come before the flags below: setReadOnly() sets the interaction flags itself and
        // would overwrite them. Setting it to false brings the editing flags back, so unlocking
        // needs no step of its own.
        RichEdit1->setReadOnly(readOnly);
        // The text of a locked scene can still be read, selected and copied
        // from the keyboard.
        if (locked)
            RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                               Qt::TextSelectableByKeyboard);
    }
    if (!lockButton_) return;  // before the toolbar is made
    lockButton_->setChecked(locked);
    lockButton_->setEnabled(scene != nullptr);
    keepButton_->setEnabled(scene != nullptr);
    // Going back would replace the text, so a lock rules it out; keeping a version only reads the
    // text and stays possible.
    backButton_->setEnabled(scene && !locked);
}

void TMainForm::LockScene() {
    if (const TScene* scene = story().findScene(session_->shownId()))
        story().setSceneLocked(scene->Id, !scene->Locked);
    // Called even when no scene was toggled, so that the button's checked state follows the story
    // and not the click.
    UpdateSceneLock();
}

void TMainForm::KeepSceneVersion() {
    const TScene* scene = story().findScene(session_->shownId());
    // Tested before versionsFolder(), so that with the notes shown no error box appears.
    if (!scene) return;
    const QString folder = versionsFolder(*session_);
    if (folder.isEmpty()) return;
    // The text comes from the session's document, not from the project's file, so edits not yet
    // saved are part of the version.
    backup::keepVersion(folder, scene->Id, backups_->scheduler().now(),
                        formats::writeRtf(*session_->document(scene->Id)));
    Tell(QCoreApplication::translate("MainForm", "This version of \"%1\" is kept.")
             .arg(scene->Name));
}

// Picks the text to go back to in this order: the last kept version, then the saved text if the
// scene has changes waiting to be saved, else a message and no change. The scene's present text is
// copied to the backups before it is replaced.
void TMainForm::RevertScene() {
    const TScene* scene = story().findScene(session_->shownId());
    if (!scene || scene->Locked) return;
    const QString folder = versionsFolder(*session_);
    if (folder.isEmpty()) return;
    // Identifier and name are copied out, so nothing after the question depends on the pointer
    // into the story.
    const int id = scene->Id;
    const QString name = scene->Name;
    QByteArray text;
    QString question;
    if (const std::optional<backup::BackupEntry> kept = backup::lastKeptVersion(folder, id)) {
        const std::optional<QByteArray> bytes =
            backup::backupText(*kept, id, project::MaxTextBytes);
        // A kept version whose text cannot be had ends the command; it does not fall back to the
        // last saved text.
        if (!bytes) return;
        text = *bytes;
        question =
            QCoreApplication::translate("MainForm", "Go back to the version of \"%1\" kept on %2?")
                .arg(name, QLocale().toString(kept->time.toLocalTime(), QLocale::ShortFormat));
    } else if (session_->autosave().isPending(id)) {
        // Read before the question is asked, so the text put back is the one saved at that moment,
        // even if a save happens while the dialog is open.
        text = session_->project().textRtf(id);
        question = QCoreApplication::translate(
                       "MainForm", "\"%1\" has no kept version. Go back to its text as last saved?")
                       .arg(name);
    } else {
        platform::Dialogs::message(
            QCoreApplication::translate(
                "MainForm",
                "\"%1\" has no kept version, and it has not changed since it was "
                "last saved.")
                .arg(name));
        return;
    }
    if (!platform::Dialogs::warningYesNo(
            question +
            QCoreApplication::translate(
                "MainForm", "\n\nWhat the scene holds now is kept in the backups first.")))
        return;
    // This order matters: if the copy throws, replaceSceneText() is not reached and the scene
    // keeps its text.
    backup::copyScene(folder, id, backups_->scheduler().now(), 0,
                      formats::writeRtf(*session_->document(id)));
    session_->replaceSceneText(id, text);
}

void TMainForm::CheckForNewVersion1Click() {
    platform::Dialogs::message(newVersionText());
}
