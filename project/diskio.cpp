#include "project/diskio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace project {

namespace {

QString systemError(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

qint64 mtimeOf(const struct stat& st) {
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Why stat() failed, in words.
QString statProblem(int err, const QByteArray& path) {
    if (err == ELOOP) return QStringLiteral("it is a link in a loop of links");
    if (err == ENOENT) {
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            return QStringLiteral("it is a link that leads nowhere");
        return QStringLiteral("it does not exist");
    }
    if (err == ENOTDIR) return QStringLiteral("a part of its path is not a folder");
    return systemError(err);
}

QString kindProblem(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return QStringLiteral("it is a folder");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QStringLiteral("it is a device");
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("it is a pipe");
    if (S_ISSOCK(st.st_mode)) return QStringLiteral("it is a socket");
    return QStringLiteral("it is not an ordinary file");
}

bool writeAll(int fd, QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// A path with its links followed, or empty.
QByteArray realPathOf(const QByteArray& path) {
    char* real = ::realpath(path.constData(), nullptr);
    if (!real) return {};
    QByteArray result(real);
    std::free(real);
    return result;
}

bool isUnder(const QByteArray& real, const QByteArray& root) {
    return root == "/" || real == root || real.startsWith(root + '/');
}

// Whether the open file or folder `fd` (opened by `name`) lies under `root`.
// The system says where the descriptor really is, whatever links were
// swapped since; without /proc, its real path must name the same file.
bool descriptorUnder(int fd, const QByteArray& name, const QByteArray& root) {
    char where[PATH_MAX];
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), where, sizeof where);
    if (n > 0 && size_t(n) < sizeof where) return isUnder(QByteArray(where, n), root);
    const QByteArray real = realPathOf(name);
    struct stat a {
    }, b{};
    return !real.isEmpty() && isUnder(real, root) && ::fstat(fd, &a) == 0 &&
           ::stat(real.constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The project folder as the system finds it; empty without one.
QByteArray rootOf(const QString& within) {
    return within.isEmpty() ? QByteArray() : realPathOf(QFile::encodeName(within));
}

QString outsideError(const QString& path, const QString& within) {
    const QString link = linkOutside(path, within);
    return outsideMessage(shown(link.isEmpty() ? path : link));
}

// A folder opened for the *at() calls; closed when it goes.
struct Folder {
    int fd = -1;
    Folder() = default;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        if (fd >= 0) ::close(fd);
    }
    // Opens `path`; with a `root`, refuses a folder that is not under it.
    // 0, an errno value, or -1 for a folder outside.
    int open(const QByteArray& path, const QByteArray& root) {
        if (fd >= 0) ::close(fd);
        fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        if (!root.isEmpty() && !descriptorUnder(fd, path, root)) return -1;
        return 0;
    }
};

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
    return QStringLiteral("%1 is a link to a place outside the project; it is not read or written.")
        .arg(shownPath);
}

QString linkOutside(const QString& path, const QString& within) {
    const QByteArray root = rootOf(within);
    const QString base = QDir::cleanPath(QFileInfo(within).absoluteFilePath());
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (root.isEmpty() || !clean.startsWith(base + u'/')) return {};
    QString prefix = base;
    for (const QString& part : clean.mid(base.size() + 1).split(u'/')) {
        prefix += u'/' + part;
        const QByteArray real = realPathOf(QFile::encodeName(prefix));
        if (real.isEmpty()) return {};
        if (!isUnder(real, root)) return prefix;
    }
    return {};
}

FileRead readFile(const QString& path, qint64 maxBytes, const QString& within) {
    FileRead r;
    const QByteArray name = QFile::encodeName(path);
    const QByteArray root = rootOf(within);
    const auto outside = [&r, &path, &within]() {
        r.status = FileRead::Failed;
        r.error = QStringLiteral("it is a link to a place outside the project");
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
        if (err == ENOENT && ::lstat(name.constData(), &lst) != 0) return r;  // Missing
        r.status = FileRead::Failed;
        r.error = statProblem(err, name);
        return r;
    }
    r.status = FileRead::Failed;
    if (!S_ISREG(st.st_mode)) {
        r.error = kindProblem(st);
        return r;
    }
    if (st.st_size > maxBytes) {
        r.error = QStringLiteral("it is larger than %1 MB").arg(maxBytes / (1024 * 1024));
        return r;
    }
    // Non-blocking, so a pipe put in its place since the stat cannot hang us.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        r.error = systemError(errno);
        return r;
    }
    if (!root.isEmpty() && !descriptorUnder(fd, name, root)) {
        ::close(fd);
        return outside();
    }
    struct stat fst {};
    if (::fstat(fd, &fst) != 0 || !S_ISREG(fst.st_mode) || fst.st_size > maxBytes) {
        r.error = QStringLiteral("it changed while being opened");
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
        const ssize_t n =
            full ? ::read(fd, more, size_t(std::min<qint64>(sizeof more, maxBytes - got)))
                 : ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0) {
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
    bytes.truncate(got);
    r.status = FileRead::Ok;
    r.stamp = {true, got, mtimeOf(fst), contentHash(bytes)};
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
        if (errno == ENOENT && ::lstat(name.constData(), &lst) != 0) return !stamp.exists;
        *current = readFile(path, MaxFileBytes, within);  // says why it cannot be read
        return false;
    }
    // Size and time alone miss an edit that kept both (a sync tool sets the
    // time back); the content decides.
    *current = readFile(path, MaxFileBytes, within);
    return current->status == FileRead::Ok && stamp.exists && current->stamp.hash == stamp.hash;
}

bool writeFileAtomically(const QString& path, QByteArrayView bytes, QString* error,
                         FileStamp* stamp, const QString& within) {
    const auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("Could not write %1: %2.").arg(shown(path), why);
        return false;
    };
    const QByteArray root = rootOf(within);
    if (!within.isEmpty() && root.isEmpty())
        return fail(statProblem(errno, QFile::encodeName(within)));
    const auto outside = [&](const QByteArray& where) {
        if (error) *error = outsideError(QFile::decodeName(where), within);
        return false;
    };
    QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    // The folder is opened and checked first; the temporary file is made
    // and renamed inside that very folder, so no link swapped in later
    // leads the bytes elsewhere. A link at the name itself is followed to
    // its file (whose folder is checked in turn) and stays a link.
    Folder folder;
    struct stat st {};
    bool existed = false;
    for (int hops = 0;; ++hops) {
        if (hops == 40) return fail(QStringLiteral("it is a link in a loop of links"));
        const int opened = folder.open(folderOf(target), root);
        if (opened < 0) return outside(folderOf(target));
        if (opened > 0) return fail(statProblem(opened, folderOf(target)));
        if (::fstatat(folder.fd, baseOf(target).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return fail(statProblem(errno, target));
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            existed = true;
            break;
        }
        const QByteArray real = realPathOf(target);
        if (real.isEmpty()) return fail(statProblem(errno, target));
        if (!root.isEmpty() && !isUnder(real, root)) return outside(target);
        target = real;
    }
    if (existed && !S_ISREG(st.st_mode)) return fail(kindProblem(st));
    if (existed && !(st.st_mode & 0222)) return fail(QStringLiteral("the file is read-only"));
    struct stat fs {};
    if (::fstat(folder.fd, &fs) != 0) return fail(systemError(errno));
    if (!(fs.st_mode & 0222)) return fail(QStringLiteral("its folder is read-only"));

    // A fresh name beside the target, so the rename stays on one file system.
    const QByteArray base = baseOf(target);
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp =
            "." + base + ".tmp-" +
            QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
        fd = ::openat(folder.fd, temp.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return fail(systemError(errno));
    }
    if (fd < 0) return fail(QStringLiteral("no temporary file could be made beside it"));
    const auto removeTemp = [&] { ::unlinkat(folder.fd, temp.constData(), 0); };
    const auto abandon = [&](int err) {
        ::close(fd);
        removeTemp();
        return fail(systemError(err));
    };
    if (existed) (void)::fchmod(fd, st.st_mode & 07777);
    if (!writeAll(fd, bytes)) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    struct stat written {};
    if (::fstat(fd, &written) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        removeTemp();
        return fail(systemError(err));
    }
    // Whatever stands at the name by now (a link put there too) is replaced
    // itself; nothing it leads to is touched.
    if (::renameat(folder.fd, temp.constData(), folder.fd, base.constData()) != 0) {
        const int err = errno;
        removeTemp();
        return fail(systemError(err));
    }
    // Some file systems cannot sync a folder; the rename stands all the same.
    (void)::fsync(folder.fd);
    if (stamp) *stamp = {true, qint64(written.st_size), mtimeOf(written), contentHash(bytes)};
    return true;
}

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
            *error = QStringLiteral("Could not make the folder %1: %2.")
                         .arg(shown(clean), QStringLiteral("something else of that name is there"));
        return false;
    }
    if (errno != ENOENT) {
        if (error)
            *error = QStringLiteral("Could not make the folder %1: %2.")
                         .arg(shown(clean), statProblem(errno, name));
        return false;
    }
    const QString parent = QFileInfo(clean).absolutePath();
    const QString base = QDir::cleanPath(QFileInfo(within).absoluteFilePath());
    const bool parentInside = !root.isEmpty() && (parent == base || parent.startsWith(base + u'/'));
    if (parent != clean && !makeFolder(parent, error, parentInside ? within : QString()))
        return false;
    Folder above;
    const int opened = above.open(QFile::encodeName(parent), parentInside ? root : QByteArray());
    if (opened < 0) {
        if (error) *error = outsideError(parent, within);
        return false;
    }
    struct stat ps {};
    if (opened == 0 && ::fstat(above.fd, &ps) == 0 && !(ps.st_mode & 0222)) {
        if (error)
            *error = QStringLiteral("Could not make the folder %1: %2.")
                         .arg(shown(clean), QStringLiteral("the folder above it is read-only"));
        return false;
    }
    const int made = opened == 0 ? ::mkdirat(above.fd, baseOf(name).constData(), 0777)
                                 : ::mkdir(name.constData(), 0777);
    if (made != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("Could not make the folder %1: %2.")
                         .arg(shown(clean), systemError(errno));
        return false;
    }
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
            *error =
                QStringLiteral("Could not move %1 to %2: %3.").arg(shown(from), shown(to), why);
        return false;
    };
    if (root.isEmpty()) return fail(statProblem(errno, QFile::encodeName(within)));
    Folder a, b;
    for (const auto& [folder, path] : {std::pair{&a, &source}, std::pair{&b, &target}}) {
        const int opened = folder->open(folderOf(*path), root);
        if (opened < 0) {
            if (error) *error = outsideError(QFile::decodeName(folderOf(*path)), within);
            return false;
        }
        if (opened > 0) return fail(statProblem(opened, folderOf(*path)));
    }
    if (::renameat(a.fd, baseOf(source).constData(), b.fd, baseOf(target).constData()) != 0)
        return fail(systemError(errno));
    return true;
}

bool folderWritable(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return (st.st_mode & 0222) && ::access(name.constData(), W_OK) == 0;
}

QString pathProblem(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return statProblem(errno, name);
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return kindProblem(st);
    return {};
}

bool isTemporaryName(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.tmp-[0-9a-f]{8}$"));
    return pattern.match(fileName).hasMatch();
}

}  // namespace project
