// Manuscripts into projects: each kind of file as the real word processors
// write it, under each split rule; what could not come along, said; hostile
// files refused after a bounded amount of work.

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTranslator>
#include <QtTest>

#include "formats/zip.h"
#include "import/importer.h"
#include "import/xmlguard.h"
#include "project/inspect.h"
#include "project/project.h"
#include "project/text.h"

using importer::SplitRule;

namespace {

// FIXTURES must be defined by the build as a string literal, because it is pasted together with
// "/" at compile time.
QString fixture(const QString& name) {
    return QStringLiteral(FIXTURES "/") + name;
}

// What a made project holds when it is read back from disk. The project stays open inside, so that
// later checks can load scene texts through it; the unique_ptr makes an Outline movable but not
// copyable.
struct Outline {
    QStringList chapters;
    QStringList scenes;  // of every chapter in turn
    QList<int> scenesPerChapter;
    int words = 0;  // in the scenes' files and the names from headings
    std::unique_ptr<project::Project> project;
};

// Reads the folder itself and takes nothing from the importer's own report, so the tests can hold
// what was written against what the importer says it wrote.
Outline outlineOf(const QString& folder) {
    Outline o;
    o.project = std::make_unique<project::Project>();
    // Read-only, since callers go on to run checkProject or the program's check on the same
    // folder, some of them while this Outline still has it open.
    project::OpenOptions readOnly;
    readOnly.readOnly = true;
    o.project->open(folder, readOnly);
    for (const model::ChapterEntry& c : o.project->story().chapters) {
        o.chapters << c.chapter.Name;
        o.scenesPerChapter << int(c.scenes.size());
        for (const TScene& s : c.scenes) {
            o.scenes << s.Name;
            QTextDocument doc;
            o.project->loadText(s.Id, &doc);
            // Counts scene text alone. Names of chapters and scenes are not added, which is why
            // the tests compare this sum with Made::textWords and add nameWords separately.
            o.words += project::countWords(doc.toPlainText());
        }
    }
    return o;
}

// Whether the scene holding `word` shows it with `check` true of its format.
bool formatted(const Outline& o, const QString& word,
               const std::function<bool(const QTextCharFormat&)>& check) {
    // The first fragment that contains the word decides; later occurrences are not looked at. The
    // search is case-sensitive and stays within one fragment, so a word whose letters differ in
    // format is not found. A word found nowhere gives false, the same as a failed check.
    for (const model::ChapterEntry& c : o.project->story().chapters)
        for (const TScene& s : c.scenes) {
            QTextDocument doc;
            o.project->loadText(s.Id, &doc);
            for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    if (it.fragment().text().contains(word))
                        return check(it.fragment().charFormat());
        }
    return false;
}

QByteArray repeated(const QByteArray& text, int times) {
    return text.repeated(times);
}

// A DOCX of the given document.xml, or an ODT of the given content.xml,
// zipped as word processors zip them.
QString writeDocument(const QString& path, const QByteArray& xml) {
    formats::ZipWriter zip;
    if (path.endsWith(QLatin1String(".odt"))) {
        // An OpenDocument package has its mimetype as the first entry, stored without compression,
        // so this add must stay ahead of content.xml.
        zip.add(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", true);
        zip.add(QStringLiteral("content.xml"), xml);
    } else {
        // The content types are an empty element: the tests that use this care about what happens
        // to word/document.xml, the part that carries the given bytes.
        zip.add(QStringLiteral("[Content_Types].xml"), "<?xml version=\"1.0\"?><Types/>");
        zip.add(QStringLiteral("word/document.xml"), xml);
    }
    // QVERIFY cannot be used in a function that returns a value, so a failed zip, open or short
    // write is reported as an empty path, which the caller has to check.
    const auto bytes = zip.finish();
    QFile f(path);
    if (!bytes || !f.open(QIODevice::WriteOnly) || f.write(*bytes) != bytes->size()) return {};
    return path;
}

// Leaves w:document and w:body open. A row puts its body markup after this and closes with
// wordDocumentEnd, which ends the two elements in reverse order.
const QByteArray wordDocumentStart =
    "<?xml version=\"1.0\"?><w:document "
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
const QByteArray wordDocumentEnd = "</w:body></w:document>";

}  // namespace

// Runs the importer the way a user meets it. Most tests go the same road: importer::plan reads the
// sources and decides the split, importer::make writes the project folder, and outlineOf reads
// that folder back for comparison. Slots ending in _data fill the table for the slot of the same
// name, which Qt Test then calls once a row. The refusal tests stop at plan, which has to throw,
// and the command line tests start the built program as a process.
class TestImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void sourcesBySplitRule_data();
    void sourcesBySplitRule();
    void lossesAreSaid_data();
    void lossesAreSaid();
    void richTextComesAlong_data();
    void richTextComesAlong();
    void textEncodings_data();
    void textEncodings();
    void severalFilesOneChapterEach();
    void splitLines_data();
    void splitLines();
    void hostileFilesRefused_data();
    void hostileFilesRefused();
    void peersProjects_data();
    void peersProjects();
    void hostilePeerProjectsRefused_data();
    void hostilePeerProjectsRefused();
    void peerProjectsKeepToTheirFolder_data();
    void peerProjectsKeepToTheirFolder();
    void commandLine();
    void notesInTheUsersLanguage();
    void commandLineLanguage_data();
    void commandLineLanguage();

private:
    // The folder of the row now running. Replacing it deletes the folder before it with all its
    // files.
    std::unique_ptr<QTemporaryDir> temp_;
};

// Qt Test calls this before every row, not just every test, so each row may write to the same
// names, such as "book", and still find them free.
void TestImport::init() {
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
}

