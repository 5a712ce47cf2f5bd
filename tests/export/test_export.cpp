// Export: every format read back by a real reader (pandoc, pdftotext,
// epubcheck, our RTF reader) for the headings, the text in order and its
// formats; the Output options against which headings and scenes appear;
// damaged projects, cancel and errors.

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QXmlStreamReader>
#include <QtTest>

#include "export/exporter.h"
#include "export/writers.h"
#include "formats/paragraphmodel.h"
#include "formats/rtfreader.h"
#include "formats/zip.h"
#include "project/cover.h"
#include "project/files.h"
#include "project/project.h"
#include "tests/export/pdfpage.h"
#include "tests/project/projectfixture.h"

using exporter::ExportOptions;
using exporter::Format;

namespace {

// A scene with every format the export keeps, its lines marked by `tag`.
void sceneText(QTextDocument* document, const QString& tag) {
    // Clearing leaves a document with one empty block, which the first insertText below fills, so
    // a scene starts with its text and not with a blank paragraph.
    document->clear();
    QTextCursor c(document);
    QTextCharFormat plain, bold, italic, underline, strike;
    bold.setFontWeight(QFont::Bold);
    italic.setFontItalic(true);
    underline.setFontUnderline(true);
    strike.setFontStrikeOut(true);
    // Each run names its format. Without one, insertText would go on in the cursor's current
    // format, and the plain words between the marked ones would take the mark of the word before
    // them.
    c.insertText(tag + QStringLiteral(" opens with "), plain);
    c.insertText(QStringLiteral("bold"), bold);
    c.insertText(QStringLiteral(" and "), plain);
    c.insertText(QStringLiteral("italic"), italic);
    c.insertText(QStringLiteral(" then "), plain);
    c.insertText(QStringLiteral("underlined"), underline);
    c.insertText(QStringLiteral(" and "), plain);
    c.insertText(QStringLiteral("struck"), strike);
    // The ampersand and angle brackets have meaning in HTML and XML, so novelInOrder finds this
    // line only if the writers for those formats escape them and the reader turns them back.
    c.insertText(QStringLiteral(" words & <marks>."), plain);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Both formats are given: the centring for the new block, and plain characters for the
    // insertText after it, which names no format of its own.
    c.insertBlock(centred, plain);
    c.insertText(tag + QStringLiteral(" centred line"));
    // A fresh block format ends the centring; otherwise the list items would carry it on.
    c.insertBlock(QTextBlockFormat(), plain);
    // Makes the current, still empty block the first item of a new list.
    c.createList(QTextListFormat::ListDisc);
    c.insertText(tag + QStringLiteral(" first point"));
    // insertBlock without a format copies the block it leaves, list membership included, so the
    // second point joins the same list. With a format given, as for the indented paragraph below,
    // the new block stands outside the list.
    c.insertBlock();
    c.insertText(tag + QStringLiteral(" second point"));
    QTextBlockFormat indented;
    // An indent of 36 points with an offset of -36 sets the first line back by as much as the
    // paragraph is moved in, so the first line starts at the margin and the others at 36.
    // rtfReadsBackWithFormats expects the 36 back from indentPoints.
    indented.setProperty(formats::IndentProperty, 36.0);
    indented.setProperty(formats::OffsetProperty, -36.0);
    // Called after both properties are set, since the margins come from them. The second argument
    // is false for ordinary paragraphs here and true for the list paragraphs of makeHardBook.
    formats::deriveMargins(indented, false);
    c.insertBlock(indented, plain);
    c.insertText(tag + QStringLiteral(" indented close."));
}

// Both the names makeNovel gives the chapters and the headings the tests look for, so a change
// here moves fixture and expectation together.
const QStringList kChapters{"The Beginning", "Middle Ground", "The End"};
// Must match the scenes makeNovel leaves in each chapter: novelInOrder counts its tags from these
// numbers, and a wrong one would shift the tags that follow.
const int kScenes[] = {2, 2, 1};

// Three chapters of 2, 2 and 1 scenes, tagged S1..S5 in book order.
QString makeNovel(const QString& folder) {
    // The project is written to disk and closed, and the tests get only its folder. They read it
    // back with ProjectFiles, as an export does.
    project::Project p;
    // Asks for three chapters of two scenes each; the last chapter loses one further down. The
    // remaining numbers give the novel the character, the location and the item that fillBible
    // fills in later.
    p.create(folder, {QStringLiteral("The Long Road"), QStringLiteral("A. Writer"), 3, 2, 1, 1, 1});
    // A copy: the edits below reach the project only through save(story).
    model::StoryData story = p.story();
    // The last chapter drops to one scene, so the chapters differ in length. The chapter's own
    // count of scenes is lowered with it, to keep the two in step.
    story.chapters[2].scenes.pop_back();
    story.chapters[2].chapter.Scenes = 1;
    // Runs on across chapters, so a tag names one scene of the whole book: S1 and S2 are in the
    // first chapter, S3 and S4 in the second, S5 in the third.
    int tag = 0;
    for (int c = 0; c < 3; ++c) {
        story.chapters[size_t(c)].chapter.Name = kChapters[c];
        for (TScene& s : story.chapters[size_t(c)].scenes) {
            QTextDocument d;
            sceneText(&d, QStringLiteral("S%1").arg(++tag));
            // The text is stored under the scene's id, apart from the story structure that
            // save(story) writes afterwards.
            p.saveText(s.Id, d);
        }
    }
    p.save(story);
    // The tests read the files from disk right after this function returns, so the writes have to
    // be finished before the project is closed.
    p.waitForWrites();
    p.close();
    return folder;
}

// What a reader must show, in this order.
QStringList novelInOrder() {
    // Title and author come first, so the same list also checks the title page or, for readers
    // that show it, the document's metadata.
    QStringList expected{"The Long Road", "A. Writer"};
    int tag = 0;
    for (int c = 0; c < 3; ++c) {
        expected << kChapters[c];
        for (int s = 0; s < kScenes[c]; ++s) {
            // Counts exactly as makeNovel does. In the second chapter (c = 1) the scenes get S3
            // and S4, because the first chapter used up two tags.
            const QString t = QStringLiteral("S%1").arg(++tag);
            // The five paragraphs of sceneText as bare text. The first is one phrase here although
            // it was inserted in nine runs, so a reader that loses or adds a space where the
            // format changes breaks the match.
            expected
                << t + " opens with bold and italic then underlined and struck words & <marks>."
                << t + " centred line" << t + " first point" << t + " second point"
                << t + " indented close.";
        }
    }
    return expected;
}

// One scene with what readers got wrong: the editor's start paragraph (its
// lines 10 and 20 points left of the margin, drawn at it), a right-to-left
// paragraph, CJK characters that have look-alike radicals, a ligature,
// bullets, words raised, lowered and highlighted, a numbered list and a
// page break.
const QString kArabic = QStringLiteral("\u0647\u0630\u0627 \u0646\u0635 \u0639\u0631\u0628\u064a.");
// Each of these ideographs has a radical that looks the same under another code.
// readersDrawWhatTheEditorDraws accepts the ideographs and refuses a character from the radical
// blocks.
const QString kCjk = QStringLiteral("\u800c\u8eab\u98df");

// `spelling` becomes the project's spelling language, from which the exports take the language
// they name. The layout tests pass en_GB; languageIsTheProjects passes its own values.
QString makeHardBook(const QString& folder, const QString& spelling) {
    project::Project p;
    p.create(folder, {QStringLiteral("Hard Words"), QStringLiteral("B. Author"), 1, 1, 1, 1, 1});
    // Settings are read, changed in one field and set again as a whole, so the others keep what
    // create() gave them. They reach the disk with the save at the end.
    project::ProjectSettings settings = p.settings();
    settings.spellingLanguage = spelling;
    p.setSettings(settings);
    model::StoryData story = p.story();
    QTextDocument d;
    QTextCursor c(&d);
    QTextBlockFormat start;
    start.setProperty(formats::IndentProperty, -10.0);
    start.setProperty(formats::OffsetProperty, -10.0);
    formats::deriveMargins(start, false);
    // The document starts with one empty block, so its format is replaced in place. An insertBlock
    // here would put a blank paragraph above the start paragraph.
    c.setBlockFormat(start);
    c.insertText(
        QStringLiteral("Leftmost words open the scene and run on for long enough to wrap "
                       "onto a second line, and a third, so that every line of the "
                       "start paragraph shows where it begins on the page."));
    // A default block format drops the negative indent and offset, which would otherwise pass to
    // the next paragraph.
    c.insertBlock(QTextBlockFormat());
    // No direction or alignment is set. The paragraph has to end up on the right because of its
    // characters alone, which is what the check in readersDrawWhatTheEditorDraws measures.
    c.insertText(kArabic);
    c.insertBlock(QTextBlockFormat());
    // The words "fine" and "office" hold the letter pairs fonts like to join into one glyph. The
    // test wants "fine office" back in plain letters.
    c.insertText(QStringLiteral("Ideographs ") + kCjk + QStringLiteral(" and a fine office."));
    c.insertBlock(QTextBlockFormat());
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("Bulleted point"));
    QTextCharFormat plain, raised, lowered, marked;
    raised.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    lowered.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    marked.setBackground(QColor(255, 255, 0));
    // Leaves the bulleted list and returns to plain characters for the line of raised, lowered and
    // highlighted words.
    c.insertBlock(QTextBlockFormat(), plain);
    c.insertText(QStringLiteral("Words "), plain);
    c.insertText(QStringLiteral("raised"), raised);
    c.insertText(QStringLiteral(" and "), plain);
    c.insertText(QStringLiteral("lowered"), lowered);
    c.insertText(QStringLiteral(" and "), plain);
    c.insertText(QStringLiteral("highlighted"), marked);
    // "here." stands on the same line as the raised and lowered words in the normal size, and
    // richTextOnThePage measures those two against it. It finds words by their exact text, so
    // these words must keep their spelling and stay the first of their kind in the scene.
    c.insertText(QStringLiteral(" here."), plain);
    QTextBlockFormat listed;
    listed.setProperty(formats::IndentProperty, 0.0);
    listed.setProperty(formats::OffsetProperty, 10.0);
    // The second argument is true because this paragraph becomes a list item; the start paragraph
    // above passes false.
    formats::deriveMargins(listed, true);
    c.insertBlock(listed);
    // The block has its margins when it becomes the first item of the numbered list; the
    // insertBlock() after "First step" carries both on to the second.
    c.createList(QTextListFormat::ListDecimal);
    c.insertText(QStringLiteral("First step"));
    c.insertBlock();
    c.insertText(QStringLiteral("Second step"));
    QTextBlockFormat broken;
    // The break belongs to the paragraph that follows it, so "After the break." must be the first
    // text on its page. The format names no list, so the numbering ends here too.
    broken.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(broken);
    c.insertText(QStringLiteral("After the break."));
    // A list of its own, which counts from 1 again.
    c.insertBlock(listed);
    // A second createList makes a list object separate from the first one, even with the same
    // style. The tests therefore expect "1. Another list" and not "3.".
    c.createList(QTextListFormat::ListDecimal);
    c.insertText(QStringLiteral("Another list"));
    p.saveText(story.chapters[0].scenes[0].Id, d);
    story.chapters[0].chapter.Name = QStringLiteral("Only Chapter");
    p.save(story);
    p.waitForWrites();
    p.close();
    return folder;
}

