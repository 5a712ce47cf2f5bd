#include <QApplication>
#include <QTest>
#include <QTimer>

#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "tests/support/testsupport.h"

// Dragging rows with the mouse, end to end: press on a row, move past the
// drag distance, release over a list.
//
// Runs on the "minimal" platform: the "offscreen" platform ends every drag
// at once and delivers no drop, while "minimal" runs Qt's own drag loop,
// which takes the test's mouse events and sends the drag and drop events to
// the list under the pointer, with the list the drag started from as source.
using platform::ReportList;

namespace {

// A point on a row, in its caption cell: a row's rectangle spans all columns
// and its centre can lie beyond the visible part of the list.
QPoint rowPoint(ReportList* list, int pos) {
    const QRect rect = list->visualItemRect(list->topLevelItem(pos));
    return {rect.left() + list->columnWidth(0) / 2, rect.center().y()};
}

QStringList captions(const ReportList* list) {
    QStringList all;
    for (int pos = 0; pos < list->rowCount(); ++pos) all << list->caption(pos);
    return all;
}

void sendMove(QWidget* to, QPoint at, Qt::KeyboardModifiers modifiers) {
    QMouseEvent move(QEvent::MouseMove, at, to->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     modifiers);
    QApplication::sendEvent(to, &move);
}

// Presses on a row of `from`, moves past the drag distance and releases over
// `to` at a point. A drag that starts runs its own loop until the release;
// the release is queued so that it arrives inside that loop, or right after
// the move when no drag started.
void dragRow(ReportList* from, int row, Qt::KeyboardModifiers modifiers, ReportList* to,
             QPoint at) {
    const QPoint start = rowPoint(from, row);
    bool released = false;
    QTimer::singleShot(0, to, [&] {
        QTest::mouseMove(to->viewport(), at);
        QTest::mouseRelease(to->viewport(), Qt::LeftButton, modifiers, at);
        released = true;
    });
    QTest::mousePress(from->viewport(), Qt::LeftButton, modifiers, start);
    sendMove(from->viewport(), start + QPoint(QApplication::startDragDistance() + 1, 0), modifiers);
    QTRY_VERIFY(released);
}

}  // namespace

class TestRowDrag : public testsupport::ShownWindowsTest {
    Q_OBJECT

private Q_SLOTS:
    void drag_data() {
        // clang-format off
        QTest::addColumn<bool>("fromChapters");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("toChapters");
        QTest::addColumn<QStringList>("chapters");
        QTest::addColumn<QStringList>("scenes");
        QTest::addColumn<QString>("message");

        const QStringList ch{"Chapter 1", "Chapter 2", "Chapter 3"};
        const QStringList sc{"Scene 1", "Scene 2"};
        QTest::newRow("last chapter onto the first")
            << true << Qt::KeyboardModifiers{} << true
            << QStringList{"Chapter 3", "Chapter 1", "Chapter 2"} << sc << "";
        QTest::newRow("last scene onto the first") << false << Qt::KeyboardModifiers{} << false
                                                   << ch << QStringList{"Scene 2", "Scene 1"} << "";
        // The scene goes to the end of the chapter it is dropped on.
        QTest::newRow("scene onto a chapter row")
            << false << Qt::KeyboardModifiers{} << true << ch << QStringList{"Scene 1"} << "";
        QTest::newRow("chapter onto the scene list")
            << true << Qt::KeyboardModifiers{} << false << ch << sc << "";
        QTest::newRow("Shift held starts no drag")
            << true << Qt::KeyboardModifiers{Qt::ShiftModifier} << true << ch << sc << "";
        QTest::newRow("Ctrl held starts no drag")
            << true << Qt::KeyboardModifiers{Qt::ControlModifier} << true << ch << sc << "";
        // clang-format on
    }
    void drag() {
        QFETCH(bool, fromChapters);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, toChapters);
        QFETCH(QStringList, chapters);
        QFETCH(QStringList, scenes);
        QFETCH(QString, message);

        // The last chapter, the one dragged, is selected and holds the scenes,
        // so pressing on it leaves the scene list as it is.
        for (int i = 0; i < 3; ++i) MainForm->AddChapter();
        QTest::mouseClick(MainForm->ListView2->viewport(), Qt::LeftButton, {},
                          rowPoint(MainForm->ListView2, 2));
        MainForm->AddScene();
        MainForm->AddScene();
        QCOMPARE(MainForm->ListView1->rowCount(), 2);
        ReportList* from = fromChapters ? MainForm->ListView2 : MainForm->ListView1;
        ReportList* to = toChapters ? MainForm->ListView2 : MainForm->ListView1;
        const model::StoryData before = MainForm->story().data();

        testsupport::BoxAnswer box(QMessageBox::Ok);
        dragRow(from, from->rowCount() - 1, modifiers, to, rowPoint(to, 0));

        QCOMPARE(captions(MainForm->ListView2), chapters);
        QCOMPARE(captions(MainForm->ListView1), scenes);
        QCOMPARE(box.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) QCOMPARE(box.first().text, message);
        // The story changed exactly as the lists show.
        const model::StoryData& after = MainForm->story().data();
        const bool unchanged = chapters == QStringList{"Chapter 1", "Chapter 2", "Chapter 3"} &&
                               scenes == QStringList{"Scene 1", "Scene 2"};
        QCOMPARE(after == before, unchanged);
        QStringList shownChapters;
        for (const model::ChapterEntry& entry : after.chapters) shownChapters << entry.chapter.Name;
        QCOMPARE(shownChapters, chapters);
        QStringList shownScenes;
        for (const TScene& scene : MainForm->story().scenesOf(MainForm->shownChapterId()))
            shownScenes << scene.Name;
        QCOMPARE(shownScenes, scenes);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication app(argc, argv);
    TestRowDrag test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_rowdrag.moc"
