/*
 * Tests the RTF writer and reader against each other, the reader on foreign and damaged RTF, and
 * the writer against pandoc where that is installed. The central path is checkRoundTrip: a
 * document is written, read into a fresh one, compared through documentSummary, then written again
 * and compared byte for byte. Its documents come from editor commands, from texts chosen for their
 * encoding and from a random generator. The foreign and damaged cases start from raw bytes instead
 * and compare text, chosen summary lines and warnings. checkTextOnly holds the text-only reader to
 * the same paragraphs as the full one.
 */
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QtTest>
#include <functional>
#include <memory>

#include "editor/commands.h"
#include "editor/paragraphformat.h"
#include "formats/paragraphmodel.h"
#include "formats/rtfreader.h"
#include "formats/rtfwriter.h"
#include "tests/formats/documentsummary.h"
#include "tests/support/testsupport.h"

namespace {

// A scene editor as the program sets it up: Tahoma 8, start paragraph at
// indent and offset -10.
std::unique_ptr<QTextEdit> sceneEditor() {
    // The caller owns the editor and, through it, the document; a pointer from edit->document()
    // must not be used after the editor is gone.
    auto edit = std::make_unique<QTextEdit>();
    editor::setupSceneEditor(edit.get());
    editor::applyStartParagraph(edit.get());
    return edit;
}

// Positions count characters from the start of the document, with one for each paragraph break;
// `to` itself is not selected.
void select(QTextEdit* edit, int from, int to) {
    QTextCursor cursor(edit->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

// Selects paragraphs `first`..`last` (0-based) of the editor.
void selectParagraphs(QTextEdit* edit, int first, int last) {
    const QTextDocument* document = edit->document();
    // The selection ends at the start of the last paragraph, not at its end. With `first` equal to
    // `last` nothing is selected and the cursor just stands in that paragraph, which is enough for
    // commands that work on whole paragraphs.
    select(edit, document->findBlockByNumber(first).position(),
           document->findBlockByNumber(last).position());
}

// Reads `rtf` into a document with the scene editor's default font.
std::unique_ptr<QTextDocument> readScene(const QByteArray& rtf,
                                         formats::RtfReadResult* result = nullptr) {
    // This editor is made only for its default font and is dropped on return.
    auto edit = sceneEditor();
    auto document = std::make_unique<QTextDocument>();
    // documentSummary resolves formats against the default font, so a copy with another one would
    // differ wherever a run leaves family or size unset.
    document->setDefaultFont(edit->document()->defaultFont());
    const formats::RtfReadResult read = formats::readRtf(rtf, document.get());
    if (result) *result = read;
    return document;
}

// The text of every paragraph, joined by newlines; unlike toPlainText() it
// keeps no-break spaces and line separators as they are.
QString paragraphsText(const QTextDocument& document) {
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs.append(block.text());
    return paragraphs.join(u'\n');
}

// Reading the text alone gives every paragraph the document has, exactly.
void checkTextOnly(const QByteArray& rtf, const QTextDocument& read, const QString& context = {}) {
    QStringList paragraphs;
    // The callback gets a view of the paragraph, so its text is copied with toString() before the
    // call returns.
    QVERIFY(formats::readRtfParagraphs(rtf, [&](QStringView p) { paragraphs << p.toString(); }));
    // Comparing the joined text also compares the number of paragraphs, since a missing or extra
    // one changes the newlines.
    QVERIFY2(paragraphs.join(u'\n') == paragraphsText(read),
             qPrintable(context + paragraphs.join(u'|') + " against " + paragraphsText(read)));
}

// The first line where two summaries differ, for a failure message.
QString firstDifference(const QStringList& expected, const QStringList& actual) {
    // Runs to the end of the longer list; value() gives "(none)" past the end of the shorter one,
    // so a missing line is reported like a changed one.
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString e = expected.value(i, QStringLiteral("(none)"));
        const QString a = actual.value(i, QStringLiteral("(none)"));
        if (e != a)
            return QStringLiteral("line %1\n  expected: %2\n  actual:   %3").arg(i).arg(e, a);
    }
    return {};
}

// Writes, reads back and compares; a second write must give the same bytes.
void checkRoundTrip(const QTextDocument& original, const QString& context = {}) {
    // The checks here return from this function alone when they fail; a caller that loops has to
    // ask currentTestFailed() itself.
    const QByteArray rtf = formats::writeRtf(original);
    formats::RtfReadResult result;
    const auto copy = readScene(rtf, &result);
    QVERIFY(result.isRtf);
    // The reader warns of what it left out or could not make sense of, so a file from our own
    // writer must give no warning.
    QVERIFY2(result.warnings.isEmpty(), qPrintable(context + result.warnings.join(u'\n')));
    const QStringList expected = documentSummary(original);
    const QStringList actual = documentSummary(*copy);
    QVERIFY2(actual == expected, qPrintable(context + firstDifference(expected, actual) +
                                            "\nRTF:\n" + QString::fromLatin1(rtf)));
    // Catches what the summary does not print, for example two bold weights that both read as "b".
    QVERIFY2(formats::writeRtf(*copy) == rtf, qPrintable(context + "second write differs"));
    checkTextOnly(rtf, *copy, context);
}

using Recipe = std::function<void(QTextEdit*)>;

// The name becomes the test row's tag; the recipe runs on an editor that already holds TypedText.
struct EditorCase {
    const char* name;
    Recipe recipe;
};

// Three paragraphs typed into the scene editor, then the commands.
const std::vector<EditorCase>& editorCases() {
    using namespace editor;
    // Built once and kept, so the rows and the test that runs them index the same vector.
    static const std::vector<EditorCase> cases = {
        {"typed text only", [](QTextEdit*) {}},
        {"bold word",
         [](QTextEdit* e) {
             // Positions 6 to 15 are "iet harbo": the run starts and ends inside words.
             select(e, 6, 15);
             addStyle(e, Bold);
         }},
        {"italic",
         [](QTextEdit* e) {
             select(e, 0, 5);
             addStyle(e, Italic);
         }},
        {"underline",
         [](QTextEdit* e) {
             select(e, 3, 30);
             addStyle(e, Underline);
         }},
        {"strike-out",
         [](QTextEdit* e) {
             select(e, 10, 12);
             addStyle(e, StrikeOut);
         }},
        {"all four styles overlapping",
         [](QTextEdit* e) {
             // The ranges overlap in steps: 0 to 5 lies in the first alone, 15 to 20 in all four,
             // and 40 to 45 in the last alone, where it also crosses the paragraph break at 42.
             select(e, 0, 20);
             addStyle(e, Bold);
             select(e, 5, 25);
             addStyle(e, Italic);
             select(e, 10, 40);
             addStyle(e, Underline);
             select(e, 15, 45);
             addStyle(e, StrikeOut);
         }},
        {"headers 1, 2, 3",
         [](QTextEdit* e) {
             selectParagraphs(e, 0, 0);
             header(e, Header1Points);
             // Runs from the end of the first paragraph, which already has a header, over the
             // break at 42 into the second.
             select(e, 40, 50);
             header(e, Header2Points);
             selectParagraphs(e, 2, 2);
             header(e, Header3Points);
         }},
        {"header then normal text",
         [](QTextEdit* e) {
             // Covers the first paragraph and part of the second, so the commands meet both a
             // whole paragraph and a partly selected one.
             select(e, 0, 60);
             header(e, Header2Points);
             normalText(e);
         }},
        {"alignments",
         [](QTextEdit* e) {
             selectParagraphs(e, 0, 0);
             align(e, Qt::AlignHCenter);
             selectParagraphs(e, 1, 1);
             align(e, Qt::AlignRight);
             selectParagraphs(e, 2, 2);
             align(e, Qt::AlignLeft);
         }},
        {"bullets raise the offset to 10",
         [](QTextEdit* e) {
             selectParagraphs(e, 0, 1);
             bullets(e);
         }},
        {"bullets keep an offset of 15",
         [](QTextEdit* e) {
             selectParagraphs(e, 0, 2);
             // Sets the indent to 4 and the offset to 15 before the bullets, so the list starts
             // from an offset already above the 10 of the case before.
             setIndentOffset(e->textCursor(), 4.0, 15.0);
             bullets(e);
         }},
        {"two separate bullet lists",
         [](QTextEdit* e) {
             // Two commands on separate paragraphs. The summary numbers lists, so lists joined or
             // split on the way through the file show as a difference.
             selectParagraphs(e, 0, 0);
             bullets(e);
             selectParagraphs(e, 1, 2);
             bullets(e);
         }},
        {"one list with a plain paragraph inside",
         [](QTextEdit* e) {
             selectParagraphs(e, 0, 2);
             bullets(e);
             // Taking the middle paragraph out leaves a gap between the outer two; whether they
             // belong to one list must read back as it was.
             selectParagraphs(e, 1, 1);
             normalText(e);
         }},
        {"numbered list, then bullets after it",
         [](QTextEdit* e) {
             selectParagraphs(e, 0, 1);
             numberedList(e);
             selectParagraphs(e, 2, 2);
             bullets(e);
         }},
        {"two numbered lists, each from 1",
         [](QTextEdit* e) {
             selectParagraphs(e, 0, 0);
             numberedList(e);
             // The bullet between the two numbered paragraphs keeps them apart, so the second must
             // not come back as a continuation of the first.
             selectParagraphs(e, 1, 1);
             bullets(e);
             selectParagraphs(e, 2, 2);
             numberedList(e);
         }},
        {"superscript, subscript and back to the baseline",
         [](QTextEdit* e) {
             select(e, 4, 9);
             toggleScript(e, QTextCharFormat::AlignSuperScript);
             select(e, 50, 55);
             toggleScript(e, QTextCharFormat::AlignSubScript);
             // Toggles "ie" inside the raised "quiet" again, which leaves "qu" and "t" raised with
             // a baseline run between them.
             select(e, 6, 8);
             toggleScript(e, QTextCharFormat::AlignSuperScript);
         }},
        {"normal text removes bullets",
         [](QTextEdit* e) {
             selectParagraphs(e, 0, 2);
             bullets(e);
             // Acts on the same selection as the bullets, so the file should hold no trace of a
             // list that existed only for a moment.
             normalText(e);
         }},
        {"indents and offsets to the twip",
         [](QTextEdit* e) {
             selectParagraphs(e, 0, 0);
             // A twip is a twentieth of a point, so these values are whole twips: 12.5 is 250,
             // -3.75 is -75, 0.05 is 1 and 1583.95 is 31679. A finer value could not come back
             // exactly.
             setIndentOffset(e->textCursor(), 12.5, -3.75);
             selectParagraphs(e, 1, 1);
             setIndentOffset(e->textCursor(), 0.05, 1583.95);
             selectParagraphs(e, 2, 2);
             setIndentOffset(e->textCursor(), -36.0, 0.75);
         }},
        {"insertion format typed at the end",
         [](QTextEdit* e) {
             e->moveCursor(QTextCursor::End);
             header(e, Header1Points);
             // With nothing selected, the header applies to what is typed next. The text starts
             // with a break, so the words land in a new paragraph.
             e->insertPlainText(QStringLiteral("\nBig and bold"));
         }},
        {"empty paragraphs at the end",
         [](QTextEdit* e) {
             e->moveCursor(QTextCursor::End);
             header(e, Header1Points);
             // Two breaks and no text: the format of the empty paragraphs lives only in their
             // marks, which the summary prints as mark=[...].
             e->insertPlainText(QStringLiteral("\n\n"));
         }},
        {"pasted font, colour, justification and spacing",
         [](QTextEdit* e) {
             e->moveCursor(QTextCursor::End);
             // Brings in formats the editor commands above do not make. The 11.5 points are 23
             // half points, the unit RTF counts sizes in, and the margins of 12 and 6 pixels are
             // 180 and 90 twips at 15 twips a pixel.
             e->insertHtml(QStringLiteral(
                 "<p align=justify style='margin-top:12px; margin-bottom:6px'>"
                 "<span style='font-family:Courier New; color:#c03010'>red courier</span> and "
                 "<span style='font-family:\"Times New Roman\"; font-size:11.5pt'>times</span>"
                 "</p>"));
         }},
    };
    return cases;
}

// The positions in editorCases count into this text: its paragraphs start at 0, 43 and 89 and it
// ends at 121. Changing a word moves what the recipes select.
const QString TypedText = QStringLiteral(
    "The quiet harbour lantern burned all night\n"
    "She remembered nothing of the winter crossing\n"
    "Morning came grey over the water");

// Characters every writer must escape or encode, each with what it must
// look like in the file.
struct TextCase {
    // `written` is searched for anywhere in the file, so it may be just a part of the encoded
    // text.
    const char* name;
    QString text;
    QByteArray written;
};

}  // namespace

// A test with a _data partner runs once for each row the partner adds, the others once. Helpers
// such as checkRoundTrip record their failures with the test that called them.
class TestRtf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before the first test, so initApp() has run by the time an editor is
    // made.
    void initTestCase() { testsupport::initApp(); }

