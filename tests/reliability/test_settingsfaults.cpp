// Faults of the settings file and its folder: each must end in a clear
// message or the defaults, never a crash and never a damaged file. Run as
// `test_settingsfaults --save-loop <file>` the binary is the child of the
// killed-save test: it saves two alternating contents until it is killed.

#include <sys/resource.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

#include "config/configform.h"
#include "main/forms.h"
#include "platform/durablefile.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/spinedit.h"
#include "tests/support/testsupport.h"

namespace {

constexpr int kLoopKeys = 3000;

// The contents the child saves: every key of the run holds the generation.
QByteArray loopContent(int generation) {
    platform::IniFile ini = platform::IniFile::fromBytes({});
    const QString value = QStringLiteral("generation %1 ").arg(generation).repeated(6);
    for (int k = 0; k < kLoopKeys; ++k)
        ini.writeString(QStringLiteral("Loop"), QStringLiteral("Key%1").arg(k), value);
    return ini.toBytes();
}

int saveLoop(const QString& path) {
    platform::IniFile ini(path);
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (int generation = 1;; ++generation) {
        const QString value = QStringLiteral("generation %1 ").arg(generation % 2).repeated(6);
        for (int k = 0; k < kLoopKeys; ++k)
            ini.writeString(QStringLiteral("Loop"), QStringLiteral("Key%1").arg(k), value);
        ini.save();
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray readHead(const QString& path, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(size) : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Files in the folder other than the settings file (a failed save must not
// leave temporary files behind).
// Saves the dialog's settings; the error text of a refused save, or nothing.
QString saveRefusal() {
    try {
        ConfigForm->SaveConfig();
    } catch (const platform::Error& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QStringList strays(const QString& folder, const QString& name) {
    QStringList list = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    list.removeAll(name);
    return list;
}

// A known file: two keys off their defaults.
const QByteArray kKnown = "[Fonts]\nH1Size=20\n[NewProject]\nProjectName=Known\n";

}  // namespace

class TestSettingsFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void readOnly_data();
    void readOnly();
    void diskFullKeepsPreviousFile();
    void devFullAsSettingsFile();
    void oddContent_data();
    void oddContent();
    void tooLarge_data();
    void tooLarge();
    void failingSync_data();
    void failingSync();
    void linkToFileElsewhere_data();
    void linkToFileElsewhere();
    void settingsFileIsDirectory();
    void settingsFolderIsSymlink();
    void settingsFolderIsDanglingSymlink();
    void killedDuringSave();

private:
    // Asserts SaveConfig refuses with the clear message and leaves the file as it was.
    void expectRefusedSave(const QByteArray& before);

    QString folder_;
    QString file_;
    std::unique_ptr<testsupport::FreshWindows> windows_;
};

void TestSettingsFaults::initTestCase() {
    testsupport::initApp();
    folder_ = TConfigForm::settingsFolder();
    file_ = folder_ + TConfigForm::settingsFileName();
}

void TestSettingsFaults::init() {
    QDir(folder_).removeRecursively();
    QFile::remove(QDir::cleanPath(folder_));  // a symbolic link left by a failed run
    QVERIFY(QDir().mkpath(folder_));
    windows_ = std::make_unique<testsupport::FreshWindows>();
}

void TestSettingsFaults::cleanup() {
    windows_.reset();
    // Undo read-only modes so the next test can clear the folder.
    QFile::setPermissions(QDir::cleanPath(folder_), QFile::Permissions(0x7700));
    QFile::setPermissions(file_, QFile::Permissions(0x6600));
}

void TestSettingsFaults::expectRefusedSave(const QByteArray& before) {
    ConfigForm->Edit4->setText(QStringLiteral("Changed"));
    const QString message = saveRefusal();
    QCOMPARE(message, QStringLiteral("Unable to write to ") + file_);
    QCOMPARE(readAll(file_), before);
    QCOMPARE(strays(folder_, TConfigForm::settingsFileName()), QStringList());
}

void TestSettingsFaults::readOnly_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("file read-only") << false;
    QTest::newRow("folder read-only") << true;
}

// The file still loads; a save is refused with the message and changes nothing,
// even for a privileged user who could write regardless of the mode.
void TestSettingsFaults::readOnly() {
    QFETCH(bool, folder);
    writeAll(file_, kKnown);
    QVERIFY(QFile::setPermissions(folder ? QDir::cleanPath(folder_) : file_,
                                  QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner |
                                      QFile::ExeUser | QFile::ReadGroup | QFile::ReadOther));
    ConfigForm->LoadConfig();
    QCOMPARE(ConfigForm->SpinEdit1->value(), 20);
    QCOMPARE(ConfigForm->Edit4->text(), QStringLiteral("Known"));
    expectRefusedSave(kKnown);
}

// A write that fails part way (the file-size limit stands in for a full disk)
// leaves the previous file whole.
void TestSettingsFaults::diskFullKeepsPreviousFile() {
    writeAll(file_, kKnown);
    ConfigForm->LoadConfig();
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 64;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString message = saveRefusal();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    QCOMPARE(message, QStringLiteral("Unable to write to ") + file_);
    QCOMPARE(readAll(file_), kKnown);
    QCOMPARE(strays(folder_, TConfigForm::settingsFileName()), QStringList());
    // With room again the same save goes through.
    ConfigForm->SaveConfig();
    ConfigForm->ResetConfig();
    ConfigForm->LoadConfig();
    QCOMPARE(ConfigForm->SpinEdit1->value(), 20);
}

// The settings file as a link to the full device: the load must not read the
// device's endless bytes, the save is refused and the device left alone.
void TestSettingsFaults::devFullAsSettingsFile() {
    if (!QFileInfo(QStringLiteral("/dev/full")).exists()) QSKIP("this system has no /dev/full");
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), file_));
    ConfigForm->LoadConfig();
    QCOMPARE(ConfigForm->SpinEdit1->value(), 16);  // the default
    ConfigForm->Edit4->setText(QStringLiteral("Changed"));
    QVERIFY_THROWS_EXCEPTION(platform::Error, ConfigForm->SaveConfig());
    QCOMPARE(strays(folder_, TConfigForm::settingsFileName()), QStringList());
    QVERIFY(QFileInfo(file_).isSymLink());
    QCOMPARE(QFileInfo(file_).symLinkTarget(), QStringLiteral("/dev/full"));
}

void TestSettingsFaults::oddContent_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("projectName");  // what the load must give
    QByteArray big = kKnown;
    const QByteArray filler = "[Filler]\nSomeKey=some value of the filler section\n";
    while (big.size() < platform::IniFile::MaxReadBytes - 64 * 1024) big += filler;
    QTest::newRow("file just under the read limit") << big << QStringLiteral("Known");
    QTest::newRow("1 MB line of a known key")
        << QByteArray("[NewProject]\nProjectName=" + QByteArray(1024 * 1024, 'x') +
                      "\n[Fonts]\nH1Size=20\n")
        << QString(platform::IniFile::MaxValueLength, u'x');
    QTest::newRow("1 MB line of an unknown key")
        << QByteArray(kKnown + "[Other]\nLong=" + QByteArray(1024 * 1024, 'y') + "\n")
        << QStringLiteral("Known");
    QTest::newRow("NUL bytes")
        << QByteArray("[Fonts]\nH1Size=20\n\0\0[Junk\0]\n=\0\n[NewProject]\nProjectName=Kn\0own\n",
                      58)
        << QStringLiteral("Kn");  // a line edit ends its text at a NUL
    QTest::newRow("invalid UTF-8")
        << QByteArray("[Fonts]\nH1Size=20\n[NewProject]\nProjectName=Caf\xE9 \xC3\x28 \xFF\n")
        << QStringLiteral("Caf\u00E9 \u00C3( \u00FF");
}

