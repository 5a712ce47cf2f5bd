/*
 * Carries out the commands that work without a window and reads the arguments of the one that
 * opens it. runCommand recognises the first argument, builds a Headless application and hands the
 * remaining arguments to the command's function, which parses them, does the work and returns the
 * exit code. Mistakes in the command line go through usageError and give 2, while project and
 * export exceptions are caught inside the commands here and give 1. Results go to stdout, notes
 * and errors to stderr, so JSON or a table can be piped. When the first argument is no command,
 * windowArguments reads the line for the window.
 */
#include "app/cli.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "app/help.h"
#include "app/importcommand.h"
#include "config/exportoptions.h"
#include "config/settingsstore.h"
#include "editor/appearances.h"
#include "export/exporter.h"
#include "export/outlinetable.h"
#include "model/story.h"
#include "platform/durablefile.h"
#include "platform/translations.h"
#include "project/files.h"
#include "project/inspect.h"
#include "project/project.h"

namespace cli {

namespace {

// Adds no newline, so callers end their own text. fputs stops at a zero byte, so binary output has
// to go another way, as outline does with fwrite.
void out(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
}

// Unlike out, adds the newline itself along with the program's prefix, so the text passed in has
// no line break at its end.
void err(const QString& text) {
    std::fputs(("quillary: " + text + u'\n').toUtf8().constData(), stderr);
}

// Returns the exit code so that a caller can report and leave in one statement. The hint about
// --help is added here; the text passed in names only the mistake.
int usageError(const QString& text) {
    err(QCoreApplication::translate("Cli", "%1 (quillary --help shows the commands)").arg(text));
    return 2;
}

// The commands that read or write files run headless, whatever the display.
// Documents need the GUI application (fonts); counting words and finding
// names need none, and start faster without it.
struct Headless {
    // argc is taken by reference because Qt's application object goes on referring to it for as
    // long as it lives. The int passed in must outlive this object, as runCommand's own parameter
    // does.
    Headless(int& argc, char** argv, bool documents) {
        if (documents) {
            // Qt picks its platform plugin while QGuiApplication is being constructed, so the
            // variable has to be set before that; set afterwards it would have no effect.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        // Qt installs translators on the application object, so this comes after either kind has
        // been made.
        platform::installTranslations();
    }
    // The base class pointer serves both kinds: QObject's destructor is virtual, so a
    // QGuiApplication is destroyed in full through it.
    std::unique_ptr<QCoreApplication> app;
};

// The settings file as it stands, for the commands that run without a window.
settings::Settings storedSettings() {
    // Read anew on each call. new and export start from these values and lay their own options
    // over them.
    return config::SettingsStore::read(config::SettingsStore::path());
}

// Reads args[i] when it is one of `flags`, given as "--flag VALUE" (i then
// moves past the value) or "--flag=VALUE", into that flag's string.
enum class FlagRead { Other, Read, NoValue };
// Other leaves i and the strings alone, so the caller can try the argument as something else.
// NoValue means the flag was the last argument. A flag given twice keeps the later value.
FlagRead readValueFlag(const QStringList& args, qsizetype& i,
                       std::initializer_list<std::pair<QLatin1String, QString*>> flags) {
    // Refers to the list element, not to position i, so it still names the flag after i has moved
    // on to the value. The callers hold the same kind of reference for their messages.
    const QString& a = args[i];
    for (const auto& [flag, value] : flags) {
        if (a == flag) {
            // Whatever follows is the value, even when it begins with a dash: --output -x names
            // the file -x.
            if (i + 1 >= args.size()) return FlagRead::NoValue;
            *value = args[++i];
            return FlagRead::Read;
        }
        // The size test keeps a[flag.size()] within the string. In --output=a.csv position 8 is
        // the equals sign and the value starts at 9; --outputs has an s at 8 and is left as Other.
        // --output= counts as Read with an empty value.
        if (a.size() > flag.size() && a.startsWith(flag) && a[flag.size()] == u'=') {
            *value = a.mid(flag.size() + 1);
            return FlagRead::Read;
        }
    }
    return FlagRead::Other;
}

// All arguments are parsed before the project is created, so a usage error leaves nothing on disk.
// Only then are the stored defaults loaded and overlaid with the given name and author.
int newProject(const QStringList& args) {
    QString folder;
    // Optional rather than plain strings, so that an empty --name can be told from none: the empty
    // one still replaces the default.
    std::optional<QString> name, author;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Stays null unless the argument was --name or --author, which is how the tests after the
        // inner loop know whether it has been used.
        std::optional<QString>* option = nullptr;
        QString value;
        for (auto [flag, target] : {std::pair{QStringLiteral("--name"), &name},
                                    std::pair{QStringLiteral("--author"), &author}}) {
            if (a == flag) {
                if (i + 1 >= args.size())
                    return usageError(
                        QCoreApplication::translate("Cli", "%1 needs a value").arg(flag));
                option = target;
                value = args[++i];
            } else if (a.startsWith(flag + u'=')) {
                option = target;
                value = a.mid(flag.size() + 1);
            }
        }
        // A matched option must be caught first, or the dash test would call it unknown. A lone
        // "-" passes that test and becomes the folder.
        if (option) {
            *option = value;
        } else if (a.startsWith(u'-') && a != QLatin1String("-")) {
            return usageError(QCoreApplication::translate("Cli", "unknown option %1").arg(a));
        } else if (folder.isEmpty()) {
            folder = a;
        } else {
            return usageError(QCoreApplication::translate("Cli", "new takes one folder"));
        }
    }
    if (folder.isEmpty())
        return usageError(QCoreApplication::translate("Cli", "new needs a folder"));
    project::NewProjectDefaults defaults = newProjectDefaults(storedSettings());
    if (name) defaults.name = *name;
    if (author) defaults.author = *author;
    try {
        project::Project p;
        p.create(folder, defaults);
        // The name and folder are read back from the project and not from the arguments, since the
        // name may have come from the defaults.
        out(QCoreApplication::translate("Cli", "Created the project \"%1\" in %2")
                .arg(p.info().name, p.folder()) +
            u'\n');
        p.close();
    } catch (const project::ProjectError& e) {
        err(e.text());
        return 1;
    }
    return 0;
}

// The scenes of each bible record, in book order: named in the text or, for
// a character, told from its viewpoint.
QJsonObject bibleScenes(const std::vector<exporter::OutlineRow>& rows,
                        const model::StoryData& story) {
    // Generic, so any list will do whose records have an Id and a ShortName. All three lists are
    // looked up in the same castIds, so an id has to stand for one record across characters,
    // locations and items.
    const auto kind = [&rows](const auto& records) {
        QJsonArray out;
        for (const auto& r : records) {
            QJsonArray scenes;
            // The rows are scanned again for each record, so the cost is records times rows. A
            // record that no scene has in its cast still gets an entry, with an empty list.
            for (const exporter::OutlineRow& row : rows)
                if (std::find(row.castIds.begin(), row.castIds.end(), r.Id) != row.castIds.end())
                    scenes.append(QJsonObject{{"id", row.sceneId}, {"name", row.name}});
            out.append(QJsonObject{{"id", r.Id}, {"name", r.ShortName}, {"scenes", scenes}});
        }
        return out;
    };
    return {{"characters", kind(story.characters)},
            {"locations", kind(story.locations)},
            {"items", kind(story.items)}};
}

// The outline of a project on disk, with the words and casts its texts hold
// now; `counts` gets the words by chapter. Each scene file is read and
// parsed once for both.
std::vector<exporter::OutlineRow> outlineOf(const project::ProjectFiles& files,
                                            std::vector<project::ChapterWords>& counts) {
    // Built before the texts are read, because eachText looks the names up while wordCounts goes
    // through the scenes.
    editor::NameIndex names;
    names.build(editor::bibleNames(files.content().story));
    std::map<int, editor::Cast> casts;
    // Left empty when the bible has no names, so the texts are counted without a search and casts
    // stays empty too.
    std::function<void(int, QStringView)> eachText;
    if (!names.isEmpty())
        eachText = [&](int id, QStringView text) { editor::addCast(names, id, text, casts); };
    // Fills two results: the counts it returns and, through eachText, casts. outlineRows has to
    // come after it, or the rows would be made without their casts.
    counts = project::wordCounts(files, eachText);
    std::vector<exporter::OutlineRow> rows =
        exporter::outlineRows(files.content().story, editor::castIds(casts));
    // The counts are nested by chapter and the rows are flat, so the words go through a map by
    // scene id. A scene 7 of 1200 words becomes words[7] = 1200 and ends in the row whose sceneId
    // is 7.
    std::map<int, int> words;
    for (const project::ChapterWords& c : counts)
        for (const project::SceneWords& s : c.scenes) words[s.id] = s.words;
    // A row whose scene was not counted keeps the words outlineRows gave it.
    for (exporter::OutlineRow& row : rows)
        if (const auto it = words.find(row.sceneId); it != words.end()) row.words = it->second;
    return rows;
}

// The JSON is printed in one go at the very end, so a ProjectError on the way leaves stdout empty
// instead of holding half an object.
int stats(const QString& path) {
    try {
        // The scene files are read as they are reached and kept by none.
        const auto files = project::ProjectFiles::read(project::projectFolderOf(path), false,
                                                       project::ProjectFiles::Reading::EachUse);
        std::vector<project::ChapterWords> counts;
        const std::vector<exporter::OutlineRow> rows = outlineOf(*files, counts);
        const model::StoryData& story = files->content().story;
        // Late problems turn up as the scene files are read, so they are taken after outlineOf has
        // gone through the texts. They do not change the exit code.
        for (const QString& problem : files->problems() + files->takeLateProblems())
            err(QCoreApplication::translate("Cli", "note: %1").arg(problem));
        // Points into rows, which is const and outlives the map. Rows added later could move the
        // elements and leave the pointers dangling.
        std::map<int, const exporter::OutlineRow*> rowOf;
        for (const exporter::OutlineRow& row : rows) rowOf[row.sceneId] = &row;
        QJsonArray chapters;
        int total = 0;
        for (const project::ChapterWords& c : counts) {
            QJsonArray scenes;
            for (const project::SceneWords& s : c.scenes) {
                QJsonObject scene{{"id", s.id}, {"name", s.name}, {"words", s.words}};
                // A counted scene without a row gets only id, name and words; the keys added below
                // are then absent, not null.
                if (const auto it = rowOf.find(s.id); it != rowOf.end()) {
                    const exporter::OutlineRow& row = *it->second;
                    // -1 stands for no viewpoint. A missing viewpoint or date is written as null,
                    // so a reader of the JSON finds the key either way.
                    scene.insert("viewpoint",
                                 row.viewpointId == -1 ? QJsonValue() : QJsonValue(row.viewpoint));
                    scene.insert("date", row.dateText().isEmpty() ? QJsonValue()
                                                                  : QJsonValue(row.dateText()));
                    scene.insert("when", row.when);
                    scene.insert("cast", QJsonArray::fromStringList(row.cast));
                }
                scenes.append(scene);
            }
            chapters.append(QJsonObject{
                {"id", c.id}, {"name", c.name}, {"words", c.words}, {"scenes", scenes}});
            // Adds up the chapters' own figures, so the total agrees with the chapters printed.
            total += c.words;
        }
        const QJsonObject result{{"name", files->content().info.name},
                                 {"author", files->content().info.author},
                                 {"words", total},
                                 {"chapters", chapters},
                                 {"bible", bibleScenes(rows, story)}};
        // QJsonObject keeps its keys sorted by name, so the order in the output does not follow
        // the insertions above.
        out(QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented)));
    } catch (const project::ProjectError& e) {
        err(e.text());
        return 1;
    }
    return 0;
}