// The novel's bible: a character with every field, a location and an item.
void fillBible(const QString& folder) {
    // Needs a project that already has a character, a location and an item, as makeNovel's has.
    // The at(0) calls below throw when one of them is missing.
    project::Project p;
    p.open(folder);
    // The references taken below point into this copy, so it has to live until it is saved.
    model::StoryData story = p.story();
    TCharacter& c = story.characters.at(0);
    c.ShortName = QStringLiteral("Mara");
    c.FullName = QStringLiteral("Mara Elspeth Quill");
    c.Aliases = QStringLiteral("The Quill; Em");
    c.Gender = TGender::FemaleMinor;
    c.Age = 34;
    c.Height = 170;
    c.Weight = 61;
    c.BirthDay = 12;
    c.BirthMonth = 3;
    c.BirthYear = 1985;
    c.ShortDesc = QStringLiteral("A cartographer");
    // A blank line inside the text makes two paragraphs. The bible then puts "Description:" on a
    // line of its own and the paragraphs under it, while the one-paragraph description of the
    // location stays on the line of its label.
    c.Description = QStringLiteral("Maps the coast.\n\nFears the sea.");
    TLocation& l = story.locations.at(0);
    l.ShortName = QStringLiteral("Harbour");
    l.LongName = QStringLiteral("Harbour Town");
    l.Aliases = QStringLiteral("the Port");
    l.ShortDesc = QStringLiteral("Where boats wait");
    l.Description = QStringLiteral("Fog most mornings.");
    TItem& i = story.items.at(0);
    i.ShortName = QStringLiteral("Compass");
    i.LongName = QStringLiteral("Brass Compass");
    // The item gets no aliases, and kBibleInOrder names no aliases line for it: after the long
    // name comes the short description.
    i.Aliases.clear();
    i.ShortDesc = QStringLiteral("Points true");
    i.Description = QStringLiteral("Her father's.");
    p.save(story);
    p.waitForWrites();
    p.close();
}

// What a reader of the bible must show, in this order.
const QStringList kBibleInOrder{"The Long Road",
                                "Story Bible",
                                "A. Writer",
                                "Characters",
                                "Mara",
                                "Full name: Mara Elspeth Quill",
                                "Aliases: The Quill; Em",
                                "Gender: Female Minor",
                                "Age: 34",
                                "Height: 170 cm",
                                "Weight: 61 kg",
                                "Born: 12 March 1985",
                                "Short description: A cartographer",
                                "Description:",
                                "Maps the coast.",
                                "Fears the sea.",
                                "Locations",
                                "Harbour",
                                "Long name: Harbour Town",
                                "Aliases: the Port",
                                "Short description: Where boats wait",
                                "Description: Fog most mornings.",
                                "Items",
                                "Compass",
                                "Long name: Brass Compass",
                                "Short description: Points true",
                                "Description: Her father's."};

// An entry of a zipped file; nothing when it has none.
std::optional<QByteArray> zipEntry(const QString& file, const QString& name) {
    const formats::ZipRead read = formats::readZip(file, qint64(64) << 20);
    // A missing entry and an empty one stay apart: the first gives nothing, the second an empty
    // array. coverStaysInTheProject relies on this when it asks that the e-book has no cover.png.
    const auto it = read.entries.find(name);
    if (it == read.entries.end()) return std::nullopt;
    return it->second;
}

// A small PNG, as an author's cover would be.
QByteArray coverPng() {
    // epubCover compares this size with the image another program takes out of the e-book, so 60
    // by 90 is repeated there. It also compares the bytes of two calls, so the picture must not
    // vary from one call to the next.
    QImage image(60, 90, QImage::Format_RGB32);
    image.fill(QColor(20, 60, 120));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What an external program left behind. An exit code of -1 means that it did not start, did not
// finish in time or crashed, so a test for 0 covers these cases as well.
struct Tool {
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks until the program ends, for at most two minutes. Tests look for the program first and
// skip when it is not installed; here a program that fails to start is an ordinary failure.
Tool runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    Tool t;
    // Also false when the program could not be started. The result then keeps its -1 and empty
    // texts, and QProcess ends a program still running when it is destroyed.
    if (!p.waitForFinished(120000)) return t;
    // After a crash the exit code means nothing, so it is replaced by -1.
    t.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Read as UTF-8, which is why the pdftotext calls that compare letters beyond ASCII pass -enc
    // UTF-8.
    t.out = QString::fromUtf8(p.readAllStandardOutput());
    t.err = QString::fromUtf8(p.readAllStandardError());
    return t;
}

// Where the phrases stop appearing in order: empty when all do.
QString missingInOrder(const QString& text, const QStringList& phrases) {
    // Compatibility forms (ligatures a PDF's text comes back with) as
    // letters; the plain-text writer's mark for struck-out text dropped.
    const QString flat = text.normalized(QString::NormalizationForm_KC).remove("~~").simplified();
    // The end of the last match. The search only goes forward from here, which is what turns a
    // list of phrases into a check of their order.
    qsizetype from = 0;
    for (const QString& phrase : phrases) {
        // Phrase and text both have runs of white space, line ends included, made into single
        // spaces, so a line wrapped by a PDF or a text writer still matches. Other text between
        // two phrases is allowed.
        const qsizetype at = flat.indexOf(phrase.simplified(), from);
        // The first phrase not found after the one before it. It may well occur earlier in the
        // text, which then means a wrong order and not a loss.
        if (at < 0) return phrase;
        // Moves past the whole match, so phrases cannot overlap, and one listed twice has to occur
        // twice.
        from = at + phrase.simplified().size();
    }
    return {};
}

}  // namespace

// Qt Test calls the private slots by name: initTestCase once, then init before each test and each
// of its data rows, and a slot ending in _data to supply the rows of the test named before it.
// What a test changes in the novel is therefore gone in the next row, while the hard book and its
// converted PDFs are shared by the whole run.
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
    void pdfTextCopiesAsWritten_data();
    void pdfTextCopiesAsWritten();
    void pdfTextMapsTakeTheBooksCharacters_data();
    void pdfTextMapsTakeTheBooksCharacters();
    void pdfHasNoWidowsOrOrphans();
    void options_data();
    void options();
    void damagedScenesExportAsFarAsReadable();
    void cancelLeavesWhatWasThere_data();
    void cancelLeavesWhatWasThere();
    void errors();
    void readersDrawWhatTheEditorDraws_data();
    void readersDrawWhatTheEditorDraws();
    void richTextOnThePage_data();
    void richTextOnThePage();
    void richTextReadBack_data();
    void richTextReadBack();
    void pdfCarriesItsMetadata();
    void languageIsTheProjects_data();
    void languageIsTheProjects();
    void epubIdentifierIsTheProjects();
    void presets_data();
    void presets();
    void titlePageFacts();
    void bibleReadsBack_data();
    void bibleReadsBack();
    void bibleErrors();
    void epubCover();
    void coverStaysInTheProject();
    void inEachLanguage_data();
    void inEachLanguage();

private:
    // The hard book exported to `format`, as a PDF: ours, or LibreOffice's
    // of the word processors' files (converted together, once).
    QString hardPdf(Format format);
    // Exports the novel into temp_ and gives the path, or an empty string when the export reports
    // a problem, is cancelled or does not hold three chapters. The callers check for the empty
    // string first.
    QString exportTo(Format format, const ExportOptions& options = {});

    // A pointer, so that init can replace the folder: assigning a new one deletes the old folder
    // with everything the last row wrote.
    std::unique_ptr<QTemporaryDir> temp_;
    // The novel's project folder inside temp_, made new for every row. Tests may damage it or
    // change it.
    QString novel_;
    // Lives as long as the test object, because the conversions kept in hardPdfs_ are too slow to
    // repeat for each row.
    QTemporaryDir hardDir_;
    // Filled by the first call of hardPdf; an empty map means that nothing has been exported yet.
    // Without LibreOffice it holds the path of our own PDF, and a lookup of another format gives
    // an empty string.
    std::map<Format, QString> hardPdfs_;
    // Has a value only after hardPdf has run and LibreOffice is installed, so a test calls hardPdf
    // before it reads this.
    QString scenePdf_;  // LibreOffice's PDF of the hard book's scene file
};

void TestExport::initTestCase() {
    // Runs before any project is made. When initTestCase fails, Qt Test runs none of the tests.
    projecttest::init();
    QVERIFY(hardDir_.isValid());
}

void TestExport::init() {
    // The new folder is made before the old one is deleted, and novel_ is set straight after, so
    // it does not keep pointing into the deleted folder.
    temp_ = std::make_unique<QTemporaryDir>();
    novel_ = makeNovel(temp_->filePath(QStringLiteral("Novel")));
}

QString TestExport::exportTo(Format format, const ExportOptions& options) {
    const QString out = temp_->filePath("book." + exporter::formatName(format));
    // Read anew on each call, so an export sees what a test has just changed in the project, such
    // as the cover set by epubCover.
    const auto files = project::ProjectFiles::read(novel_);
    const exporter::ExportResult r = exporter::exportProject(*files, format, out, options);
    // A damaged scene or a refused cover would come back only as a problem, with the file still
    // written. Here that counts as a failure, so the tests that expect problems call exportProject
    // themselves.
    if (!r.problems.isEmpty() || r.cancelled || r.chapters != 3) return {};
    return out;
}

// A row without a reader is compared as the bytes of the file. RTF has no row here, since
// rtfReadsBackWithFormats reads it with the project's own reader.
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
    // Skips this row alone; the formats read by other programs, and plain text, are still checked.
    if (!reader.isEmpty() && QStandardPaths::findExecutable(reader).isEmpty())
        QSKIP(qPrintable(reader + " is not installed"));
    const QString file = exportTo(format);
    QVERIFY(!file.isEmpty());
    QString text;
    if (reader.isEmpty()) {
        text = QString::fromUtf8(projecttest::readAll(file));
    } else {
        // With -s pandoc writes a whole document, title and author included, which novelInOrder
        // expects at the start. The dash makes pdftotext write to its standard output and not to a
        // file.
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
    // Whether pandoc is expected to show the underline for this format; the test compares both
    // ways.
    QTest::addColumn<bool>("underline");
    QTest::newRow("html") << Format::Html << true;
    QTest::newRow("docx") << Format::Docx << true;
    // pandoc's ODT reader reads no underlines.
    QTest::newRow("odt") << Format::Odt << false;
    QTest::newRow("epub") << Format::Epub << true;
    QTest::newRow("rtf") << Format::Rtf << true;
}

