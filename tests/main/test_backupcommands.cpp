// Export, the backups and Restore from Backup, through the window as the
// author uses them.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include "backup/backups.h"
#include "config/configform.h"
#include "config/exportoptions.h"
#include "config/settingsstore.h"
#include "dialogs/exportform.h"
#include "dialogs/restoreform.h"
#include "formats/zip.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "session/backupkeeper.h"
#include "session/projectsession.h"
#include "tests/project/projectfixture.h"
#include "tests/support/ownfilecases.h"
#include "tests/support/testsupport.h"

using testsupport::selectScene;
using testsupport::story;
using testsupport::type;

namespace {

QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

class TestBackupCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    void init() {
        QDir(TConfigForm::settingsFolder() + QStringLiteral("Untitled")).removeRecursively();
    }

    // The dialog starts from the Output page and writes what it was given;
    // the file's suffix follows the format chosen; an existing file is
    // replaced only after Yes.
    void exportThroughTheDialog() {
        QTemporaryDir dir;
        testsupport::FreshWindows windows;
        testsupport::makeTwoSceneProject(dir.filePath(QStringLiteral("Book")));
        MainForm->configuration().update(
            [](settings::Settings& s) { s.outputChapterShow = true; });  // chapter numbers
        const QString out = dir.filePath(QStringLiteral("book.txt"));
        // The first export makes the file; the second is allowed to replace
        // it (with scene headings), the third is not.
        for (int round = 0; round < 3; ++round) {
            const bool replace = round == 1;
            bool seen = false;
            // The question whether to replace the file comes after the form.
            testsupport::BoxAnswer question(replace ? QMessageBox::Yes : QMessageBox::No);
            testsupport::DialogAnswer answer([&](QWidget* d) {
                auto* form = qobject_cast<TExportForm*>(d);
                QVERIFY(form);
                seen = true;
                QVERIFY(form->ChapterNumbersBox->isChecked());
                form->FileEdit->setText(dir.filePath(QStringLiteral("book.odt")));
                form->FormatBox->setCurrentIndex(
                    form->FormatBox->findData(int(exporter::Format::Text)));
                QCOMPARE(form->file(), out);
                form->SceneNumbersBox->setChecked(replace);
                // The preset and paper chosen are the next export's.
                if (round == 0) {
                    form->setPreset(QStringLiteral("reading-copy"));
                    form->PageSizeBox->setCurrentIndex(
                        form->PageSizeBox->findData(QStringLiteral("6x9")));
                    // Changed from the preset's, and kept so.
                    form->MarginBox->setValue(33);
                    form->SceneSeparatorEdit->setText(QStringLiteral("# ; & x"));
                    form->ContactEdit->setPlainText(QStringLiteral("A. Writer\n1 Long Lane"));
                } else {
                    QCOMPARE(form->preset(), QStringLiteral("reading-copy"));
                    QCOMPARE(form->PageSizeBox->currentData().toString(), QStringLiteral("6x9"));
                    QCOMPARE(form->options().lineSpacing, 1.3);
                    QCOMPARE(form->MarginBox->value(), 33.0);
                    QCOMPARE(form->SceneSeparatorEdit->text(), QStringLiteral("# ; & x"));
                    QCOMPARE(form->options().contactLines,
                             (QStringList{"A. Writer", "1 Long Lane"}));
                }
                form->accept();
            });
            MainForm->StatusBar1->setPanelText(0, QString());
            MainForm->action(QStringLiteral("Export1"))->trigger();
            QVERIFY(seen);
            // Said where it went; a refused replace says nothing.
            QCOMPARE(MainForm->StatusBar1->panelText(0),
                     round == 2 ? QString() : QStringLiteral("Exported to ") + out);
            const QString text = readAll(out);
            QVERIFY2(text.contains(QStringLiteral("The first scene.")), qPrintable(text));
            QVERIFY(text.indexOf(QStringLiteral("The first scene.")) <
                    text.indexOf(QStringLiteral("The second scene.")));
            // The scene headings came with the export that replaced the file.
            QCOMPARE(text.contains(QStringLiteral("1. Scene 1")), round >= 1);
        }
        // The page options in the settings file, the contact lines in the project.
        const settings::Settings stored =
            config::SettingsStore::read(config::SettingsStore::path());
        exporter::ExportOptions page;
        applyPageOptionsText(page, stored.exportPage);
        QCOMPARE(page.margin, 33.0);
        QCOMPARE(page.sceneSeparator, QStringLiteral("# ; & x"));
        QCOMPARE(MainForm->session().settings().contactLines,
                 (QStringList{"A. Writer", "1 Long Lane"}));
    }

