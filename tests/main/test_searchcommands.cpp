// Search through the window: the find bar and its keys, and Search and
// Replace across a project of scenes read and unread, with the notes.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>

#include "backup/backups.h"
#include "dialogs/searchreplaceform.h"
#include "editor/findbar.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "platform/statusbar.h"
#include "project/project.h"
#include "project/text.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

using testsupport::story;

namespace {

ProjectSession& session() {
    return MainForm->session();
}

// Two chapters of two scenes on disk; the first scene's "lantern" is bold.
QString makeProject(const QString& parent) {
    // Bars in a text mark its bold part and are not stored: split at them, "The |lantern| was
    // lit." gives "The ", "lantern" and " was lit.", and the parts at odd places, here "lantern",
    // are made bold. A text without bars is a single plain part.
    const QString folder = parent + QStringLiteral("/Novel");
    project::Project p;
    p.create(folder, {QStringLiteral("Novel"), {}, 2, 2, 0, 0, 0});
    const QStringList texts = {
        QStringLiteral("The |lantern| was lit."), QStringLiteral("No light here."),
        QStringLiteral("A lantern, another lantern."), QStringLiteral("Dark.")};
    // n runs on across the chapters, so the four texts land in book order: texts[2], with two
    // lanterns, becomes the first scene of the second chapter.
    int n = 0;
    for (const model::ChapterEntry& c : p.story().chapters) {
        for (const TScene& s : c.scenes) {
            QTextDocument doc;
            QTextCursor cursor(&doc);
            const QStringList parts = texts[n++].split(u'|');
            for (qsizetype i = 0; i < parts.size(); ++i) {
                // Each part starts from a fresh format; otherwise the bold of "lantern" would run
                // on into " was lit.".
                QTextCharFormat f;
                if (i % 2) f.setFontWeight(QFont::Bold);
                cursor.insertText(parts[i], f);
            }
            p.saveText(s.Id, doc);
        }
    }
    QTextDocument notes;
    notes.setPlainText(QStringLiteral("Buy a lantern."));
    // The notes are stored by the same call as a scene's text, under an identifier of their own.
    p.saveText(project::NotesId, notes);
    p.save(p.story());
    // This project object is done with the folder before the window opens it by the path returned.
    p.close();
    return folder;
}

// Positions count from 0 in the story now open, so sceneId(1, 0) is the third scene of the book.
// Both positions must exist.
int sceneId(int chapter, int scene) {
    return story().chapters()[size_t(chapter)].scenes[size_t(scene)].Id;
}

// Counts the snapshots alone, as the folder may hold backups of other kinds; each comparison adds
// 1 or 0.
int snapshots(const QString& folder) {
    int n = 0;
    for (const backup::BackupEntry& e : backup::listBackups(folder))
        n += e.kind == backup::BackupEntry::Snapshot;
    return n;
}

// Opens the dialog by its menu action and runs one search to its end, so callers can read the
// results at once. Returns null if the dialog did not open or the search did not finish within the
// wait; a search refused for a bad expression still returns the form.
TSearchReplaceForm* searchFor(const QString& text, bool regex = false) {
    MainForm->action(QStringLiteral("SearchReplace1"))->trigger();
    TSearchReplaceForm* form = MainForm->SearchReplaceForm;
    if (!form) return nullptr;
    form->FindText->setText(text);
    // Set on each search, so that a choice left from an earlier one has no effect.
    form->RegularExpressions->setChecked(regex);
    // The spy must be there before the click, or a quick search could finish unnoticed. Waiting
    // only while a search is running matters too: after a finish inside the click no further
    // signal comes, and wait() would time out.
    QSignalSpy finished(form, &TSearchReplaceForm::searchFinished);
    QTest::mouseClick(form->SearchButton, Qt::LeftButton);
    if (form->isSearching() && !finished.wait()) return nullptr;
    return form;
}

// Column 0 of the direct children in display order; deeper levels are left out.
QStringList childTexts(QTreeWidgetItem* item) {
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i) out << item->child(i)->text(0);
    return out;
}

}  // namespace

