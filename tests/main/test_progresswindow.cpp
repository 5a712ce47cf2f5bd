// Goals and progress in the window: the words in the status bar as the
// author types, the project's goal and deadline through Project Options,
// scene goals in Manage Scenes (with undo), and the Statistics window's
// figures from a log on disk.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "config/settingsstore.h"
#include "dialogs/manageforms.h"
#include "dialogs/projectform.h"
#include "dialogs/statisticsform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "project/progresslog.h"
#include "session/projectsession.h"
#include "tests/support/testsupport.h"

using testsupport::selectScene;
using testsupport::story;

namespace {

const QDateTime kNow(QDate(2027, 1, 4), QTime(10, 0));

// A window on a new two-scene project whose words are dated by a fixed clock.
struct Window {
    QTemporaryDir temp;
    testsupport::FreshWindows windows;
    QString folder = temp.filePath(QStringLiteral("Book"));
    Window() {
        MainForm->session().progress()->setClock([] { return kNow; });
        testsupport::makeTwoSceneProject(folder);
    }
};

// Types at the end of the scene's text.
void typeAtEnd(const QString& text) {
    QTextCursor cursor = MainForm->RichEdit1->textCursor();
    cursor.movePosition(QTextCursor::End);
    MainForm->RichEdit1->setTextCursor(cursor);
    testsupport::type(text);
}

QString dot(const QString& a, const QString& b, const QString& c) {
    return QStringList{a, b, c}.join(QStringLiteral(" \u00b7 "));
}

}  // namespace

class TestProgressWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    void init() { QFile::remove(config::SettingsStore::path()); }

    // A lasting panel of its own: passing news in the first panel leaves it.
    void statusBarCountsTheWords() {
        Window w;
        QLabel* label = MainForm->ProgressLabel;
        QCOMPARE(label->parentWidget(), MainForm->StatusBar1);
        // The two scenes' six words were typed today, in this session.
        QCOMPARE(label->text(), dot("Book 6 words", "Session +6", "Today 6"));
        MainForm->configuration().update([](settings::Settings& s) { s.dailyGoal = 1000; });
        selectScene(0, 0);
        typeAtEnd(QStringLiteral(" More words here"));
        QCOMPARE(label->text(), dot("Book 9 words", "Session +9", "Today 9 / 1,000"));
        MainForm->StatusBar1->flash(QStringLiteral("Saved"));
        QVERIFY(label->isVisibleTo(MainForm));
        QCOMPARE(label->text(), dot("Book 9 words", "Session +9", "Today 9 / 1,000"));
        // Deleting them takes them off again.
        QTextCursor cursor = MainForm->RichEdit1->textCursor();
        cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor, 3);
        cursor.removeSelectedText();
        QCOMPARE(label->text(), dot("Book 6 words", "Session +6", "Today 6 / 1,000"));
    }

    void projectGoalThroughOptions() {
        Window w;
        testsupport::DialogAnswer answer([](QWidget* modal) {
            auto* form = qobject_cast<TProjectForm*>(modal);
            QVERIFY(form);
            QCOMPARE(form->GoalEdit->value(), 0);
            QVERIFY(!form->DeadlineBox->isChecked());
            QVERIFY(!form->DeadlineEdit->isEnabled());
            form->GoalEdit->setValue(80000);
            form->DeadlineBox->setChecked(true);
            QVERIFY(form->DeadlineEdit->isEnabled());
            form->DeadlineEdit->setDate(QDate(2027, 3, 31));
            form->Button2->click();
        });
        MainForm->action(QStringLiteral("Options1"))->trigger();
        QVERIFY(answer.seen());
        MainForm->session().save();
        // Kept with the project: back after it is opened again.
        MainForm->session().closeProject();
        MainForm->session().open(w.folder);
        QCOMPARE(MainForm->session().settings().wordGoal, 80000);
        QCOMPARE(MainForm->session().settings().deadline, QDate(2027, 3, 31));
        // And shown again; unchecking the deadline drops it.
        testsupport::DialogAnswer again([](QWidget* modal) {
            auto* form = qobject_cast<TProjectForm*>(modal);
            QCOMPARE(form->GoalEdit->value(), 80000);
            QVERIFY(form->DeadlineBox->isChecked());
            QCOMPARE(form->DeadlineEdit->date(), QDate(2027, 3, 31));
            form->DeadlineBox->setChecked(false);
            form->Button2->click();
        });
        MainForm->action(QStringLiteral("Options1"))->trigger();
        QVERIFY(again.seen());
        QVERIFY(!MainForm->session().settings().deadline.isValid());
        QCOMPARE(MainForm->session().settings().wordGoal, 80000);
    }

    void sceneGoalInManageScenes() {
        Window w;
        selectScene(0, 0);
        testsupport::DialogAnswer answer([](QWidget* modal) {
            auto* form = qobject_cast<TScenesForm*>(modal);
            QVERIFY(form);
            QTableWidget* table = form->Table;
            QCOMPARE(table->horizontalHeaderItem(TOutlineTableForm::GoalColumn)->text(),
                     QStringLiteral("Goal"));
            QCOMPARE(table->item(1, TOutlineTableForm::GoalColumn)->data(Qt::EditRole).toInt(), 0);
            table->item(1, TOutlineTableForm::GoalColumn)->setData(Qt::EditRole, 1200);
            form->Button1->click();
        });
        MainForm->action(QStringLiteral("ManageScenes1"))->trigger();
        QVERIFY(answer.seen());
        const auto goal = [] { return story().chapters().front().scenes.at(1).Goal; };
        QCOMPARE(goal(), 1200);
        story().undo();
        QCOMPARE(goal(), 0);
        story().redo();
        QCOMPARE(goal(), 1200);
        MainForm->session().save();
        MainForm->session().closeProject();
        MainForm->session().open(w.folder);
        QCOMPARE(goal(), 1200);
    }

    // From a log on disk: the streaks, the pace the deadline needs, the
    // words of the days in the range chosen and each chapter's words.
    void statisticsFromTheLog() {
        Window w;
        MainForm->session().closeProject();
        QCOMPARE(project::writeProgressLog(
                     w.folder, project::parseProgressLog("2026-10-01 5000\n"
                                                         "2026-12-28 300\n2026-12-29 200\n"
                                                         "2027-01-01 100\n2027-01-02 100\n"
                                                         "2027-01-03 50\n")
                                   .days),
                 QString());
        QFile log(w.folder + QStringLiteral("/progress.log"));
        QVERIFY(log.open(QIODevice::Append));
        log.write("not a day\n");
        log.close();
        MainForm->session().open(w.folder);
        QVERIFY(MainForm->StatusBar1->panelText(0).contains(QStringLiteral("no day's count")));
        project::ProjectSettings settings = MainForm->session().settings();
        settings.wordGoal = 2006;               // 2,000 to go from the book's six words
        settings.deadline = QDate(2027, 1, 7);  // four days, today included
        MainForm->session().setSettings(settings);
        selectScene(0, 1);
        typeAtEnd(QStringLiteral(" Two more"));  // today's words
        MainForm->action(QStringLiteral("Statistics1"))->trigger();
        TStatisticsForm* form = MainForm->statisticsForm();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->CurrentStreakLabel->text(), QStringLiteral("4 days"));
        QCOMPARE(form->LongestStreakLabel->text(), QStringLiteral("4 days"));
        QCOMPARE(form->NeededLabel->text(),
                 QStringLiteral("500 words a day until 2027-01-07 (1,998 words to go)"));
        QCOMPARE(form->Chart->bars().size(), size_t(30));
        QCOMPARE(form->Chart->bars().back(), 2);
        QCOMPARE(form->RangeTotalLabel->text(), QStringLiteral("752 words"));
        form->RangeBox->setCurrentIndex(form->RangeBox->findData(365));
        QCOMPARE(form->Chart->bars().size(), size_t(365));
        QCOMPARE(form->Chart->first(), kNow.date().addDays(-364));
        QCOMPARE(form->RangeTotalLabel->text(), QStringLiteral("5,752 words"));
        // Typing on brings the window up to date.
        typeAtEnd(QStringLiteral(" and more"));
        QCOMPARE(form->Chart->bars().back(), 4);
        QCOMPARE(form->ChaptersTable->rowCount(), 2);  // the chapter and the book
        QCOMPARE(form->ChaptersTable->item(0, 1)->text(), QStringLiteral("10"));
        QCOMPARE(form->ChaptersTable->item(1, 0)->text(), QStringLiteral("Book"));
        QCOMPARE(form->ChaptersTable->item(1, 2)->text(), QStringLiteral("2,006"));
    }
};

QTEST_MAIN(TestProgressWindow)
#include "test_progresswindow.moc"
