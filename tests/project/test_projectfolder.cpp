// A project folder: create, save and open give back the story and every
// text whole; damaged folders give a clear error or a repaired project and
// are never overwritten where they could not be read; outside edits, a
// read-only folder and a full disk lose nothing.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "formats/rtfwriter.h"
#include "project/project.h"
#include "project/text.h"
#include "tests/formats/documentsummary.h"
#include "tests/project/projectfixture.h"

using project::Project;
using projecttest::readAll;
using projecttest::snapshot;
using projecttest::writeAll;

namespace {

using Setup = void (*)(const QString& folder);

// Texts go through the project's own writer, so the bytes equal what a save of the same plain text
// gives. Several tests rely on this and compare file bytes directly with rtfOf(), not just the
// words.
QByteArray rtfOf(const QString& text) {
    QTextDocument document;
    document.setPlainText(text);
    return formats::writeRtf(document);
}

// A small project written by hand: chapter 10 "One" with scenes 11 "A"
// ("alpha") and 12 "B" ("beta"), one character.
void makeBase(const QString& folder) {
    project::IndexContent content;
    content.info = {QStringLiteral("Base"), QStringLiteral("Me")};
    model::ChapterEntry chapter;
    chapter.chapter = {10, QStringLiteral("One"), 2, 0, 0, {}, TChapterStatus::Normal};
    // Both scenes carry the chapter's 10 as their second value, and their file names must match
    // the files written below. If they differed, even the undamaged base would open with problems.
    chapter.scenes = {{11,
                       10,
                       QStringLiteral("A"),
                       {},
                       1,
                       1,
                       QStringLiteral("scene11.rtf"),
                       TSceneStatus::Draft,
                       false,
                       {}},
                      {12,
                       10,
                       QStringLiteral("B"),
                       {},
                       1,
                       2,
                       QStringLiteral("scene12.rtf"),
                       TSceneStatus::Outline,
                       false,
                       {}}};
    content.story.chapters = {chapter};
    TCharacter ann;
    ann.Id = 20;
    ann.ShortName = QStringLiteral("Ann");
    content.story.characters = {ann};
    // The order is chapters, scenes, characters, locations, items: here one chapter, two scenes
    // and one character. The same order shows in createGivesTheNewProjectDefaults().
    content.story.counters = {1, 2, 1, 0, 0};
    writeAll(folder + QStringLiteral("/project.quillary"), project::writeIndex(content));
    writeAll(folder + QStringLiteral("/scenes/scene11.rtf"), rtfOf(QStringLiteral("alpha")));
    writeAll(folder + QStringLiteral("/scenes/scene12.rtf"), rtfOf(QStringLiteral("beta")));
    writeAll(folder + QStringLiteral("/notes.rtf"), rtfOf(QStringLiteral("notes")));
    // QDir::mkdir makes no parent folders, so this must follow the writes above, which have by
    // then brought the project folder into being.
    QDir(folder).mkdir(QStringLiteral("trash"));
    QDir(folder).mkdir(QStringLiteral("backups"));
}

// Rewrites the base index with `edit` applied to its JSON text.
void editIndex(const QString& folder, const QByteArray& from, const QByteArray& to) {
    // The search text must match the layout writeIndex() gives, spaces included, and every
    // occurrence is replaced. A pattern such as "id": 12, ends in the comma so that it cannot
    // match the start of a longer number.
    QByteArray index = readAll(folder + QStringLiteral("/project.quillary"));
    // Without this check a changed index layout would leave the index undamaged and the test would
    // check nothing. A failure here returns only from this helper; the calling test is marked
    // failed but runs on.
    QVERIFY2(index.contains(from), from.constData());
    index.replace(from, to);
    writeAll(folder + QStringLiteral("/project.quillary"), index);
}

// Flattens the story to one line that a table row can hold and a failed comparison can print. The
// base project gives C10"One"[S11"A" S12"B"].
QString summary(const model::StoryData& d) {
    QStringList parts;
    for (const model::ChapterEntry& e : d.chapters) {
        QStringList scenes;
        for (const TScene& s : e.scenes)
            scenes << QStringLiteral("S%1\"%2\"").arg(s.Id).arg(s.Name);
        // Name and scene list go in with one arg() call, so a percent sign with a digit inside a
        // chapter name is not taken for a place to fill.
        parts << QStringLiteral("C%1\"%2\"[%3]")
                     .arg(e.chapter.Id)
                     .arg(e.chapter.Name, scenes.join(u' '));
    }
    return parts.join(u' ');
}

// Reads through the project, not from disk, so it also shows texts still held in memory. The
// problems that loadText() returns are dropped; tests that care about them look elsewhere.
QString textOf(const Project& p, int id) {
    QTextDocument document;
    p.loadText(id, &document);
    return document.toPlainText();
}

// Hidden and system entries are listed too, so a leftover temporary file, whose name starts with a
// dot, cannot go unnoticed. Folders are left out. Sorting by name lets callers compare with a
// fixed list.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Takes the story by value, so a caller can pass p.story() and the project's own copy stays as it
// is until save(). A chapter that loses its last scene stays, empty.
model::StoryData withoutScene(model::StoryData d, int id) {
    for (model::ChapterEntry& e : d.chapters)
        std::erase_if(e.scenes, [id](const TScene& s) { return s.Id == id; });
    return d;
}

// Both modes keep the execute bits, because a folder without them cannot be entered. Taking the
// write bits from a folder stops files being created, renamed or removed in it, which is what a
// save needs.
void makeReadOnly(const QString& path, bool readOnly) {
    QFile::setPermissions(path, readOnly ? QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther
                                         : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup);
}

}  // namespace

// Lets a function pointer travel in a test data column. It has to stand at global scope, after the
// unnamed namespace closes. The lambdas in the table capture nothing, so they convert to Setup.
Q_DECLARE_METATYPE(Setup)

class TestProjectFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { projecttest::init(); }
    // Qt Test runs init() and cleanup() around every test function and around every row of a
    // data-driven one, so each row damages a fresh base project of its own.
    void init();
    void cleanup();
    void createGivesTheNewProjectDefaults();
    void createRefuses_data();
    void createRefuses();
    void saveAndOpenGiveBackEverything();
    void damagedProjects_data();
    void damagedProjects();
    void badPaths_data();
    void badPaths();
    void damagedIndexIsKeptAsideBeforeTheFirstSave();
    void recoveringAnUnreadableIndex();
    void deletedAndRenumberedScenesGoToTrash();
    void outsideEditKeepsBoth();
    void outsideEditOfTheIndexKeepsBoth();
    void unreadableFileIsNeverOverwritten();
    void textTooLargeToShowIsKept();
    void readOnlyFolderWritesNothing();
    void fullDiskKeepsTheOldFileAndRetries();
    void saveAsCopiesAndGoesOn();
    void moveLeavesNothingBehind();

private:
    QString folder_;  // the base project
    // Owns everything the tests write, apart from the second file system used by the move test.
    // Resetting it deletes the whole tree.
    std::unique_ptr<QTemporaryDir> temp_;
};

void TestProjectFolder::init() {
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    // The base is a subfolder, not the temporary folder itself, so tests can put copies, moved
    // projects and links beside it and have them removed along with it.
    folder_ = temp_->filePath(QStringLiteral("Base"));
    makeBase(folder_);
}

// Runs after a failed test as well, which is why permissions are put back here and not at the end
// of the test that changed them.
void TestProjectFolder::cleanup() {
    // Undo what a test made read-only, so the folder can go.
    QDirIterator it(temp_->path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    makeReadOnly(temp_->path(), false);
    while (it.hasNext()) makeReadOnly(it.next(), false);
    // Deleting a file needs write permission on the folder that holds it, so this comes after
    // every folder has been made writable again.
    temp_.reset();
}

void TestProjectFolder::createGivesTheNewProjectDefaults() {
    // Neither New nor Novel exists yet, so create() has to make the parent folder too.
    const QString folder = temp_->filePath(QStringLiteral("New/Novel"));
    Project p;
    // The numbers ask for 2 chapters of 4 scenes each, 1 character, no locations and 2 items.
    p.create(folder, {QStringLiteral("Novel"), QStringLiteral("Ann Author"), 2, 4, 1, 0, 2});
    QVERIFY(p.isOpen());
    QCOMPARE(p.folder(), folder);
    QCOMPARE(p.problems(), QStringList());
    QCOMPARE(p.info(),
             (project::ProjectInfo{QStringLiteral("Novel"), QStringLiteral("Ann Author")}));
    const model::StoryData& s = p.story();
    QCOMPARE(s.chapters.size(), size_t(2));
    QCOMPARE(s.chapters[1].chapter.Name, QStringLiteral("Chapter 2"));
    QCOMPARE(s.chapters[1].scenes.size(), size_t(4));
    // Scene numbers run on across chapters: chapter 1 takes 1 to 4 and chapter 2 takes 5 to 8, so
    // the fourth scene of chapter 2 is "Scene 8". The scene counter below is 8 for the same
    // reason.
    QCOMPARE(s.chapters[1].scenes[3].Name, QStringLiteral("Scene 8"));
    QCOMPARE(s.characters.size(), size_t(1));
    QCOMPARE(s.locations.size(), size_t(0));
    QCOMPARE(s.items.size(), size_t(2));
    QCOMPARE(s.counters, (model::NameCounters{2, 8, 1, 0, 2}));
    QStringList sceneFiles;
    for (const model::ChapterEntry& e : s.chapters)
        for (const TScene& scene : e.scenes) sceneFiles << scene.FileName;
    // The names were gathered in story order, while filesIn() returns them sorted by name.
    sceneFiles.sort();
    QCOMPARE(filesIn(folder + QStringLiteral("/scenes")), sceneFiles);
    // The lock file is expected because the project is still open at this point.
    QCOMPARE(filesIn(folder),
             (QStringList{"notes.rtf", "project.quillary", "project.quillary.lock"}));
    QVERIFY(QFileInfo(folder + QStringLiteral("/trash")).isDir());
    QVERIFY(QFileInfo(folder + QStringLiteral("/backups")).isDir());
    QCOMPARE(textOf(p, s.chapters[0].scenes[0].Id), QString());
}

void TestProjectFolder::createRefuses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<QString>("error");
    // init() has already filled Base, so this row needs no setup. The other row names a folder
    // that does not exist, so only the number of chapters can be the reason for the refusal.
    QTest::newRow("folder not empty")
        << "Base" << 1 << "is not empty; a new project needs an empty folder";
    QTest::newRow("more records than a story holds")
        << "Big" << 5000 << "more than a story can hold";
}

// A refused create leaves what was there as it was, and opens nothing.
void TestProjectFolder::createRefuses() {
    QFETCH(QString, name);
    QFETCH(int, chapters);
    QFETCH(QString, error);
    const QString folder = temp_->filePath(name);
    // Taken over the whole temporary folder and not just the target, so files left behind in a
    // half-made Big would show as a difference.
    const auto before = snapshot(temp_->path());
    Project p;
    try {
        p.create(folder, {QStringLiteral("X"), {}, chapters, 1, 1, 1, 1});
        // QFAIL returns from the test, so the checks after the catch run only when create() has
        // refused.
        QFAIL("created");
    } catch (const project::ProjectError& e) {
        QVERIFY2(e.text().contains(error), qPrintable(e.text()));
    }
    QVERIFY(!p.isOpen());
    QCOMPARE(snapshot(temp_->path()), before);
}