// quillary outline PROJECT --format F [--output FILE]: the table of scenes,
// to the file or to standard output.
int outline(const QStringList& args) {
    QString projectPath, output, formatName;
    bool overwrite = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const FlagRead read = readValueFlag(
            args, i,
            {{QLatin1String("--output"), &output}, {QLatin1String("--format"), &formatName}});
        if (read == FlagRead::NoValue)
            return usageError(QCoreApplication::translate("Cli", "%1 needs a value").arg(a));
        if (read == FlagRead::Read) continue;
        if (a == QLatin1String("--overwrite")) {
            overwrite = true;
        } else if (a.startsWith(u'-') && a != QLatin1String("-")) {
            return usageError(QCoreApplication::translate("Cli", "unknown option %1").arg(a));
        } else if (projectPath.isEmpty()) {
            projectPath = a;
        } else {
            return usageError(QCoreApplication::translate("Cli", "outline takes one project"));
        }
    }
    if (projectPath.isEmpty())
        return usageError(QCoreApplication::translate("Cli", "outline needs a project"));
    // The format comes from --format or from the suffix of the output file. Standard output has no
    // suffix, so there --format is required.
    if (formatName.isEmpty() && output.isEmpty())
        return usageError(
            QCoreApplication::translate("Cli", "outline needs --format csv, html or odt"));
    // --format wins over the suffix: --format csv --output table.txt writes CSV into table.txt.
    const std::optional<exporter::OutlineFormat> format =
        formatName.isEmpty() ? exporter::outlineFormatOfFile(output)
                             : exporter::outlineFormatByName(formatName);
    if (!format)
        return usageError(
            formatName.isEmpty()
                ? QCoreApplication::translate("Cli",
                                              "give --format: the suffix of %1 names no format")
                      .arg(output)
                : QCoreApplication::translate("Cli", "unknown format %1 (csv, html, odt)")
                      .arg(formatName));
    try {
        const QString folder = project::projectFolderOf(projectPath);
        // The path is made absolute once, so the check, the exists test, the write and the
        // messages agree on one file. Both tests come before the project is read, so a refusal
        // costs no work.
        if (!output.isEmpty()) {
            output = QDir::current().absoluteFilePath(output);
            exporter::checkOutput(folder, output);
            if (QFileInfo::exists(output) && !overwrite) {
                err(QCoreApplication::translate("Cli", "%1 exists; give --overwrite to replace it")
                        .arg(output));
                return 1;
            }
        }
        const auto files = project::ProjectFiles::read(folder);
        for (const QString& problem : files->problems())
            err(QCoreApplication::translate("Cli", "note: %1").arg(problem));
        std::vector<project::ChapterWords> counts;
        const std::vector<exporter::OutlineRow> rows = outlineOf(*files, counts);
        const QByteArray bytes = exporter::outlineBytes(rows, *format, files->content().info.name);
        // Written by length because an ODT is a ZIP archive and can hold zero bytes, where fputs
        // would stop. No message follows, so standard output carries the table alone.
        if (output.isEmpty()) {
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            return 0;
        }
        // An empty result means the file was written; any other text is the problem to show.
        if (const QString problem = platform::writeFileDurably(output, bytes); !problem.isEmpty()) {
            err(problem);
            return 1;
        }
        // Each arg call fills the lowest number still in the string. The path goes in last, so a
        // file name that itself holds something like %1 is not filled again.
        out(QCoreApplication::translate("Cli", "Wrote the outline of %1 scene(s) to %2")
                .arg(rows.size())
                .arg(output) +
            u'\n');
    } catch (const project::ProjectError& e) {
        err(e.text());
        return 1;
    } catch (const exporter::ExportError& e) {
        err(e.text());
        return 1;
    }
    return 0;
}

