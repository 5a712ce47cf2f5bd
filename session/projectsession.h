#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTextCursor>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "project/project.h"
#include "session/documentview.h"
#include "session/writingprogress.h"

class QFileSystemWatcher;
class QTextDocument;

namespace model {
class Story;
}

namespace project {
class AutosaveScheduler;
class TimeSource;
}  // namespace project

// What keeps the window's story on disk: the open project (or the Untitled
// one in the settings folder), a text document per scene for the run (so
// each keeps its undo history) and the notes, word counts as the author
// types, and autosave.
//
// Nothing is read or written until begin(): a window made without it keeps
// its story in memory only.
class ProjectSession : public QObject {
    Q_OBJECT
public:
    // `editor` shows the documents (none: they are only kept); the notes
    // take over the text and look of the document it shows. `untitledFolder`
    // holds the story begun without a project.
    ProjectSession(std::unique_ptr<DocumentView> editor, QString untitledFolder,
                   QObject* parent = nullptr);
    ~ProjectSession() override;

    // Follows `story`, which the window holds; called again when it is replaced.
    void attach(model::Story* story);
    // The document shown while no single scene is selected.
    QTextDocument* notes() const { return notes_; }
    // Shows a scene's text in the editor (project::NotesId for the notes);
    // the text shown before is saved if it changed. A scene whose file
    // another program changed since it was read is read again, unless the
    // author's changes to it wait to be written (the write then keeps both).
    void show(int sceneId);
    int shownId() const { return shown_; }
    // The document of a scene, made (and read from the project) on first use.
    QTextDocument* document(int sceneId);
    // The document of a scene if it was made already (the notes always).
    QTextDocument* loadedDocument(int sceneId) const;
    // Lets go of the documents of scenes not shown for `idleMs` whose text
    // is on disk: of those unchanged in this run, and of the changed ones
    // beyond the keptHistories() shown last (their undo history goes with
    // them). A released scene is read again when next needed. Runs on a
    // timer with ReleaseAfterMs; returns how many were released.
    int releaseDocuments(qint64 idleMs);
    static constexpr qint64 ReleaseAfterMs = 60 * 1000;
    int keptHistories() const { return keptHistories_; }
    void setKeptHistories(int count) { keptHistories_ = std::max(0, count); }

    // --- Lifecycle. Each throws project::ProjectError and then changes nothing.

    // Begins keeping the story on disk.
    void begin();
    // Begins with the Untitled story when there is one; returns what
    // opening it found wrong and repaired.
    QStringList openUntitled();
    static bool holdsProject(const QString& folder);
    bool isUntitledFolder(const QString& folder) const;
    void newProject(const QString& folder, const project::NewProjectDefaults& defaults);
    // Throws project::ProjectLockedError when another instance holds it.
    void open(const QString& path, const project::OpenOptions& options = {});
    // Everything changed goes to the disk now; what could not be written
    // is in unsaved() afterwards.
    void save();
    // What could not be written yet (a text's failure before the index's); empty when
    // everything handed to the project is on disk. Failed writes are tried
    // again every few seconds on the autosave clock.
    QString unsaved() const;
    // The texts typed since their last autosave reach their files now.
    void flushTexts();
    // Reads a scene's text again from its file (after a restore).
    void reloadScene(int sceneId);
    // Replaces a scene's text with `rtf` (a backup put back), written through
    // the project so that it is not taken for someone else's change.
    void replaceSceneText(int sceneId, const QByteArray& rtf);
    // Hands the project the texts of scenes just added to the story (an
    // import), ahead of the index that names them. Throws
    // project::ProjectError when no project is open.
    void addSceneTexts(const std::map<int, QByteArray>& texts);
    // Lets go of the project while `change` works on its folder, then opens
    // it again (a snapshot put back).
    void reopenAfter(const std::function<void(const QString& folder)>& change);
    model::Story* story() const { return story_; }
    void saveAs(const QString& folder);
    void move(const QString& folder);
    void setInfo(const project::ProjectInfo& info);
    // The project's own settings (spelling language, its words); saved
    // with the index.
    project::ProjectSettings settings() const;
    void setSettings(const project::ProjectSettings& settings);
    // Saves and goes on with an empty Untitled story.
    void closeProject();
    // Saves everything and waits until it is on disk; nothing more is kept.
    void shutdown();