// The story with every field set and formatted texts, saved and opened in a
// new instance, come back whole; the scenes it no longer has are in trash/.
void TestProjectFolder::saveAndOpenGiveBackEverything() {
    const QString folder = temp_->filePath(QStringLiteral("Trip"));
    const model::StoryData story = projecttest::richStory();
    std::map<int, QStringList> sent;
    // File names of the nine scenes that create() makes (3 chapters of 3). They must be noted
    // before save(), which replaces the story they come from.
    QStringList created;
    {
        Project p;
        p.create(folder, {QStringLiteral("Trip"), QStringLiteral("Me"), 3, 3, 1, 1, 1});
        for (const model::ChapterEntry& e : p.story().chapters)
            for (const TScene& s : e.scenes) created << s.FileName;
        p.setInfo({QStringLiteral("Trip \"2\""), QStringLiteral("\u00c9mile")});
        p.setSettings({QStringLiteral("fr_FR"), {QStringLiteral("Quillary")}, {}, 0, {}, {}, {}});
        QSignalSpy saved(&p, &Project::saved);
        QSignalSpy failed(&p, &Project::writeFailed);
        for (const model::ChapterEntry& e : story.chapters) {
            for (const TScene& s : e.scenes) {
                QTextDocument document;
                projecttest::formattedText(&document, s.Name);
                // Texts are handed over before the story that has their scenes, so a text may
                // arrive for an identifier the project's current story does not have. The save()
                // below brings the matching index.
                p.saveText(s.Id, document);
                // The summary is taken from the document as it was sent, so the later comparison
                // covers formatting and not only words.
                sent[s.Id] = documentSummary(document);
            }
        }
        QTextDocument notes;
        projecttest::formattedText(&notes, QStringLiteral("Notes"));
        p.saveText(project::NotesId, notes);
        sent[project::NotesId] = documentSummary(notes);
        p.save(story);
        // Writing goes on in the background, so signals may only be counted after this. One save()
        // gives one saved signal, however many texts went with it.
        p.waitForWrites();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(failed.count(), 0);
    }
    // The first instance ended with the block above and gave up its lock. This one knows nothing
    // but what is on disk, so whatever matches has really been written and read back.
    Project p;
    p.open(folder + QStringLiteral("/project.quillary"));
    QCOMPARE(p.problems(), QStringList());
    QVERIFY(p.story() == story);
    QCOMPARE(p.info(),
             (project::ProjectInfo{QStringLiteral("Trip \"2\""), QStringLiteral("\u00c9mile")}));
    QCOMPARE(p.settings().spellingLanguage, QStringLiteral("fr_FR"));
    QCOMPARE(p.settings().wordList, QStringList{"Quillary"});
    for (const auto& [id, lines] : sent) {
        QTextDocument document;
        QCOMPARE(p.loadText(id, &document), QStringList());
        QCOMPARE(documentSummary(document), lines);
    }
    // A created scene whose identifier the rich story happens to use again
    // has its file overwritten, not trashed.
    for (const model::ChapterEntry& e : story.chapters)
        for (const TScene& s : e.scenes) created.removeAll(s.FileName);
    QStringList trashed;
    // Names in trash/ have a time stamp after the first hyphen. scene3-20240101-000000.rtf is cut
    // to scene3 and becomes scene3.rtf again, which can be compared with the names noted at the
    // start.
    for (const QString& name : filesIn(folder + QStringLiteral("/trash")))
        trashed << name.section(u'-', 0, 0) + QStringLiteral(".rtf");
    trashed.sort();
    created.sort();
    QCOMPARE(trashed, created);
}

