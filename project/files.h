#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "project/diskio.h"
#include "project/index.h"

namespace project {

// An operation on a project failed; nothing was changed that the text does
// not mention. The text is for the author.
class ProjectError : public std::runtime_error {
public:
    explicit ProjectError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The names inside a project folder.
namespace layout {
inline QString index() {
    return QStringLiteral("project.quillary");
}
inline QString lock() {
    return QStringLiteral("project.quillary.lock");
}
inline QString scenes() {
    return QStringLiteral("scenes");
}
inline QString notes() {
    return QStringLiteral("notes.rtf");
}
inline QString trash() {
    return QStringLiteral("trash");
}
inline QString backups() {
    return QStringLiteral("backups");
}
}  // namespace layout

// Text files are named by their scene's identifier; the notes by this one.
inline constexpr int NotesId = -1;
// Events about the index carry this one.
inline constexpr int IndexId = -2;

// The title of the chapter that gathers scene files the index does not name.
QString recoveredChapterName();

// One text of the project: a scene's or the notes.
struct TextFile {
    QByteArray bytes;         // as last read or written, or waiting to be written
    FileStamp stamp;          // of the file on disk when we last read or wrote it
    bool pending = false;     // `bytes` still to be written
    bool unreadable = false;  // a file is there that could not be read: never overwritten
    bool plainText = false;   // `bytes` are no RTF and read as plain text
    bool outside = false;     // the file is a link out of the project: never read nor written
    bool unread = false;      // the file is there but not read yet: read on first use
    QString asidePath;        // where our text went while the file could not be read
    int conflicts = 0;        // times their version was kept and ours put beside it
    QByteArray keptAside;     // ours, as last put beside theirs
};

// The stamp to compare the file with before it is replaced. Its hash is
// made on first need: while it has none, `bytes` are the file as read.
FileStamp checkedStamp(const TextFile& t);

// What a write did, for the owner to pass on.
struct WriteEvent {
    enum Kind { Written, Conflict, Failed, IndexWritten };
    Kind kind = Written;
    int id = 0;       // scene identifier, NotesId or IndexId
    QString message;  // for Conflict and Failed, for the author
    QString path;     // for Conflict: where our version went
};

// A project folder's files, read and written synchronously. Texts may be
// read from any thread; the writing calls must come from one thread at a time.
//
//   project.quillary   the index, written last in every save
//   scenes/scene<Id>.rtf, notes.rtf, trash/, backups/
//
// Before a file is replaced it is compared with what we last read or wrote
// (size and modification time, then the content's hash); when someone else
// changed it, theirs is kept and loaded and ours goes beside it.
class ProjectFiles {
public:
    // Reads a project folder: the index, every scene file it names, the
    // notes, and scene files it does not name, which are gathered into a last
    // chapter "Recovered scenes". Throws ProjectError when the folder is no
    // project, or its index cannot be read or is of a newer format. With
    // `recover`, an index that cannot be read (but is of no newer format) is
    // replaced by an empty one and every scene file is recovered.
    // When the scene files the index names are read: all at once here; on
    // first use (text(), a write, a copy), what such a read finds wrong
    // going to takeLateProblems(); or at each use and not kept, for one
    // pass over the book (an export, a count).
    enum class Reading { Whole, WhenNeeded, EachUse };
    static std::unique_ptr<ProjectFiles> read(const QString& folder, bool recover = false,
                                              Reading reading = Reading::Whole);

    // Makes a project in `folder` (absent or an empty folder): every scene
    // with its text in `texts`, else `emptyText`, the notes, the index last.
    // Throws ProjectError.
    static void create(const QString& folder, const IndexContent& content,
                       const QByteArray& emptyText, const std::map<int, QByteArray>& texts = {});

    const QString& folder() const { return folder_; }
    QString path(const QString& name) const;
    QString textPath(int id) const;
    // As read (recovered scenes included); the owner keeps the current story.
    const IndexContent& content() const { return content_; }
    // What was found wrong and repaired on reading, one line each.
    const QStringList& problems() const { return problems_; }

    // A copy of a text, its file read first if it was not yet (from any
    // thread); nothing for an identifier with no text.
    std::optional<TextFile> text(int id) const;
    // Whether the text's file was read (or the text written) already.
    bool isRead(int id) const;
    // What reading files on first use found wrong since the last call.
    QStringList takeLateProblems();

    // Writes are kept in memory instead (until a save to another folder).
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool readOnly() const { return readOnly_; }
    // Leftover temporary files of an interrupted write.
    void removeLeftovers();

    // Reads a text's file again when someone else changed it since we last
    // read or wrote it; true when `text()` now holds their version. A text
    // of ours still waiting to be written is left for its write (which keeps
    // both); a file gone or unreadable keeps ours. Writing call.
    bool reread(int id);
    // A scene's text (or the notes), written now unless read-only.
    // `conflictsSeen` is how many of the text's conflicts its document had
    // taken in when the bytes were made: bytes made before their version was
    // loaded go beside it, never over it.
    std::vector<WriteEvent> writeText(int id, const QByteArray& bytes, int conflictsSeen);
    // The story's state on disk: deleted scenes' files to trash/, files for
    // new scenes, texts still waiting, then the index.
    std::vector<WriteEvent> save(const IndexContent& content, const QByteArray& emptyText);
    // A full copy in `folder` (absent or empty) with `content` as its index:
    // every text as held here (unwritten ones too), the conflict files,
    // trash/ and backups/. Returns what could not be copied. Throws
    // ProjectError when the copy cannot be made.
    QStringList copyTo(const QString& folder, const IndexContent& content,
                       const QByteArray& emptyText) const;
    // Removes the project's own files and folders (and the folder when that
    // leaves it empty); other files stay.
    static void removeProjectFiles(const QString& folder);
    // After the folder was renamed.
    void setFolder(const QString& folder) { folder_ = folder; }

private:
    ProjectFiles() = default;
    // The text read now; `keep` puts it in place of the unread one.
    std::optional<TextFile> readNow(int id, bool keep) const;
    void ensureRead(int id) const { readNow(id, true); }
    WriteEvent flushText(int id);
    // Our bytes beside their version of the text, which stays.
    WriteEvent keepAside(int id, const QByteArray& bytes);
    QString conflictName(const QString& file) const;
    bool copyIndexAside(std::vector<WriteEvent>& events);
    // Why nothing can be written: the folder is gone; empty while it is there.
    QString folderGone() const;
    QString freeName(const QString& folder, const QString& stem, const QString& suffix) const;

    QString folder_;
    IndexContent content_;
    QStringList problems_;
    mutable QMutex textsMutex_;
    mutable std::map<int, TextFile> texts_;  // unread ones are filled in by const readers
    mutable QStringList lateProblems_;
    bool keepRead_ = true;
    // Scene names for what a late read reports.
    mutable std::map<int, QString> sceneNames_;
    std::set<int> savedScenes_;  // the scenes the index on disk names
    // Scene files to move to trash/ at the next save (their text lives on
    // under another identifier), by file name.
    std::set<QString> staleFiles_;
    QByteArray indexBytes_;  // as read, for the copy kept aside
    FileStamp indexStamp_;
    QString keepIndexAs_;  // suffix of the copy to keep before the index is replaced
    bool readOnly_ = false;
};

}  // namespace project
