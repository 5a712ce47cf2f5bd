// The durable write: the bytes reach the file, the file and then its folder
// are synced, a replaced file keeps its mode and a link its place, and any
// failure, a failed sync or a write cut short included, is reported and
// leaves no file behind.

#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <vector>

#include "platform/durablefile.h"

namespace {

// A file that cannot be opened reads as empty. writes() relies on this: before a new file exists,
// its previous contents compare as empty.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// f closes on return, so the bytes can be read back by path straight away.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What each sync was given: 'f' for a file, 'd' for a folder.
QString kindOf(int fd) {
    struct stat st {};
    // The "?" ends up in the recorded text and fails the comparison there.
    if (fstat(fd, &st) != 0) return QStringLiteral("?");
    return S_ISDIR(st.st_mode) ? QStringLiteral("d") : QStringLiteral("f");
}

}  // namespace

class TestDurableFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writes_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("new file") << "new";
        QTest::newRow("replaced file keeps its mode") << "replace";
        QTest::newRow("through a link") << "link";
    }

    void writes() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("data.bin"));
        QString path = file;
        if (kind != "new") {
            writeAll(file, "previous");
            // Gives mode 0640, which is checked again after the write; it is neither 0600 nor
            // 0644.
            QVERIFY(QFile::setPermissions(file,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        if (kind == "link") {
            path = dir.filePath(QStringLiteral("link.bin"));
            QVERIFY(QFile::link(file, path));
        }
        // Read before the write, so the spy can tell whether the old contents are still in place
        // when the file is synced.
        const QByteArray previous = readAll(file);
        // 13 bytes a thousand times over, 13,000 in all.
        const QByteArray bytes = QByteArray("new contents\n").repeated(1000);
        QString syncs;
        QString error;
        {
            // The file is synced whole before the rename puts it in place;
            // the folder after it.
            const platform::ScopedSyncStep spy([&](int fd) {
                syncs += kindOf(fd);
                const QByteArray there = readAll(file);
                if (kindOf(fd) == "f") {
                    // Opens the file behind the descriptor whatever its name is at that moment, so
                    // the bytes can be read before the file has its final name.
                    const QByteArray synced = readAll(QStringLiteral("/proc/self/fd/%1").arg(fd));
                    syncs += synced == bytes && there == previous ? "+" : "!";
                } else {
                    syncs += there == bytes ? "+" : "!";
                }
                // Zero reports a successful sync; failures() returns EIO for a failed one.
                return 0;
            });
            error = platform::writeFileDurably(path, bytes);
        }
        QCOMPARE(error, QString());
        // Exactly one file sync and then one folder sync, each with the right contents in view. A
        // further, missing or swapped call changes this text.
        QCOMPARE(syncs, QStringLiteral("f+d+"));
        QCOMPARE(readAll(file), bytes);
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(file).constData(), &st), 0);
        if (kind != "new") QCOMPARE(st.st_mode & 0777, mode_t(0640));
        // The write must replace the file the link points to and leave the link itself alone.
        if (kind == "link") QCOMPARE(QFileInfo(path).symLinkTarget(), file);
        QStringList expected{QStringLiteral("data.bin")};
        if (kind == "link") expected << QStringLiteral("link.bin");
        // Hidden and system entries are listed too, so a leftover temporary file would show up
        // whatever its name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), expected);
    }

    void failures_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("left");  // what the file holds afterwards
        QTest::newRow("file sync fails") << "file sync" << QByteArray("previous");
        // By the time the folder is synced the new file is already in place, so the error is
        // reported although the new contents can be read.
        QTest::newRow("folder sync fails") << "folder sync" << QByteArray("new");
        QTest::newRow("read-only folder") << "read-only folder" << QByteArray("previous");
        QTest::newRow("links in a loop") << "loop" << QByteArray();
        QTest::newRow("not a regular file") << "folder" << QByteArray();
        QTest::newRow("write cut short (file-size limit)") << "file size" << QByteArray("previous");
    }

    void failures() {
        QFETCH(QString, fault);
        QFETCH(QByteArray, left);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("data.bin"));
        if (fault == "loop") {
            // Each link points at the other, so following them never reaches a file. The first is
            // made while its target does not exist yet, which a symbolic link allows.
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("other")), file));
            QVERIFY(QFile::link(file, dir.filePath(QStringLiteral("other"))));
        } else if (fault == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data.bin")));
        } else {
            writeAll(file, "previous");
        }
        const QStringList before =
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        // Put back after the write, or the temporary folder could not delete its contents.
        const auto perms = QFile::permissions(dir.path());
        if (fault == "read-only folder")
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        // The system takes the first bytes of a write, then refuses the rest.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit unlimited = limit;
        // SIGXFSZ ends the process by default. With it ignored, a write past the limit returns an
        // error instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (fault == "file size") {
            // Only the soft limit is lowered, so it can be raised again. Of the 1,000 bytes
            // written in this row, 100 fit.
            limit.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        QString error;
        {
            const platform::ScopedSyncStep failing([&fault](int fd) {
                const bool folder = kindOf(fd) == "d";
                return (fault == "file sync" && !folder) || (fault == "folder sync" && folder) ? EIO
                                                                                               : 0;
            });
            error = platform::writeFileDurably(
                file, fault == "file size" ? QByteArray(1000, 'x') : QByteArray("new"));
        }
        // Limit, signal handler and permissions are restored before the first check, because a
        // failing check returns from the function at once and would leave them changed for the
        // next rows.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, previousHandler);
        QFile::setPermissions(dir.path(), perms);
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(dir.path()), qPrintable(error));
        // The rows for the loop and the folder have no contents to compare; for them the listing
        // below is the check.
        if (!left.isEmpty()) QCOMPARE(readAll(file), left);
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            before);
    }
};

QTEST_GUILESS_MAIN(TestDurableFile)
#include "test_durablefile.moc"
