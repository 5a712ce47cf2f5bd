/*
 * Loads a project folder into memory, writes changed texts and the index back, and creates, copies
 * or removes such folders. Reading parses the index, ties each scene to its numbered file, and
 * gathers scene files the index does not name into an extra chapter. After that the texts live in
 * texts_, guarded by textsMutex_; disk work is done on copies with the mutex released. Before
 * replacing a file, a save compares it with the stamp remembered from the last read or write, and
 * keeps both versions when they differ. Saving goes in a fixed order: texts, then index, then the
 * move of unneeded scene files to the trash, so that an interrupted save leaves an index whose
 * files still exist.
 */
#include "project/files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <thread>

#include "formats/rtfreader.h"

namespace project {

QString recoveredChapterName() {
    return QStringLiteral("Recovered scenes");
}

namespace {

// The capture is the scene number: at most nine digits, so it fits an int, and no leading zeros,
// so each number has one spelling. scene7.rtf matches with 7; scene07.rtf does not match and is
// never taken for a scene.
const QRegularExpression& sceneFilePattern() {
    static const QRegularExpression p(QStringLiteral("^scene(0|[1-9][0-9]{0,8})\\.rtf$"));
    return p;
}

// Must accept what conflictName() produces. The class of digits and hyphens covers both the time
// tag and the "-2" that freeName() adds when a name is taken.
const QRegularExpression& conflictFilePattern() {
    static const QRegularExpression p(
        QStringLiteral("^(scene(0|[1-9][0-9]{0,8})|notes)\\.conflict-[0-9-]+\\.rtf$"));
    return p;
}

// Local time to the second, so two copies made within one second get the same tag. freeName() is
// what keeps their names apart.
QString timeTag() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString textName(int id, const QString& file) {
    return id == NotesId
               ? QCoreApplication::translate("Project", "The notes file %1").arg(shown(file))
               : QCoreApplication::translate("Project", "The file %1").arg(shown(file));
}

// The event carries the path of the copy twice: worded for the author in the message, and raw in
// the last field.
WriteEvent conflictEvent(int id, const QString& file, const QString& aside) {
    return {
        WriteEvent::Conflict, id,
        QCoreApplication::translate("Project",
                                    "%1 was changed by another program. Its version was kept and "
                                    "loaded; yours is saved as %2.")
            .arg(textName(id, file), shown(aside)),
        aside};
}

// A name of 41 characters is shown as its first 40 followed by three dots; one of exactly 40 is
// shown whole.
QString quoted(const QString& s) {
    return u'"' + (s.size() > 40 ? s.left(40) + QStringLiteral("...") : s) + u'"';
}

// Where an identifier is used, so fresh ones can be told apart.
std::vector<bool> usedIds(const model::StoryData& story) {
    // One slot for each identifier from 0 to IdMax - 1. Values outside that range are skipped by
    // mark(), so a stray number can't index past the end.
    std::vector<bool> used(IdMax, false);
    const auto mark = [&used](int id) {
        if (id >= 0 && id < IdMax) used[size_t(id)] = true;
    };
    // Chapters, scenes, characters, locations and items draw on one common range of identifiers: a
    // scene may not take a number that a character already has.
    for (const model::ChapterEntry& e : story.chapters) {
        mark(e.chapter.Id);
        for (const TScene& s : e.scenes) mark(s.Id);
    }
    for (const TCharacter& r : story.characters) mark(r.Id);
    for (const TLocation& r : story.locations) mark(r.Id);
    for (const TItem& r : story.items) mark(r.Id);
    return used;
}

// The lowest identifier neither used nor avoided, else the lowest unused; -1 when none.
int freshId(std::vector<bool>& used, const std::map<qint64, QString>& avoid) {
    // The first pass skips numbers that belong to files on disk, the second accepts them. With 0
    // and 1 used and 2 avoided the result is 3; only when every other number is used does the
    // second pass hand out 2.
    for (int pass = 0; pass < 2; ++pass)
        for (int id = 0; id < IdMax; ++id)
            if (!used[size_t(id)] && (pass == 1 || !avoid.count(id))) {
                // Marked at once, so that the next call with the same vector gives a different
                // number.
                used[size_t(id)] = true;
                return id;
            }
    return -1;
}

// An empty file counts as an empty text, not as plain text, so it raises no "not RTF" problem.
bool isPlainText(const QByteArray& bytes) {
    return !bytes.isEmpty() && !formats::isRtf(bytes);
}

// A text larger than the editor can show is refused as unreadable, so
// that it opens empty and its file is never written over; the reason names
// its size.
void refuseLarge(FileRead& r, const QString& path) {
    // A link out of the project and a missing file keep their own status, since callers treat both
    // differently from an unreadable file.
    if (!r.outside.isEmpty() || r.status == FileRead::Missing) return;
    // Only a successful read has bytes to measure; for a failed one the size is asked of the file
    // itself, so that a file refused for its length still gets the message that names it.
    const qint64 size = r.status == FileRead::Ok ? r.bytes.size() : QFileInfo(path).size();
    if (size <= MaxTextBytes) return;
    // Starting from an empty result also drops the bytes and the stamp, so a caller can't load or
    // compare a text that was refused. A size of exactly MaxTextBytes is still accepted.
    r = FileRead{};
    r.status = FileRead::Failed;
    r.error = QCoreApplication::translate("Project",
                                          "it is %1 MB, more than the %2 MB the editor can show")
                  .arg(double(size) / (1024 * 1024), 0, 'f', 1)
                  .arg(MaxTextBytes / (1024 * 1024));
}

// A scene's or the notes' file, kept to the project folder `within`.
FileRead readTextFile(const QString& path, const QString& within) {
    FileRead r = readFile(path, MaxTextBytes, within);
    refuseLarge(r, path);
    return r;
}

// The project-relative name of a link out of the project, as the author
// should read it.
QString outsideProblem(const QString& folder, const FileRead& r) {
    return outsideMessage(shown(QDir(folder).relativeFilePath(r.outside)));
}

void appendOnce(QStringList& list, const QString& line) {
    if (!list.contains(line)) list.append(line);
}

// Hidden and system entries count too: a folder holding nothing but a dot file is not empty.
bool isEmptyFolder(const QString& path) {
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                              QDir::System);
}

// Takes in the read of a scene's file (`own`: named by the scene's own
// identifier); false when there is no file to claim.
bool takeSceneRead(TextFile& t, const FileRead& r, const QString& folder, const QString& shownName,
                   const QString& sceneName, bool own, QStringList& problems) {
    // Returns true although nothing was read: the scene does claim this file, and a claimed file
    // must not be offered again as a recovered scene.
    if (!r.outside.isEmpty()) {
        // Nothing of it is shown; the scene opens empty and stays so.
        t.unreadable = t.outside = true;
        // The same line may already stand there, from another scene or from the check of the
        // project's folders, which words it alike.
        appendOnce(problems, outsideProblem(folder, r));
        return true;
    }
    if (r.status == FileRead::Ok) {
        t.bytes = r.bytes;
        t.stamp = r.stamp;
        t.plainText = isPlainText(r.bytes);
        if (t.plainText)
            problems.append(
                QCoreApplication::translate("Project",
                                            "The file %1 of scene %2 is not RTF; it is read "
                                            "as plain text.")
                    .arg(shownName, quoted(sceneName)));
        return true;
    }
    // The text stays at its defaults, neither unreadable nor stamped, so the author can write in
    // it and the next flush creates the file.
    if (r.status == FileRead::Missing) {
        problems.append(
            QCoreApplication::translate("Project", "Scene %1 has no file %2; it opens empty.")
                .arg(quoted(sceneName), shownName));
        return false;
    }
    // When the file bears a scene's former number, the failure says nothing about the file under
    // its present number. Only a scene reading its own file is marked unreadable, which later
    // stops flushText() from replacing that file.
    t.unreadable = own;
    problems.append(QCoreApplication::translate("Project",
                                                "The file %1 of scene %2 cannot be read (%3); it "
                                                "opens empty and the file is left as it is.")
                        .arg(shownName, quoted(sceneName), r.error));
    return true;
}

}  // namespace

