#include "bench/benchmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "main/forms.h"
#include "main/mainform.h"

namespace {

// The offscreen platform's notices about window-manager hints it cannot pass
// on say nothing about the code measured and bury the results.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    qt_message_output(type, context, text);
}

}  // namespace

int runBenchmarks(int argc, char** argv, bool withWindows) {
    qInstallMessageHandler(dropPlatformNotices);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir appData;
    qputenv("APPDATA", QDir::toNativeSeparators(appData.path()).toLocal8Bit());
    QDir::setCurrent(QStringLiteral(QUILLARY_RUNTIME_DIR));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillary"));
    if (withWindows) {
        createWindows();
        MainForm->resetStory(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (withWindows) destroyWindows();
    return 0;
}
