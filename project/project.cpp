/*
 * Holds the one open project: its files, its lock, and the story, info and settings read from its
 * index. Opening first gathers everything in an Opened, and adopt() then closes the old project
 * and takes the new one over, so most failures leave the old one open. Writes are posted as jobs
 * to writer_; their results wait in events_, under a mutex, until deliver() turns them into
 * signals. Whatever needs the files settled on disk, or lets them go, calls waitForWrites() first.
 */
#include "project/project.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QUuid>
#include <cerrno>
#include <cstdio>

#include "formats/rtfwriter.h"
#include "project/serialwriter.h"
#include "project/text.h"

namespace project {

namespace {

// Compares text only, so both paths must be clean and absolute. The added slash keeps /a/book2
// from counting as inside /a/book.
bool isInside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + u'/');
}

// Hidden and system entries count too: a folder with just a dot file in it is not empty.
bool isEmptyFolder(const QString& path) {
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                              QDir::System);
}

QString cleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The lock of a project folder, or why there is none.
struct LockAttempt {
    std::unique_ptr<QLockFile> lock;
    bool heldByOther = false;
    LockOwner owner;
    QString problem;  // when the lock file cannot be made at all
};

// Does not wait. On return either `lock` is set, or `heldByOther` with the owner, or `problem`.
LockAttempt tryLock(const QString& folder, bool takeOver) {
    LockAttempt a;
    a.lock = std::make_unique<QLockFile>(folder + u'/' + layout::lock());
    // A lock is stale only when its process is gone; a project may stay
    // open for days.
    a.lock->setStaleLockTime(0);
    if (a.lock->tryLock(0)) return a;
    if (a.lock->error() == QLockFile::LockFailedError) {
        a.lock->getLockInfo(&a.owner.pid, &a.owner.host, &a.owner.application);
        // Taking over removes the other's lock file and tries once more. If either step fails, the
        // project is still reported as held by the owner read above.
        if (takeOver && a.lock->removeStaleLockFile() && a.lock->tryLock(0)) return a;
        a.heldByOther = true;
    } else {
        a.problem = a.lock->error() == QLockFile::PermissionError
                        ? QCoreApplication::translate("Project", "permission denied")
                        : QCoreApplication::translate("Project", "the lock file cannot be made");
    }
    // Callers test the pointer to see whether they have the lock, so a failed one must not stay in
    // it.
    a.lock.reset();
    return a;
}

ProjectLockedError lockedError(const QString& folder, const LockOwner& owner) {
    const QString who = owner.host.isEmpty()
                            ? QCoreApplication::translate("Project", "process %1").arg(owner.pid)
                            : QCoreApplication::translate("Project", "process %1 on %2")
                                  .arg(owner.pid)
                                  .arg(owner.host);
    return ProjectLockedError(
        QCoreApplication::translate("Project", "The project %1 is open in another Quillary (%2).")
            .arg(shown(folder), who),
        owner);
}