// Headings as headings of their level, and the scene editor's formats.
void TestExport::formatsSurvive() {
    QFETCH(Format, format);
    QFETCH(bool, underline);
    if (QStandardPaths::findExecutable("pandoc").isEmpty()) QSKIP("pandoc is not installed");
    ExportOptions options;
    // Needed for the second heading level: with scene numbers on, each scene gets a heading such
    // as "## 1. Scene 1". The novel's scenes keep the names create() gave them.
    options.sceneNumbers = true;
    const QString file = exportTo(format, options);
    QVERIFY(!file.isEmpty());
    // The atx style writes a heading as one line with one mark per level. With raw HTML and native
    // divs and spans switched off, the formats have to show as Markdown marks and cannot hide in
    // tags.
    const Tool t = runTool("pandoc", {"--wrap=none", "--markdown-headings=atx", "-t",
                                      "markdown-smart-raw_html-native_divs-native_spans", file});
    QVERIFY2(t.exitCode == 0, qPrintable(t.err));
    // Headings are compared as whole lines. A search in the full text would find "# The End"
    // inside "## The End" and miss a heading of the wrong level.
    const QStringList lines = t.out.split(u'\n');
    for (const QString& heading : kChapters)
        QVERIFY2(lines.contains("# " + heading), qPrintable(heading + "\n" + t.out));
    QVERIFY2(lines.contains("## 1. Scene 1"), qPrintable(t.out));
    for (const char* marked :
         {"**bold**", "*italic*", "~~struck~~", "-   S1 first point", "-   S1 second point"})
        QVERIFY2(t.out.contains(QLatin1String(marked)), marked);
    // An equality and not just a search, so the ODT row also speaks up when pandoc starts to show
    // underlines and its row should be changed.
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
    // A zip entry starts with 30 fixed bytes and then its name. The eight letters of "mimetype"
    // end at 38, where the content follows at once if there is no extra field. Its 20 bytes are
    // readable only when they are stored and not compressed.
    QCOMPARE(bytes.mid(38, 20), QByteArray("application/epub+zip"));
    // Debian installs it as a jar that runs through binfmt, which not every
    // machine has registered.
    const QString checker = QStandardPaths::findExecutable("epubcheck");
    // A jar is a zip file and begins with the letters PK, so it is handed to java; anything else
    // is run as a program.
    const Tool t = projecttest::readAll(checker).startsWith("PK")
                       ? runTool("java", {"-jar", checker, file})
                       : runTool(checker, {file});
    QVERIFY2(t.exitCode == 0, qPrintable(t.out + t.err));
    // The messages are looked through as well, so an error the checker prints fails the test
    // whatever its exit code.
    QVERIFY2(!t.out.contains("ERROR") && !t.err.contains("ERROR"), qPrintable(t.out + t.err));
}

void TestExport::rtfReadsBackWithFormats() {
    ExportOptions options;
    // Heading and body get different fonts and sizes, so the checks below show which style each
    // one was written with.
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

    // Fragments and paragraphs are found again by their exact text. Words such as "bold" occur in
    // every scene and the last one inserted stays, while texts that carry a tag, such as "S1 opens
    // with ", name one place.
    QMap<QString, QTextCharFormat> formatOf;
    QMap<QString, QTextBlock> blockOf;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        blockOf.insert(b.text(), b);
        for (auto it = b.begin(); !it.atEnd(); ++it)
            formatOf.insert(it.fragment().text(), it.fragment().charFormat());
    }
    // The heading must be a single fragment with exactly this text. If it were split, value()
    // would give a default format without a point size, and the comparison with 20 would fail.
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
    // The plain run between the italic and the underlined word: a format has to end where its word
    // ends.
    QVERIFY(!formatOf.value(" then ").fontItalic());
    QCOMPARE(blockOf.value("S2 centred line").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    // The third scene is the first of the second chapter, so this also shows that lists are still
    // made after the first ones were closed, and that the paragraph after a list is outside it.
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
    // pdftotext ends each page with a form feed, so the text splits into pages, with an empty
    // piece after the last form feed that is taken off below.
    QStringList pages = t.out.split(u'\f');
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    QCOMPARE(pages.size(), 4);  // the title page and one page per short chapter
    // The title page has no number; the story's first page is 1.
    QCOMPARE(pages[0].simplified(), QStringLiteral("The Long Road A. Writer"));
    // pages[0] is the title page, so chapter c is on pages[c + 1]. The number printed there is
    // also c + 1, because counting starts after the title page: "Middle Ground" (c = 1) is in
    // pages[2] and ends with 2.
    for (int c = 0; c < 3; ++c) {
        QVERIFY2(pages[c + 1].simplified().startsWith(kChapters[c]), qPrintable(pages[c + 1]));
        QVERIFY2(pages[c + 1].simplified().endsWith(QString::number(c + 1)), "page number");
    }
    // A bookmark for each chapter, at its page.
    if (QStandardPaths::findExecutable("pdftohtml").isEmpty()) QSKIP("pdftohtml is not installed");
    // Bookmarks point to pages of the file and not to printed numbers, so chapter c is expected at
    // c + 2: the title page is 1 and the first chapter 2, although that page is numbered 1.
    const Tool outline = runTool("pdftohtml", {"-xml", "-stdout", "-i", file});
    for (int c = 0; c < 3; ++c)
        QVERIFY2(outline.out.contains(
                     QStringLiteral("<item page=\"%1\">%2</item>").arg(c + 2).arg(kChapters[c])),
                 qPrintable(outline.out.left(3000)));
}

// A dark theme gives the application white text; the page stays black on white.
void TestExport::pdfIgnoresADarkPalette() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed");
    const QPalette before = QGuiApplication::palette();
    // A failed QVERIFY returns from the function at once. The guard puts the palette back in that
    // case too, so the tests that follow do not run with the dark one.
    const auto restore = qScopeGuard([&] { QGuiApplication::setPalette(before); });
    QPalette dark(Qt::white, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    QGuiApplication::setPalette(dark);
    const QString file = exportTo(Format::Pdf);
    QVERIFY(!file.isEmpty());
    // The page is drawn, since white text would still come out of pdftotext as if nothing were
    // wrong. One title page and one story page are looked at. The -1 for a page that cannot be
    // drawn fails here as well, and the page number lies outside the part that is counted.
    for (int page : {1, 2}) QVERIFY2(pdftest::darkPixelsAbove(file, page) > 0, "white text");
}

// Latin text is drawn without shaping, as in the editor; scripts that need
// it are still shaped, and every text reads back as it was written.
void TestExport::pdfKeepsTextThatNeedsShaping_data() {
    QTest::addColumn<QString>("text");
    // What pdftotext must give as it comes: the plain letters where nothing
    // was shaped, and the letters as written (not the presentation forms of
    // their joined glyphs) of a shaped word.
    QTest::addColumn<QString>("drawn");
    // Used only to skip a row when no installed font covers its writing system.
    QTest::addColumn<QFontDatabase::WritingSystem>("script");
    QTest::newRow("latin: plain glyphs, no ligatures")
        << QStringLiteral("AVA office waffle fiancé Tó") << QStringLiteral("office waffle fiancé")
        << QFontDatabase::Latin;
    QTest::newRow("arabic: letters joined")
        << QStringLiteral("مرحبا بالعالم") << QStringLiteral("مرحبا") << QFontDatabase::Arabic;
    QTest::newRow("latin and arabic in one line")
        << QStringLiteral("Anna said مرحبا and left") << QStringLiteral("مرحبا")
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
    // The book is put together by hand, with no project behind it, so the PDF writer gets exactly
    // this text.
    exporter::Book book;
    book.title = QStringLiteral("Scripts");
    exporter::Paragraph heading, body;
    // The body paragraph keeps the default kind; only the heading names one.
    heading.kind = exporter::Paragraph::ChapterHeading;
    heading.spans = {{QStringLiteral("One")}};
    body.spans = {{text}};
    book.chapters.push_back({QStringLiteral("One"), {heading, body}});
    const std::optional<QByteArray> pdf = exporter::toPdf(book, options);
    QVERIFY(pdf);
    const QString file = temp_->filePath(QStringLiteral("scripts.pdf"));
    QFile out(file);
    // A short write counts as a failure too, because pdftotext would then complain about a broken
    // file for the wrong reason.
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(*pdf) == pdf->size());
    // Closed before pdftotext opens the file, so no bytes are left waiting in the buffer.
    out.close();
    const Tool t = runTool("pdftotext", {"-enc", "UTF-8", file, "-"});
    QCOMPARE(t.exitCode, 0);
    QVERIFY2(t.out.contains(drawn), qPrintable(t.out));
    // The characters, in order: joined forms as their letters, and without
    // the direction marks, spaces and selectors that have no glyph of their own.
    const auto letters = [](const QString& s) {
        // NFKC turns a joined Arabic form into its letter and a ligature into its parts. White
        // space, direction marks and variation selectors are then removed, so differences in
        // spacing and line breaks do not count.
        QString out = s.normalized(QString::NormalizationForm_KC);
        out.remove(
            QRegularExpression(QStringLiteral("[\\s\\x{200E}\\x{200F}\\x{202A}-\\x{202E}"
                                              "\\x{FE00}-\\x{FE0F}]")));
        return out;
    };
    // The same treatment goes to both sides, so what remains is a comparison of the letters and
    // their order.
    QVERIFY2(letters(t.out).contains(letters(text)), qPrintable(t.out));
}

// What a reader copies out of the PDF is what was written, character for
// character (no NFKC here): ideographs, not the radicals that share their
// glyphs; letters, not the ligature a shaped line draws; characters beyond
// the first 65,536 kept.
void TestExport::pdfTextCopiesAsWritten_data() {
    QTest::addColumn<QString>("text");
    // The part that must come back exactly. It is compared without any normalising, so a radical
    // in place of its ideograph, or a ligature in place of its letters, fails.
    QTest::addColumn<QString>("copied");
    QTest::newRow("ideographs with look-alike radicals")
        << QStringLiteral("Ideographs \u800c\u8eab\u98df here")
        << QStringLiteral("\u800c\u8eab\u98df");
    QTest::newRow("ligature in a shaped line")
        << QStringLiteral("An office \u0645\u0631\u062d\u0628\u0627 file")
        << QStringLiteral("office");
    QTest::newRow("astral letters") << QStringLiteral("Bold \U0001D400\U0001D401 letters")
                                    << QStringLiteral("\U0001D400\U0001D401");
    QTest::newRow("emoji") << QStringLiteral("Smile \U0001F600 now")
                           << QStringLiteral("\U0001F600");
}

void TestExport::pdfTextCopiesAsWritten() {
    QFETCH(QString, text);
    QFETCH(QString, copied);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    // As whole code points: a character beyond the first 65,536 is two units in a QString, and a
    // font could not be asked about either half.
    const QList<uint> characters = copied.toUcs4();
    const QStringList families = QFontDatabase::families();
    // The row runs only if one single family has all the characters. Two fonts that cover them
    // between them do not count.
    if (std::none_of(families.begin(), families.end(), [&](const QString& family) {
            const QRawFont font = QRawFont::fromFont(QFont(family));
            return std::all_of(characters.begin(), characters.end(),
                               [&](uint c) { return font.supportsCharacter(c); });
        }))
        QSKIP("no font here draws these characters");
    exporter::Book book;
    book.title = QStringLiteral("Copy");
    exporter::Paragraph heading, body;
    heading.kind = exporter::Paragraph::ChapterHeading;
    heading.spans = {{QStringLiteral("One")}};
    body.spans = {{text}};
    book.chapters.push_back({QStringLiteral("One"), {heading, body}});
    const std::optional<QByteArray> pdf = exporter::toPdf(book, {});
    QVERIFY(pdf);
    const QString file = temp_->filePath(QStringLiteral("copy.pdf"));
    projecttest::writeAll(file, *pdf);
    const Tool t = runTool("pdftotext", {"-enc", "UTF-8", file, "-"});
    QCOMPARE(t.exitCode, 0);
    QVERIFY2(t.out.contains(copied), qPrintable(t.out));
}

