// The window's keys and tooltips, and the editor toolbar's scene buttons
// (previous, next, lock, keep a version, go back to it) through the window
// as the author uses them.

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolButton>
#include <QtTest>

#include "backup/backups.h"
#include "dialogs/aboutform.h"
#include "editor/paragraphformat.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "platform/wraptoolbar.h"
#include "project/text.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

using testsupport::selectScene;
using testsupport::story;
using testsupport::type;

namespace {

QTextEdit* sceneText() {
    return MainForm->RichEdit1;
}

QTextCharFormat formatAt(int position) {
    QTextCursor c(sceneText()->document());
    c.setPosition(position + 1);
    return c.charFormat();
}

int shownId() {
    return MainForm->session().shownId();
}

int sceneId(int chapter, int scene) {
    return story().chapters()[size_t(chapter)].scenes[size_t(scene)].Id;
}

// The two-scene project of the support fixtures and a second chapter with
// one scene "The third scene.".
void makeTwoChapterProject(const QString& folder) {
    testsupport::makeTwoSceneProject(folder);
    story().addChapters(1);
    story().addScenes(story().chapters()[1].chapter.Id, 1);
    selectScene(1, 0);
    type(QStringLiteral("The third scene."));
    MainForm->session().save();
}

QString keptFolder() {
    return backup::keptVersionsFolder(MainForm->session().folder());
}

QString plainOf(const QByteArray& rtf) {
    return project::plainText(rtf).trimmed();
}

}  // namespace

