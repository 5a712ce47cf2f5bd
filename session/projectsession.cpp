#include "session/projectsession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "editor/paragraphformat.h"
#include "model/story.h"
#include "project/autosave.h"
#include "project/text.h"

namespace {

// The outline's key in the autosave schedule, beside scene identifiers and
// the notes.
constexpr int OutlineKey = project::IndexId;

// A paragraph's word count, kept on its block. The document owns it and
// deletes it with the block, which takes its words off the total: a change
// that merges or removes paragraphs needs no recount of the rest.
struct BlockWords : QTextBlockUserData {
    BlockWords(int n, std::shared_ptr<int> sum) : words(n), total(std::move(sum)) {
        *total += words;
    }
    ~BlockWords() override { *total -= words; }
    int words;
    std::shared_ptr<int> total;
};

void countBlock(QTextBlock block, const std::shared_ptr<int>& total) {
    const int words = project::countWords(block.text());
    if (auto* data = static_cast<BlockWords*>(block.userData())) {
        *total += words - data->words;
        data->words = words;
    } else {
        block.setUserData(new BlockWords(words, total));
    }
}

// The window reads a scene's file when the scene is first needed.
project::OpenOptions whenNeeded(project::OpenOptions options) {
    options.readTextsWhenNeeded = true;
    return options;
}

// A new scene starts as the editor's first paragraph does.
void startParagraph(QTextDocument* document) {
    const double unchanged = std::numeric_limits<double>::quiet_NaN();
    editor::setIndentOffset(QTextCursor(document), unchanged, -10.0);
    editor::setIndentOffset(QTextCursor(document), -10.0, unchanged);
}

}  // namespace

ProjectSession::ProjectSession(std::unique_ptr<DocumentView> editor, QString untitledFolder,
                               QObject* parent)
    : QObject(parent),
      editor_(std::move(editor)),
      untitledFolder_(QDir::cleanPath(QFileInfo(untitledFolder).absoluteFilePath())),
      autosave_(std::make_unique<project::AutosaveScheduler>()) {
    notes_ = new QTextDocument(this);
    progress_ = new WritingProgress(this);
    if (editor_ && editor_->document()) {
        // The notes take the editor's place from the start, with its look.
        defaultFont_ = editor_->document()->defaultFont();
        notes_->setDefaultFont(defaultFont_);
        notes_->setPlainText(editor_->document()->toPlainText());
        editor_->setDocument(notes_);
    }
    connect(autosave_.get(), &project::AutosaveScheduler::saveDue, this,
            [this](int key) { saveDue(key); });
    connect(&project_, &project::Project::conflict, this,
            [this](int id, const QString& message) { onConflict(id, message); });
    connect(&project_, &project::Project::writeFailed, this,
            [this](int id, const QString& message) { writeFailed(id, message); });
    connect(&project_, &project::Project::textWritten, this, [this](int id) { written(id); });
    connect(&project_, &project::Project::saved, this, [this] { written(project::IndexId); });
    releaseClock_.start();
    auto* release = new QTimer(this);
    connect(release, &QTimer::timeout, this, [this] {
        if (started_) releaseDocuments(ReleaseAfterMs);
    });
    release->start(int(ReleaseAfterMs / 2));
    watcher_ = new QFileSystemWatcher(this);
    const auto check = [this] {
        // A replace comes as several notices; one look at the file does.
        if (std::exchange(checkQueued_, true)) return;
        QMetaObject::invokeMethod(
            this, [this] { shownFileChanged(); }, Qt::QueuedConnection);
    };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, check);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, check);
    connect(notes_, &QTextDocument::contentsChanged, this, [this] {
        if (started_ && !loading_) autosave_->changed(project::NotesId);
    });
}

ProjectSession::~ProjectSession() {
    if (editor_) editor_->setDocument(nullptr);
}