// The hash is worked out late, to spare the opening of a project from hashing every text. That is
// possible only while the held bytes are still the ones the stamp describes: with a text unread or
// pending, hashing them would tie the stamp to content that was not in the file.
FileStamp checkedStamp(const TextFile& t) {
    FileStamp stamp = t.stamp;
    if (stamp.exists && stamp.hash.isEmpty() && !t.unread && !t.pending)
        stamp.hash = contentHash(t.bytes);
    return stamp;
}

QString ProjectFiles::path(const QString& name) const {
    return folder_ + u'/' + name;
}

// The notes lie directly in the project folder, scenes in their own subfolder, which is why only
// scenes need that folder made before a write.
QString ProjectFiles::textPath(int id) const {
    return id == NotesId ? path(layout::notes())
                         : path(layout::scenes() + u'/' + sceneFileName(id));
}

// Reads a text whose file was left for later. With `keep` the result is stored in texts_ and
// nothing is returned; without it the result is handed back and the entry stays unread, so the
// next use reads the file again. Nothing is returned either when the identifier is unknown or its
// text is already held.
std::optional<TextFile> ProjectFiles::readNow(int id, bool keep) const {
    QString name;
    {
        QMutexLocker lock(&textsMutex_);
        const auto it = texts_.find(id);
        if (it == texts_.end() || !it->second.unread) return std::nullopt;
        const auto n = sceneNames_.find(id);
        if (n != sceneNames_.end()) name = n->second;
    }
    // Read outside the lock; another reader may get there first, and a
    // write, which reads first too, always does.
    const FileRead r = readTextFile(textPath(id), folder_);
    TextFile t;
    QStringList problems;
    takeSceneRead(t, r, folder_, layout::scenes() + u'/' + sceneFileName(id), name, true, problems);
    QMutexLocker lock(&textsMutex_);
    // Two threads may read the same file, and without `keep` one file is read many times; its
    // problem is still listed once.
    for (const QString& p : problems) appendOnce(lateProblems_, p);
    if (!keep) return t;
    const auto it = texts_.find(id);
    // Looked up again because the mutex was released during the read. If another thread stored the
    // text meanwhile, it may already hold typed changes, which this older read would wipe out.
    if (it == texts_.end() || !it->second.unread) return std::nullopt;
    it->second = t;
    // The name served only to word the problems of the first read.
    sceneNames_.erase(id);
    return std::nullopt;
}

// Says no for an unknown identifier as well as for a text still waiting for its first read.
bool ProjectFiles::isRead(int id) const {
    QMutexLocker lock(&textsMutex_);
    const auto it = texts_.find(id);
    return it != texts_.end() && !it->second.unread;
}

// Hands over the list and leaves an empty one in the same locked step, so a problem added by
// another thread is neither lost nor delivered twice.
QStringList ProjectFiles::takeLateProblems() {
    QMutexLocker lock(&textsMutex_);
    return std::exchange(lateProblems_, {});
}

