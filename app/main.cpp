#include "app/cli.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/application.h"
#include "platform/imagelist.h"
#include "platform/thememanager.h"
#include "platform/translations.h"

// Start-up: commands that need no window run and exit; otherwise set up the
// application, request the default theme, create the eleven windows (the main
// window's story seeds its identifiers from a clock), open the project (the
// one named, else ProjectDir's, else the Untitled story), run until the main
// window closes.
int main(int argc, char* argv[]) {
    if (const std::optional<int> rc = cli::runCommand(argc, argv)) return *rc;
    platform::Application app(argc, argv);
    platform::installTranslations();
    // The project named on the command line, for the window to open.
    const cli::WindowStart start = cli::windowArguments(QCoreApplication::arguments());
    if (start.exitCode) return *start.exitCode;
    QApplication::setApplicationName(QStringLiteral("Quillary"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillary"));
    QApplication::setWindowIcon(platform::applicationIcon());
    platform::ThemeManager::instance().trySetStyle(QStringLiteral("Iceberg Classico"));
    createWindows();
    MainForm->StartProjects(start.project);
    MainForm->show();
    const int rc = app.exec();
    destroyWindows();
    return rc;
}