void TestProjectFolder::damagedProjects_data() {
    // A row with a non-empty error must fail to open, and its last three columns are not looked
    // at. With an empty error the project must open; an empty problem list then means that nothing
    // at all may be reported, while texts checks only the scenes it names.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("error");         // part of the error, when it does not open
    QTest::addColumn<QStringList>("problems");  // parts of what opening reports
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QStringList>("texts");  // "id=text" of some scenes

    const QString base = "C10\"One\"[S11\"A\" S12\"B\"]";
    const QStringList baseTexts{"11=alpha", "12=beta"};
    // The undamaged base is the control: if this row fails, the fault lies in makeBase() or in
    // opening as such, not in a repair.
    QTest::newRow("whole") << Setup([](const QString&) {}) << "" << QStringList() << base
                           << baseTexts;
    QTest::newRow("no index: not a project")
        << Setup([](const QString& f) { QFile::remove(f + "/project.quillary"); })
        << "is not a Quillary project: it holds no project.quillary." << QStringList() << ""
        << QStringList();
    // Dropping the last 40 bytes cuts off the closing brackets, as a write that stopped early
    // would.
    QTest::newRow("index truncated") << Setup([](const QString& f) {
        const QByteArray index = readAll(f + "/project.quillary");
        writeAll(f + "/project.quillary", index.left(index.size() - 40));
    }) << "The project index is not valid JSON"
                                     << QStringList() << "" << QStringList();
    QTest::newRow("index is a folder") << Setup([](const QString& f) {
        QFile::remove(f + "/project.quillary");
        QDir(f).mkdir("project.quillary");
    }) << "The project index cannot be read: it is a folder."
                                       << QStringList() << "" << QStringList();
    // Reading /dev/zero never comes to an end, so a project that followed the link would hang or
    // fill memory. The link has to be noticed before anything is read.
    QTest::newRow("index is a link to a device") << Setup([](const QString& f) {
        QFile::remove(f + "/project.quillary");
        QFile::link("/dev/zero", f + "/project.quillary");
    }) << "project.quillary is a link to a place outside the project; it is not read or written."
                                                 << QStringList() << "" << QStringList();
    // The link points at itself, so resolving it can never reach a file. The message has to name
    // the loop instead of saying that the file does not exist.
    QTest::newRow("index is a link loop") << Setup([](const QString& f) {
        QFile::remove(f + "/project.quillary");
        QFile::link(f + "/project.quillary", f + "/project.quillary");
    }) << "cannot be read: it is a link in a loop of links"
                                          << QStringList() << "" << QStringList();
    QTest::newRow("index of a newer format")
        << Setup([](const QString& f) { editIndex(f, "\"format\": 1", "\"format\": 7"); })
        << "saved in project format 7" << QStringList() << "" << QStringList();
    // A missing file does not remove the scene: the outline stays whole, the text is empty, and
    // the problem names both scene and file.
    QTest::newRow("scene file missing")
        << Setup([](const QString& f) { QFile::remove(f + "/scenes/scene12.rtf"); }) << ""
        << QStringList{"Scene \"B\" has no file scenes/scene12.rtf; it opens empty."} << base
        << QStringList{"11=alpha", "12="};
    QTest::newRow("scenes folder missing")
        << Setup([](const QString& f) { QDir(f + "/scenes").removeRecursively(); }) << ""
        << QStringList{"Scene \"A\" has no file", "Scene \"B\" has no file"} << base
        << QStringList{"11=", "12="};
    // The bytes c3 a9 are UTF-8 for U+00E9. Valid UTF-8 has to be read as such; the next row
    // covers bytes that are not.
    QTest::newRow("scene file is plain text")
        << Setup([](const QString& f) { writeAll(f + "/scenes/scene12.rtf", "just words\nsecond \xc3\xa9"); })
        << "" << QStringList{"The file scenes/scene12.rtf of scene \"B\" is not RTF; it is read as plain text."}
        << base << QStringList{"11=alpha", "12=just words\nsecond \u00e9"};
    // The bytes e9, 93 and 94 do not form valid UTF-8 here, so they are read as Windows-1252 and
    // become an accented e and a pair of curly quotation marks.
    QTest::newRow("scene file in Windows-1252") << Setup([](const QString& f) {
        writeAll(f + "/scenes/scene12.rtf", "caf\xe9 \x93quoted\x94");
    }) << "" << QStringList{"is not RTF"} << base
                                                << QStringList{"12=caf\u00e9 \u201cquoted\u201d"};
    // The same link as for the index, but here it costs only one scene: the project opens, scene
    // 12 is empty and scene 11 keeps its text.
    QTest::newRow("scene file is a link to a device")
        << Setup([](const QString& f) {
               QFile::remove(f + "/scenes/scene12.rtf");
               QFile::link("/dev/zero", f + "/scenes/scene12.rtf");
           })
        << ""
        << QStringList{"scenes/scene12.rtf is a link to a place outside the project; it is not "
                       "read or written."}
        << base << QStringList{"11=alpha", "12="};
    QTest::newRow("scene file is a link loop") << Setup([](const QString& f) {
        QFile::remove(f + "/scenes/scene11.rtf");
        QFile::link(f + "/scenes/scene11.rtf", f + "/scenes/scene11.rtf");
    }) << "" << QStringList{"(it is a link in a loop of links)"}
                                               << base << QStringList{"11="};
    // Only names made of "scene", a number and ".rtf" are taken back. scene7 keeps its number as
    // identifier; 12345 is out of range, so that scene gets 0. The conflict file and other.rtf
    // must not appear in the outline.
    QTest::newRow("scene files the index does not name")
        << Setup([](const QString& f) {
               writeAll(f + "/scenes/scene7.rtf", rtfOf("seventh"));
               writeAll(f + "/scenes/scene12345.rtf", rtfOf("far"));
               writeAll(f + "/scenes/scene11.conflict-20250101-101010.rtf", rtfOf("conflict"));
               writeAll(f + "/scenes/other.rtf", rtfOf("other"));
           })
        << ""
        << QStringList{"The file scenes/scene7.rtf belongs to no scene; it was added to the chapter \"Recovered scenes\".",
                       "The file scenes/scene12345.rtf belongs to no scene"}
        << base + " C1\"Recovered scenes\"[S7\"scene7\" S0\"scene12345\"]"
        << QStringList{"7=seventh", "0=far", "11=alpha"};
    // The file is renamed along with the identifier, and the text is still found although the
    // scene ends up as 0. So a file is looked up by the identifier written in the index, not by
    // the one given in the repair.
    QTest::newRow("scene identifier out of range")
        << Setup([](const QString& f) {
               editIndex(f, "\"id\": 12,", "\"id\": 12345,");
               QFile::rename(f + "/scenes/scene12.rtf", f + "/scenes/scene12345.rtf");
           })
        << ""
        << QStringList{"Scene 2 \"B\" of chapter 1 \"One\" has the identifier 12345, out of range"}
        << "C10\"One\"[S11\"A\" S0\"B\"]" << QStringList{"0=beta"};
    // The first record keeps 11 and its file. The second becomes 0 with an empty text, and since
    // no record names 12 any more, scene12.rtf comes back as a recovered scene. "beta" is thus not
    // lost, only moved to another chapter.
    QTest::newRow("scene identifier used twice")
        << Setup([](const QString& f) { editIndex(f, "\"id\": 12,", "\"id\": 11,"); }) << ""
        << QStringList{"has the identifier 11 of an earlier record (whose text its file holds); it now has the identifier 0.",
                       "The file scenes/scene12.rtf belongs to no scene"}
        << base.left(base.indexOf("S12")) + "S0\"B\"] C1\"Recovered scenes\"[S12\"scene12\"]"
        << QStringList{"11=alpha", "0=", "12=beta"};
    // The leftover must not be reported as a problem, nor be taken for the text of scene 11, which
    // stays "alpha".
    QTest::newRow("temporary file of an interrupted write") << Setup([](const QString& f) {
        writeAll(f + "/scenes/.scene11.rtf.tmp-0badc0de", "half");
    }) << "" << QStringList() << base << baseTexts;
}