    void editorFormatsRoundTrip_data();
    void editorFormatsRoundTrip();
    void textRoundTrip_data();
    void textRoundTrip();
    void randomDocumentsRoundTrip();
    void severalDocumentsInOneFile();
    void foreignRtf_data();
    void foreignRtf();
    void ansiAndUnicodePairs_data();
    void ansiAndUnicodePairs();
    void malformedInput_data();
    void malformedInput();
    void manyFontsAndLongLists();
    void notRtfLeavesDocument();
    void readingKeepsDocumentSettings();
    void pandocReadsOurRtf();
};

void TestRtf::editorFormatsRoundTrip_data() {
    // Only the index goes through the data table; the test looks the recipe up again in
    // editorCases().
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < editorCases().size(); ++i)
        QTest::newRow(editorCases()[i].name) << int(i);
}

// Whatever the editor's commands make of a scene comes back from its file.
void TestRtf::editorFormatsRoundTrip() {
    QFETCH(int, index);
    auto edit = sceneEditor();
    // Typed into the start paragraph, so the two paragraphs split off from it take over its indent
    // and offset.
    edit->insertPlainText(TypedText);
    editorCases()[size_t(index)].recipe(edit.get());
    checkRoundTrip(*edit->document());
}

void TestRtf::textRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    const std::vector<TextCase> cases = {
        {"ascii", QStringLiteral("Plain words, 42 of them."), "Plain words, 42 of them."},
        {"braces and backslash", QStringLiteral("{a} \\b \\par"), "\\{a\\} \\\\b \\\\par"},
        {"tab", QStringLiteral("a\tb"), "a\\tab b"},
        {"line break", QStringLiteral("one\u2028two"), "one\\line two"},
        {"latin-1 with fallback byte", QStringLiteral("café"), "caf\\u233\\'e9"},
        {"windows-1252 extras", QStringLiteral("€ “q” — ‰"),
         "\\u8364\\'80 \\u8220\\'93q\\u8221\\'94 \\u8212\\'97 \\u8240\\'89"},
        {"cyrillic", QStringLiteral("Жизнь"), "\\u1046 ?\\u1080 ?"},
        {"cjk", QStringLiteral("日本語"), "\\u26085 ?\\u26412 ?\\u-30050 ?"},
        {"outside the BMP as two units", QStringLiteral("😀𝄞"),
         "\\u-10179 ?\\u-8704 ?\\u-10188 ?\\u-8930 ?"},
        {"emoji with modifier", QStringLiteral("👍🏽"), "\\u-10179 ?"},
        {"hebrew and arabic", QStringLiteral("שלום سلام"), "\\u1513 ?"},
        {"combining marks", QStringLiteral("e\u0301a\u0308"), "e\\u769 ?a\\u776 ?"},
        {"no-break space, soft and hard hyphen", QStringLiteral("a\u00A0b\u00ADc\u2011d"),
         "a\\~b\\-c\\_d"},
        {"question mark after a fallback", QStringLiteral("é?Ж?"), "\\u233\\'e9?\\u1046 ??"},
        {"digits and spaces after a control word", QStringLiteral("  12 -3"), "  12 -3"},
        {"empty", QString(), QByteArray()},
    };
    for (const TextCase& c : cases) QTest::newRow(c.name) << c.text << c.written;
}