void ProjectSession::setTimeSource(std::unique_ptr<project::TimeSource> time) {
    const QList<int> pending = autosave_ ? autosave_->pending() : QList<int>();
    const qint64 pause = autosave_->pauseMs(), maxDelay = autosave_->maxDelayMs();
    autosave_ = std::make_unique<project::AutosaveScheduler>(std::move(time));
    autosave_->setDelays(pause, maxDelay);
    connect(autosave_.get(), &project::AutosaveScheduler::saveDue, this,
            [this](int key) { saveDue(key); });
    for (int key : pending) autosave_->changed(key);
    for (const auto& [key, message] : unsaved_) autosave_->retry(key);
}

// --- The story

void ProjectSession::attach(model::Story* story) {
    for (const QMetaObject::Connection& c : storyConnections_) disconnect(c);
    storyConnections_.clear();
    story_ = story;
    if (!story) return;
    using model::Story;
    const auto outline = [this] { outlineChanged(); };
    storyConnections_ << connect(story, &Story::rowsInserted, this, outline)
                      << connect(story, &Story::rowsRemoved, this, outline)
                      << connect(story, &Story::rowsMoved, this, outline)
                      << connect(story, &Story::storyReset, this, outline)
                      << connect(story, &Story::generationChanged, this, [this] {
                             if (started_ && !loading_) {
                                 autosave_->changed(OutlineKey);
                                 Q_EMIT outlineEdited();
                             }
                         });
    // Deleted scenes' texts are kept only while the history can bring them back.
    const auto history = [this] {
        if (story_ && !story_->canUndo() && !story_->canRedo()) removed_.clear();
    };
    storyConnections_ << connect(story, &Story::canUndoChanged, this, history)
                      << connect(story, &Story::canRedoChanged, this, history);
    resetTexts();
}

void ProjectSession::outlineChanged() {
    // The story is still sending its notices; it may be read, not changed.
    countBook();
    if (syncQueued_) return;
    syncQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { syncOutline(); }, Qt::QueuedConnection);
}

void ProjectSession::syncOutline() {
    syncQueued_ = false;
    if (!story_) return;
    QSet<int> live;
    for (const model::ChapterEntry& c : story_->chapters())
        for (const TScene& s : c.scenes) live.insert(s.Id);
    // A scene added and deleted again before this ran was never live here.
    QSet<int> known = liveScenes_;
    for (const auto& [id, doc] : scenes_) known.insert(id);
    for (int id : known) {
        if (live.contains(id)) continue;
        // Gone: keep its text in case the history brings it back.
        auto it = scenes_.find(id);
        if (it != scenes_.end()) {
            if (shown_ == id) show(project::NotesId);
            removed_[id] = std::move(it->second);
            scenes_.erase(it);
        } else if (project_.isOpen()) {
            removed_[id] = makeDocument(id, true);
        }
        autosave_->discard(id);
        if (unsaved_.count(id)) written(id);  // nothing of it is to be written any more
    }
    for (int id : live) {
        if (liveScenes_.contains(id)) continue;
        auto it = removed_.find(id);
        if (it == removed_.end()) continue;
        // Back through the history: its file went to the trash, so write it again.
        scenes_[id] = std::move(it->second);
        removed_.erase(it);
        if (started_) autosave_->changed(id);
    }
    liveScenes_ = live;
}

// --- Texts

std::unique_ptr<QTextDocument> ProjectSession::makeDocument(int id, bool fromProject) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(defaultFont_);
    document->setUndoRedoEnabled(false);
    if (fromProject && project_.isOpen()) {
        project_.loadText(id, document.get());
        for (const QString& late : project_.takeLateProblems()) Q_EMIT problem(late);
    }
    if (document->isEmpty()) startParagraph(document.get());
    document->setUndoRedoEnabled(true);
    // A document sends contentsChange only once it has a layout; the editor
    // makes one when it shows the document, but a scene changed unseen (a
    // project-wide replace) must be counted and saved too.
    document->documentLayout();
    track(id, document.get());
    return document;
}

QTextDocument* ProjectSession::document(int sceneId) {
    if (sceneId == project::NotesId) return notes_;
    auto it = scenes_.find(sceneId);
    if (it != scenes_.end()) return it->second.get();
    std::unique_ptr<QTextDocument>& slot = scenes_[sceneId];
    slot = makeDocument(sceneId, true);
    leftAt_[sceneId] = {releaseClock_.elapsed(), ++leaving_};
    return slot.get();
}