// Opening a damaged project gives a clear error or a repaired project that
// says what was wrong; it changes nothing on disk but its lock and the
// leftovers of interrupted writes.
void TestProjectFolder::damagedProjects() {
    QFETCH(Setup, setup);
    QFETCH(QString, error);
    QFETCH(QStringList, problems);
    QFETCH(QString, outline);
    QFETCH(QStringList, texts);
    setup(folder_);
    // Not const, because the names of interrupted writes are taken out further down, once opening
    // has removed those files.
    auto before = snapshot(folder_);
    // Read whole on opening, or each scene file on first use as the window
    // does: what a late read finds wrong is said then, the same words.
    for (const bool whenNeeded : {false, true}) {
        Project p;
        project::OpenOptions options;
        options.readTextsWhenNeeded = whenNeeded;
        try {
            p.open(folder_, options);
        } catch (const project::ProjectError& e) {
            QVERIFY2(!error.isEmpty(), qPrintable(e.text()));
            QVERIFY2(e.text().contains(error), qPrintable(e.text()));
            QVERIFY(!p.isOpen());
            // Holds for the lock as well: snapshot() includes it, so a refused open must not leave
            // one behind.
            QCOMPARE(snapshot(folder_), before);
            continue;
        }
        QVERIFY2(error.isEmpty(), "opened");
        QCOMPARE(summary(p.story()), outline);
        // Asks for every text so that, in the second pass, each scene file has really been read.
        // Only then is the list of late problems complete.
        for (const model::ChapterEntry& c : p.story().chapters)
            for (const TScene& s : c.scenes) p.textRtf(s.Id);
        // Problems found on opening and those found by a late read are put together, so one
        // expected list serves both passes.
        const QStringList found = p.problems() + p.takeLateProblems();
        // Expected strings are parts of messages, so a row may give only the telling words. Extra
        // problems are tolerated here; only rows with an empty list rule them out.
        for (const QString& expected : problems)
            QVERIFY2(!found.filter(expected).isEmpty(),
                     qPrintable(expected + QStringLiteral("\n  not in:\n") + found.join(u'\n')));
        if (problems.isEmpty()) QCOMPARE(found, QStringList());
        // Each entry is split at its first equals sign: "12=beta" asks for scene 12 and expects
        // "beta", and "12=" expects an empty text.
        for (const QString& t : texts)
            QCOMPARE(textOf(p, t.section(u'=', 0, 0).toInt()), t.section(u'=', 1));
        // The repaired story must also load into the model. Nothing is compared afterwards, so
        // this step is there for a load that crashes or throws.
        model::Story story(1);
        story.load(p.story());
        // Closing comes before the snapshot, because the lock of an open project would count as a
        // change.
        p.close();
        // erase() returns the next entry, so the loop has no step of its own. After the first pass
        // the expected state no longer has the temporary files, and the second pass starts from a
        // folder without them.
        for (auto it = before.begin(); it != before.end();)
            it = project::isTemporaryName(QFileInfo(it.key()).fileName()) ? before.erase(it)
                                                                          : std::next(it);
        QCOMPARE(snapshot(folder_), before);
    }
}

void TestProjectFolder::badPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    QTest::newRow("does not exist") << "Nowhere"
                                    << "Nowhere cannot be opened: it does not exist.";
    // QDir::filePath() leaves an absolute path as it is, so this row reaches the real device while
    // the others stay inside the temporary folder.
    QTest::newRow("a device") << "/dev/null"
                              << "/dev/null cannot be opened: it is a device.";
    QTest::newRow("a link loop") << "Loop"
                                 << "Loop cannot be opened: it is a link in a loop of links.";
    QTest::newRow("a file of another name")
        << "Base/notes.rtf"
        << "is neither a project folder nor a project.quillary file.";
}

void TestProjectFolder::badPaths() {
    QFETCH(QString, path);
    QFETCH(QString, error);
    QVERIFY(QFile::link(temp_->filePath("Loop"), temp_->filePath("Loop")));
    Project p;
    // The macro checks the type of the error but does not hand it over, so the same open is tried
    // again to get at the text. This also shows that a failed open leaves the object fit for
    // another try.
    QVERIFY_THROWS_EXCEPTION(project::ProjectError, p.open(QDir(temp_->path()).filePath(path)));
    try {
        p.open(QDir(temp_->path()).filePath(path));
    } catch (const project::ProjectError& e) {
        // Only the end is compared, because the messages of most rows start with the temporary
        // path, which differs on every run.
        QVERIFY2(e.text().endsWith(error), qPrintable(e.text()));
    }
}

// An index read with repairs is copied aside, byte for byte, before the
// first save replaces it; the next save makes no second copy.
void TestProjectFolder::damagedIndexIsKeptAsideBeforeTheFirstSave() {
    // The index stays valid JSON with one field too many, so it can be repaired on opening and
    // needs no recovery option.
    editIndex(folder_, "\"author\": \"Me\",", "\"author\": \"Me\", \"colour\": 5,");
    const QByteArray damaged = readAll(folder_ + QStringLiteral("/project.quillary"));
    Project p;
    p.open(folder_);
    QCOMPARE(p.problems(),
             QStringList{"The project index has an unknown field \"colour\", left out."});
    // Two saves are queued before any waiting, so the test also covers a second save that follows
    // right behind the first.
    p.save(p.story());
    p.save(p.story());
    p.waitForWrites();
    const QStringList kept = filesIn(folder_).filter(QStringLiteral("project.quillary.damaged-"));
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readAll(folder_ + u'/' + kept[0]), damaged);
    p.close();
    // Opening again without problems shows that the saved index no longer has the unknown field.
    p.open(folder_);
    QCOMPARE(p.problems(), QStringList());
}

// An index that cannot be read opens only when asked to recover: the scenes
// come from their files, and the damaged index is kept aside.
void TestProjectFolder::recoveringAnUnreadableIndex() {
    // The text breaks off inside an array, so no chapter or scene can be taken from it.
    writeAll(folder_ + QStringLiteral("/project.quillary"), "{\"format\": 1, \"chapters\": [");
    Project p;
    QVERIFY_THROWS_EXCEPTION(project::ProjectError, p.open(folder_));
    project::OpenOptions options;
    options.recoverDamagedIndex = true;
    p.open(folder_, options);
    QVERIFY(p.problems().first().startsWith(QStringLiteral("The project index is not valid JSON")));
    // The names "A", "B" and "One" stood only in the index and are gone. The scenes are named
    // after their files but keep identifiers 11 and 12, which the file names still give.
    QCOMPARE(summary(p.story()),
             QStringLiteral("C0\"Recovered scenes\"[S11\"scene11\" S12\"scene12\"]"));
    QCOMPARE(textOf(p, 12), QStringLiteral("beta"));
    p.save(p.story());
    p.waitForWrites();
    const QStringList kept = filesIn(folder_).filter(QStringLiteral("project.quillary.damaged-"));
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readAll(folder_ + u'/' + kept[0]), QByteArray("{\"format\": 1, \"chapters\": ["));
    p.close();
    // No recovery option this time: the save has replaced the broken index with one that reads
    // normally.
    p.open(folder_);
    QCOMPARE(p.problems(), QStringList());
}

