// An import added to the open project: its chapters after the last one as
// one step of the outline history, their texts saved with the project, the
// bible records beside the author's own.

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "import/importer.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "project/inspect.h"
#include "project/project.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

namespace {

// Takes a planned import through the main window into an open project and checks it in the
// outline, in the session's documents and on disk. The two helpers read the live state afresh at
// each call, chapter names from the story and scene text from the session, so the same checks can
// be repeated after undo, redo and reopening.
QStringList chapterNames() {
    QStringList names;
    for (const model::ChapterEntry& c : testsupport::story().chapters()) names << c.chapter.Name;
    return names;
}

// The text of the scene named `name`, as the session holds it.
QString textOf(const QString& name) {
    // The first scene with the name wins, so a name looked up here should be unique in the
    // project.
    for (const model::ChapterEntry& c : testsupport::story().chapters())
        for (const TScene& s : c.scenes)
            if (s.Name == name) return MainForm->session().document(s.Id)->toPlainText();
    return QStringLiteral("(no scene %1)").arg(name);
}

}  // namespace

// One test carries a single project through every stage, and each stage starts from the state the
// one before it left, so the steps cannot be reordered.
class TestImportInto : public testsupport::ShownWindowsTest {
    Q_OBJECT
private Q_SLOTS:
    void addedAfterTheLastChapterAsOneStep() {
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("mine"));
        testsupport::makeTwoSceneProject(folder);
        const QStringList before = chapterNames();
        const importer::Plan plan = importer::plan(
            {QStringLiteral(FIXTURES "/peers/Lighthouse.scriv")}, importer::SplitRule::Auto);

        const QStringList imported{"Prologue", "Chapter One: The Keeper"};
        const QStringList said = MainForm->AddImported(plan);
        QVERIFY2(said.join(u'\n').contains(QStringLiteral("2 chapter(s), 3 scene(s), 49 words")),
                 qPrintable(said.join(u'\n')));
        // Comparing the joined lists checks the order and the count together, and that the
        // author's own chapters kept their place.
        QCOMPARE(chapterNames(), before + imported);
        QVERIFY(textOf(QStringLiteral("The Harbour")).startsWith(QStringLiteral("She walked")));
        QCOMPARE(testsupport::story().characters().back().FullName, QStringLiteral("Mara"));
        // Kept to compare after the redo, which has to bring back the chapter's total as well as
        // its name.
        const int words = testsupport::story().chapters().back().chapter.Total;

        // A single undo must remove both chapters; had each been its own step, one would remain.
        MainForm->OutlineUndo();
        QCOMPARE(chapterNames(), before);
        MainForm->OutlineRedo();
        QCOMPARE(chapterNames().size(), before.size() + 2);
        QCOMPARE(testsupport::story().chapters().back().chapter.Total, words);
        // Retried while events are processed, so the text may arrive a little after the redo
        // itself.
        QTRY_VERIFY(textOf(QStringLiteral("The Harbour")).startsWith(QStringLiteral("She walked")));

        // Saved, the texts are the project's: read back from its folder.
        MainForm->Save1Click();
        // Closed before the check and the reopening, so what follows comes from the folder and not
        // from documents still in memory.
        MainForm->session().closeProject();
        QVERIFY2(project::checkProject(folder).isEmpty(),
                 qPrintable(project::checkProject(folder).join(u'\n')));
        QVERIFY(MainForm->OpenProject(folder));
        QCOMPARE(chapterNames(), before + imported);
        QVERIFY(textOf(QStringLiteral("The Harbour")).contains(QStringLiteral("[Drawn by her")));
        // The id is taken again from the reopened story; the scene's text shows the import left
        // the author's own writing alone.
        const int first = testsupport::story().chapters().front().scenes.front().Id;
        QCOMPARE(MainForm->session().document(first)->toPlainText(),
                 QStringLiteral("The first scene."));
        MainForm->session().closeProject();
    }
};

QTEST_MAIN(TestImportInto)
#include "test_importinto.moc"
