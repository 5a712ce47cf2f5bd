// Search: the find bar over the scene editor (Edit > Search..., F3 and
// Shift+F3) and Search and Replace across the project, whose replacements
// are kept in a snapshot first and are one undo step per scene.

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "dialogs/searchreplaceform.h"
#include "editor/findbar.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/guard.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "session/backupkeeper.h"
#include "session/projectsession.h"

namespace {

using editor::search::Source;

QString titleOr(const QString& name, const QString& fallback) {
    return name.trimmed().isEmpty() ? fallback : name;
}

}  // namespace

void TMainForm::connectSearch() {
    // F3 and Shift+F3 reach the bar from anywhere in the window; the Edit
    // menu keeps its items as they are.
    struct Key {
        const char* name;
        QKeySequence key;
        void (TMainForm::*op)();
    };
    for (const Key& k :
         {Key{"FindNext1", QKeySequence(Qt::Key_F3), &TMainForm::FindNext},
          Key{"FindPrevious1", QKeySequence(Qt::SHIFT | Qt::Key_F3), &TMainForm::FindPrevious}}) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(k.name));
        action->setShortcut(k.key);
        addAction(action);
        connect(action, &QAction::triggered, this,
                platform::guard([this, op = k.op](bool) { (this->*op)(); }));
    }
}

editor::FindBar* TMainForm::findBar() {
    // Made when first asked for: its field alone costs a noticeable part of
    // the window's start.
    if (FindBar) return FindBar;
    FindBar = new editor::FindBar(RichEdit1, Panel11);
    // Just above the text it searches.
    if (auto* box = qobject_cast<QVBoxLayout*>(Panel11->layout()))
        box->insertWidget(box->indexOf(RichEdit1), FindBar);
    return FindBar;
}

void TMainForm::Search1Click() {
    findBar()->open();
}

void TMainForm::FindNext() {
    if (findBar()->FindEdit->text().isEmpty())
        FindBar->open();
    else
        FindBar->findNext();
}

void TMainForm::FindPrevious() {
    if (findBar()->FindEdit->text().isEmpty())
        FindBar->open();
    else
        FindBar->findPrevious();
}

void TMainForm::ShowScene(int sceneId) {
    if (sceneId == project::NotesId) {
        ListView1->clearSelection();
        session_->show(project::NotesId);
        return;
    }
    const TScene* scene = story().findScene(sceneId);
    if (!scene) return;
    const int chapterRow = story().chapterPosition(scene->ChapterId);
    const std::vector<TScene>& scenes = story().scenesOf(scene->ChapterId);
    const auto it = std::find_if(scenes.begin(), scenes.end(),
                                 [&](const TScene& s) { return s.Id == sceneId; });
    if (chapterRow < 0 || it == scenes.end()) return;
    if (shownChapterId_ != scene->ChapterId) {
        ListView2->clearSelection();
        ListView2->setRowSelected(chapterRow, true);
    }
    ListView1->clearSelection();
    ListView1->setRowSelected(int(it - scenes.begin()), true);
}

void TMainForm::ShowText(int sceneId, int start, int length) {
    ShowScene(sceneId);
    if (session_->shownId() != sceneId) return;
    QTextCursor cursor(RichEdit1->document());
    const int end = RichEdit1->document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(cursor);
    RichEdit1->ensureCursorVisible();
    activateWindow();
    RichEdit1->setFocus(Qt::OtherFocusReason);
}

void TMainForm::SearchReplace1Click() {
    if (!SearchReplaceForm) {
        const auto sources = [this] {
            // Open documents are read here, on the UI thread; the rest are
            // the files' bytes, read on the search's threads.
            std::vector<Source> out;
            const project::Project& p = session_->project();
            for (const model::ChapterEntry& c : story().chapters()) {
                for (const TScene& s : c.scenes) {
                    Source src;
                    src.chapterId = c.chapter.Id;
                    src.chapterTitle =
                        titleOr(c.chapter.Name, QCoreApplication::translate("MainForm", "Chapter"));
                    src.sceneId = s.Id;
                    src.sceneTitle =
                        titleOr(s.Name, QCoreApplication::translate("MainForm", "Scene"));
                    if (QTextDocument* doc = session_->loadedDocument(s.Id)) {
                        src.text = doc->toPlainText();
                        src.loaded = true;
                    } else if (p.isOpen()) {
                        src.readFile = p.textReader(s.Id);
                    } else {
                        src.loaded = true;  // no project: no text yet
                    }
                    out.push_back(std::move(src));
                }
            }
            Source notes;
            notes.sceneId = project::NotesId;
            notes.sceneTitle = QCoreApplication::translate("MainForm", "Notes");
            notes.text = session_->notes()->toPlainText();
            notes.loaded = true;
            out.push_back(std::move(notes));
            return out;
        };
        const auto replace =
            [this](const std::vector<TSearchReplaceForm::SceneMatches>& scenes,
                   const editor::search::Pattern& pattern,
                   const QString& replacement) -> std::optional<editor::search::ReplaceOutcome> {
            // The project as it was goes into a snapshot first, so that the
            // whole replacement can be taken back from the backups.
            if (session_->isStarted() && !session_->isReadOnly()) {
                session_->save();
                if (!backups_->snapshotNow()) return std::nullopt;
            }
            editor::search::ReplaceOutcome total;
            for (const TSearchReplaceForm::SceneMatches& s : scenes) {
                // A deleted or locked scene keeps its text.
                const TScene* scene = story().findScene(s.sceneId);
                if (s.sceneId != project::NotesId && (!scene || scene->Locked)) {
                    total.skipped += int(s.matches.size());
                    continue;
                }
                // Through the session, so the changed scene is saved as if typed.
                const editor::search::ReplaceOutcome o = editor::search::replaceMatches(
                    *session_->document(s.sceneId), s.matches, pattern, replacement);
                total.replaced += o.replaced;
                total.skipped += o.skipped;
            }
            Tell(total.replaced == 1
                     ? QCoreApplication::translate("MainForm", "Replaced 1 match.")
                     : QCoreApplication::translate("MainForm", "Replaced %1 matches.")
                           .arg(total.replaced));
            return total;
        };
        const auto show = [this](int sceneId, const editor::search::Match& m) {
            ShowText(sceneId, m.start, m.length);
        };
        SearchReplaceForm = new TSearchReplaceForm(this, sources, replace, show);
    }
    // The editor's selection, when it is part of one line, is what to find.
    const QString selected = RichEdit1->textCursor().selectedText();
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator) &&
        !selected.contains(QChar::LineSeparator))
        SearchReplaceForm->FindText->setText(selected);
    SearchReplaceForm->show();
    SearchReplaceForm->raise();
    SearchReplaceForm->activateWindow();
    SearchReplaceForm->FindText->setFocus(Qt::OtherFocusReason);
    SearchReplaceForm->FindText->selectAll();
}
