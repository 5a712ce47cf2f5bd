#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "model/story.h"
#include "project/files.h"
#include "project/index.h"
#include "project/newstory.h"

class QLockFile;
class QTextDocument;

namespace project {

class SerialWriter;

// Who holds a project's lock.
struct LockOwner {
    qint64 pid = 0;
    QString host;
    QString application;
};

// Another running Quillary holds the project. The author may open it
// read-only, or take it over when sure that one is gone.
class ProjectLockedError : public ProjectError {
public:
    ProjectLockedError(const QString& text, LockOwner owner)
        : ProjectError(text), owner_(std::move(owner)) {}
    const LockOwner& owner() const { return owner_; }

private:
    LockOwner owner_;
};

struct OpenOptions {
    // Without the lock; nothing is written (saveAs() still writes elsewhere).
    bool readOnly = false;
    // Take the lock from the instance that holds it (one on another
    // computer, or one the author knows to be gone). A lock left by a
    // process of this computer that is no longer running is taken over
    // without this.
    bool takeOverLock = false;
    // Open a project whose index cannot be read, from its scene files alone
    // (gathered into "Recovered scenes"); the damaged index is kept aside.
    bool recoverDamagedIndex = false;
    // Scene files read when first needed instead of all on opening; what
    // such a read finds wrong comes from takeLateProblems().
    bool readTextsWhenNeeded = false;
};

// A project on disk: a folder with the index project.quillary, the scene
// files and the notes (see docs/project-format.md), locked against a second
// instance while open.
//
// The caller holds the story (model::Story) and the scene documents; the
// project reads them from disk when opened and writes what the caller hands
// it. Texts are serialised on the calling thread and written on a thread of
// the project's own, one after another in the order given; save() writes
// the index after every text handed over before it. Outcomes come back as
// signals on the calling thread (or during waitForWrites()).
//
// Lifecycle calls throw ProjectError and leave the project as it was.
class Project : public QObject {
    Q_OBJECT
public:
    explicit Project(QObject* parent = nullptr);
    // Writes what is queued and releases the lock.
    ~Project() override;

    // --- Lifecycle

    // Makes a project in `folder` (absent or empty) and opens it.
    void create(const QString& folder, const NewProjectDefaults& defaults);
    // Makes a project of `story` with the scene texts (RTF) given, in
    // `folder` (absent or empty), and opens it.
    void create(const QString& folder, const ProjectInfo& info, const model::StoryData& story,
                const std::map<int, QByteArray>& texts);
    // Opens a project folder, or the folder of the project.quillary given.
    // Throws ProjectLockedError when another instance holds it.
    void open(const QString& path, const OpenOptions& options = {});
    // Copies the project, with `story` as its outline, into `folder` (absent
    // or empty) and goes on there; the old folder stays as last saved.
    void saveAs(const QString& folder, const model::StoryData& story);
    // Saves the project with `story`, then moves it to `folder` (absent or
    // empty) and goes on there; nothing of it stays in the old folder.
    void move(const QString& folder, const model::StoryData& story);
    // Writes what is queued, releases the lock and forgets the project.
    void close();

    bool isOpen() const { return files_ != nullptr; }
    bool isReadOnly() const { return readOnly_; }
    QString folder() const;
    // What opening found wrong and repaired, one line each; empty when the
    // project was whole.
    const QStringList& problems() const { return problems_; }

    // The story as opened (or created).
    const model::StoryData& story() const { return story_; }
    ProjectInfo info() const { return info_; }
    void setInfo(const ProjectInfo& info) { info_ = info; }
    ProjectSettings settings() const { return settings_; }
    // The book identifier is made once: settings without one keep it.
    void setSettings(const ProjectSettings& settings) {
        const QString identifier = settings_.bookIdentifier;
        settings_ = settings;
        if (settings_.bookIdentifier.isEmpty()) settings_.bookIdentifier = identifier;
    }

    // --- Texts: a scene's by its identifier, the notes by NotesId

    // Fills `document` with the text as last read or written (or handed
    // over); an unknown identifier gives an empty document. Returns what the
    // reader noted (a file that is not RTF, damaged RTF).
    QStringList loadText(int id, QTextDocument* document) const;
    QByteArray textRtf(int id) const;
    // The text's bytes for another thread to read (from its file, when not
    // read yet); the files stay with it should the project be closed.
    std::function<QByteArray()> textReader(int id) const;
    // What reading a text on first use found wrong since the last call.
    QStringList takeLateProblems();
    // Takes in the text's file when another program changed it since we
    // last read or wrote it (and nothing of ours waits to be written); true
    // when loadText() now gives their version.
    bool reread(int id);
    // The text's file is a link out of the project: it is shown empty and
    // nothing is written for it.
    bool isTextOutside(int id) const;
    // Serialises the document here (about a millisecond for 5,000 words)
    // and writes it on the project's thread.
    void saveText(int id, const QTextDocument& document);
    void saveTextRtf(int id, const QByteArray& rtf);

    // --- The index

    // Writes `story` as the index, after the texts handed over before, with
    // a file for each new scene; deleted scenes' files go to trash/.
    void save(const model::StoryData& story);
    // Returns once everything handed over is written, its signals sent.
    void waitForWrites();

Q_SIGNALS:
    void textWritten(int id);
    // The index reached the disk.
    void saved();
    // Someone else changed the file while we had it open. Their version is
    // what loadText() gives now; ours was saved as `keptAs`. For the index
    // (IndexId) it is the other way round: theirs is kept as `keptAs`.
    void conflict(int id, const QString& message, const QString& keptAs);
    // A write did not happen; the text stays queued and goes with the next save.
    void writeFailed(int id, const QString& message);

private:
    struct Opened;
    Opened prepare(const QString& folder, const OpenOptions& options);
    void adopt(Opened&& opened);
    void post(std::function<std::vector<WriteEvent>(ProjectFiles&)> job);
    void deliver();
    void requireOpen() const;
    QString checkTarget(const QString& folder) const;

    std::shared_ptr<ProjectFiles> files_;  // shared with textReader()s at work
    std::unique_ptr<QLockFile> lock_;
    bool readOnly_ = false;
    bool whenNeeded_ = false;
    QStringList problems_;
    model::StoryData story_;
    ProjectInfo info_;
    ProjectSettings settings_;
    QByteArray emptyText_;
    // Conflicts delivered, by text: a write of a document that had not
    // seen the last one must not go over their version.
    std::map<int, int> conflictsSeen_;

    QMutex eventsMutex_;
    std::vector<WriteEvent> events_;
    std::unique_ptr<SerialWriter> writer_;  // last: stops before the rest goes
};

// The project folder a path names: the folder itself, or the folder of a
// project.quillary file. Throws ProjectError for anything else.
QString projectFolderOf(const QString& path);

}  // namespace project
