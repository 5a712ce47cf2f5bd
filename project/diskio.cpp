/*
 * Reads and writes whole files through POSIX calls and puts failures into words for the user.
 * readFile returns the bytes with a stamp of size, time and content hash; writeFileAtomically can
 * return such a stamp for what it wrote, and unchangedSince later compares one with the file on
 * disk. The other functions make, sync and test folders and paths. Throughout, errno has to be
 * used or saved before another call can change it.
 */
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
#include <cstdlib>
#include <cstring>

namespace project {

namespace {

QString systemError(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

qint64 mtimeOf(const struct stat& st) {
    // Nanoseconds in one number: 1 second and 5 nanoseconds give 1000000005.
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Why stat() failed, in words.
QString statProblem(int err, const QByteArray& path) {
    if (err == ELOOP) return QStringLiteral("it is a link in a loop of links");
    if (err == ENOENT) {
        // stat() follows links, so it reports ENOENT for a dangling link as well as for a missing
        // name. lstat() looks at the link itself and tells the two apart.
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
        // One write may take only part of the bytes, so the loop goes on from where it stopped.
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

// Makes a new or renamed entry in the folder last through a crash, as far as the file system
// allows; failures are not reported.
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

FileRead readFile(const QString& path, qint64 maxBytes) {
    FileRead r;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        const int err = errno;
        struct stat lst {};
        // Only a name that is itself absent counts as Missing; a dangling link is found by lstat()
        // and reported as Failed.
        if (err == ENOENT && ::lstat(name.constData(), &lst) != 0) return r;  // Missing
        r.status = FileRead::Failed;
        r.error = statProblem(err, name);
        return r;
    }
    // Set early so that each return below reports failure until the read is complete.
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
    struct stat fst {};
    // The path may lead to another file by now, so kind and size are checked again on the open
    // descriptor, and these values are the ones used from here on.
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
        // For an unchanged 10-byte file the first read fills the buffer and the second, into
        // `more`, returns 0 and ends the loop. Had 5 bytes been added, they would be appended,
        // leaving `got` and the buffer size both at 15.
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
    // If the file shrank during the read, this drops the tail of the buffer that was never filled.
    bytes.truncate(got);
    r.status = FileRead::Ok;
    // Must come before `bytes` is moved away on the next line, as the hash is taken from it.
    r.stamp = {true, got, mtimeOf(fst), contentHash(bytes)};
    r.bytes = std::move(bytes);
    return r;
}

bool unchangedSince(const QString& path, const FileStamp& stamp, FileRead* current) {
    *current = FileRead{};
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        struct stat lst {};
        // A missing file is unchanged only if the stamp also recorded none; `current` then stays
        // at its default.
        if (errno == ENOENT && ::lstat(name.constData(), &lst) != 0) return !stamp.exists;
        *current = readFile(path);  // says why it cannot be read
        return false;
    }
    // Size and time alone miss an edit that kept both (a sync tool sets the
    // time back); the content decides.
    *current = readFile(path);
    // A file that cannot be read, or that appeared where the stamp had none, counts as changed.
    return current->status == FileRead::Ok && stamp.exists && current->stamp.hash == stamp.hash;
}

// The target keeps its old content until the rename puts the complete new file in its place. The
// order matters: syncing the data before the rename keeps a crash from leaving the target's name
// on a half-written file. `error` and `stamp` may be null, and `stamp` is set only on success.
bool writeFileAtomically(const QString& path, QByteArrayView bytes, QString* error,
                         FileStamp* stamp) {
    const auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("Could not write %1: %2.").arg(shown(path), why);
        return false;
    };
    QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat st {};
    bool existed = false;
    if (::lstat(target.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            // Links are resolved first because rename() would replace the link itself, not the
            // file it leads to. realpath() allocates its result, which is freed once copied.
            char* real = ::realpath(target.constData(), nullptr);
            if (!real) return fail(statProblem(errno, target));
            target = real;
            std::free(real);
            if (::stat(target.constData(), &st) != 0) return fail(statProblem(errno, target));
        }
        if (!S_ISREG(st.st_mode)) return fail(kindProblem(st));
        // A rename needs write permission on the folder only, so without this test a read-only
        // file would be replaced all the same.
        if (!(st.st_mode & 0222)) return fail(QStringLiteral("the file is read-only"));
        existed = true;
    } else if (errno != ENOENT) {
        return fail(statProblem(errno, target));
    }

    const qsizetype slash = target.lastIndexOf('/');
    // For "/notes.txt" the slash is at 0 and the folder would come out empty, so the root is named
    // outright.
    const QByteArray folder = slash > 0 ? target.left(slash) : QByteArray("/");
    const QByteArray base = target.mid(slash + 1);
    struct stat fs {};
    if (::stat(folder.constData(), &fs) != 0) return fail(statProblem(errno, folder));
    if (!S_ISDIR(fs.st_mode)) return fail(QStringLiteral("its folder is not a folder"));
    if (!(fs.st_mode & 0222)) return fail(QStringLiteral("its folder is read-only"));

    // A fresh name beside the target, so the rename stays on one file system.
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        // A random 0xbeef for notes.txt gives ".notes.txt.tmp-0000beef", the shape
        // isTemporaryName() recognises; change the two together.
        temp =
            folder + "/." + base + ".tmp-" +
            QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // A name already taken leads to another try, up to 16 in all; other errors end the write
        // at once.
        if (fd < 0 && errno != EEXIST) return fail(systemError(errno));
    }
    if (fd < 0) return fail(QStringLiteral("no temporary file could be made beside it"));
    // The error comes in as an argument, so it is read before close() and unlink() can change
    // errno.
    const auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(temp.constData());
        return fail(systemError(err));
    };
    // The new file takes over the permissions of the one it replaces; if that fails, the write
    // goes on.
    if (existed) (void)::fchmod(fd, st.st_mode & 07777);
    if (!writeAll(fd, bytes)) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    // Renaming keeps the modification time, so what is read here from the temporary file holds for
    // the target too.
    struct stat written {};
    if (::fstat(fd, &written) != 0) return abandon(errno);
    // abandon() is not used from here on, because the descriptor must not be closed a second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return fail(systemError(err));
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return fail(systemError(err));
    }
    // The new content is already in place, so a failed folder sync does not turn the result into a
    // failure.
    syncFolderNamed(folder);
    if (stamp) *stamp = {true, qint64(written.st_size), mtimeOf(written), contentHash(bytes)};
    return true;
}