// Text comes back exactly, plain and bold (so control words stand before
// it), and is encoded the way other readers expect.
void TestRtf::textRoundTrip() {
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    auto edit = sceneEditor();
    QTextCursor cursor(edit->document());
    cursor.insertText(text);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The second paragraph repeats the text in bold, so the same characters are also written
    // straight after formatting control words.
    cursor.insertBlock();
    cursor.insertText(text, bold);
    const QByteArray rtf = formats::writeRtf(*edit->document());
    // The emoji and Hebrew rows name only the first encoded character, and the empty row's empty
    // array is found in any file.
    QVERIFY2(rtf.contains(written), rtf.constData());
    checkRoundTrip(*edit->document());
    const auto copy = readScene(rtf);
    // Compared apart from the summary, which spells tabs and line separators out; here the
    // characters themselves must match.
    QCOMPARE(paragraphsText(*copy), text + u'\n' + text);
}

namespace {

// Properties are left unset part of the time, so formats that inherit a value and formats that
// state the default both occur.
QTextCharFormat randomCharFormat(QRandomGenerator& random) {
    // Two names are hard on a font table: one has the semicolon, braces and backslash that
    // structure it, the other has characters outside windows-1252.
    static const QStringList families = {
        QStringLiteral("Tahoma"), QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Odd;{Font}\\Name"), QStringLiteral("Ünïcödé Sans 日本")};
    QTextCharFormat format;
    if (random.bounded(2)) format.setFontFamilies({families[random.bounded(families.size())]});
    // bounded() leaves out its upper end, so this gives 2 to 144 half points, or 1 to 72 points,
    // and each size can be written exactly.
    if (random.bounded(2)) format.setFontPointSize(random.bounded(2, 145) / 2.0);
    if (random.bounded(2)) format.setFontWeight(random.bounded(2) ? QFont::Bold : QFont::Normal);
    if (random.bounded(2)) format.setFontItalic(random.bounded(2));
    if (random.bounded(2)) format.setFontUnderline(random.bounded(2));
    if (random.bounded(2)) format.setFontStrikeOut(random.bounded(2));
    // The low three bytes are the random colour; the top byte is the alpha, set to opaque.
    if (random.bounded(3) == 0)
        format.setForeground(QColor::fromRgb(random.generate() | 0xFF000000));
    if (random.bounded(4) == 0)
        format.setVerticalAlignment(random.bounded(2) ? QTextCharFormat::AlignSuperScript
                                                      : QTextCharFormat::AlignSubScript);
    if (random.bounded(4) == 0)
        format.setBackground(QColor::fromRgb(random.generate() | 0xFF000000));
    return format;
}

QString randomText(QRandomGenerator& random) {
    static const QStringList pieces = {
        QStringLiteral("word"),   QStringLiteral(" "),      QStringLiteral("\t"),
        QStringLiteral("\u2028"), QStringLiteral("{"),      QStringLiteral("}"),
        QStringLiteral("\\"),     QStringLiteral("é"),      QStringLiteral("€"),
        QStringLiteral("Ж"),      QStringLiteral("日本"),   QStringLiteral("😀"),
        QStringLiteral("\u00A0"), QStringLiteral("\u00AD"), QStringLiteral("\u2011"),
        QStringLiteral("?"),      QStringLiteral("7"),      QStringLiteral("-"),
        QStringLiteral(";"),      QStringLiteral("א"),      QStringLiteral("\\par")};
    QString text;
    // Zero to seven pieces, so a run may turn out empty.
    const int count = random.bounded(0, 8);
    for (int i = 0; i < count; ++i) text += pieces[random.bounded(pieces.size())];
    return text;
}

// A document of random paragraphs: every paragraph format the files keep,
// runs of random text in random character formats.
void fillRandomDocument(QTextDocument& document, QRandomGenerator& random) {
    // Works on the document's existing first paragraph and adds the others after it. For each
    // paragraph the block format is set first, then list membership, then text.
    QTextCursor cursor(&document);
    const int paragraphs = random.bounded(1, 8);
    // The list made last, which a later paragraph may join even with plain paragraphs in between.
    // The document owns it.
    QTextList* list = nullptr;
    for (int p = 0; p < paragraphs; ++p) {
        // A new document already has one paragraph, so only the later ones are inserted. The empty
        // block format keeps a new paragraph out of the list of the one before it.
        if (p) cursor.insertBlock(QTextBlockFormat(), randomCharFormat(random));
        QTextBlockFormat format;
        // Whole twips; the editor's own values are whole points or pixels.
        format.setProperty(formats::IndentProperty, random.bounded(-400, 801) / 20.0);
        // From -400 to 800 twips, which is -20 to 40 points.
        format.setProperty(formats::OffsetProperty, random.bounded(-400, 801) / 20.0);
        static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                   Qt::AlignJustify};
        // Left unset half the time, which the summary prints as left, the same as AlignLeft.
        if (random.bounded(2)) format.setAlignment(alignments[random.bounded(4)]);
        // Whole pixels from 0 to 29; at 15 twips a pixel the file can hold them exactly.
        if (random.bounded(4) == 0) format.setTopMargin(random.bounded(0, 30));
        if (random.bounded(4) == 0) format.setBottomMargin(random.bounded(0, 30));
        if (random.bounded(8) == 0) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        const bool bullet = random.bounded(3) == 0;
        const auto style =
            random.bounded(2) ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
        // Comes after both properties are set and before the format is applied, because it
        // completes the format that setBlockFormat then copies into the document.
        formats::deriveMargins(format, bullet);
        // Replaces the whole block format, list membership included, so the paragraph may join a
        // list only after this.
        cursor.setBlockFormat(format);
        cursor.setBlockCharFormat(randomCharFormat(random));
        if (bullet) {
            // Two times out of three a paragraph joins the last list if the style matches;
            // otherwise it starts its own. This gives long lists, neighbouring lists and lists
            // with gaps.
            if (list && list->format().style() == style && random.bounded(3)) {
                list->add(cursor.block());
            } else {
                QTextListFormat listFormat;
                listFormat.setStyle(style);
                // Qt would otherwise add a list indent of its own to the paragraph's margins.
                listFormat.setIndent(0);
                // createList also puts the current paragraph into the new list.
                list = cursor.createList(listFormat);
            }
        }
        // With no runs the paragraph stays empty and its mark alone carries a format.
        const int runs = random.bounded(0, 5);
        for (int r = 0; r < runs; ++r)
            cursor.insertText(randomText(random), randomCharFormat(random));
    }
}

}  // namespace