// Expected names are joined with "|" into one string a column, and the test joins the real names
// the same way before comparing.
void TestImport::sourcesBySplitRule_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<SplitRule>("rule");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("chapters");
    QTest::addColumn<QString>("scenes");
    QTest::addColumn<int>("words");

    // book.md is the text every fixture was made from: 86 words counted by
    // hand (its footnote's 7 among them; the numbers of its numbered list
    // are no words), and the title's 1. The readers that keep footnotes and
    // the title have them all.
    const QString harbour = QStringLiteral("Scene 1|The Harbour|Scene 3|Scene 1|Night");
    // Scenes without a heading are named by their place in the chapter, and scenes with a heading
    // count too: the one after "The Harbour" is the third, hence "Scene 3". The count starts again
    // in the next chapter.
    const QString chapters = QStringLiteral("Prologue|Chapter One: The Keeper");
    // Both formats were made from the same text, so one set of expectations serves for DOCX and
    // ODT under each rule.
    for (const char* file : {"book.pandoc.docx", "book.pandoc.odt"}) {
        const QString f = QLatin1String(file);
        const QString format = f.endsWith(QLatin1String("docx")) ? "DOCX" : "ODT";
        QTest::addRow("%s auto", file)
            << f << SplitRule::Auto << format << chapters << harbour << 87;
        // The ornament between scenes no longer splits, so "Scene 3" disappears and its text stays
        // with "The Harbour". The total remains 87 in all four rules: a rule moves words between
        // texts and names but may not lose or double one.
        QTest::addRow("%s headings", file)
            << f << SplitRule::Headings << format << chapters
            << QStringLiteral("Scene 1|The Harbour|Scene 1|Night") << 87;
        // Chapter headings still make chapters under this rule. Second-level headings make no
        // scenes, so "The Harbour" and "Night" are gone from the names and the scenes are merely
        // numbered.
        QTest::addRow("%s breaks", file) << f << SplitRule::Breaks << format << chapters
                                         << QStringLiteral("Scene 1|Scene 2|Scene 1") << 87;
        // Nothing split: the headings stay in the one scene's text.
        QTest::addRow("%s none", file)
            << f << SplitRule::None << format << QStringLiteral("Lighthouse")
            << QStringLiteral("Scene 1") << 87;
    }
    // pandoc's RTF sets the title as a centred line, front matter of a
    // first chapter.
    QTest::newRow("pandoc RTF auto") << "book.pandoc.rtf" << SplitRule::Auto << "RTF"
                                     << "book.pandoc|Prologue|Chapter One: The Keeper"
                                     << "Scene 1|" + harbour << 89;
    // Qt's Markdown reader keeps GitHub footnotes as their source text:
    // "[^1]:" is one word more.
    QTest::newRow("pandoc Markdown auto")
        << "book.pandoc.md" << SplitRule::Auto << "Markdown" << chapters << harbour << 87;
    // HTML's footnotes are a numbered list at the end, numbered as the list is.
    QTest::newRow("pandoc HTML auto")
        << "book.pandoc.html" << SplitRule::Auto << "HTML" << chapters << harbour << 87;
    // book.lo.html has no footnote and a centred ornament for the break.
    for (const char* file : {"book.lo.docx", "book.lo.odt", "book.abiword.docx"})
        QTest::addRow("%s auto", file)
            << QString::fromLatin1(file) << SplitRule::Auto
            << QString::fromLatin1(file).section(u'.', -1).toUpper() << chapters << harbour << 79;
    // AbiWord's RTF marks headings by style sheet alone: the chapter lines
    // are found by their words, the second-level headings stay text.
    QTest::newRow("AbiWord RTF auto") << "book.abiword.rtf" << SplitRule::Auto << "RTF" << chapters
                                      << "Scene 1|Scene 2|Scene 1" << 79;
    // No fixture has this name. The test copies book.pandoc.docx to it, so the expected format,
    // names and words are those of the DOCX.
    QTest::newRow("a DOCX named .rtf is read as what it is")
        << "renamed.rtf" << SplitRule::Auto << "DOCX" << chapters << harbour << 87;
    // "CHAPTER ONE" is a heading by its wording alone, as plain text has no styles. Its words
    // leave the scene text and are counted as words of names.
    QTest::newRow("plain text: chapter lines, blank lines and * * *")
        << "book.txt" << SplitRule::Auto << "text"
        << "CHAPTER ONE|CHAPTER TWO"
        << "Scene 1|Scene 2|Scene 1|Scene 2" << 48;
    // A plain text has no real headings, so nothing splits and the one chapter takes the file's
    // base name. That name adds no words: the total is 48, as in the row above.
    QTest::newRow("plain text, headings only: one scene a chapter")
        << "book.txt" << SplitRule::Headings << "text"
        << "book"
        << "Scene 1" << 48;
}

// Plans, makes and reads back one source, then compares names, formats and word counts. Word
// counts are the guard against text that is dropped or doubled without a message.
void TestImport::sourcesBySplitRule() {
    QFETCH(QString, file);
    QFETCH(SplitRule, rule);
    QFETCH(QString, format);
    QFETCH(QString, chapters);
    QFETCH(QString, scenes);
    QFETCH(int, words);
    QString path = fixture(file);
    // Copied under a misleading ending, to show that the content and not the file name decides
    // which reader is used.
    if (file == QLatin1String("renamed.rtf")) {
        path = temp_->filePath(file);
        QVERIFY(QFile::copy(fixture(QStringLiteral("book.pandoc.docx")), path));
    }
    const importer::Plan plan = importer::plan({path}, rule);
    QCOMPARE(plan.formats, QStringList{format});
    const QString folder = temp_->filePath(QStringLiteral("book"));
    const importer::Made made = importer::make(plan, folder, {}, {});
    const Outline o = outlineOf(folder);
    QCOMPARE(o.chapters.join(u'|'), chapters);
    QCOMPARE(o.scenes.join(u'|'), scenes);
    // The importer's own count of what it wrote has to equal the count taken from the files on
    // disk.
    QCOMPARE(made.textWords, o.words);
    // Words that became names are no longer in the texts, so both parts together must give the
    // number counted by hand. For book.pandoc.docx that is 87 under every rule.
    QCOMPARE(made.textWords + made.nameWords, words);
    // The reader's count of the source is held against the same number; if it differs while the
    // line above passes, the fault lies in counting the source and not in writing.
    QCOMPARE(plan.sourceWords, words);
    // checkProject returns a list of complaints, so an empty list is the pass; the list itself
    // becomes the failure message.
    QVERIFY2(project::checkProject(folder).isEmpty(),
             qPrintable(project::checkProject(folder).join(u'\n')));
    // Plain text carries no formats, so "heavy" and "old" are looked for in the other formats
    // alone. formatted is false for a missing word too, so these checks also fail if the word
    // itself was lost.
    if (format != QLatin1String("text")) {
        QVERIFY(formatted(o, QStringLiteral("heavy"),
                          [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }));
        QVERIFY(formatted(o, QStringLiteral("old"),
                          [](const QTextCharFormat& f) { return f.fontItalic(); }));
    }
}

void TestImport::lossesAreSaid_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("said");
    // Superscript, subscript, highlight and numbered lists come along.
    const QString pandoc =
        QStringLiteral("1 footnote kept in brackets, 1 image left out, 1 table kept as text");
    // DOCX and ODT lose exactly the same things, in the same wording and order, because the test
    // compares the whole joined list.
    QTest::newRow("DOCX") << "book.pandoc.docx" << pandoc;
    QTest::newRow("ODT") << "book.pandoc.odt" << pandoc;
    QTest::newRow("RTF") << "book.pandoc.rtf"
                         << "1 footnote kept in brackets";
    QTest::newRow("Markdown") << "book.pandoc.md"
                              << "1 table kept as text";
    // The file has highlighted words, and the expected list names the table alone: highlighting
    // that comes along must not be reported as a loss.
    QTest::newRow("highlight, LibreOffice") << "book.lo.odt"
                                            << "1 table kept as text";
}

