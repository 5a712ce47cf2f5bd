// The other process of the kill test: the real main window working on a
// project, typing into its scenes, saving, saving elsewhere, exporting and
// taking backups, until it is killed. It prints, one line each:
//
//   ready                  the project is open
//   begin PHASE            a piece of work starts (typing, autosave, saveas,
//   end PHASE MS           export, backup, save) and how long it took
//   saved ID:LEN ...       every scene's text length, all of it on disk now
//   moved FOLDER           a Save As finished; the project is FOLDER now
//   box TEXT               a message the window showed
//
//   kill_worker init FOLDER                  makes the project and exits
//   kill_worker work FOLDER WORKDIR SEED     works on it until killed

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <cstdio>
#include <random>

#include "dialogs/exportform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "project/autosave.h"
#include "session/backupkeeper.h"
#include "session/projectsession.h"
#include "tests/reliability/killstream.h"
#include "tests/support/testsupport.h"

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

model::Story& story() {
    return MainForm->story();
}

ProjectSession& session() {
    return MainForm->session();
}

std::vector<int> sceneIds() {
    std::vector<int> ids;
    for (const model::ChapterEntry& entry : story().chapters())
        for (const TScene& scene : entry.scenes) ids.push_back(scene.Id);
    return ids;
}

// Shows the scene's text in the editor the way the author does: its
// chapter and then the scene chosen in the lists.
void showScene(int id) {
    int chapter = 0;
    for (const model::ChapterEntry& entry : story().chapters()) {
        for (int pos = 0; pos < int(entry.scenes.size()); ++pos) {
            if (entry.scenes[size_t(pos)].Id != id) continue;
            MainForm->ListView2->clearSelection();
            MainForm->ListView2->setRowSelected(chapter, true);
            MainForm->ListView1->clearSelection();
            MainForm->ListView1->setRowSelected(pos, true);
            return;
        }
        ++chapter;
    }
}

// Answers whatever modal window opens: an export form with the chosen
// format and a file in the work folder, a question with Yes, anything else
// closed; every message box is reported.
class Answers : public QObject {
public:
    Answers() {
        connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start(20);
    }
    int format = 0;
    QString exportFolder;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            say(QStringLiteral("box ") + box->text().replace(u'\n', u' '));
            box->done(box->standardButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes
                                                                        : QMessageBox::Ok);
        } else if (auto* form = qobject_cast<TExportForm*>(modal)) {
            form->FormatBox->setCurrentIndex(format % form->FormatBox->count());
            form->FileEdit->setText(
                QDir(exportFolder).filePath(QFileInfo(form->file()).fileName()));
            form->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            say(QStringLiteral("box unexpected dialog ") + dialog->objectName());
            dialog->reject();
        }
    }
    QTimer timer_;
};

// Waits until every change has been autosaved and written.
void waitQuiet() {
    while (!session().autosave().pending().isEmpty()) QTest::qWait(10);
    session().project().waitForWrites();
}

void reportSaved() {
    QStringList parts;
    for (int id : sceneIds())
        parts << QStringLiteral("%1:%2").arg(id).arg(session().document(id)->toPlainText().size());
    say(QStringLiteral("saved ") + parts.join(u' '));
}

int init(const QString& folder) {
    MainForm->StartProjects();
    session().newProject(folder, {});
    while (!story().chapters().empty())
        story().deleteChapters({story().chapters().front().chapter.Id});
    for (int chapter : story().addChapters(3)) story().addScenes(chapter, 4);
    for (int id : sceneIds()) {
        QTextCursor cursor(session().document(id));
        cursor.insertText(killtest::streamText(id, 2000 + id % 7 * 300));
    }
    session().save();
    waitQuiet();
    reportSaved();
    session().shutdown();
    return 0;
}

int work(const QString& folder, const QString& workFolder, std::uint32_t seed) {
    Answers answers;
    answers.exportFolder = workFolder;
    MainForm->StartProjects(folder);
    if (QDir(session().folder()).canonicalPath() != QDir(folder).canonicalPath()) {
        say(QStringLiteral("box the project did not open"));
        return 1;
    }
    // Autosave sooner than the author's default, so that kills meet it often.
    session().autosave().setDelays(300, 3000);
    QDateTime backupClock = QDateTime::currentDateTimeUtc();
    MainForm->backups().setClock([&backupClock] { return backupClock; });
    std::mt19937 rng(seed);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    say(QStringLiteral("ready"));

    QElapsedTimer clock;
    const auto phase = [&](const char* name, const std::function<void()>& run) {
        say(QStringLiteral("begin ") + QLatin1String(name));
        clock.start();
        run();
        say(QStringLiteral("end %1 %2").arg(QLatin1String(name)).arg(clock.elapsed()));
    };
    for (int cycle = 0; cycle < 100000; ++cycle) {
        const int what = pick(0, 19);
        if (what < 9) {
            phase("typing", [&] {
                const std::vector<int> ids = sceneIds();
                const int id = ids[size_t(pick(0, int(ids.size()) - 1))];
                showScene(id);
                QTextEdit* editor = MainForm->RichEdit1;
                editor->setFocus();
                for (int burst = pick(1, 12); burst > 0; --burst) {
                    QTextDocument* document = session().document(id);
                    const qsizetype have = document->characterCount() - 1;
                    if (pick(0, 5) == 0 && have > 2) {
                        // Formatting changes the file but not the words.
                        QTextCursor range(document);
                        range.setPosition(pick(0, int(have) - 1));
                        range.setPosition(pick(0, int(have)), QTextCursor::KeepAnchor);
                        editor->setTextCursor(range);
                        MainForm->Bold();
                    }
                    editor->moveCursor(QTextCursor::End);
                    const QString next = killtest::streamText(id, have + pick(1, 15)).mid(have);
                    for (QChar c : next) {
                        if (c == u'\n')
                            QTest::keyClick(editor, Qt::Key_Return);
                        else if (c.unicode() < 0x80)
                            QTest::keyClicks(editor, QString(c));
                        else  // what a keyboard layout with the letter sends
                            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c),
                                                Qt::NoModifier);
                    }
                    QTest::qWait(pick(0, 120));
                }
            });
            if (pick(0, 1)) {
                phase("autosave", [] { waitQuiet(); });
                reportSaved();
            }
        } else if (what < 11) {
            phase("saveas", [&] {
                const QString target =
                    QDir(workFolder).filePath(QStringLiteral("p%1-%2").arg(seed).arg(cycle));
                session().saveAs(target);
                waitQuiet();
            });
            say(QStringLiteral("moved ") + session().folder());
            reportSaved();
        } else if (what < 14) {
            answers.format = pick(0, 100);
            phase("export", [] { MainForm->Export1Click(); });
        } else if (what < 17) {
            phase("backup", [&] {
                backupClock = backupClock.addSecs(600);
                MainForm->backups().check();
                MainForm->backups().snapshotNow();
                MainForm->backups().waitForIdle();
            });
        } else {
            phase("save", [] {
                MainForm->Save1Click();
                waitQuiet();
            });
            reportSaved();
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    testsupport::initApp();
    testsupport::FreshWindows windows;
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("init")) return init(args[2]);
    if (args.size() == 5 && args[1] == QLatin1String("work"))
        return work(args[2], args[3], args[4].toUInt());
    return 2;
}