// The load gives the keys it can read and the defaults for the rest; a save
// then a load gives the same holders, and the saved file still parses.
void TestSettingsFaults::oddContent() {
    QFETCH(QByteArray, content);
    QFETCH(QString, projectName);
    writeAll(file_, content);
    ConfigForm->LoadConfig();
    QCOMPARE(ConfigForm->SpinEdit1->value(), 20);
    QCOMPARE(ConfigForm->Edit4->text(), projectName);
    QCOMPARE(ConfigForm->SpinEdit2->value(), 12);  // missing: the default

    ConfigForm->SaveConfig();
    const QByteArray saved = readAll(file_);
    ConfigForm->ResetConfig();
    ConfigForm->Edit4->clear();
    ConfigForm->LoadConfig();
    QCOMPARE(ConfigForm->SpinEdit1->value(), 20);
    QCOMPARE(ConfigForm->Edit4->text(), projectName);
    // Saving what was just loaded changes nothing more.
    ConfigForm->SaveConfig();
    QCOMPARE(readAll(file_), saved);
}

void TestSettingsFaults::tooLarge_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("sparseSize");  // the file is then extended to this size, unwritten
    QTest::addColumn<int>("h1Size");         // what the load must give
    const qint64 limit = platform::IniFile::MaxReadBytes;
    QByteArray others = kKnown;
    const QByteArray filler = "[Filler]\nSomeKey=some value of the filler section\n";
    while (others.size() < 10 * 1024 * 1024) others += filler;
    QTest::newRow("10 MB of other sections") << others << qint64(0) << 20;
    QTest::newRow("50 MiB of blank lines")
        << QByteArray(kKnown + QByteArray(50 * 1024 * 1024, '\n')) << qint64(0) << 20;
    QTest::newRow("50 MiB of blank CR LF lines")
        << QByteArray(kKnown).replace("\n", "\r\n") + QByteArray("\r\n").repeated(25 * 1024 * 1024)
        << qint64(0) << 20;
    const QString wide = QString::fromLatin1(kKnown) + QString(3 * 1024 * 1024, u'\n');
    QTest::newRow("UTF-16 file of blank lines")
        << QByteArray("\xFF\xFE" +
                      QByteArray(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2))
        << qint64(0) << 20;
    // The limit falls inside "H1Size=20": the cut line is not read as "2".
    QByteArray cut = "[NewProject]\nProjectName=Known\n";
    cut += QByteArray(limit - cut.size() - 16, '\n');
    cut += "[Fonts]\nH1Size=20\n" + QByteArray(1024, '\n');
    QTest::newRow("key line cut by the limit") << cut << qint64(0) << 16;
    QTest::newRow("sparse 3 GB file") << kKnown << qint64(3) * 1024 * 1024 * 1024 << 20;
}