// Checks the losses twice: as the exact list in the plan, and as a sentence in the summary that
// the user reads.
void TestImport::lossesAreSaid() {
    QFETCH(QString, file);
    QFETCH(QString, said);
    const importer::Plan plan = importer::plan({fixture(file)}, SplitRule::Auto);
    QCOMPARE(plan.losses.describe().join(QStringLiteral(", ")), said);
    // The summary takes both the plan and the result of making it, so a project has to be written
    // even though this test does not look inside it.
    const importer::Made made = importer::make(plan, temp_->filePath(QStringLiteral("p")), {}, {});
    const QStringList summary = importer::summary(plan, made);
    // The full stop is part of the check. It shows that the list ends there and that no further
    // loss follows in the sentence.
    QVERIFY2(summary.join(u'\n').contains(said + u'.'), qPrintable(summary.join(u'\n')));
}

// The found column has two parts with a space between: the kinds of format in alphabetical order,
// then the numbered items joined with "|". A file without numbered items therefore ends in that
// space, as in "sub sup ".
void TestImport::richTextComesAlong_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("found");
    // H~2~O and 10^2^, "1. First the lamp / 2. Then the glass"; LibreOffice's
    // files have a highlighted word too.
    const QString all = QStringLiteral("sub sup 1. First the lamp|2. Then the glass");
    QTest::newRow("DOCX, pandoc") << "book.pandoc.docx" << all;
    QTest::newRow("ODT, pandoc") << "book.pandoc.odt" << all;
    // pandoc's RTF types the list's numbers as text.
    QTest::newRow("RTF, pandoc") << "book.pandoc.rtf"
                                 << "sub sup ";
    // Its HTML has the footnotes as a numbered list at the end.
    QTest::newRow("HTML, pandoc")
        << "book.pandoc.html"
        << all + QStringLiteral("|1. The map was drawn by her grandfather.\u21A9\uFE0E");
    // "highlight" stands in front because the test sorts the kinds, not because it comes first in
    // the text.
    QTest::newRow("DOCX, LibreOffice") << "book.lo.docx"
                                       << "highlight " + all;
    QTest::newRow("ODT, LibreOffice") << "book.lo.odt"
                                      << "highlight " + all;
    QTest::newRow("HTML, LibreOffice") << "book.lo.html"
                                       << "highlight " + all;
    // As a browser copies a page: highlight as <mark>.
    QTest::newRow("HTML with <mark>") << "marked.html"
                                      << "highlight " + all;
}

// Raised, lowered and highlighted words and numbered lists reach the scene
// files as they are, not as plain text or numbers typed out.
void TestImport::richTextComesAlong() {
    QFETCH(QString, file);
    QFETCH(QString, found);
    const importer::Plan plan = importer::plan({fixture(file)}, SplitRule::Auto);
    const QString folder = temp_->filePath(QStringLiteral("rich"));
    importer::make(plan, folder, {}, {});
    const Outline o = outlineOf(folder);
    // seen gathers kinds of format from all scenes, items the numbered paragraphs in reading
    // order. They are joined into one string at the end.
    QStringList seen, items;
    for (const model::ChapterEntry& c : o.project->story().chapters)
        for (const TScene& s : c.scenes) {
            QTextDocument doc;
            o.project->loadText(s.Id, &doc);
            for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
                // Takes decimal lists only; bullets are passed over. The number comes from the
                // list object and the words from the block, so "1. First the lamp" matches only if
                // the number was not also typed into the text.
                if (const QTextList* list = b.textList();
                    list && list->format().style() == QTextListFormat::ListDecimal)
                    items << list->itemText(b) + u' ' + b.text().trimmed();
                // Formats belong to fragments, the runs of equal format within a block, so each
                // one is asked for itself.
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat f = it.fragment().charFormat();
                    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) seen << "sub";
                    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) seen << "sup";
                    // Any background brush counts as a highlight, whatever its colour, since
                    // programs pick different ones.
                    if (f.background().style() != Qt::NoBrush) seen << "highlight";
                }
            }
        }
    // Several scenes or fragments may show the same kind. Removing repeats and sorting makes the
    // result independent of how often and in what order the kinds occur.
    seen.removeDuplicates();
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen.join(u' ') + u' ' + items.join(u'|'), found);
}

// The noted column says whether the reader must leave a note. It is true for the row where the
// encoding was found by the reader, and false where a byte-order mark or the caller settled it.
void TestImport::textEncodings_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("noted");
    QTest::newRow("UTF-16 with a byte-order mark") << "book-utf16.txt"
                                                   << ""
                                                   << "lighthouse" << false;
    QTest::newRow("Windows-1251, found") << "book-cp1251.txt"
                                         << ""
                                         << "Смотритель" << true;
    QTest::newRow("Windows-1251, given") << "book-cp1251.txt"
                                         << "cp1251"
                                         << "Смотритель" << false;
    // The same Cyrillic file read with the wrong encoding on request: the byte 0xD1 is "С" in
    // Windows-1251 and "Ñ" in Windows-1252. An encoding that was given must be obeyed and not
    // replaced by a better guess.
    QTest::newRow("Windows-1252, given") << "book-cp1251.txt"
                                         << "windows-1252"
                                         << "Ñìîòðèòåëü" << false;
}

// Calls readSource directly, one step below plan, because only the reading of bytes into
// paragraphs matters here and no project is needed.
void TestImport::textEncodings() {
    QFETCH(QString, file);
    QFETCH(QString, encoding);
    QFETCH(QString, word);
    QFETCH(bool, noted);
    const importer::Source src = importer::readSource(fixture(file), encoding);
    QString text;
    // Paragraphs are put back together with a line break after each, so an expected word has to
    // lie within one paragraph to be found.
    for (const importer::Paragraph& p : src.paragraphs) text += p.text() + u'\n';
    QVERIFY2(text.contains(word), qPrintable(text));
    QCOMPARE(!src.notes.isEmpty(), noted);
}

// Files keep the order they were given in. The text without chapter lines becomes one chapter
// named after its file, while the Markdown file still splits at its own headings: 1 and 2 make the
// 3 names below.
void TestImport::severalFilesOneChapterEach() {
    const importer::Plan plan = importer::plan(
        {fixture(QStringLiteral("book-cp1251.txt")), fixture(QStringLiteral("book.pandoc.md"))},
        SplitRule::Auto);
    QStringList names;
    for (const auto& c : plan.chapters) names << c.name;
    QCOMPARE(names, (QStringList{"book-cp1251", "Prologue", "Chapter One: The Keeper"}));
    // One entry a file, in the same order, and not one a chapter.
    QCOMPARE(plan.formats, (QStringList{"text", "Markdown"}));
}

