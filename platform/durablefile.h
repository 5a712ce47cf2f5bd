#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// Replaces the file at `path` with `bytes`. Until it returns the previous file
// stays whole; once it returns success the new contents survive a crash or a
// power cut. The bytes go to a new file beside the target, which is flushed
// and synced, then renamed over the target, and then the folder is synced so
// the rename itself is kept. A link is followed: the file it leads to is
// replaced and the link stays. A replaced file keeps its permission bits.
// A target file or folder without any write permission bit is refused, even
// for a user who could write regardless.
//
// Returns an empty string on success, else a sentence saying what failed. A
// failed sync is a failure, though the rename may already have happened when
// only the folder's sync fails.
QString writeFileDurably(const QString& path, const QByteArray& bytes);

// The file writeFileDurably(path, ...) writes: `path` made absolute with its
// links followed. Empty when the links loop.
QString durableWriteTarget(const QString& path);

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
