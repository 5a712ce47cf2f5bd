/*
 * Takes an image into the project folder and reads it back, judging its kind by the leading bytes
 * and not by the file name. Both ways use readFile() with the cover size limit and then
 * imageKind(); only a file that passes both is written or handed out. On failure the reason goes
 * to `error` unchecked, so callers must pass a real string.
 */
#include "project/cover.h"

#include <QCoreApplication>
#include <QDir>

#include "project/diskio.h"

namespace project {

namespace {

// "png", "jpg", or empty for bytes that are neither.
QString imageKind(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return QStringLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff")) return QStringLiteral("jpg");
    return {};
}

}  // namespace

std::optional<QString> copyCoverImage(const QString& folder, const QString& source,
                                      QString* error) {
    // No project folder is given here, since the author may pick an image from anywhere.
    const FileRead read = readFile(source, MaxCoverBytes);
    if (read.status != FileRead::Ok) {
        *error =
            read.status == FileRead::Missing
                ? QCoreApplication::translate("Project", "%1 does not exist.").arg(shown(source))
                : read.error;
        return std::nullopt;
    }
    const QString kind = imageKind(read.bytes);
    if (kind.isEmpty()) {
        *error = QCoreApplication::translate("Project", "%1 is no PNG or JPEG image.")
                     .arg(shown(source));
        return std::nullopt;
    }
    // The content decides the ending: a photo.png that holds JPEG data becomes cover.jpg.
    const QString name = QStringLiteral("cover.") + kind;
    // Through the project's writer: a cover.* link that leads out of the
    // folder is refused, never written through.
    if (!writeFileAtomically(QDir(folder).filePath(name), read.bytes, error, nullptr, folder))
        return std::nullopt;
    return name;
}

std::optional<QByteArray> readCoverImage(const QString& folder, const QString& name,
                                         QString* error) {
    const QString path = QDir(folder).filePath(name);
    // Here the folder is given, so a cover that links out of the project comes back as Failed,
    // with its reason.
    const FileRead read = readFile(path, MaxCoverBytes, folder);
    if (read.status != FileRead::Ok) {
        *error = read.status == FileRead::Missing
                     ? QCoreApplication::translate("Project", "The cover image %1 is missing.")
                           .arg(shown(path))
                     : read.error;
        return std::nullopt;
    }
    // Checked again because the file may have been replaced since it was copied in.
    if (imageKind(read.bytes).isEmpty()) {
        *error =
            QCoreApplication::translate("Project", "The cover image %1 is no PNG or JPEG image.")
                .arg(shown(path));
        return std::nullopt;
    }
    return read.bytes;
}

}  // namespace project