// Each line is put to two separate questions, whether it opens a chapter and whether it divides
// scenes. The rows cover lines that are one, the other or neither.
void TestImport::splitLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("chapter");
    QTest::addColumn<bool>("sceneBreak");
    QTest::newRow("Chapter 7") << "Chapter 7" << false << true << false;
    QTest::newRow("CHAPTER SEVEN") << "CHAPTER SEVEN" << false << true << false;
    QTest::newRow("Chapter twenty-one: a title")
        << "Chapter twenty-one: The Storm" << false << true << false;
    QTest::newRow("Chapter XII.") << "Chapter XII." << false << true << false;
    QTest::newRow("Prologue") << "Prologue" << false << true << false;
    // Begins with "Chapter seven" but runs on as prose, so a chapter word and a number at the
    // start are not enough.
    QTest::newRow("a sentence that starts like one")
        << "Chapter seven began badly, as she walked into the rain and on" << false << false
        << false;
    // The usual marks divide scenes without being centred.
    QTest::newRow("***") << "***" << false << false << true;
    // Spaces around and between the stars do not matter.
    QTest::newRow("* * *") << "  * * *  " << false << false << true;
    QTest::newRow("#") << "#" << false << false << true;
    QTest::newRow("~") << "~" << false << false << true;
    // Centred, but the "o" in the middle is a letter, so it must stay text.
    QTest::newRow("a centred ornament") << "\u2014 o \u2014" << true << false << false;
    // The pair of rows differs in alignment alone: an unusual run of symbols is a break when
    // centred and text when not.
    QTest::newRow("a centred ornament of symbols") << "\u00bb\u2014\u00ab" << true << false << true;
    QTest::newRow("the same, not centred") << "\u00bb\u2014\u00ab" << false << false << false;
}

// isChapterLine gets the bare text, as wording is all it judges. isSceneBreak needs the whole
// paragraph, because its alignment takes part in the answer.
void TestImport::splitLines() {
    QFETCH(QString, text);
    QFETCH(bool, centred);
    QFETCH(bool, chapter);
    QFETCH(bool, sceneBreak);
    importer::Paragraph p;
    p.addText(text);
    p.align = centred ? importer::Align::Centre : importer::Align::Left;
    QCOMPARE(importer::isChapterLine(text), chapter);
    QCOMPARE(importer::isSceneBreak(p), sceneBreak);
}

// Bytes that begin with "<?xml" are packed by the test into a DOCX or ODT according to the name;
// other bytes, and any .md file, are written as they are. The why column is a piece of the message
// that the refusal has to contain.
void TestImport::hostileFilesRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // a document.xml, else the file itself
    QTest::addColumn<QString>("why");

    // 64 << 20 is 67,108,864 spaces, 64 MiB. A run of one character packs into very little, so the
    // file on disk is tiny.
    QTest::newRow("zip bomb: document.xml packed more than a thousandfold")
        << "bomb.docx" << wordDocumentStart + QByteArray(64 << 20, ' ') + wordDocumentEnd
        << "packed";
    // Expanded, this would be small: a is 10 characters, b 100, c 1,000, and the text uses c three
    // times for 3,000. The refusal must therefore come from the document type being there, not
    // from the size it grows to.
    QTest::newRow("XML bomb: entities in a document type")
        << "laughs.docx"
        << QByteArray(
               "<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY a "
               "\"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
               "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><w:document "
               "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
               "main\"><w:body><w:p><w:r><w:t>&c;&c;&c;</w:t></w:r></w:p></w:body></"
               "w:document>")
        << "document type";
    // A single short entity is enough for a refusal, and the ODT reader has to apply the same rule
    // as the DOCX reader.
    QTest::newRow("XML bomb in an ODT")
        << "laughs.odt"
        << QByteArray(
               "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\">]>"
               "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:"
               "xmlns:office:1.0\"><office:body><office:text>&a;</office:text></office:body>"
               "</office:document-content>")
        << "document type";
    // Without a document type there is nothing to declare x, so this is simply XML that is not
    // well formed and gets the general message.
    QTest::newRow("an undefined entity") << "entity.docx"
                                         << wordDocumentStart +
                                                "<w:p><w:r><w:t>&x;</w:t></w:r>"
                                                "</w:p>" +
                                                wordDocumentEnd
                                         << "cannot be read";
    // Well formed and closed properly, so nothing but the depth can be the reason for the refusal.
    QTest::newRow("elements nested 1,000 deep") << "deep.docx"
                                                << wordDocumentStart + repeated("<w:sdt>", 1000) +
                                                       repeated("</w:sdt>", 1000) + wordDocumentEnd
                                                << "nested";
    // Each paragraph has five elements: w:p, w:pPr, w:outlineLvl, w:r and w:t. A million of them
    // are 5,000,000 elements, while the test allows 100,000 to be read, so the reader has to give
    // up within about the first 20,000 headings.
    QByteArray headings;
    for (int i = 0; i < 1000000; ++i)
        headings += "<w:p><w:pPr><w:outlineLvl w:val=\"0\"/></w:pPr><w:r><w:t>Chapter " +
                    QByteArray::number(i) + "</w:t></w:r></w:p>";
    QTest::newRow("1,000,000 headings in a DOCX")
        << "headings.docx" << wordDocumentStart + headings + wordDocumentEnd << "headings";
    // The same number of headings through a reader that has no XML in it, so the limit on headings
    // cannot live in the XML code alone.
    QByteArray markdown;
    for (int i = 0; i < 1000000; ++i) markdown += "# " + QByteArray::number(i) + "\n";
    QTest::newRow("1,000,000 headings in Markdown") << "headings.md" << markdown << "headings";
    // The length is given since these are raw bytes: four of the zip signature and seven of
    // "garbage". The start says zip, and what follows is no valid entry.
    QTest::newRow("a damaged zip")
        << "damaged.docx" << QByteArray("PK\x03\x04garbage", 11) << "cannot be read";
    // Zips that lack the one part each format cannot do without.
    const auto zipOf = [](const char* name, const QByteArray& bytes) {
        // Gives a complete, valid zip with one entry. It begins with the zip signature, so the
        // test writes it out unchanged and the missing part is the sole fault.
        formats::ZipWriter zip;
        zip.add(QString::fromLatin1(name), bytes);
        return zip.finish().value_or(QByteArray());
    };
    QTest::newRow("a zip with no document.xml")
        << "nodocument.docx" << zipOf("word/styles.xml", "<?xml version=\"1.0\"?><w:styles/>")
        << "not a DOCX document (it has no word/document.xml)";
    QTest::newRow("a zip with no content.xml")
        << "nocontent.odt" << zipOf("styles.xml", "<?xml version=\"1.0\"?><styles/>")
        << "not an ODT document (it has no content.xml)";
}

// Writes the file, expects plan to throw ImportError with the right reason, then measures how much
// work was done before it gave up.
void TestImport::hostileFilesRefused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QString path = temp_->filePath(name);
    // Markdown is never packed, and a ready-made zip does not begin with "<?xml", so both take the
    // branch that writes the bytes directly.
    if (!name.endsWith(QLatin1String(".md")) && bytes.startsWith("<?xml")) {
        path = writeDocument(path, bytes);
        QVERIFY(!path.isEmpty());
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    bytes.clear();
    // Both counters run on through the whole process, so earlier rows are in them. Taking the
    // values just before the call and subtracting leaves the work of this one.
    const formats::ZipWork zipBefore = formats::zipWork();
    const qint64 elementsBefore = importer::xmlElementsRead();
    try {
        importer::plan({path}, SplitRule::Auto);
        // Reached if plan returns normally. QFAIL then leaves the function, so the checks on the
        // work below are made for refused files only.
        QFAIL("the file was read");
    } catch (const importer::ImportError& e) {
        // The reason matters as much as the refusal: a file turned away for another fault would
        // show that the intended limit was not reached.
        QVERIFY2(e.text().contains(why), qPrintable(e.text()));
    }
    // Refused at the first sign: nothing near the file's full size was
    // unpacked or parsed.
    QVERIFY(formats::zipWork().bytesUnpacked - zipBefore.bytesUnpacked <= (128LL << 20));
    QVERIFY(importer::xmlElementsRead() - elementsBefore <= 100000);
    QVERIFY(!QFileInfo::exists(temp_->filePath(QStringLiteral("p"))));
}

