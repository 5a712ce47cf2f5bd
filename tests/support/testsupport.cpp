/*
 * Prepares the process for window tests once, then gives each test function newly created windows
 * that are destroyed after it. The story, scene and typing helpers reach the program through the
 * global MainForm, so they need those windows to be alive. A modal dialog blocks the test inside
 * exec(), so its answer has to come from a poller object created beforehand, whose timer keeps
 * firing in the dialog's own event loop.
 */
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QTableWidget>
#include <QTest>

#include "dialogs/manageforms.h"
#include "dialogs/multipleaddform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "session/projectsession.h"

namespace testsupport {

namespace {

QtMessageHandler previousHandler = nullptr;

// QTest::failOnWarning() set in initTestCase() covers only that function, so
// warnings are failed here for every test function; the offscreen platform's
// own notices about unsupported window hints are not ours to fix.
void failOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Forwarded before the filtering, so ignored notices and plain debug output still reach the
    // earlier handler.
    if (previousHandler) previousHandler(type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg) return;
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    // Qt leaves the file name null when it is built without message context, hence the empty
    // string.
    QTest::qFail(qPrintable(QStringLiteral("Qt warning: ") + message),
                 context.file ? context.file : "", context.line);
}

}  // namespace

void initApp() {
    QApplication::setApplicationName(QStringLiteral("Quillary"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillary"));
    // The check keeps a second call from installing the handler again: it would get itself back as
    // the previous handler and recurse without end on the first message.
    if (!previousHandler) previousHandler = qInstallMessageHandler(failOnWarnings);
    const QString dir = appData();
    QDir().mkpath(dir);
    qputenv("APPDATA", dir.toLocal8Bit());
    // The About box loads "Project1.ico" from the working directory when the
    // windows are created; give it one so FreshWindows raises no error box.
    const QString cwd = dir + QStringLiteral("/cwd");
    QDir().mkpath(cwd);
    QDir::setCurrent(cwd);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::darkBlue);
    // Stops the whole run, since every later test would create its windows without the icon.
    if (!picture.save(QStringLiteral("Project1.ico"), "ICO")) qFatal("cannot write Project1.ico");
}

QString appData() {
    // An empty variable counts as unset. The fallback path is fixed, so what one run leaves there
    // is still present in the next.
    const QByteArray fromCtest = qgetenv("QUILLARY_TEST_APPDATA");
    if (!fromCtest.isEmpty()) return QString::fromLocal8Bit(fromCtest);
    return QDir::tempPath() + QStringLiteral("/quillary-test-appdata");
}

FreshWindows::FreshWindows(unsigned seed) {
    // The windows come first because resetStory() is called on the MainForm they provide.
    createWindows();
    MainForm->resetStory(seed);
}

FreshWindows::~FreshWindows() {
    destroyWindows();
}

void ShownWindowsTest::initTestCase() {
    initApp();
}

void ShownWindowsTest::init() {
    windows_.emplace();
    QVERIFY(showExposed(MainForm));
}

void ShownWindowsTest::cleanup() {
    windows_.reset();
}

model::Story& story() {
    return MainForm->story();
}

void selectOnly(platform::ReportList* list, int row) {
    // Selecting a row only adds to the selection, so the old one has to go first; a negative row
    // stops here with nothing selected.
    list->clearSelection();
    if (row >= 0) list->setRowSelected(row, true);
}

void selectScene(int chapter, int scene) {
    // The chapter goes first because the scene row counts within the list that this selection
    // fills.
    selectOnly(MainForm->ListView2, chapter);
    selectOnly(MainForm->ListView1, scene);
}

void type(const QString& text) {
    MainForm->RichEdit1->setFocus();
    QTest::keyClicks(MainForm->RichEdit1, text);
}

void makeTwoSceneProject(const QString& folder, std::unique_ptr<project::TimeSource> time) {
    MainForm->StartProjects();
    if (time) MainForm->session().setTimeSource(std::move(time));
    MainForm->session().newProject(folder, {});
    // Leaves no chapter behind, so the one added next is row 0 for selectScene(). The front is
    // read anew each time because a deletion changes the list.
    while (!story().chapters().empty())
        story().deleteChapters({story().chapters().front().chapter.Id});
    const int chapter = story().addChapters(1).front();
    story().addScenes(chapter, 2);
    selectScene(0, 0);
    type(QStringLiteral("The first scene."));
    selectScene(0, 1);
    type(QStringLiteral("The second scene."));
    MainForm->session().save();
}

QStringList themeNames() {
    // A space sorts before letters and digits, so "Tablet Light" stands before "TabletDark"; a new
    // name must keep to that order.
    return {"Amakrits",
            "Amethyst Kamri",
            "Aqua Graphite",
            "Aqua Light Slate",
            "Auric",
            "Carbon",
            "Charcoal Dark Slate",
            "Cobalt XEMedia",
            "Cyan Dusk",
            "Cyan Night",
            "Emerald Light Slate",
            "Glossy",
            "Glow",
            "Golden Graphite",
            "Iceberg Classico",
            "Lavender Classico",
            "Light",
            "Luna",
            "Metropolis UI Black",
            "Metropolis UI Blue",
            "Metropolis UI Dark",
            "Metropolis UI Green",
            "Obsidian",
            "Onyx Blue",
            "Ruby Graphite",
            "Sapphire Kamri",
            "Silver",
            "Sky",
            "Slate Classico",
            "Smokey Quartz Kamri",
            "Tablet Light",
            "TabletDark",
            "Turquoise Gray",
            "Windows",
            "Windows10",
            "Windows10 Blue",
            "Windows10 Dark",
            "Windows10 Green",
            "Windows10 Purple",
            "Windows10 SlateGray"};
}

bool showExposed(QWidget* window) {
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    // Activation is only a request to the window system, so the result has to be awaited.
    return QTest::qWaitForWindowActive(window);
}

ModalPoller::ModalPoller() {
    // Zero means a poll on each pass of the event loop. None can happen during construction, so
    // the pure virtual onModal() is reached only once the derived object is complete.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) onModal(modal);
    });
    timer_.start();
}

