// The settings as a value: what the store keeps in force, what reaches the
// file and back, and when it tells.

#include <QtTest>

#include "config/settingsstore.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "tests/support/testsupport.h"

namespace {

// Every field off its default and within its limits.
settings::Settings allChanged() {
    settings::Settings s;
    s.parentDir = QStringLiteral("/books");
    s.projectDir = QStringLiteral("/books/Novel");
    s.lastOpenDir = QStringLiteral("/books/opened");
    s.lastSaveDir = QStringLiteral("/books/saved");
    s.backupProject = 15;
    s.backupScene = 5;
    s.keepScenes = 7;
    s.h1Font = QStringLiteral("Serif One");
    s.h1Size = 30;
    s.h2Font = QStringLiteral("Serif Two");
    s.h2Size = 20;
    s.h3Font = QStringLiteral("Serif Three");
    s.h3Size = 14;
    s.normalFont = QStringLiteral("Body");
    s.normalSize = 11;
    s.projectName = QStringLiteral("Name");
    s.projectAuthor = QStringLiteral("  An Author  ");
    s.projectChapters = 100;
    s.projectScenes = 12;
    s.projectCharacters = 13;
    s.projectLocations = 14;
    s.projectItems = 500;
    s.outputSceneShow = true;
    s.outputChapterShow = true;
    s.outputChapterUnused = true;
    s.outputSceneUnused = true;
    s.defaultTheme = QStringLiteral("Carbon");
    s.chapterSize = true;
    s.characterSize = true;
    s.viewChapterShow = true;
    s.viewChapterDesc = true;
    s.viewSceneShow = true;
    s.viewSceneDesc = true;
    s.colorShow = true;
    s.colorCharacter = 0x0000FF;   // clRed
    s.colorLocation = 0xFF000008;  // clWindowText, of the desktop's scheme
    s.colorItem = 0x00123456;      // a colour without a name
    s.chapterHeight = -5;
    s.chapterWidth = 0x10000;
    s.sceneHeight = 1;
    s.sceneWidth = 2;
    s.characterHeight = 3;
    s.characterWidth = 4;
    s.locationHeight = 5;
    s.locationWidth = 6;
    s.itemHeight = 7;
    s.itemWidth = 8;
    s.recentProjects = {{QStringLiteral("/books/Novel"), 4, 7, 120},
                        {QStringLiteral("/books/Older"), 2, -1, 0}};
    return s;
}

}  // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    void init() { QFile::remove(config::SettingsStore::path()); }

    // Each field has its key: what is saved loads back the same, and a
    // second save of it changes no byte.
    void roundTripThroughTheFile() {
        const settings::Settings saved = allChanged();
        QVERIFY(!(saved == settings::Settings{}));
        config::SettingsStore store;
        store.apply(saved);
        store.save();
        const QByteArray file = platform::IniFile(config::SettingsStore::path()).toBytes();

        config::SettingsStore other;
        QSignalSpy changed(&other, &config::SettingsStore::changed);
        other.load();
        QVERIFY(other.current() == saved);
        QCOMPARE(changed.count(), 1);
        other.save();
        QCOMPARE(platform::IniFile(config::SettingsStore::path()).toBytes(), file);
        QVERIFY(config::SettingsStore::read(config::SettingsStore::path()) == saved);
    }

    // Numbers are kept within the limits the dialog's fields have; the pane
    // sizes have none. Only a real change is told.
    void applyClampsAndTellsOnlyChanges() {
        config::SettingsStore store;
        QSignalSpy changed(&store, &config::SettingsStore::changed);
        store.apply(settings::Settings{});
        QCOMPARE(changed.count(), 0);
        store.update([](settings::Settings& s) {
            s.h1Size = 99;
            s.backupProject = 0;
            s.projectScenes = 501;
            s.chapterHeight = -40;
        });
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store.current().h1Size, 50);
        QCOMPARE(store.current().backupProject, 1);
        QCOMPARE(store.current().projectScenes, 500);
        QCOMPARE(store.current().chapterHeight, -40);
        store.update([](settings::Settings& s) { s.h1Size = 60; });  // clamps to what it is
        QCOMPARE(changed.count(), 1);
    }

    // The command line reads the file without making the folder or showing
    // anything; a missing file gives the defaults and the working directory.
    void readAloneMakesNothing() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("missing/Quillary/q.ini"));
        const settings::Settings s = config::SettingsStore::read(file);
        settings::Settings expected;
        expected.parentDir = expected.projectDir = QDir::currentPath();
        QVERIFY(s == expected);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    }

    void folderAloneReachesTheFile_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString settings::Settings::*>("field");
        QTest::newRow("the last session's project")
            << "ProjectDir" << &settings::Settings::projectDir;
        QTest::newRow("where Open found one") << "LastOpenDir" << &settings::Settings::lastOpenDir;
        QTest::newRow("where one was put") << "LastSaveDir" << &settings::Settings::lastSaveDir;
    }

    // Remembering a folder writes that one key: settings applied but not
    // saved stay out of the file.
    void folderAloneReachesTheFile() {
        QFETCH(QString, key);
        QFETCH(QString settings::Settings::*, field);
        QDir().mkpath(QFileInfo(config::SettingsStore::path()).path());
        QFile f(config::SettingsStore::path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[NewProject]\nProjectName=Known\n");
        f.close();
        config::SettingsStore store;
        store.load();
        store.update([](settings::Settings& s) { s.projectName = QStringLiteral("Unsaved"); });
        QSignalSpy changed(&store, &config::SettingsStore::changed);
        store.saveFolder(field, QStringLiteral("/books/Novel"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store.current().*field, QStringLiteral("/books/Novel"));
        const platform::IniFile saved(config::SettingsStore::path());
        QCOMPARE(saved.readString(u"General", key, {}), QStringLiteral("/books/Novel"));
        QCOMPARE(saved.readString(u"NewProject", u"ProjectName", {}), QStringLiteral("Known"));
        QCOMPARE(saved.sections(), (QStringList{"NewProject", "General"}));
        QCOMPARE(saved.keys(u"General"), QStringList{key});
    }

    // Each window adds to the list as the file has it, so two windows open
    // at once do not drop each other's projects; a project opened again
    // moves first with its place, and the list keeps the newest eight.
    void recentListAddsToTheFilesList() {
        config::SettingsStore first, second;
        first.load();
        second.load();
        second.saveRecent([](auto& list) { config::addRecent(list, QStringLiteral("/b/Other")); });
        first.saveRecent([](auto& list) {
            config::addRecent(list, QStringLiteral("/b/Mine/"));
            list.front().sceneId = 9;
        });
        const auto folders = [](const settings::Settings& s) {
            QStringList names;
            for (const settings::RecentProject& p : s.recentProjects) names << p.folder;
            return names;
        };
        QCOMPARE(folders(first.current()), (QStringList{"/b/Mine", "/b/Other"}));
        first.saveRecent([](auto& list) {
            for (int i = 0; i < 7; ++i) config::addRecent(list, QStringLiteral("/b/%1").arg(i));
            config::addRecent(list, QStringLiteral("/b/Mine"));
        });
        const settings::Settings read = config::SettingsStore::read(config::SettingsStore::path());
        QCOMPARE(folders(read),
                 (QStringList{"/b/Mine", "/b/6", "/b/5", "/b/4", "/b/3", "/b/2", "/b/1", "/b/0"}));
        QCOMPARE(read.recentProjects.front().sceneId, 9);
        first.saveRecent([](auto& list) { list.clear(); });
        QVERIFY(
            config::SettingsStore::read(config::SettingsStore::path()).recentProjects.isEmpty());
    }

    // Entries edited by hand: an empty or repeated folder is dropped, a
    // place that does not read is no place.
    void recentEntriesReadForgivingly() {
        QDir().mkpath(QFileInfo(config::SettingsStore::path()).path());
        QFile f(config::SettingsStore::path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "[Recent]\nProject1=/a\nPlace1=1,x,3\nProject2=\nPlace2=5,6,7\n"
            "Project3=/a/\nPlace3=1,2,3\nProject4=/b\nPlace4=4,5,-6\nProject9=/c\n");
        f.close();
        const settings::Settings s = config::SettingsStore::read(config::SettingsStore::path());
        const QList<settings::RecentProject> expected = {{QStringLiteral("/a"), -1, -1, 0},
                                                         {QStringLiteral("/b"), 4, 5, 0}};
        QCOMPARE(s.recentProjects.size(), expected.size());
        QVERIFY(s.recentProjects == expected);
    }

    // A settings folder that cannot be made is said once, however often the
    // settings are read or a folder remembered; a save asked for says it
    // again, as that save fails.
    void missingFolderSaidOnceUntilASave() {
        QTemporaryDir dir;
        const QByteArray appdata = qgetenv("APPDATA");
        const QString missing = dir.filePath(QStringLiteral("missing"));
        qputenv("APPDATA", missing.toLocal8Bit());
        const auto restore = qScopeGuard([&] { qputenv("APPDATA", appdata); });
        const QString said = QStringLiteral("Could not create configuration path ") + missing +
                             QStringLiteral("/Quillary/");
        config::SettingsStore store;
        {
            testsupport::BoxAnswer boxes({QMessageBox::Ok, QMessageBox::Ok});
            store.load();
            store.load();
            QVERIFY_THROWS_EXCEPTION(
                platform::Error,
                store.saveFolder(&settings::Settings::lastOpenDir, QStringLiteral("/books")));
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.first().text, said);
        }
        QCOMPARE(store.current().lastOpenDir, QStringLiteral("/books"));
        for (int save = 1; save <= 2; ++save) {
            testsupport::BoxAnswer boxes({QMessageBox::Ok, QMessageBox::Ok});
            QVERIFY_THROWS_EXCEPTION(platform::Error, store.save());
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.first().text, said);
        }
    }
};

QTEST_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