// Only the first part of a larger file is read: the keys in it still load, in
// bounded time and memory (see bench_config), and a save is refused rather
// than dropping what was not read.
void TestSettingsFaults::tooLarge() {
    QFETCH(QByteArray, content);
    QFETCH(qint64, sparseSize);
    QFETCH(int, h1Size);
    writeAll(file_, content);
    if (sparseSize > 0 && !QFile::resize(file_, sparseSize))
        QSKIP("this file system cannot hold the sparse file");
    const qint64 size = QFileInfo(file_).size();
    ConfigForm->LoadConfig();
    QCOMPARE(ConfigForm->Edit4->text(), QStringLiteral("Known"));
    QCOMPARE(ConfigForm->SpinEdit1->value(), h1Size);
    ConfigForm->Edit4->setText(QStringLiteral("Changed"));
    QCOMPARE(saveRefusal(), QStringLiteral("Unable to write to ") + file_);
    QCOMPARE(QFileInfo(file_).size(), size);
    QCOMPARE(readHead(file_, content.size()), content);
    QCOMPARE(strays(folder_, TConfigForm::settingsFileName()), QStringList());
}

void TestSettingsFaults::failingSync_data() {
    QTest::addColumn<bool>("folder");  // which sync fails: the file's or its folder's
    QTest::newRow("file sync fails") << false;
    QTest::newRow("folder sync fails") << true;
}