void TestRtf::randomDocumentsRoundTrip() {
    // QUILLARY_SEED repeats a failed run.
    bool fixed = false;
    const quint32 seed = quint32(qEnvironmentVariableIntValue("QUILLARY_SEED", &fixed));
    const quint32 base = fixed ? seed : QRandomGenerator::global()->generate();
    // One generator feeds the whole loop, so a document depends on those made before it and cannot
    // be produced alone.
    QRandomGenerator random(base);
    for (int i = 0; i < 300; ++i) {
        auto edit = sceneEditor();
        // Only the editor's default font matters here: fillRandomDocument sets the format of each
        // paragraph, the first included.
        edit->clear();
        fillRandomDocument(*edit->document(), random);
        checkRoundTrip(*edit->document(),
                       QStringLiteral("QUILLARY_SEED=%1, document %2: ").arg(base).arg(i));
        // A failed check in checkRoundTrip ends only that call; without this the loop would go on
        // and bury the first failure under others.
        if (QTest::currentTestFailed()) return;
    }
}

// An export appends scenes into one file; each keeps its own formats.
void TestRtf::severalDocumentsInOneFile() {
    auto first = sceneEditor();
    first->insertPlainText(QStringLiteral("Chapter one\nIt began."));
    selectParagraphs(first.get(), 0, 0);
    editor::header(first.get(), editor::Header1Points);
    auto second = sceneEditor();
    second->insertPlainText(QStringLiteral("Item\nOther item"));
    selectParagraphs(second.get(), 0, 1);
    editor::bullets(second.get());

    // One writer takes both documents and toRtf() is called once at the end, so the font and list
    // tables must serve the two together.
    formats::RtfWriter writer;
    writer.append(*first->document());
    writer.append(*second->document());
    const auto both = readScene(writer.toRtf());

    // Adding the summaries works because only the second document has a list: each summary counts
    // lists from 1, so lists in both would get other numbers than in the joined file.
    QStringList expected = documentSummary(*first->document());
    expected += documentSummary(*second->document());
    QCOMPARE(documentSummary(*both), expected);
}

