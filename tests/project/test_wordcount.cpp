// Words counted and text taken straight from a scene file match the words
// and text of the document the file reads into, whatever the RTF holds.

#include <QTextDocument>
#include <QtTest>

#include "project/text.h"

class TestWordCount : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameAsTheDocument_data();
    void sameAsTheDocument();
};

void TestWordCount::sameAsTheDocument_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("words");
    // The expected count is written by hand for each row, so the two counting routes are checked
    // against a fixed number and not just against each other.
    const auto row = [](const char* name, const QByteArray& file, int words) {
        QTest::newRow(name) << file << words;
    };
    row("empty file", "", 0);
    row("plain text, not RTF", "one two\nthree -- *", 3);
    row("plain text in Windows-1252", "caf\xe9 na\xefve", 2);
    // The five are The, morning, light, fell and across; the font name in the table adds none.
    row("our own scene file",
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Tahoma;}}\\pard\\fs16 The "
        "{\\b morning} light\\par fell {\\i across}\\par}",
        5);
    row("a word split by formats stays one", "{\\rtf1 wo{\\b r}d\\i d\\i0 s}", 1);
    row("hidden text inside a word joins it", "{\\rtf1 wo{\\v hidden words}rd next}", 2);
    row("paragraph, line and tab part words", "{\\rtf1 a\\par b\\line c\\tab d\\cell e}", 5);
    // The four are a, b, c-d and e_f, since only the no-break space splits.
    row("no-break space parts, hyphens do not", "{\\rtf1 a\\~b c\\-d e\\_f}", 4);
    row("punctuation alone is no word", "{\\rtf1 -- * \\emdash  ... word}", 1);
    // Bytes cf f0 e8 are three Cyrillic letters in code page 1251, a0 is its no-break space and e2
    // a one-letter word.
    row("code page letters and spaces", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'a0\\'e2}", 2);
    // RTF writes code units as signed 16-bit numbers: -10179 and -8704 are D83D and DE00, the two
    // surrogates of one emoji. With uc1, one fallback character is skipped after each.
    row("unicode with fallbacks; an emoji alone is no word",
        "{\\rtf1\\uc1 \\u26085?\\u26412? \\u-10179?\\u-8704?}", 1);
    row("numbers of a numbered list are no words",
        "{\\rtf1{\\listtext 1.}Word\\par{\\listtext 2.\\tab}Two words\\par}", 3);
    row("bullets are no words",
        "{\\rtf1{\\*\\pn\\pnlvlblt{\\pntxtb \\'b7}}{\\pntext \\'b7\\tab}Item one\\par}", 2);
    // The bin3 data is the three raw bytes "a b", which must not be read as words; link, text and
    // done remain.
    row("destinations, pictures, fields",
        "{\\rtf1{\\info{\\title Not counted}}{\\*\\generator none}{\\pict\\bin3 a b}"
        "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link text}} done}",
        3);
    row("control characters removed, joining", "{\\rtf1 a\\'01b c\\'0d\\'0ad}", 2);
    row("cut short", "{\\rtf1 open {\\b bold", 2);
    row("empty paragraphs and a table",
        "{\\rtf1 \\par\\par one\\par\\trowd\\cellx100\\cellx200 a\\cell b\\cell\\row\\par}", 3);
}

void TestWordCount::sameAsTheDocument() {
    QFETCH(QByteArray, file);
    QFETCH(int, words);
    QTextDocument document;
    project::readText(file, &document);
    QCOMPARE(project::plainText(file), document.toPlainText());
    // Comparing texts first, then this count, means a failure only in the last check points at
    // countWordsIn.
    QCOMPARE(project::countWords(document.toPlainText()), words);
    QCOMPARE(project::countWordsIn(file), words);
}

QTEST_MAIN(TestWordCount)
#include "test_wordcount.moc"
