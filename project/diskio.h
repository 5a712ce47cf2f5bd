#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reading and writing the project's files. Every file of a project is written
// through writeFileAtomically(), so a crash, a kill or a full disk leaves
// either the previous file or the new one, whole, never a mix.
namespace project {

// What we know of a file as we last read or wrote it; compared before a
// write to find changes made by someone else in between.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    QByteArray hash;  // of the whole content

    bool operator==(const FileStamp&) const = default;
};

QByteArray contentHash(QByteArrayView bytes);

// Scene files and indexes larger than this are refused: nobody's chapter
// is that big, and reading a huge file by mistake should not eat the memory.
inline constexpr qint64 MaxFileBytes = qint64(256) * 1024 * 1024;

// Scene texts and notes larger than this are not shown: the editor takes
// about a second to read and lay out 8 MB of RTF (BM_ShowLargeScene;
// docs/project-format.md). Such a file is left as it is and never written over.
inline constexpr qint64 MaxTextBytes = qint64(8) * 1024 * 1024;

struct FileRead {
    enum Status { Ok, Missing, Failed };
    Status status = Missing;
    QByteArray bytes;
    FileStamp stamp;  // exists is false unless Ok
    QString error;    // for Failed: why, in words for the user
};

// Reads an ordinary file whole (following links). A device, a pipe, a
// folder, a link that loops or leads nowhere and a file over maxBytes are
// refused with a reason; none of them is opened for reading.
FileRead readFile(const QString& path, qint64 maxBytes = MaxFileBytes);

// Whether the file at `path` is still what `stamp` describes: absent when it
// was absent, else of the same content (by its hash; size and time may have
// been kept by whoever changed it). `current` holds what is there now: the
// read of it (Ok or Failed), or Missing.
bool unchangedSince(const QString& path, const FileStamp& stamp, FileRead* current);

// Replaces `path` with `bytes`: a temporary file in the same folder is
// written, flushed and synced, renamed over the path, and the folder synced.
// A link is followed, so the link stays and its target gets the content. A
// path that is no ordinary file, a read-only file or folder (honoured even
// for a privileged user), a link that loops, a full disk: false, with the
// reason in `error`, the previous content untouched and no temporary file
// left behind. On success `stamp`, when given, describes the written file.
bool writeFileAtomically(const QString& path, QByteArrayView bytes, QString* error,
                         FileStamp* stamp = nullptr);

// Creates the folder and the missing folders above it. False, with the
// reason, when something else stands in the way or it cannot be made.
bool makeFolder(const QString& path, QString* error);

// Makes the folder's entries durable after renames and removals (best effort).
void syncFolder(const QString& path);

// Whether the folder accepts new files: it exists, carries a write
// permission bit (a read-only folder stays read-only for root too) and the
// process may write there.
bool folderWritable(const QString& path);

// Why a path cannot be used, for a message ("it does not exist", "it is a
// link in a loop of links", ...); empty when it names an existing file or
// folder that can be examined.
QString pathProblem(const QString& path);

// The names the atomic writer gives its temporary files; left over only
// when the process died during a write.
bool isTemporaryName(const QString& fileName);

// The path as the user should see it.
QString shown(const QString& path);

}  // namespace project
