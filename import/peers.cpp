/*
 * Recognises which writing program a path belongs to by file names, suffixes and folder contents,
 * then hands the resolved folder or zipped file to that program's reader. Both public functions
 * rest on the same find(), so they agree on the format as long as the disk does not change between
 * them. An empty format means no match, which peerFormatOf returns as it is and readPeerProject
 * turns into an ImportError.
 */
#include "import/peers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "import/peerreaders.h"

namespace importer {

namespace {

struct Found {
    QString format;
    QString path;  // the folder to read, or a zipped project file
};

bool hasScrivx(const QString& folder) {
    return !QDir(folder).entryList({QStringLiteral("*.scrivx")}, QDir::Files).isEmpty();
}

// A file that cannot be opened or is shorter than four bytes counts as not zipped.
bool isZip(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == "PK\x03\x04";
}

// An outline folder alone is not enough; one of the four other entries must stand beside it.
bool isManuskriptFolder(const QString& folder) {
    const QDir dir(folder);
    return dir.exists(QStringLiteral("outline")) &&
           (dir.exists(QStringLiteral("infos.txt")) || dir.exists(QStringLiteral("MANUSKRIPT")) ||
            dir.exists(QStringLiteral("characters")) || dir.exists(QStringLiteral("world.opml")));
}

Found find(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (info.isDir()) {
        const QDir dir(path);
        // The first match wins: a folder with both nwProject.nwx and a .scrivx is read as
        // novelWriter.
        if (dir.exists(QStringLiteral("nwProject.nwx")))
            return {QStringLiteral("novelWriter"), path};
        if (hasScrivx(path)) return {QStringLiteral("Scrivener"), path};
        if (isManuskriptFolder(path)) return {QStringLiteral("Manuskript"), path};
        // A folder holding a project file of Manuskript and its folder.
        for (const QString& msk : dir.entryList({QStringLiteral("*.msk")}, QDir::Files)) {
            // Goes one level deep at most, since the path passed is a file and this loop runs for
            // folders.
            const Found inner = find(dir.filePath(msk));
            if (!inner.format.isEmpty()) return inner;
        }
        return {};
    }
    if (!info.isFile()) return {};
    if (info.fileName() == QLatin1String("nwProject.nwx"))
        return {QStringLiteral("novelWriter"), info.absolutePath()};
    if (suffix == QLatin1String("scrivx"))
        return {QStringLiteral("Scrivener"), info.absolutePath()};
    if (suffix == QLatin1String("msk")) {
        if (isZip(path)) return {QStringLiteral("Manuskript"), path};
        // The project file beside the folder of the same name.
        const QString folder = info.absoluteDir().filePath(info.completeBaseName());
        // Only the last suffix is cut, so my.book.msk looks for the folder my.book.
        if (QFileInfo(folder).isDir()) return {QStringLiteral("Manuskript"), folder};
    }
    return {};
}

}  // namespace

QString peerFormatOf(const QString& path) {
    return find(path).format;
}

PeerProject readPeerProject(const QString& path, SplitRule rule) {
    const Found found = find(path);
    PeerProject project;
    if (found.format == QLatin1String("novelWriter"))
        project = readNovelWriter(found.path, rule);
    else if (found.format == QLatin1String("Scrivener"))
        project = readScrivener(found.path);
    else if (found.format == QLatin1String("Manuskript"))
        project = readManuskript(found.path);
    else
        throw ImportError(
            QCoreApplication::translate("Importer",
                                        "%1 is no project of novelWriter, Manuskript or "
                                        "Scrivener.")
                .arg(path));
    // Uses the resolved path, so choosing nwProject.nwx itself gives the name of its folder as the
    // title and not "nwProject".
    if (project.title.isEmpty()) project.title = QFileInfo(found.path).completeBaseName();
    return project;
}

}  // namespace importer
