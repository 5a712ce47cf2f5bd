/*
 * Reads, writes, moves and creates the project's files on top of POSIX calls and the platform
 * layer, turning each failure into words for the user. Where a project folder is given, its real
 * path serves as the root against which opened files and folders are checked. Reading yields bytes
 * with a stamp, writing yields a stamp with a hash, and unchangedSince() compares such a stamp
 * with what is on disk now. Several steps depend on errno, so calls placed between a failing call
 * and its message can spoil the reason.
 */
#include "project/diskio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/durablefile.h"

namespace project {

namespace {

QString systemError(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

// Seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005.
qint64 mtimeOf(const struct stat& st) {
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

using platform::statProblem;

// The project folder as the system finds it; empty without one.
QByteArray rootOf(const QString& within) {
    return within.isEmpty() ? QByteArray() : platform::realPath(QFile::encodeName(within));
}

// The link may be gone by the time it is looked up again; the message then names the path itself.
QString outsideError(const QString& path, const QString& within) {
    const QString link = linkOutside(path, within);
    return outsideMessage(shown(link.isEmpty() ? path : link));
}

// "/a/b" gives "/a", and "/a" gives "/". A name without a slash would give "/" too, so the path
// must be absolute.
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArray("/");
}

QByteArray baseOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

void syncFolderNamed(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot sync a folder; the rename stands all the same.
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

QByteArray contentHash(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

QString outsideMessage(const QString& shownPath) {
    return QCoreApplication::translate(
               "Project", "%1 is a link to a place outside the project; it is not read or written.")
        .arg(shownPath);
}

QString linkOutside(const QString& path, const QString& within) {
    return platform::linkOutside(path, within);
}

FileRead readFile(const QString& path, qint64 maxBytes, const QString& within) {
    FileRead r;
    const QByteArray name = QFile::encodeName(path);
    const QByteArray root = rootOf(within);
    // Looks the link up afresh for the message, and falls back to the whole path when no link is
    // found any more.
    const auto outside = [&r, &path, &within]() {
        r.status = FileRead::Failed;
        r.error =
            QCoreApplication::translate("Project", "it is a link to a place outside the project");
        r.outside = linkOutside(path, within);
        if (r.outside.isEmpty()) r.outside = path;
        return r;
    };
    // Nothing outside is even opened; the check on the opened file below
    // catches a link swapped in meanwhile.
    if (!root.isEmpty() && !linkOutside(path, within).isEmpty()) return outside();
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        const int err = errno;
        struct stat lst {};
        // stat gives ENOENT both for a name that is not there and for a link whose target is gone.
        // lstat looks at the name itself: if that fails too, the file is Missing; otherwise it is
        // a dangling link and counts as Failed. The first errno is kept in `err` because lstat may
        // overwrite it.
        if (err == ENOENT && ::lstat(name.constData(), &lst) != 0) return r;  // Missing
        r.status = FileRead::Failed;
        r.error = statProblem(err, name);
        return r;
    }
    // From here on an early return means Failed; Ok is set only once the reading has ended without
    // an error.
    r.status = FileRead::Failed;
    if (!S_ISREG(st.st_mode)) {
        r.error = platform::kindProblem(st.st_mode);
        return r;
    }
    if (st.st_size > maxBytes) {
        r.error = QCoreApplication::translate("Project", "it is larger than %1 MB")
                      .arg(maxBytes / (1024 * 1024));
        return r;
    }
    // Non-blocking, so a pipe put in its place since the stat cannot hang us.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        r.error = systemError(errno);
        return r;
    }
    if (!root.isEmpty() && !platform::descriptorUnder(fd, name, root)) {
        ::close(fd);
        return outside();
    }
    struct stat fst {};
    // The path may name another file than the one stat saw, so type and size are checked again on
    // the descriptor that is actually read.
    if (::fstat(fd, &fst) != 0 || !S_ISREG(fst.st_mode) || fst.st_size > maxBytes) {
        r.error = QCoreApplication::translate("Project", "it changed while being opened");
        ::close(fd);
        return r;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(fst.st_size));
    qsizetype got = 0;
    // The file may have grown since the stat: past its size we read on into
    // a small buffer, so the usual file costs no larger allocation than itself.
    char more[4096];
    for (;;) {
        const bool full = got == bytes.size();
        if (full && bytes.size() >= maxBytes) break;
        // A file of 10 bytes that has grown to 12 fills `bytes` with the first 10; the next read
        // puts 2 into `more`, which are appended, and the one after returns 0 and ends the loop.
        const ssize_t n =
            full ? ::read(fd, more, size_t(std::min<qint64>(sizeof more, maxBytes - got)))
                 : ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0) {
            // A signal interrupted the read before it got anything; it is simply repeated.
            if (errno == EINTR) continue;
            r.error = systemError(errno);
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        if (full) bytes.append(more, n);
        got += n;
    }
    ::close(fd);
    // A file that shrank meanwhile ends early, and the part of the buffer never filled is cut off.
    bytes.truncate(got);
    r.status = FileRead::Ok;
    r.stamp = {true, got, mtimeOf(fst), {}};  // hashed when compared (unchangedSince)
    r.bytes = std::move(bytes);
    return r;
}

bool unchangedSince(const QString& path, const FileStamp& stamp, FileRead* current,
                    const QString& within) {
    *current = FileRead{};
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        struct stat lst {};
        // Nothing is there at all, not even a dangling link: that is unchanged only if the stamp
        // says there was no file.
        if (errno == ENOENT && ::lstat(name.constData(), &lst) != 0) return !stamp.exists;
        *current = readFile(path, MaxFileBytes, within);  // says why it cannot be read
        return false;
    }
    // Size and time alone miss an edit that kept both (a sync tool sets the
    // time back); the content decides.
    *current = readFile(path, MaxFileBytes, within);
    if (current->status != FileRead::Ok) return false;
    current->stamp.hash = contentHash(current->bytes);
    // The stamp must carry a hash. One fresh from readFile() has none and would never match, so
    // contentHash() has to be filled in first; writeFileAtomically() does that itself.
    return stamp.exists && current->stamp.hash == stamp.hash;
}

bool writeFileAtomically(const QString& path, QByteArrayView bytes, QString* error,
                         FileStamp* stamp, const QString& within) {
    const platform::DurableWrite w = platform::writeDurably(path, bytes, within);
    if (!w.ok()) {
        // A failed write without an error text is one refused for leading out of the project;
        // `outside` then tells where.
        if (error) *error = w.error.isEmpty() ? outsideError(w.outside, within) : w.error;
        return false;
    }
    if (stamp) *stamp = {true, w.size, w.mtimeNs, contentHash(bytes)};
    return true;
}

// Works upwards by recursion: for a/b/c with only a present, the call for c calls for b, which
// calls for a and finds it; then b is made, then c. Folders already made stay when a later one
// fails.
bool makeFolder(const QString& path, QString* error, const QString& within) {
    const QString clean = QFileInfo(path).absoluteFilePath();
    const QByteArray name = QFile::encodeName(clean);
    const QByteArray root = rootOf(within);
    if (!root.isEmpty() && !linkOutside(clean, within).isEmpty()) {
        if (error) *error = outsideError(clean, within);
        return false;
    }
    struct stat st {};
    if (::stat(name.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        if (error)
            *error = QCoreApplication::translate("Project", "Could not make the folder %1: %2.")
                         .arg(shown(clean), QCoreApplication::translate(
                                                "Project", "something else of that name is there"));
        return false;
    }
    if (errno != ENOENT) {
        if (error)
            *error = QCoreApplication::translate("Project", "Could not make the folder %1: %2.")
                         .arg(shown(clean), statProblem(errno, name));
        return false;
    }
    const QString parent = QFileInfo(clean).absolutePath();
    const QString base = QDir::cleanPath(QFileInfo(within).absoluteFilePath());
    // The added slash keeps /p/bookish from passing as part of /p/book. For a parent above the
    // project folder the limit is dropped, since links up there may be followed.
    const bool parentInside = !root.isEmpty() && (parent == base || parent.startsWith(base + u'/'));
    // The root folder is its own parent, which ends the recursion at the latest.
    if (parent != clean && !makeFolder(parent, error, parentInside ? within : QString()))
        return false;
    platform::OpenFolder above;
    const int opened = above.open(QFile::encodeName(parent), parentInside ? root : QByteArray());
    if (opened < 0) {
        if (error) *error = outsideError(parent, within);
        return false;
    }
    struct stat ps {};
    // Looks at the permission bits because mkdir would ignore them for a privileged user: mode
    // 0555 has none of the bits in 0222, so the folder counts as read-only.
    if (opened == 0 && ::fstat(above.fd(), &ps) == 0 && !(ps.st_mode & 0222)) {
        if (error)
            *error = QCoreApplication::translate("Project", "Could not make the folder %1: %2.")
                         .arg(shown(clean), QCoreApplication::translate(
                                                "Project", "the folder above it is read-only"));
        return false;
    }
    // Made relative to the folder just opened and checked, so swapping a link into the path
    // afterwards does not move the new folder elsewhere.
    const int made = opened == 0 ? ::mkdirat(above.fd(), baseOf(name).constData(), 0777)
                                 : ::mkdir(name.constData(), 0777);
    // A folder that another process made since the stat counts as made.
    if (made != 0 && errno != EEXIST) {
        if (error)
            *error = QCoreApplication::translate("Project", "Could not make the folder %1: %2.")
                         .arg(shown(clean), systemError(errno));
        return false;
    }
    // The new entry is stored in the folder above, so that is the one to sync.
    syncFolderNamed(QFile::encodeName(parent));
    return true;
}

void syncFolder(const QString& path) {
    syncFolderNamed(QFile::encodeName(path));
}

bool moveFile(const QString& from, const QString& to, QString* error, const QString& within) {
    const QByteArray root = rootOf(within);
    const QByteArray source = QFile::encodeName(QFileInfo(from).absoluteFilePath());
    const QByteArray target = QFile::encodeName(QFileInfo(to).absoluteFilePath());
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QCoreApplication::translate("Project", "Could not move %1 to %2: %3.")
                         .arg(shown(from), shown(to), why);
        return false;
    };
    // Unlike the other functions, this one needs a project folder: an empty `within` has no root
    // and is refused as well.
    if (root.isEmpty()) return fail(statProblem(errno, QFile::encodeName(within)));
    platform::OpenFolder a, b;
    // Both folders are opened and checked before anything is renamed, so a refusal leaves the file
    // where it was. A negative result means the folder lies outside, a positive one is an errno
    // value.
    for (const auto& [folder, path] : {std::pair{&a, &source}, std::pair{&b, &target}}) {
        const int opened = folder->open(folderOf(*path), root);
        if (opened < 0) {
            if (error) *error = outsideError(QFile::decodeName(folderOf(*path)), within);
            return false;
        }
        if (opened > 0) return fail(statProblem(opened, folderOf(*path)));
    }
    // An existing file at the target is replaced, as rename does, so a caller who minds must look
    // first. Nothing is synced here; syncFolder() on both folders makes the move last.
    if (::renameat(a.fd(), baseOf(source).constData(), b.fd(), baseOf(target).constData()) != 0)
        return fail(systemError(errno));
    return true;
}

bool folderWritable(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // Both tests are needed: access() grants a privileged user what the permission bits deny,
    // while the bits alone do not tell whether this process is the one allowed to write.
    return (st.st_mode & 0222) && ::access(name.constData(), W_OK) == 0;
}

QString pathProblem(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return statProblem(errno, name);
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return platform::kindProblem(st.st_mode);
    return {};
}

bool isTemporaryName(const QString& fileName) {
    return platform::isTemporaryName(fileName);
}

}  // namespace project