void TestRtf::foreignRtf_data() {
    // `text` is the whole expected text, `lines` only some of the summary, and `warnings` the
    // complete set in order, each given by a part of its wording. An empty `lines` checks no
    // formats.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // Lines that must appear in the document's summary.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("warnings");
    using L = QStringList;

    QTest::newRow("code page 1252 via \\'hh")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'93q\\'94 \\'80}")
        << QStringLiteral("café “q” €") << L() << L();
    // The same bytes mean other letters under another code page: \'cf is П in 1251 and Ï in 1252.
    QTest::newRow("code page 1251 via \\'hh")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}")
        << QStringLiteral("Привет") << L() << L();
    // Charset 204 is Russian, so bytes in \f1 are read as 1251; on return to \f0 the document's
    // 1252 applies again and \'e9 is é.
    QTest::newRow("font charset overrides the document's code page")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial "
               "Cyr;}}\\f1 \\'cf\\'f0\\'e8\\f0  \\'e9}")
        << QStringLiteral("При é") << L{QStringLiteral("  \"При\" Arial Cyr 12")} << L();
    // Two \'hh make one character here, so bytes have to be gathered before decoding: 93 and FA
    // together are 日.
    QTest::newRow("multi-byte code page 932")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b}") << QStringLiteral("日本")
        << L() << L();
    QTest::newRow("mac roman") << QByteArray("{\\rtf1\\mac caf\\'8e}") << QStringLiteral("café")
                               << L() << L();
    QTest::newRow("unknown code page read as 1252")
        << QByteArray("{\\rtf1\\ansi\\ansicpg99999 caf\\'e9}") << QStringLiteral("café") << L()
        << L{QStringLiteral("Unknown code page 99999")};
    // The count of 1 covers either a plain character or one \'hh: "?" is skipped after the first
    // letter, \'f0 after the second, and "!" stays.
    QTest::newRow("\\u with \\uc1 fallback skipped")
        << QByteArray("{\\rtf1\\uc1 \\u1055?\\u1088\\'f0!}") << QStringLiteral("Пр!") << L() << L();
    QTest::newRow("\\uc2 skips a two-byte fallback")
        << QByteArray("{\\rtf1\\uc2\\u26085\\'93\\'faX}") << QStringLiteral("日X") << L() << L();
    // The space only ends the control word and the 5 is text, so nothing is skipped.
    QTest::newRow("\\uc0 has no fallback")
        << QByteArray("{\\rtf1\\uc0\\u8364 5}") << QStringLiteral("€5") << L() << L();
    // Inside the group two characters are skipped, so "ab" goes; after it the count is 1 again and
    // only "a" goes, which leaves the "b".
    QTest::newRow("\\uc belongs to its group")
        << QByteArray("{\\rtf1{\\uc2\\u8364 ab}\\u8364 ab}") << QStringLiteral("€€b") << L() << L();
    // -10179 and -8704 plus 65536 are D83D and DE00, two halves that make one character only when
    // joined.
    QTest::newRow("surrogate pair from negative \\u")
        << QByteArray("{\\rtf1\\u-10179?\\u-8704?}") << QStringLiteral("😀") << L() << L();
    QTest::newRow("unknown \\* destination skipped")
        << QByteArray("{\\rtf1 a{\\*\\unknowndest hidden {nested}}b}") << QStringLiteral("ab")
        << L() << L();
    QTest::newRow("\\*\\generator skipped")
        << QByteArray("{\\rtf1{\\*\\generator Riched20 10.0.19041;}text}") << QStringLiteral("text")
        << L() << L();
    // Without \* an unknown word is ignored by itself; skipping the whole group would lose visible
    // text.
    QTest::newRow("unknown control word keeps its group's text")
        << QByteArray("{\\rtf1{\\rtlch\\fcs1\\insrsid123 visible}}") << QStringLiteral("visible")
        << L() << L();
    QTest::newRow("info, stylesheet, header skipped")
        << QByteArray(
               "{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}"
               "{\\header H}body}")
        << QStringLiteral("body") << L() << L();
    // The four bytes after "\bin4 " are "}}{{" and must be passed over by count. Read as braces,
    // they would close the document before the "b".
    QTest::newRow("picture with binary data skipped")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip\\bin4 }}{{}b}") << QStringLiteral("ab") << L()
        << L{QStringLiteral("Pictures")};
    // The nested groups hold a number and a substitute name that must not end up in the font's
    // name. \fs counts half points, so \fs20 is 10 points.
    QTest::newRow("font table with nested groups and \\deff")
        << QByteArray(
               "{\\rtf1\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss"
               "{\\*\\panose 020b0604020202020204}Arial{\\*\\falt Helvetica};}}"
               "\\fs20 serif \\f1\\fs24 sans}")
        << QStringLiteral("serif sans")
        << L{QStringLiteral("  \"serif \" Times New Roman 10"),
             QStringLiteral("  \"sans\" Arial 12")}
        << L();
    QTest::newRow("font table without groups")
        << QByteArray(
               "{\\rtf1{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;\\f1\\fmodern "
               "Courier;}\\f1 mono}")
        << QStringLiteral("mono") << L{QStringLiteral("  \"mono\" Courier 12")} << L();
    // \plain goes back to font 1, named by \deff1, not to font 0 or to the font in use before.
    QTest::newRow("\\plain returns to \\deff")
        << QByteArray("{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Georgia;}}\\f0\\b a\\plain b}")
        << QStringLiteral("ab")
        << L{QStringLiteral("  \"a\" Arial 12 b"), QStringLiteral("  \"b\" Georgia 12")} << L();
    // The empty entry before the first semicolon is colour 0, the automatic one. Index 9 is beyond
    // the table and counts as no colour too, so "auto" and "missing" form one run.
    QTest::newRow("colour table")
        << QByteArray(
               "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
               "\\cf1 red\\cf2 green\\cf0 auto\\cf9 missing}")
        << QStringLiteral("redgreenautomissing")
        << L{QStringLiteral("  \"red\" Tahoma 12 #ff0000"),
             QStringLiteral("  \"green\" Tahoma 12 #008000"),
             QStringLiteral("  \"automissing\" Tahoma 12")}
        << L();
    // \li400 is 20 points, or 26.67 pixels. \pard resets the paragraph and \plain the characters;
    // the first paragraph's mark is still bold because \par comes before both.
    QTest::newRow("\\pard and \\plain reset")
        << QByteArray("{\\rtf1\\qc\\li400\\b centred\\par\\pard\\plain left}")
        << QStringLiteral("centred\nleft")
        << L{QStringLiteral("P center i=20 o=0 m=26.67/0 mark=[Tahoma 12 b]"),
             QStringLiteral("P left i=0 o=0 m=0/0 mark=[Tahoma 12]"),
             QStringLiteral("  \"left\" Tahoma 12")}
        << L();
    // A line ending in the file is no text, so "c" and "d" join, but a backslash right before one
    // means a new paragraph.
    QTest::newRow("\\par \\line \\tab, CR/LF ignored, backslash-newline is \\par")
        << QByteArray("{\\rtf1 a\\tab b\\line c\r\nd\\par e\\\nf}")
        << QStringLiteral("a\tb\u2028cd\ne\nf") << L() << L();
    QTest::newRow("nested groups restore formats")
        << QByteArray("{\\rtf1 a{\\b b{\\i c}d}e}") << QStringLiteral("abcde")
        << L{QStringLiteral("  \"a\" Tahoma 12"), QStringLiteral("  \"b\" Tahoma 12 b"),
             QStringLiteral("  \"c\" Tahoma 12 b i"), QStringLiteral("  \"d\" Tahoma 12 b"),
             QStringLiteral("  \"e\" Tahoma 12")}
        << L();
    QTest::newRow("hidden text and deleted revisions left out")
        << QByteArray("{\\rtf1 a{\\v hidden\\u8364?}b\\deleted gone\\deleted0 c\\v x\\v0 d}")
        << QStringLiteral("abcd") << L() << L();
    // Footnotes come as text in brackets where they are referenced, in the
    // reference's format, and are nothing to warn about; comments are.
    QTest::newRow("footnote as Word writes it")
        << QByteArray(
               "{\\rtf1 Map{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Drawn "
               "by {\\i him}.} here.\\par next}")
        << QStringLiteral("Map [Drawn by him.] here.\nnext")
        << L{QStringLiteral("  \"Map [Drawn by him.] here.\" Tahoma 12")} << L();
    // Paragraph and line breaks inside the note turn into spaces, so the text around the reference
    // stays one paragraph.
    QTest::newRow("footnote as pandoc writes it, its paragraphs joined")
        << QByteArray(
               "{\\rtf1{\\pard a{\\super\\chftn}{\\*\\footnote\\chftn\\~\\plain\\pard "
               "{\\pard one\\par}{\\pard caf\\'e9\\line two\\par}} b\\par}}")
        << QStringLiteral("a [one café two] b") << L() << L();
    // The \plain inside the note must neither change the note's format here nor end the bold of
    // the text around it.
    QTest::newRow("footnote in bold text keeps the bold")
        << QByteArray("{\\rtf1\\b x{\\footnote\\plain n}\\b0  y}") << QStringLiteral("x [n] y")
        << L{QStringLiteral("  \"x [n]\" Tahoma 12 b")} << L();
    // An empty note gives no brackets, the note inside a note is dropped, a hidden note vanishes,
    // and hidden text within a note is left out: only [c] and [i] remain.
    QTest::newRow("an empty footnote, a note in a note, hidden notes")
        << QByteArray(
               "{\\rtf1 a{\\footnote  \\par}b{\\footnote c{\\footnote d}}e{\\v{\\footnote "
               "f}}g{\\footnote{\\v h}i}}")
        << QStringLiteral("ab [c]eg [i]") << L() << L();
    QTest::newRow("comments left out, and said")
        << QByteArray("{\\rtf1 a{\\*\\atnid X}{\\annotation said}b}") << QStringLiteral("ab") << L()
        << L{QStringLiteral("Comments were left out.")};
    QTest::newRow("underline kinds and strike")
        << QByteArray("{\\rtf1\\uldb a\\ulnone b\\ulw c\\ul0 d\\striked1 e}")
        << QStringLiteral("abcde")
        << L{QStringLiteral("  \"a\" Tahoma 12 u"), QStringLiteral("  \"b\" Tahoma 12"),
             QStringLiteral("  \"c\" Tahoma 12 u"), QStringLiteral("  \"d\" Tahoma 12"),
             QStringLiteral("  \"e\" Tahoma 12 s")}
        << L();
    // \li720 with \fi-360 starts the first line at 360 twips: indent 18 points and offset 18,
    // together 36 points or 48 pixels of left margin. The \pntext is dropped, as the list draws
    // its own bullet.
    QTest::newRow("\\pntext bullets (old style)")
        << QByteArray(
               "{\\rtf1{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb"
               "\\'b7}}\\fi-360\\li720 item\\par}")
        << QStringLiteral("item")
        << L{QStringLiteral("P left i=18 o=18 m=48/0 list=1 mark=[Tahoma 12]")} << L();
    // The kind of list is found in steps: \ls1 names an override, the override names list 7, and
    // that list's level has number format 23, a bullet.
    QTest::newRow("list table bullets")
        << QByteArray(
               "{\\rtf1{\\*\\listtable{\\list\\listtemplateid5{\\listlevel\\levelnfc23"
               "{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}}\\listid7}}"
               "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
               "{\\listtext\\pard\\plain\\f3 \\'b7\\tab}\\pard\\ls1\\fi-360\\li720 one\\par"
               "{\\listtext\\pard\\plain\\f3 \\'b7\\tab}\\pard\\ls1\\fi-360\\li720 two\\par}")
        << QStringLiteral("one\ntwo")
        << L{QStringLiteral("P left i=18 o=18 m=48/0 list=1 mark=[Tahoma 12]"),
             QStringLiteral("  \"two\" Tahoma 12")}
        << L();
    // Style -4 is QTextListFormat::ListDecimal. The paragraphs give no indent or offset, and 13.33
    // pixels is the 10 points a list marker still gets.
    QTest::newRow("list table numbers: a numbered list")
        << QByteArray(
               "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0}\\listid2}}"
               "{\\*\\listoverridetable{\\listoverride\\listid2\\ls1}}"
               "{\\listtext 1.\\tab}\\pard\\ls1 one\\par{\\listtext 2.\\tab}\\pard\\ls1 two"
               "\\par}")
        << QStringLiteral("one\ntwo")
        << L{QStringLiteral("P left i=0 o=0 m=13.33/0 list=1 style=-4 mark=[Tahoma 12]"),
             QStringLiteral("  \"two\" Tahoma 12")}
        << L();
    // Roman numbers become decimal ones. The second paragraph has no \ls after \pard and is known
    // as numbered by its "1)" alone, so it forms a list of its own.
    QTest::newRow("roman numbers and \\listtext numbers: numbered lists too")
        << QByteArray(
               "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc2}\\listid2}}"
               "{\\*\\listoverridetable{\\listoverride\\listid2\\ls1}}"
               "{\\listtext iv.\\tab}\\pard\\ls1 one\\par\\pard{\\listtext 1)\\tab}two\\par}")
        << QStringLiteral("one\ntwo")
        << L{QStringLiteral("P left i=0 o=0 m=13.33/0 list=1 style=-4 mark=[Tahoma 12]"),
             QStringLiteral("P left i=0 o=0 m=13.33/0 list=2 style=-4 mark=[Tahoma 12]")}
        << L();
    QTest::newRow("\\pn numbers (old style)")
        << QByteArray(
               "{\\rtf1{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}"
               "item\\par}")
        << QStringLiteral("item")
        << L{QStringLiteral("P left i=0 o=0 m=13.33/0 list=1 style=-4 mark=[Tahoma 12]")} << L();
    // Number format 255 means no numbering, so Qt would draw nothing in place of "A"; the
    // \listtext therefore stays as text, tab included.
    QTest::newRow("a level without numbers keeps its text")
        << QByteArray(
               "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc255}\\listid2}}"
               "{\\*\\listoverridetable{\\listoverride\\listid2\\ls1}}"
               "{\\listtext A\\tab}\\pard\\ls1 one\\par}")
        << QStringLiteral("A\tone") << L{QStringLiteral("P left i=0 o=0 m=0/0 mark=[Tahoma 12]")}
        << L();
    QTest::newRow("superscript and subscript, each way of writing them")
        << QByteArray(
               "{\\rtf1 x{\\super 2}H{\\sub 2}O\\up6 a\\up0 b\\dn4 c\\nosupersub d"
               "\\super e\\plain f}")
        << QStringLiteral("x2H2Oabcdef")
        << L{QStringLiteral("  \"x\" Tahoma 12"),     QStringLiteral("  \"2\" Tahoma 12 sup"),
             QStringLiteral("  \"2\" Tahoma 12 sub"), QStringLiteral("  \"a\" Tahoma 12 sup"),
             QStringLiteral("  \"b\" Tahoma 12"),     QStringLiteral("  \"c\" Tahoma 12 sub"),
             QStringLiteral("  \"d\" Tahoma 12"),     QStringLiteral("  \"e\" Tahoma 12 sup"),
             QStringLiteral("  \"f\" Tahoma 12")}
        << L();
    // Three control words lead to the same background, so "d" and "e" join into one run though
    // written differently. Colour 9 is not in the table and gives none, so "g" joins "f".
    QTest::newRow("highlight, background and shading colours")
        << QByteArray(
               "{\\rtf1{\\colortbl;\\red255\\green255\\blue0;\\red0\\green255\\blue0;}"
               "a{\\highlight1 b}{\\cb2 c}{\\chcbpat1 d}\\highlight1 e\\highlight0 f{\\cb9 g}}")
        << QStringLiteral("abcdefg")
        << L{QStringLiteral("  \"a\" Tahoma 12"), QStringLiteral("  \"b\" Tahoma 12 bg=#ffff00"),
             QStringLiteral("  \"c\" Tahoma 12 bg=#00ff00"),
             QStringLiteral("  \"de\" Tahoma 12 bg=#ffff00"), QStringLiteral("  \"fg\" Tahoma 12")}
        << L();
    // Text formatted only through its style: the style sheet's formatting,
    // below what the text states itself.
    QTest::newRow("style sheet formatting where the text names the style")
        << QByteArray(
               "{\\rtf1{\\colortbl;\\red255\\green255\\blue0;}{\\stylesheet{\\s0 Normal;}"
               "{\\s1\\qc\\sb240\\outlinelevel0\\b\\fs32 heading 1;}"
               "{\\s2\\li720\\i Quote;}{\\*\\cs10\\additive\\super\\highlight1 Mark;}}"
               "\\pard\\plain\\s1 Title\\par\\pard\\plain\\s2\\fs20 said {\\cs10 so}\\par"
               "\\pard\\plain\\s7 unknown\\par}")
        << QStringLiteral("Title\nsaid so\nunknown")
        << L{QStringLiteral("P center i=0 o=0 m=0/0 top=16 mark=[Tahoma 16 b]"),
             QStringLiteral("  \"Title\" Tahoma 16 b"),
             QStringLiteral("P left i=36 o=0 m=48/0 mark=[Tahoma 10 i]"),
             QStringLiteral("  \"said \" Tahoma 10 i"),
             QStringLiteral("  \"so\" Tahoma 10 i sup bg=#ffff00"),
             QStringLiteral("P left i=0 o=0 m=0/0 mark=[Tahoma 12]")}
        << L();
    // No table and no \ls: the bullet character in \listtext is all that tells this paragraph is
    // in a list.
    QTest::newRow("\\listtext alone marks a bullet")
        << QByteArray("{\\rtf1{\\listtext \\u8226?\\tab}item\\par}") << QStringLiteral("item")
        << L{QStringLiteral("P left i=0 o=0 m=13.33/0 list=1 mark=[Tahoma 12]")} << L();
    // The instruction is skipped whether or not \* stands before it; only the field's result is
    // text.
    QTest::newRow("hyperlink result kept, instruction skipped")
        << QByteArray(
               "{\\rtf1 see {\\field{\\*\\fldinst{HYPERLINK \"http://x\"}}{\\fldrslt"
               "{\\ul link}}} and {\\field{\\fldinst PAGE}{\\fldrslt 3}}}")
        << QStringLiteral("see link and 3") << L{QStringLiteral("  \"link\" Tahoma 12 u")} << L();
    // \cell ends a paragraph and \row adds none, or an empty paragraph would follow "b".
    QTest::newRow("table cells become paragraphs")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row}")
        << QStringLiteral("a\nb") << L() << L();
    QTest::newRow("typographic control words and symbols")
        << QByteArray(
               "{\\rtf1\\ldblquote x\\rdblquote\\emdash\\lquote y\\rquote\\endash\\bullet "
               "\\{\\}\\\\\\~\\_\\-}")
        << QStringLiteral("“x”—‘y’–•{}\\\u00A0\u2011\u00AD") << L() << L();
    // \fs21 is 10.5 points; \sb240 and \sa120 are 16 and 8 pixels. \page ends the paragraph and
    // marks the next one as starting a page.
    QTest::newRow("sizes, spacing and page break")
        << QByteArray("{\\rtf1\\fs21 a\\par\\pard\\sb240\\sa120\\qj b\\page\\pard\\plain c}")
        << QStringLiteral("a\nb\nc")
        << L{QStringLiteral("  \"a\" Tahoma 10.5"),
             QStringLiteral("P justify i=0 o=0 m=0/0 top=16 bottom=8 mark=[Tahoma 10.5]"),
             QStringLiteral("P left i=0 o=0 m=0/0 pagebreak mark=[Tahoma 12]")}
        << L();
    // Here \par stands inside the paragraph's group, so its format has to be applied before the
    // closing brace restores the old one. The bullet typed as \bullet and \tab is kept as text and
    // makes no list.
    QTest::newRow("pandoc's paragraphs")
        << QByteArray(
               "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 \\fswiss Helvetica;}}\n"
               "{\\pard \\ql \\f0 \\sa180 \\li0 \\fi0 Hello {\\b world}\\par}\n"
               "{\\pard \\ql \\f0 \\sa180 \\li360 \\fi-360 \\bullet \\tx360\\tab item\\par}\n}")
        << QStringLiteral("Hello world\n•\titem")
        << L{QStringLiteral("P left i=0 o=0 m=0/0 bottom=12 mark=[Helvetica 12]"),
             QStringLiteral("  \"world\" Helvetica 12 b")}
        << L();
    // \par ends a paragraph and does not open the next; that one exists only once something
    // follows, as this row and the two below show.
    QTest::newRow("a final \\par opens no paragraph")
        << QByteArray("{\\rtf1 a\\par}") << QStringLiteral("a") << L() << L();
    QTest::newRow("two final \\par leave one empty paragraph")
        << QByteArray("{\\rtf1 a\\par\\par}") << QStringLiteral("a\n") << L() << L();
    QTest::newRow("text after the last \\par is a paragraph")
        << QByteArray("{\\rtf1 a\\par b}") << QStringLiteral("a\nb") << L() << L();
}

