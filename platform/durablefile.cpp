#include "platform/durablefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace platform {
namespace {

int fsyncStep(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

SyncStep& syncStep() {
    static SyncStep step = fsyncStep;
    return step;
}

// No write permission bit at all: read-only, whoever the user is.
bool readOnlyByMode(const QString& path) {
    const QFileDevice::Permissions p = QFile::permissions(path);
    return !(p & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

QString reason(int error) {
    return qt_error_string(error);
}

// Closes a descriptor when it goes, unless released.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Closes now; 0 or the errno value.
    int close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }
};

int writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        left -= n;
    }
    return 0;
}

}  // namespace

ScopedSyncStep::ScopedSyncStep(SyncStep step) : previous_(std::move(syncStep())) {
    syncStep() = std::move(step);
}

ScopedSyncStep::~ScopedSyncStep() {
    syncStep() = std::move(previous_);
}

QString durableWriteTarget(const QString& path) {
    QString target = QFileInfo(path).absoluteFilePath();
    // The system gives up after 40 links too.
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink()) return target;
        target = info.symLinkTarget();
    }
    return {};
}

QString writeFileDurably(const QString& path, const QByteArray& bytes) {
    const QString target = durableWriteTarget(path);
    if (target.isEmpty()) return QStringLiteral("Too many links lead to %1").arg(path);
    // The checks look where the bytes really go: a link's own folder may be
    // writable while the folder of the file it leads to is not.
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("The folder %1 does not exist").arg(folder);
    if (readOnlyByMode(folder)) return QStringLiteral("The folder %1 is read-only").arg(folder);
    struct stat existing {};
    const QByteArray targetName = QFile::encodeName(target);
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return QStringLiteral("%1 is not a regular file").arg(target);
    if (exists && readOnlyByMode(target)) return QStringLiteral("%1 is read-only").arg(target);

    // A new file gets the usual mode less the umask; a replaced one keeps its own.
    QByteArray tempName;
    Descriptor temp;
    for (int attempt = 0; attempt < 100 && temp.fd < 0; ++attempt) {
        const quint32 tag = QRandomGenerator::global()->generate();
        tempName = targetName + '.' + QByteArray::number(tag, 16) + ".tmp";
        temp.fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temp.fd < 0 && errno != EEXIST) break;
    }
    if (temp.fd < 0)
        return QStringLiteral("Could not create a file beside %1: %2").arg(target, reason(errno));

    const auto failed = [&](const QString& what, int error) {
        if (temp.fd >= 0) temp.close();
        ::unlink(tempName.constData());
        return what.arg(target, reason(error));
    };
    if (exists && ::fchmod(temp.fd, existing.st_mode & 07777) != 0)
        return failed(QStringLiteral("Could not keep the permissions of %1: %2"), errno);
    if (const int error = writeAll(temp.fd, bytes))
        return failed(QStringLiteral("Could not write %1: %2"), error);
    // write() leaves the bytes in the system's cache; only a successful sync
    // says they are on the disk.
    if (const int error = syncStep()(temp.fd))
        return failed(QStringLiteral("Could not sync %1 to the disk: %2"), error);
    if (const int error = temp.close())
        return failed(QStringLiteral("Could not write %1: %2"), error);
    if (::rename(tempName.constData(), targetName.constData()) != 0)
        return failed(QStringLiteral("Could not replace %1: %2"), errno);

    // The rename lives in the folder; it is kept only once the folder is synced.
    Descriptor dir;
    dir.fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int error = dir.fd < 0 ? errno : syncStep()(dir.fd);
    if (!error) error = dir.close();
    if (error)
        return QStringLiteral("Could not sync the folder of %1 to the disk: %2")
            .arg(target, reason(error));
    return {};
}

}  // namespace platform