    // A preset fills the page options, which stay the user's to change; the
    // options the dialog gives are the ones it shows.
    void exportPresetsInTheDialog() {
        exporter::ExportOptions base;
        base.normal = {QStringLiteral("DejaVu Sans"), 9};
        TExportForm form(nullptr, base, QStringLiteral("/tmp/book.docx"), QStringLiteral("/tmp/p"));
        QCOMPARE(form.FontSizeBox->value(), 9);
        QCOMPARE(form.PageSizeBox->currentData().toString(), QStringLiteral("A4"));
        form.ContactEdit->setPlainText(QStringLiteral("A. Writer\n\n1 Long Lane"));
        form.PresetBox->setCurrentIndex(form.PresetBox->findData(QStringLiteral("manuscript")));
        QCOMPARE(form.LineSpacingBox->value(), 2.0);
        QVERIFY(form.RunningHeaderBox->isChecked());
        QCOMPARE(form.SceneSeparatorEdit->text(), QStringLiteral("#"));
        form.PageSizeBox->setCurrentIndex(form.PageSizeBox->findData(QStringLiteral("Letter")));
        form.SceneSeparatorEdit->setText(QStringLiteral("~"));
        const exporter::ExportOptions o = form.options();
        QCOMPARE(o.normal.family, QStringLiteral("Times New Roman"));
        QCOMPARE(o.normal.points, 12);
        QCOMPARE(o.lineSpacing, 2.0);
        QVERIFY(o.indentParagraphs && o.wordCount && o.runningHeader);
        QCOMPARE(o.pageWidth, 215.9);
        QCOMPARE(o.sceneSeparator, QStringLiteral("~"));
        QCOMPARE(o.contactLines, (QStringList{"A. Writer", "1 Long Lane"}));
        // Back to the settings' own options.
        form.PresetBox->setCurrentIndex(0);
        QCOMPARE(form.options().normal.points, 9);
        QCOMPARE(form.options().lineSpacing, 1.0);
        QCOMPARE(form.options().contactLines, (QStringList{"A. Writer", "1 Long Lane"}));
    }

    // The dialog refuses the project's own files, however the path is spelt,
    // says why and stays open for another file; beside them it exports.
    void exportNeverOverOwnFiles_data() { owncases::addRows(); }
    void exportNeverOverOwnFiles() {
        QFETCH(QString, output);
        QFETCH(QString, link);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        testsupport::FreshWindows windows;
        const QString folder = dir.filePath(QStringLiteral("Book"));
        testsupport::makeTwoSceneProject(folder);
        output = dir.path() + u'/' + owncases::prepare(dir.path(), output, link, &refusal);
        const QMap<QString, QByteArray> before = projecttest::snapshot(folder);

        testsupport::BoxAnswer box(QMessageBox::Ok);
        bool stayedOpen = false;
        testsupport::DialogAnswer answer([&](QWidget* d) {
            auto* form = qobject_cast<TExportForm*>(d);
            QVERIFY(form);
            form->FormatBox->setCurrentIndex(
                form->FormatBox->findData(int(exporter::Format::Text)));
            form->FileEdit->setText(output);
            form->accept();
            stayedOpen = form->isVisible();
            if (stayedOpen) form->reject();
        });
        MainForm->action(QStringLiteral("Export1"))->trigger();
        QVERIFY(answer.seen());
        QMap<QString, QByteArray> after = projecttest::snapshot(folder);
        if (refusal.isEmpty()) {
            QCOMPARE(box.count(), 0);
            QVERIFY(!stayedOpen);
            const QString written = QFileInfo(output).canonicalFilePath();
            QVERIFY(readAll(written).contains(QStringLiteral("The second scene.")));
            after.remove(QDir(QFileInfo(folder).canonicalFilePath()).relativeFilePath(written));
        } else {
            QCOMPARE(box.count(), 1);
            QCOMPARE(box.first().caption, QStringLiteral("Error"));
            QVERIFY2(box.first().text.contains(QStringLiteral("Cannot export to ")) &&
                         box.first().text.contains(refusal),
                     qPrintable(box.first().text));
            QVERIFY(stayedOpen);
        }
        QCOMPARE(after, before);
    }

