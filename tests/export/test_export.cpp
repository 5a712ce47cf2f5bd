// Export: every format read back by a real reader (pandoc, pdftotext,
// epubcheck, our RTF reader) for the headings, the text in order and its
// formats; the Output options against which headings and scenes appear;
// damaged projects, cancel and errors.

#include <QFontDatabase>
#include <QPalette>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

#include "export/exporter.h"
#include "export/writers.h"
#include "formats/paragraphmodel.h"
#include "formats/rtfreader.h"
#include "project/files.h"
#include "project/project.h"
#include "tests/export/pdfpage.h"
#include "tests/project/projectfixture.h"

using exporter::ExportOptions;
using exporter::Format;

namespace {

// A scene with every format the export keeps, its lines marked by `tag`.
void sceneText(QTextDocument* document, const QString& tag) {
    document->clear();
    QTextCursor c(document);
    QTextCharFormat plain, bold, italic, underline, strike;
    bold.setFontWeight(QFont::Bold);
    italic.setFontItalic(true);
    underline.setFontUnderline(true);
    strike.setFontStrikeOut(true);
    c.insertText(tag + QStringLiteral(" opens with "), plain);
    c.insertText(QStringLiteral("bold"), bold);
    c.insertText(QStringLiteral(" and "), plain);
    c.insertText(QStringLiteral("italic"), italic);
    c.insertText(QStringLiteral(" then "), plain);
    c.insertText(QStringLiteral("underlined"), underline);
    c.insertText(QStringLiteral(" and "), plain);
    c.insertText(QStringLiteral("struck"), strike);
    c.insertText(QStringLiteral(" words & <marks>."), plain);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centred, plain);
    c.insertText(tag + QStringLiteral(" centred line"));
    c.insertBlock(QTextBlockFormat(), plain);
    c.createList(QTextListFormat::ListDisc);
    c.insertText(tag + QStringLiteral(" first point"));
    c.insertBlock();
    c.insertText(tag + QStringLiteral(" second point"));
    QTextBlockFormat indented;
    indented.setProperty(formats::IndentProperty, 36.0);
    indented.setProperty(formats::OffsetProperty, -36.0);
    formats::deriveMargins(indented, false);
    c.insertBlock(indented, plain);
    c.insertText(tag + QStringLiteral(" indented close."));
}

const QStringList kChapters{"The Beginning", "Middle Ground", "The End"};
const int kScenes[] = {2, 2, 1};

// Three chapters of 2, 2 and 1 scenes, tagged S1..S5 in book order.
QString makeNovel(const QString& folder) {
    project::Project p;
    p.create(folder, {QStringLiteral("The Long Road"), QStringLiteral("A. Writer"), 3, 2, 1, 1, 1});
    model::StoryData story = p.story();
    story.chapters[2].scenes.pop_back();
    story.chapters[2].chapter.Scenes = 1;
    int tag = 0;
    for (int c = 0; c < 3; ++c) {
        story.chapters[size_t(c)].chapter.Name = kChapters[c];
        for (TScene& s : story.chapters[size_t(c)].scenes) {
            QTextDocument d;
            sceneText(&d, QStringLiteral("S%1").arg(++tag));
            p.saveText(s.Id, d);
        }
    }
    p.save(story);
    p.waitForWrites();
    p.close();
    return folder;
}

// What a reader must show, in this order.
QStringList novelInOrder() {
    QStringList expected{"The Long Road", "A. Writer"};
    int tag = 0;
    for (int c = 0; c < 3; ++c) {
        expected << kChapters[c];
        for (int s = 0; s < kScenes[c]; ++s) {
            const QString t = QStringLiteral("S%1").arg(++tag);
            expected
                << t + " opens with bold and italic then underlined and struck words & <marks>."
                << t + " centred line" << t + " first point" << t + " second point"
                << t + " indented close.";
        }
    }
    return expected;
}

struct Tool {
    int exitCode = -1;
    QString out;
    QString err;
};

Tool runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    Tool t;
    if (!p.waitForFinished(120000)) return t;
    t.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    t.out = QString::fromUtf8(p.readAllStandardOutput());
    t.err = QString::fromUtf8(p.readAllStandardError());
    return t;
}

