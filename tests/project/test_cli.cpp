// The command line, run as the program: new with the New Projects defaults of
// the settings file, stats as JSON, check with its exit code, help, version
// and the errors, each on stderr with a non-zero exit code.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "project/files.h"
#include "project/project.h"
#include "tests/export/outlinereaders.h"
#include "tests/project/projectfixture.h"
#include "tests/support/ownfilecases.h"

namespace {

// Starts the built program as a child process for each case and judges it by its exit code, its
// two outputs and the files it leaves. init() gives every test, and every data row, a new
// temporary folder; run() makes that folder the working directory and points the program's
// settings into it. Settings and books therefore have to be written after init() and before the
// run() that is to see them. Projects are made either by the program's own "new" or in this
// process through project::Project, and results are read back as project files, JSON, plain text
// or outline tables. A Run carries one finished call back to the test.
struct Run {
    // Stays -1 when the program did not start, ran out of time or crashed, so it cannot be
    // mistaken for the 0, 1 or 2 the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

}  // namespace

// Qt Test calls the private slots by name: initTestCase() once, init() before each test and each
// data row, and a slot ending in _data to fill the rows of the test it is named after. The helpers
// below are no slots, so they are not run as tests.
class TestCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void helpAndVersion();
    void newTakesTheSettingsDefaults();
    void newWithoutSettingsAndWithOptions();
    void errors_data();
    void errors();
    void statsCountsTheWordsOfEveryScene();
    void checkReportsWhatIsWrong();
    void exportTakesTheSettingsAndFlags();
    void outlineFormatsReadBack_data();
    void outlineFormatsReadBack();
    void statsNamesViewpointsDatesAndCasts();
    // The rows come from the shared owncases header; the test only relies on their columns output,
    // link and refusal.
    void exportNeverOverOwnFiles_data() { owncases::addRows(); }
    void exportNeverOverOwnFiles();

private:
    void makeBook(const QString& folder);
    void makeCastBook(const QString& folder);
    Run run(const QStringList& args, bool display = false);
    void writeSettings(const QByteArray& ini);

    // Owns the folder of the current test. Replacing it deletes the previous folder with
    // everything in it, so nothing carries over from one row to the next.
    std::unique_ptr<QTemporaryDir> temp_;
};

void TestCli::initTestCase() {
    // Covers Qt warnings raised in this process only. Those of the program arrive as text in
    // Run::err, which is why many tests compare err with an empty string.
    projecttest::init();
}

