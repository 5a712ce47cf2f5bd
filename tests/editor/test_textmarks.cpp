/*
 * Checks how the editor marks names in colour and misspelt words with a wavy underline, first on
 * bare documents and then through the main window. A MarkRules holds names, colours, speller and
 * display font; a TextMarks attached to a document turns them into format ranges on the
 * paragraphs' layouts, and the tests read those ranges back as short strings. Bare documents call
 * finish() so that pending marks are made before they are read. The window tests poll instead,
 * because a changed record, setting, theme or dictionary reaches the marks through the event loop.
 * Fresh windows are made per test, but configuration and theme outlive them.
 */
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>
#include <memory>

#include "config/settingsstore.h"
#include "dialogs/projectform.h"
#include "editor/textmarks.h"
#include "formats/rtfwriter.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/colorbox.h"
#include "platform/statusbar.h"
#include "platform/thememanager.h"
#include "project/index.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

using editor::NameKind;
using editor::NameSource;

namespace {

// Three different colours, so a mark's colour alone tells which kind of name was found. The red
// part of 200 is also what marksStayOutOfTheText() looks for in the RTF; change both together.
const QColor CharacterColour(200, 0, 0);
const QColor LocationColour(0, 150, 0);
const QColor ItemColour(0, 0, 220);

// The marks of a paragraph as "start+length what": a colour's name, or
// "spell" for the wavy underline.
QStringList marksOf(const QTextBlock& block) {
    // Reads the layout's additional formats, which lie over the text for drawing, and not the
    // character formats stored in the document. That is why a heading's own font size never turns
    // up here.
    QStringList out;
    for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
        QString what;
        if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
            // A wavy underline in a colour other than red reads "spell?", so a test expecting
            // "spell" fails instead of passing on the underline's style alone.
            what = r.format.underlineColor() == QColor(Qt::red) ? QStringLiteral("spell")
                                                                : QStringLiteral("spell?");
        } else {
            what = r.format.foreground().color().name();
        }
        out << QStringLiteral("%1+%2 %3").arg(r.start).arg(r.length).arg(what);
    }
    return out;
}

// Starts count from the beginning of their own paragraph, and the joined list doesn't show where
// one paragraph ends. Two marks "0+3" can therefore come from two paragraphs.
QStringList marksOf(QTextDocument* document) {
    QStringList out;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) out << marksOf(b);
    return out;
}

// "C:Ann|L:Harbour|I:Lantern" as names.
std::vector<NameSource> namesFrom(const QString& spec) {
    // Each part is a letter, a colon and the name, so mid(2) turns "L:Old Harbour" into "Old
    // Harbour". An empty spec gives no names, because empty parts are skipped.
    std::vector<NameSource> out;
    for (const QString& part : spec.split(u'|', Qt::SkipEmptyParts)) {
        const NameKind kind = part.startsWith(u'L')   ? NameKind::Location
                              : part.startsWith(u'I') ? NameKind::Item
                                                      : NameKind::Character;
        out.push_back({part.mid(2), kind});
    }
    return out;
}

editor::Dictionary testDictionary(const QString& name) {
    // The macro must be a string literal, since it is joined to "/" by the preprocessor's rules
    // for adjacent literals and not at run time.
    const QString base = QStringLiteral(QUILLARY_TEST_DICTIONARIES "/") + name;
    return {name, base + QStringLiteral(".aff"), base + QStringLiteral(".dic")};
}

// A document marked by its own rules.
struct Marked {
    // Names and colours are set before attach() and finish(), so the marks a test reads first
    // already follow both. The speller stays without a dictionary, so only colours are drawn.
    explicit Marked(const QString& text, const QString& names = {}) {
        document.documentLayout();  // as a view makes it: changes are told only then
        document.setPlainText(text);
        rules.setNames(namesFrom(names));
        rules.setColours(true, CharacterColour, LocationColour, ItemColour);
        marks = editor::TextMarks::attach(&document, &rules);
        marks->finish();
    }
    QTextDocument document;
    editor::MarkRules rules;
    // Returned by attach() and not deleted here; it is kept so that tests can ask isPending() and
    // call finish() after changing the rules.
    editor::TextMarks* marks = nullptr;
};

QTextBlock firstBlock(QTextEdit* edit) {
    return edit->document()->begin();
}

// Where a word of the editor's first paragraph is drawn, in viewport coordinates.
QPoint pointOf(QTextEdit* edit, const QString& word) {
    QTextCursor c(edit->document());
    // One past the word's start puts the caret inside the word and not on its border: "cta" in
    // "the cta sat" is found at 4, so the caret goes to 5. The first occurrence is taken, and a
    // word that is absent gives -1 + 1, the start of the text.
    c.setPosition(int(edit->toPlainText().indexOf(word)) + 1);
    return edit->cursorRect(c).center();
}

