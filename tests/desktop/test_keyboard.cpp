/*
 * Sends simulated Tab, Ctrl+Tab, Backtab and arrow keys to the main window and the manage dialogs
 * and checks where the focus lands. Each test starts with its own FreshWindows, brings one window
 * to the front, focuses a starting widget and waits until it has the focus. From there each key
 * goes to the widget expected to hold the focus by then, so a wrong stop early in a chain makes
 * the later checks fail too.
 */
#include <QtTest>

#include "dialogs/manageforms.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/calendarpicker.h"
#include "tests/support/testsupport.h"

// Keyboard users must be able to leave every text box: the scene editor keeps
// Tab for tab characters and is left with Ctrl+Tab; the plain memos pass Tab on.
class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    void sceneEditorTakesTabAndLeavesOnCtrlTab() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        QTextEdit* edit = MainForm->RichEdit1;
        edit->setFocus();
        // Focus can arrive a few events after setFocus(), so the check is repeated for a while. A
        // key sent too early would make the focus checks below meaningless.
        QTRY_VERIFY(edit->hasFocus());

        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(edit->hasFocus());
        // Exactly one tab character also shows that the editor was empty at the start.
        QCOMPARE(edit->toPlainText(), QStringLiteral("\t"));

        QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
        QWidget* next = QApplication::focusWidget();
        // focusWidget() is null when nothing has the focus, so that is ruled out before the window
        // is compared.
        QVERIFY(next && next != edit);
        QCOMPARE(next->window(), static_cast<QWidget*>(MainForm));
        QCOMPARE(edit->toPlainText(), QStringLiteral("\t"));

        edit->setFocus();
        // Qt reports Shift+Tab as Key_Backtab, so the way back is Backtab with both modifiers.
        QTest::keyClick(edit, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget* previous = QApplication::focusWidget();
        // Differing from next shows that the two keys go in opposite directions, not merely out of
        // the editor.
        QVERIFY(previous && previous != edit && previous != next);
        QCOMPARE(previous->window(), static_cast<QWidget*>(MainForm));
    }

    void memosPassTabOn_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("scene description") << "Memo1";
        QTest::newRow("character description") << "Memo2";
        QTest::newRow("location description") << "Memo3";
        QTest::newRow("item description") << "Memo4";
    }
    void memosPassTabOn() {
        QFETCH(QString, name);
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        auto* memo = MainForm->findChild<QPlainTextEdit*>(name);
        QVERIFY(memo);
        // A memo on a hidden page cannot take the focus: Memo3 needs page 1, Memo4 page 2, the
        // other two page 0.
        MainForm->PageControl1->setCurrentIndex(name == "Memo3" ? 1 : name == "Memo4" ? 2 : 0);
        if (name == "Memo1") {  // enabled while a scene is shown
            testsupport::story().addScenes(testsupport::story().addChapters(1).front(), 1);
            testsupport::selectScene(0, 0);
        }
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        // Compared with the text just before the key, so the check holds whatever the memo
        // contains.
        const QString before = memo->toPlainText();
        QTest::keyClick(memo, Qt::Key_Tab);
        QVERIFY(!memo->hasFocus());
        QCOMPARE(memo->toPlainText(), before);
    }

    // The scene details strip is crossed in the order it is drawn: the
    // viewpoint, the "when" under it, the date picker (its date box and
    // calendar button), the time under it, the description.
    void sceneDetailsInTabOrderWhereDrawn() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        testsupport::story().addScenes(testsupport::story().addChapters(1).front(), 1);
        testsupport::selectScene(0, 0);  // the strip is enabled for a scene only
        MainForm->ComboBox1->setFocus();
        QTRY_VERIFY(MainForm->ComboBox1->hasFocus());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(MainForm->SceneWhen));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* picker = MainForm->CalendarPicker1;
        QWidget* focus = QApplication::focusWidget();
        // The focus may sit on the picker itself or on a widget inside it, and either counts as
        // having arrived.
        QVERIFY2(focus == picker || picker->isAncestorOf(focus),
                 qPrintable(focus ? focus->objectName() : QStringLiteral("none")));
        // Starting on the date box, one Tab reaches the button and a second leaves the picker. The
        // limit of three ends the loop if Tab keeps circling inside, and the comparison below then
        // fails.
        for (int i = 0; i < 3 && (focus == picker || picker->isAncestorOf(focus)); ++i) {
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
        }
        QCOMPARE(focus, static_cast<QWidget*>(MainForm->SceneTime));
        QTest::keyClick(focus, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(MainForm->Memo1));
    }

    // A manage table is one stop in the Tab order: the arrow keys move
    // between its cells, Tab goes on to the buttons and back.
    void manageTablePassesTabOn_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("outline table") << "ChaptersForm";
        QTest::newRow("bible table") << "CharactersForm";
    }
    void manageTablePassesTabOn() {
        QFETCH(QString, dialog);
        testsupport::FreshWindows windows;
        TTableForm* form = nullptr;
        if (dialog == QLatin1String("ChaptersForm")) {
            // Two entries are needed, so that the Down key has a second row to move to.
            TChapter one, two;
            one.Id = 1;
            one.Name = QStringLiteral("One");
            two.Id = 2;
            two.Name = QStringLiteral("Two");
            ChaptersForm->setChapters({one, two});
            form = ChaptersForm;
        } else {
            TCharacter a, b;
            a.Id = 1;
            a.ShortName = QStringLiteral("Ann");
            b.Id = 2;
            b.ShortName = QStringLiteral("Bob");
            CharactersForm->setCharacters({a, b});
            form = CharactersForm;
        }
        QVERIFY(testsupport::showActive(form));
        form->Table->setFocus();
        QTRY_VERIFY(form->Table->hasFocus());

        QTest::keyClick(form->Table, Qt::Key_Down);
        // Rows count from 0, so this is the second one.
        QCOMPARE(form->Table->currentRow(), 1);
        QTest::keyClick(form->Table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->Button1));
        QTest::keyClick(form->Button1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->Button2));
        QTest::keyClick(form->Button2, Qt::Key_Backtab);
        QTest::keyClick(form->Button1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->Table));
        form->hide();
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