// When reads are not kept, an unread text is returned straight from disk and never stored. An
// empty answer from readNow() then means that the text is already held, for example because it was
// written to, and the held one is used.
std::optional<TextFile> ProjectFiles::text(int id) const {
    if (!keepRead_)
        if (std::optional<TextFile> once = readNow(id, false)) return once;
    ensureRead(id);
    QMutexLocker lock(&textsMutex_);
    const auto it = texts_.find(id);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

// Builds the whole state of an open project. Without `recover`, an index that is missing or gives
// no content raises ProjectError; with it, the story is rebuilt from the scene files. Problems
// with single texts never stop the opening: they are gathered in problems_.
std::unique_ptr<ProjectFiles> ProjectFiles::read(const QString& folderPath, bool recover,
                                                 Reading reading) {
    const bool whenNeeded = reading != Reading::Whole;
    const QString folder = QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath());
    if (const QString why = pathProblem(folder); !why.isEmpty())
        throw ProjectError(
            QCoreApplication::translate("Project", "The project folder %1 cannot be opened: %2.")
                .arg(shown(folder), why));
    if (!QFileInfo(folder).isDir())
        throw ProjectError(
            QCoreApplication::translate("Project", "%1 is not a folder.").arg(shown(folder)));

    std::unique_ptr<ProjectFiles> files(new ProjectFiles);
    files->folder_ = folder;
    files->keepRead_ = reading != Reading::EachUse;
    const QString scenesFolder = files->path(layout::scenes());

    // The folders of the project that lead elsewhere are neither listed nor used.
    QStringList outsideFolders;
    for (const QString& sub : {layout::scenes(), layout::trash(), layout::backups()})
        if (const QString link = linkOutside(files->path(sub), folder); !link.isEmpty())
            outsideFolders.append(outsideMessage(shown(QDir(folder).relativeFilePath(link))));

    // Scene files on disk by number; their numbers are not given to repaired records.
    std::map<qint64, QString> onDisk;
    // Links among them, read at once whatever the mode: one out of the
    // project is said on opening. The listing knows them without a stat.
    std::set<QString> links;
    if (linkOutside(scenesFolder, folder).isEmpty()) {
        // QDir::System makes the listing include broken links, which a plain listing of files
        // leaves out.
        QDirIterator it(scenesFolder, QDir::Files | QDir::System);
        while (it.hasNext()) {
            it.next();
            const QString name = it.fileName();
            const auto m = sceneFilePattern().match(name);
            if (!m.hasMatch()) continue;
            // The map is ordered by number, so leftover files are later recovered as scene2,
            // scene10, not in the order of their names.
            onDisk[m.captured(1).toLongLong()] = name;
            if (it.fileInfo().isSymLink()) links.insert(name);
        }
    }
    std::set<int> avoid;
    // Numbers from IdMax up can't be given to a record, so there is no need to avoid them.
    for (const auto& [number, name] : onDisk)
        if (number < IdMax) avoid.insert(int(number));

    const QString indexPath = files->path(layout::index());
    const FileRead index = readFile(indexPath, MaxFileBytes, folder);
    IndexRead parsed;
    if (index.status == FileRead::Missing) {
        // Recovery needs at least one scene file to start from. A folder with neither index nor
        // scenes is refused even when `recover` is set.
        if (!recover || onDisk.empty())
            throw ProjectError(QCoreApplication::translate(
                                   "Project", "%1 is not a Quillary project: it holds no %2.")
                                   .arg(shown(folder), layout::index()));
        parsed.error = QCoreApplication::translate("Project", "There is no project index.");
    } else if (!index.outside.isEmpty()) {
        parsed.error = outsideProblem(folder, index);
        if (!recover) throw ProjectError(parsed.error);
    } else if (index.status == FileRead::Failed) {
        parsed.error =
            QCoreApplication::translate("Project", "The project index cannot be read: %1.")
                .arg(index.error);
        if (!recover)
            throw ProjectError(parsed.error + QStringLiteral(" (%1)").arg(shown(indexPath)));
    } else {
        parsed = readIndex(index.bytes, avoid);
    }
    if (!parsed.content) {
        // An index from a newer format is refused even with `recover`: rebuilding would replace
        // with less an index that a newer program can still read.
        if (!recover || parsed.format > FormatVersion)
            throw ProjectError(parsed.error + QStringLiteral(" (%1)").arg(shown(indexPath)));
        // With empty content no scene claims a file, so the loop over unclaimed files below picks
        // up all that can be read.
        parsed.content = IndexContent{};
        parsed.notes.prepend(
            QCoreApplication::translate("Project", "%1 The scenes were recovered from their files.")
                .arg(parsed.error));
        files->keepIndexAs_ = QStringLiteral("damaged");
    }
    files->content_ = std::move(*parsed.content);
    files->problems_ = parsed.notes;
    files->indexBytes_ = index.bytes;
    files->indexStamp_ = index.stamp;  // hashed from indexBytes_ at the first save
    // The tag becomes part of the name under which copyIndexAside() keeps the old index before the
    // first save replaces it. An index that needed repairs is tagged "damaged"; one that is merely
    // older gets its number, such as "format1" for format 1.
    if (files->keepIndexAs_.isEmpty()) {
        if (!parsed.notes.isEmpty())
            files->keepIndexAs_ = QStringLiteral("damaged");
        else if (parsed.format < FormatVersion)
            files->keepIndexAs_ = QStringLiteral("format%1").arg(parsed.format);
    }
    // A reference, so what is added from here on goes straight into the returned object.
    QStringList& problems = files->problems_;
    problems.append(outsideFolders);

    // The texts of the scenes the index names.
    std::set<qint64> claimed;
    for (const model::ChapterEntry& entry : files->content_.story.chapters) {
        for (const TScene& scene : entry.scenes) {
            // A scene given a new identifier by the index repair still has its text under the old
            // number. If two records both had 7 and the second became 12, both read scene7.rtf,
            // and the second is then held under 12.
            const auto former = parsed.formerSceneIds.find(scene.Id);
            const qint64 source = former != parsed.formerSceneIds.end() ? former->second : scene.Id;
            const QString name = QStringLiteral("scene%1.rtf").arg(source);
            const QString shownName = layout::scenes() + u'/' + name;
            TextFile t;
            // Reading may wait only for a file that the listing found, under the scene's present
            // number. Others are read now, so that missing files, links and renumbered scenes are
            // dealt with on opening.
            if (whenNeeded && source == scene.Id && onDisk.count(source) && !links.count(name)) {
                // There, and no link to check: read on first use.
                claimed.insert(source);
                t.unread = true;
                files->sceneNames_[scene.Id] = scene.Name;
            } else {
                const FileRead r = readTextFile(scenesFolder + u'/' + name, folder);
                if (takeSceneRead(t, r, folder, shownName, scene.Name, source == scene.Id,
                                  problems))
                    claimed.insert(source);
                if (r.status == FileRead::Ok && source != scene.Id) {
                    // Written under its new identifier at the next save.
                    t.stamp = {};
                    t.pending = true;
                    // Only noted here: the old file moves to the trash after a save has written
                    // the text under its new name and replaced the index.
                    files->staleFiles_.insert(name);
                }
            }
            files->texts_[scene.Id] = t;
            // Scenes that have, or may have, a file under their own number. If one is deleted from
            // the story later, save() finds here which file to put in the trash.
            if (t.stamp.exists || t.unreadable || t.unread) files->savedScenes_.insert(scene.Id);
        }
    }

    // Scene files the index does not name.
    std::vector<bool> used = usedIds(files->content_.story);
    model::ChapterEntry recovered;
    // Each file no scene claimed becomes a scene of its own, under its own number if that is free.
    // If scene5.rtf is unclaimed but 5 belongs to a character, the text gets a fresh number, is
    // marked pending, and scene5.rtf is noted as stale.
    for (const auto& [number, name] : onDisk) {
        if (claimed.count(number)) continue;
        const QString shownName = layout::scenes() + u'/' + name;
        const FileRead r = readTextFile(scenesFolder + u'/' + name, folder);
        if (!r.outside.isEmpty()) {
            appendOnce(problems, outsideProblem(folder, r));
            continue;
        }
        // The file is not made into a scene, so it is not remembered as saved and no later save
        // moves it.
        if (r.status != FileRead::Ok) {
            problems.append(QCoreApplication::translate(
                                "Project",
                                "The file %1 belongs to no scene and cannot be read (%2); "
                                "it is left as it is.")
                                .arg(shownName, r.error));
            continue;
        }
        const bool ownNumber = number < IdMax && !used[size_t(number)];
        const int id = ownNumber ? int(number) : freshId(used, onDisk);
        if (id < 0) {
            problems.append(
                QCoreApplication::translate("Project",
                                            "The file %1 belongs to no scene and the story has no "
                                            "identifier left for it; it is left as it is.")
                    .arg(shownName));
            continue;
        }
        // freshId() marks the numbers it gives; a file keeping its own number has to be marked
        // here, or a later file could be given the same one.
        if (ownNumber) used[size_t(id)] = true;
        TScene scene;
        scene.Id = id;
        scene.Name = QFileInfo(name).completeBaseName();
        scene.ShortDesc = QStringLiteral("Recovered from %1").arg(shownName);
        scene.FileName = sceneFileName(id);
        recovered.scenes.push_back(scene);
        TextFile t;
        t.bytes = r.bytes;
        t.plainText = isPlainText(r.bytes);
        // Under its own number the file already is the scene's file, so its stamp is valid and
        // nothing has to be written.
        if (ownNumber) {
            t.stamp = r.stamp;
            files->savedScenes_.insert(id);
        } else {
            t.pending = true;
            files->staleFiles_.insert(name);
        }
        files->texts_[id] = t;
        problems.append((t.plainText
                             ? QCoreApplication::translate(
                                   "Project",
                                   "The file %1 belongs to no scene; it was added to the chapter "
                                   "\"%2\" and is read as plain text.")
                             : QCoreApplication::translate(
                                   "Project",
                                   "The file %1 belongs to no scene; it was added to the chapter "
                                   "\"%2\"."))
                            .arg(shownName, recoveredChapterName()));
    }
    if (!recovered.scenes.empty()) {
        // The chapter takes its identifier from the same vector as the scenes just recovered, so
        // it can't collide with them.
        const int chapterId = freshId(used, onDisk);
        if (chapterId >= 0) {
            recovered.chapter.Id = chapterId;
            recovered.chapter.Name = recoveredChapterName();
            recovered.chapter.Scenes = int(recovered.scenes.size());
            // The scenes were made before the chapter's identifier was known, so they are linked
            // to it now.
            for (TScene& s : recovered.scenes) s.ChapterId = chapterId;
            model::NameCounters& n = files->content_.story.counters;
            n.ChapterCount += 1;
            n.SceneCount += int(recovered.scenes.size());
            files->content_.story.chapters.push_back(std::move(recovered));
        } else {
            // Nothing was taken from the folder; the files stay for later.
            problems.append(QCoreApplication::translate(
                                "Project",
                                "The story has no identifier left for the chapter \"%1\"; "
                                "the files it would hold are left as they are.")
                                .arg(recoveredChapterName()));
            for (const TScene& s : recovered.scenes) files->texts_.erase(s.Id);
            files->staleFiles_.clear();
        }
    }

    // The notes.
    const FileRead notes = readTextFile(files->path(layout::notes()), folder);
    TextFile t;
    if (!notes.outside.isEmpty()) {
        t.unreadable = t.outside = true;
        appendOnce(problems, outsideProblem(folder, notes));
    } else if (notes.status == FileRead::Ok) {
        t.bytes = notes.bytes;
        t.stamp = notes.stamp;
        t.plainText = isPlainText(notes.bytes);
        if (t.plainText)
            problems.append(QCoreApplication::translate(
                                "Project", "The file %1 is not RTF; it is read as plain text.")
                                .arg(layout::notes()));
    } else if (notes.status == FileRead::Failed) {
        t.unreadable = true;
        problems.append(
            QCoreApplication::translate("Project",
                                        "The file %1 cannot be read (%2); the notes open empty and "
                                        "the file is left as it is.")
                .arg(layout::notes(), notes.error));
    }
    // Stored whatever the outcome, so the notes have an entry from the start; save() never drops
    // it, though no chapter names it.
    files->texts_[NotesId] = t;
    return files;
}

