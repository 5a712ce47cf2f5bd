#include "project/ownfiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <climits>
#include <cstdlib>

#include "platform/durablefile.h"
#include "project/files.h"

namespace project {

namespace {

// More hops than this is a loop of links: nothing can be written through it.
constexpr int MaxLinkHops = 40;

// `what` names it after "it is"; `inside`, for a folder, what is in it:
// whole phrases, so that each language can inflect them.
struct Own {
    QString name;
    bool folder;
    const char* what;
    const char* inside = nullptr;
};

QList<Own> ownEntries() {
    return {{layout::index(), false, QT_TRANSLATE_NOOP("Project", "the project's index")},
            {layout::lock(), false, QT_TRANSLATE_NOOP("Project", "the project's lock file")},
            {layout::notes(), false, QT_TRANSLATE_NOOP("Project", "the project's notes")},
            {layout::scenes(), true, QT_TRANSLATE_NOOP("Project", "the project's scenes folder"),
             QT_TRANSLATE_NOOP("Project", "in the project's scenes folder")},
            {layout::trash(), true, QT_TRANSLATE_NOOP("Project", "the project's trash folder"),
             QT_TRANSLATE_NOOP("Project", "in the project's trash folder")},
            {layout::backups(), true, QT_TRANSLATE_NOOP("Project", "the project's backups folder"),
             QT_TRANSLATE_NOOP("Project", "in the project's backups folder")},
            {QStringLiteral("cover.png"), false,
             QT_TRANSLATE_NOOP("Project", "the project's cover image")},
            {QStringLiteral("cover.jpg"), false,
             QT_TRANSLATE_NOOP("Project", "the project's cover image")}};
}

using platform::realPath;

QString phrase(const char* text) {
    return QCoreApplication::translate("Project", text);
}

QByteArray joined(const QByteArray& folder, const QByteArray& name) {
    return (folder == "/" ? QByteArray() : folder) + '/' + name;
}

// The file a write to the absolute `path` reaches: its folder with every
// link and ".." resolved, and a link as its last part followed, even one
// that leads nowhere yet. Empty when there is no such folder.
QByteArray reached(QByteArray path) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray name = path.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..") return realPath(path);
        const QByteArray folder = realPath(slash > 0 ? path.left(slash) : QByteArray("/"));
        if (folder.isEmpty()) return {};
        const QByteArray full = joined(folder, name);
        struct stat st {};
        if (::lstat(full.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return full;
        char target[PATH_MAX];
        const ssize_t size = ::readlink(full.constData(), target, sizeof target);
        if (size <= 0 || size_t(size) >= sizeof target) return {};
        const QByteArray to(target, size);
        path = to.startsWith('/') ? to : joined(folder, to);
    }
    return {};
}

bool within(const QByteArray& path, const QByteArray& folder) {
    return path == folder || path.startsWith(folder + '/');
}

bool sameFile(const struct stat& a, const QByteArray& path) {
    struct stat b {};
    return ::stat(path.constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString byName(const QByteArray& project, const QByteArray& full) {
    const qsizetype slash = full.lastIndexOf('/');
    if (full.left(slash) == project &&
        QFile::decodeName(full.mid(slash + 1)).startsWith(layout::index() + ".damaged-"))
        return QCoreApplication::translate("Project", "a copy of the project's index");
    for (const Own& own : ownEntries()) {
        const QByteArray named = joined(project, QFile::encodeName(own.name));
        // A folder of the project may be a link to somewhere else: what it
        // leads to is the project's too.
        for (const QByteArray& place : {named, realPath(named)}) {
            if (place.isEmpty()) continue;
            if (full == place) return phrase(own.what);
            if (own.folder && within(full, place)) return phrase(own.inside);
        }
    }
    return {};
}

// Another name of an own file: a hard link, or a link the path resolution
// did not see (an own file that is itself a link).
QString byInode(const QByteArray& project, const QByteArray& full) {
    struct stat st {};
    if (::stat(full.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    for (const Own& own : ownEntries()) {
        const QString path = QFile::decodeName(joined(project, QFile::encodeName(own.name)));
        if (!own.folder) {
            if (sameFile(st, QFile::encodeName(path)))
                return QCoreApplication::translate("Project", "the same file as %1")
                    .arg(phrase(own.what));
            continue;
        }
        // Only a file with several names can be one inside the folders.
        if (st.st_nlink < 2) continue;
        QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString inside = it.next();
            if (sameFile(st, QFile::encodeName(inside)))
                return QCoreApplication::translate("Project", "the same file as %1 in the project")
                    .arg(QDir(QFile::decodeName(project)).relativeFilePath(inside));
        }
    }
    return {};
}

}  // namespace

QString ownFileAt(const QString& folder, const QString& path) {
    const QByteArray project = realPath(QFile::encodeName(folder));
    if (project.isEmpty() || path.isEmpty()) return {};
    const QString absolute = path.startsWith(u'/') ? path : QDir::currentPath() + u'/' + path;
    // The system resolves ".." after a link; a caller that cleans the path
    // first resolves it before. Either spelling must stay clear.
    for (const QString& spelling : {absolute, QDir::cleanPath(absolute)}) {
        const QByteArray full = reached(QFile::encodeName(spelling));
        if (full.isEmpty()) continue;
        QString what = byName(project, full);
        if (what.isEmpty()) what = byInode(project, full);
        if (!what.isEmpty()) return what;
    }
    return {};
}

}  // namespace project