// A sync that fails (EIO from a failing disk) is a failed save, though the
// bytes were written: they may never reach the disk.
void TestSettingsFaults::failingSync() {
    QFETCH(bool, folder);
    writeAll(file_, kKnown);
    ConfigForm->LoadConfig();
    ConfigForm->Edit4->setText(QStringLiteral("Changed"));
    QString message;
    {
        const platform::ScopedSyncStep failing([folder](int fd) {
            struct stat st {};
            if (fstat(fd, &st) != 0) return errno;
            return S_ISDIR(st.st_mode) == folder ? EIO : 0;
        });
        message = saveRefusal();
    }
    QCOMPARE(message, QStringLiteral("Unable to write to ") + file_);
    QCOMPARE(strays(folder_, TConfigForm::settingsFileName()), QStringList());
    // The file's sync comes before the rename: the previous file stays. The
    // folder's comes after it: the new file is in place, its save unconfirmed.
    if (folder)
        QVERIFY(readAll(file_).contains("ProjectName=Changed"));
    else
        QCOMPARE(readAll(file_), kKnown);
}

void TestSettingsFaults::linkToFileElsewhere_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("link into a read-only folder") << true;
    QTest::newRow("link into a writable folder") << false;
}

// The settings file as a link to a file in another folder: the save writes
// there, so that folder's mode decides, not the link's own folder's.
void TestSettingsFaults::linkToFileElsewhere() {
    QFETCH(bool, readOnly);
    const QString elsewhere = testsupport::appData() + QStringLiteral("/elsewhere");
    const QString target = elsewhere + QStringLiteral("/settings.ini");
    QFile::setPermissions(elsewhere, QFile::Permissions(0x7700));
    QDir(elsewhere).removeRecursively();
    QVERIFY(QDir().mkpath(elsewhere));
    writeAll(target, kKnown);
    QVERIFY(QFile::link(target, file_));
    if (readOnly)
        QVERIFY(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::ExeOwner |
                                                     QFile::ReadGroup | QFile::ExeGroup |
                                                     QFile::ReadOther | QFile::ExeOther));
    ConfigForm->LoadConfig();
    QCOMPARE(ConfigForm->Edit4->text(), QStringLiteral("Known"));
    ConfigForm->Edit4->setText(QStringLiteral("Changed"));
    const QString message = saveRefusal();
    QFile::setPermissions(elsewhere, QFile::Permissions(0x7700));
    QVERIFY(QFileInfo(file_).isSymLink());
    if (readOnly) {
        QCOMPARE(message, QStringLiteral("Unable to write to ") + file_);
        QCOMPARE(readAll(target), kKnown);
    } else {
        QCOMPARE(message, QString());
        QVERIFY(readAll(target).contains("ProjectName=Changed"));
    }
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
    QDir(elsewhere).removeRecursively();
}

// A folder where the file should be: defaults, and a refused save.
void TestSettingsFaults::settingsFileIsDirectory() {
    QVERIFY(QDir().mkdir(file_));
    writeAll(file_ + QStringLiteral("/inner.txt"), "kept");
    ConfigForm->SpinEdit1->setValue(30);
    ConfigForm->LoadConfig();
    QCOMPARE(ConfigForm->SpinEdit1->value(), 16);
    const QString message = saveRefusal();
    QCOMPARE(message, QStringLiteral("Unable to write to ") + file_);
    QVERIFY(QFileInfo(file_).isDir());
    QCOMPARE(readAll(file_ + QStringLiteral("/inner.txt")), QByteArray("kept"));
}