// Exit code 1 covers both problems found and a project that could not be checked. The problems go
// to stdout, one a line, and their count to stderr.
int check(const QString& path) {
    try {
        const QString folder = project::projectFolderOf(path);
        const QStringList problems = project::checkProject(folder);
        if (problems.isEmpty()) {
            out(QCoreApplication::translate("Cli", "No problems found in %1").arg(folder) + u'\n');
            return 0;
        }
        for (const QString& problem : problems) out(problem + u'\n');
        err(QCoreApplication::translate("Cli", "%1 problem(s) found in %2")
                .arg(problems.size())
                .arg(folder));
        return 1;
    } catch (const project::ProjectError& e) {
        err(e.text());
        return 1;
    }
}

// The export options with a value: "--name VALUE" or "--name=VALUE". False
// with the usage error's text when the value makes no sense.
bool valueOption(const QString& name, const QString& value, exporter::ExportOptions& o,
                 QString* error) {
    // Starts true for the options that take any text. After false the caller has to give up the
    // whole set, since a refused value may already have changed o, as with paragraphs.
    bool ok = true;
    if (name == QLatin1String("page-size")) {
        ok = exporter::setPageSize(o, value);
    } else if (name == QLatin1String("margin")) {
        const double mm = value.toDouble(&ok);
        ok = ok && mm >= 0 && mm <= 60;
        if (ok) o.margin = mm;
    } else if (name == QLatin1String("line-spacing")) {
        const double n = value.toDouble(&ok);
        ok = ok && n >= 0.5 && n <= 4;
        if (ok) o.lineSpacing = n;
    } else if (name == QLatin1String("font")) {
        ok = !value.trimmed().isEmpty();
        o.normal.family = value.trimmed();
    } else if (name == QLatin1String("font-size")) {
        // Whole points only: 12 passes, 11.5 already fails in toInt and 5 fails the range.
        const int points = value.toInt(&ok);
        ok = ok && points >= 6 && points <= 50;
        if (ok) o.normal.points = points;
    } else if (name == QLatin1String("paragraphs")) {
        ok = value == QLatin1String("indented") || value == QLatin1String("spaced");
        o.indentParagraphs = value == QLatin1String("indented");
    } else if (name == QLatin1String("scene-separator")) {
        o.sceneSeparator = value;
    } else if (name == QLatin1String("contact")) {
        // Appends, so each further --contact adds a line, in the order given.
        o.contactLines << value;
    } else {
        // Reached for preset, which exportProject has applied before its second loop; the value
        // only has to be stepped over there, so it counts as fine.
        return true;
    }
    // This form of arg fills both places in one pass, so a percent sign in the user's value is
    // left alone.
    if (!ok) *error = QCoreApplication::translate("Cli", "--%1 cannot be %2").arg(name, value);
    return ok;
}