void TestCli::init() {
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    // writeSettings() puts its file here, and run() names the appdata folder above it in APPDATA.
    QDir(temp_->path()).mkpath(QStringLiteral("appdata/Quillary"));
    QDir(temp_->path()).mkpath(QStringLiteral("runtime"));
    // A runtime folder has to belong to its user alone (mode 0700). Qt warns on stderr about other
    // permissions, and that would break the comparisons of err.
    QFile::setPermissions(temp_->filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs the program in the temporary folder with its own settings folder and
// no display; `display` gives it the offscreen one for the window's path.
Run TestCli::run(const QStringList& args, bool display) {
    QProcess p;
    // Starts from the inherited environment, so that search paths and the like still work, and
    // changes only what could tie the program to the user's settings or desktop.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("APPDATA"), temp_->filePath(QStringLiteral("appdata")));
    // Without either display variable, a command that needs a window system fails here instead of
    // quietly using the desktop the tests run on.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Also hides a running Wayland session: clients look for the socket wayland-0 in this folder
    // when WAYLAND_DISPLAY is not set.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), temp_->filePath(QStringLiteral("runtime")));
    // The variable is removed in the other case because the tests themselves may run with it set;
    // inherited, it would hide that a command wants a display.
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    // Relative arguments such as "Saga" or "book.txt" land in the temporary folder because of
    // this.
    p.setWorkingDirectory(temp_->path());
    // The arguments go over as a list with no shell between, so "My Book" stays one argument and
    // needs no quoting.
    p.start(QStringLiteral(QUILLARY_PROGRAM), args);
    // False after 60 seconds and also when the program could not be started. The empty result has
    // exit code -1, and the destructor of QProcess kills a child that still runs.
    if (!p.waitForFinished(60000)) return {};
    // exitCode() means something only after a normal exit, so a crash is turned into -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void TestCli::writeSettings(const QByteArray& ini) {
    // Replaces the whole file; keys of an earlier call do not survive.
    projecttest::writeAll(temp_->filePath(QStringLiteral("appdata/Quillary/quillary.ini")), ini);
}

void TestCli::helpAndVersion() {
    const Run help = run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains(QStringLiteral("quillary new DIR [--name N] [--author A]")));
    QVERIFY(help.out.contains(QStringLiteral("quillary check PROJECT")));
    QVERIFY(help.out.contains(QStringLiteral("quillary export PROJECT --output FILE")));
    QVERIFY(help.out.contains(QStringLiteral("--unused-scenes")));
    QVERIFY(
        help.out.contains(QStringLiteral("quillary outline PROJECT --format F [--output FILE]")));
    // Help that was asked for is ordinary output, so nothing of it may go to stderr.
    QCOMPARE(help.err, QString());
    const Run version = run({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    // Compares the whole output, so one line and no more. The number comes from the same function
    // the program is expected to use, and a new version needs no change here.
    QCOMPARE(version.out, QStringLiteral("Quillary %1\n").arg(project::programVersion()));
}

// The counts come from the settings file, read as the configuration dialog
// reads them: hexadecimal allowed, values brought into their limits.
void TestCli::newTakesTheSettingsDefaults() {
    // One value of each sort: 2 and 4 are taken as they are, 0 characters is raised to 1, 0x0A is
    // read as 10 locations, and 999 items are cut to 500.
    writeSettings(
        "[NewProject]\nProjectName=Saga\nProjectAuthor=Ann Author\nProjectChapters=2\n"
        "ProjectScenes=4\nProjectCharacters=0\nProjectLocations=0x0A\nProjectItems=999\n");
    const Run r = run({QStringLiteral("new"), QStringLiteral("Saga")});
    // Compared before the exit code, because the first failing comparison ends the test and the
    // error text says more than a number.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const QString folder = temp_->filePath(QStringLiteral("Saga"));
    // The folder was given as the relative "Saga"; the message has to name its full path.
    QCOMPARE(r.out, QStringLiteral("Created the project \"Saga\" in %1\n").arg(folder));
    const auto files = project::ProjectFiles::read(folder);
    QCOMPARE(files->problems(), QStringList());
    const project::IndexContent& c = files->content();
    QCOMPARE(c.info, (project::ProjectInfo{QStringLiteral("Saga"), QStringLiteral("Ann Author")}));
    QCOMPARE(c.story.chapters.size(), size_t(2));
    // The setting counts scenes per chapter, not for the book: 2 chapters of 4 scenes make 8.
    QCOMPARE(c.story.chapters[1].scenes.size(), size_t(4));
    QCOMPARE(c.story.characters.size(), size_t(1));
    QCOMPARE(c.story.locations.size(), size_t(10));
    QCOMPARE(c.story.items.size(), size_t(500));
    // The lock went with the program.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/project.quillary.lock")));
}

void TestCli::newWithoutSettingsAndWithOptions() {
    // No settings file exists, as init() has just made a new folder. The options stand before and
    // after the folder and use both spellings, --author=Bob and --name followed by its value.
    const Run r =
        run({QStringLiteral("new"), QStringLiteral("--author=Bob"), QStringLiteral("Book"),
             QStringLiteral("--name"), QStringLiteral("My Book")});
    QCOMPARE(r.exitCode, 0);
    const auto files = project::ProjectFiles::read(temp_->filePath(QStringLiteral("Book")));
    const project::IndexContent& c = files->content();
    QCOMPARE(c.info, (project::ProjectInfo{QStringLiteral("My Book"), QStringLiteral("Bob")}));
    QCOMPARE(c.story.chapters.size(), size_t(3));
    QCOMPARE(c.story.chapters[2].scenes.size(), size_t(3));
    QCOMPARE(c.story.items.size(), size_t(3));
    // With no options and no settings the placeholder names are used; the folder name "Plain" does
    // not become the project's name.
    const Run defaults = run({QStringLiteral("new"), QStringLiteral("Plain")});
    QCOMPARE(defaults.exitCode, 0);
    QCOMPARE(
        project::ProjectFiles::read(temp_->filePath(QStringLiteral("Plain")))->content().info,
        (project::ProjectInfo{QStringLiteral("ProjectName"), QStringLiteral("ProjectAuthor")}));
}

void TestCli::errors_data() {
    QTest::addColumn<QStringList>("args");
    // In these rows 2 means that the command line itself is wrong, and 1 that it was understood
    // but could not be carried out.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("new without a folder")
        << QStringList{"new"} << 2 << "quillary: new needs a folder";
    QTest::newRow("new with two folders")
        << QStringList{"new", "a", "b"} << 2 << "new takes one folder";
    QTest::newRow("new with an option without value")
        << QStringList{"new", "a", "--name"} << 2 << "--name needs a value";
    QTest::newRow("new with an unknown option")
        << QStringList{"new", "a", "--colour=red"} << 2 << "unknown option --colour=red";
    // "Full" is the folder that errors() makes for every row: it holds x.txt and no project.
    QTest::newRow("new in a folder that is not empty")
        << QStringList{"new", "Full"} << 1 << "is not empty; a new project needs an empty folder.";
    QTest::newRow("stats without a project")
        << QStringList{"stats"} << 2 << "stats takes one project";
    QTest::newRow("stats of nothing")
        << QStringList{"stats", "Nowhere"} << 1 << "Nowhere cannot be opened: it does not exist.";
    QTest::newRow("check of a folder that is no project")
        << QStringList{"check", "Full"} << 1
        << "is not a Quillary project: it holds no project.quillary.";
    // Reading /dev/zero never comes to an end, so the program has to refuse it before it tries to
    // read it. If it did not, run() would give up after its time limit and report -1.
    QTest::newRow("check of a device")
        << QStringList{"check", "/dev/zero"} << 1 << "/dev/zero cannot be opened: it is a device.";
    // "Full" is no project either, yet the code is 2: the options are judged before the project is
    // opened. The row with --output=b.txt passes that stage and so ends with 1.
    QTest::newRow("export without an output")
        << QStringList{"export", "Full"} << 2 << "export needs --output FILE";
    QTest::newRow("export to a suffix of no format")
        << QStringList{"export", "Full", "--output", "b.doc"} << 2
        << "the suffix of b.doc names no format";
    // The suffix .txt would do, but a --format that is given is checked and not passed over in
    // favour of the suffix.
    QTest::newRow("export to an unknown format")
        << QStringList{"export", "Full", "--output", "b.txt", "--format", "doc"} << 2
        << "unknown format doc (rtf, odt, docx, epub, pdf, html, txt)";
    QTest::newRow("export of a folder that is no project")
        << QStringList{"export", "Full", "--output=b.txt"} << 1
        << "is not a Quillary project: it holds no project.quillary.";
    QTest::newRow("export with an unknown preset")
        << QStringList{"export", "Full", "--output", "b.txt", "--preset", "novella"} << 2
        << "unknown preset novella (manuscript, reading-copy, ebook)";
    QTest::newRow("export on paper of no size")
        << QStringList{"export", "Full", "--output", "b.pdf", "--page-size=B7"} << 2
        << "--page-size cannot be B7";
    QTest::newRow("export double-spaced a hundred times")
        << QStringList{"export", "Full", "--output", "b.pdf", "--line-spacing", "100"} << 2
        << "--line-spacing cannot be 100";
    QTest::newRow("outline without a format")
        << QStringList{"outline", "Full"} << 2 << "outline needs --format csv, html or odt";
    QTest::newRow("outline in an unknown format")
        << QStringList{"outline", "Full", "--format", "xlsx"} << 2
        << "unknown format xlsx (csv, html, odt)";
    QTest::newRow("outline to a suffix of no format")
        << QStringList{"outline", "Full", "--output", "o.txt"} << 2
        << "the suffix of o.txt names no format";
    QTest::newRow("outline of a folder that is no project")
        << QStringList{"outline", "Full", "--format=csv"} << 1
        << "is not a Quillary project: it holds no project.quillary.";
    // The format has to be given, as .txt names none for an outline and the row would end with 2.
    // That the message is about x.txt, though "Full" is no project, shows that the output is
    // checked first.
    QTest::newRow("outline over a file")
        << QStringList{"outline", "Full", "--output", "Full/x.txt", "--format", "csv"} << 1
        << "x.txt exists; give --overwrite to replace it";
    // No command comes first in this row and the next, so they take the window's path and errors()
    // runs them with the offscreen display.
    QTest::newRow("window with an unknown option")
        << QStringList{"--colour"} << 2 << "unknown option --colour";
    QTest::newRow("window with two projects")
        << QStringList{"a", "b"} << 2 << "one project at a time";
}

// Errors go to stderr, nothing to stdout, with a non-zero exit code; the
// window never starts.
void TestCli::errors() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    projecttest::writeAll(temp_->filePath(QStringLiteral("Full/x.txt")), "x");
    // Anything but the five commands as first argument leads to the window, as with "--colour" or
    // "a". Those runs get a display so that the error seen is the one about the arguments, not one
    // about a missing screen.
    const bool window =
        !QStringList{"new", "stats", "check", "export", "outline"}.contains(args.first());
    const Run r = run(args, window);
    QCOMPARE(r.exitCode, exitCode);
    // The message is looked for anywhere in the text because a path of the temporary folder may
    // stand before it, as in the rows that begin with "is not".
    QVERIFY2(r.err.startsWith(QStringLiteral("quillary: ")) && r.err.contains(message),
             qPrintable(r.err));
    QCOMPARE(r.out, QString());
    // A refused command must leave no project file, lock or half-made output in the folder.
    QCOMPARE(QDir(temp_->filePath(QStringLiteral("Full")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"x.txt"});
}

// Words as each scene file holds them, per scene, per chapter and in all.
void TestCli::statsCountsTheWordsOfEveryScene() {
    const QString folder = temp_->filePath(QStringLiteral("Counted"));
    // Words per scene id, filled while the texts are written and compared with the JSON at the
    // end.
    std::map<int, int> expected;
    {
        project::Project p;
        // Two chapters of two scenes each, which gives the four scenes counted below.
        p.create(folder, {QStringLiteral("Counted"), QStringLiteral("Me"), 2, 2, 1, 1, 1});
        int n = 0;
        for (const model::ChapterEntry& e : p.story().chapters) {
            for (const TScene& s : e.scenes) {
                // The scenes get 3, 6, 9 and 12 words. As all differ, a count given to the wrong
                // scene shows up, which equal counts would hide.
                const int count = 3 * ++n;
                QStringList words;
                // The letter ö sits inside each word, so a counter that knows only ASCII letters
                // would split it in two.
                for (int i = 0; i < count; ++i) words << QStringLiteral("w\u00f6rd%1").arg(i);
                QTextDocument document;
                // The dashes and the lone star must not count. The first scene has 3 words, 2
                // dashes and a star: split at white space that makes 6 pieces, but 3 is expected.
                document.setPlainText(words.join(QStringLiteral(" -- ")) +
                                      QStringLiteral("\n\n  *"));
                p.saveText(s.Id, document);
                expected[s.Id] = count;
            }
        }
        // Closed before the program opens the same project from another process.
        p.close();
    }
    // Names the project file itself; statsNamesViewpointsDatesAndCasts() passes the folder, so
    // both forms are covered.
    const Run r = run({QStringLiteral("stats"), folder + QStringLiteral("/project.quillary")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const QJsonObject stats = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(stats.value(QStringLiteral("name")).toString(), QStringLiteral("Counted"));
    QCOMPARE(stats.value(QStringLiteral("words")).toInt(), 3 + 6 + 9 + 12);
    const QJsonArray chapters = stats.value(QStringLiteral("chapters")).toArray();
    QCOMPARE(chapters.size(), 2);
    QCOMPARE(chapters[0].toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("Chapter 1"));
    QCOMPARE(chapters[0].toObject().value(QStringLiteral("words")).toInt(), 3 + 6);
    QCOMPARE(chapters[1].toObject().value(QStringLiteral("words")).toInt(), 9 + 12);
    // Scenes are matched by id, not by position. at() throws for an id that was never written,
    // where operator[] would add it with a count of 0.
    for (const QJsonValue& c : chapters)
        for (const QJsonValue& s : c.toObject().value(QStringLiteral("scenes")).toArray())
            QCOMPARE(s.toObject().value(QStringLiteral("words")).toInt(),
                     expected.at(s.toObject().value(QStringLiteral("id")).toInt()));
}

void TestCli::checkReportsWhatIsWrong() {
    const QString folder = temp_->filePath(QStringLiteral("Checked"));
    // Relies on the default of three scenes per chapter, since each scene of chapter 1 is damaged
    // in its own way below.
    QVERIFY(run({QStringLiteral("new"), QStringLiteral("Checked")}).exitCode == 0);
    const Run clean = run({QStringLiteral("check"), folder});
    QCOMPARE(clean.exitCode, 0);
    QCOMPARE(clean.out, QStringLiteral("No problems found in %1\n").arg(folder));

    const auto files = project::ProjectFiles::read(folder);
    // A reference into the content that files owns, so files has to live as long as it is used.
    const auto& scenes = files->content().story.chapters[0].scenes;
    // Three kinds of damage, one to a scene: a missing file, a file that is not RTF, and RTF whose
    // group is never closed.
    QFile::remove(folder + QStringLiteral("/scenes/") + scenes[0].FileName);
    projecttest::writeAll(folder + QStringLiteral("/scenes/") + scenes[1].FileName, "plain words");
    projecttest::writeAll(folder + QStringLiteral("/scenes/") + scenes[2].FileName,
                          "{\\rtf1 {\\b unclosed");
    // Taken after the damage is done, so the comparison at the end sees only what check itself
    // does.
    const auto before = projecttest::snapshot(folder);
    const Run damaged = run({QStringLiteral("check"), folder});
    QCOMPARE(damaged.exitCode, 1);
    const QStringList lines = damaged.out.split(u'\n', Qt::SkipEmptyParts);
    // One line per damaged scene, in scene order, which lets the checks below go by index. The
    // findings go to stdout and the summary to stderr.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].contains(QStringLiteral("has no file scenes/%1").arg(scenes[0].FileName)));
    QVERIFY(lines[1].contains(QStringLiteral("is not RTF; it is read as plain text")));
    QVERIFY2(lines[2].startsWith(QStringLiteral("scenes/%1: ").arg(scenes[2].FileName)),
             qPrintable(lines[2]));
    QCOMPARE(damaged.err, QStringLiteral("quillary: 3 problem(s) found in %1\n").arg(folder));
    QCOMPARE(projecttest::snapshot(folder), before);  // check changes nothing
}

// Two chapters of one scene each, "Text of scene 1." and "Text of scene 2.".
void TestCli::makeBook(const QString& folder) {
    project::Project p;
    p.create(folder, {QStringLiteral("Book"), QStringLiteral("Me"), 2, 1, 1, 1, 1});
    // Counts on across the chapters, so the only scene of chapter 2 is number 2.
    int n = 0;
    for (const model::ChapterEntry& e : p.story().chapters) {
        for (const TScene& s : e.scenes) {
            QTextDocument document;
            document.setPlainText(QStringLiteral("Text of scene %1.").arg(++n));
            p.saveText(s.Id, document);
        }
    }
    p.save(p.story());
    p.close();
}

// Chapter 1 holds "Arrival, \"late\"", told from Zoë's viewpoint on
// 1889-10-02 at 18:30 and naming her, the Harbour and her alias; and
// "Quiet", naming no one, on "Day 4". Chapter 2 holds "Storm", naming Tobias
// at the Harbour. The third character, location and item appear nowhere.
void TestCli::makeCastBook(const QString& folder) {
    project::Project p;
    p.create(folder, {QStringLiteral("Cast"), QStringLiteral("Me"), 2, 2, 3, 1, 1});
    // Works on a copy; nothing reaches the project until save(data) below.
    model::StoryData data = p.story();
    data.characters[0].ShortName = QStringLiteral("Zoë");
    data.characters[0].Aliases = QStringLiteral("the captain");
    data.characters[1].ShortName = QStringLiteral("Tobias");
    data.locations[0].ShortName = QStringLiteral("Harbour");
    TScene& arrival = data.chapters[0].scenes[0];
    // The comma and the quotes are what a CSV writer has to quote; the line break in the
    // description below tests the same for a cell of several lines.
    arrival.Name = QStringLiteral("Arrival, \"late\"");
    arrival.Goal = 1500;
    // In order: viewpoint, date, time, the free text for when, left empty here, and the
    // description.
    arrival.Details = {
        data.characters[0].Id, {1889, 10, 2}, {18, 30}, {}, QStringLiteral("Two\nlines")};
    TScene& quiet = data.chapters[0].scenes[1];
    quiet.Name = QStringLiteral("Quiet");
    quiet.Details.When = QStringLiteral("Day 4");
    data.chapters[1].scenes[0].Name = QStringLiteral("Storm");
    // Drops the second scene of chapter 2, leaving three in the book. arrival and quiet refer to
    // scenes of chapter 1, whose list is not resized, so they stay valid.
    data.chapters[1].scenes.resize(1);
    p.save(data);
    // In the same order as ids below. By words they hold 8, 2 and 4, the numbers that the outline
    // and stats tests expect.
    const QString texts[] = {QStringLiteral("Zoë sails from the Harbour. The captain waits."),
                             QStringLiteral("Nobody here."),
                             QStringLiteral("Tobias at the Harbour.")};
    const int ids[] = {arrival.Id, quiet.Id, data.chapters[1].scenes[0].Id};
    for (int i = 0; i < 3; ++i) {
        QTextDocument document;
        document.setPlainText(texts[i]);
        p.saveText(ids[i], document);
    }
    p.close();
}

void TestCli::outlineFormatsReadBack_data() {
    // A row that writes a file must spell it as "--output" and then the name: the test looks for
    // that exact argument, and would take --output=FILE for a run to standard output.
    QTest::addColumn<QStringList>("args");  // after the project
    QTest::addColumn<QString>("reader");
    QTest::newRow("csv to standard output") << QStringList{"--format", "csv"} << "csv";
    QTest::newRow("csv by the suffix") << QStringList{"--output", "o.csv"} << "csv";
    QTest::newRow("html") << QStringList{"--format=html", "--output", "o.htm"} << "html";
    QTest::newRow("odt") << QStringList{"--output", "o.odt", "--format", "odt"} << "odt";
}

// Every scene in book order with its chapter, details and cast, as a
// spreadsheet, a browser and a word processor's reader see them.
void TestCli::outlineFormatsReadBack() {
    QFETCH(QStringList, args);
    QFETCH(QString, reader);
    // Ends only the odt row; the others do not depend on pandoc.
    if (reader == QLatin1String("odt") && QStandardPaths::findExecutable("pandoc").isEmpty())
        QSKIP("pandoc is not installed");
    makeCastBook(temp_->filePath(QStringLiteral("Cast")));
    const Run r = run(QStringList{"outline", "Cast"} + args);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const qsizetype at = args.indexOf(QStringLiteral("--output"));
    const QString file = at < 0 ? QString() : temp_->filePath(args[at + 1]);
    // Without --output the table itself is on stdout. With it stdout holds just the message, and
    // the bytes are replaced by those of the file.
    QByteArray bytes = r.out.toUtf8();
    if (!file.isEmpty()) {
        QCOMPARE(r.out, QStringLiteral("Wrote the outline of 3 scene(s) to %1\n").arg(file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    outlinereaders::Table table;
    if (reader == QLatin1String("csv")) {
        const auto csv = outlinereaders::parseCsv(bytes);
        QVERIFY(csv);
        table = *csv;
    } else if (reader == QLatin1String("html")) {
        for (const QStringList& row : outlinereaders::htmlTable(QString::fromUtf8(bytes)))
            if (row.size() > 1) table << row;  // chapters head their scenes in a row of one cell
    } else {
        // Takes the path, not the bytes, so the odt row always has to name an output file.
        const auto odt = outlinereaders::odtTable(file);
        QVERIFY(odt);
        table = *odt;
    }
    // The heading row and the three scenes.
    QCOMPARE(table.size(), 4);
    QCOMPARE(table[0], (QStringList{"Chapter", "Scene", "Short Desc", "Status", "Viewpoint", "Date",
                                    "When", "Words", "Goal", "Cast", "Description"}));
    // Zoë is named in the text both by name and by alias but appears once in the cast. Date and
    // time share a cell, and "ShortDesc" is the text a new scene starts with.
    QCOMPARE(table[1],
             (QStringList{"Chapter 1", "Arrival, \"late\"", "ShortDesc", "Outline", "Zoë",
                          "1889-10-02 18:30", "", "8", "1500", "Zoë, Harbour", "Two\nlines"}));
    // Stops before the description. What the scene lacks, viewpoint, date, goal and cast, comes
    // out as empty cells and not as 0 or a placeholder.
    QCOMPARE(table[2].mid(0, 10), (QStringList{"Chapter 1", "Quiet", "ShortDesc", "Outline", "", "",
                                               "Day 4", "2", "", ""}));
    QCOMPARE(table[3][9], QStringLiteral("Tobias, Harbour"));
}

// The words as before, and beside them each scene's viewpoint, date and
// cast, and the scenes of each bible record.
void TestCli::statsNamesViewpointsDatesAndCasts() {
    const QString folder = temp_->filePath(QStringLiteral("Cast"));
    makeCastBook(folder);
    const Run r = run({QStringLiteral("stats"), folder});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const QJsonObject stats = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(stats.value("words").toInt(), 8 + 2 + 4);
    const QJsonArray chapters = stats.value("chapters").toArray();
    const QJsonObject arrival = chapters[0].toObject().value("scenes").toArray()[0].toObject();
    QCOMPARE(arrival.value("words").toInt(), 8);
    QCOMPARE(arrival.value("viewpoint").toString(), QStringLiteral("Zoë"));
    QCOMPARE(arrival.value("date").toString(), QStringLiteral("1889-10-02 18:30"));
    QCOMPARE(arrival.value("cast").toArray(), (QJsonArray{"Zoë", "Harbour"}));
    const QJsonObject quiet = chapters[0].toObject().value("scenes").toArray()[1].toObject();
    // The key has to be there with the value null: for a missing key QJsonObject::value() gives an
    // undefined value, and isNull() is false for that.
    QVERIFY(quiet.value("viewpoint").isNull());
    QVERIFY(quiet.value("date").isNull());
    QCOMPARE(quiet.value("when").toString(), QStringLiteral("Day 4"));
    QCOMPARE(quiet.value("cast").toArray(), QJsonArray());

    const QJsonObject bible = stats.value("bible").toObject();
    // Gives the name of record i of a kind followed by the names of its scenes, so a list of one
    // entry means a record that appears in no scene. A missing record gives an empty name and
    // fails the comparison.
    const auto scenesOf = [&bible](const char* kind, int i) {
        const QJsonObject record = bible.value(QLatin1String(kind)).toArray()[i].toObject();
        QStringList names{record.value("name").toString()};
        for (const QJsonValue& s : record.value("scenes").toArray())
            names << s.toObject().value("name").toString();
        return names;
    };
    QCOMPARE(scenesOf("characters", 0), (QStringList{"Zoë", "Arrival, \"late\""}));
    QCOMPARE(scenesOf("characters", 1), (QStringList{"Tobias", "Storm"}));
    // Never renamed by makeCastBook(), so it keeps the name it was created with; those names count
    // from 0, hence "Character 2" for the third.
    QCOMPARE(scenesOf("characters", 2), QStringList{"Character 2"});
    // A place named in two chapters lists both scenes, in book order.
    QCOMPARE(scenesOf("locations", 0), (QStringList{"Harbour", "Arrival, \"late\"", "Storm"}));
    QCOMPARE(scenesOf("items", 0), QStringList{"Item 0"});
}

// The Output options come from the settings file; flags override them. An
// existing file is replaced only when asked to.
void TestCli::exportTakesTheSettingsAndFlags() {
    // The settings leave scene headings out, which the runs below first override with a flag and
    // then let stand.
    writeSettings("[Output]\nChapterShow=1\nSceneShow=0\n");
    makeBook(temp_->filePath(QStringLiteral("Book")));
    const Run r =
        run({"export", "Book", "--output", "book.txt", "--no-title-page", "--scene-numbers"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("Exported 2 chapter(s) to %1\n")
                        .arg(temp_->filePath(QStringLiteral("book.txt"))));
    // Blank lines are dropped, so the test fixes the text and its order but not the spacing.
    QStringList lines = QString::fromUtf8(projecttest::readAll(temp_->filePath("book.txt")))
                            .split(u'\n', Qt::SkipEmptyParts);
    // --scene-numbers wins over SceneShow=0 and brings the scene headings with their short
    // descriptions. The numbers start again in each chapter: the scene named "Scene 2" is number 1
    // of chapter 2.
    QCOMPARE(lines, (QStringList{"1. Chapter 1", "ShortDesc", "1. Scene 1", "ShortDesc",
                                 "Text of scene 1.", "2. Chapter 2", "ShortDesc", "1. Scene 2",
                                 "ShortDesc", "Text of scene 2."}));

    // The same file once more without --overwrite, which has to be refused.
    const Run again = run({"export", "Book", "--output", "book.txt"});
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.err.contains("book.txt exists; give --overwrite to replace it"),
             qPrintable(again.err));
    const Run replaced =
        run({"export", "Book", "--output", "book.txt", "--overwrite", "--no-chapter-numbers"});
    QCOMPARE(replaced.exitCode, 0);
    lines = QString::fromUtf8(projecttest::readAll(temp_->filePath("book.txt")))
                .split(u'\n', Qt::SkipEmptyParts);
    // The flags of the first run have left no trace: the title page is back and the scene headings
    // are gone, as the settings say. Without chapter numbers the chapters' short descriptions are
    // gone too.
    QCOMPARE(lines, (QStringList{"Book", "Me", "Chapter 1", "Text of scene 1.", "Chapter 2",
                                 "Text of scene 2."}));

    // A preset wherever it stands, changed by the flags around it.
    const Run preset =
        run({"export", "Book", "--output", "book.txt", "--overwrite", "--contact=Me, 1 Lane",
             "--preset", "manuscript", "--contact", "me@example.org", "--no-chapter-numbers"});
    QCOMPARE(preset.exitCode, 0);
    lines = QString::fromUtf8(projecttest::readAll(temp_->filePath("book.txt")))
                .split(u'\n', Qt::SkipEmptyParts);
    // Both --contact values appear, in the order given, though the preset stands between them: it
    // does not clear what came before it. The scenes hold only a few words, so the count on the
    // title page is a rounded one.
    QCOMPARE(lines.mid(0, 5),
             (QStringList{"Me, 1 Lane", "me@example.org", "about 100 words", "Book", "Me"}));
}

// The book never goes over the project's own files, however the path is
// spelt and even with --overwrite; beside them and under a new name it goes.
void TestCli::exportNeverOverOwnFiles() {
    QFETCH(QString, output);
    QFETCH(QString, link);
    QFETCH(QString, refusal);
    const QString folder = temp_->filePath(QStringLiteral("Book"));
    makeBook(folder);
    // May change refusal as well as the path. The snapshot is taken afterwards, so whatever is set
    // up here belongs to the state that must not change.
    output = owncases::prepare(temp_->path(), output, link, &refusal);
    const QMap<QString, QByteArray> before = projecttest::snapshot(folder);

    // The format is fixed because the output may have any name, and --overwrite is given so that a
    // refusal cannot come merely from the file existing.
    const Run r = run({"export", "Book", "--output", output, "--format", "txt", "--overwrite"});
    QMap<QString, QByteArray> after = projecttest::snapshot(folder);
    // An empty refusal marks a row in which the export has to succeed.
    if (refusal.isEmpty()) {
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        // Follows links to the file really written, which is then taken out of the second
        // snapshot. Both paths are made canonical, or the relative name would not match the key.
        // For a file outside the project the name begins with "../" and nothing is removed.
        const QString written = QFileInfo(temp_->filePath(output)).canonicalFilePath();
        QVERIFY(projecttest::readAll(written).contains("Text of scene 2."));
        after.remove(QDir(QFileInfo(folder).canonicalFilePath()).relativeFilePath(written));
    } else {
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Cannot export to ")) && r.err.contains(refusal),
                 qPrintable(r.err));
        QCOMPARE(r.out, QString());
    }
    // Holds for both outcomes: a refused export changes nothing, and a successful one adds or
    // replaces nothing but its own output.
    QCOMPARE(after, before);
    // The project still opens, with its texts.
    QCOMPARE(project::ProjectFiles::read(folder)->problems(), QStringList());
}

// The class with Q_OBJECT is defined in this .cpp and not in a header, so the moc output has to be
// included after it.
QTEST_MAIN(TestCli)
#include "test_cli.moc"
