// The scene details strip under the editor: bound to the scene shown (its
// viewpoint, date, time, "when" and description), saved with the project,
// empty and disabled for the notes, and the date picker inside the strip
// at any window size.

#include <QCalendarWidget>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/calendarpicker.h"
#include "platform/panel.h"
#include "platform/textedit.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

namespace {

int characterNamed(const QString& name) {
    model::Story& story = testsupport::story();
    int id = story.addCharacter();
    TCharacter c = *story.findCharacter(id);
    c.ShortName = name;
    story.updateCharacters({c});
    return id;
}

const TSceneDetails& detailsOf(int sceneId) {
    return testsupport::story().findScene(sceneId)->Details;
}

// What the strip shows, one field after another.
QStringList shown() {
    return {MainForm->ComboBox1->currentText(), MainForm->SceneWhen->text(),
            MainForm->CalendarPicker1->date().toString(Qt::ISODate), MainForm->SceneTime->text(),
            MainForm->Memo1->toPlainText()};
}

void pickDate(const QDate& date) {
    auto* button = MainForm->CalendarPicker1->findChild<QToolButton*>();
    QTest::mouseClick(button, Qt::LeftButton);
    auto* calendar = MainForm->CalendarPicker1->findChild<QCalendarWidget*>();
    QVERIFY(calendar);
    Q_EMIT calendar->clicked(date);
}

}  // namespace

class TestSceneStrip : public testsupport::ShownWindowsTest {
    Q_OBJECT
private Q_SLOTS:
    void placeholdersAreNoValues() {
        QCOMPARE(MainForm->ComboBox1->currentText(), QString());
        QCOMPARE(MainForm->Memo1->toPlainText(), QString());
        QCOMPARE(MainForm->Panel12->caption(), QString());
        QCOMPARE(MainForm->CalendarPicker1->hint(), QStringLiteral("select a date"));
    }

    // Edited in one scene, empty in another, back when it is shown again,
    // and still there after the project was closed and opened.
    void boundToTheShownScene() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Novel"));
        testsupport::makeTwoSceneProject(folder);
        model::Story& story = testsupport::story();
        const int ann = characterNamed(QStringLiteral("Ann"));
        characterNamed(QStringLiteral("Bert"));
        const int first = story.chapters()[0].scenes[0].Id;

        testsupport::selectScene(0, -1);
        for (QWidget* w : std::initializer_list<QWidget*>{MainForm->ComboBox1, MainForm->Memo1,
                                                          MainForm->CalendarPicker1,
                                                          MainForm->SceneWhen, MainForm->SceneTime})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));  // the notes are shown

        testsupport::selectScene(0, 0);
        QVERIFY(MainForm->Memo1->isEnabled());
        QCOMPARE(shown(), (QStringList{"", "", "", "", ""}));
        MainForm->ComboBox1->setFocus();
        QTest::keyClicks(MainForm->ComboBox1->lineEdit(), QStringLiteral("ann"));
        QTest::keyClick(MainForm->ComboBox1->lineEdit(), Qt::Key_Return);
        QCOMPARE(detailsOf(first).Viewpoint, ann);
        pickDate(QDate(2025, 3, 1));
        QTest::keyClicks(MainForm->SceneTime, QStringLiteral("9:05"));
        QTest::keyClicks(MainForm->SceneWhen, QStringLiteral("Day 4"));
        QTest::keyClicks(MainForm->Memo1, QStringLiteral("Ann meets the ferryman."));
        const TSceneDetails edited{ann, QDate(2025, 3, 1), QTime(9, 5), QStringLiteral("Day 4"),
                                   QStringLiteral("Ann meets the ferryman.")};
        QVERIFY(detailsOf(first) == edited);

        testsupport::selectScene(0, 1);
        QCOMPARE(shown(), (QStringList{"", "", "", "", ""}));
        testsupport::selectScene(0, 0);
        const QStringList values{"Ann", "Day 4", "2025-03-01", "09:05", "Ann meets the ferryman."};
        QCOMPARE(shown(), values);

        // The description typed is one step of the outline's history.
        MainForm->OutlineUndo();
        QCOMPARE(MainForm->Memo1->toPlainText(), QString());
        MainForm->OutlineRedo();
        QCOMPARE(MainForm->Memo1->toPlainText(), QStringLiteral("Ann meets the ferryman."));

        // The notes: empty and disabled.
        testsupport::selectScene(0, -1);
        QCOMPARE(shown(), (QStringList{"", "", "", "", ""}));
        QVERIFY(!MainForm->ComboBox1->isEnabled());

        MainForm->session().closeProject();
        QVERIFY(MainForm->OpenProject(folder));
        QVERIFY(testsupport::story().findScene(first)->Details == edited);
        testsupport::selectScene(0, 0);
        QCOMPARE(shown(), values);
        MainForm->session().closeProject();  // while its folder is there
    }

    // The viewpoint box lists the characters by short name, sorted, after
    // an empty entry for none; typing filters them; a rename follows, a
    // delete clears, a name of no character is not taken.
    void viewpointFollowsTheBible() {
        model::Story& story = testsupport::story();
        story.addScenes(story.addChapters(1).front(), 1);
        const int zoe = characterNamed(QStringLiteral("Zoe"));
        characterNamed(QStringLiteral("Abel"));
        characterNamed(QStringLiteral("Mara"));
        testsupport::selectScene(0, 0);
        const int scene = story.chapters()[0].scenes[0].Id;
        QComboBox* box = MainForm->ComboBox1;
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        QCOMPARE(items, (QStringList{"", "Abel", "Mara", "Zoe"}));

        box->setFocus();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("a"));
        QCOMPARE(box->completer()->completionCount(), 2);  // Abel, Mara
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("Nobody"));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(detailsOf(scene).Viewpoint, -1);
        QCOMPARE(box->currentText(), QString());

        box->setCurrentIndex(box->findText(QStringLiteral("Zoe")));
        Q_EMIT box->activated(box->currentIndex());
        QCOMPARE(detailsOf(scene).Viewpoint, zoe);

        TCharacter c = *story.findCharacter(zoe);
        c.ShortName = QStringLiteral("Chloe");
        story.updateCharacters({c});
        QCOMPARE(box->currentText(), QStringLiteral("Chloe"));
        QCOMPARE(detailsOf(scene).Viewpoint, zoe);

        story.deleteCharacters({zoe});
        QCOMPARE(detailsOf(scene).Viewpoint, -1);
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(box->findText(QStringLiteral("Chloe")), -1);
    }

    // The picker is part of the strip: same place at every window size.
    void resizeKeepsThePickerInside_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(1600, 1000);
        QTest::newRow("smaller") << QSize(800, 500);
    }
    void resizeKeepsThePickerInside() {
        QFETCH(QSize, size);
        const QRect place = MainForm->CalendarPicker1->geometry();
        MainForm->resize(size);
        QTRY_COMPARE(MainForm->size(), size);
        QCOMPARE(MainForm->CalendarPicker1->parentWidget(), MainForm->Panel12);
        QCOMPARE(MainForm->CalendarPicker1->geometry(), place);
        QVERIFY(MainForm->Panel12->rect().contains(place));
    }
};

QTEST_MAIN(TestSceneStrip)
#include "test_scenestrip.moc"