// Where the phrases stop appearing in order: empty when all do.
QString missingInOrder(const QString& text, const QStringList& phrases) {
    // Compatibility forms (ligatures a PDF's text comes back with) as
    // letters; the plain-text writer's mark for struck-out text dropped.
    const QString flat = text.normalized(QString::NormalizationForm_KC).remove("~~").simplified();
    qsizetype from = 0;
    for (const QString& phrase : phrases) {
        const qsizetype at = flat.indexOf(phrase.simplified(), from);
        if (at < 0) return phrase;
        from = at + phrase.simplified().size();
    }
    return {};
}

}  // namespace

class TestExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void readBack_data();
    void readBack();
    void formatsSurvive_data();
    void formatsSurvive();
    void epubIsValid();
    void rtfReadsBackWithFormats();
    void pdfStartsChaptersOnNewPages();
    void pdfIgnoresADarkPalette();
    void pdfKeepsTextThatNeedsShaping_data();
    void pdfKeepsTextThatNeedsShaping();
    void options_data();
    void options();
    void damagedScenesExportAsFarAsReadable();
    void cancelLeavesWhatWasThere_data();
    void cancelLeavesWhatWasThere();
    void errors();

private:
    QString exportTo(Format format, const ExportOptions& options = {});

    std::unique_ptr<QTemporaryDir> temp_;
    QString novel_;
};

void TestExport::initTestCase() {
    projecttest::init();
}

void TestExport::init() {
    temp_ = std::make_unique<QTemporaryDir>();
    novel_ = makeNovel(temp_->filePath(QStringLiteral("Novel")));
}

QString TestExport::exportTo(Format format, const ExportOptions& options) {
    const QString out = temp_->filePath("book." + exporter::formatName(format));
    const auto files = project::ProjectFiles::read(novel_);
    const exporter::ExportResult r = exporter::exportProject(*files, format, out, options);
    if (!r.problems.isEmpty() || r.cancelled || r.chapters != 3) return {};
    return out;
}

void TestExport::readBack_data() {
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("reader");
    QTest::newRow("text") << Format::Text << QString();
    QTest::newRow("html") << Format::Html << "pandoc";
    QTest::newRow("docx") << Format::Docx << "pandoc";
    QTest::newRow("odt") << Format::Odt << "pandoc";
    QTest::newRow("epub") << Format::Epub << "pandoc";
    QTest::newRow("pdf") << Format::Pdf << "pdftotext";
}

// Every chapter heading and paragraph, in order, as the reader sees it.
void TestExport::readBack() {
    QFETCH(Format, format);
    QFETCH(QString, reader);
    if (!reader.isEmpty() && QStandardPaths::findExecutable(reader).isEmpty())
        QSKIP(qPrintable(reader + " is not installed"));
    const QString file = exportTo(format);
    QVERIFY(!file.isEmpty());
    QString text;
    if (reader.isEmpty()) {
        text = QString::fromUtf8(projecttest::readAll(file));
    } else {
        const Tool t = reader == "pandoc"
                           ? runTool(reader, {"-s", "--wrap=none", "-t", "plain", file})
                           : runTool(reader, {"-enc", "UTF-8", file, "-"});
        QVERIFY2(t.exitCode == 0, qPrintable(t.err));
        text = t.out;
    }
    const QString missing = missingInOrder(text, novelInOrder());
    QVERIFY2(missing.isEmpty(), qPrintable("not found in order: " + missing + "\n" + text));
}

void TestExport::formatsSurvive_data() {
    QTest::addColumn<Format>("format");
    QTest::addColumn<bool>("underline");
    QTest::newRow("html") << Format::Html << true;
    QTest::newRow("docx") << Format::Docx << true;
    // pandoc's ODT reader reads no underlines.
    QTest::newRow("odt") << Format::Odt << false;
    QTest::newRow("epub") << Format::Epub << true;
}