// The map Qt writes for a font that draws an ideograph and its radical with
// one glyph gives the radical, and for a ligature glyph its compatibility
// character; no font here has both, so the fixture plants them in the map of
// a plain book. The text the book holds wins.
void TestExport::pdfTextMapsTakeTheBooksCharacters_data() {
    // Each value is as long as the "<0041>" it replaces, six bytes. The replacement is made inside
    // a finished PDF, where a change of length would move everything behind it.
    QTest::addColumn<QByteArray>("planted");  // what Qt's map gives for "A"
    QTest::addColumn<QString>("written");     // what the book holds in its place
    QTest::newRow("radical for an ideograph") << QByteArray("<2F7D>") << QStringLiteral("\u800c");
    QTest::newRow("ligature for its letters") << QByteArray("<FB01>") << QStringLiteral("fi");
}

void TestExport::pdfTextMapsTakeTheBooksCharacters() {
    QFETCH(QByteArray, planted);
    QFETCH(QString, written);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    exporter::Book book;
    book.title = QStringLiteral("Map");
    exporter::Paragraph body;
    // The word starts with the letter A, whose entry in the font's character map is overwritten
    // below.
    body.spans = {{QStringLiteral("Azure")}};
    book.chapters.push_back({QStringLiteral("Map"), {body}});
    std::optional<QByteArray> pdf = exporter::toPdf(book, {});
    QVERIFY(pdf);
    // The search starts at the map's name, so that the code found is the one in a character map
    // and not the same six characters earlier in the file.
    const qsizetype at = pdf->indexOf("<0041>", pdf->indexOf("/CMapName"));
    QVERIFY(at > 0);
    // The map now claims that the glyph of A is the radical, or the ligature, just as a font with
    // a shared glyph would cause. The glyph drawn on the page stays an A.
    pdf->replace(at, 6, planted);
    // The book is changed to the text that the map has wrong, such as "fizure" for the second row.
    // withDocumentInfo sees only the PDF and this book, and has to put the book's characters into
    // the map.
    book.chapters[0].paragraphs[0].spans = {{written + QStringLiteral("zure")}};
    const QString file = temp_->filePath(QStringLiteral("map.pdf"));
    projecttest::writeAll(file, exporter::withDocumentInfo(*pdf, book));
    const Tool t = runTool("pdftotext", {"-enc", "UTF-8", file, "-"});
    QCOMPARE(t.exitCode, 0);
    QVERIFY2(t.out.contains(written + QStringLiteral("zure")), qPrintable(t.out));
}

// Paragraphs of many lengths over many pages: no page starts with the last
// line of a paragraph alone, none ends with the first line of one alone.
void TestExport::pdfHasNoWidowsOrOrphans() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    exporter::Book book;
    book.title = QStringLiteral("Lines");
    exporter::BookChapter chapter{QStringLiteral("Lines"), {}};
    for (int i = 0; i < 120; ++i) {
        exporter::Paragraph p;
        // Lengths from 12 to 71 words in a scattered order: paragraph 0 has 12 words, 1 has 49 and
        // 2 has 26. As 37 and 60 share no factor, the 120 paragraphs run through all 60 lengths
        // twice, so page ends fall at many places within a paragraph.
        const int words = 12 + (i * 37) % 60;
        // Every word names its paragraph, so whichever word a line starts with tells where it
        // belongs. The closing x ends the number and keeps p1x apart from p12x.
        for (int w = 0; w < words; ++w) p.spans.push_back({QStringLiteral("p%1x ").arg(i)});
        chapter.paragraphs.push_back(p);
    }
    book.chapters.push_back(chapter);
    ExportOptions options;
    options.normal = {QStringLiteral("DejaVu Serif"), 11};
    // A small page gives many page ends for the same text, and with them more places where a lone
    // line could occur.
    exporter::setPageSize(options, QStringLiteral("A5"));
    const std::optional<QByteArray> pdf = exporter::toPdf(book, options);
    QVERIFY(pdf);
    const QString file = temp_->filePath(QStringLiteral("lines.pdf"));
    projecttest::writeAll(file, *pdf);
    const Tool t = runTool("pdftotext", {"-enc", "UTF-8", file, "-"});
    QCOMPARE(t.exitCode, 0);
    // Each page's lines as the paragraph each belongs to.
    QList<QList<int>> pages;
    for (const QString& page : t.out.split(u'\f')) {
        QList<int> lines;
        for (const QString& line : page.split(u'\n')) {
            // Only lines that start with a marked word count. Page numbers and the title do not
            // match and drop out.
            const QRegularExpressionMatch m = QRegularExpression("^p(\\d+)x").match(line.trimmed());
            if (m.hasMatch()) lines << m.captured(1).toInt();
        }
        // A page without story lines, such as the title page, is left out, so that neighbours in
        // `pages` are pages between which the story runs on.
        if (!lines.isEmpty()) pages << lines;
    }
    // With fewer pages the loop below would have too few page ends to say anything.
    QVERIFY(pages.size() > 10);
    int split = 0;
    for (qsizetype i = 1; i < pages.size(); ++i) {
        // If the first line of a page and the last line of the page before belong to one
        // paragraph, that paragraph runs across the page end. It then needs at least two lines on
        // each side.
        const int across = pages[i].front();
        if (pages[i - 1].back() != across) continue;
        ++split;
        QVERIFY2(pages[i - 1].count(across) > 1,
                 qPrintable(QStringLiteral("orphan of %1").arg(across)));
        QVERIFY2(pages[i].count(across) > 1, qPrintable(QStringLiteral("widow of %1").arg(across)));
    }
    // The loop would also go through if each paragraph were kept whole on one page. This makes
    // sure that some are really divided.
    QVERIFY(split > 3);  // paragraphs still run across pages
}

void TestExport::options_data() {
    QTest::addColumn<QString>(
        "flags");  // chapter numbers, scene numbers, unused chapters, unused scenes
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("none") << "...." << QStringList{"Alpha", "A1 text"};
    // Numbering the chapters also brings in their short description, on a line under the heading.
    QTest::newRow("chapter numbers") << "c..." << QStringList{"1. Alpha", "first part", "A1 text"};
    // Scene numbers bring a heading with the scene's name and its short description. The scene
    // "Empty" is missing although its status is Outline, because it has no text.
    QTest::newRow("scene numbers")
        << ".s.." << QStringList{"Alpha", "1. Arrival", "she comes", "A1 text"};
    // A scene without text goes by the same option as an unused one. "Empty" is therefore part of
    // this book, and shows only as the second separator, with nothing after it.
    QTest::newRow("unused scenes")
        << "...u" << QStringList{"Alpha", "A1 text", "* * *", "A2 text", "* * *"};
    // "Gamma" has the normal status, but its only scene has no text, so it appears just when
    // unused chapters are asked for. The scene "Aside" stays out, as it has an option of its own.
    QTest::newRow("unused chapters")
        << "..u." << QStringList{"Alpha", "A1 text", "Beta", "B1 text", "Gamma"};
    // Scene numbers start again in each chapter: after "3. Empty" comes "1. Bridge" under "2.
    // Beta". A separator stands between two scenes and not before the first one.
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
    // The content is built in memory and handed to buildBook, so no project is written and ids,
    // names and states are all in view here.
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
    // Adds to the chapter made last, so the order of the calls below is the structure of the book.
    // A chapter has to come before its scenes.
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
    // The two ways of having no text: scene 13 holds nothing but empty paragraphs, and scene 31
    // has no entry, so the function given to buildBook returns nothing for it.
    const std::map<int, QByteArray> texts{{11, "{\\rtf1 A1 text\\par}"},
                                          {12, "{\\rtf1 A2 text\\par}"},
                                          {13, "{\\rtf1 \\par \\par}"},
                                          {21, "{\\rtf1 B1 text\\par}"}};

    ExportOptions options;
    // Without the title page the output starts with the first chapter, and the rows need not
    // repeat title and author.
    options.titlePage = false;
    // Each place in the string is one option and a dot means off, so "c..u" would number the
    // chapters and include unused scenes.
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
    // Blank lines are taken out below, so the comparison is about which lines there are and their
    // order, not about the spacing between them. It is an equality, so an extra line fails as
    // well.
    QStringList got = QString::fromUtf8(exporter::toText(*book)).split(u'\n');
    got.removeAll(QString());
    QCOMPARE(got, lines);
}