// Builds the options in layers: stored settings, then presets, then single options in the order
// given. The project is opened only once the whole command line makes sense.
int exportProject(const QStringList& args) {
    exporter::ExportOptions options = exportOptions(storedSettings());
    // The preset first, whatever its place: the other options change it.
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString name;
        // A --preset at the end of the line has no value and is passed over; the second loop
        // reports it. In the joined form the name starts at 9, the length of "--preset=".
        if (args[i] == QLatin1String("--preset") && i + 1 < args.size())
            name = args[i + 1];
        else if (args[i].startsWith(QLatin1String("--preset=")))
            name = args[i].mid(9);
        else
            continue;
        // Applied to the options so far, so with two presets the second works on the result of the
        // first.
        const std::optional<exporter::ExportOptions> preset = exporter::applyPreset(name, options);
        if (!preset)
            return usageError(QCoreApplication::translate("Cli", "unknown preset %1 (%2)")
                                  .arg(name, exporter::presetNames().join(QStringLiteral(", "))));
        options = *preset;
    }
    QString projectPath, output, formatName;
    bool overwrite = false;
    // Each name makes two flags that set one member through its pointer: --justify makes
    // options.justify true, --no-justify makes it false.
    const std::pair<const char*, bool exporter::ExportOptions::*> switches[] = {
        {"chapter-numbers", &exporter::ExportOptions::chapterNumbers},
        {"scene-numbers", &exporter::ExportOptions::sceneNumbers},
        {"unused-chapters", &exporter::ExportOptions::unusedChapters},
        {"unused-scenes", &exporter::ExportOptions::unusedScenes},
        {"justify", &exporter::ExportOptions::justify},
        {"chapter-pages", &exporter::ExportOptions::chapterOnNewPage},
        {"page-numbers", &exporter::ExportOptions::pageNumbers},
        {"running-header", &exporter::ExportOptions::runningHeader},
        {"word-count", &exporter::ExportOptions::wordCount},
        {"bible", &exporter::ExportOptions::bible}};
    // The names valueOption handles, plus preset. A new one belongs in both places: missing here
    // it is refused as unknown, missing there its value is accepted and ignored.
    const QStringList valued{"preset",    "page-size",  "margin",          "line-spacing", "font",
                             "font-size", "paragraphs", "scene-separator", "contact"};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a.startsWith(QLatin1String("--"))) {
            // Only the part before the first equals sign is the name. Later ones stay in the
            // value: --contact=a=b gives contact and a=b.
            const QString name = a.mid(2).section(u'=', 0, 0);
            if (valued.contains(name)) {
                QString value;
                if (a.contains(u'=')) {
                    value = a.section(u'=', 1);
                } else if (i + 1 < args.size()) {
                    value = args[++i];
                } else {
                    return usageError(
                        QCoreApplication::translate("Cli", "%1 needs a value").arg(a));
                }
                QString error;
                if (!valueOption(name, value, options, &error)) return usageError(error);
                continue;
            }
        }
        bool known = false;
        for (const auto& [name, member] : switches) {
            if (a == QLatin1String("--") + QLatin1String(name)) {
                options.*member = true;
                known = true;
            } else if (a == QLatin1String("--no-") + QLatin1String(name)) {
                options.*member = false;
                known = true;
            }
        }
        if (known) continue;
        // Kept out of the switches because it has only the off form; without it the title page
        // follows the settings and the preset.
        if (a == QLatin1String("--no-title-page")) {
            options.titlePage = false;
        } else if (a == QLatin1String("--overwrite")) {
            overwrite = true;
        } else if (const FlagRead read = readValueFlag(args, i,
                                                       {{QLatin1String("--output"), &output},
                                                        {QLatin1String("--format"), &formatName}});
                   read != FlagRead::Other) {
            // Read needs nothing more, as the string is already stored. Handling both results here
            // keeps --output and --format from the dash test below, which would call them unknown.
            if (read == FlagRead::NoValue)
                return usageError(QCoreApplication::translate("Cli", "%1 needs a value").arg(a));
        } else if (a.startsWith(u'-') && a != QLatin1String("-")) {
            return usageError(QCoreApplication::translate("Cli", "unknown option %1").arg(a));
        } else if (projectPath.isEmpty()) {
            projectPath = a;
        } else {
            return usageError(QCoreApplication::translate("Cli", "export takes one project"));
        }
    }
    if (projectPath.isEmpty())
        return usageError(QCoreApplication::translate("Cli", "export needs a project"));
    // Unlike outline, export has no standard output form, so the file is needed even when --format
    // is given.
    if (output.isEmpty())
        return usageError(QCoreApplication::translate("Cli", "export needs --output FILE"));
    const std::optional<exporter::Format> format =
        formatName.isEmpty() ? exporter::formatOfFile(output) : exporter::formatByName(formatName);
    if (!format)
        return usageError(
            formatName.isEmpty()
                ? QCoreApplication::translate("Cli",
                                              "give --format: the suffix of %1 names no format")
                      .arg(output)
                : QCoreApplication::translate("Cli", "unknown format %1 (%2)")
                      .arg(formatName, exporter::formatNames().join(QStringLiteral(", "))));
    output = QDir::current().absoluteFilePath(output);
    try {
        const QString folder = project::projectFolderOf(projectPath);
        // Even with --overwrite, never over the project's own files.
        exporter::checkOutput(folder, output);
        if (QFileInfo::exists(output) && !overwrite) {
            err(QCoreApplication::translate("Cli", "%1 exists; give --overwrite to replace it")
                    .arg(output));
            return 1;
        }
        const auto files =
            project::ProjectFiles::read(folder, false, project::ProjectFiles::Reading::EachUse);
        const exporter::ExportResult result =
            exporter::exportProject(*files, *format, output, options);
        // With EachUse the scene files are read during the export itself, so their problems can be
        // collected only after it, together with the exporter's own.
        for (const QString& problem : files->takeLateProblems() + result.problems)
            err(QCoreApplication::translate("Cli", "note: %1").arg(problem));
        out(QCoreApplication::translate("Cli", "Exported %1 chapter(s) to %2")
                .arg(result.chapters)
                .arg(output) +
            u'\n');
    } catch (const project::ProjectError& e) {
        err(e.text());
        return 1;
    } catch (const exporter::ExportError& e) {
        err(e.text());
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<int> runCommand(int argc, char* argv[]) {
    if (argc < 2) return std::nullopt;
    // No application object exists yet, so the argument is decoded by hand. --help and --version
    // are answered without building one.
    const QString command = QString::fromLocal8Bit(argv[1]);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out(helpText());
        return 0;
    }
    if (command == QLatin1String("--version")) {
        out(QStringLiteral("Quillary %1\n").arg(project::programVersion()));
        return 0;
    }
    // Anything else is left to the window, which is how quillary ~/Novels/MyNovel gets there. A
    // project folder named like a command needs a path, such as ./stats.
    if (command != QLatin1String("new") && command != QLatin1String("stats") &&
        command != QLatin1String("check") && command != QLatin1String("export") &&
        command != QLatin1String("import") && command != QLatin1String("outline"))
        return std::nullopt;
    // A local that lives until the return, so the application outlasts the command. stats and
    // outline get the plain application; new, check, export and import get the offscreen one.
    const Headless headless(
        argc, argv, command != QLatin1String("stats") && command != QLatin1String("outline"));
    // Asked after Qt has taken out the options it handles itself. mid(2) drops the program name
    // and the command.
    const QStringList args = QCoreApplication::arguments().mid(2);
    if (command == QLatin1String("new")) return newProject(args);
    if (command == QLatin1String("export")) return exportProject(args);
    if (command == QLatin1String("import")) return importManuscripts(args);
    if (command == QLatin1String("outline")) return outline(args);
    // Only stats and check get this far, and both take exactly one argument.
    if (args.size() != 1)
        return usageError(QCoreApplication::translate("Cli", "%1 takes one project").arg(command));
    return command == QLatin1String("stats") ? stats(args[0]) : check(args[0]);
}

// Stops at the first mistake. With two projects both project and exitCode are set, so a caller has
// to look at exitCode first.
WindowStart windowArguments(const QStringList& arguments) {
    WindowStart start;
    bool optionsEnd = false;
    for (const QString& a : arguments.mid(1)) {
        // Only the first -- ends the options. In quillary -- -draft, the second argument is no
        // longer tested for a dash and becomes the project.
        if (!optionsEnd && a == QLatin1String("--")) {
            optionsEnd = true;
        } else if (!optionsEnd && a.startsWith(u'-') && a != QLatin1String("-")) {
            start.exitCode =
                usageError(QCoreApplication::translate("Cli", "unknown option %1").arg(a));
            return start;
        } else if (start.project.isEmpty()) {
            // Absolute, so a later change of the working directory does not matter: ../b given in
            // /home/a becomes /home/b.
            start.project = QDir::cleanPath(QDir::current().absoluteFilePath(a));
        } else {
            start.exitCode =
                usageError(QCoreApplication::translate("Cli", "one project at a time"));
            return start;
        }
    }
    return start;
}

}  // namespace cli