void ProjectFiles::removeLeftovers() {
    if (readOnly_) return;
    // The empty string stands for the project folder itself. Subfolders are not entered on their
    // own, so each one that can hold temporary files is listed.
    for (const QString& sub : {QString(), layout::scenes(), layout::trash()}) {
        const QString dir = sub.isEmpty() ? folder_ : path(sub);
        // A folder that leads out of the project is passed over, so nothing is deleted outside it.
        if (!linkOutside(dir, folder_).isEmpty()) continue;
        // Unsorted: a book's scenes folder holds thousands of names.
        QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            it.next();
            if (isTemporaryName(it.fileName())) QFile::remove(it.filePath());
        }
    }
}

// An empty result means the folder is there. Writers ask this before they make any subfolder.
QString ProjectFiles::folderGone() const {
    // Deleted or moved away while open: making the folder again would leave
    // half a project there, so the text stays in memory for Save As.
    if (QFileInfo(folder_).isDir()) return {};
    return QCoreApplication::translate(
               "Project",
               "The project folder %1 is no longer there (it was moved or deleted). "
               "Your text is kept; use Save As to save the project elsewhere.")
        .arg(shown(folder_));
}

// Tries the plain name first, then "-2", "-3" and so on: with "a.rtf" and "a-2.rtf" taken, the
// result is "a-3.rtf". The link is tested separately because exists() follows links and says no
// for a broken one, whose name is taken all the same.
QString ProjectFiles::freeName(const QString& folder, const QString& stem,
                               const QString& suffix) const {
    QString name = stem + suffix;
    for (int n = 2;
         QFileInfo::exists(folder + u'/' + name) || QFileInfo(folder + u'/' + name).isSymLink();
         ++n)
        name = stem + u'-' + QString::number(n) + suffix;
    return folder + u'/' + name;
}