    bool isStarted() const { return started_; }
    bool isUntitled() const { return untitled_; }
    bool isReadOnly() const { return project_.isOpen() && project_.isReadOnly(); }
    // The project's folder; the Untitled folder while untitled.
    QString folder() const;
    project::ProjectInfo info() const;
    QString untitledFolder() const { return untitledFolder_; }
    project::Project& project() { return project_; }
    project::AutosaveScheduler& autosave() { return *autosave_; }
    // Replaces the autosave clock (tests move one by hand); pending changes stay.
    void setTimeSource(std::unique_ptr<project::TimeSource> time);
    // The words written: the book's, this session's and each day's, kept
    // in the project's progress.log.
    WritingProgress* progress() const { return progress_; }
    // What reading progress.log found odd, for the author (after opening).
    const QStringList& progressNotes() const { return progressNotes_; }

Q_SIGNALS:
    // Another project (or none) is now the session's: the title may change.
    void projectChanged();
    // Something the author should read: an outside edit met ours, the
    // Untitled folder cannot be made.
    void problem(const QString& text);
    // unsaved() changed: a write failed (the text), or everything is on
    // disk again (empty).
    void unsavedChanged(const QString& text);
    // A passing remark for the status bar: a scene read again after another
    // program changed it, everything saved again after a failure.
    void note(const QString& text);
    // The author changed a scene's text (or the notes), or the outline.
    void textEdited(int id);
    void outlineEdited();
    // The editor shows another document (a scene's or the notes).
    void documentShown(QTextDocument* document);

private:
    std::unique_ptr<QTextDocument> makeDocument(int id, bool fromProject);
    void setEditorDocument(QTextDocument* document);
    void track(int id, QTextDocument* document);
    void textChanged(int id, int words);
    void updateWords(int id, int words);
    void saveDue(int key);
    bool ensureProject();
    void saveAllPending();
    void settleOutline();
    void adoptProject();
    void resetTexts();
    void outlineChanged();
    void syncOutline();
    void onConflict(int id, const QString& message);
    void writeFailed(int id, const QString& message);
    void written(int id);
    void clearUnsaved();
    bool rereadScene(int sceneId);
    void watchShown();
    void shownFileChanged();
    void loadProgress();
    void writeProgress();
    void countBook();

    std::unique_ptr<DocumentView> editor_;
    QString untitledFolder_;
    QFont defaultFont_;
    model::Story* story_ = nullptr;
    QList<QMetaObject::Connection> storyConnections_;
    project::Project project_;
    std::unique_ptr<project::AutosaveScheduler> autosave_;
    // The editor's cursor in each document left, with its insertion format;
    // before the documents, which take theirs out as they go.
    std::map<const QTextDocument*, QTextCursor> cursors_;
    QTextDocument* notes_ = nullptr;  // a child of this
    std::map<int, std::unique_ptr<QTextDocument>> scenes_;
    // Texts of scenes deleted while the outline history can bring them back.
    std::map<int, std::unique_ptr<QTextDocument>> removed_;
    QSet<int> liveScenes_;
    int shown_ = project::NotesId;
    bool started_ = false;
    bool untitled_ = true;
    bool syncQueued_ = false;
    bool loading_ = false;
    // What failed to be written, by key (scene, NotesId, the outline).
    std::map<int, QString> unsaved_;
    QFileSystemWatcher* watcher_ = nullptr;  // the shown scene's file
    // Scenes whose text the author changed in this run, and when each
    // scene's document was last left (milliseconds of releaseClock_, and
    // the order of leaving).
    QSet<int> edited_;
    std::map<int, std::pair<qint64, quint64>> leftAt_;
    quint64 leaving_ = 0;
    QElapsedTimer releaseClock_;
    std::map<int, int> releasedCarets_;  // where the editor's caret was in each
    int keptHistories_ = 50;
    bool checkQueued_ = false;
    WritingProgress* progress_ = nullptr;  // a child of this
    // Of progress.log as read: lines that were no day's count, and whether
    // the file must be left alone (unreadable, a link out of the project).
    QList<QByteArray> progressOther_;
    bool progressKept_ = false;
    QStringList progressNotes_;
};
