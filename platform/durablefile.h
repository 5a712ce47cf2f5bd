#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

namespace platform {

// What a durable write did.
struct DurableWrite {
    QString error;    // empty on success, else a sentence saying what failed
    QString outside;  // refused: this link leads out of the folder the write was kept to
    qint64 size = 0;  // of the written file, on success
    qint64 mtimeNs = 0;

    bool ok() const { return error.isEmpty() && outside.isEmpty(); }
};

// The one writer of every file the program writes. Replaces the file at
// `path` with `bytes`; until it returns the previous file stays whole, and
// once it returns success the new contents survive a crash or a power cut.
// The bytes go to a new hidden file beside the target (see isTemporaryName),
// written whole, synced, renamed over the target, and then the folder is
// synced so the rename itself is kept. A replaced file keeps its permission
// bits. A target file or folder without any write permission bit is
// refused, even for a user who could write regardless. A failed sync is a
// failure, though the rename may already have happened when only the
// folder's sync fails.
//
// A link at `path` is followed: the file it leads to is replaced and the
// link stays. With `within` (a folder the file belongs to, such as a
// project), a link that leads out of that folder, at the name or in the
// folders above it, is refused (`outside` says which) and nothing is
// written anywhere; the check is made on the folder the write has opened
// and the temporary file is made and renamed inside it, so a link swapped
// in meanwhile cannot lead the bytes elsewhere. Without it links are
// followed wherever they lead (the settings file, an export the user named).
DurableWrite writeDurably(const QString& path, QByteArrayView bytes, const QString& within = {});

// The same; returns an empty string on success, else what failed.
QString writeFileDurably(const QString& path, QByteArrayView bytes);

// The names the writer gives its temporary files; left over only when the
// process died during a write.
bool isTemporaryName(const QString& fileName);

// Why a path cannot be used, in words ("it is a link in a loop of
// links", ...), after stat() or open() failed on it with `error`.
QString statProblem(int error, const QByteArray& path);
// Why a file of this mode (st_mode) is no ordinary file, in words.
QString kindProblem(unsigned mode);

// --- Keeping to a folder

// A path with its links followed; empty when it cannot be resolved.
QByteArray realPath(const QByteArray& path);
// Whether the real path `real` is `root` or lies under it.
bool isUnder(const QByteArray& real, const QByteArray& root);
// Whether the open file or folder `fd`, opened by `name`, lies under the
// real path `root`: where the system says the descriptor is, whatever links
// were swapped since it was opened.
bool descriptorUnder(int fd, const QByteArray& name, const QByteArray& root);
// The part of `path` (under the folder `within`) that is a link leading out
// of that folder: the path up to that link; empty when the path stays
// inside or does not exist.
QString linkOutside(const QString& path, const QString& within);

// A folder opened for the *at() calls; closed when it goes.
class OpenFolder {
public:
    OpenFolder() = default;
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    // Opens `path`; with a `root` (a real path), refuses a folder that does
    // not lie under it. 0, an errno value, or -1 for a folder outside.
    int open(const QByteArray& path, const QByteArray& root);
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// Forces an open file or folder, given by its descriptor, to the disk:
// fsync() unless replaced. Returns 0 or the errno value of the failure.
using SyncStep = std::function<int(int fd)>;

// Durable writes use `step` while this lives; tests act out a failing disk
// with it. Not for use while another thread is writing.
class ScopedSyncStep {
public:
    explicit ScopedSyncStep(SyncStep step);
    ~ScopedSyncStep();
    ScopedSyncStep(const ScopedSyncStep&) = delete;
    ScopedSyncStep& operator=(const ScopedSyncStep&) = delete;

private:
    SyncStep previous_;
};

}  // namespace platform
