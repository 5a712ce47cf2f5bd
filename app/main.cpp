#include <QApplication>

#include "main/forms.h"
#include "main/mainform.h"
#include "platform/thememanager.h"
#include "story/records.h"

int main(int argc, char* argv[]) {
    seedStory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillary"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillary"));
    platform::ThemeManager::instance().trySetStyle(QStringLiteral("Iceberg Classico"));
    createWindows();
    MainForm->show();
    const int rc = app.exec();
    destroyWindows();
    return rc;
}