QString newBookIdentifier() {
    return QStringLiteral("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

}  // namespace

// Accepts the project folder itself or the index file in it, and throws ProjectError for anything
// else.
QString projectFolderOf(const QString& path) {
    const QString clean = cleanAbsolute(path);
    if (const QString why = pathProblem(clean); !why.isEmpty())
        throw ProjectError(QCoreApplication::translate("Project", "%1 cannot be opened: %2.")
                               .arg(shown(clean), why));
    const QFileInfo info(clean);
    if (info.isDir()) return clean;
    if (info.fileName() == layout::index()) return info.absolutePath();
    throw ProjectError(
        QCoreApplication::translate("Project", "%1 is neither a project folder nor a %2 file.")
            .arg(shown(clean), layout::index()));
}

// All that opening yields, gathered while the current project is still untouched. Dropping it
// after a failure also releases the lock it holds.
struct Project::Opened {
    std::unique_ptr<ProjectFiles> files;
    std::unique_ptr<QLockFile> lock;
    bool readOnly = false;
    bool whenNeeded = false;
    QStringList problems;
};

// The RTF of an empty document is made once here and passed along whenever a project is created,
// saved or copied.
Project::Project(QObject* parent)
    : QObject(parent), emptyText_(formats::writeRtf(QTextDocument())) {
    writer_ = std::make_unique<SerialWriter>();
}

// Jobs still queued use this object, so close() must wait for them before the members go.
Project::~Project() {
    close();
}

QString Project::folder() const {
    return files_ ? files_->folder() : QString();
}

void Project::requireOpen() const {
    if (!files_) throw ProjectError(QCoreApplication::translate("Project", "No project is open."));
}

// Takes the lock before reading, so that a project held elsewhere is refused before its files are
// read. An unwritable folder or a lock file that cannot be made does not stop the opening; it
// turns it read-only and leaves a note in `problems`.
Project::Opened Project::prepare(const QString& folder, const OpenOptions& options) {
    Opened o;
    o.readOnly = options.readOnly;
    if (!o.readOnly) {
        if (!folderWritable(folder)) {
            o.readOnly = true;
            o.problems.append(
                QCoreApplication::translate("Project",
                                            "The folder cannot be written to; the project is "
                                            "open read-only."));
        } else {
            LockAttempt a = tryLock(folder, options.takeOverLock);
            if (a.heldByOther) throw lockedError(folder, a.owner);
            if (!a.lock) {
                o.readOnly = true;
                o.problems.append(
                    QCoreApplication::translate(
                        "Project", "The project cannot be locked (%1); it is open read-only.")
                        .arg(a.problem));
            }
            o.lock = std::move(a.lock);
        }
    }
    // If this throws, `o` goes out of scope and the folder is unlocked again.
    o.files = ProjectFiles::read(folder, options.recoverDamagedIndex,
                                 options.readTextsWhenNeeded ? ProjectFiles::Reading::WhenNeeded
                                                             : ProjectFiles::Reading::Whole);
    o.whenNeeded = options.readTextsWhenNeeded;
    o.files->setReadOnly(o.readOnly);
    o.files->removeLeftovers();
    o.problems = o.files->problems() + o.problems;
    return o;
}

void Project::adopt(Opened&& o) {
    // Must come first: it finishes the old project's writes and clears the members filled below.
    close();
    story_ = o.files->content().story;
    info_ = o.files->content().info;
    settings_ = o.files->content().settings;
    // Projects from before the identifier get theirs now, kept from the next save.
    if (settings_.bookIdentifier.isEmpty()) settings_.bookIdentifier = newBookIdentifier();
    files_ = std::move(o.files);
    lock_ = std::move(o.lock);
    readOnly_ = o.readOnly;
    whenNeeded_ = o.whenNeeded;
    problems_ = o.problems;
}

void Project::create(const QString& folderPath, const NewProjectDefaults& defaults) {
    const QString folder = cleanAbsolute(folderPath);
    ProjectInfo info;
    info.name = defaults.name.isEmpty() ? QFileInfo(folder).fileName() : defaults.name;
    info.author = defaults.author;
    create(folder, info, newStory(defaults, QRandomGenerator::global()->generate()), {});
}

// Writes the new project to disk, then opens it like any other. The current project stays open
// until then, so a failure while writing leaves it as it was.
void Project::create(const QString& folderPath, const ProjectInfo& info,
                     const model::StoryData& story, const std::map<int, QByteArray>& texts) {
    const QString folder = cleanAbsolute(folderPath);
    if (files_ && isInside(folder, files_->folder()))
        throw ProjectError(QCoreApplication::translate(
            "Project", "A new project cannot be made inside the open one."));
    IndexContent content;
    content.info = info;
    if (content.info.name.isEmpty()) content.info.name = QFileInfo(folder).fileName();
    content.settings.bookIdentifier = newBookIdentifier();
    content.story = story;
    const QFileInfo fileInfo(folder);
    // exists() is false for a link that leads nowhere; isSymLink() catches it, and it is then
    // refused as no folder.
    const bool existed = fileInfo.exists() || fileInfo.isSymLink();
    if (existed && !fileInfo.isDir())
        throw ProjectError(
            QCoreApplication::translate("Project", "%1 is not a folder.").arg(shown(folder)));
    if (existed && !isEmptyFolder(folder))
        throw ProjectError(
            QCoreApplication::translate("Project",
                                        "The folder %1 is not empty; a new project needs an "
                                        "empty folder.")
                .arg(shown(folder)));
    try {
        ProjectFiles::create(folder, content, emptyText_, texts);
    } catch (const ProjectError&) {
        // The folder was empty or absent: whatever is in it now is ours.
        ProjectFiles::removeProjectFiles(folder);
        // Puts back the empty folder that was there before the call, in case the cleanup removed
        // it.
        if (existed) QDir().mkpath(folder);
        throw;
    }
    open(folder);
}

void Project::open(const QString& path, const OpenOptions& options) {
    const QString folder = projectFolderOf(path);
    // Opening the open project again (by this path or through a link): ours
    // is the lock it would find.
    if (files_ && (files_->folder() == folder || QFileInfo(files_->folder()).canonicalFilePath() ==
                                                     QFileInfo(folder).canonicalFilePath()))
        close();
    adopt(prepare(folder, options));
}

void Project::close() {
    if (!files_) return;
    // The queued jobs hold a plain pointer to the files, so they must finish before the reset
    // below. The lock is kept until after that, so the last write still happens under it.
    waitForWrites();
    files_.reset();
    conflictsSeen_.clear();  // counted by the files let go
    lock_.reset();           // unlocks
    readOnly_ = false;
    problems_.clear();
    story_ = {};
    info_ = {};
    settings_ = {};
}

// Needs an open project, as it uses files_ unchecked. With the project in /a/book, both
// /a/book/copy and /a are refused, while /a/book2 passes if it is absent or an empty folder.
// Returns the cleaned path.
QString Project::checkTarget(const QString& folderPath) const {
    const QString target = cleanAbsolute(folderPath);
    const QString current = files_->folder();
    if (isInside(target, current) || isInside(current, target))
        throw ProjectError(
            QCoreApplication::translate("Project",
                                        "%1 cannot hold the project: the project is in it, or it "
                                        "is in the project.")
                .arg(shown(target)));
    const QFileInfo info(target);
    if (info.exists() || info.isSymLink()) {
        if (!info.isDir())
            throw ProjectError(
                QCoreApplication::translate("Project", "%1 is not a folder.").arg(shown(target)));
        if (!isEmptyFolder(target))
            throw ProjectError(
                QCoreApplication::translate("Project",
                                            "The folder %1 is not empty; the project needs an "
                                            "empty folder.")
                    .arg(shown(target)));
    }
    return target;
}

// Copies the project to the target and goes on with the copy. `story` goes into the copy's index;
// the old folder keeps the index it had.
void Project::saveAs(const QString& folderPath, const model::StoryData& story) {
    requireOpen();
    const QString target = checkTarget(folderPath);
    // Texts still queued must reach the files before copyTo() runs.
    waitForWrites();
    const bool existed = QFileInfo::exists(target);
    QString error;
    if (!makeFolder(target, &error)) throw ProjectError(error);
    const auto undo = [&] {
        ProjectFiles::removeProjectFiles(target);
        if (existed) QDir().mkpath(target);
    };
    LockAttempt a = tryLock(target, false);
    if (!a.lock) {
        undo();
        throw ProjectError(
            QCoreApplication::translate("Project", "The project cannot be locked in %1 (%2).")
                .arg(shown(target), a.heldByOther ? QCoreApplication::translate(
                                                        "Project", "another Quillary holds it")
                                                  : a.problem));
    }
    Opened o;
    try {
        const QStringList missed =
            files_->copyTo(target, IndexContent{info_, settings_, story}, emptyText_);
        o.files = ProjectFiles::read(
            target, false,
            whenNeeded_ ? ProjectFiles::Reading::WhenNeeded : ProjectFiles::Reading::Whole);
        o.whenNeeded = whenNeeded_;
        o.problems = missed;
    } catch (const ProjectError&) {
        // The lock file lies in the folder that undo() clears, so the lock is let go first.
        a.lock.reset();
        undo();
        throw;
    }
    o.lock = std::move(a.lock);
    // Closes the old project and releases its lock, now that the copy is complete and locked.
    adopt(std::move(o));
}

void Project::move(const QString& folderPath, const model::StoryData& story) {
    requireOpen();
    if (readOnly_)
        throw ProjectError(
            QCoreApplication::translate("Project", "A project open read-only cannot be moved."));
    const QString target = checkTarget(folderPath);
    // This just queues the write; the wait below makes sure the folder holds the current story
    // before it moves.
    save(story);
    waitForWrites();
    const QString from = files_->folder();
    // One rename moves the whole folder when it stays on the same disk.
    lock_.reset();
    // rename() also accepts an existing target when it is an empty folder, which checkTarget() has
    // made sure of.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(target).constData()) ==
        0) {
        syncFolder(QFileInfo(target).absolutePath());
        // The files in memory stay as they are and are just pointed at the new folder; nothing is
        // read again.
        files_->setFolder(target);
        LockAttempt a = tryLock(target, false);
        lock_ = std::move(a.lock);
        if (!lock_)
            problems_.append(QCoreApplication::translate(
                "Project", "The project could not be locked after the move."));
        return;
    }
    // The rename failed, as it does between two disks. The old folder is locked again while its
    // contents are copied.
    LockAttempt relock = tryLock(from, false);
    lock_ = std::move(relock.lock);
    saveAs(target, story);
    // Reached when saveAs() did not throw, so the old files go once the copy is open.
    ProjectFiles::removeProjectFiles(from);
}

