// Finding and replacing text: the matching rules, replacements that keep the
// text's formatting as one undo step, the project search off the UI thread,
// and the find bar over an editor.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "editor/findbar.h"
#include "editor/projectsearch.h"
#include "editor/search.h"
#include "formats/rtfreader.h"
#include "formats/rtfwriter.h"
#include "tests/support/testsupport.h"

using namespace editor::search;

namespace {

QTextCharFormat bold() {
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    return f;
}
QTextCharFormat italic() {
    QTextCharFormat f;
    f.setFontItalic(true);
    return f;
}

// Keeps only where each match begins, so that a data row can give its expected result as a plain
// list of numbers. Lengths are left to the test that uses it.
QList<int> startsOf(const QList<Match>& matches) {
    QList<int> starts;
    for (const Match& m : matches) starts << m.start;
    return starts;
}

// "The bri|ght day": "bri" bold, "ght" italic.
void fillMixed(QTextDocument* doc) {
    // Each insertion names its format, because a cursor otherwise goes on with the format of the
    // text before it. The bold run covers positions 4 to 6, the italic one 7 to 9, and the second
    // "bright" starts at 16 in unformatted text.
    QTextCursor c(doc);
    c.insertText(QStringLiteral("The "), QTextCharFormat());
    c.insertText(QStringLiteral("bri"), bold());
    c.insertText(QStringLiteral("ght"), italic());
    c.insertText(QStringLiteral(" day, bright night."), QTextCharFormat());
}

}  // namespace

// A test column is stored as a QVariant, which can hold Options only once the type is declared to
// the meta-type system. The macro has to stand at global scope, ahead of the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(editor::search::Options)

class TestSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    void findAll_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<Options>("options");
        QTest::addColumn<QList<int>>("starts");
        // The fields are set by position: match case, whole word, regular expression. Swapping
        // them in the struct would still compile and would quietly change what these rows test.
        const Options plain, matchCase{true}, whole{false, true}, regex{false, false, true};
        QTest::newRow("case: ignored by default") << "Anna and anna and ANNA"
                                                  << "anna" << plain << QList<int>{0, 9, 18};
        QTest::newRow("case: matched") << "Anna and anna and ANNA"
                                       << "anna" << matchCase << QList<int>{9};
        // An apostrophe ends a word, so "cat's" counts at 11. The "cat" that closes "concat" and
        // the one that opens "catalog" each have a letter on one side and are refused.
        QTest::newRow("whole word: not inside words") << "cat concat cat's catalog"
                                                      << "cat" << whole << QList<int>{0, 11};
        // A plain \b after the pattern would give the reverse result: there is no word boundary
        // between the full stop and the space at 0, but there is one between the full stop and the
        // J of "Mr.Jones" at 14. The edge has to be judged by the neighbouring character alone.
        QTest::newRow("whole word: ending in punctuation") << "Mr. Smith met Mr.Jones"
                                                           << "Mr." << whole << QList<int>{0};
        QTest::newRow("accents: case folded")
            << QString::fromUtf8("Été à l'été") << QString::fromUtf8("été") << plain
            << QList<int>{0, 8};
        // If only ASCII letters counted as word characters, the é would end a word and "caf" would
        // also be found at 0 and 5.
        QTest::newRow("accents: accented letters are word letters")
            << QString::fromUtf8("café cafés caf") << "caf" << whole << QList<int>{11};
        QTest::newRow("accents: distinct from the plain letter")
            << QString::fromUtf8("resume résumé") << "resume" << plain << QList<int>{0};
        // Read as a regular expression, "a.b" would match all three words, at 0, 4 and 8. Taken
        // literally it matches the middle one.
        QTest::newRow("literal: regex characters are plain") << "a+b a.b axb"
                                                             << "a.b" << plain << QList<int>{4};
        QTest::newRow("regex: classes and counts") << "a1 b22 c333"
                                                   << "[a-z]\\d{2,}" << regex << QList<int>{3, 7};
        // The line feed is at 7, so the second paragraph starts at 8. Without multi-line matching,
        // ^ would hold at 0 alone.
        QTest::newRow("regex: ^ at each paragraph") << "one two\nthree one"
                                                    << "^\\w+" << regex << QList<int>{0, 8};
        // x* is a valid expression that matches nothing, at length zero, at every position of
        // "abc". Such matches would leave nothing to select or step through.
        QTest::newRow("regex: empty matches left out") << "abc"
                                                       << "x*" << regex << QList<int>{};
        // The optional letter has to be taken in before the word edge is judged: "abc" at 3 and
        // "abd" at 7 are whole words, while their first two letters alone are not.
        QTest::newRow("regex with whole word")
            << "ab abc abd"
            << "ab[cd]?" << Options{false, true, true} << QList<int>{0, 3, 7};
        // An empty pattern is not an error either: the test requires p.error to be empty in this
        // row as in the others.
        QTest::newRow("empty pattern finds nothing") << "abc"
                                                     << "" << plain << QList<int>{};
    }
    void findAll() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(Options, options);
        QFETCH(QList<int>, starts);
        const Pattern p = compile(pattern, options);
        QVERIFY(p.error.isEmpty());
        // The qualified name is needed because the slot of the same name hides the function inside
        // this class.
        const QList<Match> found = editor::search::findAll(p, text);
        QCOMPARE(startsOf(found), starts);
        // The text a match carries must be the very slice its start and length point at, in the
        // case of the searched text and not of the pattern.
        for (const Match& m : found) QCOMPARE(m.text(), text.mid(m.start, m.length));
    }

    void badRegexSaysWhy() {
        const Pattern p = compile(QStringLiteral("(unclosed"), {false, false, true});
        QVERIFY(!p.isValid());
        QVERIFY2(p.error.contains(QStringLiteral("not valid")), qPrintable(p.error));
        // Searching with a pattern that failed to compile gives no matches, so a caller can search
        // first and show the error afterwards.
        QVERIFY(editor::search::findAll(p, u"(unclosed").isEmpty());
        // The same text is fine when it is no regular expression.
        QCOMPARE(editor::search::findAll(compile(QStringLiteral("(unclosed"), {}), u"a (unclosed")
                     .size(),
                 1);
    }

    void replacement_data() {
        QTest::addColumn<bool>("regex");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("groups swapped") << true << "\\2, \\1"
                                        << "Karenina, Anna";
        QTest::newRow("whole match") << true << "[\\0]"
                                     << "[Anna Karenina]";
        // After C++ escaping the replacement reads \\1: an escaped backslash followed by an
        // ordinary 1. The result is the two characters \1, not the first group.
        QTest::newRow("escaped backslash") << true << "\\\\1"
                                           << "\\1";
        // The pattern has two groups, so \7 stands for nothing and drops out, while the x after it
        // stays.
        QTest::newRow("group that is not there") << true << "\\7x"
                                                 << "x";
        QTest::newRow("literal without regex") << false << "\\2, \\1"
                                               << "\\2, \\1";
    }
    void replacement() {
        QFETCH(bool, regex);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        // Both patterns match all of "Anna Karenina" exactly once. With the regular expression,
        // group 1 is "Anna" and group 2 is "Karenina"; the literal pattern has no groups to refer
        // to.
        const Pattern p =
            compile(regex ? QStringLiteral("(\\w+) (\\w+)") : QStringLiteral("Anna Karenina"),
                    {false, false, regex});
        const QList<Match> m = editor::search::findAll(p, u"Anna Karenina");
        QCOMPARE(m.size(), 1);
        QCOMPARE(replacementFor(p, m.front(), replacement), expected);
    }

    // A match over two formatting runs takes the first one's format; the
    // text after it keeps its own; all replacements are one undo step.
    void replaceKeepsFormatAsOneStep() {
        QTextDocument doc;
        fillMixed(&doc);
        // Filling the document has left undo steps of its own. They have to go, or undo would
        // still be available at the end and the check for a single step would fail.
        doc.clearUndoRedoStacks();
        const QString before = doc.toPlainText();
        const Pattern p = compile(QStringLiteral("bright"), {});
        const QList<Match> found = editor::search::findAll(p, doc.toPlainText());
        QCOMPARE(found.size(), 2);
        // The matches hold places from before any replacement. "dark" is two characters shorter
        // than "bright", so the second match, found at 16, ends up at 14; the call has to reach
        // both despite that shift.
        const ReplaceOutcome o = replaceMatches(doc, found, p, QStringLiteral("dark"));
        QCOMPARE(o.replaced, 2);
        QCOMPARE(o.skipped, 0);
        QCOMPARE(doc.toPlainText(), QStringLiteral("The dark day, dark night."));
        for (int i = 4; i < 8; ++i) {
            QTextCursor c(&doc);
            // charFormat() describes the character before the cursor, so the format of character i
            // is read from position i + 1. The loop covers 4 to 7, the four letters of the first
            // "dark".
            c.setPosition(i + 1);
            QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
            QVERIFY(!c.charFormat().fontItalic());
        }
        QTextCursor after(&doc);
        after.setPosition(10);  // in " day"
        QCOMPARE(after.charFormat().fontWeight(), int(QFont::Normal));
        doc.undo();
        QCOMPARE(doc.toPlainText(), before);
        QVERIFY(!doc.isUndoAvailable());  // the one step took back both
    }

    void regexReplaceInDocument() {
        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("Smith, John met "));
        c.insertText(QStringLiteral("Doe, Jane"), italic());
        c.insertBlock();
        c.insertText(QStringLiteral("Roe, Rick"));
        // Paragraph breaks come out of toPlainText() as one character each, so places in that
        // string are also positions in the document. The pattern needs a comma and a space between
        // the words, so no match runs over the break.
        const Pattern p = compile(QStringLiteral("(\\w+), (\\w+)"), {true, false, true});
        const QList<Match> found = editor::search::findAll(p, doc.toPlainText());
        QCOMPARE(found.size(), 3);
        replaceMatches(doc, found, p, QStringLiteral("\\2 \\1"));
        QCOMPARE(doc.toPlainText(), QStringLiteral("John Smith met Jane Doe\nRick Roe"));
        QCOMPARE(doc.blockCount(), 2);
        QTextCursor in(&doc);
        // "John Smith met " takes 15 characters, one fewer than before because the comma is gone.
        // The italic name therefore starts at 15, and position 17 reads the format of its second
        // letter.
        in.setPosition(17);  // inside "Jane Doe"
        QVERIFY(in.charFormat().fontItalic());
    }

    // Matches whose text changed since the search are left alone.
    void staleMatchesAreSkipped() {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("red fish, red boat"));
        const Pattern p = compile(QStringLiteral("red"), {});
        const QList<Match> found = editor::search::findAll(p, doc.toPlainText());
        // A new cursor stands at the start of the document, ahead of both matches. The recorded
        // places 0 and 10 then hold "A r" and ", r" instead of "red", so neither can be replaced.
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("A "));  // everything moves on by two
        const ReplaceOutcome o = replaceMatches(doc, found, p, QStringLiteral("blue"));
        QCOMPARE(o.replaced, 0);
        QCOMPARE(o.skipped, 2);
        QCOMPARE(doc.toPlainText(), QStringLiteral("A red fish, red boat"));
    }

    // Places found in a file's text are places in the document read from
    // it, also after lists, line breaks and tables.
    void fileTextMapsToTheDocument() {
        QTextDocument original;
        QTextCursor c(&original);
        c.insertText(QStringLiteral("Intro line"));
        // A line separator breaks the line without starting a new paragraph, and it still takes
        // one position in the document. The extracted text has to spend exactly one character on
        // it too.
        c.insertText(QString(QChar::LineSeparator));
        c.insertText(QStringLiteral("after a break"));
        c.insertBlock();
        c.createList(QTextListFormat::ListDisc);
        c.insertText(QStringLiteral("first bullet"));
        c.insertBlock();
        c.insertText(QStringLiteral("second bullet"));
        // A block format without a list takes the new paragraph out of the bullets. The table
        // inserted next moves the cursor into its first cell, which is where the last text goes.
        c.insertBlock(QTextBlockFormat());
        c.insertTable(1, 2);
        c.insertText(QStringLiteral("cell bullet"));
        const QByteArray rtf = formats::writeRtf(original);

        const QString text = ProjectSearch::fileText(rtf);
        QTextDocument loaded;
        formats::readRtf(rtf, &loaded);
        const Pattern p = compile(QStringLiteral("bullet|break"), {false, false, true});
        const QList<Match> found = editor::search::findAll(p, text);
        // The document holds one "break" and three "bullet". The lower bound keeps the loop below
        // from passing merely because nothing was found.
        QVERIFY(found.size() >= 3);
        for (const Match& m : found) QCOMPARE(documentText(loaded, m.start, m.length), m.text());
    }

    // Results come in the order of the texts, only those with matches; a
    // search started over another one gives only its own.
    void projectSearchInOrder() {
        QTextDocument fileDoc;
        QTextCursor(&fileDoc).insertText(QStringLiteral("a lantern in the file"));
        const QByteArray rtf = formats::writeRtf(fileDoc);
        std::vector<Source> sources;
        // The sources take turns by i % 3: an RTF file with one match, loaded text with two that
        // differ in case, and loaded text with none. The mix makes the work uneven, while the
        // results still have to arrive in order.
        for (int i = 0; i < 40; ++i) {
            Source s;
            s.chapterId = 100 + i / 10;
            s.sceneId = i;
            s.sceneTitle = QStringLiteral("Scene %1").arg(i);
            if (i % 3 == 0) {
                s.file = rtf;
            } else {
                s.loaded = true;
                s.text = i % 3 == 1 ? QStringLiteral("Lantern, lantern") : QStringLiteral("none");
            }
            sources.push_back(s);
        }
        ProjectSearch search;
        QList<SourceResult> results;
        // The context object makes the lambda run on this test's thread even when the signal comes
        // from another one, so the list needs no lock.
        connect(&search, &ProjectSearch::found, this, [&](const SourceResult& r) { results << r; });
        QSignalSpy finished(&search, &ProjectSearch::finished);
        // The first search is replaced before control returns to the event loop. It must report
        // neither results nor an end, which is why a single finished signal is expected below.
        search.start(sources, compile(QStringLiteral("nothing there"), {}));
        search.start(sources, compile(QStringLiteral("lantern"), {}));
        // wait() notices only signals that arrive after it is called, so finished has to come
        // through the event loop and not from inside start().
        QVERIFY(finished.wait());
        QCOMPARE(finished.size(), 1);
        // The signal carries the number of sources searched and the number of matches. Both are 40
        // here: 14 files with one match and 13 texts with two make 14 + 26.
        QCOMPARE(finished.front().at(0).toInt(), 40);
        int expectedMatches = 0;
        QList<int> expectedIds;
        for (int i = 0; i < 40; ++i) {
            if (i % 3 == 2) continue;
            expectedIds << i;
            expectedMatches += i % 3 == 0 ? 1 : 2;
        }
        QList<int> ids;
        for (const SourceResult& r : results) {
            ids << r.source.sceneId;
            QCOMPARE(r.contexts.size(), r.matches.size());
        }
        QCOMPARE(ids, expectedIds);
        QCOMPARE(finished.front().at(1).toInt(), expectedMatches);
        QCOMPARE(results.front().contexts.front().match, QStringLiteral("lantern"));
        QCOMPARE(results.front().contexts.front().before, QStringLiteral("a "));
    }

    void contextIsCutToWordsAround() {
        const QString text = QStringLiteral(
            "First paragraph.\none two three four five six seven KEY eight nine ten eleven "
            "twelve thirteen\nnext");
        const QList<Match> m = editor::search::findAll(compile(QStringLiteral("key"), {}), text);
        QCOMPARE(m.size(), 1);
        // Three words are kept on each side, with dots where the paragraph goes on beyond them.
        // The spaces next to the match stay in the context, so joining the three parts gives a
        // readable line.
        const Context c = contextOf(text, m.front(), 3);
        QCOMPARE(c.before, QStringLiteral("...five six seven "));
        QCOMPARE(c.match, QStringLiteral("KEY"));
        QCOMPARE(c.after, QStringLiteral(" eight nine ten..."));
    }

    // The find bar: "n of m", next and previous wrapping around, Enter and
    // Esc, highlights beside those of others, and following the editor.
    void findBarSteps() {
        // The documents outlive the editor, as the session's do: an editor's
        // extra selections must not outlive their document.
        QTextDocument scene, notes;
        scene.setPlainText(QStringLiteral("one two one three one"));
        notes.setPlainText(QStringLiteral("one note"));
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QTextEdit(&window);
        edit->setDocument(&scene);
        auto* bar = new editor::FindBar(edit, &window);
        layout->addWidget(bar);
        layout->addWidget(edit);
        QTextEdit::ExtraSelection other;
        other.cursor = QTextCursor(edit->document());
        other.cursor.setPosition(4);
        other.cursor.setPosition(7, QTextCursor::KeepAnchor);
        other.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        edit->setExtraSelections({other});
        QVERIFY(testsupport::showActive(&window));

        // Counts the bar's own highlights by the property it puts on their formats, which tells
        // them from the selections of anyone else who draws in the same editor.
        const auto mine = [&] {
            int n = 0;
            for (const QTextEdit::ExtraSelection& s : edit->extraSelections())
                n += s.format.hasProperty(editor::FindBar::SelectionProperty);
            return n;
        };
        bar->open();
        QVERIFY(bar->isVisible());
        QTRY_VERIFY(bar->FindEdit->hasFocus());
        QTest::keyClicks(bar->FindEdit, QStringLiteral("one"));
        QCOMPARE(bar->matches().size(), 3);
        QCOMPARE(bar->CountLabel->text(), QStringLiteral("1 of 3"));
        // The matches start at 0, 8 and 18. Typing alone has already selected the first, without
        // any step forward.
        QCOMPARE(edit->textCursor().selectionStart(), 0);
        QCOMPARE(mine(), 3);
        QCOMPARE(edit->extraSelections().size(), 4);  // the other one stays

        bar->findNext();
        QCOMPARE(bar->CountLabel->text(), QStringLiteral("2 of 3"));
        QTest::keyClick(bar->FindEdit, Qt::Key_Return);
        QCOMPARE(bar->CountLabel->text(), QStringLiteral("3 of 3"));
        QTest::mouseClick(bar->NextButton, Qt::LeftButton);
        QCOMPARE(bar->CountLabel->text(), QStringLiteral("1 of 3"));  // wrapped
        QTest::mouseClick(bar->PreviousButton, Qt::LeftButton);
        QCOMPARE(bar->CountLabel->text(), QStringLiteral("3 of 3"));  // back round
        QTest::keyClick(bar->FindEdit, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(bar->CountLabel->text(), QStringLiteral("2 of 3"));
        QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("one"));
        QCOMPARE(edit->textCursor().selectionStart(), 8);

        bar->WholeWord->setChecked(true);
        QCOMPARE(bar->matches().size(), 3);
        // With case ignored "ONE" still finds all three, so it is the next line, ticking the case
        // box, that empties the list. Unticking it must bring them back without new typing.
        bar->FindEdit->setText(QStringLiteral("ONE"));
        bar->MatchCase->setChecked(true);
        QCOMPARE(bar->CountLabel->text(), QStringLiteral("No matches"));
        bar->MatchCase->setChecked(false);
        QCOMPARE(bar->matches().size(), 3);

        // Edits are followed; so is another document.
        QTextCursor end(edit->document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral(" one"));
        // The bar may catch up with an edit or a change of document later through the event loop,
        // so both results are waited for.
        QTRY_COMPARE(bar->matches().size(), 4);
        edit->setDocument(&notes);
        QTRY_COMPARE(bar->matches().size(), 1);
        QCOMPARE(mine(), 1);

        bar->FindEdit->setFocus();
        QTest::keyClick(bar->FindEdit, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QCOMPARE(mine(), 0);
        QTRY_VERIFY(edit->hasFocus());
    }
};

QTEST_MAIN(TestSearch)
#include "test_search.moc"