void TestRtf::foreignRtf() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, warnings);
    // A default font of Tahoma shows where a run names no font of its own.
    QTextDocument document;
    // The expected lines say "Tahoma 12" because the size comes from RTF's default of 24 half
    // points, not from the 8 set here.
    document.setDefaultFont(QFont(QStringLiteral("Tahoma"), 8));
    const formats::RtfReadResult result = formats::readRtf(rtf, &document);
    QVERIFY(result.isRtf);
    QCOMPARE(paragraphsText(document), text);
    checkTextOnly(rtf, document);
    const QStringList summary = documentSummary(document);
    // The other lines of the summary are not looked at, so a row states only what it is about.
    for (const QString& line : lines)
        QVERIFY2(summary.contains(line),
                 qPrintable(QStringLiteral("missing: ") + line + "\nin:\n" + summary.join(u'\n')));
    // The sizes are compared first, which catches unexpected warnings and keeps the index below
    // within both lists.
    QCOMPARE(result.warnings.size(), warnings.size());
    for (qsizetype i = 0; i < warnings.size(); ++i)
        QVERIFY2(result.warnings[i].contains(warnings[i]), qPrintable(result.warnings[i]));
}

// A text with its ANSI and its Unicode form is read once, in its Unicode
// form where there is one, and keeps it through our writer and reader.
void TestRtf::ansiAndUnicodePairs_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font");  // of the text's first run, when it matters
    // A common beginning with its group left open; the rows that use it add their own ending and
    // the closing brace.
    const QByteArray word =
        "{\\rtf1\\ansi\\ansicpg1252\\uc1 Unicode: \\u1087?\\u1088?\\u1080?"
        "\\u1074?\\u1077?\\u1090? and ";
    const QString said = QStringLiteral("Unicode: привет and café.");
    // clang-format off
    QTest::newRow("Word's \\upr: the \\ud text, not the ANSI one")
        << word + "{\\upr{caf\\'e9}{\\*\\ud{caf\\u233\\'e9}}}.}" << said << QString();
    QTest::newRow("\\upr with \\uc0 in its \\ud")
        << word + "{\\upr{caf\\'e9}{\\*\\ud\\uc0{caf\\u233}}}.}" << said << QString();
    QTest::newRow("\\upr with a two-byte fallback in its \\ud")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932{\\upr{\\'93\\'fa}{\\*\\ud\\uc2{\\u26085\\'93\\'fa}}}X}")
        << QStringLiteral("日X") << QString();
    QTest::newRow("\\uc of the ANSI part stays in it")
        << QByteArray("{\\rtf1{\\upr{\\uc3 caf\\'e9}{\\*\\ud{caf\\u233\\'e9}}}xyz}")
        << QStringLiteral("caféxyz") << QString();
    QTest::newRow("\\upr without \\ud: the ANSI text")
        << word + "{\\upr{caf\\'e9}}.}" << said << QString();
    QTest::newRow("\\upr inside the ANSI part left out with it")
        << QByteArray("{\\rtf1{\\upr{a{\\upr{b}{\\*\\ud{c}}}}{\\*\\ud{d}}}e}")
        << QStringLiteral("de") << QString();
    QTest::newRow("\\ud without \\upr skipped")
        << QByteArray("{\\rtf1 a{\\*\\ud{b}}c}") << QStringLiteral("ac") << QString();
    // The pair is also resolved in \listtext, whose text is kept here because number format 255
    // draws no number.
    QTest::newRow("\\upr in a list's number")
        << QByteArray(
               "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc255}\\listid2}}"
               "{\\*\\listoverridetable{\\listoverride\\listid2\\ls1}}"
               "{\\listtext{\\upr{1\\'e9}{\\*\\ud{1\\u233?}}}\\tab}\\pard\\ls1 one\\par}")
        << QStringLiteral("1é\tone") << QString();
    QTest::newRow("\\upr in the font table: the Unicode name")
        << QByteArray("{\\rtf1{\\fonttbl{\\upr{\\f1 Caf\\'e9 Sans;}{\\*\\ud{\\f1 Caf\\u233\\'e9 Sans;}}}}"
                      "\\f1 x}")
        << QStringLiteral("x") << QStringLiteral("Café Sans");
    // clang-format on
}