// With no project open or no such text, empty bytes are read into the document.
QStringList Project::loadText(int id, QTextDocument* document) const {
    const std::optional<TextFile> t = files_ ? files_->text(id) : std::nullopt;
    return readText(t ? t->bytes : QByteArray(), document);
}

bool Project::reread(int id) {
    // A text not read yet is read as it is now on first use.
    if (!files_ || !files_->isRead(id)) return false;
    // A look without waiting first: mostly nothing changed.
    const std::optional<TextFile> t = files_->text(id);
    // A text with a write of ours pending, or one marked as outside, is not compared with the
    // disk.
    if (!t || t->pending || t->outside) return false;
    FileRead now;
    if (unchangedSince(files_->textPath(id), checkedStamp(*t), &now, files_->folder()))
        return false;
    // A write of ours may be queued for it: it goes first, and meets
    // their version under the conflict rule.
    waitForWrites();
    // files_ is tested again because the wait delivers signals, and a slot may have closed the
    // project meanwhile.
    return files_ && files_->reread(id);
}

QByteArray Project::textRtf(int id) const {
    const std::optional<TextFile> t = files_ ? files_->text(id) : std::nullopt;
    return t ? t->bytes : QByteArray();
}

// The reader shares ownership of the files and does not use this object. It goes on working after
// the project is closed or replaced, and still reads from the one it was made for.
std::function<QByteArray()> Project::textReader(int id) const {
    return [files = files_, id]() -> QByteArray {
        const std::optional<TextFile> t = files ? files->text(id) : std::nullopt;
        return t ? t->bytes : QByteArray();
    };
}