int ProjectSession::releaseDocuments(qint64 idleMs) {
    // Only what the project holds as written can be read back; a read-only
    // project holds the author's changes in memory alone.
    if (!project_.isOpen() || project_.isReadOnly() || loading_) return 0;
    const qint64 now = releaseClock_.elapsed();
    std::vector<std::pair<quint64, int>> changed;  // (order left, scene), newest first below
    std::vector<int> release;
    for (const auto& [id, doc] : scenes_) {
        const auto left = leftAt_.find(id);
        if (id == shown_ || autosave_->isPending(id) || unsaved_.count(id) ||
            (editor_ && editor_->document() == doc.get()) ||
            (left != leftAt_.end() && now - left->second.first < idleMs))
            continue;
        if (edited_.contains(id))
            changed.emplace_back(left != leftAt_.end() ? left->second.second : 0, id);
        else
            release.push_back(id);
    }
    std::sort(changed.begin(), changed.end(), std::greater<>());
    for (size_t i = size_t(keptHistories_); i < changed.size(); ++i)
        release.push_back(changed[i].second);
    if (release.empty()) return 0;
    // What was handed over is on disk (or in the project) before any goes.
    project_.waitForWrites();
    int released = 0;
    for (int id : release) {
        if (autosave_->isPending(id) || unsaved_.count(id)) continue;
        const auto it = scenes_.find(id);
        if (const auto cursor = cursors_.find(it->second.get()); cursor != cursors_.end())
            releasedCarets_[id] = cursor->second.position();
        scenes_.erase(it);
        leftAt_.erase(id);
        edited_.remove(id);
        ++released;
    }
    return released;
}

QTextDocument* ProjectSession::loadedDocument(int sceneId) const {
    if (sceneId == project::NotesId) return notes_;
    const auto it = scenes_.find(sceneId);
    return it == scenes_.end() ? nullptr : it->second.get();
}

void ProjectSession::track(int id, QTextDocument* document) {
    auto total = std::make_shared<int>(0);
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) countBlock(b, total);
    connect(document, &QTextDocument::contentsChange, this,
            [this, id, document, total](int from, int, int added) {
                // Only the paragraphs the change touched are counted again.
                QTextBlock b = document->findBlock(from);
                const QTextBlock last = document->findBlock(from + added);
                for (; b.isValid(); b = b.next()) {
                    countBlock(b, total);
                    if (b == last) break;
                }
                textChanged(id, *total);
            });
    // The count the list shows follows the text as read.
    updateWords(id, *total);
}

void ProjectSession::textChanged(int id, int words) {
    if (started_ && !loading_) {
        // The author's own typing (undo and redo too) counts for the day;
        // texts read from disk do not.
        if (const TScene* scene = story_ ? story_->findScene(id) : nullptr)
            progress_->wrote(words - scene->Words);
        if (id != project::NotesId) edited_.insert(id);
        autosave_->changed(id);
        Q_EMIT textEdited(id);
    }
    updateWords(id, words);
    countBook();
}

void ProjectSession::countBook() {
    if (!story_) return;
    int words = 0;
    for (const model::ChapterEntry& entry : story_->data().chapters) words += entry.chapter.Words;
    progress_->setBookWords(words);
}

void ProjectSession::loadProgress() {
    project::ProgressRead read;
    if (project_.isOpen()) read = project::readProgressLog(project_.folder());
    progressOther_ = read.otherLines;
    progressKept_ = read.keepFile;
    progressNotes_ = read.notes;
    progress_->load(std::move(read.days));
    countBook();
}

void ProjectSession::writeProgress() {
    if (!progress_->isDirty() || progressKept_ || !project_.isOpen() || project_.isReadOnly())
        return;
    const QString error =
        project::writeProgressLog(project_.folder(), progress_->days(), progressOther_);
    // A failed write keeps the counts in memory; the next save tries again.
    if (error.isEmpty())
        progress_->markSaved();
    else
        Q_EMIT note(error);
}