void TestRtf::ansiAndUnicodePairs() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QString, font);
    QTextDocument document;
    QVERIFY(formats::readRtf(rtf, &document).isRtf);
    QCOMPARE(paragraphsText(document), text);
    // An empty `font` means the row does not check it. Otherwise the first run must name exactly
    // this one family.
    if (!font.isEmpty())
        QCOMPARE(document.begin().begin().fragment().charFormat().fontFamilies().toStringList(),
                 QStringList{font});
    // Both documents keep Qt's default font, so their summaries can be compared directly.
    QTextDocument again;
    QVERIFY(formats::readRtf(formats::writeRtf(document), &again).isRtf);
    QCOMPARE(paragraphsText(again), text);
    QCOMPARE(documentSummary(again), documentSummary(document));
}

void TestRtf::malformedInput_data() {
    QTest::addColumn<QByteArray>("rtf");
    // The text that survives; a null string when any text will do.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");

    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 open {\\b bold")
                                     << QStringLiteral("open bold") << QStringLiteral("cut short");
    QTest::newRow("extra closing braces")
        << QByteArray("{\\rtf1 a}}}}b") << QStringLiteral("a") << QStringLiteral("after the end");
    // The empty group is balanced, so the next brace closes the document itself and "b" falls
    // outside it.
    QTest::newRow("stray closing brace inside")
        << QByteArray("{\\rtf1 a{}}b}") << QStringLiteral("a") << QStringLiteral("after the end");
    // Text at that depth is dropped, but the braces are still counted, so "b" after them is found
    // again at the right level.
    QTest::newRow("deep nesting") << QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "x" +
                                         QByteArray(100000, '}') + "b}"
                                  << QStringLiteral("ab") << QStringLiteral("nested");
    QTest::newRow("deep nesting, never closed")
        << QByteArray("{\\rtf1 a") + QByteArray(100000, '{') << QStringLiteral("a")
        << QStringLiteral("cut short");
    QTest::newRow("huge numbers")
        << QByteArray(
               "{\\rtf1\\fs99999999999999999999\\li-99999999999999\\fi99999999999"
               "\\cf99999999999\\f-99999999999\\ls99999999999\\ilvl-5\\uc99999999 "
               "\\u99999999999 abcdefghijklmnopqrstuvwxyz\\u-99999999999 z}")
        << QStringLiteral("\uFFFDqrstuvwxyz\uFFFD") << QString();
    // The length reaches past the end of the data, so the rest of the file counts as binary and
    // reading stops there.
    QTest::newRow("\\bin longer than the file")
        << QByteArray("{\\rtf1 a\\bin999999999 xyz") << QStringLiteral("a")
        << QStringLiteral("cut short");
    // A negative length counts as none, so "b" is not swallowed.
    QTest::newRow("negative \\bin")
        << QByteArray("{\\rtf1 a\\bin-5 b}") << QStringLiteral("ab") << QString();
    // "g1" is no hex byte, so only the \' is dropped and the two characters stay as text; the
    // second escape breaks off at the end of the file.
    QTest::newRow("bad hex and backslash at the end")
        << QByteArray("{\\rtf1 a\\'g1b\\'4") << QStringLiteral("ag1b")
        << QStringLiteral("cut short");
    QTest::newRow("control word of 10,000 letters")
        << QByteArray("{\\rtf1 a\\") + QByteArray(10000, 'x') + " b}" << QStringLiteral("ab")
        << QString();
    // The array holds a zero byte, so its length comes from sizeof, less the final terminator. Qt
    // uses U+2029, U+FDD0, U+FDD1 and U+FFFC for a document's structure, so they must not arrive
    // as text. The lone surrogate -10179 becomes U+FFFD.
    QTest::newRow("control characters and structure characters") << [] {
        static const char raw[] =
            "{\\rtf1 a\x01\x00\x7f\\'0d\\'0a\\u8233?\\u-560?\\u-559?\\u-4?\\u-10179?b}";
        return QByteArray(raw, sizeof raw - 1);
    }() << QStringLiteral("a\uFFFDb") << QString();
    QTest::newRow("font and colour tables never closed")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari") << QStringLiteral("")
        << QStringLiteral("cut short");
    // Index 100000 points into a table of 200000 empty entries; the text must survive, and no
    // warning is expected.
    QTest::newRow("huge colour table")
        << QByteArray("{\\rtf1{\\colortbl") + QByteArray(200000, ';') + "}\\cf100000 x}"
        << QStringLiteral("x") << QString();
    QTest::newRow("list references with no tables")
        << QByteArray("{\\rtf1\\ls5\\ilvl3 a\\par\\ls-2 b\\par{\\listtext}c\\par}")
        << QStringLiteral("a\nb\nc") << QString();
    // Names are cut at 256 characters; the cut must read back the same.
    QTest::newRow("font name cut after a space")
        << "{\\rtf1{\\fonttbl{\\f0 " + QByteArray(255, 'a') + " bcd;}}x}" << QStringLiteral("x")
        << QString();
    // Character 256 is the first half of a surrogate pair, so a plain cut would leave half a
    // character in the name.
    QTest::newRow("font name cut inside a surrogate pair")
        << "{\\rtf1{\\fonttbl{\\f0 " + QByteArray(255, 'a') + "\\u-10179?\\u-8704?;}}x}"
        << QStringLiteral("x") << QString();
    // Even this much counts as RTF, so the test gets an empty document and a warning, not a
    // refusal.
    QTest::newRow("empty document")
        << QByteArray("{\\rtf") << QStringLiteral("") << QStringLiteral("cut short");
    QTest::newRow("only groups") << QByteArray("{\\rtf1{}{{}}{\\*}}") << QStringLiteral("")
                                 << QString();
}

// Damaged files read as far as they make sense, never crash or hang, and
// what was read is a document the writer and reader agree on.
void TestRtf::malformedInput() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QString, warning);
    QTextDocument document;
    const formats::RtfReadResult result = formats::readRtf(rtf, &document);
    QVERIFY(result.isRtf);
    // QStringLiteral("") is empty but not null, so the rows that expect an empty document are
    // still compared.
    if (!text.isNull()) QCOMPARE(paragraphsText(document), text);
    checkTextOnly(rtf, document);
    // An empty `warning` column demands that there be no warnings at all.
    if (warning.isEmpty())
        QVERIFY2(result.warnings.isEmpty(), qPrintable(result.warnings.join(u'\n')));
    else
        QVERIFY2(result.warnings.join(u'\n').contains(warning),
                 qPrintable(result.warnings.join(u'\n')));
    // Whatever was salvaged must survive a second trip unchanged, so no value may be left in the
    // document that the writer cannot express.
    QTextDocument again;
    formats::readRtf(formats::writeRtf(document), &again);
    QCOMPARE(documentSummary(again), documentSummary(document));
}

