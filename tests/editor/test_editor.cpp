/*
 * Drives the editor commands, the header preview and the undo shortcut precedence through QtTest,
 * first on standalone QTextEdit widgets and then through the program's main window. A typical test
 * builds a document with `sceneEditor`, sets a selection by document position, runs a command and
 * reads formats back per character or per block. Tests with a `_data` partner run once per row of
 * that table. Positions count one for the break between paragraphs, so in "one\ntwo" the second
 * paragraph starts at 4. The main window tests share the global `MainForm` and create a
 * `FreshWindows` object before touching it; `showWindow` then has to run before a test relies on
 * focus or on text typed in the scene editor.
 */
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

#include "editor/commands.h"
#include "editor/paragraphformat.h"
#include "editor/preview.h"
#include "editor/undoprecedence.h"
#include "formats/rtfreader.h"
#include "formats/rtfwriter.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "platform/textedit.h"
#include "tests/support/testsupport.h"

using namespace editor;

namespace {

using Command = std::function<void(QTextEdit*)>;

// Lets a data row name its command as a plain string, which also shows in the test table. A name
// missing from the table yields an empty `std::function`, and calling that throws
// `std::bad_function_call`, so a new row needs its entry here first.
Command commandNamed(const QString& name) {
    // Built once, on the first call, and shared by the rows that follow; the lambdas capture
    // nothing, so no state passes from one test to the next.
    static const QHash<QString, Command> commands{
        {"Bold", [](QTextEdit* e) { addStyle(e, Bold); }},
        {"Italic", [](QTextEdit* e) { addStyle(e, Italic); }},
        {"Underline", [](QTextEdit* e) { addStyle(e, Underline); }},
        {"StrikeOut", [](QTextEdit* e) { addStyle(e, StrikeOut); }},
        {"Header1", [](QTextEdit* e) { header(e, Header1Points); }},
        {"Header2", [](QTextEdit* e) { header(e, Header2Points); }},
        {"Header3", [](QTextEdit* e) { header(e, Header3Points); }},
        {"NormalText", [](QTextEdit* e) { normalText(e); }},
        {"Bullets", [](QTextEdit* e) { bullets(e); }},
        {"Centre", [](QTextEdit* e) { align(e, Qt::AlignHCenter); }},
        {"Cut", [](QTextEdit* e) { cut(e); }},
        {"Paste", [](QTextEdit* e) { paste(e); }},
        {"Undo", [](QTextEdit* e) { undo(e); }},
    };
    return commands.value(name);
}

// A scene editor set up as the program sets it, holding `text`.
std::unique_ptr<QTextEdit> sceneEditor(const QString& text = {}) {
    auto edit = std::make_unique<QTextEdit>();
    setupSceneEditor(edit.get());
    QTextCursor cursor(edit->document());
    // Splitting keeps empty parts, so "before\n\nafter" gives three paragraphs with an empty one
    // in the middle. Empty text gives a single empty part, and the document stays one empty
    // paragraph.
    const QStringList paragraphs = text.split(u'\n');
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        // A new document already has its first block, so a break is inserted before the second and
        // later paragraphs but not before the first.
        if (i) cursor.insertBlock();
        cursor.insertText(paragraphs[i]);
    }
    return edit;
}

