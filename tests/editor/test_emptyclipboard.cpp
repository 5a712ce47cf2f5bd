// Pasting when the X11 clipboard offers nothing: nobody has copied anything
// yet, or the program that had has quit. Runs on the xcb platform (the
// offscreen platform keeps a clipboard of its own that always holds data).
// Every way of pasting, into the scene editor, a memo and a one-line field:
// with the clipboard empty the text stays as it was, and with text on it the
// same route pastes, so each row shows the route is live.

#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "tests/support/testsupport.h"

namespace {

const QString kBefore = QStringLiteral("kept as it was");
const QString kOffered = QStringLiteral("PASTED");

QString textOf(QWidget* w) {
    if (auto* e = qobject_cast<QTextEdit*>(w)) return e->toPlainText();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
    return qobject_cast<QLineEdit*>(w)->text();
}

// The text, with the caret after its fifth character and nothing selected.
void setTextOf(QWidget* w, const QString& text) {
    if (auto* e = qobject_cast<QTextEdit*>(w)) {
        e->setPlainText(text);
        QTextCursor c = e->textCursor();
        c.setPosition(5);
        e->setTextCursor(c);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        e->setPlainText(text);
        QTextCursor c = e->textCursor();
        c.setPosition(5);
        e->setTextCursor(c);
    } else {
        auto* line = qobject_cast<QLineEdit*>(w);
        line->setText(text);
        line->setCursorPosition(5);
    }
}

// Where mouse and drop events go: the viewport of a scrolling text box.
QWidget* surfaceOf(QWidget* w) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return area->viewport();
    return w;
}

std::unique_ptr<QMenu> standardMenu(QWidget* w) {
    if (auto* e = qobject_cast<QTextEdit*>(w))
        return std::unique_ptr<QMenu>(e->createStandardContextMenu());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return std::unique_ptr<QMenu>(e->createStandardContextMenu());
    return std::unique_ptr<QMenu>(qobject_cast<QLineEdit*>(w)->createStandardContextMenu());
}

// Empties both X selections, or puts `text` on both.
void offer(const QString& text) {
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (text.isEmpty())
            QGuiApplication::clipboard()->clear(mode);
        else
            QGuiApplication::clipboard()->setText(text, mode);
    }
}

void drop(QWidget* surface, const QString& text) {
    QMimeData data;
    if (!text.isEmpty()) data.setText(text);
    const QPoint at = surface->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    if (!move.isAccepted()) return;  // refused: the drop never comes
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &dropped);
}

}  // namespace

class TestEmptyClipboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the xcb platform (run through scripts/on-xvfb.sh)");
        testsupport::initApp();
        windows_ = std::make_unique<testsupport::FreshWindows>();
        // The character details take text only while they show a character.
        MainForm->AddCharacter();
        MainForm->ListView3->setRowSelected(0, true);
        // The scene description takes text only while a scene is shown.
        testsupport::story().addScenes(testsupport::story().addChapters(1).front(), 1);
        testsupport::selectScene(0, 0);
        MainForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(MainForm));
        // No window manager runs on the test server: ask for the focus ourselves.
        MainForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(MainForm));
    }
    void cleanupTestCase() {
        offer({});
        windows_.reset();
    }

    void pasteByEveryRoute_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("offered");
        const QStringList controls = {"RichEdit1", "Memo1", "Edit1"};
        const QStringList routes = {"toolbar",      "Ctrl+V",       "Shift+Insert",
                                    "context menu", "middle click", "drop"};
        for (const QString& control : controls) {
            for (const QString& route : routes) {
                // The toolbar's Paste always pastes into the scene editor.
                if (route == "toolbar" && control != "RichEdit1") continue;
                for (const QString& offered : {QString(), kOffered}) {
                    const QString row =
                        control + u' ' + route + u' ' + (offered.isEmpty() ? "empty" : "text");
                    QTest::newRow(qPrintable(row)) << control << route << offered;
                }
            }
        }
    }

    void pasteByEveryRoute() {
        QFETCH(QString, control);
        QFETCH(QString, route);
        QFETCH(QString, offered);
        auto* target = MainForm->findChild<QWidget*>(control);
        QVERIFY(target);
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        setTextOf(target, kBefore);
        // Text goes on the clipboard first: the context menu is opened while
        // it is there, and its owner quits before Paste is chosen.
        offer(route == "context menu" ? kOffered : offered);

        if (route == "toolbar") {
            QTest::mouseClick(MainForm->button(QStringLiteral("ToolButton36")), Qt::LeftButton);
        } else if (route == "Ctrl+V") {
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        } else if (route == "Shift+Insert") {
            QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (route == "context menu") {
            const std::unique_ptr<QMenu> menu = standardMenu(target);
            QAction* paste = nullptr;
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QLatin1String("&Paste"))) paste = a;
            QVERIFY(paste);
            QVERIFY(paste->isEnabled());
            offer(offered);
            paste->trigger();
        } else if (route == "middle click") {
            QTest::mouseClick(surfaceOf(target), Qt::MiddleButton, Qt::NoModifier, QPoint(2, 2));
        } else if (route == "drop") {
            drop(surfaceOf(target), offered);
        }
        QCoreApplication::processEvents();

        if (offered.isEmpty())
            QCOMPARE(textOf(target), kBefore);
        else
            QVERIFY2(textOf(target).contains(offered), qPrintable(textOf(target)));
    }

private:
    std::unique_ptr<testsupport::FreshWindows> windows_;
};

QTEST_MAIN(TestEmptyClipboard)
#include "test_emptyclipboard.moc"
