// A project under version control: two copies that edited scenes of
// different chapters merge with git without a conflict, and the merged
// project opens with both edits.

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "model/story.h"
#include "project/project.h"
#include "project/text.h"
#include "tests/project/projectfixture.h"

namespace {

// Runs git in `folder`; the output when it fails, for the message.
bool git(const QString& folder, const QStringList& arguments, QString* output = nullptr) {
    QProcess p;
    p.setWorkingDirectory(folder);
    // Git writes its error messages to stderr; merging the channels puts them in the text that is
    // logged and handed back.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("git"), arguments);
    p.waitForFinished(60000);
    const QString out = QString::fromUtf8(p.readAll());
    // Filled on success as well as on failure, because the check for unmerged paths below reads
    // the output of a command that succeeded.
    if (output) *output = out;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qInfo("git %s: %s", qPrintable(arguments.join(u' ')), qPrintable(out));
        return false;
    }
    return true;
}

// Types `words` at the end of the first scene of a chapter and saves, the
// way the window does: the text, then the index with the story's counts.
void typeInto(const QString& folder, size_t chapter, const QString& words) {
    project::Project p;
    p.open(folder);
    model::Story story(7);
    story.load(p.story());
    // `chapter` counts from 0, and that chapter must exist and have at least one scene.
    const int id = story.chapters()[chapter].scenes.front().Id;
    QTextDocument document;
    p.loadText(id, &document);
    // A new cursor stands at position 0, so the words land before the existing text: "Dawn " turns
    // "one two three" into "Dawn one two three". That is why callers pass a trailing space.
    QTextCursor(&document).insertText(words);
    // Counted after the insertion and set before `story.data()` is saved, so that the index
    // carries the new count, 4 in the example above.
    story.setSceneWords(id, project::countWords(document.toPlainText()));
    p.saveText(id, document);
    p.save(story.data());
    // Callers run `git add` as soon as this returns, so the files must be complete by then.
    p.waitForWrites();
    p.close();
}

}  // namespace

class TestProjectMerge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { projecttest::init(); }

    void editsOfDifferentChaptersMerge() {
        if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty())
            QSKIP("git is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("Novel"));
        {
            project::Project p;
            // Three chapters of two scenes; with three words in each scene, a chapter starts at 6
            // words.
            p.create(folder, {QStringLiteral("Novel"), QStringLiteral("Me"), 3, 2, 0, 0, 0});
            model::Story story(7);
            story.load(p.story());
            // Words already counted, so that the totals after them are not 0.
            for (const model::ChapterEntry& c : p.story().chapters)
                for (const TScene& s : c.scenes) {
                    QTextDocument document;
                    document.setPlainText(QStringLiteral("one two three"));
                    story.setSceneWords(s.Id, 3);
                    p.saveText(s.Id, document);
                }
            p.save(story.data());
            p.waitForWrites();
            p.close();
        }
        // Given on the command line so that commits work on a machine with no git user configured.
        // `-c` options must come before the subcommand, hence `identity +` in front.
        const QStringList identity{QStringLiteral("-c"), QStringLiteral("user.name=Test"),
                                   QStringLiteral("-c"),
                                   QStringLiteral("user.email=test@example.invalid")};
        // `git commit` fails when nothing is staged, so this also fails if an edit left the folder
        // unchanged.
        const auto commit = [&](const QString& message) {
            return git(folder, {QStringLiteral("add"), QStringLiteral("-A")}) &&
                   git(folder,
                       identity + QStringList{QStringLiteral("commit"), QStringLiteral("-q"),
                                              QStringLiteral("-m"), message});
        };
        QVERIFY(git(folder, {QStringLiteral("init"), QStringLiteral("-q")}));
        // Naming the branch makes the later checkout independent of git's default branch name.
        QVERIFY(git(folder, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"),
                             QStringLiteral("base")}));
        QVERIFY(commit(QStringLiteral("The novel")));

        QVERIFY(git(folder, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"),
                             QStringLiteral("first")}));
        typeInto(folder, 0, QStringLiteral("Dawn "));
        QVERIFY(commit(QStringLiteral("Chapter 1")));
        // Starting from `base` takes the first edit out of the folder again, so the two branches
        // diverge and the merge has to combine them instead of fast-forwarding.
        QVERIFY(git(folder, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"),
                             QStringLiteral("second"), QStringLiteral("base")}));
        typeInto(folder, 1, QStringLiteral("Dusk falls "));
        QVERIFY(commit(QStringLiteral("Chapter 2")));

        QString output;
        // The merge creates a commit, so it needs the identity too; `--no-edit` keeps git from
        // opening an editor for the message.
        QVERIFY2(git(folder,
                     identity + QStringList{QStringLiteral("merge"), QStringLiteral("-q"),
                                            QStringLiteral("--no-edit"), QStringLiteral("first")},
                     &output),
                 qPrintable(output));
        // The filter `U` lists only unmerged paths, so empty output means no conflict is left.
        QVERIFY(git(folder,
                    {QStringLiteral("diff"), QStringLiteral("--name-only"),
                     QStringLiteral("--diff-filter=U")},
                    &output));
        QCOMPARE(output, QString());

        project::Project p;
        p.open(folder);
        QCOMPARE(p.problems(), QStringList());
        model::Story story(7);
        story.load(p.story());
        const auto& chapters = story.chapters();
        const auto text = [&p](int id) {
            QTextDocument document;
            p.loadText(id, &document);
            return document.toPlainText();
        };
        QCOMPARE(text(chapters[0].scenes[0].Id), QStringLiteral("Dawn one two three"));
        QCOMPARE(text(chapters[1].scenes[0].Id), QStringLiteral("Dusk falls one two three"));
        QCOMPARE(text(chapters[2].scenes[0].Id), QStringLiteral("one two three"));
        QCOMPARE(chapters[0].scenes[0].Words, 4);
        QCOMPARE(chapters[1].scenes[0].Words, 5);
        // Totals run on from chapter to chapter: 4 + 3 = 7, then 5 + 3 = 8 more, then 3 + 3 = 6
        // more, giving 7, 15 and 21. Neither branch alone gives these: the first edit by itself
        // makes 7, 13, 19 and the second 6, 14, 20.
        QCOMPARE(chapters[0].chapter.Total, 7);
        QCOMPARE(chapters[1].chapter.Total, 7 + 8);
        QCOMPARE(chapters[2].chapter.Total, 7 + 8 + 6);
    }
};

QTEST_MAIN(TestProjectMerge)
#include "test_projectmerge.moc"