// Makes missing parents first by calling itself: for /a/b/c where only /a exists, it makes b, then
// c. A folder already there counts as success.
bool makeFolder(const QString& path, QString* error) {
    const QString clean = QFileInfo(path).absoluteFilePath();
    const QByteArray name = QFile::encodeName(clean);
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
    // The root is its own parent, which ends the recursion. When a parent fails, `error` already
    // names that parent.
    if (parent != clean && !makeFolder(parent, error)) return false;
    struct stat ps {};
    if (::stat(QFile::encodeName(parent).constData(), &ps) == 0 && !(ps.st_mode & 0222)) {
        if (error)
            *error = QStringLiteral("Could not make the folder %1: %2.")
                         .arg(shown(clean), QStringLiteral("the folder above it is read-only"));
        return false;
    }
    // EEXIST means something else made the name since the check above, and it counts as made.
    if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("Could not make the folder %1: %2.")
                         .arg(shown(clean), systemError(errno));
        return false;
    }
    // The new entry is recorded in the parent, so the parent is what gets synced.
    syncFolderNamed(QFile::encodeName(parent));
    return true;
}

void syncFolder(const QString& path) {
    syncFolderNamed(QFile::encodeName(path));
}

bool folderWritable(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // Both tests are needed: access() says yes to root even when the folder has no write bit at
    // all.
    return (st.st_mode & 0222) && ::access(name.constData(), W_OK) == 0;
}

// Returns an empty string for a folder or an ordinary file; whether it can be opened is not
// tested.
QString pathProblem(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return statProblem(errno, name);
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return kindProblem(st);
    return {};
}

bool isTemporaryName(const QString& fileName) {
    // Needs the leading dot and exactly eight lower-case hex digits at the end, so
    // "notes.txt.tmp-0000beef" does not match. Being static, the pattern is built only once.
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.tmp-[0-9a-f]{8}$"));
    return pattern.match(fileName).hasMatch();
}

}  // namespace project