// A deleted scene's file and the old file of a renumbered scene go to trash/
// with the next save, after the index that no longer names them.
void TestProjectFolder::deletedAndRenumberedScenesGoToTrash() {
    writeAll(folder_ + QStringLiteral("/scenes/scene12345.rtf"), rtfOf(QStringLiteral("far")));
    Project p;
    p.open(folder_);
    // Recovered scenes go into a chapter added at the end. 12345 is out of range as an identifier,
    // so the scene is now 0 and its file name no longer fits.
    const int recovered = p.story().chapters.back().scenes.front().Id;
    QCOMPARE(recovered, 0);
    // One save has two jobs: scene 12 is missing from the story and goes to trash/, while the
    // scene now called 0 is written as scene0.rtf and its old file follows to trash/.
    p.save(withoutScene(p.story(), 12));
    p.waitForWrites();
    QCOMPARE(filesIn(folder_ + QStringLiteral("/scenes")),
             (QStringList{"scene0.rtf", "scene11.rtf"}));
    QCOMPARE(readAll(folder_ + QStringLiteral("/scenes/scene0.rtf")), rtfOf(QStringLiteral("far")));
    // Sorted by name, "scene12-" comes before "scene12345-" because a hyphen sorts before a digit,
    // so the two positions are certain.
    const QStringList trash = filesIn(folder_ + QStringLiteral("/trash"));
    QCOMPARE(trash.size(), 2);
    QVERIFY(trash[0].startsWith(QStringLiteral("scene12-")));
    QVERIFY(trash[1].startsWith(QStringLiteral("scene12345-")));
    QCOMPARE(readAll(folder_ + QStringLiteral("/trash/") + trash[0]),
             rtfOf(QStringLiteral("beta")));
    p.close();
    p.open(folder_);
    QCOMPARE(p.problems(), QStringList());
    // The scene keeps the name scene12345 although its file is now scene0.rtf: the name is the
    // scene's title and is not changed with the identifier.
    QCOMPARE(summary(p.story()),
             QStringLiteral("C10\"One\"[S11\"A\"] C1\"Recovered scenes\"[S0\"scene12345\"]"));
}

// A scene file changed by another program while open: the next save keeps
// theirs (loaded) and puts ours beside it, and says so; size and time kept
// by the other program do not hide the change.
void TestProjectFolder::outsideEditKeepsBoth() {
    Project p;
    p.open(folder_);
    QSignalSpy conflict(&p, &Project::conflict);
    QSignalSpy written(&p, &Project::textWritten);
    const QString file = folder_ + QStringLiteral("/scenes/scene11.rtf");
    // Must be read before the file is rewritten below, since that sets a new time.
    const QDateTime mtime = QFileInfo(file).lastModified();
    QByteArray theirs = readAll(file);
    // Same number of letters, so the size does not change. With the old time put back as well, the
    // project cannot rely on size and time to notice the edit.
    theirs.replace("alpha", "ALPHA");
    writeAll(file, theirs);
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(mtime, QFileDevice::FileModificationTime));
    }
    QTextDocument ours;
    ours.setPlainText(QStringLiteral("ours"));
    p.saveText(11, ours);
    p.waitForWrites();
    QCOMPARE(conflict.count(), 1);
    // The signal carries the identifier, a message for the author and the path of the version put
    // aside, in that order.
    QCOMPARE(conflict[0][0].toInt(), 11);
    const QString keptAs = conflict[0][2].toString();
    QVERIFY2(QFileInfo(keptAs).fileName().startsWith(QStringLiteral("scene11.conflict-")),
             qPrintable(keptAs));
    QVERIFY(conflict[0][1].toString().contains(QStringLiteral("was changed by another program")));
    QCOMPARE(readAll(file), theirs);
    QCOMPARE(project::plainText(readAll(keptAs)), QStringLiteral("ours"));
    // The project has taken over the other program's text, so an editor that loads the scene again
    // shows what is on disk.
    QCOMPARE(textOf(p, 11), QStringLiteral("ALPHA"));
    // Text put aside does not count as written; textWritten is kept for text that reached the
    // scene's own file.
    QCOMPARE(written.count(), 0);
    // Theirs is now what we know of the file: the next save replaces it.
    ours.setPlainText(QStringLiteral("ours again"));
    p.saveText(11, ours);
    p.waitForWrites();
    QCOMPARE(conflict.count(), 1);
    QCOMPARE(written.count(), 1);
    QCOMPARE(project::plainText(readAll(file)), QStringLiteral("ours again"));
    // A conflict file is no scene: the project opens as before.
    p.close();
    p.open(folder_);
    QCOMPARE(p.problems(), QStringList());
}

void TestProjectFolder::outsideEditOfTheIndexKeepsBoth() {
    Project p;
    p.open(folder_);
    QSignalSpy conflict(&p, &Project::conflict);
    // Here the outcome is the reverse of a scene conflict: our index takes its place and theirs is
    // put aside, since the open story has to match the scene files it is saved with.
    editIndex(folder_, "\"name\": \"Base\"", "\"name\": \"Theirs\"");
    const QByteArray theirs = readAll(folder_ + QStringLiteral("/project.quillary"));
    p.save(p.story());
    p.waitForWrites();
    QCOMPARE(conflict.count(), 1);
    QCOMPARE(conflict[0][0].toInt(), project::IndexId);
    QCOMPARE(readAll(conflict[0][2].toString()), theirs);
    QVERIFY(readAll(folder_ + QStringLiteral("/project.quillary")).contains("\"name\": \"Base\""));
}