// Takes new content for a text and flushes it. `conflictsSeen` is the number of conflicts the
// sender knew of when the content was made; it tells an edit of the present text from one based on
// a version that has since been replaced.
std::vector<WriteEvent> ProjectFiles::writeText(int id, const QByteArray& bytes,
                                                int conflictsSeen) {
    // Their file as it is now is what ours replaces, and is checked against.
    ensureRead(id);
    {
        QMutexLocker lock(&textsMutex_);
        TextFile& t = texts_[id];
        // Has to come before the bytes are replaced: the missing hash can be worked out only from
        // the content that was read.
        t.stamp = checkedStamp(t);
        // Shown empty and read-only: nothing typed belongs there.
        if (t.outside) return {};
        // Say an edit was queued with 0 seen, and a flush then loaded the other program's version
        // and raised the count to 1. The edit belongs to the older text, so it must not replace
        // the loaded one: it is dropped if its bytes are already kept aside, and saved as a
        // further copy otherwise.
        if (t.conflicts > conflictsSeen) {
            // Queued before the author saw their version: what was kept
            // beside it already, or more of ours to keep beside it too.
            if (bytes == t.keptAside || readOnly_) return {};
            // keepAside() locks the same mutex, so holding it here would block this thread for
            // good.
            lock.unlock();
            return {keepAside(id, bytes)};
        }
        t.bytes = bytes;
        t.pending = true;
        t.plainText = false;
    }
    // In a read-only project the text is still held in memory and marked pending, but no file is
    // touched.
    if (readOnly_) return {};
    return {flushText(id)};
}

// For scene12.rtf this gives scene12.conflict- plus the time tag and .rtf, in the same folder as
// the file.
QString ProjectFiles::conflictName(const QString& file) const {
    const QFileInfo info(file);
    return freeName(info.absolutePath(),
                    info.completeBaseName() + QStringLiteral(".conflict-") + timeTag(),
                    QStringLiteral(".rtf"));
}

// Saves a late edit next to the text's file and leaves both the file and the held text alone.
// Raising the count keeps other edits queued under a lower count on this path, and keptAside lets
// writeText() drop a repeat of the same bytes.
WriteEvent ProjectFiles::keepAside(int id, const QByteArray& bytes) {
    const QString file = textPath(id);
    const QString aside = conflictName(file);
    QString error;
    if (!writeFileAtomically(aside, bytes, &error, nullptr, folder_))
        return {WriteEvent::Failed, id, error, {}};
    QMutexLocker lock(&textsMutex_);
    TextFile& held = texts_[id];
    ++held.conflicts;
    held.keptAside = bytes;
    return conflictEvent(id, file, aside);
}

// Brings one held text to disk. The file is replaced when it is as last seen or gone; when it
// already holds the same bytes only the stamp is renewed; otherwise ours goes to a copy beside it.
// Then theirs is loaded if it can be read, and the text is marked unreadable if not.
WriteEvent ProjectFiles::flushText(int id) {
    ensureRead(id);
    TextFile t;
    {
        // Works on a copy, so that the interface can go on using texts_ during the slow disk work.
        // The held text may therefore change before the results are stored.
        QMutexLocker lock(&textsMutex_);
        t = texts_[id];
    }
    t.stamp = checkedStamp(t);
    const auto failed = [id](const QString& message) {
        return WriteEvent{WriteEvent::Failed, id, message, {}};
    };
    // Must precede makeFolder(), which would otherwise build the vanished folder anew.
    if (const QString gone = folderGone(); !gone.isEmpty()) return failed(gone);
    QString error;
    if (id != NotesId && !makeFolder(path(layout::scenes()), &error, folder_)) return failed(error);
    const QString file = textPath(id);
    FileRead now;
    // A text marked unreadable was never loaded from its file, so even a matching stamp gives no
    // leave to replace that file.
    bool unchanged = unchangedSince(file, t.stamp, &now, folder_) && !t.unreadable;
    if (!now.outside.isEmpty()) return failed(outsideProblem(folder_, now));
    // Grown past what the editor shows since it was read: kept, not loaded.
    refuseLarge(now, file);
    // Refused for its size, the file no longer counts as unchanged, so it goes on to the copy
    // beside it. A file that does not exist yet also fails this test, but is caught as Missing
    // below.
    unchanged = unchanged && now.status == FileRead::Ok;
    if (!unchanged && now.status == FileRead::Ok && now.bytes == t.bytes) {
        // Changed elsewhere into just what we hold (a sync of our own save).
        QMutexLocker lock(&textsMutex_);
        TextFile& held = texts_[id];
        held.stamp = now.stamp;
        held.unreadable = false;
        // If new text came in during the disk work, the bytes differ and the mark stays, so the
        // newer text is still written by a later flush.
        if (held.bytes == t.bytes) held.pending = false;
        return {WriteEvent::Written, id, {}, {}};
    }
    if (unchanged || now.status == FileRead::Missing) {
        // Ours to replace (or gone, when someone deleted it: then nothing of theirs to keep).
        FileStamp written;
        if (!writeFileAtomically(file, t.bytes, &error, &written, folder_)) return failed(error);
        QMutexLocker lock(&textsMutex_);
        TextFile& held = texts_[id];
        // The stamp of our own write becomes the base for the next comparison. Without it, the
        // next flush would take our file for someone else's change.
        held.stamp = written;
        held.unreadable = false;
        if (held.bytes == t.bytes) held.pending = false;
        return {WriteEvent::Written, id, {}, {}};
    }

    // Someone else's version is there, or one we cannot read: keep both.
    const QString aside =
        now.status == FileRead::Failed && !t.asidePath.isEmpty() ? t.asidePath : conflictName(file);
    if (!writeFileAtomically(aside, t.bytes, &error, nullptr, folder_)) return failed(error);
    QMutexLocker lock(&textsMutex_);
    TextFile& held = texts_[id];
    const QString what = textName(id, file);
    if (now.status == FileRead::Ok) {
        ++held.conflicts;
        // Remembered so that writeText() can recognise these same bytes when they arrive again
        // from the queue.
        held.keptAside = t.bytes;
        held.bytes = now.bytes;
        held.stamp = now.stamp;
        held.plainText = isPlainText(now.bytes);
        held.pending = false;
        held.unreadable = false;
        // The file can be read again, so a later failure starts a new copy and does not write over
        // this one.
        held.asidePath.clear();
        return conflictEvent(id, file, aside);
    }
    held.unreadable = true;
    // The text is on disk in the copy, so it is no longer waiting; the next edit sets the mark
    // again and returns to the same copy.
    held.pending = false;
    held.asidePath = aside;
    return failed(
        QCoreApplication::translate("Project",
                                    "%1 cannot be read (%2), so it was not replaced; your text is "
                                    "saved as %3.")
            .arg(what, now.error, shown(aside)));
}