namespace {

QString peer(const QString& name) {
    return fixture(QStringLiteral("peers/") + name);
}

// The folder of a peer's project with every file written as given,
// under `root` in the temporary folder.
QString writeTree(const QString& root, const std::map<QString, QByteArray>& files) {
    // Names may hold folders, such as content/a.nwd, so the parent folder is made for each file
    // before it is opened. A failed open or a short write gives an empty string, which callers
    // test where the tree is what they import.
    for (const auto& [name, bytes] : files) {
        const QString path = root + u'/' + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
    }
    return root;
}

// A copy of a fixture folder, to plant faults in.
bool copyTree(const QString& from, const QString& to) {
    // QFile::copy does not overwrite, so the target has to be new or the copy reports failure.
    QDir().mkpath(to);
    // NoDotAndDotDot is what keeps the recursion finite, since "." would lead back into the same
    // folder. Hidden entries are copied too, so that the copy is complete.
    for (const QFileInfo& info :
         QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + u'/' + info.fileName();
        // Folders recurse and files are copied; the first failure on either path ends the whole
        // copy with false.
        if (info.isDir() ? !copyTree(info.filePath(), target)
                         : !QFile::copy(info.filePath(), target))
            return false;
    }
    return true;
}

// The same project zipped, as Manuskript saves it into one file.
QString zipTree(const QString& folder, const QString& path) {
    formats::ZipWriter zip;
    // Visits files alone at every depth, so an empty folder leaves no trace in the zip.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        // Paths are stored relative to the folder, so its own name is not in them: the zip has
        // outline/ at its top and not lighthouse/outline/.
        zip.add(QDir(folder).relativeFilePath(file), f.readAll());
    }
    const auto bytes = zip.finish();
    QFile out(path);
    if (!bytes || !out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size()) return {};
    return path;
}

// Puts the bible into one line for comparison: characters, locations and items separated by ";",
// entries within a kind by ",". Descriptions are cut to 12, 9 and 7 characters, enough to tell
// them apart. An empty bible is ";;", and one character alone gives "Ann=/Keeps bees.;;".
QString bibleOf(const project::Project& p) {
    QStringList kinds;
    QStringList names;
    for (const TCharacter& c : p.story().characters)
        names << c.FullName + u'=' + c.ShortDesc + u'/' + c.Description.left(12);
    kinds << names.join(u',');
    names.clear();
    for (const TLocation& l : p.story().locations)
        names << l.LongName + u'/' + l.Description.left(9);
    kinds << names.join(u',');
    names.clear();
    for (const TItem& i : p.story().items) names << i.LongName + u'/' + i.Description.left(7);
    kinds << names.join(u',');
    return kinds.join(u';');
}

}  // namespace

// The path column is a real path except for "nw1" and "zip", two marks that tell the test to build
// the project first.
void TestImport::peersProjects_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<SplitRule>("rule");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("chapters");
    QTest::addColumn<QString>("scenes");
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("bible");
    QTest::addColumn<QString>("synopsis");  // of the first chapter's first scene
    QTest::addColumn<QString>("said");      // in the summary

    // The title page's byline comes before the first chapter heading; the
    // child document "Night" and the missing "Lost Scene" have no heading
    // of their own and are named by their items.
    const QString nwBible = QStringLiteral(
        "Mara=The keeper's daughter./She keeps th;The Pier/Old stone;The Lamp/A brass");
    QTest::newRow("novelWriter folder")
        << peer("lighthouse-nw") << SplitRule::Auto << "novelWriter"
        << "The Lighthouse|Prologue|Chapter One: The Keeper"
        << "Scene 1|Scene 1|The Harbour|Scene 2|Night|Lost Scene" << 58 << nwBible << ""
        << "1 footnote kept in brackets, 1 comment left out.";
    // Naming the index file must find the same project as naming its folder. With breaks ignored,
    // "Scene 2" is missing from the names, and the word total stays 58.
    QTest::newRow("novelWriter, its index named, split at headings only")
        << peer("lighthouse-nw/nwProject.nwx") << SplitRule::Headings << "novelWriter"
        << "The Lighthouse|Prologue|Chapter One: The Keeper"
        << "Scene 1|Scene 1|The Harbour|Night|Lost Scene" << 58 << nwBible << ""
        << "Texts that came in empty: \"Lost Scene\" (content/b000000000007.nwd: it is missing)";
    // Without splitting, the project's title names the one chapter. The words are still all there,
    // and the bible comes along as under the other rules.
    QTest::newRow("novelWriter, not split")
        << peer("lighthouse-nw") << SplitRule::None << "novelWriter"
        << "The Lighthouse"
        << "Scene 1" << 58 << nwBible << ""
        << "Title and part headings left out: The Lighthouse.";
    // novelWriter 1 keeps an item's kind in elements and names chapters
    // and scenes by the layout of documents without headings.
    QTest::newRow("novelWriter 1 index") << "nw1" << SplitRule::Auto << "novelWriter"
                                         << "The Start"
                                         << "Scene 1|Later" << 8 << "Ann=/Keeps bees.;;"
                                         << ""
                                         << "1 chapter(s), 2 scene(s), 8 words";
    // A character's motivation is put into its description, so the first 12 characters are its
    // label and not the prose.
    const QString mskBible = QStringLiteral(
        "Mara=The keeper's daughter./Motivation: ;The Pier/Old stone,The Tower/Ninety st;The "
        "Lamp/A brass");
    QTest::newRow("Manuskript project file beside its folder")
        << peer("msk/lighthouse.msk") << SplitRule::Auto << "Manuskript"
        << "Prologue|Chapter One: The Keeper"
        << "Arrival|The Harbour|Night" << 41 << mskBible << "The keeper waits."
        << "Into the bible: 1 character(s), 2 location(s), 1 item(s).";
    // Built by the test from the same folder as the row above, so chapters, scenes, words and
    // bible have to be equal.
    QTest::newRow("Manuskript zipped")
        << "zip" << SplitRule::Auto << "Manuskript"
        << "Prologue|Chapter One: The Keeper"
        << "Arrival|The Harbour|Night" << 41 << mskBible << "The keeper waits."
        << "Into the bible: 1 character(s), 2 location(s)";
    // The string for the bible ends in ";" because this project has a character and a location but
    // no item.
    QTest::newRow("Scrivener 3 folder")
        << peer("Lighthouse.scriv") << SplitRule::Auto << "Scrivener"
        << "Prologue|Chapter One: The Keeper"
        << "Arrival|The Harbour|Night" << 49
        << "Mara=The keeper's daughter./She keeps th;The Pier/Old stone;"
        << "The keeper waits."
        << "1 picture(s), PDF(s) or web page(s) in the Draft left out.";
    // A text at the top of the Draft is a chapter, the texts below it its scenes.
    QTest::newRow("Scrivener 2, its binder named")
        << peer("Old.scriv/Old.scrivx") << SplitRule::Auto << "Scrivener"
        << "Epilogue"
        << "Epilogue|Morning" << 11 << ";;"
        << "After the storm."
        << "1 chapter(s), 2 scene(s), 11 words";
}