// A scene file that could not be read is never replaced: our text goes to
// one file beside it, rewritten with each save, and the author hears why.
void TestProjectFolder::unreadableFileIsNeverOverwritten() {
    const QString file = folder_ + QStringLiteral("/scenes/scene12.rtf");
    QFile::remove(file);
    // A pipe exists and has a name like any file, but opening it for reading the usual way waits
    // until someone writes to it. The project has to look at the kind of file first, or it would
    // hang here.
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
    Project p;
    p.open(folder_);
    QSignalSpy failed(&p, &Project::writeFailed);
    // Waiting inside the loop gives each text a write of its own, so the failures add up to 2 and
    // the second text has to replace the first in the file beside the pipe.
    for (const QString& text : {QStringLiteral("first"), QStringLiteral("second")}) {
        p.saveTextRtf(12, rtfOf(text));
        p.waitForWrites();
    }
    QCOMPARE(failed.count(), 2);
    const QString message = failed[1][1].toString();
    QVERIFY2(
        message.contains(QStringLiteral("cannot be read (it is a pipe), so it was not replaced; "
                                        "your text is saved as ")),
        qPrintable(message));
    // The message has the path in it, so equal messages mean that both texts went to the same
    // file.
    QCOMPARE(failed[0][1].toString(), message);
    // Takes what follows "saved as " and drops the full stop that ends the sentence, which leaves
    // the bare path.
    const QString aside = message.section(QStringLiteral("saved as "), 1).chopped(1);
    QCOMPARE(project::plainText(readAll(aside)), QStringLiteral("second"));
    struct stat st {};
    // lstat() looks at the entry itself without opening it, so this check cannot block on the
    // pipe.
    QVERIFY(::lstat(QFile::encodeName(file).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    QCOMPARE(textOf(p, 12), QStringLiteral("second"));
}

// A scene file larger than the editor shows, found on opening or grown
// since: never loaded, never replaced; our text goes beside it.
void TestProjectFolder::textTooLargeToShowIsKept() {
    // Grown in steps of 10 bytes until just past the limit and then closed properly, so the file
    // is well-formed RTF and its size is the only reason to refuse it.
    QByteArray big = "{\\rtf1\\ansi ";
    while (big.size() <= project::MaxTextBytes) big += "huge text ";
    big += '}';
    const QString b = folder_ + QStringLiteral("/scenes/scene12.rtf");
    const QString a = folder_ + QStringLiteral("/scenes/scene11.rtf");
    writeAll(b, big);
    Project p;
    p.open(folder_);
    // Must be worded as the project words it: bytes divided by 1048576, with one decimal. The
    // limit itself is shown in whole megabytes, by shifting 20 bits.
    const QString size = QStringLiteral("%1 MB").arg(double(big.size()) / (1 << 20), 0, 'f', 1);
    const QString why = QStringLiteral("it is %1, more than the %2 MB the editor can show")
                            .arg(size)
                            .arg(project::MaxTextBytes >> 20);
    QCOMPARE(p.problems(), QStringList(QStringLiteral("The file scenes/scene12.rtf of scene \"B\" "
                                                      "cannot be read (%1); it opens empty and "
                                                      "the file is left as it is.")
                                           .arg(why)));
    QCOMPARE(textOf(p, 12), QString());
    // Reads scene 11 while it is still small. Its file changes only afterwards, so the project has
    // to check the size again when it saves.
    QCOMPARE(textOf(p, 11), QStringLiteral("alpha"));

    // Scene 11 grows past the limit in another program while it is open.
    writeAll(a, big);
    QSignalSpy failed(&p, &Project::writeFailed);
    for (int id : {11, 12}) p.saveTextRtf(id, rtfOf(QStringLiteral("typed")));
    p.save(p.story());
    p.waitForWrites();
    // One failure for each scene; the save() of the story adds none of its own.
    QCOMPARE(failed.count(), 2);
    for (const QList<QVariant>& f : failed) {
        const QString message = f[1].toString();
        QVERIFY2(message.contains(why + QStringLiteral("), so it was not replaced")),
                 qPrintable(message));
        const QString aside = message.section(QStringLiteral("saved as "), 1).chopped(1);
        QCOMPARE(project::plainText(readAll(aside)), QStringLiteral("typed"));
    }
    QCOMPARE(readAll(a), big);
    QCOMPARE(readAll(b), big);
    QCOMPARE(textOf(p, 11), QStringLiteral("typed"));
}

// A read-only folder opens read-only: texts and saves are kept in memory,
// nothing on disk changes, and Save As writes them elsewhere.
void TestProjectFolder::readOnlyFolderWritesNothing() {
    // The permission on the project folder does not reach into scenes/, where files could still be
    // replaced, so both are made read-only.
    makeReadOnly(folder_ + QStringLiteral("/scenes"), true);
    makeReadOnly(folder_, true);
    // Taken after the permissions are set and before opening, so the comparisons below also show
    // that no lock file was made.
    const auto before = snapshot(folder_);
    Project p;
    p.open(folder_);
    QVERIFY(p.isReadOnly());
    QCOMPARE(p.problems(),
             QStringList{"The folder cannot be written to; the project is open read-only."});
    QTextDocument document;
    document.setPlainText(QStringLiteral("kept in memory"));
    p.saveText(11, document);
    // A copy is changed and saved, so the test covers both the text and the outline being held
    // back from the disk.
    model::StoryData story = p.story();
    story.chapters[0].chapter.Name = QStringLiteral("Renamed");
    p.save(story);
    p.waitForWrites();
    QCOMPARE(textOf(p, 11), QStringLiteral("kept in memory"));
    QCOMPARE(snapshot(folder_), before);
    const QString copy = temp_->filePath(QStringLiteral("Copy"));
    // The new folder is writable, so the project leaves read-only mode. It takes the renamed
    // chapter from the story passed in and the text of scene 11 from memory.
    p.saveAs(copy, story);
    QVERIFY(!p.isReadOnly());
    QCOMPARE(p.folder(), copy);
    QCOMPARE(summary(p.story()), QStringLiteral("C10\"Renamed\"[S11\"A\" S12\"B\"]"));
    QCOMPARE(project::plainText(readAll(copy + QStringLiteral("/scenes/scene11.rtf"))),
             QStringLiteral("kept in memory"));
    QCOMPARE(snapshot(folder_), before);
}

// A write that fails part way (the file-size limit stands in for a full
// disk) leaves the old file whole and no temporary file; the text stays
// queued and the next save writes it.
void TestProjectFolder::fullDiskKeepsTheOldFileAndRetries() {
    Project p;
    p.open(folder_);
    QSignalSpy failed(&p, &Project::writeFailed);
    QSignalSpy written(&p, &Project::textWritten);
    const QString file = folder_ + QStringLiteral("/scenes/scene11.rtf");
    const QByteArray old = readAll(file);
    QTextDocument big;
    // At 20000 characters the file is certain to pass the 4096 bytes allowed below, so the write
    // breaks off part way and not at the start.
    big.setPlainText(QString(20000, u'x'));
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit saved = limit;
    // Only the soft limit is lowered. The hard one stays, so the old value can be put back without
    // special rights.
    limit.rlim_cur = 4096;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the project can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    p.saveText(11, big);
    p.waitForWrites();
    // Limit and signal are put back before the first check, because a failed check returns at once
    // and would leave the limit in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed[0][0].toInt(), 11);
    QVERIFY2(failed[0][1].toString().startsWith(QStringLiteral("Could not write ") + file),
             qPrintable(failed[0][1].toString()));
    QCOMPARE(readAll(file), old);
    QCOMPARE(filesIn(folder_ + QStringLiteral("/scenes")),
             (QStringList{"scene11.rtf", "scene12.rtf"}));
    // The text is not handed over again, so what reaches the file now can only come from the
    // queue.
    p.save(p.story());
    p.waitForWrites();
    QCOMPARE(written.count(), 1);
    QCOMPARE(project::plainText(readAll(file)), QString(20000, u'x'));
}

// Save As writes a full copy, unsaved texts and trash included, and goes on
// there with the lock; the old folder stays as it was and is free again.
void TestProjectFolder::saveAsCopiesAndGoesOn() {
    writeAll(folder_ + QStringLiteral("/trash/scene3-20240101-000000.rtf"),
             rtfOf(QStringLiteral("old")));
    Project p;
    p.open(folder_);
    QTextDocument document;
    document.setPlainText(QStringLiteral("unsaved"));
    // Taken while the project is open, so it includes the lock. That is why the lock is removed
    // from the expected state further down.
    const auto before = snapshot(folder_);
    const QString copy = temp_->filePath(QStringLiteral("Copy"));
    // Two targets that must be refused: a folder inside the project, which would make the copy
    // part of its own source, and the project folder itself.
    for (const QString& bad : {folder_ + QStringLiteral("/inside"), folder_})
        QVERIFY_THROWS_EXCEPTION(project::ProjectError, p.saveAs(bad, p.story()));
    writeAll(temp_->filePath(QStringLiteral("Full/x.txt")), "x");
    QVERIFY_THROWS_EXCEPTION(project::ProjectError,
                             p.saveAs(temp_->filePath(QStringLiteral("Full")), p.story()));
    // After three refusals the project is still in its old folder and goes on working there.
    QCOMPARE(p.folder(), folder_);
    // There is no wait before Save As, so the text may still be queued. It has to arrive in both
    // folders all the same.
    p.saveTextRtf(12, rtfOf(QStringLiteral("unsaved")));
    p.saveAs(copy, p.story());
    QCOMPARE(p.folder(), copy);
    QCOMPARE(p.problems(), QStringList());
    QCOMPARE(project::plainText(readAll(copy + QStringLiteral("/scenes/scene12.rtf"))),
             QStringLiteral("unsaved"));
    QCOMPARE(readAll(copy + QStringLiteral("/trash/scene3-20240101-000000.rtf")),
             rtfOf(QStringLiteral("old")));
    QVERIFY(QFileInfo::exists(copy + QStringLiteral("/project.quillary.lock")));
    // The old folder got the text handed over before Save As, and nothing else.
    auto expected = before;
    expected[QStringLiteral("scenes/scene12.rtf")] = rtfOf(QStringLiteral("unsaved"));
    expected.remove(QStringLiteral("project.quillary.lock"));
    QCOMPARE(snapshot(folder_), expected);
    Project other;
    // The first project is still open, but in the copy. If it had kept the old lock, this one
    // could not open for writing.
    other.open(folder_);
    QVERIFY(!other.isReadOnly());
}

// Move goes on in the new folder and leaves nothing of the project in the
// old one; on another file system it copies and removes.
void TestProjectFolder::moveLeavesNothingBehind() {
    QStringList targets{temp_->filePath(QStringLiteral("Moved"))};
    // Declared before the project, so it is destroyed after it: the folder must not vanish while
    // the project still has it open.
    std::unique_ptr<QTemporaryDir> elsewhere;
    // A rename cannot cross file systems, so the copying way is reached only if /dev/shm is on
    // another device than the temporary folder. Where that is not so, only the plain move is
    // tested.
    if (QFileInfo(QStringLiteral("/dev/shm")).isDir() &&
        QStorageInfo(QStringLiteral("/dev/shm")).device() != QStorageInfo(temp_->path()).device()) {
        elsewhere = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/quillary-XXXXXX"));
        if (elsewhere->isValid()) targets << elsewhere->filePath(QStringLiteral("Moved"));
    }
    Project p;
    p.open(folder_);
    const auto before = snapshot(folder_);
    QString from = folder_;
    // The second move starts where the first one ended, so a project that has moved once must be
    // able to move again.
    for (const QString& target : targets) {
        p.move(target, p.story());
        QCOMPARE(p.folder(), target);
        QVERIFY2(!QFileInfo::exists(from), qPrintable(from));
        QTextDocument document;
        document.setPlainText(QStringLiteral("after the move"));
        p.saveText(11, document);
        p.waitForWrites();
        QCOMPARE(project::plainText(readAll(target + QStringLiteral("/scenes/scene11.rtf"))),
                 QStringLiteral("after the move"));
        auto now = snapshot(target);
        // Only the names are compared, because the text of scene 11 has changed since. The first
        // list was taken with the project open, so the lock has to be in the new folder too.
        QCOMPARE(now.keys(), before.keys());
        from = target;
    }
    if (targets.size() == 1) qInfo("no second file system: the copying move was not tried");
}

// The include that follows is needed because the class with Q_OBJECT is declared in a .cpp file,
// so its generated code has to be compiled together with it.
QTEST_MAIN(TestProjectFolder)
#include "test_projectfolder.moc"