// Loads a file that another program has changed, and returns true only when the held text was
// replaced. A text with unwritten changes is left alone: flushText() will meet the difference and
// keep both versions.
bool ProjectFiles::reread(int id) {
    TextFile t;
    {
        QMutexLocker lock(&textsMutex_);
        const auto it = texts_.find(id);
        // Not read yet: its first read takes in what is there.
        if (it == texts_.end() || it->second.pending || it->second.outside || it->second.unread)
            return false;
        t = it->second;
    }
    FileRead now;
    if (unchangedSince(textPath(id), checkedStamp(t), &now, folder_)) return false;
    refuseLarge(now, textPath(id));
    // A file that has gone, can't be read, has grown too large or leads out of the project does
    // not displace the text already held.
    if (!now.outside.isEmpty() || now.status != FileRead::Ok) return false;
    QMutexLocker lock(&textsMutex_);
    TextFile& held = texts_[id];
    held.bytes = now.bytes;
    held.stamp = now.stamp;
    held.plainText = isPlainText(now.bytes);
    held.unreadable = false;
    held.asidePath.clear();
    return true;
}

// Keeps the index as it was read when this program would replace it with a repaired or newer form.
// False means that the copy failed, and the caller must then leave the index in place.
bool ProjectFiles::copyIndexAside(std::vector<WriteEvent>& events) {
    if (keepIndexAs_.isEmpty() || indexBytes_.isNull()) return true;
    const QString aside =
        freeName(folder_, layout::index() + u'.' + keepIndexAs_ + u'-' + timeTag(), QString());
    QString error;
    if (!writeFileAtomically(aside, indexBytes_, &error, nullptr, folder_)) {
        events.push_back({WriteEvent::Failed,
                          IndexId,
                          QCoreApplication::translate("Project",
                                                      "%1 The project index was not replaced, so "
                                                      "the copy of the old one is not lost.")
                              .arg(error),
                          {}});
        return false;
    }
    // One copy is enough: later saves replace an index this program wrote itself.
    keepIndexAs_.clear();
    return true;
}