// Headings as headings of their level, and the scene editor's formats.
void TestExport::formatsSurvive() {
    QFETCH(Format, format);
    QFETCH(bool, underline);
    if (QStandardPaths::findExecutable("pandoc").isEmpty()) QSKIP("pandoc is not installed");
    ExportOptions options;
    options.sceneNumbers = true;
    const QString file = exportTo(format, options);
    QVERIFY(!file.isEmpty());
    const Tool t = runTool("pandoc", {"--wrap=none", "--markdown-headings=atx", "-t",
                                      "markdown-smart-raw_html-native_divs-native_spans", file});
    QVERIFY2(t.exitCode == 0, qPrintable(t.err));
    const QStringList lines = t.out.split(u'\n');
    for (const QString& heading : kChapters)
        QVERIFY2(lines.contains("# " + heading), qPrintable(heading + "\n" + t.out));
    QVERIFY2(lines.contains("## 1. Scene 1"), qPrintable(t.out));
    for (const char* marked :
         {"**bold**", "*italic*", "~~struck~~", "-   S1 first point", "-   S1 second point"})
        QVERIFY2(t.out.contains(QLatin1String(marked)), marked);
    QCOMPARE(t.out.contains("[underlined]{.underline}"), underline);
}

void TestExport::epubIsValid() {
    if (QStandardPaths::findExecutable("epubcheck").isEmpty()) QSKIP("epubcheck is not installed");
    ExportOptions options;
    options.chapterNumbers = true;
    options.sceneNumbers = true;
    const QString file = exportTo(Format::Epub, options);
    QVERIFY(!file.isEmpty());
    const QByteArray bytes = projecttest::readAll(file);
    // The mimetype first and stored, as readers sniff it.
    QCOMPARE(bytes.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(bytes.mid(38, 20), QByteArray("application/epub+zip"));
    // Debian installs it as a jar that runs through binfmt, which not every
    // machine has registered.
    const QString checker = QStandardPaths::findExecutable("epubcheck");
    const Tool t = projecttest::readAll(checker).startsWith("PK")
                       ? runTool("java", {"-jar", checker, file})
                       : runTool(checker, {file});
    QVERIFY2(t.exitCode == 0, qPrintable(t.out + t.err));
    QVERIFY2(!t.out.contains("ERROR") && !t.err.contains("ERROR"), qPrintable(t.out + t.err));
}

void TestExport::rtfReadsBackWithFormats() {
    ExportOptions options;
    options.heading1 = {QStringLiteral("DejaVu Serif"), 20};
    options.normal = {QStringLiteral("DejaVu Sans"), 11};
    const QString file = exportTo(Format::Rtf, options);
    QVERIFY(!file.isEmpty());
    QTextDocument d;
    const formats::RtfReadResult r = formats::readRtf(projecttest::readAll(file), &d);
    QVERIFY(r.isRtf);
    QVERIFY2(r.warnings.isEmpty(), qPrintable(r.warnings.join("\n")));
    const QString missing = missingInOrder(d.toPlainText(), novelInOrder());
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    QMap<QString, QTextCharFormat> formatOf;
    QMap<QString, QTextBlock> blockOf;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        blockOf.insert(b.text(), b);
        for (auto it = b.begin(); !it.atEnd(); ++it)
            formatOf.insert(it.fragment().text(), it.fragment().charFormat());
    }
    const QTextCharFormat heading = formatOf.value("The Beginning");
    QCOMPARE(heading.fontPointSize(), 20.0);
    QCOMPARE(heading.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    QVERIFY(heading.fontWeight() >= QFont::Bold);
    QCOMPARE(blockOf.value("Middle Ground").blockFormat().pageBreakPolicy(),
             QTextFormat::PageBreak_AlwaysBefore);
    QCOMPARE(formatOf.value("S1 opens with ").fontPointSize(), 11.0);
    QVERIFY(formatOf.value("bold").fontWeight() >= QFont::Bold);
    QVERIFY(formatOf.value("italic").fontItalic());
    QVERIFY(formatOf.value("underlined").fontUnderline());
    QVERIFY(formatOf.value("struck").fontStrikeOut());
    QVERIFY(!formatOf.value(" then ").fontItalic());
    QCOMPARE(blockOf.value("S2 centred line").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    QVERIFY(blockOf.value("S3 first point").textList());
    QVERIFY(!blockOf.value("S3 indented close.").textList());
    QCOMPARE(formats::indentPoints(blockOf.value("S3 indented close.").blockFormat()), 36.0);
}

void TestExport::pdfStartsChaptersOnNewPages() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    const QString file = exportTo(Format::Pdf);
    QVERIFY(!file.isEmpty());
    const Tool t = runTool("pdftotext", {"-enc", "UTF-8", file, "-"});
    QCOMPARE(t.exitCode, 0);
    QStringList pages = t.out.split(u'\f');
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    QCOMPARE(pages.size(), 4);  // the title page and one page per short chapter
    QVERIFY(pages[0].simplified().startsWith("The Long Road A. Writer"));
    for (int c = 0; c < 3; ++c) {
        QVERIFY2(pages[c + 1].simplified().startsWith(kChapters[c]), qPrintable(pages[c + 1]));
        QVERIFY2(pages[c + 1].simplified().endsWith(QString::number(c + 2)), "page number");
    }
}

// A dark theme gives the application white text; the page stays black on white.
void TestExport::pdfIgnoresADarkPalette() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed");
    const QPalette before = QGuiApplication::palette();
    const auto restore = qScopeGuard([&] { QGuiApplication::setPalette(before); });
    QPalette dark(Qt::white, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    QGuiApplication::setPalette(dark);
    const QString file = exportTo(Format::Pdf);
    QVERIFY(!file.isEmpty());
    for (int page : {1, 2}) QVERIFY2(pdftest::darkPixelsAbove(file, page) > 0, "white text");
}

// Latin text is drawn without shaping, as in the editor; scripts that need
// it are still shaped, and every text reads back as it was written.
void TestExport::pdfKeepsTextThatNeedsShaping_data() {
    QTest::addColumn<QString>("text");
    // What pdftotext must give as it comes, glyph by glyph: the plain
    // letters where nothing was shaped, the joined forms of a shaped word.
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QFontDatabase::WritingSystem>("script");
    QTest::newRow("latin: plain glyphs, no ligatures")
        << QStringLiteral("AVA office waffle fiancé Tó") << QStringLiteral("office waffle fiancé")
        << QFontDatabase::Latin;
    QTest::newRow("arabic: letters joined")
        << QStringLiteral("مرحبا بالعالم") << QStringLiteral("\uFEE3\uFEAE\uFEA3")
        << QFontDatabase::Arabic;
    QTest::newRow("latin and arabic in one line")
        << QStringLiteral("Anna said مرحبا and left") << QStringLiteral("\uFEE3\uFEAE\uFEA3")
        << QFontDatabase::Arabic;
    QTest::newRow("hebrew") << QStringLiteral("שלום עולם") << QStringLiteral("שלום")
                            << QFontDatabase::Hebrew;
    QTest::newRow("devanagari") << QStringLiteral("नमस्ते दुनिया") << QString()
                                << QFontDatabase::Devanagari;
    QTest::newRow("emoji with a presentation selector")
        << QStringLiteral("Anna ☺\uFE0F waved") << QStringLiteral("☺") << QFontDatabase::Symbol;
}

void TestExport::pdfKeepsTextThatNeedsShaping() {
    QFETCH(QString, text);
    QFETCH(QString, drawn);
    QFETCH(QFontDatabase::WritingSystem, script);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    if (QFontDatabase::families(script).isEmpty()) QSKIP("no font here draws this script");
    const ExportOptions options;
    exporter::Book book;
    book.title = QStringLiteral("Scripts");
    exporter::Paragraph heading, body;
    heading.kind = exporter::Paragraph::ChapterHeading;
    heading.spans = {{QStringLiteral("One")}};
    body.spans = {{text}};
    book.chapters.push_back({QStringLiteral("One"), {heading, body}});
    const std::optional<QByteArray> pdf = exporter::toPdf(book, options);
    QVERIFY(pdf);
    const QString file = temp_->filePath(QStringLiteral("scripts.pdf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(*pdf) == pdf->size());
    out.close();
    const Tool t = runTool("pdftotext", {"-enc", "UTF-8", file, "-"});
    QCOMPARE(t.exitCode, 0);
    QVERIFY2(t.out.contains(drawn), qPrintable(t.out));
    // The characters, in order: joined forms as their letters, and without
    // the direction marks, spaces and selectors that have no glyph of their own.
    const auto letters = [](const QString& s) {
        QString out = s.normalized(QString::NormalizationForm_KC);
        out.remove(
            QRegularExpression(QStringLiteral("[\\s\\x{200E}\\x{200F}\\x{202A}-\\x{202E}"
                                              "\\x{FE00}-\\x{FE0F}]")));
        return out;
    };
    QVERIFY2(letters(t.out).contains(letters(text)), qPrintable(t.out));
}

void TestExport::options_data() {
    QTest::addColumn<QString>(
        "flags");  // chapter numbers, scene numbers, unused chapters, unused scenes
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("none") << "...." << QStringList{"Alpha", "A1 text"};
    QTest::newRow("chapter numbers") << "c..." << QStringList{"1. Alpha", "first part", "A1 text"};
    QTest::newRow("scene numbers")
        << ".s.." << QStringList{"Alpha", "1. Arrival", "she comes", "A1 text"};
    QTest::newRow("unused scenes")
        << "...u" << QStringList{"Alpha", "A1 text", "* * *", "A2 text", "* * *"};
    QTest::newRow("unused chapters")
        << "..u." << QStringList{"Alpha", "A1 text", "Beta", "B1 text", "Gamma"};
    QTest::newRow("all") << "csuu"
                         << QStringList{"1. Alpha", "first part", "1. Arrival",  "she comes",
                                        "A1 text",  "* * *",      "2. Aside",    "A2 text",
                                        "* * *",    "3. Empty",   "nothing yet", "2. Beta",
                                        "second",   "1. Bridge",  "B1 text",     "3. Gamma",
                                        "1. Void"};
}

// Which chapters and scenes appear, with which headings, in book order.
void TestExport::options() {
    QFETCH(QString, flags);
    QFETCH(QStringList, lines);
    project::IndexContent content;
    content.info = {QStringLiteral("Book"), QString()};
    const auto chapter = [&](int id, const char* name, const char* desc, TChapterStatus status) {
        model::ChapterEntry e;
        e.chapter.Id = id;
        e.chapter.Name = QString::fromUtf8(name);
        e.chapter.ShortDesc = QString::fromUtf8(desc);
        e.chapter.Status = status;
        content.story.chapters.push_back(e);
    };
    const auto scene = [&](int id, const char* name, const char* desc, TSceneStatus status) {
        TScene s;
        s.Id = id;
        s.Name = QString::fromUtf8(name);
        s.ShortDesc = QString::fromUtf8(desc);
        s.Status = status;
        content.story.chapters.back().scenes.push_back(s);
    };
    chapter(1, "Alpha", "first part", TChapterStatus::Normal);
    scene(11, "Arrival", "she comes", TSceneStatus::Draft);
    scene(12, "Aside", "", TSceneStatus::UnusedScene);
    scene(13, "Empty", "nothing yet", TSceneStatus::Outline);
    chapter(2, "Beta", "second", TChapterStatus::UnusedChapter);
    scene(21, "Bridge", "", TSceneStatus::Done);
    chapter(3, "Gamma", "", TChapterStatus::Normal);
    scene(31, "Void", "", TSceneStatus::Draft);
    const std::map<int, QByteArray> texts{{11, "{\\rtf1 A1 text\\par}"},
                                          {12, "{\\rtf1 A2 text\\par}"},
                                          {13, "{\\rtf1 \\par \\par}"},
                                          {21, "{\\rtf1 B1 text\\par}"}};

    ExportOptions options;
    options.titlePage = false;
    options.chapterNumbers = flags[0] == u'c';
    options.sceneNumbers = flags[1] == u's';
    options.unusedChapters = flags[2] == u'u';
    options.unusedScenes = flags[3] == u'u';
    const auto book = exporter::buildBook(
        content,
        [&](int id) -> std::optional<QByteArray> {
            const auto it = texts.find(id);
            if (it == texts.end()) return std::nullopt;
            return it->second;
        },
        options);
    QVERIFY(book);
    QStringList got = QString::fromUtf8(exporter::toText(*book)).split(u'\n');
    got.removeAll(QString());
    QCOMPARE(got, lines);
}

void TestExport::damagedScenesExportAsFarAsReadable() {
    const auto before = project::ProjectFiles::read(novel_);
    const std::vector<TScene>& scenes = before->content().story.chapters[0].scenes;
    QVERIFY(QFile::remove(before->textPath(scenes[0].Id)));
    projecttest::writeAll(before->textPath(scenes[1].Id),
                          "{\\rtf1\\ansi {\\b S2 survives in part}\\par {\\i cut off");
    const auto files = project::ProjectFiles::read(novel_);
    const QString out = temp_->filePath("damaged.txt");
    const exporter::ExportResult r = exporter::exportProject(*files, Format::Text, out, {});
    QVERIFY(!r.cancelled);
    QVERIFY2(r.problems.size() >= 2, qPrintable(r.problems.join("\n")));
    QVERIFY(r.problems.join("\n").contains(scenes[0].Name));
    QVERIFY(r.problems.join("\n").contains(scenes[1].Name));
    const QString text = QString::fromUtf8(projecttest::readAll(out));
    QVERIFY(!text.contains("S1 "));
    const QString missing =
        missingInOrder(text, {"The Beginning", "S2 survives in part", "Middle Ground",
                              "S3 first point", "The End", "S5 indented close."});
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void TestExport::cancelLeavesWhatWasThere_data() {
    QTest::addColumn<Format>("format");
    QTest::addColumn<int>("cancelAt");
    QTest::newRow("while reading scenes") << Format::Docx << 30;
    QTest::newRow("between pdf pages") << Format::Pdf << 60;
}

void TestExport::cancelLeavesWhatWasThere() {
    QFETCH(Format, format);
    QFETCH(int, cancelAt);
    const QString folder = temp_->filePath("out");
    QVERIFY(QDir().mkpath(folder));
    const QString out = folder + "/book.out";
    projecttest::writeAll(out, "what was there");
    const auto files = project::ProjectFiles::read(novel_);
    int last = -1;
    const exporter::ExportResult r =
        exporter::exportProject(*files, format, out, {}, [&](int percent) {
            last = percent;
            return percent < cancelAt;
        });
    QVERIFY(r.cancelled);
    QVERIFY(last >= cancelAt);
    QCOMPARE(projecttest::readAll(out), QByteArray("what was there"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"book.out"});

    // Without cancelling, progress ends at 100 and the file is replaced.
    const exporter::ExportResult done =
        exporter::exportProject(*files, format, out, {}, [&](int percent) {
            last = percent;
            return true;
        });
    QVERIFY(!done.cancelled);
    QCOMPARE(last, 100);
    QVERIFY(projecttest::readAll(out) != QByteArray("what was there"));
}

void TestExport::errors() {
    const auto files = project::ProjectFiles::read(novel_);
    QVERIFY_THROWS_EXCEPTION(exporter::ExportError,
                             exporter::exportProject(*files, Format::Text, temp_->path(), {}));
    QVERIFY_THROWS_EXCEPTION(
        exporter::ExportError,
        exporter::exportProject(*files, Format::Text, temp_->filePath("no/such/book.txt"), {}));

    project::Project empty;
    empty.create(temp_->filePath("Empty"), {QStringLiteral("E"), QString(), 2, 0, 0, 0, 0});
    empty.close();
    const auto none = project::ProjectFiles::read(temp_->filePath("Empty"));
    QVERIFY_THROWS_EXCEPTION(
        exporter::ExportError,
        exporter::exportProject(*none, Format::Text, temp_->filePath("e.txt"), {}));

    project::Project blank;
    blank.create(temp_->filePath("Blank"), {QStringLiteral("B"), QString(), 2, 2, 0, 0, 0});
    blank.close();
    const auto unwritten = project::ProjectFiles::read(temp_->filePath("Blank"));
    QVERIFY_THROWS_EXCEPTION(
        exporter::ExportError,
        exporter::exportProject(*unwritten, Format::Text, temp_->filePath("b.txt"), {}));
    QVERIFY(!QFile::exists(temp_->filePath("b.txt")));

    QCOMPARE(exporter::formatByName("EPUB"), std::optional(Format::Epub));
    QCOMPARE(exporter::formatOfFile("/x/book.TXT"), std::optional(Format::Text));
    QVERIFY(!exporter::formatByName("doc"));
}

QTEST_MAIN(TestExport)
#include "test_export.moc"