void ProjectSession::updateWords(int id, int words) {
    const TScene* scene = story_ ? story_->findScene(id) : nullptr;
    // The story derives the totals after it in its chapter and the book.
    if (scene) story_->setSceneWords(id, words);
}

void ProjectSession::show(int sceneId) {
    if (!editor_) return;
    if (sceneId != shown_ && shown_ != project::NotesId && autosave_->isPending(shown_))
        autosave_->flush(shown_);
    if (sceneId != shown_ && sceneId != project::NotesId) rereadScene(sceneId);
    QTextDocument* doc = sceneId == project::NotesId ? notes_ : document(sceneId);
    if (sceneId != shown_) leftAt_[shown_] = {releaseClock_.elapsed(), ++leaving_};
    shown_ = sceneId;
    setEditorDocument(doc);
    watchShown();
}

bool ProjectSession::rereadScene(int sceneId) {
    // With changes of the author's still to be written, the write meets
    // their version and keeps both.
    if (!project_.isOpen() || autosave_->isPending(sceneId) || !project_.reread(sceneId))
        return false;
    const auto it = scenes_.find(sceneId);
    if (it != scenes_.end()) {
        // Their text in a fresh document: the old undo history would undo it.
        const bool shown = editor_ && editor_->document() == it->second.get();
        const int position = shown ? editor_->textCursor().position() : 0;
        std::unique_ptr<QTextDocument> old = std::exchange(it->second, makeDocument(sceneId, true));
        if (shown) {
            setEditorDocument(it->second.get());
            QTextCursor cursor(it->second.get());
            cursor.setPosition(std::min(position, it->second->characterCount() - 1));
            editor_->setTextCursor(cursor);
        }
    }
    const TScene* scene = story_ ? story_->findScene(sceneId) : nullptr;
    Q_EMIT note(
        QCoreApplication::translate(
            "ProjectSession", "Scene \"%1\" was changed by another program; its new text is shown.")
            .arg(scene ? scene->Name : QString::number(sceneId)));
    return true;
}

void ProjectSession::watchShown() {
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    if (shown_ == project::NotesId || !project_.isOpen()) return;
    // The folder too: a file replaced by a rename is a new file, which the
    // watch on the old one does not see.
    const QString folder = project_.folder() + u'/' + project::layout::scenes();
    const QString file = folder + u'/' + project::sceneFileName(shown_);
    for (const QString& path : {folder, file})
        if (QFileInfo::exists(path)) watcher_->addPath(path);
}

void ProjectSession::shownFileChanged() {
    checkQueued_ = false;
    if (loading_ || shown_ == project::NotesId) return;
    rereadScene(shown_);
    watchShown();
}

void ProjectSession::setEditorDocument(QTextDocument* document) {
    if (!editor_) return;
    // A text whose file leads out of the project is shown empty, and kept so.
    int id = project::NotesId;
    for (const auto& [scene, doc] : scenes_)
        if (doc.get() == document) id = scene;
    editor_->setReadOnly(project_.isTextOutside(id));
    if (editor_->document() == document) return;
    // The editor's cursor, and with it the format for the next typed
    // character, would otherwise carry over to the next document.
    if (QTextDocument* left = editor_->document()) {
        if (cursors_.count(left) == 0)
            connect(left, &QObject::destroyed, this, [this, left] { cursors_.erase(left); });
        cursors_[left] = editor_->textCursor();
    }
    editor_->setDocument(document);
    const auto it = cursors_.find(document);
    QTextCursor cursor = it != cursors_.end() ? it->second : QTextCursor(document);
    if (const auto caret = releasedCarets_.find(id); caret != releasedCarets_.end()) {
        // Read again after it was released: the caret goes back where it was.
        if (it == cursors_.end())
            cursor.setPosition(std::clamp(caret->second, 0, document->characterCount() - 1));
        releasedCarets_.erase(caret);
    }
    editor_->setTextCursor(cursor);
    Q_EMIT documentShown(document);
}