BoxAnswer::BoxAnswer(std::vector<QMessageBox::StandardButton> presses)
    : presses_(std::move(presses)) {}

void BoxAnswer::onModal(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    // Other kinds of dialog are left open and the polling goes on.
    if (!box || boxes_.size() >= presses_.size()) return;
    boxes_.push_back(Box{box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    // The record just added gives the index: with presses {Yes, No}, the first box makes the size
    // 1 and takes presses_[0], the second takes presses_[1] and ends the polling.
    const QMessageBox::StandardButton press = presses_[boxes_.size() - 1];
    if (QAbstractButton* button = box->button(press))
        button->click();
    else
        box->reject();
    if (boxes_.size() >= presses_.size()) stop();
}

DialogAnswer::DialogAnswer(std::function<void(QWidget*)> handle) : handle_(std::move(handle)) {}

void DialogAnswer::onModal(QWidget* modal) {
    // Stopped before the handler runs, so an event loop inside it cannot hand over the same dialog
    // twice. A further dialog needs its own poller.
    stop();
    seen_ = true;
    handle_(modal);
}

void AnswerEveryModal::onModal(QWidget* modal) {
    // Counts calls, including windows that first_ answers; a window still open at the next poll is
    // counted again.
    ++seen_;
    if (first_ && first_(modal)) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        texts_ << box->text();
        // A box offering Yes is taken as a question, any other is expected to have OK. One with
        // just Save and Cancel has neither, so it is rejected below.
        const QMessageBox::StandardButton want = box->button(QMessageBox::Yes)
                                                     ? (yes_ ? QMessageBox::Yes : QMessageBox::No)
                                                     : QMessageBox::Ok;
        if (QAbstractButton* button = box->button(want))
            button->click();
        else
            box->reject();
        return;
    }
    if (auto* add = qobject_cast<TMultipleAddForm*>(modal)) {
        add->SpinEdit1->setValue(count_);
        add->accept();
        return;
    }
    auto* table = qobject_cast<TOutlineTableForm*>(modal);
    // An empty table has no items to edit and falls through to the reject, as does a table seen
    // after the first was answered.
    if (table && yes_ && !answeredTable_ && table->Table->rowCount() > 0) {
        // Once per lifetime: a refused name brings the same dialog back.
        answeredTable_ = true;
        // With a count of 3 the row becomes "Edited 3" and "Name 3"; with 0 it becomes "Edited 0"
        // and an empty name.
        table->Table->item(0, TOutlineTableForm::ShortDescColumn)
            ->setText(QStringLiteral("Edited %1").arg(count_));
        table->Table->item(0, TOutlineTableForm::NameColumn)
            ->setText(count_ ? QStringLiteral("Name %1").arg(count_) : QString());
        table->accept();
        return;
    }
    // A modal window that is not a QDialog stays open.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
}

}  // namespace testsupport
