/*
 * Checks how platform::readFileVersion finds the version note in an ELF file. The reader takes a
 * path, so the files that elfbuilder makes in memory are first written to a temporary directory.
 * Damaged files are mostly copies of a good one with a single value overwritten or the end cut
 * off, and must end in a VersionResourceError with the right code and reason. The last tests read
 * real program files. runVersionResourceTests() is what main() in test_dialogs.cpp calls.
 */
#include <QtTest>
#include <cerrno>

#include "platform/versionresource.h"
#include "tests/dialogs/elfbuilder.h"

using elfbuilder::Note;
using elfbuilder::versionDesc;

namespace {

// Put in front of our notes so that the reader has to step over a note with another name.
const Note gnuNote{"GNU", 1, QByteArray(16, '\1')};
// Nine characters and the terminating zero. The name is ours and only the type differs, so
// matching the name alone would pick the wrong note.
const Note productText{"Quillary", platform::kProductVersionNote, QByteArray("0.9.0.100", 10)};

// big has to agree with Options::bigEndian of the file the note goes into.
Note fileVersion(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d,
                 bool big = false) {
    return Note{"Quillary", platform::kFileVersionNote, versionDesc(a, b, c, d, big)};
}

// Offset of field `field` of section header `index` in a file made by elfbuilder.
std::uint64_t sectionField(const QByteArray& elf, int index, int field) {
    // A section header of ELF64 takes 64 bytes: index 1 and field 0x20 give 96 bytes after the
    // start of the table.
    return elfbuilder::sectionTableOffset(elf) + std::uint64_t(index) * 64 + std::uint64_t(field);
}

}  // namespace

class TestVersionResource : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Counted up before each use, so every file gets its own name.
    int files_ = 0;

    // Stops the whole program on failure, because QVERIFY returns without a value and cannot be
    // used in a function that returns a path.
    QString write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("elf%1").arg(++files_));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

    // The base for the damaged files. It must be readable as it stands, which the first row of
    // readsFileVersion_data() shows; otherwise the rejections would prove nothing.
    static QByteArray goodFile() {
        return elfbuilder::build({gnuNote, productText, fileVersion(0, 9, 7122, 5842)});
    }

