#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include "main/forms.h"
#include "story/records.h"

namespace testsupport {

namespace {

QtMessageHandler previousHandler = nullptr;

// QTest::failOnWarning() set in initTestCase() covers only that function, so
// warnings are failed here for every test function; the offscreen platform's
// own notices about unsupported window hints are not ours to fix.
void failOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousHandler) previousHandler(type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg) return;
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    QTest::qFail(qPrintable(QStringLiteral("Qt warning: ") + message),
                 context.file ? context.file : "", context.line);
}

}  // namespace

void initApp() {
    QApplication::setApplicationName(QStringLiteral("Quillary"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillary"));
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
    if (!picture.save(QStringLiteral("Project1.ico"), "ICO")) qFatal("cannot write Project1.ico");
}

QString appData() {
    const QByteArray fromCtest = qgetenv("QUILLARY_TEST_APPDATA");
    if (!fromCtest.isEmpty()) return QString::fromLocal8Bit(fromCtest);
    return QDir::tempPath() + QStringLiteral("/quillary-test-appdata");
}

FreshWindows::FreshWindows(unsigned seed) {
    resetStory(seed);
    createWindows();
}

FreshWindows::~FreshWindows() { destroyWindows(); }

BoxAnswer::BoxAnswer(std::vector<QMessageBox::StandardButton> presses)
    : presses_(std::move(presses)) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &BoxAnswer::poll);
    timer_.start();
}

void BoxAnswer::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || boxes_.size() >= presses_.size()) return;
    boxes_.push_back(Box{box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    const QMessageBox::StandardButton press = presses_[boxes_.size() - 1];
    if (QAbstractButton* button = box->button(press))
        button->click();
    else
        box->reject();
    if (boxes_.size() >= presses_.size()) timer_.stop();
}

DialogAnswer::DialogAnswer(std::function<void(QWidget*)> handle) : handle_(std::move(handle)) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        timer_.stop();
        seen_ = true;
        handle_(modal);
    });
    timer_.start();
}

}  // namespace testsupport