// The settings folder may be a link to a folder elsewhere: load and save go through it.
void TestSettingsFaults::settingsFolderIsSymlink() {
    const QString target = testsupport::appData() + QStringLiteral("/linked-target");
    QDir(target).removeRecursively();
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QDir(folder_).removeRecursively());
    QVERIFY(QFile::link(target, QDir::cleanPath(folder_)));
    writeAll(target + u'/' + TConfigForm::settingsFileName(), kKnown);

    ConfigForm->LoadConfig();
    QCOMPARE(ConfigForm->SpinEdit1->value(), 20);
    ConfigForm->Edit4->setText(QStringLiteral("Through the link"));
    ConfigForm->SaveConfig();
    QVERIFY(QFileInfo(QDir::cleanPath(folder_)).isSymLink());
    ConfigForm->Edit4->clear();
    ConfigForm->LoadConfig();
    QCOMPARE(ConfigForm->Edit4->text(), QStringLiteral("Through the link"));
    QVERIFY(readAll(target + u'/' + TConfigForm::settingsFileName()).contains("Through the link"));
    QFile::remove(QDir::cleanPath(folder_));
    QDir(target).removeRecursively();
}

// A link to nowhere as the settings folder: the message about the folder, the
// defaults, and a refused save.
void TestSettingsFaults::settingsFolderIsDanglingSymlink() {
    QVERIFY(QDir(folder_).removeRecursively());
    QVERIFY(
        QFile::link(testsupport::appData() + QStringLiteral("/nowhere"), QDir::cleanPath(folder_)));
    ConfigForm->SpinEdit1->setValue(30);
    {
        testsupport::BoxAnswer answer(QMessageBox::Ok);
        ConfigForm->LoadConfig();
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.first().text,
                 QStringLiteral("Could not create configuration path ") + folder_);
    }
    QCOMPARE(ConfigForm->SpinEdit1->value(), 16);
    testsupport::BoxAnswer answer(QMessageBox::Ok);
    QVERIFY_THROWS_EXCEPTION(platform::Error, ConfigForm->SaveConfig());
    QVERIFY(QFileInfo(QDir::cleanPath(folder_)).isSymLink());
    QFile::remove(QDir::cleanPath(folder_));
}

// A child saves two contents alternately and is killed at random moments: the
// file must always parse to one whole content, never a mix or a part.
void TestSettingsFaults::killedDuringSave() {
    const QByteArray first = loopContent(0);
    const QByteArray second = loopContent(1);
    writeAll(file_, first);
    std::mt19937 rng(4711);
    const int kills = 25;
    int seenFirst = 0, seenSecond = 0;
    for (int i = 0; i < kills; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--save-loop"), file_});
        QVERIFY(child.waitForStarted());
        // Once a save has been completed, somewhere within the next ones.
        QElapsedTimer clock;
        clock.start();
        while (!child.readAll().contains("saved")) QVERIFY(child.waitForReadyRead(20000));
        const int firstSaveMs = int(clock.elapsed());
        QTest::qSleep(std::uniform_int_distribution<int>(0, std::max(1, firstSaveMs))(rng));
        child.kill();  // SIGKILL
        QVERIFY(child.waitForFinished());
        const QByteArray now = readAll(file_);
        QVERIFY2(now == first || now == second,
                 qPrintable(QStringLiteral("kill %1: file of %2 bytes is neither content")
                                .arg(i)
                                .arg(now.size())));
        (now == first ? seenFirst : seenSecond) += 1;
        const platform::IniFile ini(file_);
        QCOMPARE(ini.keys(u"Loop").size(), kLoopKeys);
    }
    qInfo(
        "%d kills during saves: %d left the first content, %d the second; %lld temporary "
        "files left behind",
        kills, seenFirst, seenSecond,
        qlonglong(strays(folder_, TConfigForm::settingsFileName()).size()));
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--save-loop") == 0)
        return saveLoop(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestSettingsFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_settingsfaults.moc"