private Q_SLOTS:
    void initTestCase() {
        // The pattern matches every message, so any warning printed while reading fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(dir_.isValid());
    }

    void readsFileVersion_data() {
        QTest::addColumn<QByteArray>("elf");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file version, not the product text")
            << elfbuilder::build({gnuNote, productText, fileVersion(0, 9, 7122, 5842)})
            << "0.9.7122.5842";
        QTest::newRow("all numbers 0") << elfbuilder::build({fileVersion(0, 0, 0, 0)}) << "0.0.0.0";
        QTest::newRow("all numbers 65535")
            << elfbuilder::build({fileVersion(65535, 65535, 65535, 65535)})
            << "65535.65535.65535.65535";
        // The halves differ, so swapping them would show as 65535.1.300.0.
        QTest::newRow("halves of each word in order")
            << elfbuilder::build({fileVersion(1, 65535, 0, 300)}) << "1.65535.0.300";
        QTest::newRow("big-endian file")
            << elfbuilder::build({fileVersion(1, 2, 3, 4, true)}, {.bigEndian = true}) << "1.2.3.4";
        QTest::newRow("no section table: found through the program headers")
            << elfbuilder::build({gnuNote, fileVersion(3, 1, 4, 1)}, {.sectionTable = false})
            << "3.1.4.1";
    }
    void readsFileVersion() {
        QFETCH(QByteArray, elf);
        QFETCH(QString, expected);
        QCOMPARE(platform::formatVersion(platform::readFileVersion(write(elf))), expected);
    }

    void rejectsBadFiles_data() {
        QTest::addColumn<QByteArray>("elf");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");

        QTest::newRow("no note of ours")
            << elfbuilder::build({gnuNote}) << ENODATA << "no version resource";
        QTest::newRow("product text only")
            << elfbuilder::build({productText}) << ENODATA << "no version resource";
        QTest::newRow("empty file") << QByteArray() << ENOEXEC << "too short";
        QTest::newRow("not an ELF file") << QByteArray(200, 'x') << ENOEXEC << "not an ELF file";
        QTest::newRow("32-bit ELF") << elfbuilder::build({fileVersion(1, 2, 3, 4)}, {.elfClass = 1})
                                    << ENOEXEC << "not a 64-bit";

        const QByteArray good = goodFile();
        QTest::newRow("truncated inside the header") << good.left(40) << ENOEXEC << "too short";
        QTest::newRow("truncated inside the section table")
            << good.left(good.size() - 10) << ENOEXEC << "section table";
        QByteArray bad = good;
        // The offset is 16 below 2^64. Adding the section's size wraps around to a small number
        // that would seem to lie inside the file.
        elfbuilder::poke(bad, sectionField(bad, 1, 0x18), 0xFFFFFFFFFFFFFFF0ull, 8);
        QTest::newRow("note section offset wraps around") << bad << ENOEXEC << "beyond the end";
        bad = good;
        elfbuilder::poke(bad, sectionField(bad, 1, 0x20), 0x7FFFFFFFFFFFFFFFull, 8);
        QTest::newRow("note section size past the end") << bad << ENOEXEC << "beyond the end";
        bad = good;
        // A note starts with the four-byte length of its name.
        elfbuilder::poke(bad, elfbuilder::kNotesOffset, 0xFFFFFFFF, 4);
        QTest::newRow("note name size runs past its section") << bad << ENOEXEC << "runs past";
        bad = good;
        elfbuilder::poke(bad, 0x28, 0xFFFFFFFFFFFFFF00ull, 8);
        QTest::newRow("section table offset past the end") << bad << ENOEXEC << "beyond the end";
        bad = good;
        elfbuilder::poke(bad, 0x3C, 0, 2);  // count taken from section 0's size
        // 2^58 headers of 64 bytes make 2^64, which is 0 in 64 bits, so a plain multiplication
        // would find the table small enough.
        elfbuilder::poke(bad, sectionField(bad, 0, 0x20), 0x0400000000000000ull, 8);
        QTest::newRow("huge extended section count") << bad << ENOEXEC << "section table";
        bad = good;
        // Less than the 64 bytes that one header needs.
        elfbuilder::poke(bad, 0x3A, 16, 2);
        QTest::newRow("section header size too small") << bad << ENOEXEC << "malformed";
        QTest::newRow("version note of the wrong size")
            << elfbuilder::build(
                   {Note{"Quillary", platform::kFileVersionNote, QByteArray(4, '\1')}})
            << ENOEXEC << "wrong size";
    }
    // QFAIL returns from the test and does not throw, so the catch block sees only the reader's
    // own error.
    void rejectsBadFiles() {
        QFETCH(QByteArray, elf);
        QFETCH(int, code);
        QFETCH(QString, reason);
        try {
            platform::readFileVersion(write(elf));
            QFAIL("no error");
        } catch (const platform::VersionResourceError& e) {
            QCOMPARE(e.code(), code);
            QVERIFY2(e.reason().contains(reason), qPrintable(e.reason()));
            // What the user sees holds both the code and the reason.
            QVERIFY(e.text().contains(QString::number(code)));
            QVERIFY(e.text().contains(e.reason()));
        }
    }

    // A file that cannot be opened gives the system's code, not the ENOEXEC of a malformed file.
    void missingFileGivesTheSystemError() {
        try {
            platform::readFileVersion(dir_.filePath(QStringLiteral("no such file")));
            QFAIL("no error");
        } catch (const platform::VersionResourceError& e) {
            QCOMPARE(e.code(), ENOENT);
            QVERIFY2(e.text().contains(QString::fromLocal8Bit(strerror(ENOENT))),
                     qPrintable(e.text()));
        }
    }

    // Every cut of a good file is an error, never a crash or a wrong number
    // (under the sanitizers this also proves no read outside the buffers).
    void everyTruncationIsAnError() {
        const QByteArray good = goodFile();
        // Starts with the empty file and stops one byte short of the whole one, which is valid.
        for (qsizetype n = 0; n < good.size(); ++n) {
            const QString path = write(good.left(n));
            QVERIFY_THROWS_EXCEPTION(platform::VersionResourceError,
                                     platform::readFileVersion(path));
        }
    }

    void realProgramFileCarriesTheProjectVersion() {
        const auto version = platform::readFileVersion(QStringLiteral(QUILLARY_PROGRAM_FILE));
        QCOMPARE(platform::formatVersion(version), QStringLiteral(QUILLARY_VERSION));
    }

    void runningProgramReadsItsOwnFile() {
        // Test programs are linked with the same note as the program.
        QCOMPARE(platform::GetAppVersionString(), QStringLiteral(QUILLARY_VERSION));
        platform::setProgramFilePathOverride(
            write(elfbuilder::build({fileVersion(0, 9, 7122, 5842)})));
        QCOMPARE(platform::GetAppVersionString(), QStringLiteral("0.9.7122.5842"));
        // The override belongs to the process, and the dialog tests run after these.
        platform::setProgramFilePathOverride(QString());
        QCOMPARE(platform::programFilePath(), QCoreApplication::applicationFilePath());
    }
};

#include "test_versionresource.moc"

// The object is local, so its temporary directory is gone before the dialog tests start.
int runVersionResourceTests(int argc, char** argv) {
    TestVersionResource t;
    return QTest::qExec(&t, argc, argv);
}
