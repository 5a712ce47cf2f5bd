// Focus mode through the window: in and out with F11, the Tools item and
// Esc; the same document typed into, undone and saved; the window as it was
// afterwards; the column's width and the caret's line at several window
// sizes; the edges that bring the menus and panes back; its settings.

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include "config/configform.h"
#include "config/settingsstore.h"
#include "editor/findbar.h"
#include "editor/focusview.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/inifile.h"
#include "platform/panel.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "project/text.h"
#include "session/projectsession.h"
#include "session/writingprogress.h"
#include "tests/support/testsupport.h"

using testsupport::selectScene;
using testsupport::story;

namespace {

platform::TextEdit* sceneText() {
    return MainForm->RichEdit1;
}

QString fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
    return project::plainText(file.readAll()).trimmed();
}

// The width the lines of text get: the document's, inside its margins.
double columnWidth() {
    const QTextDocument* d = sceneText()->document();
    return d->textWidth() - 2 * d->documentMargin();
}

// The column the settings ask for, in pixels.
double wantedColumn() {
    const settings::Settings& s = MainForm->configuration().current();
    QFont font(s.focusFont);
    font.setPointSizeF(s.focusSize);
    return s.focusWidth * QFontMetricsF(font).averageCharWidth();
}

void pressF11() {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : MainForm,
                    Qt::Key_F11);
}

}  // namespace