QStringList Project::takeLateProblems() {
    return files_ ? files_->takeLateProblems() : QStringList();
}

bool Project::isTextOutside(int id) const {
    const std::optional<TextFile> t = files_ ? files_->text(id) : std::nullopt;
    return t && t->outside;
}

void Project::saveText(int id, const QTextDocument& document) {
    saveTextRtf(id, formats::writeRtf(document));
}

void Project::saveTextRtf(int id, const QByteArray& rtf) {
    requireOpen();
    // The number of conflicts delivered for this text so far goes with the write. One found by the
    // writer but not yet delivered is not in it, so the count tells what the sender of this text
    // could have known.
    const int seen = conflictsSeen_[id];
    post([id, rtf, seen](ProjectFiles& files) { return files.writeText(id, rtf, seen); });
}

void Project::save(const model::StoryData& story) {
    requireOpen();
    // A copy taken now, so later changes to the story do not reach the queued job.
    IndexContent content{info_, settings_, story};
    post([content = std::move(content), empty = emptyText_](ProjectFiles& files) {
        return files.save(content, empty);
    });
}

// The job runs later, on the writer. The plain pointer stays valid because close() waits for the
// queue before it lets the files go.
void Project::post(std::function<std::vector<WriteEvent>(ProjectFiles&)> job) {
    ProjectFiles* files = files_.get();
    writer_->post([this, files, job = std::move(job)] {
        std::vector<WriteEvent> events = job(*files);
        if (events.empty()) return;
        {
            QMutexLocker lock(&eventsMutex_);
            events_.insert(events_.end(), events.begin(), events.end());
        }
        // Queued, so deliver() and its signals run in this object's thread, not in the writer's.
        QMetaObject::invokeMethod(
            this, [this] { deliver(); }, Qt::QueuedConnection);
    });
}

void Project::waitForWrites() {
    writer_->wait();
    // Hands out the results before returning. Calls to deliver() that are still queued then find
    // the list empty and emit nothing.
    deliver();
}

void Project::deliver() {
    std::vector<WriteEvent> events;
    {
        QMutexLocker lock(&eventsMutex_);
        // Emptied in one swap, so the mutex is not held while signals go out. A slot can then save
        // or wait for writes without a deadlock, and a nested deliver() does not repeat these
        // events.
        events.swap(events_);
    }
    for (const WriteEvent& e : events) {
        switch (e.kind) {
            case WriteEvent::Written:
                Q_EMIT textWritten(e.id);
                break;
            case WriteEvent::IndexWritten:
                Q_EMIT saved();
                break;
            case WriteEvent::Conflict:
                // Counted before the signal, so a slot that saves the text again already sends the
                // new number.
                ++conflictsSeen_[e.id];
                Q_EMIT conflict(e.id, e.message, e.path);
                break;
            case WriteEvent::Failed:
                Q_EMIT writeFailed(e.id, e.message);
                break;
        }
    }
}

}  // namespace project
