/*
 * Checks how the main window divides its space: where the two toolbars wrap, how the details
 * panels stretch, and how pane sizes pass between the panes, the settings in memory and the
 * settings file. The settings file is removed before each test, and a test then makes a
 * FreshWindows object and shows MainForm, so expectations start from default sizes such as 185 for
 * Panel2 and 283 for Panel1. Tests change panes or settings first, then run the refresh, save or
 * reload. Sizes that settle through the event loop are polled with QTRY_COMPARE before dependent
 * values are read.
 */
#include <QtTest>

#include "config/settingsstore.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "platform/wraptoolbar.h"
#include "tests/support/testsupport.h"

namespace {

// The file is named after the running executable, so each test program has its own. The path must
// match the one the program saves to, or init() would leave old settings behind.
QString settingsFile() {
    return testsupport::appData() + QStringLiteral("/Quillary/") +
           QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
           QStringLiteral(".ini");
}

}  // namespace

class TestPaneSizes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    // Qt Test calls this before each data row as well as each plain test. A missing file is fine,
    // as the result of the removal is ignored.
    void init() { QFile::remove(settingsFile()); }

    void mainToolbarHeight_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // 423 is the narrowest width that still holds one row. One pixel less wraps the toolbar,
        // and the height doubles from 29 to 2 * 29 = 58.
        QTest::newRow("one row from 423") << 423 << 29;
        QTest::newRow("two rows below") << 422 << 58;
        QTest::newRow("wide") << 1104 << 29;
    }
    void mainToolbarHeight() {
        QFETCH(int, width);
        QFETCH(int, height);
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        // The main toolbar is the client width less its container's 3-pixel borders.
        MainForm->resize(width + 6, MainForm->height());
        // The resize may reach the toolbar only after events are processed, so width and container
        // height are polled. Once both have settled, the toolbar's own height can be compared
        // directly.
        QTRY_COMPARE(MainForm->ToolBar1->width(), width);
        QTRY_COMPARE(MainForm->Panel8->height(), height);
        QCOMPARE(MainForm->ToolBar1->height(), height);
    }

    void editorToolbarHeight_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Each pair straddles a wrapping point: 635 to 634 goes from one row to two, 355 to 354
        // from two to three, which is 3 * 29 = 87.
        QTest::newRow("635") << 635 << 29;
        QTest::newRow("634") << 634 << 58;
        QTest::newRow("355") << 355 << 58;
        QTest::newRow("354") << 354 << 87;
    }
    // The editor toolbar is sized indirectly, by giving Panel1 whatever the editor column should
    // not have. For a width of 635 the column is 643, so Panel1 gets 1110 - 185 - 6 - 643 = 276;
    // for 354 it gets 557. The 185 is Panel2's default width, so a change to that default moves
    // these sums too.
    void editorToolbarHeight() {
        QFETCH(int, width);
        QFETCH(int, height);
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        // The editor toolbar is the editor column's width less 8.
        setPaneWidth(MainForm->Panel1, 1110 - 185 - 6 - (width + 8));
        QTRY_COMPARE(MainForm->ToolBar2->width(), width);
        QTRY_COMPARE(MainForm->Panel6->height(), height);
        QCOMPARE(MainForm->ToolBar2->height(), height);
    }

    void detailsPanelsStretch_data() {
        // clang-format off
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("bibleWidth");  // 0: the window's default
        // Three panels times three widths give nine rows. The values must be streamed in the order
        // the columns were added.
        const struct {
            int page;
            const char* panel;
            QStringList fields;
            QStringList buttons;
        } panels[] = {
            {0, "Panel3", {"Edit1", "Edit2", "Edit5", "Edit10", "Memo2"},
             {"SpeedButton38", "SpeedButton39", "SpeedButton40"}},
            {1, "Panel10", {"Edit6", "Edit7", "Edit8", "Edit11", "Memo3"},
             {"SpeedButton41", "SpeedButton42", "SpeedButton43"}},
            {2, "Panel7", {"Edit3", "Edit4", "Edit9", "Edit12", "Memo4"},
             {"SpeedButton44", "SpeedButton45", "SpeedButton46"}},
        };
        // clang-format on
        for (const auto& p : panels)
            for (int width : {0, 400, 240})
                QTest::addRow("%s, bible %d wide", p.panel, width)
                    << p.page << p.panel << p.fields << p.buttons << width;
    }
    // Each panel is laid out for the width it has once the window has come
    // to rest: a 10-pixel margin right of the fields and the last button.
    void detailsPanelsStretch() {
        QFETCH(int, page);
        QFETCH(QString, panel);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, buttons);
        QFETCH(int, bibleWidth);
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        auto* details = MainForm->findChild<platform::Panel*>(panel);
        // The page is brought to the front before anything is measured, so that its panel takes
        // part in the layout.
        MainForm->PageControl1->setCurrentIndex(page);
        // The label's position is noted before the pane changes width, to show later that only the
        // fields and buttons follow the right edge.
        QWidget* label = details->findChildren<QLabel*>().first();
        const QPoint labelPos = label->pos();
        if (bibleWidth) setPaneWidth(MainForm->Panel1, bibleWidth);
        QTRY_COMPARE(MainForm->Panel1->width(), bibleWidth ? bibleWidth : 283);
        // Read only after Panel1 has come to rest, since all the expected positions below derive
        // from it. The lower bound rules out a panel that has not been laid out yet.
        const int w = details->width();
        QVERIFY(w > 100);
        for (const QString& name : fields)
            QTRY_COMPARE(MainForm->findChild<QWidget*>(name)->width(), w - 18);
        // The buttons keep fixed distances from the right edge, 23 pixels apart. With w at 200
        // they start at 121, 144 and 167, and the last one ends at 190, leaving the margin of 10.
        const int lefts[] = {w - 79, w - 56, w - 33};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(MainForm->findChild<QWidget*>(buttons[i])->x(), lefts[i]);
        QCOMPARE(label->pos(), labelPos);
        // The spin edit keeps its fixed width while its neighbours stretch. It is checked with the
        // first panel only.
        if (page == 0) QCOMPARE(MainForm->SpinEdit1->width(), 58);
    }

    void firstActivationWithoutSettingsMovesNothing() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        QVERIFY(!MainForm->FirstShow);
        QCOMPARE(MainForm->Panel2->width(), 185);
        QCOMPARE(MainForm->Panel1->width(), 283);
        QCOMPARE(MainForm->Panel4->height(), 295);
    }

    void reactivationDoesNotReload() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        // These values exist only in memory. A reload on activation would replace them from the
        // file, or move Panel2 to 250, so either effect would show below.
        MainForm->configuration().update([](settings::Settings& s) {
            s.chapterSize = true;
            s.chapterWidth = 250;
        });
        // The answer has to be in place before the action is triggered, because the dialog opens
        // during that call. Closing it hands activation back to the main window.
        testsupport::DialogAnswer close([](QWidget* dialog) { dialog->close(); });
        MainForm->action(QStringLiteral("Options1"))->trigger();
        QVERIFY(close.seen());
        QVERIFY(testsupport::showActive(MainForm));
        // Not reloaded: the settings keep their in-memory state and no pane moved.
        QVERIFY(MainForm->configuration().current().chapterSize);
        QCOMPARE(MainForm->configuration().current().chapterWidth, 250);
        QCOMPARE(MainForm->Panel2->width(), 185);
    }

    void refreshAppliesGuardedSizes() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        MainForm->configuration().update([](settings::Settings& s) {
            s.chapterSize = true;
            s.characterSize = false;
            s.chapterHeight = 200;
            s.chapterWidth = 240;
            s.sceneHeight = 50;  // the scene pane takes the rest whatever this says
            s.characterHeight = 90;
            s.characterWidth = 330;
        });
        // Changing the settings does not move a pane by itself; this call applies them. Each
        // switch guards its own group, so with characterSize off the 90 and 330 are passed over.
        MainForm->RefreshPaneSizes();
        QCOMPARE(MainForm->Panel4->height(), 200);
        QCOMPARE(MainForm->Panel2->width(), 240);
        // Panel4 and Panel5 share 295 + 297 = 592 pixels, so a chapter height of 200 leaves 392
        // for the scene pane, not the 50 in the settings.
        QCOMPARE(MainForm->Panel5->height(), 295 + 297 - 200);
        QCOMPARE(MainForm->Panel1->width(), 283);
        QCOMPARE(MainForm->ListView3->height(), 150);

        MainForm->configuration().update([](settings::Settings& s) { s.characterSize = true; });
        MainForm->RefreshPaneSizes();
        QCOMPARE(MainForm->ListView3->height(), 90);
        QCOMPARE(MainForm->Panel1->width(), 330);
    }

    void saveCapturesAllTenWhateverTheBoxes() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        MainForm->SavePaneSizes();
        const settings::Settings& s = MainForm->configuration().current();
        // Both switches are still off, yet the sizes below are captured: the switches govern
        // applying, not saving.
        QVERIFY(!s.chapterSize && !s.characterSize);
        QCOMPARE(s.chapterHeight, MainForm->Panel4->height());
        QCOMPARE(s.chapterWidth, 185);
        QCOMPARE(s.sceneHeight, MainForm->Panel5->height());
        QCOMPARE(s.sceneWidth, MainForm->Panel5->width());
        QCOMPARE(s.characterHeight, MainForm->ListView3->height());
        QCOMPARE(s.characterWidth, 283);
        QCOMPARE(s.locationWidth, 283);
        QCOMPARE(s.itemWidth, 283);
    }

    void saveMoveReloadRestores() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        // Both switches must be on before the save, as the reload applies only the groups whose
        // switch is set.
        MainForm->configuration().update([](settings::Settings& s) {
            s.chapterSize = true;
            s.characterSize = true;
        });
        MainForm->action(QStringLiteral("SaveConfiguration1"))->trigger();
        // An empty first panel means the save ran to its end; a failed one leaves its text there.
        QVERIFY(MainForm->StatusBar1->panelText(0).isEmpty());
        QVERIFY(QFile::exists(settingsFile()));
        const int chapterHeight = MainForm->Panel4->height();
        setPaneWidth(MainForm->Panel2, 260);
        setPaneWidth(MainForm->Panel1, 200);
        setPaneHeight(MainForm->Panel4, 100);
        // ListView4 belongs to the second page, so that page is shown before its height is set and
        // awaited. Waiting for 70 makes sure the reload has a real change to undo.
        MainForm->PageControl1->setCurrentIndex(1);
        setPaneHeight(MainForm->ListView4, 70);
        QTRY_COMPARE(MainForm->ListView4->height(), 70);
        MainForm->action(QStringLiteral("ReloadConfiguration1"))->trigger();
        QVERIFY(MainForm->StatusBar1->panelText(0).isEmpty());
        QCOMPARE(MainForm->Panel2->width(), 185);
        QCOMPARE(MainForm->Panel1->width(), 283);
        QCOMPARE(MainForm->Panel4->height(), chapterHeight);
        QTRY_COMPARE(MainForm->ListView4->height(), 150);
    }

    void reloadWithBothSwitchesOffMovesNothing() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        MainForm->configuration().update([](settings::Settings& s) { s.chapterWidth = 10; });
        MainForm->SaveConfiguration1Click();
        // 230 differs from both the default 185 and the 10 set above, so any applied width would
        // be noticed.
        setPaneWidth(MainForm->Panel2, 230);
        MainForm->ReloadConfiguration1Click();
        QCOMPARE(MainForm->Panel2->width(), 230);
        QVERIFY(MainForm->StatusBar1->panelText(0).isEmpty());
    }

    void failedSaveLeavesStatusText() {
        testsupport::FreshWindows windows;
        QVERIFY(testsupport::showActive(MainForm));
        // A folder where the settings file should be makes the save fail.
        QFile::remove(settingsFile());
        // mkpath creates a folder with the very name of the settings file, which cannot then be
        // opened for writing.
        QDir().mkpath(settingsFile());
        testsupport::BoxAnswer box(QMessageBox::Ok);
        MainForm->action(QStringLiteral("SaveConfiguration1"))->trigger();
        // Removed before the checks, because a failing check returns from the test at once and the
        // folder would block saving in later tests; init() removes only a file.
        QDir(settingsFile()).removeRecursively();
        QCOMPARE(box.count(), 1);
        QVERIFY(box.first().text.startsWith(QStringLiteral("Unable to write to ")));
        QCOMPARE(box.first().caption, QStringLiteral("Quillary"));
        QCOMPARE(MainForm->StatusBar1->panelText(0), QStringLiteral("Saving configuration..."));
    }
};

QTEST_MAIN(TestPaneSizes)
#include "test_panesizes.moc"