// `content` is the story as it should be on disk, and its scenes decide which texts are written,
// kept in memory or moved to the trash. Failures are returned as events, not thrown.
std::vector<WriteEvent> ProjectFiles::save(const IndexContent& content,
                                           const QByteArray& emptyText) {
    std::vector<WriteEvent> events;
    std::set<int> live;
    for (const model::ChapterEntry& e : content.story.chapters)
        for (const TScene& s : e.scenes) live.insert(s.Id);

    // New scenes get a file, so the index never names a scene without one.
    {
        QMutexLocker lock(&textsMutex_);
        for (int id : live) {
            if (texts_.count(id)) continue;
            TextFile& t = texts_[id];
            t.bytes = emptyText;
            t.pending = true;
        }
    }
    if (readOnly_) return events;

    // The identifiers are collected first because flushText() takes the mutex itself and may
    // change the entries.
    std::vector<int> pending;
    {
        QMutexLocker lock(&textsMutex_);
        // A changed text whose scene was deleted is not written; its entry is dropped at the end.
        for (const auto& [id, t] : texts_)
            if (t.pending && (id == NotesId || live.count(id))) pending.push_back(id);
    }
    for (int id : pending) {
        events.push_back(flushText(id));
        // Noted even if the flush failed, since an older file may still lie there. A name without
        // a file is skipped when the trash is filled.
        if (id != NotesId) savedScenes_.insert(id);
    }

    // The index, last: until it is replaced the previous one stands, and
    // every file it names is still there.
    if (const QString gone = folderGone(); !gone.isEmpty()) {
        events.push_back({WriteEvent::Failed, IndexId, gone, {}});
        return events;
    }
    const QString indexPath = path(layout::index());
    if (!copyIndexAside(events)) return events;
    if (indexStamp_.exists && indexStamp_.hash.isEmpty())
        indexStamp_.hash = contentHash(indexBytes_);  // still the index as read
    FileRead now;
    if (!unchangedSince(indexPath, indexStamp_, &now, folder_)) {
        if (!now.outside.isEmpty()) {
            events.push_back({WriteEvent::Failed, IndexId, outsideProblem(folder_, now), {}});
            return events;
        }
        if (now.status == FileRead::Failed) {
            events.push_back(
                {WriteEvent::Failed,
                 IndexId,
                 QCoreApplication::translate("Project",
                                             "The project index %1 cannot be read (%2), so it "
                                             "was not replaced.")
                     .arg(shown(indexPath), now.error),
                 {}});
            return events;
        }
        // Unlike a text, the other program's index is not loaded: it is kept as a copy, and ours
        // takes its place.
        if (now.status == FileRead::Ok) {
            const QString aside =
                freeName(folder_, layout::index() + QStringLiteral(".conflict-") + timeTag(), {});
            QString error;
            if (!writeFileAtomically(aside, now.bytes, &error, nullptr, folder_)) {
                events.push_back({WriteEvent::Failed, IndexId, error, {}});
                return events;
            }
            events.push_back(
                {WriteEvent::Conflict, IndexId,
                 QCoreApplication::translate("Project",
                                             "The project index was changed by another program. "
                                             "Its version is kept as %1.")
                     .arg(shown(aside)),
                 aside});
        }
    }
    QString error;
    // The stamp of the new index is stored at once as the base for the next save.
    if (!writeFileAtomically(indexPath, writeIndex(content), &error, &indexStamp_, folder_)) {
        events.push_back({WriteEvent::Failed, IndexId, error, {}});
        return events;
    }
    // These were the bytes of the index as read, and no longer match the file or its stamp.
    indexBytes_.clear();
    events.push_back({WriteEvent::IndexWritten, IndexId, {}, {}});

    // Files of deleted scenes, and old files whose text lives on under a new
    // identifier, go to trash/ now that no index names them. Were we killed
    // before this, they would come back as recovered scenes: nothing is lost.
    std::set<QString> toTrash;
    for (int id : savedScenes_)
        if (!live.count(id)) toTrash.insert(sceneFileName(id));
    for (const QString& name : staleFiles_) {
        // The number of a stale file may belong to a live scene. If a repair turned the second of
        // two scenes numbered 7 into 12, scene7.rtf is stale for 12 but still holds the text of 7,
        // so it stays.
        const auto m = sceneFilePattern().match(name);
        if (!m.hasMatch() || !live.count(m.captured(1).toInt())) toTrash.insert(name);
    }
    const QString trash = path(layout::trash());
    if (!toTrash.empty() && !makeFolder(trash, &error, folder_)) {
        events.push_back({WriteEvent::Failed, IndexId, error, {}});
    } else {
        for (const QString& name : toTrash) {
            const QString from = path(layout::scenes() + u'/' + name);
            if (!QFileInfo::exists(from)) continue;
            // The time tag lets the trash hold several files of one scene number, deleted at
            // different times.
            const QString to =
                freeName(trash, QFileInfo(name).completeBaseName() + u'-' + timeTag(),
                         QStringLiteral(".rtf"));
            if (!moveFile(from, to, &error, folder_))
                events.push_back({WriteEvent::Failed, IndexId, error, {}});
        }
        // The renames are flushed in both folders, the one the files left and the one they
        // entered.
        syncFolder(path(layout::scenes()));
        syncFolder(trash);
    }
    staleFiles_.clear();
    QMutexLocker lock(&textsMutex_);
    // Entries of deleted scenes go, the notes stay. erase() returns the next position, so the loop
    // does not step from an erased entry.
    for (auto it = texts_.begin(); it != texts_.end();)
        it = it->first != NotesId && !live.count(it->first) ? texts_.erase(it) : std::next(it);
    // The starting point for the next save: what is in here but not in the story by then was
    // deleted in between.
    savedScenes_ = live;
    return events;
}

// Makes a new project on disk without opening it; any failure is thrown as ProjectError. Scenes
// without an entry in `texts` get `emptyText`.
void ProjectFiles::create(const QString& folderPath, const IndexContent& content,
                          const QByteArray& emptyText, const std::map<int, QByteArray>& texts) {
    const QString folder = QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath());
    // exists() says no for a broken link, so links are tested too; such a link then fails the
    // folder test below.
    if (QFileInfo(folder).exists() || QFileInfo(folder).isSymLink()) {
        if (!QFileInfo(folder).isDir())
            throw ProjectError(
                QCoreApplication::translate("Project", "%1 is not a folder.").arg(shown(folder)));
        if (!isEmptyFolder(folder))
            throw ProjectError(
                QCoreApplication::translate("Project",
                                            "The folder %1 is not empty; a new project needs an "
                                            "empty folder.")
                    .arg(shown(folder)));
    }
    QString error;
    // The empty string comes first, so the project folder exists before its subfolders are made.
    for (const QString& sub : {QString(), layout::scenes(), layout::trash(), layout::backups()})
        if (!makeFolder(sub.isEmpty() ? folder : folder + u'/' + sub, &error, folder))
            throw ProjectError(error);
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        if (!writeFileAtomically(folder + u'/' + name, bytes, &error, nullptr, folder))
            throw ProjectError(error);
    };
    std::vector<int> ids;
    for (const model::ChapterEntry& e : content.story.chapters)
        for (const TScene& s : e.scenes) ids.push_back(s.Id);
    // Each durable write waits for the disk; a book's worth of new scenes
    // waits on several threads at once. The index, written last, is what
    // makes the folder a project.
    const size_t threads = std::clamp<size_t>(ids.size() / 16, 1, 8);
    std::vector<QString> errors(threads);
    {
        std::vector<std::thread> workers;
        for (size_t t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                // Each worker takes every `threads`-th scene: with 6 threads, worker 1 writes
                // positions 1, 7, 13 and so on. It stops at its first error, which goes into its
                // own slot, so the workers need no lock between them.
                for (size_t i = t; i < ids.size() && errors[t].isEmpty(); i += threads) {
                    const auto text = texts.find(ids[i]);
                    writeFileAtomically(
                        folder + u'/' + layout::scenes() + u'/' + sceneFileName(ids[i]),
                        text == texts.end() ? emptyText : text->second, &errors[t]);
                }
            });
        // The workers use local variables by reference, so they must end before these are read or
        // go out of scope.
        for (std::thread& w : workers) w.join();
    }
    // Thrown here and not in a worker, since an exception leaving a thread's function ends the
    // program.
    for (const QString& e : errors)
        if (!e.isEmpty()) throw ProjectError(e);
    write(layout::notes(), emptyText);
    write(layout::index(), writeIndex(content));
}