void ProjectSession::resetTexts() {
    setEditorDocument(notes_);
    shown_ = project::NotesId;
    watchShown();
    clearUnsaved();
    scenes_.clear();
    removed_.clear();
    edited_.clear();
    leftAt_.clear();
    releasedCarets_.clear();
    liveScenes_.clear();
    if (story_)
        for (const model::ChapterEntry& c : story_->chapters())
            for (const TScene& s : c.scenes) liveScenes_.insert(s.Id);
    for (int key : autosave_->pending()) autosave_->discard(key);
}

// --- Lifecycle

void ProjectSession::adoptProject() {
    loading_ = true;
    setEditorDocument(notes_);
    shown_ = project::NotesId;
    scenes_.clear();
    story_->load(project_.story());
    resetTexts();
    notes_->setUndoRedoEnabled(false);
    project_.loadText(project::NotesId, notes_);
    if (notes_->isEmpty()) startParagraph(notes_);
    notes_->setUndoRedoEnabled(true);
    loading_ = false;
    untitled_ = isUntitledFolder(project_.folder());
    loadProgress();
    Q_EMIT projectChanged();
}

void ProjectSession::newProject(const QString& folder,
                                const project::NewProjectDefaults& defaults) {
    if (started_) saveAllPending();
    project_.create(folder, defaults);
    adoptProject();
}

void ProjectSession::open(const QString& path, const project::OpenOptions& options) {
    if (started_) saveAllPending();
    project_.open(path, whenNeeded(options));
    adoptProject();
}

bool ProjectSession::holdsProject(const QString& folder) {
    return !folder.isEmpty() && QFileInfo(folder + u'/' + project::layout::index()).isFile();
}

bool ProjectSession::isUntitledFolder(const QString& folder) const {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) == untitledFolder_;
}

void ProjectSession::begin() {
    started_ = true;
}

QStringList ProjectSession::openUntitled() {
    started_ = true;
    while (holdsProject(untitledFolder_)) {
        try {
            open(untitledFolder_);
            return project_.problems();
        } catch (const project::ProjectLockedError&) {
            // Another Quillary keeps its own untitled story there.
            untitledFolder_ += QStringLiteral("-%1").arg(QCoreApplication::applicationPid());
        }
    }
    return {};
}

bool ProjectSession::ensureProject() {
    if (project_.isOpen()) return true;
    if (!untitled_ || !story_) return false;
    try {
        // A story of an earlier run still there (after a close) is moved
        // aside rather than overwritten.
        const QFileInfo info(untitledFolder_);
        if (info.exists() &&
            !QDir(untitledFolder_)
                 .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QString aside =
                untitledFolder_ + u'-' +
                QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
            if (!QDir().rename(untitledFolder_, aside))
                throw project::ProjectError(
                    QCoreApplication::translate("ProjectSession",
                                                "The folder %1 cannot be moved aside.")
                        .arg(untitledFolder_));
        }
        project_.create(untitledFolder_, {QStringLiteral("Untitled"), {}, 0, 0, 0, 0, 0});
    } catch (const project::ProjectError& e) {
        Q_EMIT problem(e.text());
        writeFailed(OutlineKey, e.text());
        return false;
    }
    // Everything the story holds goes in now; the outline last.
    for (const auto& [id, doc] : scenes_) project_.saveText(id, *doc);
    project_.saveText(project::NotesId, *notes_);
    project_.save(story_->data());
    for (int key : autosave_->pending()) autosave_->discard(key);
    return true;
}