    // Scene copies follow the Backups page's minutes and keep its number of
    // copies; a snapshot comes once the project changed and its interval
    // passed, and one before a chapter is deleted.
    void backupsFollowTheClock() {
        QTemporaryDir dir;
        testsupport::FreshWindows windows;
        const QString folder = dir.filePath(QStringLiteral("Book"));
        testsupport::makeTwoSceneProject(folder);
        MainForm->configuration().update([](settings::Settings& s) {
            s.backupProject = 60;  // project every hour
            s.backupScene = 2;     // scene every 2 minutes
            s.keepScenes = 2;      // two copies per scene
        });
        QDateTime now = QDateTime::currentDateTimeUtc();
        MainForm->backups().setClock([&now] { return now; });
        const auto count = [&](backup::BackupEntry::Kind kind) {
            int n = 0;
            for (const backup::BackupEntry& e : backup::listBackups(folder)) n += e.kind == kind;
            return n;
        };
        selectScene(0, 0);
        for (int i = 0; i < 4; ++i) {
            type(QStringLiteral(" more"));
            now = now.addSecs(60);
            MainForm->backups().check();
            MainForm->backups().waitForIdle();
        }
        // Typed every minute, copied at minutes 2 and 4.
        QCOMPARE(count(backup::BackupEntry::SceneCopy), 2);
        for (int i = 0; i < 4; ++i) {
            type(QStringLiteral(" more"));
            now = now.addSecs(120);
            MainForm->backups().check();
        }
        MainForm->backups().waitForIdle();
        // Four more copies, the newest two kept.
        QCOMPARE(count(backup::BackupEntry::SceneCopy), 2);
        QCOMPARE(count(backup::BackupEntry::Snapshot), 0);
        QCOMPARE(MainForm->StatusBar1->panelText(0), QString());  // copies pass unsaid
        now = now.addSecs(3600);
        MainForm->backups().check();
        MainForm->backups().waitForIdle();
        QCOMPARE(count(backup::BackupEntry::Snapshot), 1);
        QCOMPARE(MainForm->StatusBar1->panelText(0), QStringLiteral("Backup taken."));

        testsupport::BoxAnswer yes(QMessageBox::Yes);
        now = now.addSecs(1);
        MainForm->ListView2->clearSelection();
        MainForm->ListView2->setRowSelected(0, true);
        MainForm->DeleteChapter();
        QVERIFY(story().chapters().empty());
        QCOMPARE(count(backup::BackupEntry::Snapshot), 2);
    }