// Writes the story to another folder. A target that can't be written raises ProjectError, while a
// source file that can't be read is only listed in the result and the copying goes on.
QStringList ProjectFiles::copyTo(const QString& folderPath, const IndexContent& content,
                                 const QByteArray& emptyText) const {
    const QString target = QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath());
    QStringList missed;
    QString error;
    const auto makeOrThrow = [&](const QString& dir) {
        if (!makeFolder(dir, &error, target)) throw ProjectError(error);
    };
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        if (!writeFileAtomically(target + u'/' + name, bytes, &error, nullptr, target))
            throw ProjectError(error);
    };
    const auto notCopied = [&](const QString& file, const FileRead& r) {
        missed.append(!r.outside.isEmpty()
                          ? outsideProblem(folder_, r)
                          : QCoreApplication::translate(
                                "Project", "%1 could not be read (%2) and was not copied.")
                                .arg(shown(file), r.error));
    };
    for (const QString& sub : {QString(), layout::scenes(), layout::trash(), layout::backups()})
        makeOrThrow(sub.isEmpty() ? target : target + u'/' + sub);

    // The texts as we hold them, unwritten ones included.
    const auto textOf = [&](int id) -> std::optional<QByteArray> {
        const std::optional<TextFile> t = text(id);
        // No entry means a scene added since the last save, which has no text yet.
        if (!t) return emptyText;
        if (!t->unreadable) return t->bytes;
        // The held text of an unreadable file is not what the file contains, so the file is tried
        // again. The limit is MaxFileBytes here, not the editor's MaxTextBytes, so a file refused
        // only for its length can be copied if it is within that limit.
        const FileRead r = readFile(textPath(id), MaxFileBytes, folder_);
        if (r.status == FileRead::Ok) return r.bytes;
        notCopied(textPath(id), r);
        return std::nullopt;
    };
    for (const model::ChapterEntry& e : content.story.chapters)
        for (const TScene& s : e.scenes)
            if (const auto bytes = textOf(s.Id))
                write(layout::scenes() + u'/' + sceneFileName(s.Id), *bytes);
    if (const auto bytes = textOf(NotesId)) write(layout::notes(), *bytes);

    // Files kept beside the texts: conflict copies, trash/, backups/.
    const auto copyFile = [&](const QString& relative) {
        const FileRead r = readFile(path(relative), MaxFileBytes, folder_);
        if (r.status != FileRead::Ok) {
            notCopied(path(relative), r);
            return;
        }
        // Files in the trash and the backups may lie in deeper folders, which have to exist in the
        // target first.
        makeOrThrow(QFileInfo(target + u'/' + relative).absolutePath());
        write(relative, r.bytes);
    };
    // Copies of the notes lie in the project folder, those of scenes in the scenes folder. The
    // pattern does not match old copies of the index, so those stay behind.
    for (const QString& name : QDir(folder_).entryList(QDir::Files))
        if (conflictFilePattern().match(name).hasMatch()) copyFile(name);
    for (const QString& name : QDir(path(layout::scenes())).entryList(QDir::Files))
        if (conflictFilePattern().match(name).hasMatch()) copyFile(layout::scenes() + u'/' + name);
    for (const QString& sub : {layout::trash(), layout::backups()}) {
        if (!linkOutside(path(sub), folder_).isEmpty()) continue;  // said on opening
        // The iterator does not follow links to folders, and links to files are skipped below, so
        // the copy takes nothing through a link.
        QDirIterator it(path(sub), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!QFileInfo(file).isSymLink()) copyFile(QDir(folder_).relativeFilePath(file));
        }
    }
    // Last, so that a copy broken off earlier has no new index that names texts not yet written.
    write(layout::index(), writeIndex(content));
    return missed;
}

// Deletes files by known names only, and the folders around them with rmdir(), which fails on a
// folder that is not empty. A file the author put there therefore survives, and so does the folder
// it is in.
void ProjectFiles::removeProjectFiles(const QString& folder) {
    // These names are spelled out here, so they have to follow any change to the tags in
    // keepIndexAs_ or to the names that freeName() builds for copies.
    static const QRegularExpression own(QStringLiteral(
        "^(project\\.quillary(\\.lock|\\.(damaged|conflict|format[0-9]+)-[0-9-]+)?|notes\\.rtf|"
        "notes\\.conflict-[0-9-]+\\.rtf)$"));
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (own.match(name).hasMatch() || isTemporaryName(name))
            QFile::remove(folder + u'/' + name);
    const QString scenes = folder + u'/' + layout::scenes();
    // A scenes folder that leads out of the project is treated as having no files, so nothing is
    // deleted through the link.
    const QStringList sceneNames =
        linkOutside(scenes, folder).isEmpty()
            ? QDir(scenes).entryList(QDir::Files | QDir::Hidden | QDir::System)
            : QStringList();
    for (const QString& name : sceneNames)
        if (sceneFilePattern().match(name).hasMatch() ||
            conflictFilePattern().match(name).hasMatch() || isTemporaryName(name))
            QFile::remove(scenes + u'/' + name);
    QDir().rmdir(scenes);
    for (const QString& sub : {layout::trash(), layout::backups()}) {
        // Everything in them is the project's own.
        QDir dir(folder + u'/' + sub);
        // A link in place of the folder is left alone, and what it points to is not emptied.
        if (!QFileInfo(dir.path()).isSymLink()) dir.removeRecursively();
    }
    QDir().rmdir(folder);
}

}  // namespace project