void TestExport::damagedScenesExportAsFarAsReadable() {
    const auto before = project::ProjectFiles::read(novel_);
    const std::vector<TScene>& scenes = before->content().story.chapters[0].scenes;
    // The first scene loses its file altogether, the simplest damage: its text cannot be had back
    // and the export has to go on without it.
    QVERIFY(QFile::remove(before->textPath(scenes[0].Id)));
    // The second scene is cut off in the middle: two groups are still open at the end. The bold
    // sentence before the cut is complete and has to survive.
    projecttest::writeAll(before->textPath(scenes[1].Id),
                          "{\\rtf1\\ansi {\\b S2 survives in part}\\par {\\i cut off");
    // Read again after the damage, so the export starts from the project as it now is on disk.
    const auto files = project::ProjectFiles::read(novel_);
    const QString out = temp_->filePath("damaged.txt");
    const exporter::ExportResult r = exporter::exportProject(*files, Format::Text, out, {});
    QVERIFY(!r.cancelled);
    // At least one problem for each damaged scene. The next two checks ask that the reports name
    // the scenes, so that a writer can find them.
    QVERIFY2(r.problems.size() >= 2, qPrintable(r.problems.join("\n")));
    QVERIFY(r.problems.join("\n").contains(scenes[0].Name));
    QVERIFY(r.problems.join("\n").contains(scenes[1].Name));
    const QString text = QString::fromUtf8(projecttest::readAll(out));
    QVERIFY(!text.contains("S1 "));
    // One phrase from each scene or chapter that could be read, in order: the damage stays within
    // its two scenes.
    const QString missing =
        missingInOrder(text, {"The Beginning", "S2 survives in part", "Middle Ground",
                              "S3 first point", "The End", "S5 indented close."});
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void TestExport::cancelLeavesWhatWasThere_data() {
    QTest::addColumn<Format>("format");
    // The progress, in percent, from which the callback asks the export to stop. The two rows are
    // meant to stop it at different stages of the work.
    QTest::addColumn<int>("cancelAt");
    QTest::newRow("while reading scenes") << Format::Docx << 30;
    QTest::newRow("between pdf pages") << Format::Pdf << 60;
}

void TestExport::cancelLeavesWhatWasThere() {
    QFETCH(Format, format);
    QFETCH(int, cancelAt);
    // A folder of its own, so that the listing further down shows the target and anything else the
    // export might have left beside it.
    const QString folder = temp_->filePath("out");
    QVERIFY(QDir().mkpath(folder));
    const QString out = folder + "/book.out";
    projecttest::writeAll(out, "what was there");
    const auto files = project::ProjectFiles::read(novel_);
    int last = -1;
    // The callback gets the progress and returns whether to go on; the first value at or above
    // cancelAt stops the export.
    const exporter::ExportResult r =
        exporter::exportProject(*files, format, out, {}, [&](int percent) {
            last = percent;
            return percent < cancelAt;
        });
    QVERIFY(r.cancelled);
    // Shows that the callback did see such a value, and that the export was not cancelled for
    // another reason.
    QVERIFY(last >= cancelAt);
    QCOMPARE(projecttest::readAll(out), QByteArray("what was there"));
    // Hidden files are listed as well, since a half-written temporary file could be one of those.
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
    // The output path is an existing folder, which cannot be replaced by a file.
    QVERIFY_THROWS_EXCEPTION(exporter::ExportError,
                             exporter::exportProject(*files, Format::Text, temp_->path(), {}));
    QVERIFY_THROWS_EXCEPTION(
        exporter::ExportError,
        exporter::exportProject(*files, Format::Text, temp_->filePath("no/such/book.txt"), {}));

    // Two chapters and no scenes: there is nothing to put into a book, which is an error and not
    // an empty file.
    project::Project empty;
    empty.create(temp_->filePath("Empty"), {QStringLiteral("E"), QString(), 2, 0, 0, 0, 0});
    empty.close();
    const auto none = project::ProjectFiles::read(temp_->filePath("Empty"));
    QVERIFY_THROWS_EXCEPTION(
        exporter::ExportError,
        exporter::exportProject(*none, Format::Text, temp_->filePath("e.txt"), {}));

    // This project does have scenes, but nothing has been written in them. It is refused in the
    // same way, and no output file may be left.
    project::Project blank;
    blank.create(temp_->filePath("Blank"), {QStringLiteral("B"), QString(), 2, 2, 0, 0, 0});
    blank.close();
    const auto unwritten = project::ProjectFiles::read(temp_->filePath("Blank"));
    QVERIFY_THROWS_EXCEPTION(
        exporter::ExportError,
        exporter::exportProject(*unwritten, Format::Text, temp_->filePath("b.txt"), {}));
    QVERIFY(!QFile::exists(temp_->filePath("b.txt")));

    // Names and suffixes are matched whatever their case. A name that is not known gives no value,
    // and does not fall back to a format.
    QCOMPARE(exporter::formatByName("EPUB"), std::optional(Format::Epub));
    QCOMPARE(exporter::formatOfFile("/x/book.TXT"), std::optional(Format::Text));
    QVERIFY(!exporter::formatByName("doc"));
    // The dialog's entries, the names and the suffixes come from one row per format.
    for (const Format f : exporter::formats()) {
        // The name of a format must lead back to the same format; the exports above also use it as
        // the suffix of their files.
        QCOMPARE(exporter::formatByName(exporter::formatName(f)), std::optional(f));
        QVERIFY(exporter::formatCaption(f).endsWith("(*." + exporter::formatName(f) + ")"));
    }
    QCOMPARE(exporter::formatNames().size(), qsizetype(exporter::formats().size()));
}

namespace {

// Positions are in points from the top left corner of the page, so a larger y lies lower. Pages
// count from 1, and a default Word with empty text stands for one not found.
struct Word {
    QString text;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int page = 0;
};

// The words of a PDF with their positions, as pdftotext places them.
std::vector<Word> wordsOf(const QString& pdf, double* pageWidth) {
    // With -bbox pdftotext writes a page element for each page and a word element for each word in
    // it, with the edges as attributes.
    const Tool t = runTool("pdftotext", {"-bbox", pdf, "-"});
    std::vector<Word> words;
    int page = 0;
    QXmlStreamReader xml(t.out);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("page")) {
            // The words follow inside their page element, so the count so far is the page they are
            // on. `pageWidth` ends up with the width of the last page.
            ++page;
            *pageWidth = xml.attributes().value("width").toDouble();
        } else if (xml.name() == QLatin1String("word")) {
            Word w;
            w.page = page;
            w.xMin = xml.attributes().value("xMin").toDouble();
            w.xMax = xml.attributes().value("xMax").toDouble();
            w.yMin = xml.attributes().value("yMin").toDouble();
            w.yMax = xml.attributes().value("yMax").toDouble();
            // Must come after the attributes: reading the text moves the reader on to the end of
            // the element, where the attributes are gone.
            w.text = xml.readElementText();
            words.push_back(w);
        }
    }
    return words;
}

}  // namespace

// The first call exports the hard book to all four formats and has LibreOffice convert the word
// processors' files in one run; later calls only look up a path. Tests can thus run alone or in
// another order and find the same files.
QString TestExport::hardPdf(Format format) {
    if (hardPdfs_.empty()) {
        const QString book =
            makeHardBook(hardDir_.filePath(QStringLiteral("Hard")), QStringLiteral("en_GB"));
        const auto files = project::ProjectFiles::read(book);
        QStringList office;
        for (Format f : {Format::Pdf, Format::Docx, Format::Odt, Format::Rtf}) {
            const QString name = exporter::formatName(f);
            // The format is part of the name and not just the suffix, because LibreOffice keeps
            // the name and changes the suffix. Three files called "hard" would all become the same
            // hard.pdf.
            const QString out = hardDir_.filePath("hard-" + name + "." + name);
            exporter::exportProject(*files, f, out, {});
            if (f != Format::Pdf) office << out;
        }
        // The scene's own file, as a word processor opens it.
        const QString scenes = book + QStringLiteral("/scenes");
        // The hard book has one scene, so the pattern finds one file, and it gets a fixed name
        // whatever its id.
        for (const QString& name : QDir(scenes).entryList({QStringLiteral("scene*.rtf")})) {
            QFile::copy(scenes + u'/' + name, hardDir_.filePath(QStringLiteral("hard-scene.rtf")));
            office << hardDir_.filePath(QStringLiteral("hard-scene.rtf"));
        }
        // Entered even when LibreOffice is missing, so the map is no longer empty and the export
        // is not made again on each call.
        hardPdfs_[Format::Pdf] = hardDir_.filePath("hard-pdf.pdf");
        const QString outDir = hardDir_.filePath(QStringLiteral("office"));
        if (!QStandardPaths::findExecutable("soffice").isEmpty()) {
            // A profile of its own: no first-start dialogs, no clash with a running one.
            const Tool t = runTool(
                "soffice", QStringList{"-env:UserInstallation=file://" + hardDir_.filePath("lo"),
                                       "--headless", "--convert-to", "pdf", "--outdir", outDir} +
                               office);
            // Only reported here. The tests check that the PDF they need exists, and fail or pass
            // on that.
            if (t.exitCode != 0) qInfo("soffice: %s", qPrintable(t.err));
            for (Format f : {Format::Docx, Format::Odt, Format::Rtf})
                hardPdfs_[f] = outDir + "/hard-" + exporter::formatName(f) + ".pdf";
            scenePdf_ = outDir + "/hard-scene.pdf";
        }
    }
    // A format without an entry gives an empty path. The tests skip before this when LibreOffice
    // is missing.
    return hardPdfs_[format];
}

void TestExport::richTextOnThePage_data() {
    // A name and not a Format, because the scene's own file is among the rows and is not one of
    // the exports.
    QTest::addColumn<QString>("format");
    QTest::newRow("pdf") << "pdf";
    QTest::newRow("docx in LibreOffice") << "docx";
    QTest::newRow("odt in LibreOffice") << "odt";
    QTest::newRow("rtf in LibreOffice") << "rtf";
    QTest::newRow("the scene file in LibreOffice") << "scene";
}

// Raised and lowered words drawn above and below the line's others, smaller;
// the highlight's colour behind its word; the list's numbers; the text after
// the page break on a page of its own.
void TestExport::richTextOnThePage() {
    QFETCH(QString, format);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("poppler-utils are not installed");
    if (format != QLatin1String("pdf") && QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("LibreOffice (soffice) is not installed");
    // Makes sure scenePdf_ is set before it is read below; the row "scene" would otherwise depend
    // on another test having run first.
    hardPdf(Format::Pdf);
    const QString pdf =
        format == QLatin1String("scene") ? scenePdf_ : hardPdf(*exporter::formatByName(format));
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    double width = 0;
    const std::vector<Word> words = wordsOf(pdf, &width);
    // The first word with exactly this text, or an empty Word. The words used here are chosen so
    // that each occurs first where it is wanted.
    const auto find = [&](const QString& text) {
        const auto it =
            std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == text; });
        return it == words.end() ? Word() : *it;
    };
    const Word base = find(QStringLiteral("here.")), up = find(QStringLiteral("raised")),
               down = find(QStringLiteral("lowered"));
    QVERIFY(!base.text.isEmpty() && !up.text.isEmpty() && !down.text.isEmpty());
    // The height of a normal word on the same line is the measure for the other two, so the check
    // does not depend on the font or on the program that drew the page.
    const double height = base.yMax - base.yMin;
    const auto middle = [](const Word& w) { return (w.yMin + w.yMax) / 2; };
    // Smaller by a tenth at least, and with its middle higher up. As y grows downwards, higher
    // means a smaller value; for the lowered word below, the sign is the other way round.
    QVERIFY2(up.yMax - up.yMin < height * 0.9 && middle(up) < middle(base),
             qPrintable(QStringLiteral("%1..%2 against %3..%4")
                            .arg(up.yMin)
                            .arg(up.yMax)
                            .arg(base.yMin)
                            .arg(base.yMax)));
    QVERIFY2(down.yMax - down.yMin < height * 0.9 && middle(down) > middle(base),
             qPrintable(QStringLiteral("%1..%2 against %3..%4")
                            .arg(down.yMin)
                            .arg(down.yMax)
                            .arg(base.yMin)
                            .arg(base.yMax)));

    // With -layout a list's number stays on the line of its item, even where it was drawn apart
    // from the text.
    const Tool t = runTool("pdftotext", {"-enc", "UTF-8", "-layout", pdf, "-"});
    for (const char* item : {"1\\.\\s+First step", "2\\.\\s+Second step", "1\\.\\s+Another list"})
        QVERIFY2(t.out.contains(QRegularExpression(QLatin1String(item))), qPrintable(item + t.out));
    const Word second = find(QStringLiteral("Second")), after = find(QStringLiteral("After"));
    // "Second step" is the last text before the break. Exactly one page further on also rules out
    // an empty page in between.
    QVERIFY2(after.page == second.page + 1, qPrintable(t.out));

    // The highlight: yellow under the word on its page, drawn at 50 dpi.
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("page"));
    const Tool raster =
        runTool("pdftoppm", {"-r", "50", "-f", QString::number(base.page), "-l",
                             QString::number(base.page), "-singlefile", "-png", pdf, image});
    QCOMPARE(raster.exitCode, 0);
    const QImage drawn(image + QStringLiteral(".png"));
    QVERIFY(!drawn.isNull());
    const Word marked = find(QStringLiteral("highlighted"));
    // Pixels for each point of the page: at 50 dpi about 0.69, so an A4 page 595 points wide is
    // drawn some 413 pixels wide. The word's position from pdftotext is turned into pixels with
    // it.
    const double scale = drawn.width() / width;
    int yellow = 0;
    for (int y = int(marked.yMin * scale); y <= int(marked.yMax * scale); ++y)
        for (int x = int(marked.xMin * scale); x <= int(marked.xMax * scale); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            // The highlight is pure yellow, but edges mix with the paper and the letters, so the
            // limits leave some room. White paper fails on blue and black letters fail on red.
            if (c.red() > 200 && c.green() > 200 && c.blue() < 100) ++yellow;
        }
    QVERIFY2(yellow > 20, qPrintable(QString::number(yellow)));
}