    // A scene copy put back replaces the scene's text in the editor, after a
    // copy of what it replaced; a snapshot put back brings back the outline.
    void restore() {
        QTemporaryDir dir;
        testsupport::FreshWindows windows;
        const QString folder = dir.filePath(QStringLiteral("Book"));
        testsupport::makeTwoSceneProject(folder);
        const int sceneId = story().chapters().front().scenes.front().Id;
        MainForm->session().flushTexts();
        backup::copyScene(folder, sceneId, QDateTime::currentDateTimeUtc().addSecs(-60), 0);
        backup::takeSnapshot(folder, QDateTime::currentDateTimeUtc().addSecs(-60));
        selectScene(0, 0);
        type(QStringLiteral(" Changed later."));

        const auto restoreRow = [](backup::BackupEntry::Kind kind) {
            // "Restored..." comes after the dialog.
            testsupport::BoxAnswer done(QMessageBox::Ok);
            testsupport::DialogAnswer answer([kind](QWidget* d) {
                auto* form = qobject_cast<TRestoreForm*>(d);
                QVERIFY(form);
                for (int row = 0; row < form->List->topLevelItemCount(); ++row) {
                    form->List->setCurrentItem(form->List->topLevelItem(row));
                    if (form->chosen()->kind == kind) break;
                }
                QCOMPARE(form->chosen()->kind, kind);
                if (kind == backup::BackupEntry::SceneCopy)
                    QCOMPARE(form->Preview->toPlainText(), QStringLiteral("The first scene."));
                form->accept();
            });
            MainForm->action(QStringLiteral("RestoreBackup1"))->trigger();
            QVERIFY(answer.seen());
            QCOMPARE(done.count(), 1);
        };
        restoreRow(backup::BackupEntry::SceneCopy);
        selectScene(0, 0);
        QCOMPARE(MainForm->RichEdit1->toPlainText(), QStringLiteral("The first scene."));
        // The text it replaced was copied first.
        bool kept = false;
        for (const backup::BackupEntry& e : backup::listBackups(folder))
            if (e.kind == backup::BackupEntry::SceneCopy && backup::backupText(e, sceneId) &&
                QString::fromUtf8(*backup::backupText(e, sceneId)).contains("Changed later"))
                kept = true;
        QVERIFY(kept);

        story().addChapters(2);
        MainForm->session().save();
        QCOMPARE(story().chapters().size(), size_t(3));
        restoreRow(backup::BackupEntry::Snapshot);
        QCOMPARE(story().chapters().size(), size_t(1));
    }

    // A bomb among the snapshots is listed without a count, and restoring
    // it says why it is refused and changes nothing.
    void restoreRefusesABomb() {
        QTemporaryDir dir;
        testsupport::FreshWindows windows;
        const QString folder = dir.filePath(QStringLiteral("Book"));
        testsupport::makeTwoSceneProject(folder);
        formats::ZipWriter zip;
        zip.add(QStringLiteral("project.quillary"), "{}");
        zip.add(QStringLiteral("scenes/scene1.rtf"), QByteArray(64 << 20, ' '));
        QFile bomb(QDir(backup::backupsFolder(folder)).filePath("snapshot-20260101-100000.zip"));
        QVERIFY(bomb.open(QIODevice::WriteOnly));
        bomb.write(*zip.finish());
        bomb.close();
        MainForm->session().flushTexts();
        const QString index = readAll(QDir(folder).filePath("project.quillary"));

        testsupport::BoxAnswer refused(QMessageBox::Ok);
        testsupport::DialogAnswer answer([](QWidget* d) {
            auto* form = qobject_cast<TRestoreForm*>(d);
            QVERIFY(form);
            QCOMPARE(form->List->topLevelItemCount(), 1);
            QCOMPARE(form->List->topLevelItem(0)->text(2), QString());
            form->List->setCurrentItem(form->List->topLevelItem(0));
            form->accept();
        });
        MainForm->action(QStringLiteral("RestoreBackup1"))->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(refused.count(), 1);
        QVERIFY2(refused.first().text.contains(QStringLiteral("times its packed size")) &&
                     refused.first().text.contains(QStringLiteral("Nothing was changed.")),
                 qPrintable(refused.first().text));
        QCOMPARE(readAll(QDir(folder).filePath("project.quillary")), index);
        QCOMPARE(QDir(backup::backupsFolder(folder)).entryList(QDir::Files).size(), 1);
        QCOMPARE(story().chapters().size(), size_t(1));
    }
};

QTEST_MAIN(TestBackupCommands)
#include "test_backupcommands.moc"