class TestFocusMode : public testsupport::ShownWindowsTest {
    Q_OBJECT
    // Outlives the window, which lets go of its project when the function's windows go.
    std::unique_ptr<QTemporaryDir> dir_;

private Q_SLOTS:
    // In with F11, type, undo and redo, out with F11: the scene's own
    // document holds the text, autosave writes it, and the window is back as
    // it was, normal or maximised, with its panes, sizes and focus.
    void enterTypeLeave_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal window") << false;
        QTest::newRow("maximised window") << true;
    }
    void enterTypeLeave() {
        QFETCH(bool, maximised);
        qint64 now = 1000;
        auto* time = new testsupport::ManualTime(&now);
        dir_ = std::make_unique<QTemporaryDir>();
        const QString folder = dir_->filePath(QStringLiteral("Book"));
        testsupport::makeTwoSceneProject(folder, std::unique_ptr<project::TimeSource>(time));
        selectScene(0, 0);
        const int scene = MainForm->session().shownId();
        QTextDocument* document = MainForm->session().document(scene);
        // What focus mode types is then the one step to undo.
        document->clearUndoRedoStacks();
        if (maximised) {
            MainForm->showMaximized();
        } else {
            MainForm->showNormal();
            MainForm->setGeometry(40, 50, 1000, 640);
        }
        QVERIFY(testsupport::showActive(MainForm));
        MainForm->MainSplitter->setSizes({220, 500, 260});
        MainForm->LeftSplitter->setSizes({200, 300});
        QApplication::processEvents();
        const QRect geometry = MainForm->geometry();
        const QList<int> mainSizes = MainForm->MainSplitter->sizes();
        const QList<int> leftSizes = MainForm->LeftSplitter->sizes();
        const int menuHeight = MainForm->menuBar()->height();
        MainForm->ListView1->setFocus();
        QTRY_VERIFY(MainForm->ListView1->hasFocus());

        pressF11();
        QVERIFY(MainForm->isInFocusMode());
        QTRY_VERIFY(MainForm->isFullScreen());
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 MainForm->Panel2, MainForm->Panel1, MainForm->Panel8, MainForm->Panel6,
                 MainForm->Panel12, MainForm->StatusBar1})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QTRY_COMPARE(MainForm->menuBar()->height(), 0);
        QVERIFY(MainForm->FocusBar->isVisible());
        QTRY_VERIFY(sceneText()->hasFocus());
        QCOMPARE(sceneText()->document(), document);

        const int before = MainForm->session().progress()->sessionWords();
        QTest::keyClicks(sceneText(), QStringLiteral(" More words here."));
        QCOMPARE(document->toPlainText(), QStringLiteral("The first scene. More words here."));
        // The status line counts the session's words as they are typed.
        const QString session = QStringLiteral("Session +%1").arg(before + 3);
        QTRY_VERIFY2(MainForm->FocusProgress->text().startsWith(session),
                     qPrintable(MainForm->FocusProgress->text()));
        // The status line names the scene and counts its words and the book's.
        QTRY_COMPARE(
            MainForm->FocusScene->text(),
            QStringLiteral("%1 - %2  \u00b7  6 words  \u00b7  book 9 words")
                .arg(story().chapters()[0].chapter.Name, story().chapters()[0].scenes[0].Name));
        MainForm->setFocusProgressText(QStringLiteral("120 of 500 today"));
        QCOMPARE(MainForm->FocusProgress->text(), QStringLiteral("120 of 500 today"));

        QTest::keyClick(sceneText(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document->toPlainText(), QStringLiteral("The first scene."));
        QTest::keyClick(sceneText(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(document->toPlainText(), QStringLiteral("The first scene. More words here."));
        const QString file = folder + QStringLiteral("/scenes/scene%1.rtf").arg(scene);
        time->advance(3000);
        MainForm->session().project().waitForWrites();
        QCOMPARE(fileText(file), QStringLiteral("The first scene. More words here."));

        pressF11();
        QVERIFY(!MainForm->isInFocusMode());
        QTRY_VERIFY(!MainForm->isFullScreen());
        QCOMPARE(MainForm->isMaximized(), maximised);
        QTRY_COMPARE(MainForm->geometry(), geometry);
        QTRY_COMPARE(MainForm->MainSplitter->sizes(), mainSizes);
        QCOMPARE(MainForm->LeftSplitter->sizes(), leftSizes);
        for (QWidget* shown : std::initializer_list<QWidget*>{
                 MainForm->Panel2, MainForm->Panel1, MainForm->Panel8, MainForm->Panel6,
                 MainForm->Panel12, MainForm->StatusBar1})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        QVERIFY(!MainForm->FocusBar->isVisible());
        QTRY_COMPARE(MainForm->menuBar()->height(), menuHeight);
        QTRY_VERIFY(MainForm->ListView1->hasFocus());
        // The text is drawn in its own font and at the whole width again.
        QCOMPARE(sceneText()->viewportMargins().left(), 0);
        QTRY_VERIFY(document->firstBlock().layout()->formats().isEmpty());
        QCOMPARE(sceneText()->document()->toPlainText(),
                 QStringLiteral("The first scene. More words here."));
        MainForm->session().save();
        QCOMPARE(fileText(file), QStringLiteral("The first scene. More words here."));
        // Focus mode's type was drawing only.
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(!saved.readAll().contains(MainForm->configuration().current().focusFont.toUtf8()));
    }

    // At any screen size the column is as many characters wide as chosen,
    // the text is drawn in the chosen font, and after many lines typed the
    // caret's line stands at the middle of the page.
    void columnAndTypewriter_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1280 x 800") << QSize(1280, 800);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }
    void columnAndTypewriter() {
        QFETCH(QSize, size);
        QVERIFY(testsupport::showActive(MainForm));
        MainForm->configuration().update([](settings::Settings& s) { s.focusTypewriter = true; });
        MainForm->FocusMode1Click();
        QTRY_VERIFY(MainForm->isFullScreen());
        MainForm->setGeometry(QRect(QPoint(0, 0), size));
        QTRY_COMPARE(MainForm->size(), size);
        QTRY_VERIFY(std::abs(columnWidth() - wantedColumn()) <= 2.0);

        sceneText()->setFocus();
        for (int line = 0; line < 60; ++line) {
            QTest::keyClicks(sceneText(), QStringLiteral("Line %1 of the page.").arg(line));
            QTest::keyClick(sceneText(), Qt::Key_Return);
        }
        QTest::keyClicks(sceneText(), QStringLiteral("The last line"));
        const QTextBlock block = sceneText()->textCursor().block();
        // The chosen font at the chosen size, over the text's own 8 points.
        QFont font(MainForm->configuration().current().focusFont);
        font.setPointSizeF(MainForm->configuration().current().focusSize);
        QVERIFY(std::abs(block.layout()->lineAt(0).height() - QFontMetricsF(font).height()) <= 2.0);
        const int middle = sceneText()->viewport()->height() / 2;
        QTRY_VERIFY2(std::abs(sceneText()->cursorRect().center().y() - middle) <= 2,
                     qPrintable(QStringLiteral("caret at %1, middle %2")
                                    .arg(sceneText()->cursorRect().center().y())
                                    .arg(middle)));
        MainForm->FocusMode1Click();
    }

    // Esc leaves from the page; with the find bar open it closes the bar
    // first. The Tools item goes in and out as F11 does.
    void escapeLeaves() {
        QVERIFY(testsupport::showActive(MainForm));
        QAction* item = MainForm->action(QStringLiteral("FocusMode1"));
        QCOMPARE(item->text(), QStringLiteral("&Focus Mode"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F11));
        item->trigger();
        QVERIFY(MainForm->isInFocusMode());
        QTest::keyClick(sceneText(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(MainForm->FindBar && MainForm->FindBar->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!MainForm->FindBar->isVisible());
        QVERIFY(MainForm->isInFocusMode());
        // In a pane brought back from the edge Esc is the pane's own.
        QTest::mouseMove(MainForm, QPoint(0, MainForm->height() / 2));
        QTRY_VERIFY(MainForm->ListView1->isVisible());
        MainForm->ListView1->setFocus();
        QTRY_VERIFY(MainForm->ListView1->hasFocus());
        QTest::keyClick(MainForm->ListView1, Qt::Key_Escape);
        QVERIFY(MainForm->isInFocusMode());
        sceneText()->setFocus();
        QTest::keyClick(sceneText(), Qt::Key_Escape);
        QVERIFY(!MainForm->isInFocusMode());
        QTRY_VERIFY(!MainForm->isFullScreen());
        // Outside focus mode Esc does nothing to the window.
        QTest::keyClick(sceneText(), Qt::Key_Escape);
        QVERIFY(!MainForm->isInFocusMode());
        item->trigger();
        QVERIFY(MainForm->isInFocusMode());
        item->trigger();
        QVERIFY(!MainForm->isInFocusMode());
    }

    // The pointer at the top edge brings the menu bar and toolbar, at the
    // left the chapters and scenes, at the right the bible; back on the
    // text, each goes again.
    void edgesBringTheChromeBack() {
        QVERIFY(testsupport::showActive(MainForm));
        MainForm->FocusMode1Click();
        QTRY_COMPARE(MainForm->geometry(), MainForm->screen()->geometry());
        const QPoint middle(MainForm->width() / 2, MainForm->height() / 2);
        QTest::mouseMove(MainForm, QPoint(middle.x(), 0));
        QTRY_VERIFY(MainForm->Panel8->isVisible());
        QTRY_VERIFY(MainForm->menuBar()->height() > 0);
        QTest::mouseMove(MainForm, middle);
        QTRY_VERIFY(!MainForm->Panel8->isVisible());
        QTRY_COMPARE(MainForm->menuBar()->height(), 0);

        QTest::mouseMove(MainForm, QPoint(0, middle.y()));
        QTRY_VERIFY(MainForm->Panel2->isVisible());
        QVERIFY(MainForm->Panel2->width() > 100);
        QTest::mouseMove(MainForm, middle);
        QTRY_VERIFY(!MainForm->Panel2->isVisible());

        QTest::mouseMove(MainForm, QPoint(MainForm->width() - 1, middle.y()));
        QTRY_VERIFY(MainForm->Panel1->isVisible());
        QTest::mouseMove(MainForm, middle);
        QTRY_VERIFY(!MainForm->Panel1->isVisible());
        // The column stays at its width while the panes come and go.
        QTRY_VERIFY(std::abs(columnWidth() - wantedColumn()) <= 2.0);
        MainForm->FocusMode1Click();
        QTRY_VERIFY(MainForm->Panel2->isVisible());
    }

    // The page's settings are kept in the settings file from the
    // configuration dialog, and one changed while in focus mode shows at once.
    void settingsKeptAndFollowed() {
        // The settings file is this run's: the other tests start from the defaults again.
        const auto forget = qScopeGuard([] { QFile::remove(config::SettingsStore::path()); });
        QVERIFY(testsupport::showActive(MainForm));
        ConfigForm->FormCreate();
        ConfigForm->FocusWidth->setValue(40);
        ConfigForm->FocusSize->setValue(18);
        ConfigForm->FocusTypewriter->setChecked(false);
        ConfigForm->FocusHighlight->setChecked(true);
        ConfigForm->SaveConfig();
        const platform::IniFile saved(config::SettingsStore::path());
        QCOMPARE(saved.readString(u"Focus", u"FocusWidth", {}), QStringLiteral("40"));
        QCOMPARE(saved.readString(u"Focus", u"FocusSize", {}), QStringLiteral("18"));
        QCOMPARE(saved.readString(u"Focus", u"Typewriter", {}), QStringLiteral("0"));
        QCOMPARE(saved.readString(u"Focus", u"Highlight", {}), QStringLiteral("1"));
        const settings::Settings read = config::SettingsStore::read(config::SettingsStore::path());
        QCOMPARE(read.focusWidth, 40);
        QVERIFY(!read.focusTypewriter);

        MainForm->FocusMode1Click();
        QTRY_VERIFY(std::abs(columnWidth() - wantedColumn()) <= 2.0);
        QVERIFY(!MainForm->focusView()->isTypewriter());
        // The caret's paragraph is highlighted, across the page's width.
        QTest::keyClicks(sceneText(), QStringLiteral("First paragraph."));
        QTest::keyClick(sceneText(), Qt::Key_Return);
        QTest::keyClicks(sceneText(), QStringLiteral("Second paragraph."));
        const auto highlighted = [] {
            const QRect band = MainForm->focusView()->highlightRect();
            const QRect caret = sceneText()->cursorRect();
            return band.width() == sceneText()->viewport()->width() && band.top() <= caret.top() &&
                   band.bottom() >= caret.bottom() && band.height() < 2 * caret.height();
        };
        QVERIFY(highlighted());
        const double narrow = columnWidth();
        MainForm->configuration().update([](settings::Settings& s) { s.focusWidth = 60; });
        QTRY_VERIFY(columnWidth() > narrow);
        QTRY_VERIFY(std::abs(columnWidth() - wantedColumn()) <= 2.0);
        MainForm->FocusMode1Click();
        QVERIFY(!highlighted());
    }
};

QTEST_MAIN(TestFocusMode)
#include "test_focusmode.moc"