// The same road as sourcesBySplitRule, with the bible, the first scene's synopsis and the wording
// of the summary checked as well.
void TestImport::peersProjects() {
    QFETCH(QString, path);
    QFETCH(SplitRule, rule);
    QFETCH(QString, format);
    QFETCH(QString, chapters);
    QFETCH(QString, scenes);
    QFETCH(int, words);
    QFETCH(QString, bible);
    QFETCH(QString, synopsis);
    QFETCH(QString, said);
    if (path == QLatin1String("nw1")) {
        // One entry of the old index, with type, class and layout as child elements. Every entry
        // gets order 0, which is changed below for the one that has to come second.
        const auto item = [](const char* handle, const char* parent, const char* name,
                             const char* type, const char* kind, const char* layout) {
            return QByteArray("<item handle=\"") + handle + "\" order=\"0\" parent=\"" + parent +
                   "\"><name>" + name + "</name><type>" + type + "</type><class>" + kind +
                   "</class><layout>" + layout + "</layout></item>";
        };
        // The 8 expected words are 3 in "First words here.", 2 in "More words.", 2 in the name
        // "The Start" and 1 in "Later". Ann's note goes into the bible and is not counted. "Later"
        // is given order 1 so that it follows "The Start" under the same parent.
        path = writeTree(
            temp_->filePath(QStringLiteral("nw1")),
            {{"nwProject.nwx",
              "<?xml version=\"1.0\"?><novelWriterXML fileVersion=\"1.3\"><project><name>Bees"
              "</name><title>Bees</title><author>A.</author></project><content>" +
                  item("a000000000001", "None", "Novel", "ROOT", "NOVEL", "") +
                  item("a000000000002", "a000000000001", "The Start", "FILE", "NOVEL", "CHAPTER") +
                  QByteArray(
                      item("a000000000003", "a000000000001", "Later", "FILE", "NOVEL", "SCENE"))
                      .replace("order=\"0\"", "order=\"1\"") +
                  item("a000000000004", "None", "Characters", "ROOT", "CHARACTER", "") +
                  item("a000000000005", "a000000000004", "Ann", "FILE", "CHARACTER", "NOTE") +
                  "</content></novelWriterXML>"},
             {"content/a000000000002.nwd", "First words here."},
             {"content/a000000000003.nwd", "More words."},
             {"content/a000000000005.nwd", "# Ann\n\nKeeps bees."}});
        QVERIFY(!path.isEmpty());
    }
    if (path == QLatin1String("zip")) {
        // The .msk ending is kept, so this differs from the row with the project folder in its
        // packing.
        path = zipTree(peer("msk/lighthouse"), temp_->filePath(QStringLiteral("light.msk")));
        QVERIFY(!path.isEmpty());
    }
    const importer::Plan plan = importer::plan({path}, rule);
    QCOMPARE(plan.formats, QStringList{format});
    const QString folder = temp_->filePath(QStringLiteral("book"));
    const importer::Made made = importer::make(plan, folder, {}, {});
    const Outline o = outlineOf(folder);
    QCOMPARE(o.chapters.join(u'|'), chapters);
    QCOMPARE(o.scenes.join(u'|'), scenes);
    QCOMPARE(made.textWords, o.words);
    QCOMPARE(made.textWords + made.nameWords, words);
    QCOMPARE(plan.sourceWords, words);
    QCOMPARE(bibleOf(*o.project), bible);
    // A failed QCOMPARE leaves the function, so front() is not reached when the chapters above
    // came out empty.
    const TScene& first = o.project->story().chapters.front().scenes.front();
    // A scene without a synopsis is expected to hold the literal text "ShortDesc" in that field,
    // so an empty synopsis column stands for that text.
    QCOMPARE(first.ShortDesc, synopsis.isEmpty() ? QStringLiteral("ShortDesc") : synopsis);
    const QString summary = importer::summary(plan, made).join(u'\n');
    QVERIFY2(summary.contains(said), qPrintable(summary));
    // This phrase would tell the user that words went missing. The counts above agree, so it must
    // not appear.
    QVERIFY2(!summary.contains(QStringLiteral("are not in the project")), qPrintable(summary));
    QVERIFY2(project::checkProject(folder).isEmpty(),
             qPrintable(project::checkProject(folder).join(u'\n')));
    // Leaves out the two small projects, of 8 and 11 words, whose texts do not have "heavy" and
    // "old". The others have 41 or more.
    if (words > 11) {
        QVERIFY(formatted(o, QStringLiteral("heavy"),
                          [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }));
        QVERIFY(formatted(o, QStringLiteral("old"),
                          [](const QTextCharFormat& f) { return f.fontItalic(); }));
    }
}

// The project column is a mark that picks the branch building the files, and also the name of what
// is written in the temporary folder.
void TestImport::hostilePeerProjectsRefused_data() {
    QTest::addColumn<QString>("project");  // written by the test
    QTest::addColumn<QString>("why");
    QTest::newRow("novelWriter index with an entity bomb") << "nw-bomb"
                                                           << "document type";
    QTest::newRow("novelWriter index of something else") << "nw-other"
                                                         << "not a novelWriter";
    QTest::newRow("Scrivener binder nested 1,000 deep") << "scriv-deep"
                                                        << "nested";
    QTest::newRow("Manuskript zip bomb") << "msk-bomb"
                                         << "packed";
    QTest::newRow("Manuskript zip that is no project") << "msk-empty"
                                                       << "not a Manuskript";
}

