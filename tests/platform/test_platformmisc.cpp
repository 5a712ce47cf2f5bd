/*
 * Drives the message boxes, exception guards and small widgets of the platform layer with key,
 * mouse and event-loop traffic, and checks the state, geometry or pixels that result. main()
 * builds a platform::Application, which the tests for escaped exceptions depend on, and Qt Test
 * then runs the slots one after another. A call that opens a box returns only once the box is
 * closed, so each test creates its BoxAnswer or DialogAnswer before making the call. The early-key
 * time and the application's display name are shared by all tests; a test that changes one puts it
 * back.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "platform/application.h"
#include "platform/calendarpicker.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/guard.h"
#include "platform/noticebar.h"
#include "platform/panel.h"
#include "platform/splitter.h"
#include "platform/statusbar.h"
#include "platform/wraptoolbar.h"
#include "tests/support/testsupport.h"

using testsupport::BoxAnswer;
using testsupport::DialogAnswer;

namespace {

// An object whose event handler fails, for the application's last-resort catch.
class Failing : public QObject {
public:
    // Counts the User + 1 events received, which proves that delivery went on after a throw.
    int handled = 0;
    // Throws on QEvent::User, counts User + 1 and leaves other events to QObject, so one object
    // can play both the failing receiver and the witness.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw platform::Error(QStringLiteral("handler failed"));
        if (e->type() == QEvent::Type(QEvent::User + 1)) {
            ++handled;
            return true;
        }
        return QObject::event(e);
    }
};

// Bounding box of the pixels that differ between two images of one size.
QRect differingPixels(const QImage& a, const QImage& b) {
    // Starts as a null rectangle, which takes on the first differing pixel and grows from there;
    // it stays empty when the images are equal. Both images must have the same size, as only a's
    // is looked at.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// A handle reports the orientation of its splitter, so a horizontal splitter's handle moves along
// x and a vertical one's along y.
QPoint along(const QSplitterHandle* handle, int d) {
    return handle->orientation() == Qt::Horizontal ? QPoint(d, 0) : QPoint(0, d);
}

// Presses in the middle of the handle, moves one pixel at a time and releases. dx is the distance
// along the splitter's direction, so it is vertical for a vertical splitter.
void dragHandle(QSplitterHandle* handle, int dx) {
    const QPoint start(handle->width() / 2, handle->height() / 2);
    // Taken before the press, while the handle is still in its first place; all later points are
    // measured from here.
    const QPoint globalStart = handle->mapToGlobal(start);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    // In steps, as a hand would; each move carries the held button. The handle
    // follows the mouse, so each point is taken from the screen position.
    const int step = dx < 0 ? -1 : 1;
    // Runs up to and including dx: for -71 it goes from -1 to -71 and stops at -72. For 0 the
    // start equals the end and no move is sent.
    for (int moved = step; moved != dx + step; moved += step) {
        const QPoint global = globalStart + along(handle, moved);
        // A move is caused by no button, hence NoButton, but must list the left one as held, or
        // the handle would not take it as a drag.
        QMouseEvent move(QEvent::MouseMove, handle->mapFromGlobal(global), global, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {},
                        handle->mapFromGlobal(globalStart + along(handle, dx)));
}

}  // namespace

// Rows come from the slots ending in _data; a slot without one runs once.
class TestPlatformMisc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        testsupport::initApp();
        // The boxes here are answered by keys the moment they appear.
        platform::Dialogs::setEarlyKeyMs(0);
    }

    void messageBoxes_data();
    void messageBoxes();
    void warningQuestionEscapeAndCloseMeanNo_data();
    void warningQuestionEscapeAndCloseMeanNo();
    void earlyKeysGoBehindTheBox();
    void noticeBar();
    void guardReportsAndCarriesOn();
    void applicationCatchesEscapedExceptions();

    void toolBarButtons();
    void toolBarToggles();
    void toolBarWraps_data();
    void toolBarWraps();

    void splitterCollapsesSmallPanes_data();
    void splitterCollapsesSmallPanes();

    void panelCaptionIsCentredBehindChildren();
    void panelBevelAndResized();
    void statusBarPanels();
    void statusBarFlashes();
    void calendarPickerHintAndPick();
};

void TestPlatformMisc::messageBoxes_data() {
    // clang-format off
    QTest::addColumn<int>("kind");
    // caption, icon and buttons are what the box must show; press is the button that answers it,
    // and result is what the call must return.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<int>("press");
    QTest::addColumn<bool>("result");

    using B = QMessageBox;
    const QString title = QStringLiteral("Quillary");
    // A lone button has to be converted to the flag type, because Qt Test checks each value
    // against the exact type of its column. Yes | No already has that type.
    QTest::newRow("error") << 0 << QStringLiteral("Error") << B::Critical
                           << B::StandardButtons(B::Ok) << int(B::Ok) << false;
    QTest::newRow("warning question, Yes")
        << 1 << QStringLiteral("Warning") << B::Warning << (B::Yes | B::No) << int(B::Yes) << true;
    QTest::newRow("warning question, No")
        << 1 << QStringLiteral("Warning") << B::Warning << (B::Yes | B::No) << int(B::No) << false;
    QTest::newRow("warning") << 2 << QStringLiteral("Warning") << B::Warning
                             << B::StandardButtons(B::Ok) << int(B::Ok) << false;
    QTest::newRow("message") << 3 << title << B::NoIcon << B::StandardButtons(B::Ok) << int(B::Ok)
                             << false;
    // clang-format on
}

void TestPlatformMisc::messageBoxes() {
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(int, press);
    QFETCH(bool, result);

    const QString text = QStringLiteral("There are no chapters selected.");
    BoxAnswer answer{QMessageBox::StandardButton(press)};
    // Stays false for the boxes that return nothing, which is why their rows expect false.
    bool yes = false;
    switch (kind) {
        case 0:
            platform::Dialogs::error(text);
            break;
        case 1:
            yes = platform::Dialogs::warningYesNo(text);
            break;
        case 2:
            platform::Dialogs::warning(text);
            break;
        default:
            platform::Dialogs::message(text);
            break;
    }
    // One call, one box: a second box would be counted here.
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.first().caption, caption);
    QCOMPARE(answer.first().text, text);
    QCOMPARE(answer.first().icon, icon);
    QCOMPARE(answer.first().buttons, buttons);
    QCOMPARE(yes, result);
}

void TestPlatformMisc::warningQuestionEscapeAndCloseMeanNo_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Esc") << true;
    QTest::newRow("close button") << false;
}

void TestPlatformMisc::warningQuestionEscapeAndCloseMeanNo() {
    QFETCH(bool, escape);
    // Runs while warningYesNo() is waiting, with the open box as its argument. Both ways out leave
    // without pressing a button and must come back as false.
    DialogAnswer answer([escape](QWidget* box) {
        QVERIFY(box->isModal());
        if (escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    QVERIFY(!platform::Dialogs::warningYesNo(QStringLiteral("Delete?")));
    // Makes sure the box did appear; a call that returned false without asking would pass the line
    // above.
    QVERIFY(answer.seen());
}

// Keys reaching a box in its first moments were typed before it could be
// read: they go on to the widget that had the focus, and neither Space nor
// Esc answers it; keys after that answer it as usual.
void TestPlatformMisc::earlyKeysGoBehindTheBox() {
    QLineEdit field;
    QVERIFY(testsupport::showActive(&field));
    field.setFocus();
    // Focus arrives through the event loop, so this waits for it instead of checking once.
    QTRY_COMPARE(QApplication::focusWidget(), &field);
    // Ten minutes, so that all keys sent before the reset count as early however slowly the test
    // runs.
    platform::Dialogs::setEarlyKeyMs(600000);
    bool stayedOpen = false;
    DialogAnswer answer([&stayedOpen](QWidget* box) {
        // Keys go to the widget inside the box that has the focus, as real ones would, or to the
        // box itself if there is none.
        QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
        // The leading space matters: on a focused button it would press it.
        QTest::keyClicks(focus, QStringLiteral(" ab"));
        QTest::keyClick(focus, Qt::Key_Escape);
        QTest::keyClick(focus, Qt::Key_Return);
        // Noted before the last Esc, which is meant to close the box.
        stayedOpen = box->isVisible();
        // Ends the early time for the box already open and restores the value initTestCase() set
        // for the other tests.
        platform::Dialogs::setEarlyKeyMs(0);
        // Must close the box, or warning() below would not return.
        QTest::keyClick(focus, Qt::Key_Escape);
    });
    platform::Dialogs::warning(QStringLiteral("Could not write the file."));
    QVERIFY(answer.seen());
    QVERIFY(stayedOpen);
    // The early characters, the space included, arrived in the field behind the box.
    QCOMPARE(field.text(), QStringLiteral(" ab"));
}

// A notice shows its text without taking the focus; a closable one hides
// when closed and says so, and an empty text hides the bar.
void TestPlatformMisc::noticeBar() {
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* bar = new platform::NoticeBar(&window);
    QVERIFY(testsupport::showActive(&window));
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QSignalSpy closed(bar, &platform::NoticeBar::closed);
    // The second argument says whether the user may close the notice.
    bar->setNotice(QStringLiteral("Not saved."), false);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->text(), QStringLiteral("Not saved."));
    QVERIFY(!bar->isClosable());
    QCOMPARE(QApplication::focusWidget(), field);
    bar->setNotice(QString(), false);
    // isHidden() asks whether the bar itself was hidden, whatever the state of its window.
    QVERIFY(bar->isHidden());
    QCOMPARE(bar->text(), QString());
    bar->setNotice(QStringLiteral("Theirs was kept."), true);
    // Found by its object name, so renaming the button breaks this test.
    auto* close = bar->findChild<QToolButton*>(QStringLiteral("NoticeClose"));
    QVERIFY(close && close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(bar->isHidden());
    // Clicking the close button must not take the focus from the field either.
    QCOMPARE(QApplication::focusWidget(), field);
}

void TestPlatformMisc::guardReportsAndCarriesOn() {
    // A title used nowhere else, to show that the caption is read when the box opens. It is reset
    // at the end because other tests expect the usual one.
    QApplication::setApplicationDisplayName(QStringLiteral("Quillary Test Title"));
    // One answer for each box expected below: one from guarded(), two from the clicks.
    BoxAnswer answer(std::vector{QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});

    bool after = false;
    platform::guarded([] { throw platform::ListIndexError(4); });
    // Reached only if guarded() kept the exception from leaving it.
    after = true;
    QVERIFY(after);

    // A connected slot, run guarded, reached through a real click.
    QPushButton button;
    int clicks = 0;
    // guard() wraps the function so it can be connected as a slot; the bool is the checked state
    // that clicked() sends.
    QObject::connect(&button, &QPushButton::clicked, &button, platform::guard([&clicks](bool) {
        ++clicks;
        // A standard exception, not one of the platform's own: its what() text must reach the box
        // just the same.
        throw std::runtime_error("slot failed");
    }));
    QTest::mouseClick(&button, Qt::LeftButton);
    // The second click shows that the connection and the button outlive a failing slot.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);

    QCOMPARE(answer.count(), 3);
    const std::vector<testsupport::Box>& boxes = answer.boxes();
    QCOMPARE(boxes[0].caption, QStringLiteral("Quillary Test Title"));
    QCOMPARE(boxes[0].text, QStringLiteral("List index out of bounds (4)"));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(boxes[1].text, QStringLiteral("slot failed"));
    QCOMPARE(boxes[2].caption, QStringLiteral("Quillary Test Title"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillary"));
}

void TestPlatformMisc::applicationCatchesEscapedExceptions() {
    // The catch under test belongs to this class; under a plain QApplication the exception would
    // leave sendEvent().
    QVERIFY(qobject_cast<platform::Application*>(qApp));
    Failing failing;
    BoxAnswer answer(std::vector{QMessageBox::Ok, QMessageBox::Ok});

    QEvent sent(QEvent::User);
    // An event whose handler threw counts as not handled, so sendEvent() returns false.
    QVERIFY(!QApplication::sendEvent(&failing, &sent));
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.first().caption, QStringLiteral("Quillary"));
    QCOMPARE(answer.first().text, QStringLiteral("handler failed"));
    QCOMPARE(answer.first().icon, QMessageBox::Critical);

    // From the event loop too, which keeps running and delivers what follows.
    QApplication::postEvent(&failing, new QEvent(QEvent::User));
    QApplication::postEvent(&failing, new QEvent(QEvent::Type(QEvent::User + 1)));
    QTRY_COMPARE(failing.handled, 1);
    // One box from the sent event and one from the posted one.
    QCOMPARE(answer.count(), 2);
}

void TestPlatformMisc::toolBarButtons() {
    for (auto style :
         {platform::WrapToolBar::ButtonStyle::Flat, platform::WrapToolBar::ButtonStyle::Raised}) {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* bar = new platform::WrapToolBar(style, &window);
        // Placed below the line edit, so that neither covers the other when clicked.
        bar->setGeometry(0, 30, 400, 29);
        QToolButton* button = bar->addButton(QStringLiteral("ToolButton2"), QIcon(QPixmap(16, 16)),
                                             QStringLiteral("Add Chapter"));
        QWidget* gap = bar->addSeparator(QStringLiteral("ToolButton1"));
        QVERIFY(testsupport::showActive(&window));

        QCOMPARE(button->objectName(), QStringLiteral("ToolButton2"));
        QCOMPARE(button->size(), QSize(23, 22));
        QCOMPARE(button->iconSize(), QSize(16, 16));
        // Autoraise is the only difference between the two styles that this test expects; size,
        // name and behaviour are the same.
        QCOMPARE(button->autoRaise(), style == platform::WrapToolBar::ButtonStyle::Flat);
        // The caption is handed to assistive technology only: the button shows neither a text nor
        // a tooltip.
        QCOMPARE(button->accessibleName(), QStringLiteral("Add Chapter"));
        QVERIFY(button->toolTip().isEmpty());
        QVERIFY(button->text().isEmpty());
        QCOMPARE(gap->size(), QSize(8, 22));

        // A click runs the button and leaves the focus where it was.
        edit->setFocus();
        // Waits until the field really has the focus; without that the check after the click would
        // prove nothing.
        QTRY_VERIFY(edit->hasFocus());
        QSignalSpy clicked(button, &QToolButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(edit->hasFocus());
        QVERIFY(!button->isChecked());
    }
}

void TestPlatformMisc::toolBarToggles() {
    platform::WrapToolBar bar(platform::WrapToolBar::ButtonStyle::Raised);
    // The last argument makes the button a toggle. It is left off in toolBarButtons(), where a
    // click leaves the button unchecked.
    QToolButton* toggle = bar.addButton(QStringLiteral("ToolButton54"), QIcon(),
                                        QStringLiteral("Chapter header"), true);
    bar.show();
    QVERIFY(!toggle->isChecked());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(toggle->isChecked());  // stays down
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!toggle->isChecked());
}

void TestPlatformMisc::toolBarWraps_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    // Ten buttons and two separators: 10 x 23 + 2 x 8 = 246 pixels in one row.
    QTest::newRow("all in one row") << 246 << 1;
    // The last button would end at pixel 246, one too far, and goes to a second row alone.
    QTest::newRow("one pixel short") << 245 << 2;
    // Three buttons, a separator and two buttons fill exactly 123 pixels, and so do the remaining
    // two, separator and three: ending on the edge still fits.
    QTest::newRow("half the width") << 123 << 2;
    // Two buttons take 46 pixels and a third would need 69. The rows hold two buttons, then
    // button, separator, button, then two, then the mixed row again, then two.
    QTest::newRow("narrow") << 60 << 5;
    // None of the twelve widgets fits beside another, so each gets its own row.
    QTest::newRow("narrower than a button") << 10 << 12;
}

void TestPlatformMisc::toolBarWraps() {
    QFETCH(int, width);
    QFETCH(int, rows);
    platform::WrapToolBar bar(platform::WrapToolBar::ButtonStyle::Flat);
    QList<QWidget*> widgets;
    for (int i = 0; i < 10; ++i) {
        widgets << bar.addButton(QStringLiteral("ToolButton%1").arg(i), QIcon(), QString());
        // Separators follow the third and the seventh button and take part in the wrapping like
        // any other widget.
        if (i == 2 || i == 6) widgets << bar.addSeparator(QStringLiteral("Gap%1").arg(i));
    }
    QSignalSpy resized(&bar, &platform::WrapToolBar::resized);
    bar.resize(width, 29 * rows);
    QVERIFY(testsupport::showExposed(&bar));
    QVERIFY(resized.count() >= 1);
    QCOMPARE(bar.heightForWidth(width), 29 * rows);

    int row = 0;
    int x = 0;
    for (QWidget* w : widgets) {
        // Works out the expected place of each widget with the wrapping rule. The first widget of
        // a row stays even when it is wider than the bar; without x > 0 the narrowest case would
        // begin with an empty row.
        if (x > 0 && x + w->width() > width) {
            ++row;
            x = 0;
        }
        // Rows are 29 pixels apart, and each widget sits at the top of its row.
        QCOMPARE(w->pos(), QPoint(x, 29 * row));
        x += w->width();
    }
    QCOMPARE(row + 1, rows);
}

void TestPlatformMisc::splitterCollapsesSmallPanes_data() {
    QTest::addColumn<int>("dx");  // how far the handle between first and middle pane moves
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<bool>("vertical");
    // Start: left 100, middle 200 (both panes at the handle, 300 together), right 94.
    QTest::newRow("wider") << 20 << QList<int>{120, 180, 94} << false;
    // 100 - 70 = 30 is the smallest size a pane keeps; one pixel less, in the next row, closes it
    // and hands all 300 pixels to its neighbour.
    QTest::newRow("narrower, still 30") << -70 << QList<int>{30, 270, 94} << false;
    QTest::newRow("29 pixels collapses") << -71 << QList<int>{0, 300, 94} << false;
    QTest::newRow("dragged far past") << -150 << QList<int>{0, 300, 94} << false;
    // 275 and 25: the middle pane falls below 30 and closes, so the threshold holds on both sides
    // of the handle.
    QTest::newRow("the other pane below 30") << 175 << QList<int>{300, 0, 94} << false;
    QTest::newRow("the other pane at 30") << 170 << QList<int>{270, 30, 94} << false;
    QTest::newRow("vertical, 29 pixels collapses") << -71 << QList<int>{0, 300, 94} << true;
    // 100 + 171 = 271 leaves 29 for the middle pane, just under the threshold.
    QTest::newRow("vertical, the other pane at 29") << 171 << QList<int>{300, 0, 94} << true;
}

void TestPlatformMisc::splitterCollapsesSmallPanes() {
    QFETCH(int, dx);
    QFETCH(QList<int>, sizes);
    QFETCH(bool, vertical);
    platform::Splitter splitter(vertical ? Qt::Vertical : Qt::Horizontal, 3);
    for (int i = 0; i < 3; ++i) {
        // The long text gives the label a wide minimum size hint, which must not keep a pane from
        // being dragged narrow or shut.
        auto* pane = new QLabel(QStringLiteral("a pane with a wide minimum size hint %1").arg(i));
        splitter.addPane(pane, i == 1);
    }
    // 400 is the three panes, 100 + 200 + 94, plus two handles of 3, so setSizes() below has
    // nothing to scale.
    splitter.resize(vertical ? QSize(100, 400) : QSize(400, 100));
    QVERIFY(testsupport::showExposed(&splitter));
    splitter.setSizes({100, 200, 94});
    QCOMPARE(splitter.sizes(), (QList<int>{100, 200, 94}));
    // Handles 3 pixels thick: the gaps between the panes.
    const auto gap = [&](int i) {
        const QRect a = splitter.widget(i)->geometry(), b = splitter.widget(i + 1)->geometry();
        return vertical ? b.top() - a.bottom() - 1 : b.left() - a.right() - 1;
    };
    QCOMPARE(gap(0), 3);
    QCOMPARE(gap(1), 3);

    // The handle between the first pane and the middle one.
    dragHandle(splitter.handleBefore(1), dx);
    QCOMPARE(splitter.sizes(), sizes);

    // A collapsed pane opens again when dragged out past the threshold.
    if (sizes[0] == 0) {
        dragHandle(splitter.handleBefore(1), 20);
        // 20 pixels are below the threshold, so the pane shuts again and the handle goes back to
        // the edge. The next drag therefore starts from 0 and its 40 pixels are the whole size.
        QCOMPARE(splitter.sizes()[0], 0);
        dragHandle(splitter.handleBefore(1), 40);
        QCOMPARE(splitter.sizes()[0], 40);
    }
}

void TestPlatformMisc::panelCaptionIsCentredBehindChildren() {
    platform::Panel panel(nullptr, platform::Panel::Bevel::Raised);
    panel.resize(200, 80);
    QVERIFY(testsupport::showExposed(&panel));
    // Grabbed before the caption is set, so that the caption is the only difference between the
    // two images.
    const QImage plain = panel.grab().toImage();
    panel.setCaption(QStringLiteral("Panel12"));
    QCOMPARE(panel.caption(), QStringLiteral("Panel12"));
    const QImage captioned = panel.grab().toImage();
    const QRect text = differingPixels(plain, captioned);
    QVERIFY(!text.isEmpty());
    // The middle of a 200 by 80 panel is 100,40. Two pixels of slack allow for the letters' uneven
    // shapes, as the box is drawn around their pixels and not the text's layout.
    QVERIFY2(qAbs(text.center().x() - 100) <= 2 && qAbs(text.center().y() - 40) <= 2,
             qPrintable(QStringLiteral("caption drawn at %1,%2")
                            .arg(text.center().x())
                            .arg(text.center().y())));

    // A child over the caption hides it.
    auto* child = new QWidget(&panel);
    // A plain child widget paints no background of its own, and the caption would show through it.
    child->setAutoFillBackground(true);
    child->setGeometry(0, 0, 200, 80);
    child->show();
    const QImage covered = panel.grab().toImage();
    panel.setCaption(QString());
    // With the child on top, removing the caption must not change a pixel. This holds only if the
    // caption is painted beneath the children.
    QCOMPARE(panel.grab().toImage(), covered);
}

void TestPlatformMisc::panelBevelAndResized() {
    platform::Panel panel;
    QCOMPARE(panel.frameStyle(), int(QFrame::NoFrame));
    panel.setBevel(platform::Panel::Bevel::Raised);
    QCOMPARE(panel.frameShape(), QFrame::Panel);
    QCOMPARE(panel.frameShadow(), QFrame::Raised);
    QSignalSpy resized(&panel, &platform::Panel::resized);
    panel.resize(100, 50);
    panel.show();
    QTRY_VERIFY(resized.count() >= 1);
    // Showing the panel may send more than one signal, so the next check counts from here.
    const int before = resized.count();
    panel.resize(120, 50);
    // Checked without waiting: resizing a visible panel must send exactly one signal before
    // resize() returns.
    QCOMPARE(resized.count(), before + 1);
}

void TestPlatformMisc::statusBarPanels() {
    QMainWindow window;
    // One width for each panel; the window takes ownership of the bar.
    auto* bar = new platform::StatusBar({300, 50, 50, 50, 50, 50, 50});
    bar->setObjectName(QStringLiteral("StatusBar1"));
    window.setStatusBar(bar);
    window.resize(1110, 647);
    QVERIFY(testsupport::showExposed(&window));

    QCOMPARE(bar->panelCount(), 7);
    const QList<QLabel*> panels = bar->findChildren<QLabel*>();
    // The bar must hold no labels besides its panels.
    QCOMPARE(panels.size(), 7);
    const int widths[] = {300, 50, 50, 50, 50, 50, 50};
    // Lies left of any panel, so the first one passes even at x = 0. After the loop it holds the
    // position of the last panel, which the size grip is compared with.
    int left = -1;
    for (int i = 0; i < 7; ++i) {
        auto* label = bar->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i));
        QVERIFY(label);
        QCOMPARE(label->width(), widths[i]);
        QVERIFY(label->x() > left);  // left to right
        left = label->x();
        QCOMPARE(bar->panelText(i), QString());
    }
    bar->setPanelText(0, QStringLiteral("Saving configuration"));
    QCOMPARE(bar->panelText(0), QStringLiteral("Saving configuration"));
    // Assistive technology reads the text itself; the place is the description.
    auto* first = bar->findChild<QLabel*>(QStringLiteral("StatusPanel0"));
    QCOMPARE(first->accessibleName(), QStringLiteral("Saving configuration"));
    // Read out counting from 1, while the index counts from 0.
    QCOMPARE(first->accessibleDescription(), QStringLiteral("Status panel 1 of 7"));
    QCOMPARE(bar->findChild<QLabel*>(QStringLiteral("StatusPanel6"))->accessibleDescription(),
             QStringLiteral("Status panel 7 of 7"));
    bar->setPanelText(0, QString());
    QCOMPARE(first->accessibleName(), QString());
    // With seven panels the valid indexes are 0 to 6; one past the end and one below the start
    // must both throw.
    QVERIFY_THROWS_EXCEPTION(platform::ListIndexError, bar->panelText(7));
    QVERIFY_THROWS_EXCEPTION(platform::ListIndexError, bar->setPanelText(-1, QString()));

    QVERIFY(bar->isSizeGripEnabled());
    auto* grip = bar->findChild<QSizeGrip*>();
    QVERIFY(grip);
    QTRY_VERIFY(grip->isVisible());
    QVERIFY(grip->x() > left);
}

// News shows in the first panel for a while, then the lasting text comes
// back; a lasting text set meanwhile ends the news, and news is refused
// while the lasting text must stay in view.
void TestPlatformMisc::statusBarFlashes() {
    platform::StatusBar bar({300, 50});
    bar.setPanelText(0, QStringLiteral("Everything is saved again."));
    // 50 milliseconds, short enough for the test to wait until the lasting text returns.
    QVERIFY(bar.flash(QStringLiteral("Saved."), 50));
    QCOMPARE(bar.panelText(0), QStringLiteral("Saved."));
    QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("StatusPanel0"))->accessibleName(),
             QStringLiteral("Saved."));
    // The lasting text was set before the flash and must have been kept while the news covered it.
    QTRY_COMPARE(bar.panelText(0), QStringLiteral("Everything is saved again."));
    QVERIFY(!bar.isFlashing());

    // No time is given, so the default applies; the news is ended by the next line, not by
    // waiting.
    QVERIFY(bar.flash(QStringLiteral("Backup taken.")));
    bar.setPanelText(0, QStringLiteral("Not saved yet"));
    QVERIFY(!bar.isFlashing());
    QCOMPARE(bar.panelText(0), QStringLiteral("Not saved yet"));

    bool problem = true;
    // The function is asked anew at each flash: changing the variable it refers to is enough to
    // turn the refusal off below.
    bar.setHoldLasting([&problem] { return problem; });
    // A refused flash returns false and leaves the panel's text alone.
    QVERIFY(!bar.flash(QStringLiteral("Saved.")));
    QCOMPARE(bar.panelText(0), QStringLiteral("Not saved yet"));
    problem = false;
    QVERIFY(bar.flash(QStringLiteral("Saved.")));
    QCOMPARE(bar.panelText(0), QStringLiteral("Saved."));
    QCOMPARE(bar.panelText(1), QString());  // only the first panel carries news
}

void TestPlatformMisc::calendarPickerHintAndPick() {
    platform::CalendarPicker picker;
    picker.setHint(QStringLiteral("select a date"));
    picker.resize(140, 22);
    QVERIFY(testsupport::showExposed(&picker));
    auto* edit = picker.findChild<QLineEdit*>();
    QVERIFY(edit);
    QCOMPARE(picker.hint(), QStringLiteral("select a date"));
    // A new picker has no date, which is the state in which the hint shows.
    QVERIFY(!picker.date().isValid());
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(edit->placeholderText(), QStringLiteral("select a date"));
    const QImage withHint = picker.grab().toImage();
    picker.setHint(QString());
    // Comparing pictures shows that the hint is painted, not just stored as the placeholder.
    QVERIFY(picker.grab().toImage() != withHint);  // the hint is drawn
    picker.setHint(QStringLiteral("select a date"));

    picker.setDate(QDate(2024, 2, 29));
    QVERIFY(!edit->text().isEmpty());
    // An invalid date is the way to clear the picker.
    picker.setDate(QDate());
    QVERIFY(edit->text().isEmpty());

    // Pick a day from the drop-down with the keyboard.
    picker.setDate(QDate(2024, 2, 28));
    QTest::mouseClick(picker.findChild<QToolButton*>(), Qt::LeftButton);
    QCalendarWidget* calendar = nullptr;
    // The calendar is looked up again on each try, since the click may not have produced it yet.
    QTRY_VERIFY((calendar = picker.findChild<QCalendarWidget*>()) && calendar->isVisible());
    // QCalendarWidget shows its days in a table view, and that is the widget that takes the keys.
    auto* days = calendar->findChild<QTableView*>();
    QVERIFY(days);
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    // Return must have set the date by the time keyClick() returns.
    QCOMPARE(picker.date(), QDate(2024, 2, 29));
    // The drop-down is removed through the event loop, hence the wait. The calendar and days
    // pointers must not be used from here on.
    QTRY_VERIFY(!picker.findChild<QCalendarWidget*>());
}

int main(int argc, char** argv) {
    // Written out by hand because Qt Test's own main macro would make a plain QApplication. It has
    // to exist before any widget does.
    platform::Application app(argc, argv);
    // Fonts are sized for 96 dpi whatever the screen reports, which keeps text sizes in pixels the
    // same from one machine to another.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestPlatformMisc test;
    // Returns the number of failed checks, so the exit code is zero only when all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "test_platformmisc.moc"
