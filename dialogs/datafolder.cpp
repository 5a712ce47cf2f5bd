/*
 * Turns a data folder name into a full path, starting from the program file, not the working
 * folder.
 */
#include "dialogs/datafolder.h"

#include <QDir>
#include <QFileInfo>

#include "platform/versionresource.h"

QString programDataPath(const QString& relative) {
    return QDir::cleanPath(QFileInfo(platform::programFilePath()).absolutePath() +
                           QStringLiteral("/" QUILLARY_DATA_FROM_PROGRAM "/") + relative);
}