void TestExport::richTextReadBack_data() {
    QTest::addColumn<Format>("format");
    // Strings that must occur in what is read back. The rows differ because pandoc does not show
    // the same things for each format.
    QTest::addColumn<QStringList>("shown");
    const QStringList pandoc{"^raised^", "~lowered~", "1.  First step", "2.  Second step",
                             "1.  Another list"};
    // Our own text file is compared as written, line ends included: the page break is a form feed
    // on a line between the two paragraphs, and the second list starts again at 1.
    QTest::newRow("text") << Format::Text
                          << QStringList{
                                 "\n1. First step\n2. Second step\n\f\nAfter the break.\n"
                                 "1. Another list"};
    QTest::newRow("html") << Format::Html
                          << pandoc + QStringList{"[highlighted]{.mark", "page-break-before"};
    QTest::newRow("epub") << Format::Epub << pandoc + QStringList{"[highlighted]{.mark"};
    QTest::newRow("docx") << Format::Docx << pandoc;
    QTest::newRow("odt") << Format::Odt << pandoc;
}

// What another program reads of the raised, lowered and highlighted words,
// the numbered list and the page break, where it shows them.
void TestExport::richTextReadBack() {
    QFETCH(Format, format);
    QFETCH(QStringList, shown);
    if (format != Format::Text && QStandardPaths::findExecutable("pandoc").isEmpty())
        QSKIP("pandoc is not installed");
    const QString book = makeHardBook(temp_->filePath(QStringLiteral("Rich")), {});
    const QString out = temp_->filePath("rich." + exporter::formatName(format));
    const exporter::ExportResult r =
        exporter::exportProject(*project::ProjectFiles::read(book), format, out, {});
    QVERIFY(r.problems.isEmpty());
    QString text = QString::fromUtf8(projecttest::readAll(out));
    if (format != Format::Text) {
        // pandoc's Markdown writes raised words between carets and lowered ones between tildes,
        // which are the marks the rows look for.
        const Tool t = runTool("pandoc", {"--wrap=none", "-t", "markdown-smart", out});
        QVERIFY2(t.exitCode == 0, qPrintable(t.err));
        // pandoc drops the page break; it is in the file itself.
        text = t.out + (format == Format::Html ? text : QString());
    }
    for (const QString& s : shown) QVERIFY2(text.contains(s), qPrintable(s + "\n" + text));
}

void TestExport::readersDrawWhatTheEditorDraws_data() {
    QTest::addColumn<Format>("format");
    QTest::newRow("pdf") << Format::Pdf;
    QTest::newRow("docx in LibreOffice") << Format::Docx;
    QTest::newRow("odt in LibreOffice") << Format::Odt;
    QTest::newRow("rtf in LibreOffice") << Format::Rtf;
}