class TestKeys : public testsupport::ShownWindowsTest {
    Q_OBJECT
    // A folder for this test function's project; it outlives the window,
    // which lets go of the project when the function's windows go.
    std::unique_ptr<QTemporaryDir> dir_;
    QString bookFolder() {
        dir_ = std::make_unique<QTemporaryDir>();
        return dir_->filePath(QStringLiteral("Book"));
    }

private Q_SLOTS:
    // Each formatting key does what its button does, to the selection
    // ("alpha" of "alpha beta") or, for the headings, to the caret's
    // paragraph; the focused editor does not keep any of them to itself.
    void formattingKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("effect");
        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+B") << int(Qt::Key_B) << ctrl << true << "bold";
        QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << true << "italic";
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << ctrl << true << "underline";
        QTest::newRow("Ctrl+Shift+X") << int(Qt::Key_X) << ctrlShift << true << "strike-out";
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << true << "16 points";
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << ctrl << true << "14 points";
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << ctrl << true << "12 points";
        QTest::newRow("Ctrl+1, caret only") << int(Qt::Key_1) << ctrl << false << "16 points";
        QTest::newRow("Ctrl+0, caret only") << int(Qt::Key_0) << ctrl << false << "normal";
        QTest::newRow("Ctrl+E") << int(Qt::Key_E) << ctrl << false << "centre";
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << ctrl << false << "right";
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << ctrl << false << "left";
        QTest::newRow("Ctrl+Shift+8") << int(Qt::Key_8) << ctrlShift << false << "bullets";
        QTest::newRow("Ctrl+Shift+7") << int(Qt::Key_7) << ctrlShift << false << "numbers";
        QTest::newRow("Ctrl+Shift+=") << int(Qt::Key_Equal) << ctrlShift << true << "superscript";
        QTest::newRow("Ctrl+Shift++, as Shift+= types it")
            << int(Qt::Key_Plus) << ctrlShift << true << "superscript";
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << true << "subscript";
    }
    void formattingKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, selected);
        QFETCH(QString, effect);
        QVERIFY(testsupport::showActive(MainForm));
        sceneText()->setPlainText(QStringLiteral("alpha beta\nsecond"));
        // A start unlike each effect: 10 points, right-aligned (left for
        // Ctrl+R), bold for Normal text to clear.
        QTextCursor all(sceneText()->document());
        all.select(QTextCursor::Document);
        QTextCharFormat start;
        start.setFontPointSize(10);
        start.setFontWeight(effect == QLatin1String("normal") ? QFont::Bold : QFont::Normal);
        all.mergeCharFormat(start);
        QTextBlockFormat right;
        right.setAlignment(effect == QLatin1String("right") ? Qt::AlignLeft : Qt::AlignRight);
        all.mergeBlockFormat(right);
        QTextCursor c(sceneText()->document());
        c.setPosition(selected ? 0 : 2);
        if (selected) c.setPosition(5, QTextCursor::KeepAnchor);
        sceneText()->setTextCursor(c);
        sceneText()->setFocus();
        QTRY_VERIFY(sceneText()->hasFocus());

        QTest::keyClick(sceneText(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        const QTextCharFormat first = formatAt(0);
        // With a selection "beta" keeps its format; a paragraph command
        // changes the whole first paragraph, "beta" included.
        const QTextCharFormat beta = formatAt(7);
        const QTextBlock block = sceneText()->document()->firstBlock();
        QCOMPARE(sceneText()->toPlainText(), QStringLiteral("alpha beta\nsecond"));
        if (effect == QLatin1String("bold")) {
            QVERIFY(first.fontWeight() >= QFont::Bold);
            QVERIFY(beta.fontWeight() < QFont::Bold);
        } else if (effect == QLatin1String("italic")) {
            QVERIFY(first.fontItalic());
            QVERIFY(!beta.fontItalic());
        } else if (effect == QLatin1String("underline")) {
            QVERIFY(first.fontUnderline());
            QVERIFY(!beta.fontUnderline());
        } else if (effect == QLatin1String("strike-out")) {
            QVERIFY(first.fontStrikeOut());
            QVERIFY(!beta.fontStrikeOut());
        } else if (effect.endsWith(QLatin1String(" points"))) {
            QCOMPARE(first.fontPointSize(), effect.section(u' ', 0, 0).toDouble());
            QCOMPARE(beta.fontPointSize(), selected ? 10.0 : first.fontPointSize());
            QCOMPARE(formatAt(12).fontPointSize(), 10.0);  // the next paragraph
        } else if (effect == QLatin1String("normal")) {
            for (const QTextCharFormat& f : {first, beta}) {
                QCOMPARE(f.fontPointSize(), 8.0);
                QVERIFY(f.fontWeight() < QFont::Bold);
            }
            QVERIFY(formatAt(12).fontWeight() >= QFont::Bold);
        } else if (effect == QLatin1String("superscript") || effect == QLatin1String("subscript")) {
            const auto want = effect == QLatin1String("superscript")
                                  ? QTextCharFormat::AlignSuperScript
                                  : QTextCharFormat::AlignSubScript;
            QCOMPARE(first.verticalAlignment(), want);
            QCOMPARE(beta.verticalAlignment(), QTextCharFormat::AlignNormal);
        } else if (effect == QLatin1String("numbers")) {
            QCOMPARE(editor::numberingOf(block), editor::Numbering::Numbered);
            QCOMPARE(editor::numberingOf(block.next()), editor::Numbering::None);
        } else if (effect == QLatin1String("bullets")) {
            QCOMPARE(editor::numberingOf(block), editor::Numbering::Bullet);
            QCOMPARE(editor::numberingOf(block.next()), editor::Numbering::None);
        } else {
            const Qt::Alignment want = effect == QLatin1String("centre") ? Qt::AlignHCenter
                                       : effect == QLatin1String("left") ? Qt::AlignLeft
                                                                         : Qt::AlignRight;
            QCOMPARE(editor::alignmentOf(block) & Qt::AlignHorizontal_Mask, want);
            QVERIFY((editor::alignmentOf(block.next()) & Qt::AlignHorizontal_Mask) != want);
        }
    }

    // No two commands share a key (alternatives included), and each key of
    // the window is the one its command is known by.
    void keysAreTheirOwn() {
        QHash<QKeySequence, QString> seen;
        for (QAction* a : MainForm->findChildren<QAction*>()) {
            for (const QKeySequence& key : a->shortcuts()) {
                QVERIFY2(!seen.contains(key),
                         qPrintable(a->objectName() + " and " + seen.value(key)));
                seen.insert(key, a->objectName());
            }
        }
        const QList<std::pair<const char*, const char*>> expected = {
            {"Ctrl+B", "ToolButton39Key"},
            {"Ctrl+PgUp", "ToolButton25Key"},
            {"Ctrl+PgDown", "ToolButton26Key"},
            {"Ctrl+Return", "NewSceneAfter1"},
            {"Ctrl+Enter", "NewSceneAfter1"},
            {"F1", "Contents1"},
            {"F11", "FocusMode1"},
            {"Ctrl+Shift+=", "SuperscriptKey"},
            {"Ctrl+=", "SubscriptKey"},
            {"Ctrl+Shift+7", "NumberedListKey"},
            {"Ctrl+F", "Search1"},
            {"Ctrl+H", "SearchReplace1"},
            {"F3", "FindNext1"},
            {"Shift+F3", "FindPrevious1"},
        };
        for (const auto& [key, name] : expected)
            QCOMPARE(seen.value(QKeySequence(QLatin1String(key))), QLatin1String(name));
    }

    // The main menu's access keys are all different: Alt+H opens Help.
    void menuBarAccessKeys() {
        QSet<QChar> keys;
        for (QAction* menu : MainForm->menuBar()->actions()) {
            const QString caption = menu->text();
            const qsizetype amp = caption.indexOf(u'&');
            QVERIFY2(amp >= 0, qPrintable(caption));
            const QChar key = caption.at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(caption));
            keys.insert(key);
        }
        QVERIFY(testsupport::showActive(MainForm));
        auto* help = MainForm->findChild<QMenu*>(QStringLiteral("Help1"));
        QTest::keyClick(MainForm, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(help->isVisible());
        help->close();
    }

    // Every toolbar button names its command and, where it has one, its key.
    void tooltips_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip");
        QTest::newRow("own key") << "ToolButton39"
                                 << "Bold (Ctrl+B)";
        QTest::newRow("two modifiers") << "ToolButton52"
                                       << "Bullets (Ctrl+Shift+8)";
        QTest::newRow("scene key") << "ToolButton26"
                                   << "Next scene (Ctrl+PgDown)";
        QTest::newRow("the menu's key") << "ToolButton32"
                                        << "Undo (Ctrl+Z)";
        QTest::newRow("main toolbar, the menu's key") << "ToolButton3"
                                                      << "Save project (Ctrl+S)";
        QTest::newRow("no key") << "ToolButton29"
                                << "Keep this version";
    }
    void tooltips() {
        QFETCH(QString, button);
        QFETCH(QString, tip);
        QCOMPARE(MainForm->button(button)->toolTip(), tip);
        for (platform::WrapToolBar* bar : {MainForm->ToolBar1, MainForm->ToolBar2})
            for (QToolButton* b : bar->findChildren<QToolButton*>())
                QVERIFY2(
                    b->toolTip().startsWith(b->accessibleName()) && !b->accessibleName().isEmpty(),
                    qPrintable(b->objectName()));
    }

    // The arrows and Ctrl+PgUp/PgDn step through the book's scenes across
    // chapters, selecting each in the lists; they stop at the ends.
    void arrowsWalkTheBook() {
        makeTwoChapterProject(bookFolder());
        QVERIFY(testsupport::showActive(MainForm));
        QToolButton* previous = MainForm->button(QStringLiteral("ToolButton25"));
        QToolButton* next = MainForm->button(QStringLiteral("ToolButton26"));
        selectScene(0, 1);
        next->click();
        QCOMPARE(shownId(), sceneId(1, 0));
        QCOMPARE(MainForm->ListView2->selectedRows(), std::vector<int>{1});
        QCOMPARE(MainForm->ListView1->selectedRows(), std::vector<int>{0});
        QCOMPARE(sceneText()->toPlainText(), QStringLiteral("The third scene."));
        next->click();  // the last scene of the book
        QCOMPARE(shownId(), sceneId(1, 0));
        QTest::keyClick(sceneText(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(shownId(), sceneId(0, 1));
        previous->click();
        QCOMPARE(shownId(), sceneId(0, 0));
        previous->click();
        QCOMPARE(shownId(), sceneId(0, 0));
        QTest::keyClick(sceneText(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(shownId(), sceneId(0, 1));
        // The notes shown, the second chapter in the scene list: on from
        // its start, back from its end.
        selectScene(1, -1);
        QCOMPARE(shownId(), project::NotesId);
        next->click();
        QCOMPARE(shownId(), sceneId(1, 0));
        selectScene(0, -1);
        previous->click();
        QCOMPARE(shownId(), sceneId(0, 1));
    }

    // Ctrl+Enter adds a scene right after the one shown and shows it.
    void ctrlEnterAddsTheNextScene() {
        testsupport::makeTwoSceneProject(bookFolder());
        QVERIFY(testsupport::showActive(MainForm));
        selectScene(0, 0);
        const int first = shownId();
        QTest::keyClick(sceneText(), Qt::Key_Return, Qt::ControlModifier);
        const std::vector<TScene>& scenes = story().chapters()[0].scenes;
        QCOMPARE(scenes.size(), size_t(3));
        QCOMPARE(scenes[0].Id, first);
        QCOMPARE(shownId(), scenes[1].Id);
        QCOMPARE(MainForm->ListView1->selectedRows(), std::vector<int>{1});
        type(QStringLiteral("New"));
        QCOMPARE(MainForm->session().document(scenes[1].Id)->toPlainText(), QStringLiteral("New"));
        QCOMPARE(MainForm->session().document(scenes[2].Id)->toPlainText(),
                 QStringLiteral("The second scene."));
        // With the notes shown it adds to the end of the chapter selected.
        selectScene(0, -1);
        MainForm->action(QStringLiteral("NewSceneAfter1"))->trigger();
        QCOMPARE(story().chapters()[0].scenes.size(), size_t(4));
        QCOMPARE(shownId(), story().chapters()[0].scenes[3].Id);
    }

    // The padlock makes the shown scene read-only, marks it in the scene
    // list and is kept in the index; other scenes stay editable.
    void padlockLocksTheScene() {
        const QString folder = bookFolder();
        testsupport::makeTwoSceneProject(folder);
        QToolButton* padlock = MainForm->button(QStringLiteral("ToolButton28"));
        selectScene(0, -1);
        QVERIFY(!padlock->isEnabled());
        selectScene(0, 0);
        padlock->click();
        QVERIFY(padlock->isChecked());
        QVERIFY(story().chapters()[0].scenes[0].Locked);
        QVERIFY(sceneText()->isReadOnly());
        QVERIFY(MainForm->ListView1->row(0).marked);
        QVERIFY(!MainForm->ListView1->row(1).marked);
        QVERIFY(!MainForm->ListView1->topLevelItem(0)->icon(0).isNull());
        type(QStringLiteral("more "));
        QTest::keyClick(sceneText(), Qt::Key_B, Qt::ControlModifier);
        MainForm->Paste();
        MainForm->SceneUndo();
        QCOMPARE(sceneText()->toPlainText(), QStringLiteral("The first scene."));
        QVERIFY(!MainForm->button(QStringLiteral("ToolButton30"))->isEnabled());

        selectScene(0, 1);
        QVERIFY(!sceneText()->isReadOnly());
        QVERIFY(!padlock->isChecked());

        MainForm->session().closeProject();
        MainForm->session().open(folder);
        selectScene(0, 0);
        QVERIFY(sceneText()->isReadOnly());
        QVERIFY(padlock->isChecked());
        QVERIFY(MainForm->ListView1->row(0).marked);
        padlock->click();
        QVERIFY(!sceneText()->isReadOnly());
        QVERIFY(!MainForm->ListView1->row(0).marked);
        type(QStringLiteral("Now "));
        QVERIFY(sceneText()->toPlainText().startsWith(QStringLiteral("Now ")));
    }

    // The check mark keeps the text as it stands; the red cross goes back
    // to the newest kept version after a Yes, with what it replaced in the
    // backups, and changes nothing after a No.
    void keepAVersionAndGoBack() {
        testsupport::makeTwoSceneProject(bookFolder());
        selectScene(0, 0);
        // The scene kept its caret after what the fixture typed.
        MainForm->RichEdit1->moveCursor(QTextCursor::Start);
        const int id = shownId();
        QToolButton* keep = MainForm->button(QStringLiteral("ToolButton29"));
        QToolButton* back = MainForm->button(QStringLiteral("ToolButton30"));
        type(QStringLiteral("Kept: "));
        keep->click();
        const std::optional<backup::BackupEntry> kept =
            backup::lastKeptVersion(MainForm->session().folder(), id);
        QVERIFY(kept);
        QCOMPARE(plainOf(*backup::backupText(*kept, id)), QStringLiteral("Kept: The first scene."));

        type(QStringLiteral("Lost? "));
        {
            testsupport::BoxAnswer no(QMessageBox::No);
            back->click();
            QCOMPARE(no.count(), 1);
            QCOMPARE(no.first().caption, QStringLiteral("Warning"));
            QVERIFY(no.first().text.contains(QStringLiteral("kept on")));
        }
        QCOMPARE(sceneText()->toPlainText(), QStringLiteral("Kept: Lost? The first scene."));
        {
            testsupport::BoxAnswer yes(QMessageBox::Yes);
            back->click();
            QCOMPARE(yes.count(), 1);
        }
        QCOMPARE(shownId(), id);
        QCOMPARE(sceneText()->toPlainText(), QStringLiteral("Kept: The first scene."));
        // What it held is in the scene copies, and the kept version stays.
        bool saved = false;
        for (const backup::BackupEntry& e : backup::listBackups(MainForm->session().folder()))
            if (e.kind == backup::BackupEntry::SceneCopy && !e.kept && e.sceneId == id)
                saved = saved || plainOf(*backup::backupText(e, id)) ==
                                     QStringLiteral("Kept: Lost? The first scene.");
        QVERIFY(saved);
        QVERIFY(backup::lastKeptVersion(MainForm->session().folder(), id));
    }

    // Without a kept version the red cross goes back to the text as last
    // saved; with nothing changed since, it says so and changes nothing.
    void goBackToTheLastSavedText() {
        testsupport::makeTwoSceneProject(bookFolder());
        selectScene(0, 1);
        QToolButton* back = MainForm->button(QStringLiteral("ToolButton30"));
        {
            testsupport::BoxAnswer ok(QMessageBox::Ok);
            back->click();
            QCOMPARE(ok.count(), 1);
            QVERIFY(ok.first().text.contains(QStringLiteral("has not changed")));
        }
        type(QStringLiteral("Unsaved. "));
        testsupport::BoxAnswer yes(QMessageBox::Yes);
        back->click();
        QCOMPARE(yes.count(), 1);
        QVERIFY(yes.first().text.contains(QStringLiteral("last saved")));
        QCOMPARE(sceneText()->toPlainText(), QStringLiteral("The second scene."));
        QVERIFY(!QDir(keptFolder()).exists());
    }

    // Edit, Delete removes the selection of the focused field, here a
    // memo, and leaves the scene editor alone; then of the editor itself.
    void deleteRemovesTheFocusedSelection() {
        QVERIFY(testsupport::showActive(MainForm));
        // The memo, the scene's description, takes text while a scene is shown.
        testsupport::makeTwoSceneProject(bookFolder());
        selectScene(0, 0);
        sceneText()->setPlainText(QStringLiteral("scene text"));
        sceneText()->selectAll();
        QPlainTextEdit* memo = MainForm->Memo1;
        memo->setPlainText(QStringLiteral("a viewpoint note"));
        QTextCursor c = memo->textCursor();
        c.setPosition(1);
        c.setPosition(11, QTextCursor::KeepAnchor);
        memo->setTextCursor(c);
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        QAction* del = MainForm->action(QStringLiteral("Delete1"));
        del->trigger();
        QCOMPARE(memo->toPlainText(), QStringLiteral("a note"));
        QCOMPARE(sceneText()->toPlainText(), QStringLiteral("scene text"));
        sceneText()->setFocus();
        QTRY_VERIFY(sceneText()->hasFocus());
        QTextCursor e = sceneText()->textCursor();
        e.setPosition(5);
        e.setPosition(10, QTextCursor::KeepAnchor);
        sceneText()->setTextCursor(e);
        del->trigger();
        QCOMPARE(sceneText()->toPlainText(), QStringLiteral("scene"));
        MainForm->SceneUndo();
        QCOMPARE(sceneText()->toPlainText(), QStringLiteral("scene text"));
    }

    // Help, Check For New Version says which version this is, as the About
    // box does, and where new versions come from.
    void helpCommands() {
        testsupport::BoxAnswer ok(QMessageBox::Ok);
        MainForm->action(QStringLiteral("CheckForNewVersion1"))->trigger();
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.first().caption, QApplication::applicationDisplayName());
        const QString version = AboutForm->Label1->text().section(u'v', 1);
        QVERIFY(!version.isEmpty());
        QVERIFY2(ok.first().text.contains(QStringLiteral("Quillary ") + version),
                 qPrintable(ok.first().text));
        QVERIFY(ok.first().text.contains(QLatin1String(kReleasesPage)));
        QVERIFY(ok.first().text.contains(QStringLiteral("distribution")));
    }
};

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