class TestSearchCommands : public testsupport::ShownWindowsTest {
    Q_OBJECT
private Q_SLOTS:
    // Ctrl+F opens the bar over the notes as well; F3 and Shift+F3 step
    // from the editor; Esc gives the editor its focus back.
    void findBarFromTheKeyboard() {
        QVERIFY(testsupport::showActive(MainForm));
        QCOMPARE(session().shownId(), project::NotesId);
        MainForm->RichEdit1->setPlainText(QStringLiteral("moth and moth and moth"));
        MainForm->RichEdit1->setFocus();
        QVERIFY(!MainForm->FindBar);  // made when first opened
        QTest::keyClick(MainForm->RichEdit1, Qt::Key_F, Qt::ControlModifier);
        editor::FindBar* bar = MainForm->FindBar;
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        // Right above the text it searches.
        QCOMPARE(bar->parentWidget(), MainForm->RichEdit1->parentWidget());
        QVERIFY(bar->geometry().bottom() < MainForm->RichEdit1->geometry().top());
        QTRY_VERIFY(bar->FindEdit->hasFocus());
        QTest::keyClicks(bar->FindEdit, QStringLiteral("moth"));
        QCOMPARE(bar->CountLabel->text(), QStringLiteral("1 of 3"));
        MainForm->RichEdit1->setFocus();
        QTest::keyClick(MainForm->RichEdit1, Qt::Key_F3);
        QCOMPARE(bar->CountLabel->text(), QStringLiteral("2 of 3"));
        QTest::keyClick(MainForm->RichEdit1, Qt::Key_F3, Qt::ShiftModifier);
        QTest::keyClick(MainForm->RichEdit1, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(bar->CountLabel->text(), QStringLiteral("3 of 3"));
        QCOMPARE(MainForm->RichEdit1->document(), session().notes());
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("moth and moth and moth"));
        bar->FindEdit->setFocus();
        QTest::keyClick(bar->FindEdit, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QTRY_VERIFY(MainForm->RichEdit1->hasFocus());
    }

    // Results by chapter and scene in book order, the notes last, each
    // match in its context with the match in bold; scenes not yet read
    // and a scene being edited alike. Replace Selected takes a snapshot,
    // replaces only the checked matches keeping their format, one undo step
    // per scene.
    void searchAndReplaceAcrossTheProject() {
        QTemporaryDir dir;
        session().begin();
        const QString folder = makeProject(dir.path());
        QVERIFY(MainForm->OpenProject(folder));
        // The third scene is open and edited; the others are unread.
        MainForm->ListView2->setRowSelected(1, true);
        MainForm->ListView1->setRowSelected(0, true);
        QCOMPARE(session().shownId(), sceneId(1, 0));
        QTextCursor(MainForm->RichEdit1->document()).insertText(QStringLiteral("Old "));
        QVERIFY(!session().loadedDocument(sceneId(0, 0)));

        TSearchReplaceForm* form = searchFor(QStringLiteral("lantern"));
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Search and Replace"));
        QTreeWidget* results = form->Results;
        QCOMPARE(results->topLevelItemCount(), 3);
        const auto& chapters = story().chapters();
        QCOMPARE(results->topLevelItem(0)->text(0), chapters[0].chapter.Name);
        QCOMPARE(results->topLevelItem(1)->text(0), chapters[1].chapter.Name);
        QCOMPARE(results->topLevelItem(2)->text(0), QStringLiteral("Notes (1)"));
        QCOMPARE(childTexts(results->topLevelItem(0)),
                 QStringList{chapters[0].scenes[0].Name + " (1)"});
        QCOMPARE(childTexts(results->topLevelItem(1)),
                 QStringList{chapters[1].scenes[0].Name + " (2)"});
        QTreeWidgetItem* edited = results->topLevelItem(1)->child(0);
        QCOMPARE(childTexts(edited), (QStringList{"Old A lantern, another lantern.",
                                                  "Old A lantern, another lantern."}));
        QCOMPARE(edited->child(1)->data(0, TSearchReplaceForm::HtmlRole).toString(),
                 QStringLiteral("Old A lantern, another <b>lantern</b>."));
        QCOMPARE(edited->child(1)->checkState(0), Qt::Checked);
        QVERIFY(form->Status->text().contains(QStringLiteral("4 matches in 3 texts")));

        // Double-clicking a match shows it in the editor.
        QTreeWidgetItem* first = results->topLevelItem(0)->child(0)->child(0);
        Q_EMIT results->itemActivated(first, 0);
        QCOMPARE(session().shownId(), sceneId(0, 0));
        QCOMPARE(MainForm->RichEdit1->textCursor().selectedText(), QStringLiteral("lantern"));

        edited->child(1)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(edited->checkState(0), Qt::PartiallyChecked);
        form->ReplaceText->setText(QStringLiteral("lamp"));
        const int before = snapshots(folder);
        QVERIFY(form->ReplaceSelectedButton->isEnabled());
        QTest::mouseClick(form->ReplaceSelectedButton, Qt::LeftButton);
        QCOMPARE(form->Status->text(), QStringLiteral("Replaced 3 matches."));
        // The window says so too, after the snapshot taken before it.
        QCOMPARE(MainForm->StatusBar1->panelText(0), QStringLiteral("Replaced 3 matches."));
        QCOMPARE(results->topLevelItemCount(), 0);

        // The snapshot holds the texts as they were, the typed edit included.
        QCOMPARE(snapshots(folder), before + 1);
        const backup::BackupEntry snapshot = backup::listBackups(folder).front();
        QCOMPARE(project::plainText(*backup::backupText(snapshot, sceneId(1, 0))),
                 QStringLiteral("Old A lantern, another lantern."));

        QTextDocument* one = session().document(sceneId(0, 0));
        QCOMPARE(one->toPlainText(), QStringLiteral("The lamp was lit."));
        QTextCursor inLamp(one);
        inLamp.setPosition(6);
        QCOMPARE(inLamp.charFormat().fontWeight(), int(QFont::Bold));
        QTextDocument* three = session().document(sceneId(1, 0));
        QCOMPARE(three->toPlainText(), QStringLiteral("Old A lamp, another lantern."));
        QCOMPARE(session().notes()->toPlainText(), QStringLiteral("Buy a lamp."));
        QCOMPARE(session().document(sceneId(0, 1))->toPlainText(),
                 QStringLiteral("No light here."));

        // One undo step per scene takes its replacements back.
        one->undo();
        QCOMPARE(one->toPlainText(), QStringLiteral("The lantern was lit."));
        three->undo();
        QCOMPARE(three->toPlainText(), QStringLiteral("Old A lantern, another lantern."));
        form->close();
        session().closeProject();  // before its folder goes
    }

    // A locked scene keeps its text through a replace; the others change.
    void replaceLeavesLockedScenes() {
        QTemporaryDir dir;
        session().begin();
        const QString folder = makeProject(dir.path());
        QVERIFY(MainForm->OpenProject(folder));
        story().setSceneLocked(sceneId(0, 0), true);
        TSearchReplaceForm* form = searchFor(QStringLiteral("lantern"));
        QVERIFY(form);
        form->ReplaceText->setText(QStringLiteral("lamp"));
        QTest::mouseClick(form->ReplaceSelectedButton, Qt::LeftButton);
        QCOMPARE(session().document(sceneId(0, 0))->toPlainText(),
                 QStringLiteral("The lantern was lit."));
        QCOMPARE(session().document(sceneId(1, 0))->toPlainText(),
                 QStringLiteral("A lamp, another lamp."));
        form->close();
        session().closeProject();  // before its folder goes
    }

    // A bad regular expression is said in the dialog, as typed and on
    // searching; nothing is listed.
    void badRegexIsSaidInline() {
        // The group is never closed. The form must come back even though no search runs.
        TSearchReplaceForm* form = searchFor(QStringLiteral("lan(tern"), true);
        QVERIFY(form);
        QVERIFY2(form->Status->text().contains(QStringLiteral("not valid")),
                 qPrintable(form->Status->text()));
        QCOMPARE(form->Results->topLevelItemCount(), 0);
        QVERIFY(!form->ReplaceSelectedButton->isEnabled());
        QTest::keyClick(form->FindText, Qt::Key_Backspace);
        form->FindText->setText(QString());
        // Typed without pressing Search: the unclosed "[" has to be reported from the typing
        // alone.
        QTest::keyClicks(form->FindText, QStringLiteral("a[b"));
        QVERIFY(form->Status->text().contains(QStringLiteral("not valid")));
        form->close();
    }
};

// The tests use widgets, so the main function has to create a full QApplication.
QTEST_MAIN(TestSearchCommands)
#include "test_searchcommands.moc"
