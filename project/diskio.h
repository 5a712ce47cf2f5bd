#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reading and writing the project's files. Every file of a project is written
// through writeFileAtomically(), so a crash, a kill or a full disk leaves
// either the previous file or the new one, whole, never a mix.
//
// The functions that take `within` (a project folder) never read or write
// through a link that leads out of that folder: a shared folder (git, a sync
// tool, a co-author) may carry such links, and following them would show or
// overwrite files elsewhere on the machine. Links that stay inside are
// followed, and so are links above the folder itself. Where it matters the
// check is made on the opened file or folder, so a link swapped in between
// cannot lead a write astray.
namespace project {

// What we know of a file as we last read or wrote it; compared before a
// write to find changes made by someone else in between.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    QByteArray hash;  // of the whole content; readFile() leaves it to be made on first need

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
    QString outside;  // for Failed: the link that leads out of the project, when that is why
};

// Reads an ordinary file whole (following links). A device, a pipe, a
// folder, a link that loops or leads nowhere and a file over maxBytes are
// refused with a reason; none of them is opened for reading.
// With `within`, a path that leads out of that folder is refused too.
FileRead readFile(const QString& path, qint64 maxBytes = MaxFileBytes, const QString& within = {});

// The part of `path` (under the project folder `within`) that is a link
// leading out of the folder: the path up to that link; empty when the path
// stays inside or does not exist.
QString linkOutside(const QString& path, const QString& within);

// What is said of such a link: "<path> is a link to a place outside the
// project; it is not read or written."
QString outsideMessage(const QString& shownPath);

// Whether the file at `path` is still what `stamp` describes: absent when it
// was absent, else of the same content (by its hash; size and time may have
// been kept by whoever changed it). `current` holds what is there now: the
// read of it (Ok or Failed), or Missing.
bool unchangedSince(const QString& path, const FileStamp& stamp, FileRead* current,
                    const QString& within = {});

// Replaces `path` with `bytes` through platform::writeDurably, the one
// writer: a temporary file in the same folder is written whole and synced,
// renamed over the path, and the folder synced.
// A link is followed, so the link stays and its target gets the content. A
// path that is no ordinary file, a read-only file or folder (honoured even
// for a privileged user), a link that loops, a full disk: false, with the
// reason in `error`, the previous content untouched and no temporary file
// left behind. On success `stamp`, when given, describes the written file.
// With `within`, a path whose folder or whose link leads out of that folder
// is refused: nothing is written there, not even a temporary file.
bool writeFileAtomically(const QString& path, QByteArrayView bytes, QString* error,
                         FileStamp* stamp = nullptr, const QString& within = {});

// Creates the folder and the missing folders above it. False, with the
// reason, when something else stands in the way or it cannot be made. With
// `within`, a folder that leads out of that folder is refused.
bool makeFolder(const QString& path, QString* error, const QString& within = {});

// Renames the file `from` to `to` (a link is moved as it is, never
// followed), both folders inside `within`. False with the reason otherwise.
bool moveFile(const QString& from, const QString& to, QString* error, const QString& within);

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
