// The chapter and scene lines the View page puts above the shown scene's
// text: drawn over the editor, never part of the scene.

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "config/configform.h"
#include "config/settingsstore.h"
#include "editor/sceneheading.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "platform/textedit.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

using testsupport::selectScene;
using testsupport::story;

namespace {

void setOptions(bool chapterNumber, bool chapterDesc, bool sceneNumber, bool sceneDesc) {
    MainForm->configuration().update([&](settings::Settings& s) {
        s.viewChapterShow = chapterNumber;
        s.viewChapterDesc = chapterDesc;
        s.viewSceneShow = sceneNumber;
        s.viewSceneDesc = sceneDesc;
    });
}

// Two chapters; the second, "Arrival", has two scenes with descriptions.
void makeStory(const QString& folder) {
    MainForm->StartProjects();
    MainForm->session().newProject(folder, {});
    while (!story().chapters().empty())
        story().deleteChapters({story().chapters().front().chapter.Id});
    const QList<int> chapters = story().addChapters(2);
    story().rename(chapters[1], QStringLiteral("Arrival"));
    story().setShortDesc(chapters[1], QStringLiteral("The <b>train</b> comes in"));
    const QList<int> scenes = story().addScenes(chapters[1], 2);
    story().rename(scenes[0], QStringLiteral("Platform"));
    story().setShortDesc(scenes[0], QStringLiteral("Ana waits"));
    story().rename(scenes[1], QStringLiteral("Station"));
    story().setShortDesc(scenes[1], QStringLiteral("  "));
}

// The story made with every option off, its scene "Station" shown.
const editor::SceneHeading* showStationWithoutOptions(const QTemporaryDir& dir) {
    makeStory(dir.filePath(QStringLiteral("Book")));
    setOptions(false, false, false, false);
    selectScene(1, 1);
    return MainForm->sceneHeading();
}

}  // namespace

class TestSceneHeading : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    // Each test starts from the default settings.
    void init() { QFile::remove(config::SettingsStore::path()); }

    void linesFollowTheOptions_data() {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QList<bool>>("options");
        QTest::addColumn<QStringList>(
            "lines");  // chapter title, description, scene title, description
        const QList<bool> all{true, true, true, true};
        QTest::newRow("all off") << 0 << QList<bool>{false, false, false, false}
                                 << QStringList{{}, {}, {}, {}};
        QTest::newRow("all on, first scene")
            << 0 << all
            << QStringList{"2. Arrival", "The <b>train</b> comes in", "1. Platform", "Ana waits"};
        // The chapter's lines head its first scene only; a blank description
        // makes no line.
        QTest::newRow("all on, second scene") << 1 << all << QStringList{{}, {}, "2. Station", {}};
        QTest::newRow("chapter description only")
            << 0 << QList<bool>{false, true, false, false}
            << QStringList{{}, "The <b>train</b> comes in", {}, {}};
        QTest::newRow("scene number only") << 0 << QList<bool>{false, false, true, false}
                                           << QStringList{{}, {}, "1. Platform", {}};
    }
    void linesFollowTheOptions() {
        QFETCH(int, scene);
        QFETCH(QList<bool>, options);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        testsupport::FreshWindows windows;
        makeStory(dir.filePath(QStringLiteral("Book")));
        setOptions(options[0], options[1], options[2], options[3]);
        selectScene(1, scene);
        QTest::keyClicks(MainForm->RichEdit1, QStringLiteral("Text."));
        const editor::SceneHeading* heading = MainForm->sceneHeading();
        QCOMPARE(heading->heading(), (editor::HeadingText{lines[0], lines[1], lines[2], lines[3]}));
        const bool shown = !lines.join(QString()).isEmpty();
        QCOMPARE(heading->isVisibleTo(MainForm), shown);
        // Never part of the scene: its text and word count are what was typed.
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("Text."));
        QCOMPARE(story().findScene(MainForm->session().shownId())->Words, 1);
        // The text starts below the heading, not under it.
        const int top = MainForm->RichEdit1->viewport()->geometry().top();
        if (shown) {
            QVERIFY(heading->height() > 0);
            QCOMPARE(top, heading->geometry().bottom() + 1);
            // Markup in a description is shown as typed.
            if (!lines[1].isEmpty()) QVERIFY(heading->text().contains("&lt;b&gt;train"));
        } else {
            QCOMPARE(top, MainForm->RichEdit1->frameWidth());
        }
    }

    // Options, names and order changed while a scene is shown reach the
    // heading at once; the notes have none.
    void followsChanges() {
        QTemporaryDir dir;
        testsupport::FreshWindows windows;
        const editor::SceneHeading* heading = showStationWithoutOptions(dir);
        QVERIFY(heading->heading().isEmpty());
        MainForm->configuration().update([](settings::Settings& s) { s.viewSceneShow = true; });
        QCOMPARE(heading->heading().sceneTitle, QStringLiteral("2. Station"));
        const int station = MainForm->session().shownId();
        story().rename(station, QStringLiteral("Depot"));
        QCOMPARE(heading->heading().sceneTitle, QStringLiteral("2. Depot"));
        // Moved to the front of its chapter: now its first scene.
        MainForm->configuration().update([](settings::Settings& s) { s.viewChapterShow = true; });
        story().moveScenes({station}, story().chapters()[1].scenes.front().Id);
        selectScene(1, 0);
        QCOMPARE(MainForm->session().shownId(), station);
        QCOMPARE(heading->heading().sceneTitle, QStringLiteral("1. Depot"));
        QCOMPARE(heading->heading().chapterTitle, QStringLiteral("2. Arrival"));
        MainForm->ListView1->clearSelection();
        QVERIFY(heading->heading().isEmpty());
        QVERIFY(!heading->isVisibleTo(MainForm));
    }

    // The configuration dialog edits a copy: what Cancel leaves never reaches
    // the heading, what OK applies reaches it at once (and the file).
    void followsTheDialogsOkNotItsCancel() {
        QTemporaryDir dir;
        testsupport::FreshWindows windows;
        const editor::SceneHeading* heading = showStationWithoutOptions(dir);
        // Each opening shows what is in force; the button is pressed whatever
        // it shows, so a failure cannot leave the dialog open.
        QList<bool> shownTicked;
        const auto tickSceneNumberAndPress = [&](QPushButton* TConfigForm::*button) {
            testsupport::DialogAnswer answer([&, button](QWidget* modal) {
                auto* form = qobject_cast<TConfigForm*>(modal);
                if (!form) {
                    modal->close();
                    return;
                }
                shownTicked << form->CheckBox2->isChecked();
                form->CheckBox2->setChecked(true);
                form->SpinEdit3->setValue(20);
                QTest::mouseClick(form->*button, Qt::LeftButton);
            });
            MainForm->action(QStringLiteral("Configuration1"))->trigger();
            return answer.seen();
        };
        QVERIFY(tickSceneNumberAndPress(&TConfigForm::Button2));
        QVERIFY(heading->heading().isEmpty());
        QVERIFY(!MainForm->configuration().current().viewSceneShow);
        QCOMPARE(MainForm->configuration().current().h3Size, 10);
        QVERIFY(tickSceneNumberAndPress(&TConfigForm::Button1));
        QCOMPARE(shownTicked, (QList<bool>{false, false}));
        QCOMPARE(heading->heading().sceneTitle, QStringLiteral("2. Station"));
        QCOMPARE(MainForm->configuration().current().h3Size, 20);
        QVERIFY(config::SettingsStore::read(config::SettingsStore::path()).viewSceneShow);
    }
};

QTEST_MAIN(TestSceneHeading)
#include "test_sceneheading.moc"