// `from` becomes the anchor and `to` the caret. Passing the larger position first therefore makes
// a backwards selection, which some tests do on purpose.
void select(QTextEdit* edit, int from, int to) {
    QTextCursor cursor(edit->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    // The cursor is a separate object working on the same document; the widget's own selection
    // changes when it is handed back here.
    edit->setTextCursor(cursor);
}

// Anchor and caret coincide, so nothing is selected. Setting the cursor again also drops an
// insertion format left from an earlier command.
void caretAt(QTextEdit* edit, int position) {
    select(edit, position, position);
}

// Format of the character at `position`.
QTextCharFormat charAt(QTextEdit* edit, int position) {
    QTextCursor cursor(edit->document());
    // `QTextCursor::charFormat` reports the character before the cursor, hence the step past it:
    // for the character at 4 the cursor stands at 5.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

Style styleAt(QTextEdit* edit, int position) {
    return styleOf(charAt(edit, position));
}
// The document goes along because a format may carry no size of its own; the tests expect 8 for
// such text in a scene editor.
int sizeAt(QTextEdit* edit, int position) {
    return sizeOf(charAt(edit, position), edit->document());
}

// Gives each character of the editor's text the style in `styles`.
void paintStyles(QTextEdit* edit, const QList<int>& styles) {
    // `styles[i]` goes to the character at position i, counted from the start of the document, so
    // the list must not be longer than the text. Merging rather than setting the format leaves
    // properties that the style does not mention, such as the font family, in place.
    for (int i = 0; i < styles.size(); ++i) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(i);
        cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        setStyle(format, Style(styles[i]));
        cursor.mergeCharFormat(format);
    }
}

// `n` counts from zero. A number past the last paragraph returns an invalid block rather than
// failing.
QTextBlock block(QTextEdit* edit, int n) {
    return edit->document()->findBlockByNumber(n);
}

// Indent and offset given to the paragraphs a cursor over [from, to] touches.
void setParagraphs(QTextEdit* edit, int from, int to, double indent, double offset) {
    // Works on a cursor of its own, so the widget's selection stays where the test put it. Equal
    // `from` and `to` reach just the paragraph holding that position. Both values are in points.
    QTextCursor cursor(edit->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    setIndentOffset(cursor, indent, offset);
}

// Whether `action` (a Ctrl+key shortcut of the window) ran.
struct Window {
    // Declared first because the initialisers below take its address as parent. The children
    // belong to it and go when it is destroyed, so nothing here is deleted by hand.
    QWidget widget;
    QTextEdit* scene = new QTextEdit(&widget);
    QLineEdit* field = new QLineEdit(&widget);
    QAction* undo = new QAction(&widget);
    QAction* redo = new QAction(&widget);
    // Has the Ctrl+X shortcut but no connected slot. If the window took the key from a focused
    // field, nothing would be cut, and the test would notice.
    QAction* cutDoesNothing = new QAction(&widget);
    Window() {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(scene);
        layout->addWidget(field);
        undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        redo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
        cutDoesNothing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
        widget.addActions({undo, redo, cutDoesNothing});
        // `editor::` is spelled out because the members `undo` and `redo` hide the functions of
        // the same name. The lambdas capture `this`, so a `Window` has to stay at its address
        // while the actions can fire.
        QObject::connect(undo, &QAction::triggered, scene, [this] { editor::undo(scene); });
        QObject::connect(redo, &QAction::triggered, scene, [this] { editor::redo(scene); });
        setupSceneEditor(scene);
    }
};

// The main window shown and active, its scene editor holding `text` as one
// undo step, and `focus` focused.
void showWindow(const QString& text, QWidget* focus) {
    // The bible's details take typing only while they show a record.
    if (MainForm->PageControl1->isAncestorOf(focus)) {
        // Remembered before the records are added and set again after the rows are selected, so
        // the page holding `focus` is the current one whatever those calls do to it. The caller
        // has to make that page current beforehand.
        const int page = MainForm->PageControl1->currentIndex();
        MainForm->AddCharacter();
        MainForm->AddLocation();
        MainForm->AddItem();
        for (platform::ReportList* list :
             {MainForm->ListView3, MainForm->ListView4, MainForm->ListView5})
            list->setRowSelected(0, true);
        MainForm->PageControl1->setCurrentIndex(page);
    }
    // The scene details take typing only while the editor shows a scene.
    if (MainForm->Panel12->isAncestorOf(focus)) {
        model::Story& story = testsupport::story();
        // One chapter holding one scene is the least that gives `selectScene(0, 0)` something to
        // select; both indexes count from zero.
        story.addScenes(story.addChapters(1).front(), 1);
        testsupport::selectScene(0, 0);
    }
    // Line edits start from a known text, which later checks compare with to show that a command
    // left the field alone. `setText` also clears the field's own undo history. Memos are left as
    // they are.
    if (auto* field = qobject_cast<QLineEdit*>(focus)) field->setText(QStringLiteral("field"));
    // A failing check in this helper records the failure and returns from the helper, not from the
    // test that called it.
    QVERIFY(testsupport::showActive(MainForm));
    MainForm->RichEdit1->setFocus();
    // The text is typed, not set, so that it lands on the undo stack, where consecutive typing
    // merges into one step. This must come before the focus moves to the field under test.
    QTest::keyClicks(MainForm->RichEdit1, text);
    focus->setFocus();
    // Retries while events are processed, because window activation and the focus change can
    // arrive late.
    QTRY_COMPARE(QApplication::focusWidget(), focus);
}

// Sends a real mouse press and release rather than triggering the action, so the button's focus
// policy and checked state take part in the test. An unknown name stops at the check, before the
// null button is clicked.
void clickButton(const QString& name) {
    QToolButton* button = MainForm->button(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

// QtTest finds the tests as private slots and runs them in order of declaration, pairing `x()`
// with `x_data()` by name. A renamed test needs its data function renamed with it. The standalone
// tests build their editor anew for each row, so no formatting carries over between rows.
class TestEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    // --- Character commands

    void characterCommandOnSelection_data() {
        // clang-format off
        QTest::addColumn<QString>("command");
        // Plain ints, since QtTest needs a type it can store in a column; `paintStyles` casts them
        // back to `Style`.
        QTest::addColumn<QList<int>>("before");  // style per character of "abcd"
        QTest::addColumn<int>("style");           // expected style of every character
        QTest::addColumn<int>("size");
        QTest::newRow("Bold on plain") << "Bold" << QList<int>{0, 0, 0, 0} << int(Bold) << 8;
        QTest::newRow("Bold on bold stays bold") << "Bold" << QList<int>{1, 1, 1, 1} << int(Bold) << 8;
        // The first selected character decides the outcome for the whole selection. Here 'a' is
        // italic and the rest plain, and all four characters end bold and italic.
        QTest::newRow("Bold: first italic, rest plain")
            << "Bold" << QList<int>{Italic, 0, 0, 0} << int(Bold | Italic) << 8;
        // The same rule the other way round: 'a' is plain, so bcd lose their italic and everything
        // ends simply bold.
        QTest::newRow("Bold: first plain, rest italic")
            << "Bold" << QList<int>{0, Italic, Italic, Italic} << int(Bold) << 8;
        QTest::newRow("Italic: first bold+strike") << "Italic" << QList<int>{Bold | StrikeOut, 0, Underline, 0}
                                                   << int(Bold | StrikeOut | Italic) << 8;
        QTest::newRow("Underline on plain") << "Underline" << QList<int>{0, 0, 0, 0} << int(Underline) << 8;
        QTest::newRow("StrikeOut on underlined")
            << "StrikeOut" << QList<int>{Underline, Underline, 0, 0} << int(Underline | StrikeOut) << 8;
        // A header adds bold to the first character's style and sets the size; the italic of 'a'
        // spreads to bcd along with 16 points.
        QTest::newRow("Header1 keeps first char's italic")
            << "Header1" << QList<int>{Italic, 0, 0, 0} << int(Bold | Italic) << 16;
        QTest::newRow("Header2 on plain") << "Header2" << QList<int>{0, Italic, 0, 0} << int(Bold) << 14;
        QTest::newRow("Header3 on underlined") << "Header3" << QList<int>{Underline, 0, 0, 0}
                                               << int(Bold | Underline) << 12;
        // Normal text is the exception to the rule of the first character: whatever style it has
        // is dropped and the size goes back to 8.
        QTest::newRow("NormalText clears all flags")
            << "NormalText" << QList<int>{15, 15, 3, 0} << 0 << 8;
        // clang-format on
    }
    void characterCommandOnSelection() {
        QFETCH(QString, command);
        QFETCH(QList<int>, before);
        QFETCH(int, style);
        QFETCH(int, size);
        auto edit = sceneEditor(QStringLiteral("xabcdx"));
        // The plain 'x' at either end, at positions 0 and 5, stands guard. The selection from 1 to
        // 5 covers exactly "abcd", and a command reaching one character too far would restyle a
        // guard.
        paintStyles(edit.get(), QList<int>{0} + before + QList<int>{0});
        // Read before the command runs, so the loop can show that a command changing style or size
        // keeps the font family.
        const QString family = charAt(edit.get(), 1).fontFamilies().toStringList().value(0);
        select(edit.get(), 1, 5);
        commandNamed(command)(edit.get());
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(int(styleAt(edit.get(), i)), style);
            QCOMPARE(sizeAt(edit.get(), i), size);
            QCOMPARE(charAt(edit.get(), i).fontFamilies().toStringList().value(0), family);
        }
        // Outside the selection nothing changes.
        QCOMPARE(int(styleAt(edit.get(), 0)), 0);
        QCOMPARE(int(styleAt(edit.get(), 5)), 0);
        QCOMPARE(sizeAt(edit.get(), 5), 8);
    }

    // These commands add a style and do not toggle it, unlike `toggleScript`. A second Bold leaves
    // the word bold, and Italic joins it.
    void styleCommandTwiceNeverRemoves() {
        auto edit = sceneEditor(QStringLiteral("word"));
        select(edit.get(), 0, 4);
        addStyle(edit.get(), Bold);
        addStyle(edit.get(), Bold);
        addStyle(edit.get(), Italic);
        QCOMPARE(int(styleAt(edit.get(), 0)), int(Bold | Italic));
        QCOMPARE(int(styleAt(edit.get(), 3)), int(Bold | Italic));
    }

    void headerChangesNoParagraphFormat() {
        auto edit = sceneEditor(QStringLiteral("one\ntwo"));
        // Positions 0 to 5 reach from "one" into "two", which starts at 4, so both paragraphs get
        // the values. An offset of 12.25 is above the 10 points that `bullets` enforces and so
        // passes through it unchanged.
        setParagraphs(edit.get(), 0, 5, 7.5, 12.25);
        select(edit.get(), 0, 5);
        editor::bullets(edit.get());
        align(edit.get(), Qt::AlignRight);
        // Taken after the bullets and the alignment, so the comparison covers these as well as the
        // margins, and any paragraph property a header touched would show up.
        const QTextBlockFormat before = block(edit.get(), 0).blockFormat();
        header(edit.get(), Header1Points);
        QCOMPARE(block(edit.get(), 0).blockFormat(), before);
        QCOMPARE(indentOf(block(edit.get(), 1)), 7.5);
        QCOMPARE(offsetOf(block(edit.get(), 1)), 12.25);
        QCOMPARE(numberingOf(block(edit.get(), 1)), Numbering::Bullet);
    }

    void emptySelectionSetsInsertionFormat_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("size");
        QTest::newRow("Bold") << "Bold" << int(Bold) << 8;
        QTest::newRow("Italic") << "Italic" << int(Italic) << 8;
        QTest::newRow("Strike-out") << "StrikeOut" << int(StrikeOut) << 8;
    }
    // The caret stands between 'a' and 'b'. The typed "xy" lands at 1 and 2 with the new style,
    // and 'b' moves on to 3, where it must still be plain.
    void emptySelectionSetsInsertionFormat() {
        QFETCH(QString, command);
        QFETCH(int, style);
        QFETCH(int, size);
        auto edit = sceneEditor(QStringLiteral("ab"));
        caretAt(edit.get(), 1);
        commandNamed(command)(edit.get());
        QTest::keyClicks(edit.get(), QStringLiteral("xy"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("axyb"));
        for (int i : {1, 2}) {
            QCOMPARE(int(styleAt(edit.get(), i)), style);
            QCOMPARE(sizeAt(edit.get(), i), size);
        }
        QCOMPARE(int(styleAt(edit.get(), 0)), 0);
        QCOMPARE(int(styleAt(edit.get(), 3)), 0);
        QCOMPARE(sizeAt(edit.get(), 3), 8);
    }

    // With nothing selected, the headings and Normal text make the caret's
    // whole paragraph (and what is typed there next) theirs, as one undo
    // step; the paragraphs around it stay as they were.
    void headingsActOnTheCaretsParagraph_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("size");
        // "one" 0-2, "italic start" 4-15, "three" 17-21; "italic start" begins italic.
        QTest::newRow("Header1, caret inside") << "Header1" << 9 << int(Bold | Italic) << 16;
        // Position 4 is just before the first letter and 16 just after the last. Both belong to
        // the middle paragraph, which the command has to find without straying into a neighbour.
        QTest::newRow("Header2, caret at the start") << "Header2" << 4 << int(Bold | Italic) << 14;
        QTest::newRow("Header3, caret at the end") << "Header3" << 16 << int(Bold | Italic) << 12;
        QTest::newRow("Normal text") << "NormalText" << 9 << 0 << 8;
    }
    void headingsActOnTheCaretsParagraph() {
        QFETCH(QString, command);
        QFETCH(int, caret);
        QFETCH(int, style);
        QFETCH(int, size);
        auto edit = sceneEditor(QStringLiteral("one\nitalic start\nthree"));
        // Leaves the paragraph mixed: "italic" at 4 to 9 is italic at 8 points, " start" at 10 to
        // 15 is bold at 12. A command that handled just the run of text around the caret would
        // leave part of it different.
        select(edit.get(), 4, 10);
        addStyle(edit.get(), Italic);
        select(edit.get(), 10, 16);
        header(edit.get(), Header3Points);  // a part of it made a heading
        caretAt(edit.get(), caret);
        // The HTML holds text, character and paragraph formats together, so one string comparison
        // shows whether a single undo took back everything the command did.
        const QString before = edit->toHtml();
        commandNamed(command)(edit.get());
        edit->undo();  // one step
        QCOMPARE(edit->toHtml(), before);
        edit->redo();
        for (int i = 4; i < 16; ++i) {
            QCOMPARE(int(styleAt(edit.get(), i)), style);
            QCOMPARE(sizeAt(edit.get(), i), size);
        }
        // The first and last characters of "one" and of "three", the places where a range one too
        // long would show first.
        for (int i : {0, 2, 17, 21}) {
            QCOMPARE(int(styleAt(edit.get(), i)), 0);
            QCOMPARE(sizeAt(edit.get(), i), 8);
        }
        // Undo and redo move the caret, so it is put back before typing. The typed character then
        // sits at index `caret`, and it must have the heading's format even at the very start or
        // end of the paragraph.
        caretAt(edit.get(), caret);
        QTest::keyClicks(edit.get(), QStringLiteral("x"));
        QCOMPARE(int(styleAt(edit.get(), caret)), style);
        QCOMPARE(sizeAt(edit.get(), caret), size);
    }

    // An empty paragraph becomes a heading too: its line takes the size and
    // the text typed into it is the heading's.
    void headingOnAnEmptyParagraph() {
        // "before" fills 0 to 5 and its break sits at 6, so 7 is the empty paragraph. After
        // "Title" is typed at 7 to 11, "after" begins at 13.
        auto edit = sceneEditor(QStringLiteral("before\n\nafter"));
        caretAt(edit.get(), 7);
        header(edit.get(), Header1Points);
        // An empty paragraph has no character to carry the size; the block's own character format
        // holds it and sets the height of the line.
        QCOMPARE(block(edit.get(), 1).charFormat().fontPointSize(), 16.0);
        QTest::keyClicks(edit.get(), QStringLiteral("Title"));
        QCOMPARE(sizeAt(edit.get(), 7), 16);
        QCOMPARE(int(styleAt(edit.get(), 11)), int(Bold));
        QCOMPARE(sizeAt(edit.get(), 0), 8);
        QCOMPARE(sizeAt(edit.get(), 13), 8);
    }

    // A locked scene's editor is read-only: no command changes its text or
    // its format, with or without a selection.
    void readOnlyEditorTakesNoCommand_data() {
        QTest::addColumn<QString>("command");
        for (const char* name : {"Bold", "StrikeOut", "Header1", "NormalText", "Bullets", "Centre",
                                 "Cut", "Paste", "Undo"})
            QTest::newRow(name) << name;
    }
    void readOnlyEditorTakesNoCommand() {
        QFETCH(QString, command);
        auto edit = sceneEditor(QStringLiteral("kept as it is\nsecond"));
        // Typed before the editor is locked, so that the Undo row has a step it could wrongly take
        // back.
        QTest::keyClicks(edit.get(), QStringLiteral("typed "));  // something to undo
        const QString html = edit->toHtml();
        // Gives Paste something to insert, and lets the last check tell whether Cut replaced the
        // clipboard although the text was locked.
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        edit->setReadOnly(true);
        // Both passes compare with the same HTML, so a change made in the first would also fail
        // the second.
        for (bool selected : {false, true}) {
            if (selected)
                select(edit.get(), 2, 12);
            else
                caretAt(edit.get(), 3);
            commandNamed(command)(edit.get());
            QCOMPARE(edit->toHtml(), html);
        }
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clip"));
    }

    // Edit, Delete: the focused control's selection goes, whatever kind of
    // text control it is; without a selection, or read-only, nothing goes.
    void deleteSelection_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("after");
        for (const QString kind : {"line", "memo", "rich", "combo"}) {
            const QByteArray k = kind.toUtf8();
            QTest::addRow("%s: selection removed", k.data()) << kind << true << false << "abf";
            QTest::addRow("%s: no selection", k.data()) << kind << false << false << "abcdef";
            if (kind != QLatin1String("combo"))
                QTest::addRow("%s: read-only", k.data()) << kind << true << true << "abcdef";
        }
        // The spin box shows "123"; a selection of two characters from index 1 covers "23" and
        // leaves "1".
        QTest::newRow("spin box text") << "spin" << true << false << "1";
    }
    void deleteSelection() {
        QFETCH(QString, kind);
        QFETCH(bool, selected);
        QFETCH(bool, readOnly);
        QFETCH(QString, after);
        QLineEdit line(QStringLiteral("abcdef"));
        QPlainTextEdit memo(QStringLiteral("abcdef"));
        QTextEdit rich;
        rich.setPlainText(QStringLiteral("abcdef"));
        QComboBox combo;
        combo.setEditable(true);
        combo.setEditText(QStringLiteral("abcdef"));
        QSpinBox spin;
        spin.setRange(0, 999);
        spin.setValue(123);
        QWidget* focused = nullptr;
        std::function<QString()> text;
        // The combo box itself is passed as the focused widget, not its inner line edit, so
        // `deleteSelection` has to find the editing part on its own. The same goes for the spin
        // box below.
        if (kind == QLatin1String("line") || kind == QLatin1String("combo")) {
            QLineEdit* edit = kind == QLatin1String("line") ? &line : combo.lineEdit();
            edit->setReadOnly(readOnly);
            // `setSelection` takes a start and a length: 2 and 3 select "cde", which leaves "abf".
            // The text edits below reach the same letters with positions 2 and 5.
            if (selected) edit->setSelection(2, 3);
            focused = kind == QLatin1String("line") ? static_cast<QWidget*>(&line) : &combo;
            text = [edit] { return edit->text(); };
        } else if (kind == QLatin1String("spin")) {
            // The line edit inside a spin box is not reachable through a public getter, so it is
            // looked up as a child.
            auto* edit = spin.findChild<QLineEdit*>();
            edit->setSelection(1, 2);
            focused = &spin;
            text = [edit] { return edit->text(); };
        } else {
            // A generic lambda, since `QPlainTextEdit` and `QTextEdit` have these methods under
            // the same names but share no base class that declares them.
            const auto prepare = [&](auto* edit) {
                edit->setReadOnly(readOnly);
                QTextCursor c = edit->textCursor();
                c.setPosition(2);
                if (selected) c.setPosition(5, QTextCursor::KeepAnchor);
                // `textCursor()` returns a copy; without handing it back the widget would keep its
                // old caret and have no selection.
                edit->setTextCursor(c);
                text = [edit] { return edit->toPlainText(); };
            };
            if (kind == QLatin1String("memo")) {
                prepare(&memo);
                focused = &memo;
            } else {
                prepare(&rich);
                focused = &rich;
            }
        }
        // The return value tells whether something was deleted, so it must be false both without a
        // selection and for a read-only control.
        QCOMPARE(editor::deleteSelection(focused), selected && !readOnly);
        QCOMPARE(text(), after);
    }

    // With no text at all, the header lives just in the insertion format. Normal text must reset
    // that too, or the first typed letter would come out bold at 14 points.
    void normalTextWithCaretAfterHeader() {
        auto edit = sceneEditor();
        header(edit.get(), Header2Points);
        normalText(edit.get());
        QTest::keyClicks(edit.get(), QStringLiteral("t"));
        QCOMPARE(int(styleAt(edit.get(), 0)), 0);
        QCOMPARE(sizeAt(edit.get(), 0), 8);
    }

    // The underline was set before the header and so became part of the heading's style. Normal
    // text removes it together with the bold and the size.
    void header2ThenNormalText() {
        auto edit = sceneEditor(QStringLiteral("A heading"));
        select(edit.get(), 0, 9);
        addStyle(edit.get(), Underline);
        header(edit.get(), Header2Points);
        QCOMPARE(sizeAt(edit.get(), 0), 14);
        normalText(edit.get());
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(sizeAt(edit.get(), i), 8);
            QCOMPARE(int(styleAt(edit.get(), i)), 0);
        }
    }

    // --- Paragraph commands

    void bullets_data() {
        // The rule under test: if the first paragraph's offset is below 10, all selected
        // paragraphs get 10; otherwise each keeps its own. So 10 and 3 stay 10 and 3, although 3
        // alone would be raised, while 0 and 20 both become 10.
        QTest::addColumn<double>("firstOffset");
        QTest::addColumn<double>("secondOffset");
        QTest::addColumn<double>("firstAfter");
        QTest::addColumn<double>("secondAfter");
        QTest::newRow("offset 0 raised to 10") << 0.0 << 0.0 << 10.0 << 10.0;
        QTest::newRow("offset 15 kept") << 15.0 << 15.0 << 15.0 << 15.0;
        QTest::newRow("start offset -10 raised") << -10.0 << -10.0 << 10.0 << 10.0;
        QTest::newRow("just below 10 raised") << 9.75 << 9.75 << 10.0 << 10.0;
        QTest::newRow("exactly 10 kept") << 10.0 << 3.0 << 10.0 << 3.0;
        QTest::newRow("first decides: 15 keeps the second's 0") << 15.0 << 0.0 << 15.0 << 0.0;
        QTest::newRow("first decides: 0 sets the second's 20 to 10") << 0.0 << 20.0 << 10.0 << 10.0;
    }
    void bullets() {
        QFETCH(double, firstOffset);
        QFETCH(double, secondOffset);
        QFETCH(double, firstAfter);
        QFETCH(double, secondAfter);
        auto edit = sceneEditor(QStringLiteral("one\ntwo\nthree"));
        // The two paragraphs get different indents, one of them negative, so that a command
        // copying the first paragraph's indent to the others would be noticed.
        setParagraphs(edit.get(), 0, 0, -4.5, firstOffset);
        setParagraphs(edit.get(), 4, 4, 6.0, secondOffset);
        // Positions 1 and 5 lie inside "one" and "two". Paragraphs touched in part count in full,
        // and "three" must stay without a bullet.
        select(edit.get(), 1, 5);
        editor::bullets(edit.get());
        QCOMPARE(offsetOf(block(edit.get(), 0)), firstAfter);
        QCOMPARE(offsetOf(block(edit.get(), 1)), secondAfter);
        QCOMPARE(indentOf(block(edit.get(), 0)), -4.5);
        QCOMPARE(indentOf(block(edit.get(), 1)), 6.0);
        QCOMPARE(numberingOf(block(edit.get(), 0)), Numbering::Bullet);
        QCOMPARE(numberingOf(block(edit.get(), 1)), Numbering::Bullet);
        // Both must belong to one list object. Two lists would look the same with discs but would
        // be separate lists in the document.
        QCOMPARE(block(edit.get(), 0).textList(), block(edit.get(), 1).textList());
        QCOMPARE(block(edit.get(), 0).textList()->format().style(), QTextListFormat::ListDisc);
        QCOMPARE(numberingOf(block(edit.get(), 2)), Numbering::None);
        // One undo step restores offsets and numbering.
        edit->undo();
        // A single undo has to bring back the numbering and the offset together; 0 raised to 10,
        // for example, returns to 0.
        QCOMPARE(offsetOf(block(edit.get(), 0)), firstOffset);
        QCOMPARE(numberingOf(block(edit.get(), 0)), Numbering::None);
    }

    // Superscript and Subscript toggle, judged by the first character; with
    // nothing selected they set the insertion point.
    void scriptToggles_data() {
        QTest::addColumn<int>("before");  // of "two", the selection
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("after");
        const int normal = QTextCharFormat::AlignNormal, super = QTextCharFormat::AlignSuperScript,
                  sub = QTextCharFormat::AlignSubScript;
        QTest::newRow("superscript raises") << normal << super << super;
        QTest::newRow("superscript again goes back") << super << super << normal;
        // Asking for the other script replaces the current one directly, with no stop at normal in
        // between.
        QTest::newRow("subscript lowers raised text") << super << sub << sub;
        QTest::newRow("subscript again goes back") << sub << sub << normal;
    }
    void scriptToggles() {
        QFETCH(int, before);
        QFETCH(int, command);
        QFETCH(int, after);
        auto edit = sceneEditor(QStringLiteral("one two three"));
        QTextCharFormat start;
        start.setVerticalAlignment(QTextCharFormat::VerticalAlignment(before));
        select(edit.get(), 4, 7);
        edit->textCursor().mergeCharFormat(start);
        toggleScript(edit.get(), QTextCharFormat::VerticalAlignment(command));
        // Here the cursor stands at `position` itself, so the character read is the one before it,
        // unlike in `charAt`. With "two" at 4 to 6, `at(5)` and `at(7)` read its first and last
        // letters, and `at(3)` and `at(9)` read the letters just outside it and its spaces.
        const auto at = [&](int position) {
            QTextCursor c(edit->document());
            c.setPosition(position);
            return int(c.charFormat().verticalAlignment());
        };
        QCOMPARE(at(5), after);
        QCOMPARE(at(7), after);
        QCOMPARE(at(3), int(QTextCharFormat::AlignNormal));
        QCOMPARE(at(9), int(QTextCharFormat::AlignNormal));
        // One undo step.
        edit->undo();
        QCOMPARE(at(5), before);
        // The caret: what is typed next.
        caretAt(edit.get(), 13);
        // The caret is at the end of plain text, so the toggle starts from normal and switches
        // `command` on in all four rows, whatever `before` was. The typed 'x' has index 13 and is
        // read by `at(14)`.
        toggleScript(edit.get(), QTextCharFormat::VerticalAlignment(command));
        QTest::keyClicks(edit.get(), QStringLiteral("x"));
        QCOMPARE(at(14), command);
    }

    // Covers switching from bullets to numbers, separate lists, and removal by Normal text. "four"
    // starts at 14, so the caret at 15 is inside it.
    void numberedList() {
        auto edit = sceneEditor(QStringLiteral("one\ntwo\nthree\nfour"));
        select(edit.get(), 0, 5);
        editor::bullets(edit.get());
        // Numbering bulleted paragraphs makes them a numbered list of their own.
        select(edit.get(), 0, 5);
        editor::numberedList(edit.get());
        caretAt(edit.get(), 15);
        editor::numberedList(edit.get());
        QCOMPARE(numberingOf(block(edit.get(), 0)), Numbering::Numbered);
        QCOMPARE(block(edit.get(), 0).textList(), block(edit.get(), 1).textList());
        QCOMPARE(block(edit.get(), 0).textList()->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(block(edit.get(), 1).textList()->itemText(block(edit.get(), 1)),
                 QStringLiteral("2."));
        // "three" has no numbering and separates the two lists, so the count starts again at 1 in
        // "four" instead of going on to 3.
        QCOMPARE(numberingOf(block(edit.get(), 2)), Numbering::None);
        QVERIFY(block(edit.get(), 3).textList() != block(edit.get(), 0).textList());
        QCOMPARE(block(edit.get(), 3).textList()->itemText(block(edit.get(), 3)),
                 QStringLiteral("1."));
        // Numbering needs the same room as bullets: the offset of this paragraph was below the
        // minimum and has been raised to it.
        QCOMPARE(offsetOf(block(edit.get(), 3)), BulletOffsetPoints);
        normalText(edit.get());
        QCOMPARE(numberingOf(block(edit.get(), 3)), Numbering::None);
    }

    void normalTextOnBulletedParagraph() {
        auto edit = sceneEditor(QStringLiteral("item one\nitem two"));
        // "item two" starts at 9, so 0 to 10 covers both paragraphs. The offset of 0 makes
        // `bullets` raise it to 10, which gives Normal text something to take away.
        setParagraphs(edit.get(), 0, 10, 3.0, 0.0);
        select(edit.get(), 0, 10);
        editor::bullets(edit.get());
        QCOMPARE(offsetOf(block(edit.get(), 0)), 10.0);
        caretAt(edit.get(), 2);
        normalText(edit.get());
        // Normal text takes the paragraph out of its list and brings the offset to 0, but leaves
        // the indent of 3 points, which bullets had not changed.
        QCOMPARE(numberingOf(block(edit.get(), 0)), Numbering::None);
        QCOMPARE(offsetOf(block(edit.get(), 0)), 0.0);
        QCOMPARE(indentOf(block(edit.get(), 0)), 3.0);
        // The caret's paragraph only: the next one stays bulleted.
        QCOMPARE(numberingOf(block(edit.get(), 1)), Numbering::Bullet);
        QCOMPARE(offsetOf(block(edit.get(), 1)), 10.0);
        // Drawn: no bullet room kept any more, first line at the indent.
        const QTextBlockFormat drawn = block(edit.get(), 0).blockFormat();
        // In Qt the first line starts at the left margin plus the text indent, both in pixels,
        // hence the conversion from points.
        QCOMPARE(drawn.leftMargin() + drawn.textIndent(), 3.0 * PixelsPerPoint);
    }

    void alignment_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<bool>>("touched");  // of "one\ntwo\nthree\nfour"
        QTest::newRow("caret") << 5 << 5 << QList<bool>{false, true, false, false};
        QTest::newRow("inside one paragraph") << 4 << 6 << QList<bool>{false, true, false, false};
        QTest::newRow("across paragraphs") << 2 << 10 << QList<bool>{true, true, true, false};
        // Caret before anchor: the same paragraphs must be touched as in the row above.
        QTest::newRow("backwards selection") << 10 << 2 << QList<bool>{true, true, true, false};
        // Three breaks and fifteen letters make 18 the end of the document.
        QTest::newRow("all") << 0 << 18 << QList<bool>{true, true, true, true};
    }
    void alignment() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<bool>, touched);
        for (Qt::Alignment alignment : {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignLeft}) {
            auto edit = sceneEditor(QStringLiteral("one\ntwo\nthree\nfour"));
            setParagraphs(edit.get(), 0, 18, 0, 0);
            select(edit.get(), 0, 18);
            // Every paragraph first gets an alignment different from the one under test. Without
            // this, checking left alignment would prove nothing, as untouched paragraphs could be
            // left-aligned already.
            align(edit.get(), alignment == Qt::AlignLeft ? Qt::AlignRight : Qt::AlignLeft);
            select(edit.get(), from, to);
            align(edit.get(), alignment);
            const Qt::Alignment other = alignment == Qt::AlignLeft ? Qt::AlignRight : Qt::AlignLeft;
            for (int i = 0; i < 4; ++i)
                QCOMPARE(alignmentOf(block(edit.get(), i)), touched[i] ? alignment : other);
            QCOMPARE(edit->toPlainText(), QStringLiteral("one\ntwo\nthree\nfour"));
        }
    }

    // --- Format model

    void indentAndOffsetReadBackExactly_data() {
        QTest::addColumn<double>("indent");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("firstLinePoints");  // drawn
        QTest::addColumn<double>("restPoints");
        // In these rows the first line is drawn at the indent and the other lines at indent plus
        // offset, with anything below zero drawn at zero: 7.3 and 11.7 give 7.3 and 19.
        QTest::newRow("positive") << 7.3 << 11.7 << 7.3 << 19.0;
        QTest::newRow("hanging") << 20.0 << -5.0 << 20.0 << 15.0;
        QTest::newRow("start paragraph") << -10.0 << -10.0 << 0.0 << 0.0;
        // The sum is taken before it is limited: -10 plus 25 puts the further lines at 15, while
        // the first line stops at 0.
        QTest::newRow("negative indent, text further right") << -10.0 << 25.0 << 0.0 << 15.0;
        QTest::newRow("zero") << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void indentAndOffsetReadBackExactly() {
        QFETCH(double, indent);
        QFETCH(double, offset);
        QFETCH(double, firstLinePoints);
        QFETCH(double, restPoints);
        auto edit = sceneEditor(QStringLiteral("paragraph"));
        setParagraphs(edit.get(), 0, 0, indent, offset);
        const QTextBlock b = block(edit.get(), 0);
        // The stored values must survive the limit at zero. A paragraph of -10 and -10 is drawn
        // with no margin at all, so its numbers could not be worked out again from the drawn
        // margins.
        QCOMPARE(indentOf(b), indent);
        QCOMPARE(offsetOf(b), offset);
        const QTextBlockFormat drawn = b.blockFormat();
        QCOMPARE(drawn.leftMargin(), restPoints * PixelsPerPoint);
        QCOMPARE(drawn.leftMargin() + drawn.textIndent(), firstLinePoints * PixelsPerPoint);
        // A new paragraph typed after it inherits both values.
        edit->moveCursor(QTextCursor::End);
        // Return is pressed as a user would, so the new paragraph gets its format by Qt's copying
        // of the block format; the indent and offset have to travel with it.
        QTest::keyClick(edit.get(), Qt::Key_Return);
        QCOMPARE(indentOf(block(edit.get(), 1)), indent);
        QCOMPARE(offsetOf(block(edit.get(), 1)), offset);
    }

    void reportedFormatIsFirstCharacters() {
        auto edit = sceneEditor(QStringLiteral("ab\ncd"));
        // Gives 'a' italic and 'b' bold, so the reported style tells which character was read.
        paintStyles(edit.get(), {Italic, Bold});
        select(edit.get(), 0, 5);
        QCOMPARE(int(styleOf(reportedCharFormat(edit->textCursor()))), int(Italic));
        // Anchor 5 and caret 1 select from 'b' onwards. The start of the selection counts, not the
        // anchor, so bold is reported.
        select(edit.get(), 5, 1);  // backwards: still the first character
        QCOMPARE(int(styleOf(reportedCharFormat(edit->textCursor()))), int(Bold));
    }

    // --- Undo and redo

    void undoThenRedo() {
        auto edit = sceneEditor(QStringLiteral("some text\nmore"));
        setParagraphs(edit.get(), 0, 0, 0, 0);
        // Building the text and its margins left undo steps of their own. Clearing them makes the
        // steps counted below those of the three commands alone.
        edit->document()->clearUndoRedoStacks();
        const QString plain = edit->toHtml();
        select(edit.get(), 0, 11);
        editor::bullets(edit.get());
        header(edit.get(), Header1Points);
        const QString formatted = edit->toHtml();
        normalText(edit.get());  // character and paragraph changes: one step
        undo(edit.get());
        QCOMPARE(edit->toHtml(), formatted);
        // The first undo took back Normal text; these two take back the header and the bullets,
        // one step each. Two redos then stop just short of Normal text, which matches `formatted`.
        undo(edit.get());
        undo(edit.get());
        QCOMPARE(edit->toHtml(), plain);
        redo(edit.get());
        redo(edit.get());
        QCOMPARE(edit->toHtml(), formatted);
        QCOMPARE(sizeAt(edit.get(), 0), 16);
        QCOMPARE(numberingOf(block(edit.get(), 0)), Numbering::Bullet);
    }

    void redoWithNothingUndone() {
        auto edit = sceneEditor(QStringLiteral("text"));
        select(edit.get(), 0, 4);
        addStyle(edit.get(), Bold);
        const QString html = edit->toHtml();
        // The undo stack must stay usable as well: a redo with nothing to redo may neither change
        // the text nor drop the Bold step.
        redo(edit.get());
        QCOMPARE(edit->toHtml(), html);
        QVERIFY(edit->document()->isUndoAvailable());
        // No editor at all: nothing happens.
        undo(nullptr);
        redo(nullptr);
        addStyle(nullptr, Bold);
    }

    // --- Clipboard

    void cutCopyPasteCarryRichText() {
        auto edit = sceneEditor(QStringLiteral("plain BOLD rest"));
        // "BOLD" occupies 6 to 9. Cutting it leaves the spaces on both sides, hence the two spaces
        // in the expected text.
        select(edit.get(), 6, 10);
        addStyle(edit.get(), Bold);
        copy(edit.get());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("BOLD"));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
        cut(edit.get());
        QCOMPARE(edit->toPlainText(), QStringLiteral("plain  rest"));
        caretAt(edit.get(), 0);
        paste(edit.get());
        QCOMPARE(edit->toPlainText(), QStringLiteral("BOLDplain  rest"));
        QCOMPARE(int(styleAt(edit.get(), 0)), int(Bold));
        // After the paste at 0 the word fills 0 to 3, and index 4 is the 'p' of "plain", which
        // must not pick up the bold.
        QCOMPARE(int(styleAt(edit.get(), 4)), 0);
    }

    // What a browser or word processor puts on the clipboard keeps its
    // raised, lowered and highlighted words and its numbered list in the
    // editor and in the scene's file.
    void pastedRichTextReachesTheFile() {
        // The program's own text box, which reads <mark> too.
        auto edit = std::make_unique<platform::TextEdit>();
        setupSceneEditor(edit.get());
        // The clipboard takes ownership in `setMimeData`, so the object is created with `new` and
        // not deleted here.
        auto* html = new QMimeData;
        html->setHtml(
            QStringLiteral("<p>x<sup>2</sup> H<sub>2</sub>O <mark>lit</mark> <mark "
                           "style=\"background-color: #00ff00\">green</mark></p>"
                           "<ol><li>first</li><li>second</li></ol><ul><li>dot</li></ul>"));
        QGuiApplication::clipboard()->setMimeData(html);
        paste(edit.get());
        QTextDocument saved;
        // Writes the document as RTF and reads it into a second one. The loop then asks the same
        // of both, so a failure shows up whether the paste or the file format lost something.
        QVERIFY(formats::readRtf(formats::writeRtf(*edit->document()), &saved).isRtf);
        for (QTextDocument* d : {edit->document(), &saved}) {
            const auto formatOf = [d](int position) {
                QTextCursor c(d);
                c.setPosition(position);
                return c.charFormat();
            };
            // The first paragraph reads "x2 H2O lit green", and `formatOf` sees the character
            // before the position: 2 is the raised 2, 5 the lowered 2 and 6 the O after it.
            QCOMPARE(formatOf(2).verticalAlignment(), QTextCharFormat::AlignSuperScript);
            QCOMPARE(formatOf(5).verticalAlignment(), QTextCharFormat::AlignSubScript);
            QCOMPARE(formatOf(6).verticalAlignment(), QTextCharFormat::AlignNormal);
            // A plain `<mark>` comes out yellow. Position 11 reads the space between the marked
            // words, which must have no background, and 13 falls in "green", which keeps the
            // colour from its style.
            QCOMPARE(formatOf(9).background().color(), QColor(255, 255, 0));
            QCOMPARE(formatOf(11).background().style(), Qt::NoBrush);
            QCOMPARE(formatOf(13).background().color(), QColor(0, 255, 0));
            // Block 0 is the text paragraph, so the numbered items are blocks 1 and 2 and the
            // dotted one follows.
            const QTextBlock first = d->findBlockByNumber(1), second = first.next();
            QCOMPARE(first.text(), QStringLiteral("first"));
            QVERIFY(first.textList() && first.textList() == second.textList());
            QCOMPARE(first.textList()->format().style(), QTextListFormat::ListDecimal);
            QCOMPARE(second.textList()->itemText(second), QStringLiteral("2."));
            QCOMPARE(second.next().textList()->format().style(), QTextListFormat::ListDisc);
        }
    }

    void clipboardNoOps() {
        auto edit = sceneEditor(QStringLiteral("text"));
        // A known text on the clipboard shows whether cut or copy without a selection overwrites
        // it with nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        caretAt(edit.get(), 2);
        cut(edit.get());
        copy(edit.get());
        QCOMPARE(edit->toPlainText(), QStringLiteral("text"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        // Data of a type the editor cannot insert: the clipboard is not empty, yet paste must
        // leave the text alone.
        auto* noText = new QMimeData;
        noText->setData(QStringLiteral("application/x-unknown"), "x");
        QGuiApplication::clipboard()->setMimeData(noText);
        paste(edit.get());
        QCOMPARE(edit->toPlainText(), QStringLiteral("text"));
    }

    // --- Settings and start

    void sceneEditorSettings() {
        auto edit = sceneEditor();
        QCOMPARE(edit->document()->defaultFont().pointSize(), 8);
        // Compares the resolved families on both sides, so the check also holds on a system
        // without Tahoma, where both fall back to the same substitute.
        QCOMPARE(QFontInfo(edit->document()->defaultFont()).family(),
                 QFontInfo(QFont(QStringLiteral("Tahoma"))).family());
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->lineWrapMode(), QTextEdit::WidgetWidth);
        QVERIFY(!edit->isReadOnly());
        QTest::keyClicks(edit.get(), QStringLiteral("a"));
        // Tab has to insert a tab character instead of moving the focus to the next control.
        QTest::keyClick(edit.get(), Qt::Key_Tab);
        QTest::keyClicks(edit.get(), QStringLiteral("b"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("a\tb"));
        QCOMPARE(int(styleAt(edit.get(), 0)), 0);
        QCOMPARE(sizeAt(edit.get(), 0), 8);
    }

    void startParagraph() {
        auto edit = sceneEditor(QStringLiteral("design-time placeholder"));
        // Replaces what the editor holds with one empty paragraph of indent and offset -10, which
        // is drawn without a margin. The undo history must be empty afterwards, or the first
        // Ctrl+Z would bring the placeholder back.
        applyStartParagraph(edit.get());
        QVERIFY(edit->document()->isEmpty());
        QCOMPARE(indentOf(block(edit.get(), 0)), -10.0);
        QCOMPARE(offsetOf(block(edit.get(), 0)), -10.0);
        QVERIFY(!edit->document()->isUndoAvailable());
        QTest::keyClicks(edit.get(), QStringLiteral("x"));
        QCOMPARE(sizeAt(edit.get(), 0), 8);
    }

    // --- Header preview

    void previewStates_data() {
        // clang-format off
        QTest::addColumn<bool>("chapter");
        QTest::addColumn<bool>("scene");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("lines");
        // The last empty string is the empty paragraph the preview ends with; one part takes a
        // height of 50, both take 80.
        QTest::newRow("chapter") << true << false << 50
                                 << QStringList{"Chapter 1", "[Chapter description]", ""};
        QTest::newRow("scene") << false << true << 50 << QStringList{"Scene 1", "[Scene description]", ""};
        QTest::newRow("both") << true << true << 80
                              << QStringList{"Chapter 1", "[Chapter description]", "Scene 1",
                                             "[Scene description]", ""};
        // clang-format on
    }
    void previewStates() {
        QFETCH(bool, chapter);
        QFETCH(bool, scene);
        QFETCH(int, height);
        QFETCH(QStringList, lines);
        QWidget host;
        auto* preview = new QTextEdit(&host);
        setupPreview(preview);
        preview->setPlainText(QStringLiteral("design-time text"));
        // `isHidden` reads the widget's own flag. The host is never shown here, so `isVisible`
        // would be false in every state and could not tell them apart.
        QVERIFY(preview->isHidden());
        // Built twice: a rebuild starts from nothing.
        updatePreview(preview, true, true);
        updatePreview(preview, chapter, scene);
        QVERIFY(!preview->isHidden());
        QCOMPARE(preview->height(), height);
        QCOMPARE(preview->toPlainText().split(u'\n'), lines);
        // Titles and descriptions alternate, so even blocks are centred bold titles and odd ones
        // left-aligned text. The closing empty paragraph is left out because it has no fragment to
        // read.
        for (int i = 0; i < lines.size() - 1; ++i) {
            const QTextBlock b = preview->document()->findBlockByNumber(i);
            const bool title = i % 2 == 0;
            QCOMPARE(alignmentOf(b), title ? Qt::AlignHCenter : Qt::AlignLeft);
            if (title) {
                const QTextCharFormat format = b.begin().fragment().charFormat();
                QCOMPARE(int(styleOf(format)), int(Bold));
                // The title of the chapter is 14 points and that of the scene 12.
                QCOMPARE(sizeOf(format, preview->document()), lines[i] == "Chapter 1" ? 14 : 12);
            }
        }
        QVERIFY(preview->isReadOnly());
    }

    void previewHiddenWhenBothUp() {
        QWidget host;
        auto* preview = new QTextEdit(&host);
        setupPreview(preview);
        updatePreview(preview, true, false);
        const QString html = preview->toHtml();
        // With both parts off the preview is merely hidden; its height and content stay as they
        // were for the chapter.
        updatePreview(preview, false, false);
        QVERIFY(preview->isHidden());
        QCOMPARE(preview->height(), 50);
        QCOMPARE(preview->toHtml(), html);
        updatePreview(preview, true, false);
        QVERIFY(!preview->isHidden());
        QCOMPARE(preview->toHtml(), html);
    }

    // --- Shortcut precedence

    void undoShortcutWinsOverFocusedField_data() {
        QTest::addColumn<bool>("installed");
        QTest::newRow("with precedence") << true;
        // Serves as the control case. A focused `QLineEdit` claims Ctrl+Z for its own undo before
        // the window's shortcut sees it, so the typed text disappears from the field.
        QTest::newRow("without: the field takes the key") << false;
    }
    void undoShortcutWinsOverFocusedField() {
        QFETCH(bool, installed);
        Window w;
        // Installed on the window's top widget, although the key is later sent to a child of it.
        if (installed) installUndoRedoPrecedence(&w.widget);
        QVERIFY(testsupport::showActive(&w.widget));
        w.scene->setFocus();
        QTest::keyClicks(w.scene, QStringLiteral("scene"));
        w.field->setFocus();
        QTest::keyClicks(w.field, QStringLiteral("field"));
        QTest::keyClick(w.field, Qt::Key_Z, Qt::ControlModifier);
        if (!installed) {
            QCOMPARE(w.field->text(), QString());
            return;
        }
        // The field keeps its text and the scene loses its typing, so the key went to the window's
        // action even though the field had the focus.
        QCOMPARE(w.field->text(), QStringLiteral("field"));
        QCOMPARE(w.scene->toPlainText(), QString());
        QTest::keyClick(w.field, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.scene->toPlainText(), QStringLiteral("scene"));
        QCOMPARE(w.field->text(), QStringLiteral("field"));
        // Ctrl+X still reaches the focused field.
        w.field->selectAll();
        // The precedence covers undo and redo. Cut stays with the field, even though the window
        // also has an action on Ctrl+X.
        QTest::keyClick(w.field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(w.field->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("field"));
        // In the scene editor itself Ctrl+Z undoes the editor as before.
        w.scene->setFocus();
        QTest::keyClick(w.scene, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.scene->toPlainText(), QString());
    }

    // --- In the main window

    void windowStartsWithStartParagraph() {
        testsupport::FreshWindows windows;
        QTextEdit* edit = MainForm->RichEdit1;
        QVERIFY(edit->document()->isEmpty());
        QCOMPARE(indentOf(block(edit, 0)), -10.0);
        QCOMPARE(offsetOf(block(edit, 0)), -10.0);
        QVERIFY(!edit->document()->isUndoAvailable());
        QCOMPARE(edit->document()->defaultFont().pointSize(), 8);
        // Asks whether the editor would be visible if the window were, so the window need not be
        // shown for this test.
        QVERIFY(edit->isVisibleTo(MainForm));
    }

    void toolbarCommandsActOnSceneEditor_data() {
        // clang-format off
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("bullet");
        // The row names say what the numbered buttons do. In the checks the size is 8 and the
        // alignment left unless the button changes them.
        QTest::newRow("Bold") << "ToolButton39" << int(Bold) << 8 << int(Qt::AlignLeft) << false;
        QTest::newRow("Italic") << "ToolButton40" << int(Italic) << 8 << int(Qt::AlignLeft) << false;
        QTest::newRow("Underline") << "ToolButton41" << int(Underline) << 8 << int(Qt::AlignLeft) << false;
        QTest::newRow("StrikeOut") << "ToolButton42" << int(StrikeOut) << 8 << int(Qt::AlignLeft) << false;
        QTest::newRow("Centre") << "ToolButton45" << 0 << 8 << int(Qt::AlignHCenter) << false;
        QTest::newRow("Align right") << "ToolButton46" << 0 << 8 << int(Qt::AlignRight) << false;
        QTest::newRow("Header 1") << "ToolButton48" << int(Bold) << 16 << int(Qt::AlignLeft) << false;
        QTest::newRow("Header 2") << "ToolButton49" << int(Bold) << 14 << int(Qt::AlignLeft) << false;
        QTest::newRow("Header 3") << "ToolButton50" << int(Bold) << 12 << int(Qt::AlignLeft) << false;
        QTest::newRow("Bullets") << "ToolButton52" << 0 << 8 << int(Qt::AlignLeft) << true;
        // clang-format on
    }
    void toolbarCommandsActOnSceneEditor() {
        QFETCH(QString, button);
        QFETCH(int, style);
        QFETCH(int, size);
        QFETCH(int, alignment);
        QFETCH(bool, bullet);
        testsupport::FreshWindows windows;
        QTextEdit* edit = MainForm->RichEdit1;
        showWindow(QStringLiteral("scene text"), MainForm->Edit1);
        // The selection is set on the editor while the details field has the focus; the commands
        // must use it all the same.
        select(edit, 0, 5);
        clickButton(button);
        // A toolbar click must not move the focus, or the user would lose their place in the field
        // after each command.
        QCOMPARE(QApplication::focusWidget(), MainForm->Edit1);
        QCOMPARE(int(styleAt(edit, 0)), style);
        QCOMPARE(sizeAt(edit, 0), size);
        QCOMPARE(int(alignmentOf(block(edit, 0))), alignment);
        QCOMPARE(numberingOf(block(edit, 0)) == Numbering::Bullet, bullet);
        // Index 6 is the first letter of "text", just past the selected "scene" and the space.
        QCOMPARE(int(styleAt(edit, 6)), 0);
        QCOMPARE(MainForm->Edit1->text(), QStringLiteral("field"));
        // Normal text clears it again, still without taking the focus.
        clickButton(QStringLiteral("ToolButton51"));
        // "scene" is still selected from before, so Normal text acts on the same characters and
        // also takes the bullet off.
        QCOMPARE(int(styleAt(edit, 0)), 0);
        QCOMPARE(sizeAt(edit, 0), 8);
        QCOMPARE(numberingOf(block(edit, 0)), Numbering::None);
    }

    void undoRedoKeysWithDetailsFieldFocused_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("character name") << "Edit1";
        QTest::newRow("location field") << "Edit6";
        QTest::newRow("character memo") << "Memo2";
        QTest::newRow("scene description") << "Memo1";
    }
    void undoRedoKeysWithDetailsFieldFocused() {
        QFETCH(QString, field);
        testsupport::FreshWindows windows;
        QTextEdit* edit = MainForm->RichEdit1;
        auto* target = MainForm->findChild<QWidget*>(field);
        QVERIFY(target);
        // Brings up the page that holds the field. This must happen before `showWindow`, which
        // notes the current page and returns to it. A field outside the page control skips the
        // loop.
        if (auto* page = MainForm->PageControl1; page->isAncestorOf(target))
            for (int i = 0; i < page->count(); ++i)
                if (page->widget(i)->isAncestorOf(target)) page->setCurrentIndex(i);
        showWindow(QStringLiteral("written"), target);
        QTest::keyClicks(target, QStringLiteral("typed"));
        // Line edits and memos keep their content under different property names. The value is
        // taken after the typing and compared again once undo and redo have run.
        const QString fieldText =
            target->property(qobject_cast<QLineEdit*>(target) ? "text" : "plainText").toString();
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        // "written" was typed as one undo step, so a single Ctrl+Z empties the scene editor while
        // the field keeps its text.
        QCOMPARE(edit->toPlainText(), QString());
        QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(edit->toPlainText(), QStringLiteral("written"));
        QCOMPARE(
            target->property(qobject_cast<QLineEdit*>(target) ? "text" : "plainText").toString(),
            fieldText);
        // Without this the comparison above would also pass for a field that had refused the
        // typing altogether.
        QVERIFY(fieldText.contains(QStringLiteral("typed")));
        QCOMPARE(QApplication::focusWidget(), target);
    }

    void undoRedoCommandsFromMenuAndToolbar() {
        testsupport::FreshWindows windows;
        QTextEdit* edit = MainForm->RichEdit1;
        showWindow(QStringLiteral("abc"), MainForm->Edit2);
        select(edit, 0, 3);
        clickButton(QStringLiteral("ToolButton39"));
        // Buttons 32 and 33 undo and redo; the menu actions below must work on the same history,
        // so the bold is taken off and put back by either route.
        clickButton(QStringLiteral("ToolButton32"));
        QCOMPARE(int(styleAt(edit, 0)), 0);
        clickButton(QStringLiteral("ToolButton33"));
        QCOMPARE(int(styleAt(edit, 0)), int(Bold));
        MainForm->action(QStringLiteral("Undo1"))->trigger();
        QCOMPARE(int(styleAt(edit, 0)), 0);
        MainForm->action(QStringLiteral("Redo1"))->trigger();
        QCOMPARE(int(styleAt(edit, 0)), int(Bold));
        const QString html = edit->toHtml();
        MainForm->action(QStringLiteral("Redo1"))->trigger();  // nothing undone
        QCOMPARE(edit->toHtml(), html);
    }

    void clipboardKeysReachFocusedControl_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("scene editor") << "RichEdit1";
        QTest::newRow("details field") << "Edit1";
    }
    void clipboardKeysReachFocusedControl() {
        QFETCH(QString, control);
        testsupport::FreshWindows windows;
        auto* target = MainForm->findChild<QWidget*>(control);
        // No text goes into the scene editor, so in that row its content is just what is typed
        // next.
        showWindow(QString(), target);
        QTest::keyClicks(target, QStringLiteral("copy me"));
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        // The details field already held "field" from `showWindow`, so the copied text can be
        // longer than what was typed; the last seven characters are compared.
        QCOMPARE(QGuiApplication::clipboard()->text().right(7), QStringLiteral("copy me"));
        QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(target->property(control == "Edit1" ? "text" : "plainText").toString(), QString());
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(target->property(control == "Edit1" ? "text" : "plainText")
                    .toString()
                    .endsWith("copy me"));
    }

    void bothCutButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("scissors") << "ToolButton34";
        QTest::newRow("waste bin") << "ToolButton37";
    }
    // "CUT" fills 5 to 7. It is made bold first so that the paste can show that the formatting
    // went through the clipboard, whichever of the two buttons did the cutting.
    void bothCutButtons() {
        QFETCH(QString, button);
        testsupport::FreshWindows windows;
        QTextEdit* edit = MainForm->RichEdit1;
        showWindow(QStringLiteral("keep CUT keep"), MainForm->Edit1);
        select(edit, 5, 8);
        clickButton(QStringLiteral("ToolButton39"));
        clickButton(button);
        QCOMPARE(edit->toPlainText(), QStringLiteral("keep  keep"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("CUT"));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
        QCOMPARE(MainForm->Edit1->text(), QStringLiteral("field"));
        // Paste puts it back, bold.
        caretAt(edit, 0);
        clickButton(QStringLiteral("ToolButton36"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("CUTkeep  keep"));
        QCOMPARE(int(styleAt(edit, 0)), int(Bold));
        // Copy leaves the text.
        select(edit, 3, 7);
        clickButton(QStringLiteral("ToolButton35"));
        // Positions 3 to 7 are the "keep" right after the pasted word; copying it replaces "CUT"
        // on the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("keep"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("CUTkeep  keep"));
    }

    void previewToggles() {
        testsupport::FreshWindows windows;
        QTextEdit* preview = MainForm->RichEdit3;
        QVERIFY(testsupport::showExposed(MainForm));
        // Measured once the window is on screen and laid out; this is the height the editor has to
        // return to when the preview closes.
        const int editorHeight = MainForm->RichEdit1->height();
        const auto lines = [&] { return preview->toPlainText().split(u'\n'); };
        clickButton(QStringLiteral("ToolButton54"));
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->height(), 50);
        QCOMPARE(lines(), (QStringList{"Chapter 1", "[Chapter description]", ""}));
        // The layout gives the preview its room later, through the event loop, so the editor's
        // height is polled and not read at once.
        QTRY_VERIFY(MainForm->RichEdit1->height() < editorHeight);
        // Kept for the end of the test, where the chapter preview must look the same after having
        // been hidden and rebuilt.
        const QString chapterOnly = preview->toHtml();
        clickButton(QStringLiteral("ToolButton55"));
        QCOMPARE(preview->height(), 80);
        QCOMPARE(lines(), (QStringList{"Chapter 1", "[Chapter description]", "Scene 1",
                                       "[Scene description]", ""}));
        // Switches the chapter off while the scene stays on: the two buttons are independent, and
        // the content is built anew from their states.
        clickButton(QStringLiteral("ToolButton54"));
        QCOMPARE(preview->height(), 50);
        QCOMPARE(lines(), (QStringList{"Scene 1", "[Scene description]", ""}));
        clickButton(QStringLiteral("ToolButton55"));
        QVERIFY(preview->isHidden());
        QTRY_COMPARE(MainForm->RichEdit1->height(), editorHeight);
        // Chapter toggle twice: hidden again; once more: the same two lines.
        clickButton(QStringLiteral("ToolButton54"));
        clickButton(QStringLiteral("ToolButton54"));
        QVERIFY(preview->isHidden());
        // The button's checked state must follow the preview, or the next click would act the
        // wrong way round.
        QVERIFY(!MainForm->button(QStringLiteral("ToolButton54"))->isChecked());
        clickButton(QStringLiteral("ToolButton54"));
        QCOMPARE(preview->toHtml(), chapterOnly);
    }

    void previewTitlesIgnoreEditorFormat() {
        testsupport::FreshWindows windows;
        QTextEdit* edit = MainForm->RichEdit1;
        // Nothing is selected, so these set the insertion format of the scene editor. The title
        // built afterwards must be bold alone, showing that the preview takes nothing from that
        // format.
        addStyle(edit, Italic);
        addStyle(edit, Underline);
        QTest::keyClicks(edit, QStringLiteral("x"));
        clickButton(QStringLiteral("ToolButton55"));
        const QTextBlock title = MainForm->RichEdit3->document()->firstBlock();
        QCOMPARE(int(styleOf(title.begin().fragment().charFormat())), int(Bold));
        QCOMPARE(alignmentOf(title), Qt::AlignHCenter);
        QCOMPARE(int(styleAt(edit, 0)), int(Italic | Underline));
    }
};

// Supplies `main`, which creates the application object that widgets need and runs the slots of
// `TestEditor`. The include after it brings in the class's meta-object code, needed here because a
// `Q_OBJECT` class is defined in a source file and not in a header.
QTEST_MAIN(TestEditor)
#include "test_editor.moc"