void ProjectSession::saveDue(int key) {
    if (!started_ || loading_ || !story_) return;
    writeProgress();
    if (!project_.isOpen()) {
        ensureProject();  // writes everything
        return;
    }
    if (key == OutlineKey) {
        // Saved before the outline sync, the index would send the file of a
        // scene deleted a moment ago to the trash before its text is kept.
        if (syncQueued_)
            autosave_->changed(OutlineKey);
        else
            project_.save(story_->data());
        return;
    }
    if (key == project::NotesId) {
        project_.saveText(key, *notes_);
        return;
    }
    auto it = scenes_.find(key);
    if (it == scenes_.end()) return;
    // The story, not liveScenes_, says whether the scene is still there: a
    // scene added a moment ago is live before the queued outline sync runs.
    // One deleted since may still come back through Undo before the sync
    // runs; its change waits for the sync, which drops it if it stays gone.
    if (!story_->findScene(key)) {
        autosave_->changed(key);
        return;
    }
    project_.saveText(key, *it->second);
    // A scene the index does not name yet would come back as recovered
    // (the index waits for a due outline sync, as above).
    if (!syncQueued_ && autosave_->isPending(OutlineKey)) {
        autosave_->discard(OutlineKey);
        project_.save(story_->data());
    }
}

void ProjectSession::settleOutline() {
    // Scenes deleted since the last sync keep their text before a save of
    // the index sends their files to the trash; scenes back through Undo
    // are written again.
    if (syncQueued_) syncOutline();
}

void ProjectSession::saveAllPending() {
    settleOutline();
    autosave_->flush();
    writeProgress();
    if (project_.isOpen()) project_.waitForWrites();
}

void ProjectSession::flushTexts() {
    saveAllPending();
}

void ProjectSession::reloadScene(int sceneId) {
    const bool shown = shown_ == sceneId;
    if (shown) setEditorDocument(notes_);
    if (shown) shown_ = project::NotesId;
    autosave_->discard(sceneId);
    scenes_.erase(sceneId);
    if (shown) show(sceneId);
}

void ProjectSession::replaceSceneText(int sceneId, const QByteArray& rtf) {
    if (!project_.isOpen()) return;
    autosave_->discard(sceneId);
    project_.saveTextRtf(sceneId, rtf);
    project_.waitForWrites();
    reloadScene(sceneId);
}

void ProjectSession::addSceneTexts(const std::map<int, QByteArray>& texts) {
    if (!project_.isOpen() || project_.isReadOnly())
        throw project::ProjectError(QCoreApplication::translate(
            "ProjectSession", "No project is open to add the texts to."));
    for (const auto& [id, rtf] : texts) project_.saveTextRtf(id, rtf);
    // The project reads a text back once it is written; a document made
    // before then would show it empty.
    project_.waitForWrites();
    for (const auto& [id, rtf] : texts)
        if (scenes_.count(id)) reloadScene(id);
}

void ProjectSession::reopenAfter(const std::function<void(const QString& folder)>& change) {
    if (!project_.isOpen()) return;
    saveAllPending();
    const QString folder = project_.folder();
    project_.close();
    try {
        change(folder);
    } catch (...) {
        project_.open(folder, whenNeeded({}));
        adoptProject();
        throw;
    }
    project_.open(folder, whenNeeded({}));
    adoptProject();
}

void ProjectSession::save() {
    if (!ensureProject())
        throw project::ProjectError(
            QCoreApplication::translate("ProjectSession", "There is nothing to save to."));
    if (project_.isReadOnly())
        throw project::ProjectError(QCoreApplication::translate(
            "ProjectSession", "The project is open read-only; use Save As to keep your changes."));
    settleOutline();
    autosave_->flush();
    project_.save(story_->data());
    writeProgress();
    project_.waitForWrites();
}

void ProjectSession::saveAs(const QString& folder) {
    const bool fromUntitled = untitled_;
    if (!ensureProject())
        throw project::ProjectError(
            QCoreApplication::translate("ProjectSession", "There is nothing to save."));
    // The texts as they stand go along, also those a read-only project kept.
    settleOutline();
    autosave_->flush();
    for (const auto& [id, doc] : scenes_) project_.saveText(id, *doc);
    project_.saveText(project::NotesId, *notes_);
    if (fromUntitled && !project_.isReadOnly())
        project_.move(folder, story_->data());  // the Untitled folder is left empty
    else
        project_.saveAs(folder, story_->data());
    project_.waitForWrites();
    // Everything held went to the new place, also what the old one refused.
    clearUnsaved();
    untitled_ = false;
    progressKept_ = false;
    progress_->markDirty();
    writeProgress();
    Q_EMIT projectChanged();
}