// Tables and lists far beyond real documents read in bounded time (Qt slows
// down with them) without losing text or bullets.
void TestRtf::manyFontsAndLongLists() {
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < 1000; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " Font" + QByteArray::number(i) + ";}";
    rtf += "}";
    // The fonts are used in turn, so most paragraphs name one beyond the limit and still have to
    // keep their text.
    for (int i = 0; i < 2000; ++i)
        rtf += "{\\pntext\\'b7\\tab}\\f" + QByteArray::number(i % 1000) + " item\\par\n";
    rtf += "}";
    QTextDocument document;
    const formats::RtfReadResult result = formats::readRtf(rtf, &document);
    // One warning for the whole table, not one for each font left out.
    QCOMPARE(result.warnings, QStringList{QStringLiteral("Only the first 256 fonts were used.")});
    QCOMPARE(document.blockCount(), 2000);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Membership is checked for all 2000 paragraphs; how they are spread over lists is left
        // open.
        QVERIFY(block.textList());
        QCOMPARE(block.text(), QStringLiteral("item"));
    }
    const QStringList summary = documentSummary(document);
    // Fonts count from 0, so the first 256 end with Font255, and Font256 is the first that must
    // not appear.
    QVERIFY(summary.contains(QStringLiteral("  \"item\" Font255 12")));
    QVERIFY(!summary.join(u'\n').contains(QStringLiteral("Font256")));
}

void TestRtf::notRtfLeavesDocument() {
    // The same document goes through all the attempts, so one that changed it would show here or
    // in a later round.
    QTextDocument document(QStringLiteral("kept"));
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("plain text"), QByteArray("{\\rt"), QByteArray("x{\\rtf1 a}")}) {
        const formats::RtfReadResult result = formats::readRtf(bytes, &document);
        QVERIFY(!result.isRtf);
        QCOMPARE(document.toPlainText(), QStringLiteral("kept"));
    }
    // A UTF-8 byte order mark and white space may stand before the opening brace, while other text
    // such as the "x" above may not.
    QVERIFY(formats::isRtf("\xEF\xBB\xBF \r\n{\\rtf1}"));
}

// Loading a scene into the editor's document keeps the editor's font, leaves
// nothing to undo and the document unmodified.
void TestRtf::readingKeepsDocumentSettings() {
    auto edit = sceneEditor();
    // Leaves undo steps and the modified mark behind, so the checks below would fail if reading
    // did not clear both.
    edit->insertPlainText(QStringLiteral("typed before"));
    const QFont font = edit->document()->defaultFont();
    const formats::RtfReadResult result =
        formats::readRtf("{\\rtf1\\b loaded\\par}", edit->document());
    QVERIFY(result.isRtf);
    QCOMPARE(edit->toPlainText(), QStringLiteral("loaded"));
    QCOMPARE(edit->document()->defaultFont(), font);
    QVERIFY(!edit->document()->isUndoAvailable());
    // Undo must still be switched on as well as empty; the typing at the end shows that new steps
    // are really recorded.
    QVERIFY(edit->document()->isUndoRedoEnabled());
    QVERIFY(!edit->document()->isModified());
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(QStringLiteral("!"));
    QVERIFY(edit->document()->isUndoAvailable());
}

// Another program reads our files: pandoc's RTF reader sees the text, the
// styles and the bullet list. (Its version 2.17 reads characters beyond the
// BMP, written as surrogate pairs the way word processors write them, as two
// broken characters, so none is used here.)
void TestRtf::pandocReadsOurRtf() {
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty()) QSKIP("pandoc is not installed");
    auto edit = sceneEditor();
    edit->insertPlainText(QStringLiteral("Plain café ж and bold\nFirst item\nSecond item"));
    // Positions 17 to 21 are the word "bold"; é and ж count as one position each.
    select(edit.get(), 17, 21);
    editor::addStyle(edit.get(), editor::Bold);
    selectParagraphs(edit.get(), 1, 2);
    editor::bullets(edit.get());

    QProcess process;
    process.start(pandoc, {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                           QStringLiteral("markdown")});
    QVERIFY(process.waitForStarted());
    process.write(formats::writeRtf(*edit->document()));
    // pandoc reads its standard input to the end, so without this it would keep waiting and the
    // next check would time out.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QString markdown = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(markdown.contains(QStringLiteral("Plain café ж and **bold**")), qPrintable(markdown));
    // The number of spaces after the dash and between items is pandoc's choice, so the pattern
    // accepts any white space there.
    QVERIFY2(markdown.contains(
                 QRegularExpression(QStringLiteral("-\\s+First item\\s+-\\s+Second item"))),
             qPrintable(markdown));
}

QTEST_MAIN(TestRtf)
#include "test_rtf.moc"