// No text left of the margin, the right-to-left paragraph on the right, the
// bullet a bullet, the characters as typed, A4, the title page unnumbered.
void TestExport::readersDrawWhatTheEditorDraws() {
    QFETCH(Format, format);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    if (format != Format::Pdf && QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("LibreOffice (soffice) is not installed");
    const QString pdf = hardPdf(format);
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    double width = 0;
    const std::vector<Word> words = wordsOf(pdf, &width);
    QVERIFY(!words.empty());
    // A4 is 210 mm wide, which is 595.28 points.
    QVERIFY2(qAbs(width - 595.3) < 1, qPrintable(QString::number(width)));
    // A margin of 20 mm in points: 20 / 25.4 * 72 is about 56.7.
    const double margin = 20 / 25.4 * 72;
    QString all;
    for (const Word& w : words) {
        // The start paragraph's lines are set 10 and 20 points left of the margin, so a reader
        // that took the negative values as they are would place words at about 46.7 and 36.7. One
        // point is left for letters that reach a little over the edge.
        QVERIFY2(w.xMin >= margin - 1,
                 qPrintable(QStringLiteral("%1 at %2").arg(w.text).arg(w.xMin)));
        // Single characters are passed over, since the full stop in kArabic also ends other
        // paragraphs and may be a word of its own at the left.
        if (kArabic.contains(w.text) && w.text.size() > 1) {
            QVERIFY2(w.xMin > width / 2, qPrintable(w.text + " on the left"));
        }
        all += w.text + u' ';
    }
    const Tool t = runTool("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    // Never a look-alike radical; the ideographs themselves where a font has them.
    QVERIFY(!t.out.contains(QRegularExpression(QStringLiteral("[\\x{2E80}-\\x{2FDF}]"))));
    if (format != Format::Pdf ||
        !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        QVERIFY2(t.out.contains(kCjk), qPrintable(t.out));
    QVERIFY2(t.out.contains(QStringLiteral("fine office")), qPrintable(t.out));
    // Qt draws its bullets as shapes, which copy as nothing.
    if (format != Format::Pdf)
        QVERIFY2(t.out.contains(QStringLiteral("\u2022")), qPrintable(t.out));
    // The bullet is the bytes E2 80 A2 in UTF-8. Read one byte at a time they begin with this
    // letter, so finding it means that the encoding was mixed up on the way.
    QVERIFY(!t.out.contains(QStringLiteral("\u00e2")));
    QStringList pages = t.out.split(u'\f');
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    QVERIFY2(pages.size() >= 2, qPrintable(t.out));
    // The title page ends in a letter and so has no page number, and the next page ends with 1:
    // the numbering starts with the story.
    QVERIFY2(!pages[0].simplified().back().isDigit(), qPrintable(pages[0]));
    QVERIFY2(pages[1].simplified().endsWith(QStringLiteral(" 1")), qPrintable(pages[1]));
    // Title and author reach the reader's document properties (RTF's \info too).
    const Tool info = runTool("pdfinfo", {"-enc", "UTF-8", pdf});
    QVERIFY2(info.out.contains(QRegularExpression("Title: +Hard Words")), qPrintable(info.out));
    QVERIFY2(info.out.contains(QRegularExpression("Author: +B. Author")), qPrintable(info.out));
}

void TestExport::pdfCarriesItsMetadata() {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QSKIP("pdfinfo is not installed");
    const QString pdf = hardPdf(Format::Pdf);
    const Tool info = runTool("pdfinfo", {"-enc", "UTF-8", pdf});
    QCOMPARE(info.exitCode, 0);
    // pdfinfo reports damage in a file on its error output even when it still succeeds, so this
    // has to stay empty. The metadata is put into a finished PDF, where wrong offsets would show
    // up here.
    QVERIFY2(info.err.isEmpty(), qPrintable(info.err));
    for (const char* line :
         {"Title: +Hard Words", "Author: +B. Author", "Creator: +Quillary", "Pages: +3"})
        QVERIFY2(info.out.contains(QRegularExpression(QLatin1String(line))), qPrintable(info.out));
    // The catalog's language, as readers read the updated catalog.
    QVERIFY(projecttest::readAll(pdf).contains("/Lang <FEFF0065006E002D00470042>"));
    const Tool fonts = runTool("pdffonts", {pdf});
    QCOMPARE(fonts.exitCode, 0);
    // The first two lines are the table's heading. The three yes or no columns tell whether a font
    // is embedded, whether it is a subset and whether it has a Unicode map; the first must be yes.
    for (const QString& line : fonts.out.split(u'\n').mid(2))
        if (!line.trimmed().isEmpty())
            QVERIFY2(line.contains(QRegularExpression(" yes +(yes|no) +(yes|no) ")),
                     qPrintable(line));
}

void TestExport::languageIsTheProjects_data() {
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("tag");
    QTest::newRow("German") << "de_DE"
                            << "de-DE";
    // Dictionaries can carry a third part after the country. It is no part of the language tag and
    // has to be dropped.
    QTest::newRow("variant dictionary") << "de_DE_frami"
                                        << "de-DE";
    // A project without spell checking still has to name a language, and gets the same tag as one
    // where nothing was chosen.
    QTest::newRow("no spelling") << "none"
                                 << "en-US";
    QTest::newRow("default") << ""
                             << "en-US";
}

// The language every format names is the project's spelling language.
void TestExport::languageIsTheProjects() {
    QFETCH(QString, spelling);
    QFETCH(QString, tag);
    const QString folder = makeHardBook(temp_->filePath("Lang"), spelling);
    const auto files = project::ProjectFiles::read(folder);
    const QString html = temp_->filePath("b.html");
    exporter::exportProject(*files, Format::Html, html, {});
    // HTML is a plain file and is checked before the test looks for unzip, so this much is tested
    // without it.
    QVERIFY(projecttest::readAll(html).contains(("<html lang=\"" + tag + "\"").toUtf8()));
    if (QStandardPaths::findExecutable("unzip").isEmpty()) QSKIP("unzip is not installed");
    // ODF keeps language and country in separate attributes, so its style sheet is searched for
    // "de" alone, out of "de-DE".
    const QString language = tag.section(u'-', 0, 0);
    // The parts of each format that name the language, with the text expected there. EPUB and ODT
    // name it in two places, which could differ if only one followed the project.
    const struct {
        Format format;
        const char* part;
        QString mark;
    } parts[] = {{Format::Epub, "OEBPS/content.opf", "<dc:language>" + tag + "</dc:language>"},
                 {Format::Epub, "OEBPS/chapter1.xhtml", "xml:lang=\"" + tag + "\""},
                 {Format::Docx, "word/styles.xml", "<w:lang w:val=\"" + tag + "\""},
                 {Format::Odt, "styles.xml", "fo:language=\"" + language + "\""},
                 {Format::Odt, "meta.xml", "<dc:language>" + tag + "</dc:language>"}};
    for (const auto& part : parts) {
        const QString file = temp_->filePath("b." + exporter::formatName(part.format));
        exporter::exportProject(*files, part.format, file, {});
        // With -p unzip writes the entry to its standard output, so nothing is unpacked.
        const Tool t = runTool("unzip", {"-p", file, QLatin1String(part.part)});
        QVERIFY2(t.out.contains(part.mark), qPrintable(part.mark + "\n" + t.out.left(2000)));
    }
}

// Made once per project: kept through a rename, different for two
// projects of one title.
void TestExport::epubIdentifierIsTheProjects() {
    if (QStandardPaths::findExecutable("unzip").isEmpty()) QSKIP("unzip is not installed");
    // Exports the project again on each call and takes the identifier out of the package file, so
    // two calls show whether it is kept between exports and not only within one.
    const auto identifier = [this](const QString& folder) {
        const auto files = project::ProjectFiles::read(folder);
        const QString file = temp_->filePath("id.epub");
        exporter::exportProject(*files, Format::Epub, file, {});
        const Tool t = runTool("unzip", {"-p", file, "OEBPS/content.opf"});
        return QRegularExpression(QStringLiteral("<dc:identifier id=\"bookid\">([^<]+)<"))
            .match(t.out)
            .captured(1);
    };
    // Both books have the same title, author and text, so an identifier worked out from these
    // would be the same for both.
    const QString first = makeHardBook(temp_->filePath("One"), {});
    const QString second = makeHardBook(temp_->filePath("Two"), {});
    const QString before = identifier(first);
    QVERIFY2(before.startsWith("urn:uuid:"), qPrintable(before));
    QVERIFY(before != identifier(second));

    project::Project p;
    p.open(first);
    // Title and author both change. Readers know a book by its identifier, and a new one would
    // make the next export a different book to them.
    p.setInfo({QStringLiteral("A New Title"), QStringLiteral("C. Other")});
    p.save(p.story());
    p.waitForWrites();
    p.close();
    QCOMPARE(identifier(first), before);
}

void TestExport::presets_data() {
    QTest::addColumn<QString>("preset");
    QTest::addColumn<Format>("format");
    // Compared as the start of the size pdfinfo prints. It is rounded for our own PDF, while
    // LibreOffice's pages come with decimals, hence "595 x 842" in one row and "595.3" in others.
    QTest::addColumn<QString>("paper");      // pdfinfo's page size, "" for no pages
    // For the manuscript this is the running header, made from the author's last name, the title
    // and the page number. The reading copy starts with the chapter heading.
    QTest::addColumn<QString>("pageTwo");    // how the first story page starts
    QTest::addColumn<QString>("separator");  // between scenes
    QTest::newRow("manuscript pdf") << "manuscript" << Format::Pdf << "595 x 842"
                                    << "Writer / The Long Road / 1"
                                    << "#";
    QTest::newRow("manuscript docx") << "manuscript" << Format::Docx << "595.3"
                                     << "Writer / The Long Road / 1"
                                     << "#";
    QTest::newRow("manuscript odt") << "manuscript" << Format::Odt << "595.3"
                                    << "Writer / The Long Road / 1"
                                    << "#";
    QTest::newRow("reading copy pdf") << "reading-copy" << Format::Pdf << "420 x 595"
                                      << "The Beginning"
                                      << "* * *";
    QTest::newRow("ebook epub") << "ebook" << Format::Epub << ""
                                << ""
                                << "* * *";
}

// Each preset read back: the paper, the running header, the title page
// with the rounded word count, the scene separator, the line spacing.
void TestExport::presets() {
    QFETCH(QString, preset);
    QFETCH(Format, format);
    QFETCH(QString, paper);
    QFETCH(QString, pageTwo);
    QFETCH(QString, separator);
    // The preset is applied to default options; an unknown name would give no value.
    const std::optional<ExportOptions> options = exporter::applyPreset(preset, {});
    QVERIFY(options);
    QString file = exportTo(format, *options);
    QVERIFY(!file.isEmpty());
    // An e-book has no pages, so it gets checks of its own and returns before the ones about paper
    // and headers.
    if (format == Format::Epub) {
        if (QStandardPaths::findExecutable("unzip").isEmpty()) QSKIP("unzip is not installed");
        // The reader's own font size: no absolute sizes in the style sheet.
        const Tool css = runTool("unzip", {"-p", file, "OEBPS/style.css"});
        QVERIFY2(!css.out.contains(QRegularExpression("font-size: *[0-9.]+pt")),
                 qPrintable(css.out));
        // Sizes relative to the reader's font, so the heading grows and shrinks with it.
        QVERIFY(css.out.contains("font-size: 2em"));
        const Tool t = runTool("pandoc", {"-t", "plain", file});
        QVERIFY2(t.out.contains(separator), qPrintable(t.out));
        return;
    }
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    if (format != Format::Pdf) {
        if (QStandardPaths::findExecutable("soffice").isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        // A profile inside temp_, so this run shares nothing with a LibreOffice already open and
        // goes away with the folder.
        const Tool lo = runTool(
            "soffice", {"-env:UserInstallation=file://" + temp_->filePath("lo"), "--headless",
                        "--convert-to", "pdf", "--outdir", temp_->filePath("lo"), file});
        QCOMPARE(lo.exitCode, 0);
        // exportTo names its file "book", and LibreOffice keeps that name and puts pdf after it.
        file = temp_->filePath("lo/book.pdf");
    }
    const Tool info = runTool("pdfinfo", {file});
    QVERIFY2(info.out.contains("Page size:       " + paper), qPrintable(info.out));
    const Tool t = runTool("pdftotext", {"-enc", "UTF-8", file, "-"});
    const QStringList pages = t.out.split(u'\f');
    QVERIFY(pages.size() > 2);
    // The second page is the first of the story, after the title page. A header is the first text
    // on its page, so one comparison serves headers and headings.
    QVERIFY2(pages[1].simplified().startsWith(pageTwo), qPrintable(pages[1]));
    // pdftotext may join the separator's narrow spaces.
    QVERIFY2(QString(t.out).remove(u' ').contains("\n" + QString(separator).remove(u' ') + "\n"),
             qPrintable(t.out));
    if (options->wordCount) {
        // Each of the five scenes has about 25 words, some 125 together, which is given as 100.
        QVERIFY2(pages[0].contains("about 100 words"), qPrintable(pages[0]));
        QVERIFY(!pages[0].contains(QRegularExpression("\\d\\s*$")));  // no page number
    }
    // Double spacing draws the five lines of a scene's text on more height:
    // the manuscript's page holds fewer lines than the reading copy's.
    if (options->lineSpacing == 2) {
        const Tool bbox = runTool("pdftotext", {"-f", "2", "-l", "2", "-bbox", file, "-"});
        QList<double> tops;
        // Collects the distinct upper edges of the words on the first story page. Words of one
        // line mostly share theirs, so this is close to a list of lines.
        for (const QRegularExpressionMatch& m :
             QRegularExpression(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\""))
                 .globalMatch(bbox.out))
            if (!tops.contains(m.captured(1).toDouble())) tops << m.captured(1).toDouble();
        std::sort(tops.begin(), tops.end());
        // Words of one line differ a little by their font.
        QList<double> steps;
        // Steps of up to 4 points are taken as differences within one line and left out; what
        // remains are the distances between lines.
        for (int i = 1; i < tops.size(); ++i)
            if (tops[i] - tops[i - 1] > 4) steps << tops[i] - tops[i - 1];
        std::sort(steps.begin(), steps.end());
        QVERIFY(steps.size() > 4);
        // 12 points double-spaced: about 28 points from line to line.
        const double median = steps[steps.size() / 2];
        // The limit lies between single spacing at 12 points, about 14 from line to line, and
        // double spacing, about 28. The median keeps the larger gaps around headings and the
        // header out of the result.
        QVERIFY2(median > 22, qPrintable(QString::number(median)));
    }
}

void TestExport::titlePageFacts() {
    // The placeholder a new project had for its author is no name; word
    // counts round as manuscripts give them.
    project::IndexContent content;
    content.info = {QStringLiteral("Book"), QStringLiteral("ProjectAuthor")};
    // One chapter with one scene, both with default values: just enough for buildBook to have a
    // text to put into the book.
    content.story.chapters.resize(1);
    content.story.chapters[0].scenes.resize(1);
    const auto book = exporter::buildBook(
        content, [](int) { return std::optional<QByteArray>("{\\rtf1 Some text\\par}"); }, {});
    QVERIFY(book);
    QCOMPARE(QString::fromUtf8(exporter::toText(*book)).split(u'\n').mid(0, 2), (QStringList{
                                                                                    "Book",
                                                                                    "",
                                                                                }));

    // The contact lines are the project's, unless given for this export.
    content.settings.contactLines = {QStringLiteral("B. Writer"), QStringLiteral("2 Lane")};
    // Builds the book again with the options given and returns the lines in the corner of its
    // title page.
    const auto corner = [&](const ExportOptions& options) {
        const auto b = exporter::buildBook(
            content, [](int) { return std::optional<QByteArray>("{\\rtf1 Some text\\par}"); },
            options);
        QStringList lines;
        for (const exporter::Paragraph& p : b->titlePage)
            if (p.kind == exporter::Paragraph::TitleCorner) lines << p.text();
        return lines;
    };
    QCOMPARE(corner({}), (QStringList{"B. Writer", "2 Lane"}));
    ExportOptions given;
    // Given lines take the place of the project's as a whole; the two lists are not joined.
    given.contactLines = QStringList{QStringLiteral("Agent X")};
    QCOMPARE(corner(given), QStringList{"Agent X"});

    // No words stay 0, but as soon as there are some the result is at least 100, as for 7.
    QCOMPARE(exporter::roundedWordCount(0), 0);
    QCOMPARE(exporter::roundedWordCount(7), 100);
    // Shorter texts go to the nearest hundred: 1249 gives 1200, and 9950 gives 10000.
    QCOMPARE(exporter::roundedWordCount(1249), 1200);
    QCOMPARE(exporter::roundedWordCount(9950), 10000);
    // Long texts go to the nearest thousand, with the half rounded up: 84499 gives 84000 and 84500
    // gives 85000.
    QCOMPARE(exporter::roundedWordCount(84499), 84000);
    QCOMPARE(exporter::roundedWordCount(84500), 85000);
}

void TestExport::bibleReadsBack_data() {
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("reader");
    QTest::newRow("text") << Format::Text << QString();
    QTest::newRow("docx") << Format::Docx << "pandoc";
    QTest::newRow("epub") << Format::Epub << "pandoc";
    QTest::newRow("pdf") << Format::Pdf << "pdftotext";
    // The RTF goes through LibreOffice as text, so here a word processor reads the file and not
    // the project's own reader.
    QTest::newRow("rtf") << Format::Rtf << "soffice";
}

// Every record and field, under the heading of its kind, and nothing of the
// story; the EPUB of the bible is not the story's e-book.
void TestExport::bibleReadsBack() {
    QFETCH(Format, format);
    QFETCH(QString, reader);
    if (!reader.isEmpty() && QStandardPaths::findExecutable(reader).isEmpty())
        QSKIP(qPrintable(reader + " is not installed"));
    // The novel from init has records with default values only; they must be filled in before the
    // project's files are read below.
    fillBible(novel_);
    ExportOptions options;
    options.bible = true;
    const QString file = temp_->filePath("bible." + exporter::formatName(format));
    const auto files = project::ProjectFiles::read(novel_);
    const exporter::ExportResult r = exporter::exportProject(*files, format, file, options);
    QVERIFY(r.problems.isEmpty() && !r.cancelled);
    // The chapters of a bible are its kinds of record: characters, locations and items. The novel
    // has three chapters as well, so the headings are checked by the text further down.
    QCOMPARE(r.chapters, 3);
    QString text;
    if (reader.isEmpty()) {
        text = QString::fromUtf8(projecttest::readAll(file));
    } else if (reader == "soffice") {
        // The result goes to a folder of its own under the same base name, so bible.rtf becomes
        // lo/bible.txt.
        const Tool lo = runTool("soffice", {"-env:UserInstallation=file://" + temp_->filePath("lo"),
                                            "--headless", "--convert-to", "txt:Text (encoded):UTF8",
                                            "--outdir", temp_->filePath("lo"), file});
        QCOMPARE(lo.exitCode, 0);
        text = QString::fromUtf8(projecttest::readAll(temp_->filePath("lo/bible.txt")));
    } else {
        const Tool t = reader == "pandoc"
                           ? runTool(reader, {"-s", "--wrap=none", "-t", "plain", file})
                           : runTool(reader, {"-enc", "UTF-8", file, "-"});
        QVERIFY2(t.exitCode == 0, qPrintable(t.err));
        text = t.out;
    }
    const QString missing = missingInOrder(text, kBibleInOrder);
    QVERIFY2(missing.isEmpty(), qPrintable("not found in order: " + missing + "\n" + text));
    // Each scene starts with "opens with" after its tag, and no record of the bible has these
    // words, so finding them would mean that story text got in.
    QVERIFY2(!text.contains("opens with"), qPrintable(text));
    if (format == Format::Epub) {
        const QString opf = QString::fromUtf8(*zipEntry(file, "OEBPS/content.opf"));
        // With the same identifier a reader would take the bible for the novel and might replace
        // one with the other.
        QVERIFY(!opf.contains(files->content().settings.bookIdentifier));
    }
}

void TestExport::bibleErrors() {
    {
        // The braces end the project's life before its files are read again below.
        project::Project p;
        p.open(novel_);
        model::StoryData story = p.story();
        story.characters.clear();
        story.locations.clear();
        story.items.clear();
        p.save(story);
        p.waitForWrites();
    }
    ExportOptions options;
    options.bible = true;
    const QString out = temp_->filePath("bible.txt");
    const auto files = project::ProjectFiles::read(novel_);
    // The novel still has its scenes, so the error has to come from the missing records: a bible
    // does not fall back to the story.
    QVERIFY_THROWS_EXCEPTION(exporter::ExportError,
                             exporter::exportProject(*files, Format::Text, out, options));
    QVERIFY(!QFileInfo::exists(out));
    // A bible needs no scene.
    project::IndexContent content;
    content.info.name = QStringLiteral("Notes Only");
    // A single item with nothing filled in is enough for a bible. Kinds without records get no
    // chapter, so "Items" is the only one.
    content.story.items.push_back({});
    const exporter::Book bible = exporter::buildBible(content, {});
    QCOMPARE(bible.chapters.size(), size_t(1));
    QCOMPARE(bible.chapters[0].title, QStringLiteral("Items"));
    QCOMPARE(bible.title, QStringLiteral("Notes Only: Story Bible"));
}

// The cover picked goes into the project and onto the e-book: cover image,
// a cover page before the title page, landmarks; epubcheck finds nothing,
// and Calibre shows the cover.
void TestExport::epubCover() {
    const QString picked = temp_->filePath("art.png");
    projecttest::writeAll(picked, coverPng());
    QString error;
    // The picture gets a fixed name in the project, whatever it was called: art.png becomes
    // cover.png. The settings below must name this copy and not the picked file.
    const std::optional<QString> name = project::copyCoverImage(novel_, picked, &error);
    QVERIFY2(name, qPrintable(error));
    QCOMPARE(*name, QStringLiteral("cover.png"));
    {
        // copyCoverImage only puts the file in place. The export looks at the settings, so the
        // name has to be saved there before the cover is used.
        project::Project p;
        p.open(novel_);
        project::ProjectSettings settings = p.settings();
        settings.coverImage = *name;
        p.setSettings(settings);
        p.save(p.story());
        p.waitForWrites();
    }
    // A cover that could not be used would be reported as a problem, and exportTo would then
    // return an empty path.
    const QString file = exportTo(Format::Epub);
    QVERIFY(!file.isEmpty());
    // The same bytes as the picked file: the picture is copied and not encoded again.
    QCOMPARE(*zipEntry(file, "OEBPS/cover.png"), coverPng());
    const QString opf = QString::fromUtf8(*zipEntry(file, "OEBPS/content.opf"));
    QVERIFY2(opf.contains(QRegularExpression(
                 "<item id=\"cover-image\" href=\"cover.png\" media-type=\"image/png\" "
                 "properties=\"cover-image\"/>")),
             qPrintable(opf));
    // The order of the references is the reading order, so the cover page has to be named before
    // the title page.
    QVERIFY(opf.indexOf("idref=\"cover\"") < opf.indexOf("idref=\"title\""));
    const QString nav = QString::fromUtf8(*zipEntry(file, "OEBPS/nav.xhtml"));
    for (const char* landmark : {"epub:type=\"cover\" href=\"cover.xhtml\"",
                                 "epub:type=\"titlepage\" href=\"title.xhtml\"",
                                 "epub:type=\"bodymatter\" href=\"chapter1.xhtml\""})
        QVERIFY2(nav.contains(QLatin1String(landmark)), landmark);

    const QString checker = QStandardPaths::findExecutable("epubcheck");
    if (!checker.isEmpty()) {
        const Tool t = projecttest::readAll(checker).startsWith("PK")
                           ? runTool("java", {"-jar", checker, file})
                           : runTool(checker, {file});
        QVERIFY2(t.exitCode == 0 && !(t.out + t.err).contains("ERROR"), qPrintable(t.out + t.err));
        // Stricter than epubIsValid, which looks only for errors: with a cover there may be no
        // warnings either.
        QVERIFY2(!(t.out + t.err).contains("WARNING"), qPrintable(t.out + t.err));
    }
    if (QStandardPaths::findExecutable("ebook-meta").isEmpty())
        QSKIP("Calibre (ebook-meta) is not installed");
    const QString got = temp_->filePath("got.png");
    // Calibre writes the cover it finds to this file; its size is then compared with that of
    // coverPng.
    const Tool meta = runTool("ebook-meta", {file, "--get-cover=" + got});
    QCOMPARE(meta.exitCode, 0);
    QVERIFY2(meta.out.contains("The Long Road"), qPrintable(meta.out));
    QVERIFY(!QImage(got).isNull());
    QCOMPARE(QImage(got).size(), QSize(60, 90));
    if (QStandardPaths::findExecutable("ebook-convert").isEmpty()) return;
    const QString text = temp_->filePath("calibre.txt");
    QCOMPARE(runTool("ebook-convert", {file, text}).exitCode, 0);
    const QString missing =
        missingInOrder(QString::fromUtf8(projecttest::readAll(text)), novelInOrder());
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

// A cover is only ever an image in the project folder: a file that is no
// image is refused, a cover.png that is a link out of the project is never
// written through or read, and the story exports without it, saying why.
void TestExport::coverStaysInTheProject() {
    QString error;
    const QString notImage = temp_->filePath("notes.txt");
    projecttest::writeAll(notImage, "just words");
    // The content decides and not the name. The refusal says why, and nothing may be left in the
    // project.
    QVERIFY(!project::copyCoverImage(novel_, notImage, &error));
    QVERIFY2(error.contains("no PNG or JPEG"), qPrintable(error));
    QVERIFY(!QFileInfo::exists(novel_ + "/cover.png"));

    const QString outside = temp_->filePath("elsewhere.png");
    // Starts with the signature of a PNG file, so a look at the first bytes alone would take it
    // for a picture.
    projecttest::writeAll(outside, "\x89PNG\r\n\x1a\noutside");
    // The link has the very name copyCoverImage writes to. Opening it for writing would change the
    // file outside the project.
    QVERIFY(QFile::link(outside, novel_ + "/cover.png"));
    const QString picked = temp_->filePath("art.png");
    projecttest::writeAll(picked, coverPng());
    // The picked file is a good picture this time, so the refusal can only be about the place it
    // should go to.
    QVERIFY(!project::copyCoverImage(novel_, picked, &error));
    QCOMPARE(projecttest::readAll(outside), QByteArray("\x89PNG\r\n\x1a\noutside"));
    {
        project::Project p;
        p.open(novel_);
        project::ProjectSettings settings = p.settings();
        // Names the link as the cover by hand, as a project made elsewhere could, to see what the
        // export does when it reads it.
        settings.coverImage = QStringLiteral("cover.png");
        p.setSettings(settings);
        p.save(p.story());
        p.waitForWrites();
    }
    const QString out = temp_->filePath("book.epub");
    const auto files = project::ProjectFiles::read(novel_);
    const exporter::ExportResult r = exporter::exportProject(*files, Format::Epub, out, {});
    // Exactly one problem: the story itself is exported whole, and only the cover is left out.
    QCOMPARE(r.problems.size(), 1);
    QVERIFY2(r.problems[0].contains("outside the project"), qPrintable(r.problems[0]));
    QVERIFY(!zipEntry(out, "OEBPS/cover.png"));
    // An export never lands on the cover.
    QVERIFY_THROWS_EXCEPTION(exporter::ExportError,
                             exporter::checkOutput(novel_, novel_ + "/cover.jpg"));
}

void TestExport::inEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// The messages and the dialog's entries speak the writer's language; what
// is written into the book (the bible's labels, the manuscript's title page
// and chapter words) follows the book and stays as it is.
void TestExport::inEachLanguage() {
    QFETCH(QString, language);
    fillBible(novel_);
    ExportOptions bible;
    bible.bible = true;
    const std::optional<ExportOptions> manuscript =
        exporter::applyPreset(QStringLiteral("manuscript"), {});
    QVERIFY(manuscript);
    // Two manuscripts and a bible, which between them hold the words the program itself adds:
    // labels, title page and chapter words.
    const std::vector<std::pair<Format, ExportOptions>> books{
        {Format::Text, *manuscript}, {Format::Html, *manuscript}, {Format::Text, bible}};
    // Two of the books are text files of the same name. The bytes are therefore returned right
    // after each export, before the next one overwrites the file.
    const auto bytesOf = [this](Format format, const ExportOptions& options) {
        const QString out = temp_->filePath("book." + exporter::formatName(format));
        const auto files = project::ProjectFiles::read(novel_);
        exporter::exportProject(*files, format, out, options);
        return projecttest::readAll(out);
    };
    // Brings out an error message on purpose by naming a folder as the output, and returns its
    // text, or an empty string if there was no error.
    const auto refusal = [this] {
        const auto files = project::ProjectFiles::read(novel_);
        try {
            exporter::exportProject(*files, Format::Text, temp_->path(), {});
        } catch (const exporter::ExportError& e) {
            return e.text();
        }
        return QString();
    };
    // The English results are all collected before the translation is loaded below; afterwards the
    // same calls would give the other language.
    QList<QByteArray> english;
    for (const auto& [format, options] : books) english << bytesOf(format, options);
    const QString englishRefusal = refusal();
    QStringList englishPresets;
    for (const QString& name : exporter::presetNames())
        englishPresets << exporter::presetCaption(name);

    // A named object kept to the end of the function, so the exports and messages that follow run
    // while it is there.
    const projecttest::Translated translated(language);
    QVERIFY(translated.loaded());
    for (size_t i = 0; i < books.size(); ++i) {
        const QByteArray bytes = bytesOf(books[i].first, books[i].second);
        QVERIFY(!bytes.isEmpty());
        // Compared byte for byte, so a single translated label in the book would show.
        QCOMPARE(bytes, english[qsizetype(i)]);
    }
    const QString translatedRefusal = refusal();
    QVERIFY(!translatedRefusal.isEmpty());
    // The counterpart to the comparison above: messages do have to change, which also shows that
    // the translation was really in use.
    QVERIFY2(translatedRefusal != englishRefusal, qPrintable(translatedRefusal));
    for (qsizetype i = 0; i < englishPresets.size(); ++i)
        QVERIFY(exporter::presetCaption(exporter::presetNames()[i]) != englishPresets[i]);
    // The Export dialog's entry is also its file dialog's filter.
    for (const Format f : exporter::formats())
        QVERIFY2(exporter::formatCaption(f).endsWith("(*." + exporter::formatName(f) + ")"),
                 qPrintable(exporter::formatCaption(f)));
}

// Sets up the Qt application object that fonts and palettes need, and then runs the slots of
// TestExport.
QTEST_MAIN(TestExport)
#include "test_export.moc"