void ProjectSession::move(const QString& folder) {
    if (!ensureProject())
        throw project::ProjectError(
            QCoreApplication::translate("ProjectSession", "There is nothing to move."));
    settleOutline();
    autosave_->flush();
    project_.move(folder, story_->data());
    project_.waitForWrites();
    clearUnsaved();
    untitled_ = isUntitledFolder(project_.folder());
    if (!progressKept_) {
        progress_->markDirty();
        writeProgress();
    }
    Q_EMIT projectChanged();
}

void ProjectSession::setInfo(const project::ProjectInfo& info) {
    if (!ensureProject())
        throw project::ProjectError(
            QCoreApplication::translate("ProjectSession", "No project is open."));
    if (project_.info() == info) return;
    project_.setInfo(info);
    settleOutline();
    if (!project_.isReadOnly()) project_.save(story_->data());
    Q_EMIT projectChanged();
}

void ProjectSession::closeProject() {
    if (project_.isOpen()) {
        saveAllPending();
        project_.close();
    }
    loading_ = true;
    setEditorDocument(notes_);
    scenes_.clear();
    story_->clear();
    resetTexts();
    notes_->setUndoRedoEnabled(false);
    notes_->clear();
    startParagraph(notes_);
    notes_->setUndoRedoEnabled(true);
    loading_ = false;
    untitled_ = true;
    loadProgress();
    Q_EMIT projectChanged();
}

void ProjectSession::shutdown() {
    if (!started_) return;
    saveAllPending();
    project_.close();
    started_ = false;
}

QString ProjectSession::folder() const {
    return project_.isOpen() ? project_.folder() : untitledFolder_;
}

project::ProjectSettings ProjectSession::settings() const {
    return project_.settings();
}

void ProjectSession::setSettings(const project::ProjectSettings& settings) {
    if (project_.settings() == settings) return;
    // Kept in memory alone while the story is not kept on disk.
    if (started_) ensureProject();
    project_.setSettings(settings);
    if (started_ && project_.isOpen() && !project_.isReadOnly()) autosave_->changed(OutlineKey);
}

project::ProjectInfo ProjectSession::info() const {
    if (project_.isOpen()) return project_.info();
    return {QStringLiteral("Untitled"), {}};
}

QString ProjectSession::unsaved() const {
    // A text of the author's says more than the index that names it.
    for (const auto& [id, message] : unsaved_)
        if (id != OutlineKey) return message;
    return unsaved_.empty() ? QString() : unsaved_.begin()->second;
}

void ProjectSession::writeFailed(int id, const QString& message) {
    // The text stays queued in the project; tried again on the autosave
    // clock until it is on disk. The outline's key is the index's.
    const QString before = unsaved();
    unsaved_[id] = message;
    if (started_) autosave_->retry(id);
    if (unsaved() != before) Q_EMIT unsavedChanged(unsaved());
}

void ProjectSession::written(int id) {
    const QString before = unsaved();
    if (unsaved_.erase(id) == 0) return;
    if (unsaved_.empty()) {
        Q_EMIT unsavedChanged({});
        Q_EMIT note(QCoreApplication::translate("ProjectSession", "Everything is saved again."));
    } else if (unsaved() != before) {
        Q_EMIT unsavedChanged(unsaved());
    }
}

void ProjectSession::clearUnsaved() {
    if (unsaved_.empty()) return;
    unsaved_.clear();
    Q_EMIT unsavedChanged({});
}

void ProjectSession::onConflict(int id, const QString& message) {
    // Theirs is what the project holds now; ours was kept beside it.
    QTextDocument* doc = nullptr;
    if (id == project::NotesId) {
        doc = notes_;
    } else if (auto it = scenes_.find(id); it != scenes_.end()) {
        doc = it->second.get();
    }
    if (doc) {
        loading_ = true;
        project_.loadText(id, doc);
        loading_ = false;
    }
    // Ours went beside theirs: it is on disk.
    written(id);
    Q_EMIT problem(message);
}
