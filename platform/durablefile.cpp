/*
 * Replaces a file by writing a temporary one beside it, syncing that, renaming it over the target
 * and syncing the folder. writeDurably() first settles the real target: it opens the target's
 * folder, checks it against the allowed root, and follows a link at the name by doing the same for
 * the file it leads to. From then on the temporary file, the rename and the last sync all work
 * through that one folder descriptor. The sync step is shared by the whole process, and
 * ScopedSyncStep swaps it for its own lifetime.
 */
#include "platform/durablefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace platform {
namespace {

int fsyncStep(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

SyncStep& syncStep() {
    static SyncStep step = fsyncStep;
    return step;
}

QString reason(int error) {
    return qt_error_string(error);
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

// Nanoseconds since the epoch, so 2 s and 5 ns give 2000000005. The seconds are widened first so
// that the product is taken in 64 bits.
qint64 mtimeOf(const struct stat& st) {
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Every byte, however many calls write() takes; 0 or the errno value.
int writeAll(int fd, QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            // A signal came before any byte was taken, so the same part is tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        // write() may take only a part: if it takes 4 bytes of 10, the next call starts at offset
        // 4 with 6 left.
        p += n;
        left -= n;
    }
    return 0;
}

// Expects an absolute path: "/a/b" gives "/a", and "/b" gives "/", as the slash at position 0 is
// itself the folder.
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArray("/");
}

QByteArray baseOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

}  // namespace

QString statProblem(int error, const QByteArray& path) {
    if (error == ELOOP)
        return QCoreApplication::translate("DurableFile", "it is a link in a loop of links");
    if (error == ENOENT) {
        // ENOENT stands both for a missing name and for a link whose target is missing; lstat()
        // looks at the link itself and tells the two apart.
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            return QCoreApplication::translate("DurableFile", "it is a link that leads nowhere");
        return QCoreApplication::translate("DurableFile", "it does not exist");
    }
    if (error == ENOTDIR)
        return QCoreApplication::translate("DurableFile", "a part of its path is not a folder");
    return reason(error);
}

QString kindProblem(unsigned mode) {
    const mode_t m = mode_t(mode);
    if (S_ISDIR(m)) return QCoreApplication::translate("DurableFile", "it is a folder");
    if (S_ISCHR(m) || S_ISBLK(m))
        return QCoreApplication::translate("DurableFile", "it is a device");
    if (S_ISFIFO(m)) return QCoreApplication::translate("DurableFile", "it is a pipe");
    if (S_ISSOCK(m)) return QCoreApplication::translate("DurableFile", "it is a socket");
    return QCoreApplication::translate("DurableFile", "it is not an ordinary file");
}

// The step in force is kept and put back by the destructor, so nested scopes must end in reverse
// order, as local variables do.
ScopedSyncStep::ScopedSyncStep(SyncStep step) : previous_(std::move(syncStep())) {
    syncStep() = std::move(step);
}

ScopedSyncStep::~ScopedSyncStep() {
    syncStep() = std::move(previous_);
}

// Given a null buffer, realpath() allocates the result, which has to be released with free(). A
// caller that wants the cause of an empty result reads errno right after the call.
QByteArray realPath(const QByteArray& path) {
    char* real = ::realpath(path.constData(), nullptr);
    if (!real) return {};
    QByteArray result(real);
    std::free(real);
    return result;
}

// The added slash keeps "/a/bc" from counting as under "/a/b". The root "/" needs its own case,
// since adding a slash would make it "//".
bool isUnder(const QByteArray& real, const QByteArray& root) {
    return !real.isEmpty() && (root == "/" || real == root || real.startsWith(root + '/'));
}

bool descriptorUnder(int fd, const QByteArray& name, const QByteArray& root) {
    char where[PATH_MAX];
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), where, sizeof where);
    // readlink() cuts a long answer short without an error, so a full buffer may be incomplete and
    // the check below decides instead.
    if (n > 0 && size_t(n) < sizeof where) return isUnder(QByteArray(where, n), root);
    // Without /proc: the real path of the name must lead to the very same file.
    const QByteArray real = realPath(name);
    struct stat a {};
    struct stat b {};
    // Device and inode together identify a file.
    return isUnder(real, root) && ::fstat(fd, &a) == 0 && ::stat(real.constData(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString linkOutside(const QString& path, const QString& within) {
    const QByteArray root = realPath(QFile::encodeName(within));
    const QString base = QDir::cleanPath(QFileInfo(within).absoluteFilePath());
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Both paths are compared as cleaned text with their links unresolved; a path not written as
    // under `within` gives an empty answer.
    if (root.isEmpty() || !clean.startsWith(base + u'/')) return {};
    QString prefix = base;
    // Tests one part more each time: for "/p/a/b" within "/p", first "/p/a", then "/p/a/b". The
    // first whose real path leaves the root is the link looked for.
    for (const QString& part : clean.mid(base.size() + 1).split(u'/')) {
        prefix += u'/' + part;
        const QByteArray real = realPath(QFile::encodeName(prefix));
        if (real.isEmpty()) return {};
        if (!isUnder(real, root)) return prefix;
    }
    return {};
}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
}

int OpenFolder::open(const QByteArray& path, const QByteArray& root) {
    // One object can be opened again and again, as the link loop in writeDurably() does, so the
    // earlier descriptor is closed first.
    if (fd_ >= 0) ::close(fd_);
    fd_ = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return errno;
    // The check is made after opening, on the descriptor itself. A refused folder stays open until
    // the next open() or the destructor.
    if (!root.isEmpty() && !descriptorUnder(fd_, path, root)) return -1;
    return 0;
}

bool isTemporaryName(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.tmp-[0-9a-f]{8}$"));
    return pattern.match(fileName).hasMatch();
}

DurableWrite writeDurably(const QString& path, QByteArrayView bytes, const QString& within) {
    DurableWrite result;
    const auto fail = [&](const QString& why) {
        result.error = QCoreApplication::translate("DurableFile", "Could not write %1: %2.")
                           .arg(shown(path), why);
        return result;
    };
    const QByteArray root = within.isEmpty() ? QByteArray() : realPath(QFile::encodeName(within));
    if (!within.isEmpty() && root.isEmpty())
        return fail(statProblem(errno, QFile::encodeName(within)));
    // Names the link where linkOutside() finds one, else the path that failed the check.
    const auto outside = [&](const QByteArray& where) {
        const QString link = linkOutside(QFile::decodeName(where), within);
        result.outside = link.isEmpty() ? QFile::decodeName(where) : link;
        return result;
    };

    // The folder is opened (and checked) first; the temporary file is made
    // and renamed inside that very folder. A link at the name is followed
    // to its file, whose folder is opened and checked in turn.
    QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    OpenFolder folder;
    struct stat st {};
    bool exists = false;
    // Each round opens the target's folder and looks at the name without following it. A free name
    // or anything but a link ends the loop; a link's real path becomes the next target. realPath()
    // resolves a whole chain at once, so a later round meets a link only if one was put there
    // meanwhile.
    for (int hops = 0;; ++hops) {
        // The system gives up after 40 links too.
        if (hops == 40)
            return fail(
                QCoreApplication::translate("DurableFile", "it is a link in a loop of links"));
        const int opened = folder.open(folderOf(target), root);
        if (opened < 0) return outside(folderOf(target));
        if (opened > 0) return fail(statProblem(opened, folderOf(target)));
        if (::fstatat(folder.fd(), baseOf(target).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return fail(statProblem(errno, target));
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            break;
        }
        const QByteArray real = realPath(target);
        if (real.isEmpty()) return fail(statProblem(errno, target));
        if (!root.isEmpty() && !isUnder(real, root)) return outside(target);
        target = real;
    }
    if (exists && !S_ISREG(st.st_mode)) return fail(kindProblem(st.st_mode));
    // No write permission bit at all: read-only, whoever the user is.
    if (exists && !(st.st_mode & 0222))
        return fail(QCoreApplication::translate("DurableFile", "the file is read-only"));
    struct stat fs {};
    if (::fstat(folder.fd(), &fs) != 0) return fail(reason(errno));
    if (!(fs.st_mode & 0222))
        return fail(QCoreApplication::translate("DurableFile", "its folder is read-only"));

    // A fresh name beside the target, so the rename stays on one file system.
    // A new file gets the usual mode less the umask; a replaced one keeps its own.
    const QByteArray base = baseOf(target);
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        // Padded to eight digits, so 42 becomes "0000002a" and isTemporaryName() recognises the
        // name.
        temp =
            "." + base + ".tmp-" +
            QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
        // O_EXCL makes the call fail if the name is taken, so an existing file is never opened
        // here. Only that failure leads to another random name, for 16 tries at most.
        fd = ::openat(folder.fd(), temp.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return fail(reason(errno));
    }
    if (fd < 0)
        return fail(QCoreApplication::translate("DurableFile",
                                                "no temporary file could be made beside it"));
    // Failures between making the temporary file and renaming it end here, with that file removed
    // and the target untouched. The error comes in by value, so close() and unlinkat() may change
    // errno.
    const auto abandon = [&](int error) {
        if (fd >= 0) ::close(fd);
        ::unlinkat(folder.fd(), temp.constData(), 0);
        return fail(reason(error));
    };
    // Set apart from openat(), whose mode is cut down by the umask.
    if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) return abandon(errno);
    if (const int error = writeAll(fd, bytes)) return abandon(error);
    // write() leaves the bytes in the system's cache; only a successful sync
    // says they are on the disk.
    if (const int error = syncStep()(fd)) return abandon(error);
    struct stat written {};
    // Size and time come from the descriptor, so they describe the file just written, whatever
    // stands at the name later.
    if (::fstat(fd, &written) != 0) return abandon(errno);
    const int closed = ::close(fd);
    // Cleared before the result is checked, so that abandon() does not close the descriptor a
    // second time.
    fd = -1;
    if (closed != 0) return abandon(errno);
    // Whatever stands at the name by now (a link put there too) is replaced
    // itself; nothing it leads to is touched.
    if (::renameat(folder.fd(), temp.constData(), folder.fd(), base.constData()) != 0)
        return abandon(errno);

    // The rename lives in the folder; it is kept only once the folder is synced.
    if (const int error = syncStep()(folder.fd()))
        return fail(QCoreApplication::translate("DurableFile",
                                                "its folder could not be synced to the disk (%1)")
                        .arg(reason(error)));
    result.size = qint64(written.st_size);
    result.mtimeNs = mtimeOf(written);
    return result;
}

QString writeFileDurably(const QString& path, QByteArrayView bytes) {
    return writeDurably(path, bytes).error;
}

}  // namespace platform
