#include "main/forms.h"
#include "main/mainform.h"
#include "platform/application.h"
#include "platform/imagelist.h"
#include "platform/thememanager.h"

// Start-up: set up the application, request the default theme, create the
// eleven windows (the main window's story seeds its identifiers from a
// clock), run until the main window closes. No command-line argument is read.
int main(int argc, char* argv[]) {
    platform::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillary"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillary"));
    QApplication::setWindowIcon(platform::applicationIcon());
    platform::ThemeManager::instance().trySetStyle(QStringLiteral("Iceberg Classico"));
    createWindows();
    MainForm->show();
    const int rc = app.exec();
    destroyWindows();
    return rc;
}