// Builds one faulty project, then applies the checks of hostileFilesRefused, with a tighter limit
// on unpacking.
void TestImport::hostilePeerProjectsRefused() {
    QFETCH(QString, project);
    QFETCH(QString, why);
    const QString root = temp_->filePath(project);
    QString path;
    // The entities sit in the project's name, a field read from the index. Fully expanded it is
    // 100 characters, so once more the document type itself has to be refused.
    if (project == QLatin1String("nw-bomb")) {
        path = writeTree(root, {{"nwProject.nwx",
                                 "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\">"
                                 "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                                 "<novelWriterXML><project><name>&b;</name></project>"
                                 "</novelWriterXML>"}});
    } else if (project == QLatin1String("nw-other")) {
        // Well-formed XML under the right file name but with another root element: the name alone
        // must not make it a novelWriter project.
        path = writeTree(root, {{"nwProject.nwx", "<?xml version=\"1.0\"?><html/>"}});
    } else if (project == QLatin1String("scriv-deep")) {
        // Every level is a BinderItem with a Children inside it, so 1,000 repeats are 2,000
        // elements deep.
        path = writeTree(
            root + QStringLiteral(".scriv"),
            {{"Deep.scrivx", "<?xml version=\"1.0\"?><ScrivenerProject><Binder>" +
                                 repeated("<BinderItem Type=\"Folder\"><Children>", 1000) +
                                 repeated("</Children></BinderItem>", 1000) +
                                 "</Binder></ScrivenerProject>"}});
    } else {
        // Both Manuskript cases end up here. The bomb uses a path the format really has, so that
        // its size is the reason for refusal; the other zip is harmless but has nothing of a
        // project in it.
        formats::ZipWriter zip;
        if (project == QLatin1String("msk-bomb"))
            zip.add(QStringLiteral("outline/0-Chapter.md"), QByteArray(64 << 20, ' '));
        else
            zip.add(QStringLiteral("notes.txt"), "hello");
        const auto bytes = zip.finish();
        QVERIFY(bytes);
        QFile f(root + QStringLiteral(".msk"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(*bytes);
        // The path is taken out before the block ends. Leaving the block closes the file and so
        // flushes it, which has to happen before plan reads it.
        path = f.fileName();
    }
    QVERIFY(!path.isEmpty());
    const formats::ZipWork zipBefore = formats::zipWork();
    const qint64 elementsBefore = importer::xmlElementsRead();
    try {
        importer::plan({path}, SplitRule::Auto);
        QFAIL("the project was read");
    } catch (const importer::ImportError& e) {
        QVERIFY2(e.text().contains(why), qPrintable(e.text()));
    }
    // 1 MiB is a 64th of what the packed chapter would unpack to, so it has to be refused before
    // it is unpacked and not after.
    QVERIFY(formats::zipWork().bytesUnpacked - zipBefore.bytesUnpacked <= (1LL << 20));
    QVERIFY(importer::xmlElementsRead() - elementsBefore <= 100000);
}

// Texts that cannot be read come in empty and are named; nothing outside
// the project's folder is read, whatever its files say.
void TestImport::peerProjectsKeepToTheirFolder_data() {
    // The fault column names the format and the kind of damage; its start picks the fixture to
    // copy. The said column is looked for in the plan's notes.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("said");
    QTest::newRow("Scrivener text a link out of the project")
        << "scriv-link"
        << "\"Night\" (Files/Data/A0000000-0000-4000-8000-000000000006/"
           "content.rtf: it is a link out of the project)";
    QTest::newRow("Scrivener item whose UUID climbs out") << "scriv-uuid"
                                                          << "\"Night\" (no file name)";
    QTest::newRow("novelWriter document a link out of the project")
        << "nw-link"
        << "content/b000000000006.nwd: it is a link out of the project";
    QTest::newRow("novelWriter handle that climbs out") << "nw-handle"
                                                        << "\"Night\" (its handle is no file name)";
    QTest::newRow("Manuskript chapter folder a link out of the project") << "msk-link"
                                                                         << "";
}

// Plants one fault in a copy of a good project, imports it, and checks that the rest arrives while
// the forbidden words do not. Unlike the refusal tests, plan must not throw here.
void TestImport::peerProjectsKeepToTheirFolder() {
    QFETCH(QString, fault);
    QFETCH(QString, said);
    // What no import may bring in.
    const QString outside = writeTree(temp_->filePath(QStringLiteral("outside")),
                                      {{"secret.rtf", "{\\rtf1 Forbidden words.}"},
                                       {"chapter/0-Leak.md", "title: Leak\n\nForbidden words."}});
    // Lies beside "outside" in the same temporary folder, so a path that climbs out of the copy
    // can lead there.
    const QString root = temp_->filePath(QStringLiteral("copy"));
    QString path = root;
    if (fault.startsWith(QLatin1String("scriv"))) {
        path = root + QStringLiteral(".scriv");
        QVERIFY(copyTree(peer("Lighthouse.scriv"), path));
        const QString night =
            path + QStringLiteral("/Files/Data/A0000000-0000-4000-8000-000000000006/content.rtf");
        if (fault == QLatin1String("scriv-link")) {
            // The real text has to go first, because QFile::link does not replace an existing
            // file.
            QVERIFY(QFile::remove(night));
            QVERIFY(QFile::link(outside + QStringLiteral("/secret.rtf"), night));
        } else {
            QFile binder(path + QStringLiteral("/Lighthouse.scrivx"));
            QVERIFY(binder.open(QIODevice::ReadOnly));
            QByteArray xml = binder.readAll();
            binder.close();
            // From Files/Data, three steps up leave Data, Files and the .scriv folder and arrive
            // in the temporary folder, where "outside" is. Every mention of the UUID in the binder
            // is changed.
            xml.replace("A0000000-0000-4000-8000-000000000006", "../../../outside/secret");
            // Opened again with Truncate, because the new XML has another length and the old end
            // must not remain behind it.
            QVERIFY(binder.open(QIODevice::WriteOnly | QIODevice::Truncate));
            binder.write(xml);
        }
    } else if (fault.startsWith(QLatin1String("nw"))) {
        QVERIFY(copyTree(peer("lighthouse-nw"), root));
        if (fault == QLatin1String("nw-link")) {
            const QString night = root + QStringLiteral("/content/b000000000006.nwd");
            QVERIFY(QFile::remove(night));
            QVERIFY(QFile::link(outside + QStringLiteral("/secret.rtf"), night));
        } else {
            QFile index(root + QStringLiteral("/nwProject.nwx"));
            QVERIFY(index.open(QIODevice::ReadOnly));
            QByteArray xml = index.readAll();
            index.close();
            // From content/, two steps up leave that folder and the copy. The pattern includes the
            // attribute's name, so this one item is changed and nothing that mentions the same
            // number elsewhere.
            xml.replace("handle=\"b000000000006\"", "handle=\"../../outside/secret\"");
            QVERIFY(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
            index.write(xml);
        }
    } else {
        QVERIFY(copyTree(peer("msk/lighthouse"), root));
        // Adds a chapter folder to the project and removes nothing, so a reader that follows the
        // link would bring in a chapter called "Leak".
        QVERIFY(QFile::link(outside + QStringLiteral("/chapter"),
                            root + QStringLiteral("/outline/2-Leak")));
    }
    // Notes are read from the plan, as the faults are met while reading and not while writing.
    const importer::Plan plan = importer::plan({path}, SplitRule::Auto);
    const QString notes = plan.notes.join(u'\n');
    QVERIFY2(notes.contains(said), qPrintable(notes));
    const QString folder = temp_->filePath(QStringLiteral("book"));
    importer::make(plan, folder, {}, {});
    const Outline o = outlineOf(folder);
    // The check accepts every format, so formatted answers here whether the word occurs in any
    // scene at all.
    QVERIFY(
        !formatted(o, QStringLiteral("Forbidden"), [](const QTextCharFormat&) { return true; }));
    QVERIFY(!o.chapters.contains(QStringLiteral("Leak")));
    // Keeps the test honest: an import that brought nothing would pass the two checks above as
    // well.
    QVERIFY(o.scenes.size() >= 3);
}

void TestImport::commandLine() {
    const QString into = temp_->filePath(QStringLiteral("novel"));
    // Returns the exit code, or -1 if the program did not start or finish within 60 seconds. The
    // text is all of standard output followed by all of standard error, not mixed in the order it
    // was printed.
    const auto run = [](const QStringList& args, QString* out = nullptr) {
        QProcess p;
        p.start(QStringLiteral(QUILLARY_PROGRAM), args);
        if (!p.waitForFinished(60000)) return -1;
        if (out) *out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitCode();
    };
    QString out;
    // Two sources into one project. Under "headings" the DOCX gives its 2 chapters and book.txt 1,
    // named after the file, which makes the 3 looked for below.
    QCOMPARE(run({"import", fixture("book.pandoc.docx"), fixture("book.txt"), "--into", into,
                  "--name", "Lamp", "--author", "M. K.", "--split", "headings"},
                 &out),
             0);
    QVERIFY2(out.contains(QStringLiteral("3 chapter(s)")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("1 footnote kept in brackets, 1 image left out")),
             qPrintable(out));
    // The program's own check runs over the folder before this process opens it.
    QCOMPARE(run({"check", into}), 0);
    const Outline o = outlineOf(into);
    QCOMPARE(o.project->info().name, QStringLiteral("Lamp"));
    QCOMPARE(o.project->info().author, QStringLiteral("M. K."));
    // Closed before the program is started on the same folder again, so the refusal below is about
    // its contents and not about a project held open here.
    o.project->close();

    // A folder with something in it is never written to.
    QCOMPARE(run({"import", fixture("book.txt"), "--into", into}, &out), 1);
    QVERIFY2(out.contains(QStringLiteral("not empty")), qPrintable(out));
    // Exit code 2 is for a command that is put wrongly, here without a target; 1 is for a right
    // command that could not be carried out.
    QCOMPARE(run({"import", fixture("book.txt")}), 2);
    // "chapters" is not one of the split rules, which makes it a usage error as well.
    QCOMPARE(run({"import", fixture("book.txt"), "--into", into + "2", "--split", "chapters"}), 2);
    // A source that does not exist is found out before anything is written, so no folder may be
    // left behind.
    QCOMPARE(run({"import", temp_->filePath("absent.docx"), "--into", into + "3"}), 1);
    QVERIFY(!QFileInfo::exists(into + "3"));

    // Another program's project folder, then a check of what came.
    QCOMPARE(run({"import", peer("Lighthouse.scriv"), "--into", into + "4"}, &out), 0);
    QVERIFY2(out.contains(QStringLiteral("Imported Scrivener into \"Lighthouse\"")),
             qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Into the bible: 1 character(s), 1 location(s)")),
             qPrintable(out));
    QCOMPARE(run({"check", into + "4"}), 0);
}

// What a reader notes comes in the window's language; a file that is merely
// absent (a folder's text) still goes unmentioned whatever the language.
void TestImport::notesInTheUsersLanguage() {
    const QString path = peer(QStringLiteral("Lighthouse.scriv"));
    // The English notes are taken first, before the translator is installed, as the measure for
    // the German ones.
    const QStringList english = importer::plan({path}, SplitRule::Auto).notes;
    QTranslator german;
    // The translation is loaded from the resources, so it has to be built into this test program.
    QVERIFY(german.load(QStringLiteral(":/i18n/de/import.qm")));
    QCoreApplication::installTranslator(&german);
    const QStringList notes = importer::plan({path}, SplitRule::Auto).notes;
    // Taken out before the checks, so that nothing after this line runs in German, whether they
    // pass or not.
    QCoreApplication::removeTranslator(&german);
    // Equal numbers show that the language changes the wording of the notes and not which of them
    // are given.
    QCOMPARE(notes.size(), english.size());
    const QString said = notes.join(u'\n');
    QVERIFY2(said.contains(QStringLiteral("1 Bild(er), PDF(s) oder Webseite(n) im Entwurf "
                                          "ausgelassen.")),
             qPrintable(said));
}

// The commands speak the user's language; English when the environment asks
// for English or for none, and the help stays English in every language.
void TestImport::commandLineLanguage_data() {
    QTest::addColumn<QString>("language");  // LANGUAGE, unset when empty
    QTest::addColumn<QString>("locale");    // LC_ALL
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    // Fails on the unknown option, which makes a usage error in the chosen language the output.
    const QStringList bogus{"import", fixture("book.txt"), "--bogus"};
    // Ends in --into with its value still missing. The folder differs from row to row, so the test
    // adds it.
    const QStringList lighthouse{"import", peer("Lighthouse.scriv"), "--into"};
    QTest::newRow("German usage error")
        << "de"
        << "C.UTF-8" << bogus
        << "quillary: unbekannte Option --bogus (quillary --help zeigt die Befehle)";
    QTest::newRow("French summary")
        << "fr"
        << "C.UTF-8" << lighthouse
        << QString::fromUtf8("Scrivener importé dans «\u00a0Lighthouse\u00a0» dans ");
    QTest::newRow("English locale")
        << ""
        << "en_GB.UTF-8" << lighthouse << "Imported Scrivener into \"Lighthouse\" in ";
    QTest::newRow("C locale") << ""
                              << "C" << bogus
                              << "quillary: unknown option --bogus (quillary --help shows";
    // LANGUAGE is a list in order of preference. English comes first in it, so German is not used,
    // although both the second entry and the locale ask for it.
    QTest::newRow("English first") << "en:de"
                                   << "de_DE.UTF-8" << bogus << "quillary: unknown option --bogus";
    // Runs with German set in both variables, to show that the help is left untranslated.
    QTest::newRow("help in German")
        << "de"
        << "de_DE.UTF-8" << QStringList{"--help"} << "Print this help and exit.";
}

// Runs the program in a controlled environment and looks at its words alone. The exit code is not
// compared, since some rows are meant to fail and others to succeed.
void TestImport::commandLineLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    if (args.last() == QLatin1String("--into")) args << temp_->filePath(QStringLiteral("book"));
    // Starts from the real environment, so that the program finds what it needs to run, then
    // clears LANGUAGE and LANG, or the settings of whoever runs the tests would decide the result.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LANG"));
    if (!language.isEmpty()) env.insert(QStringLiteral("LANGUAGE"), language);
    // LC_ALL overrides every other LC_ variable, so those need not be removed one by one.
    env.insert(QStringLiteral("LC_ALL"), locale);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUILLARY_PROGRAM), args);
    QVERIFY(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QVERIFY2(out.contains(said), qPrintable(out));
}

// Supplies main. The .moc file included after it holds the meta-object code for the class, which a
// Q_OBJECT class declared in a .cpp file needs, and it has to come after the class.
QTEST_MAIN(TestImport)
#include "test_import.moc"
