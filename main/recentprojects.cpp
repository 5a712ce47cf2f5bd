// Always knowing where the text goes: the line that says the editor holds
// the notes, the place (chapter, scene, caret) each recent project was left
// at, and the Recent Projects menu.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "config/settingsstore.h"
#include "main/mainform.h"
#include "platform/errors.h"
#include "platform/guard.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "project/files.h"
#include "session/projectsession.h"

namespace {

// Menus take "&" as the access key's mark.
QString menuText(const QString& text) {
    // Works on a copy, since replace() changes the string it is called on: "Salt & Pepper" becomes
    // "Salt && Pepper", which the menu draws with a single "&".
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

// A list that cannot be written is no reason to stop what the author asked
// for; a settings folder that cannot be made was said when they were read.
void saveRecent(config::SettingsStore& store,
                const std::function<void(QList<settings::RecentProject>&)>& edit) {
    // Only platform::Error is swallowed here; an exception of another type still reaches the
    // caller.
    try {
        store.saveRecent(edit);
    } catch (const platform::Error&) {
    }
}

}  // namespace

// The label has to exist before updateNotesLine() runs, as that uses it unchecked. Both signals
// report later changes only, so each update is also called once directly for the state at the
// start.
void TMainForm::connectPlaces() {
    NotesLine = new QLabel(
        QCoreApplication::translate("MainForm", "Project notes - select a scene to write in it"),
        Panel11);
    NotesLine->setObjectName(QStringLiteral("NotesLine"));
    NotesLine->setAccessibleName(NotesLine->text());
    NotesLine->setContentsMargins(6, 3, 6, 3);
    // Drawn as a strip of the window above the page, so it reads as the
    // editor's caption rather than as text in it.
    NotesLine->setAutoFillBackground(true);
    NotesLine->setBackgroundRole(QPalette::Window);
    NotesLine->setForegroundRole(QPalette::WindowText);
    QFont font = NotesLine->font();
    font.setItalic(true);
    NotesLine->setFont(font);
    // Inserting at the editor's own index pushes the editor down one place and leaves the label
    // just above it.
    if (auto* box = qobject_cast<QVBoxLayout*>(Panel11->layout()))
        box->insertWidget(box->indexOf(RichEdit1), NotesLine);
    connect(session_, &ProjectSession::documentShown, this, [this] { updateNotesLine(); });
    updateNotesLine();

    connect(configuration_, &config::SettingsStore::changed, this, [this] { UpdateRecentMenu(); });
    UpdateRecentMenu();
}

void TMainForm::updateNotesLine() {
    NotesLine->setVisible(session_->shownId() == project::NotesId);
}

// Each item holds only its index in the list, so the menu has to be rebuilt whenever the list
// changes; connectPlaces() ties that to the settings' changed signal.
void TMainForm::UpdateRecentMenu() {
    auto* menu = findChild<QMenu*>(QStringLiteral("RecentProjects1"));
    if (!menu) return;
    menu->clear();
    menu->setToolTipsVisible(true);
    const QList<settings::RecentProject>& recent = configuration_->current().recentProjects;
    for (int i = 0; i < recent.size(); ++i) {
        const QString folder = recent.at(i).folder;
        const bool there = ProjectSession::holdsProject(QDir::fromNativeSeparators(folder));
        // The first nine entries get a digit as access key: i = 0 gives "&1 ", while i = 9 gives
        // no number. The prefix stays outside menuText(), which would double its "&" and lose the
        // key.
        const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString();
        // A project that is there goes by its folder's last name, "Novel" for "/home/a/Novel". One
        // that is not found shows its whole path and is disabled below.
        const QString shown = there ? QFileInfo(QDir::fromNativeSeparators(folder)).fileName()
                                    : QCoreApplication::translate("MainForm", "%1 (not found)")
                                          .arg(QDir::toNativeSeparators(folder));
        QAction* item = menu->addAction(number + menuText(shown));
        item->setObjectName(QStringLiteral("RecentProject%1").arg(i + 1));
        item->setToolTip(QDir::toNativeSeparators(folder));
        item->setEnabled(there);
        connect(item, &QAction::triggered, this,
                [this, i] { platform::guarded([this, i] { OpenRecentProject(i); }); });
    }
    if (recent.isEmpty()) {
        QAction* none = menu->addAction(QCoreApplication::translate("MainForm", "(none)"));
        none->setObjectName(QStringLiteral("RecentNone1"));
        none->setEnabled(false);
    }
    menu->addSeparator()->setObjectName(QStringLiteral("N25"));
    QAction* clear = menu->addAction(QCoreApplication::translate("MainForm", "&Clear list"));
    clear->setObjectName(QStringLiteral("ClearRecent1"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this,
            [this] { platform::guarded([this] { ClearRecentProjects(); }); });
}

void TMainForm::OpenRecentProject(int index) {
    const QList<settings::RecentProject>& recent = configuration_->current().recentProjects;
    // The index was fixed when the menu was built, so it is checked against the list as it stands
    // now.
    if (index < 0 || index >= recent.size()) return;
    const QString folder = QDir::fromNativeSeparators(recent.at(index).folder);
    // Cleaned paths are compared, so "books/novel/" and "books/novel" count as the same folder,
    // and choosing the project already open does nothing.
    if (QDir::cleanPath(folder) == QDir::cleanPath(session_->folder())) return;
    OpenProject(folder);
}

void TMainForm::ClearRecentProjects() {
    saveRecent(*configuration_, [](QList<settings::RecentProject>& list) { list.clear(); });
}

void TMainForm::rememberRecent() {
    if (session_->isUntitled()) return;
    const QString folder = session_->folder();
    // The edit holds `folder` by reference, so it must have run by the time this method returns.
    saveRecent(*configuration_,
               [&](QList<settings::RecentProject>& list) { config::addRecent(list, folder); });
}

// Updates an entry that is already listed and never adds one; rememberRecent() does that.
void TMainForm::rememberPlace() {
    if (session_->isUntitled()) return;
    const QString folder = session_->folder();
    if (!config::findRecent(configuration_->current().recentProjects, folder)) return;
    const int sceneId = session_->shownId();
    const int chapterId = shownChapterId_;
    const int caret = RichEdit1->textCursor().position();
    saveRecent(*configuration_, [&](QList<settings::RecentProject>& list) {
        // The entry is looked up again in the list handed to the edit, because the earlier check
        // was made on the current settings' list.
        settings::RecentProject* entry = config::findRecent(list, folder);
        if (!entry) return;
        entry->chapterId = chapterId;
        // A sceneId of -1 says the notes were shown, and restorePlace() then goes by the chapter:
        // notes shown with chapter 4 selected are stored as chapterId 4, sceneId -1.
        entry->sceneId = sceneId == project::NotesId ? -1 : sceneId;
        entry->caret = caret;
    });
}

void TMainForm::restorePlace() {
    const settings::RecentProject* entry =
        config::findRecent(configuration_->current().recentProjects, session_->folder());
    if (!entry) return;
    // A copy, so that the steps below do not lean on a pointer into the settings' list while they
    // change what is shown.
    const settings::RecentProject place = *entry;
    if (place.sceneId != -1) {
        // A scene deleted since (here or in another copy of the project)
        // leaves nothing selected.
        if (story().findScene(place.sceneId)) ShowText(place.sceneId, place.caret, 0);
        return;
    }
    // A chapter without a position in the story ends the restore here, with selection and caret
    // left alone.
    const int row = story().chapterPosition(place.chapterId);
    if (row < 0) return;
    // The chapter is selected before the notes are shown: ShowText() clears only the scene list's
    // selection for the notes, so the chapter row stays selected. It also clamps the caret, so a
    // stored 500 in a text of 120 characters lands at 120.
    ListView2->clearSelection();
    ListView2->setRowSelected(row, true);
    ShowText(project::NotesId, place.caret, 0);
}