QAction* actionOf(QMenu* menu, const QString& name) {
    for (QAction* a : menu->actions())
        if (a->objectName() == name) return a;
    // Null means the menu has no such item, which is how the test sees that a rightly spelt word
    // offers no AddToDictionary1.
    return nullptr;
}

// The project's spelling language chosen in Project Options, then OK.
void chooseLanguage(const QString& language) {
    // Set up before the action is triggered, so that the answer is ready when the dialog opens.
    // The click on Button2 is what accepts the choice.
    testsupport::DialogAnswer answer([&](QWidget*) {
        QComboBox* box = ProjectForm->LanguageBox;
        // findText() gives -1 for a text the box doesn't hold, and that clears the selection; pass
        // the text exactly as the box shows it, such as "None".
        box->setCurrentIndex(box->findText(language));
        QTest::mouseClick(ProjectForm->Button2, Qt::LeftButton);
    });
    MainForm->action(QStringLiteral("Options1"))->trigger();
    // Fails the test if the dialog never came. A failed QVERIFY returns only from this helper, so
    // the calling test goes on to its next line.
    QVERIFY(answer.seen());
}

QStringList editorMarks() {
    return marksOf(firstBlock(MainForm->RichEdit1));
}

// The window's project without spelling marks, so that only the names' colours show.
void spellingOff() {
    // Starts from default settings, so the other project settings, the word list among them, are
    // replaced as well. UpdateSpelling() comes last because it has to find the new language in the
    // session.
    project::ProjectSettings noSpelling;
    noSpelling.spellingLanguage = QStringLiteral("none");
    MainForm->session().setSettings(noSpelling);
    MainForm->UpdateSpelling();
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot it is named after. Since the configuration can carry over from
// one window test to the next, each test sets the values it depends on.
class TestTextMarks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        testsupport::initApp();
        // The test dictionaries are found first; "None" must stay possible
        // whatever the machine has installed.
        qputenv("DICPATH", QUILLARY_TEST_DICTIONARIES);
    }

    // --- Names in colour

    void namesInColour_data() {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Expected marks are written as marksOf() gives them. In "Banana, Ana and Anastasia." the
        // comma is at 6 and the space at 7, so the lone Ana is "8+3"; the same letters inside the
        // longer words give nothing.
        const QString c = CharacterColour.name(), l = LocationColour.name(), i = ItemColour.name();
        QTest::newRow("whole words only: Ana is not in Banana")
            << "C:Ana"
            << "Banana, Ana and Anastasia." << QStringList{"8+3 " + c};
        QTest::newRow("any case") << "C:Ana"
                                  << "ANA met ana." << QStringList{"0+3 " + c, "8+3 " + c};
        QTest::newRow("accents: Zoë, not Zoe")
            << "C:Zoë"
            << "ZOË, zoë and Zoe." << QStringList{"0+3 " + c, "5+3 " + c};
        // The name is given with one accented letter, the text with a plain e followed by U+0308.
        // They must match, and the mark is four units long, not three, so that it covers the
        // combining mark too.
        QTest::newRow("accent written as a combining mark")
            << "C:Zoë" << QStringLiteral("Zoe\u0308 came.") << QStringList{"0+4 " + c};
        // Only the name is coloured; the apostrophe and the s stay outside the three characters
        // marked.
        QTest::newRow("a possessive holds the name") << "C:Ana"
                                                     << "Ana's hat" << QStringList{"0+3 " + c};
        // An underscore joins a word just as a digit does, so Ana_b isn't marked either.
        QTest::newRow("digits belong to the word") << "C:Ana"
                                                   << "Ana2 Ana_b" << QStringList{};
        // Both names fit at 0, and the seven characters of "Ann Lee" win. At 12 only "Ann" fits,
        // so the shorter name is still found where it stands alone. The next row swaps the names
        // to show that their order doesn't decide.
        QTest::newRow("the longer of two names at one place wins")
            << "C:Ann|C:Ann Lee"
            << "Ann Lee saw Ann." << QStringList{"0+7 " + c, "12+3 " + c};
        QTest::newRow("the longer wins when given second too")
            << "C:Ann Lee|C:Ann"
            << "Ann Lee saw Ann." << QStringList{"0+7 " + c, "12+3 " + c};
        // Three letters, three spaces and three letters make the nine characters of the mark. A
        // hyphen doesn't count as the space between the two words, so "Ann-Lee" stays plain.
        QTest::newRow("a name of two words across a line of spaces")
            << "C:Ann Lee"
            << "Ann   Lee; Ann-Lee" << QStringList{"0+9 " + c};
        // Marks come in the order of the text and not of the names: the item at 13 stands before
        // the location at 28, though the location was given first.
        QTest::newRow("each kind its colour") << "C:Ana|L:Old Harbour|I:Lantern"
                                              << "Ana took the lantern to the old harbour."
                                              << QStringList{"0+3 " + c, "13+7 " + i, "28+11 " + l};
        QTest::newRow("nothing to find") << "C:Ana"
                                         << "No one here." << QStringList{};
    }
    void namesInColour() {
        QFETCH(QString, names);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        Marked m(text, names);
        QCOMPARE(marksOf(&m.document), expected);
    }

    void coloursOffDrawNothing() {
        Marked m(QStringLiteral("Ana and Bo.\nBo again."), QStringLiteral("C:Ana|I:Bo"));
        // Ana at 0 and Bo at 8 in the first paragraph, and Bo at 0 in the second.
        QCOMPARE(marksOf(&m.document).size(), 3);
        m.rules.setColours(false, CharacterColour, LocationColour, ItemColour);
        // Changing the rules only leaves work to do; finish() must run before the marks are read
        // again.
        QVERIFY(m.marks->isPending());
        m.marks->finish();
        QCOMPARE(marksOf(&m.document), QStringList());
        // Switching back on with another colour shows that the marks take the colour from the
        // latest call and not one kept from before.
        m.rules.setColours(true, Qt::magenta, LocationColour, ItemColour);
        m.marks->finish();
        QCOMPARE(marksOf(m.document.begin()),
                 (QStringList{"0+3 " + QColor(Qt::magenta).name(), "8+2 " + ItemColour.name()}));
    }

    // Typing marks what it touched at once; marks elsewhere stay right.
    void typingMarksItsParagraph() {
        Marked m(QStringLiteral("Ana.\nAnd Bo."), QStringLiteral("C:Ana|C:Bo"));
        QTextCursor c(&m.document);
        c.setPosition(0);
        c.insertText(QStringLiteral("Bo and "));
        // No finish() is called after typing: the touched paragraph must be marked by the time
        // insertText() returns. The seven characters put in move Ana from 0 to 7.
        QVERIFY(!m.marks->isPending());
        QCOMPARE(marksOf(m.document.begin()),
                 (QStringList{"0+2 " + CharacterColour.name(), "7+3 " + CharacterColour.name()}));
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("x"));  // "Bo.x": still a word of its own
        c.movePosition(QTextCursor::EndOfBlock);
        // The paragraph is now "And Bo.x", eight characters long. Two steps back from its end is
        // 6, between "Bo" and the full stop, so the b makes "Bob" and the name is gone.
        c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor, 2);
        c.insertText(QStringLiteral("b"));  // "Bob.x"
        QCOMPARE(marksOf(m.document.lastBlock()), QStringList());
        // Undo is a change of the text like typing, so the mark at "4+2" must return at once,
        // again without finish().
        m.document.undo();
        QCOMPARE(marksOf(m.document.lastBlock()), QStringList{"4+2 " + CharacterColour.name()});
    }

    // The marks are drawing only: the text, its files, a copy of it, its
    // history and its modified flag never see them.
    void marksStayOutOfTheText() {
        QTextDocument document;
        document.documentLayout();
        document.setPlainText(QStringLiteral("Ana walked to the harbour with a lantren."));
        document.setModified(false);
        // Both copies are taken before any marks exist, to be compared with the same output once
        // the marks are drawn.
        const QByteArray rtfBefore = formats::writeRtf(document);
        const QString htmlBefore = QTextDocumentFragment(&document).toHtml();
        // The spies are in place before attach(), so a signal sent by attaching or by the first
        // marking would be counted too.
        QSignalSpy changed(&document, &QTextDocument::contentsChanged);
        QSignalSpy change(&document, &QTextDocument::contentsChange);

        editor::MarkRules rules;
        rules.setNames(namesFrom(QStringLiteral("C:Ana|L:harbour")));
        rules.setColours(true, CharacterColour, LocationColour, ItemColour);
        QVERIFY(rules.speller().load(testDictionary(QStringLiteral("xx_TEST"))));
        editor::TextMarks::attach(&document, &rules)->finish();
        // The count depends on the test dictionary's words: "to" is marked because that dictionary
        // doesn't know it. Adding a word there can change this number.
        QCOMPARE(marksOf(&document).size(), 4);  // Ana, harbour, to, lantren

        QCOMPARE(formats::writeRtf(document), rtfBefore);
        QCOMPARE(QTextDocumentFragment(&document).toHtml(), htmlBefore);
        // CharacterColour would appear in the RTF colour table as \red200, so its absence shows
        // that the drawn colour didn't leak into the file.
        QVERIFY(!formats::writeRtf(document).contains("\\red200"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(change.count(), 0);
        QVERIFY(!document.isModified());
        QVERIFY(!document.isUndoAvailable());
    }

    // Focus mode's type: every run drawn in the one family at its own size
    // scaled, under the names' colours; the text keeps its own fonts, and
    // no display font draws it as it is again.
    void displayFontScalesEachRun() {
        // The text gets three runs: "Ana " with no size of its own, "looked" from 4 to 10 at 16
        // points, and " up." from 10 to 14 at 8 points.
        Marked m(QStringLiteral("Ana looked up."), QStringLiteral("C:Ana"));
        QTextCursor heading(&m.document);
        heading.setPosition(4);
        heading.setPosition(10, QTextCursor::KeepAnchor);
        QTextCharFormat big;
        big.setFontPointSize(16);
        heading.mergeCharFormat(big);
        QTextCursor rest(&m.document);
        rest.setPosition(10);
        rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        QTextCharFormat normal;
        normal.setFontPointSize(8);
        rest.mergeCharFormat(normal);
        // The two format merges are real edits and set the modified flag. It is cleared, and the
        // RTF taken, only after them, so that what follows measures the display font alone.
        m.document.setModified(false);
        const QByteArray rtfBefore = formats::writeRtf(m.document);
        QSignalSpy change(&m.document, &QTextDocument::contentsChange);

        // With a scale of 1.75 the 16-point run is drawn at 28 and the 8-point run at 14.
        m.rules.setDisplayFont(QStringLiteral("Quillary Page Serif"), 1.75);
        m.marks->finish();
        QStringList runs;
        // Ranges without a family are passed over, since the colour of a name lies in the same
        // layout with its own start and length.
        for (const QTextLayout::FormatRange& r : m.document.begin().layout()->formats())
            if (r.format.hasProperty(QTextFormat::FontFamilies))
                runs << QStringLiteral("%1+%2 %3 %4")
                            .arg(r.start)
                            .arg(r.length)
                            .arg(r.format.fontFamilies().toStringList().join(u','))
                            .arg(r.format.fontPointSize());
        // The first run has no size of its own: the document's default, 12 points.
        const double plain = m.document.defaultFont().pointSizeF() * 1.75;
        QCOMPARE(runs, (QStringList{QStringLiteral("0+4 Quillary Page Serif %1").arg(plain),
                                    "4+6 Quillary Page Serif 28", "10+4 Quillary Page Serif 14"}));
        // A search and not an equality, because marksOf() also returns the display font's ranges
        // here. The name's mark stays three long, though the font run beneath it is four.
        QVERIFY(marksOf(m.document.begin()).contains("0+3 " + CharacterColour.name()));
        QCOMPARE(formats::writeRtf(m.document), rtfBefore);
        QCOMPARE(change.count(), 0);
        QVERIFY(!m.document.isModified());

        // An empty family with a scale of 0 switches the display font off. The exact comparison
        // below shows that no font range is left over.
        m.rules.setDisplayFont({}, 0);
        m.marks->finish();
        QCOMPARE(marksOf(m.document.begin()), QStringList{"0+3 " + CharacterColour.name()});
    }

    // --- Spelling

    void spellingMarks_data() {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("text");
        // Holds the marked words themselves, in the order of the text, and not their positions.
        QTest::addColumn<QStringList>("misspelt");
        QTest::newRow("known words and an affix") << ""
                                                  << "The cats sat on the mats." << QStringList{};
        QTest::newRow("unknown words") << ""
                                       << "The cta sat on teh mat." << QStringList{"cta", "teh"};
        // Each word of a name is excused by itself: "Xi Qorr" is given as one name, yet Xi and
        // Qorr pass when they stand apart. "in" is expected because the test dictionary lacks it,
        // which also shows that the speller was at work.
        QTest::newRow("bible names and aliases are never marked")
            << "C:Zorblax|C:Xi Qorr|L:Vhul"
            << "Zorblax, Xi and Qorr sat in Vhul with Blarg." << QStringList{"in", "Blarg"};
        QTest::newRow("a name's possessive") << "C:Zorblax"
                                             << "Zorblax's cat" << QStringList{};
        // A word with a digit in it isn't judged, whether it is a plain number or mixes letters
        // and digits as R2D2 does.
        QTest::newRow("numbers and codes") << ""
                                           << "the 42 cats and R2D2" << QStringList{};
        // The typographic apostrophe doesn't split the word: "cat’s" is marked whole, five
        // characters, and not as "cat" with an s left over.
        QTest::newRow("an apostrophe inside a word")
            << ""
            << "the cat’s hat" << QStringList{"cat’s", "hat"};
        QTest::newRow("accented dictionary word")
            << ""
            << "the naïve cat, the naive dog" << QStringList{"naive"};
    }
    void spellingMarks() {
        QFETCH(QString, names);
        QFETCH(QString, text);
        QFETCH(QStringList, misspelt);
        QTextDocument document;
        document.setPlainText(text);
        editor::MarkRules rules;
        rules.setNames(namesFrom(names));  // colours off: only the speller marks
        QVERIFY(rules.speller().load(testDictionary(QStringLiteral("xx_TEST"))));
        editor::TextMarks::attach(&document, &rules)->finish();
        QStringList found;
        for (const QTextLayout::FormatRange& r : document.begin().layout()->formats()) {
            // With no colours set, a range of any other style would be a mark that doesn't belong
            // here, so it fails before the words are compared.
            QCOMPARE(r.format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
            // Starts within the block can index the whole string only because each row's text is a
            // single paragraph.
            found << text.mid(r.start, r.length);
        }
        QCOMPARE(found, misspelt);
    }

    // The dictionary is read once, when a document first has a word the
    // speller would judge; empty text, numbers and names need none.
    void dictionaryReadAtTheFirstWordToCheck() {
        editor::MarkRules rules;
        rules.setNames(namesFrom(QStringLiteral("C:Zorblax")));
        // Unlike speller().load(), which reads at once and returns whether it worked,
        // loadDictionary() only notes which dictionary is wanted; the reading starts when a word
        // needs it.
        rules.loadDictionary(testDictionary(QStringLiteral("xx_TEST")));
        QTextDocument empty, numbers, text;
        numbers.setPlainText(QStringLiteral("42 1999\n\nZorblax Zorblax's"));
        editor::TextMarks::attach(&empty, &rules)->finish();
        editor::TextMarks::attach(&numbers, &rules)->finish();
        // isLoadingDictionary() is true from the request on, while isReadingDictionary() becomes
        // true only when the files are being read. The two tell waiting from reading.
        QVERIFY(rules.isLoadingDictionary());
        QVERIFY(!rules.isReadingDictionary());
        QVERIFY(!rules.speller().isLoaded());

        text.setPlainText(QStringLiteral("the cta sat"));
        editor::TextMarks::attach(&text, &rules)->finish();
        // finish() doesn't wait for the dictionary: the reading is still under way when it
        // returns, so the checks that need the words poll for them.
        QVERIFY(rules.isReadingDictionary());
        QTRY_VERIFY(rules.speller().isLoaded());
        QVERIFY(!rules.isLoadingDictionary());
        // Every document of the rules is checked again with it.
        QTRY_COMPARE(marksOf(&text), QStringList{"4+3 spell"});
        // Marked once more with the dictionary loaded, so the empty result now means that numbers
        // and names are passed over, not merely that there was nothing to check with.
        editor::TextMarks::attach(&numbers, &rules)->finish();
        QCOMPARE(marksOf(&numbers), QStringList());
    }

    void dictionaryInAnotherEncoding() {
        editor::Speller speller;
        // Words go in and suggestions come out as Unicode, whatever encoding the dictionary files
        // use. The checks cover both directions, the last one by expecting "café" back with its
        // accent.
        QVERIFY(speller.load(testDictionary(QStringLiteral("xx_LATIN"))));
        QVERIFY(speller.isCorrect(u"naïve"));
        QVERIFY(speller.isCorrect(u"café"));
        QVERIFY(!speller.isCorrect(u"naive"));
        QVERIFY(speller.isCorrect(u"日本"));  // not the dictionary's to judge
        QVERIFY(speller.suggestions(QStringLiteral("cafe")).contains(QStringLiteral("café")));
    }

    void missingDictionaryIsNoSpeller() {
        editor::Speller speller;
        QVERIFY(!speller.load({QStringLiteral("zz"), QStringLiteral("/nonexistent/zz.aff"),
                               QStringLiteral("/nonexistent/zz.dic")}));
        QVERIFY(!speller.isLoaded());
        // A speller with no dictionary accepts the word and suggests nothing, so a missing
        // dictionary leaves the text unmarked instead of underlining it throughout.
        QVERIFY(speller.isCorrect(u"qwxz"));
        QVERIFY(speller.suggestions(QStringLiteral("qwxz")).isEmpty());
        const QList<editor::Dictionary> found = editor::installedDictionaries();
        // Found through DICPATH, which initTestCase() points at the test dictionaries.
        QVERIFY(std::any_of(found.begin(), found.end(),
                            [](const editor::Dictionary& d) { return d.name == "xx_TEST"; }));
    }

    // --- In the window

    // The bible's names are coloured as the configuration says, and follow
    // every change of a record, an add and a delete.
    void windowColoursFollowBibleAndSettings() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showExposed(MainForm));
        spellingOff();
        model::Story& story = MainForm->story();
        const int id = story.addCharacter();
        // A copy of the record is edited and handed back through updateCharacters(); the edit
        // reaches the story, and then the marks, only by that call.
        TCharacter ana = *story.findCharacter(id);
        ana.ShortName = QStringLiteral("Ana");
        ana.FullName = QStringLiteral("Ana Lind");
        // Aliases are split at the semicolon, so this gives two more names, "the Captain" and
        // "Red".
        ana.Aliases = QStringLiteral("the Captain; Red");
        story.updateCharacters({ana});
        // The item has no matching name yet, so "Lamp" in the typed text stays plain until the
        // record is updated below.
        const int item = story.addItem();

        MainForm->configuration().update([](settings::Settings& s) {
            s.colorShow = true;
            // Configured colours hold red in the lowest byte, then green, then blue: 0x0000FF is
            // red here, not blue.
            s.colorCharacter = 0x0000FF;  // clRed
            s.colorItem = 0xFF0000;       // clBlue
        });
        const QString red = QColor(Qt::red).name(), blue = QColor(Qt::blue).name();

        QTextEdit* edit = MainForm->RichEdit1;
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Ana Lind met Red and the captain by the Lamp."));
        // "Ana Lind" is marked as one name of eight characters, and "the captain" at 21 matches
        // its alias in spite of the small c.
        QTRY_COMPARE(editorMarks(), (QStringList{"0+8 " + red, "13+3 " + red, "21+11 " + red}));

        TItem lamp = *story.findItem(item);
        lamp.ShortName = QStringLiteral("Lamp");
        story.updateItems({lamp});
        QTRY_COMPARE(editorMarks().size(), 4);
        QCOMPARE(editorMarks().back(), QStringLiteral("40+4 ") + blue);

        ana.Aliases = QStringLiteral("Red");
        story.updateCharacters({ana});
        // Dropping "the Captain" from the aliases removes the mark at 21, while Red at 13 and the
        // lamp at 40 stay.
        QTRY_COMPARE(editorMarks(), (QStringList{"0+8 " + red, "13+3 " + red, "40+4 " + blue}));
        story.deleteItems({item});
        QTRY_COMPARE(editorMarks().size(), 2);

        MainForm->configuration().update(
            [](settings::Settings& s) { s.colorCharacter = 0x008000; });  // clGreen
        QTRY_COMPARE(editorMarks().front(), QStringLiteral("0+8 ") + QColor(0, 128, 0).name());
        // This leaves the colours off in the configuration, which is why the dark theme test
        // switches colorShow on again for itself.
        MainForm->configuration().update([](settings::Settings& s) { s.colorShow = false; });
        QTRY_COMPARE(editorMarks(), QStringList());
    }

    void readableOnItsPage_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("page");
        QTest::addColumn<int>("way");  // 0 as chosen, 1 lighter, -1 darker
        const QColor white(Qt::white), black(Qt::black), dark(0x1e, 0x1e, 0x1e);
        const QColor maroon(128, 0, 0), navy(0, 0, 128), yellow(255, 255, 0);
        const QColor teal(0, 128, 128), olive(128, 128, 0), fuchsia(255, 0, 255);
        QTest::newRow("maroon on a dark page") << maroon << dark << 1;
        QTest::newRow("navy on black") << navy << black << 1;
        QTest::newRow("black on black") << black << black << 1;
        QTest::newRow("yellow on white") << yellow << white << -1;
        QTest::newRow("white on white") << white << white << -1;
        QTest::newRow("white on a pale page") << white << QColor(240, 240, 230) << -1;
        // The colour is lighter than its page and still has to go darker: by the usual WCAG
        // formula black reaches about 4.7:1 on this grey and white about 4.5:1. The direction
        // follows the page and not which side of it the colour is on.
        QTest::newRow("grey on a mid-grey page, where black reads best")
            << QColor(140, 140, 140) << QColor(119, 119, 119) << -1;
        QTest::newRow("maroon on white") << maroon << white << 0;
        QTest::newRow("yellow on a dark page") << yellow << dark << 0;
        // The defaults read on both kinds of page as they are.
        for (const QColor& c : {teal, olive, fuchsia}) {
            QTest::newRow(qPrintable(QStringLiteral("default %1 on white").arg(c.name())))
                << c << white << 0;
            QTest::newRow(qPrintable(QStringLiteral("default %1 on a dark page").arg(c.name())))
                << c << dark << 0;
        }
    }

    // A name's colour too close to the page is drawn lighter or darker, just
    // enough to read (3:1); one that reads already is left as chosen.
    void readableOnItsPage() {
        QFETCH(QColor, colour);
        QFETCH(QColor, page);
        QFETCH(int, way);
        const QColor drawn = editor::readableOn(colour, page);
        QVERIFY2(editor::contrastRatio(drawn, page) >= 3.0, qPrintable(drawn.name()));
        // These rows start at 3:1 or better, so even a small change to the colour is a failure.
        if (way == 0) {
            QCOMPARE(drawn, colour);
            return;
        }
        // Compares two truths: drawn lighter, and meant to be lighter. An unchanged colour can't
        // slip through on the darker rows, as it would already have failed the 3:1 check above.
        QCOMPARE(drawn.lightnessF() > colour.lightnessF(), way > 0);
        // Not pushed all the way to white or black when less will do.
        QVERIFY2(editor::contrastRatio(drawn, page) < 4.5, qPrintable(drawn.name()));
    }

    // The window's defaults show names at once, and under a dark theme a
    // dark colour is drawn light enough to read; back on a light theme it
    // is the colour chosen.
    void windowColoursReadUnderADarkTheme() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showExposed(MainForm));
        spellingOff();
        model::Story& story = MainForm->story();
        TCharacter ana = *story.findCharacter(story.addCharacter());
        ana.ShortName = QStringLiteral("Ana");
        story.updateCharacters({ana});
        // The default colour, whatever the tests before left in the settings file.
        MainForm->configuration().update([](settings::Settings& s) {
            s.colorShow = true;
            // Taken from a newly made Settings, so the test follows the program's default instead
            // of repeating its number.
            s.colorCharacter = settings::Settings().colorCharacter;
        });
        QTextEdit* edit = MainForm->RichEdit1;
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Ana sat."));
        const QString teal = QColor(0, 128, 128).name();
        QTRY_COMPARE(editorMarks(), QStringList{"0+3 " + teal});

        MainForm->configuration().update(
            [](settings::Settings& s) { s.colorCharacter = 0x000080; });  // clMaroon
        const QString maroon = QColor(128, 0, 0).name();
        QTRY_COMPARE(editorMarks(), QStringList{"0+3 " + maroon});

        platform::ThemeManager::instance().setStyle(QStringLiteral("Carbon"));
        // The theme belongs to the whole process. The guard puts it back even when a failed check
        // returns early, so later tests don't run under the dark one.
        const auto lightAgain = qScopeGuard(
            [] { platform::ThemeManager::instance().setStyle(QStringLiteral("Windows")); });
        // A top-level window hears of the palette through a posted event.
        QTRY_COMPARE(edit->palette().color(QPalette::Base),
                     QApplication::palette().color(QPalette::Base));
        const QColor page = edit->palette().color(QPalette::Base);
        // Makes sure the page really is dark; on a light one the maroon would rightly stay as it
        // is and the next wait would run out.
        QVERIFY(page.lightnessF() < 0.3);
        QTRY_VERIFY(editorMarks().size() == 1 && editorMarks().front() != "0+3 " + maroon);
        const QColor drawn =
            firstBlock(edit).layout()->formats().front().format.foreground().color();
        QVERIFY(editor::contrastRatio(drawn, page) >= 3.0);
        // Only the lightness may move to gain contrast; the hue must stay that of the colour
        // chosen.
        QCOMPARE(drawn.hue(), QColor(128, 0, 0).hue());  // still a red

        // The exact maroon comes back because the lighter shade is worked out for drawing and the
        // configured colour isn't overwritten.
        platform::ThemeManager::instance().setStyle(QStringLiteral("Windows"));
        QTRY_COMPARE(editorMarks(), QStringList{"0+3 " + maroon});
    }

    // The dictionary is the project's, chosen in Project Options; the
    // context menu corrects, adds to the project's words, or ignores.
    void windowSpellingThroughTheContextMenu() {
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("Book"));
        QTextEdit* edit = nullptr;
        {
            // These windows live only to the end of the inner block, so the first run is over
            // before the project file is read and the second run begins.
            testsupport::FreshWindows windows;
            MainForm->StartProjects();
            MainForm->session().newProject(folder, {QStringLiteral("Book"), {}, 1, 1, 0, 0, 0});
            QVERIFY(testsupport::showExposed(MainForm));
            chooseLanguage(QStringLiteral("xx_TEST"));
            // Nothing written yet: the dictionary waits for a word to check.
            edit = MainForm->RichEdit1;
            QVERIFY(edit->toPlainText().isEmpty());
            editor::TextMarks::of(edit->document())->finish();
            QVERIFY(MainForm->marks().isLoadingDictionary());
            QVERIFY(!MainForm->marks().isReadingDictionary());
            QVERIFY(!MainForm->marks().speller().isLoaded());

            QTest::keyClicks(edit, QStringLiteral("the cta sat zork blorp"));
            QTRY_COMPARE(MainForm->marks().speller().language(), QStringLiteral("xx_TEST"));
            QTRY_COMPARE(editorMarks(), (QStringList{"4+3 spell", "12+4 spell", "17+5 spell"}));

            // A suggestion replaces the word in one step of the history.
            std::unique_ptr<QMenu> menu(MainForm->RichEdit1Menu(pointOf(edit, "cta")));
            // The suggestion is picked by its text among the items named SpellSuggestion, since
            // its place in the list depends on the dictionary.
            QAction* cat = nullptr;
            for (QAction* a : menu->actions())
                if (a->objectName().startsWith(QLatin1String("SpellSuggestion")) &&
                    a->text() == QLatin1String("cat"))
                    cat = a;
            QVERIFY(cat);
            QVERIFY(actionOf(menu.get(), QStringLiteral("AddToDictionary1")));
            cat->trigger();
            QCOMPARE(edit->toPlainText(), QStringLiteral("the cat sat zork blorp"));
            // Compared without polling, as the correction is an edit and its paragraph is marked
            // at once. "cat" is as long as "cta", so the other two marks keep their places.
            QCOMPARE(editorMarks(), (QStringList{"12+4 spell", "17+5 spell"}));
            // A single undo must bring the old word back whole, and the redo leaves "cat" in the
            // text that is saved later.
            edit->undo();
            QCOMPARE(edit->toPlainText(), QStringLiteral("the cta sat zork blorp"));
            edit->redo();

            // A word spelt right has only the editor's own items.
            menu.reset(MainForm->RichEdit1Menu(pointOf(edit, "sat")));
            QVERIFY(!actionOf(menu.get(), QStringLiteral("AddToDictionary1")));
            QVERIFY(!menu->actions().isEmpty());

            menu.reset(MainForm->RichEdit1Menu(pointOf(edit, "zork")));
            // Each menu is built for the word at the given point, so a new one is asked for per
            // word. Adding "zork" puts it in the project's word list; ignoring "blorp" takes its
            // mark away but stores nothing there.
            actionOf(menu.get(), QStringLiteral("AddToDictionary1"))->trigger();
            menu.reset(MainForm->RichEdit1Menu(pointOf(edit, "blorp")));
            actionOf(menu.get(), QStringLiteral("IgnoreWord1"))->trigger();
            QTRY_COMPARE(editorMarks(), QStringList());
            QCOMPARE(MainForm->session().settings().wordList, QStringList{"zork"});

            // A bible name is never misspelt.
            edit->moveCursor(QTextCursor::End);
            QTest::keyClicks(edit, QStringLiteral(" Qwyrx"));
            // The text was 22 characters long and a space was typed first, so the new word starts
            // at 23.
            QTRY_COMPARE(editorMarks(), QStringList{"23+5 spell"});
            model::Story& story = MainForm->story();
            TCharacter c = *story.findCharacter(story.addCharacter());
            // Only the full name is given, and its first word alone is enough to excuse "Qwyrx".
            c.FullName = QStringLiteral("Qwyrx Vale");
            story.updateCharacters({c});
            QTRY_COMPARE(editorMarks(), QStringList());
            MainForm->action(QStringLiteral("Save1"))->trigger();
        }
        QFile index(folder + QStringLiteral("/project.quillary"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        const project::IndexRead read = project::readIndex(index.readAll());
        // Checked before content is used below, as an index that can't be read has none.
        QVERIFY(read.content);
        QCOMPARE(read.content->settings.spellingLanguage, QStringLiteral("xx_TEST"));
        QCOMPARE(read.content->settings.wordList, QStringList{"zork"});

        // The next run: the project's words are known, what was ignored is not.
        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        QVERIFY(MainForm->OpenProject(folder));
        QVERIFY(testsupport::showExposed(MainForm));
        QCOMPARE(MainForm->RichEdit1->toPlainText(),
                 QStringLiteral("the cat sat zork blorp Qwyrx"));
        // Of the three unknown words only "blorp" is marked again: "zork" was saved in the word
        // list, "Qwyrx" comes back with its character, and ignoring a word lasts for one run.
        QTRY_COMPARE(editorMarks(), QStringList{"17+5 spell"});

        // "None" turns spelling off.
        chooseLanguage(QStringLiteral("None"));
        QTRY_COMPARE(editorMarks(), QStringList());
        QVERIFY(!MainForm->marks().speller().isLoaded());
    }

    void windowMissingDictionaryIsANote() {
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("Book"));
        testsupport::FreshWindows windows;
        MainForm->StartProjects();
        MainForm->session().newProject(folder, {QStringLiteral("Book"), {}, 1, 1, 0, 0, 0});
        // A copy of the present settings with only the language changed, so the rest of the
        // project's settings stay as newProject() made them.
        project::ProjectSettings settings = MainForm->session().settings();
        settings.spellingLanguage = QStringLiteral("zz_GONE");
        MainForm->session().setSettings(settings);
        MainForm->UpdateSpelling();  // no box: failOnWarning and a modal box would both fail
        QVERIFY(!MainForm->marks().speller().isLoaded());
        // Neither loaded nor waiting: a dictionary that isn't there is given up at once, and not
        // left pending for the first word typed.
        QVERIFY(!MainForm->marks().isLoadingDictionary());
        QVERIFY(MainForm->StatusBar1->panelText(0).contains(QLatin1String("zz_GONE")));
        // Project Options keeps the choice it cannot serve.
        testsupport::DialogAnswer answer([&](QWidget*) {
            QCOMPARE(ProjectForm->LanguageBox->currentText(),
                     QStringLiteral("zz_GONE (not installed)"));
            QCOMPARE(ProjectForm->LanguageBox->itemText(0), QStringLiteral("None"));
            QTest::mouseClick(ProjectForm->Button2, Qt::LeftButton);
        });
        MainForm->action(QStringLiteral("Options1"))->trigger();
        QVERIFY(answer.seen());
        // The box shows the name with "(not installed)" added, but OK must store the bare name, so
        // that the choice works again once the dictionary is there.
        QCOMPARE(MainForm->session().settings().spellingLanguage, QStringLiteral("zz_GONE"));
    }
};

// Supplies main(), with a QApplication for the widgets. The .moc file is included after it because
// a Q_OBJECT class declared in a .cpp needs its generated code in the same file.
QTEST_MAIN(TestTextMarks)
#include "test_textmarks.moc"
