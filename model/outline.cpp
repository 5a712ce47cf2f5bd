// The outline operations of the story: chapters and scenes. Each one checks
// its input, builds one undoable step and runs it.

#include <QCoreApplication>
#include <map>

#include "model/steps.h"

namespace model {

using namespace listedit;

namespace {

// A name made only of white space counts as blank too.
bool blank(const QString& name) {
    return name.trimmed().isEmpty();
}

}  // namespace

QList<int> Story::addChapters(int n) {
    if (n <= 0) return {};
    // This must come before the draw, since draw(n) requires that n identifiers can be drawn.
    reserveIds(n, QCoreApplication::translate("Story", "chapters"));
    const std::vector<int> ids = ids_.draw(n);
    std::vector<ChapterEntry> entries(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        TChapter& c = entries[size_t(i)].chapter;
        c.Id = ids[size_t(i)];
        // The number continues from the story's counter, not from the position: with a counter of
        // 7, two new chapters become Chapter 8 and Chapter 9.
        c.Name = QStringLiteral("Chapter %1").arg(data_.counters.ChapterCount + i + 1);
        c.ShortDesc = QStringLiteral("ShortDesc");
    }
    // The positions are those in the grown list: three chapters and n = 2 give 3 and 4.
    run(std::make_unique<ChaptersStep>(*this, true, range(int(data_.chapters.size()), n),
                                       std::move(entries), ids));
    return toList(ids);
}

// Appends whole chapters with their scenes as one step and returns them as added. Identifiers,
// scene counts, chapter links and file names in the input are overwritten. All names are checked
// before an identifier is drawn, so a blank one leaves the story as it was.
std::vector<ChapterEntry> Story::appendChapters(std::vector<ChapterEntry> entries) {
    if (entries.empty()) return {};
    int n = 0;
    for (const ChapterEntry& e : entries) {
        if (blank(e.chapter.Name))
            throw StoryError(QCoreApplication::translate("Story", "A chapter needs a name."));
        for (const TScene& s : e.scenes)
            if (blank(s.Name))
                throw StoryError(QCoreApplication::translate("Story", "A scene needs a name."));
        n += 1 + int(e.scenes.size());
    }
    reserveIds(n, QCoreApplication::translate("Story", "chapters and scenes"));
    const std::vector<int> ids = ids_.draw(n);
    // Identifiers are handed out in reading order, a chapter and then its scenes. Chapters with
    // two and one scenes make n = 5: the first takes ids 0 to 2 of the draw, the second ids 3 and
    // 4. The count above must match this walk.
    auto next = ids.begin();
    for (ChapterEntry& e : entries) {
        e.chapter.Id = *next++;
        e.chapter.Scenes = int(e.scenes.size());
        for (TScene& s : e.scenes) {
            s.Id = *next++;
            s.ChapterId = e.chapter.Id;
            s.FileName = QStringLiteral("scene%1.rtf").arg(s.Id);
        }
    }
    const int count = int(entries.size());
    // Copied before the entries are moved into the step, because the caller needs the new
    // identifiers.
    std::vector<ChapterEntry> added = entries;
    run(std::make_unique<ChaptersStep>(*this, true, range(int(data_.chapters.size()), count),
                                       std::move(entries), ids));
    return added;
}

// A negative position means the end, and a position equal to the scene count is allowed and means
// the same. The chapter is looked up first, so an unknown one is reported even when n is 0.
QList<int> Story::addScenes(int chapterId, int n, int at) {
    const int chapterPos = requireChapter(chapterId);
    if (n <= 0) return {};
    const int count = int(data_.chapters[size_t(chapterPos)].scenes.size());
    if (at < 0) at = count;
    if (at > count)
        throw StoryError(QCoreApplication::translate(
                             "Story", "The chapter has %1 scenes; none can be added at %2.")
                             .arg(count)
                             .arg(at));
    reserveIds(n, QCoreApplication::translate("Story", "scenes"));
    const std::vector<int> ids = ids_.draw(n);
    SceneGroup group;
    group.chapterId = chapterId;
    // With at = 1 and n = 2 the new scenes stand at 1 and 2, and the scene that was at 1 moves to
    // 3.
    group.positions = range(at, n);
    group.scenes.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        TScene& s = group.scenes[size_t(i)];
        s.Id = ids[size_t(i)];
        s.ChapterId = chapterId;
        s.Name = QStringLiteral("Scene %1").arg(data_.counters.SceneCount + i + 1);
        s.ShortDesc = QStringLiteral("ShortDesc");
        // The file name comes from the identifier, so renaming or moving the scene does not call
        // for another one.
        s.FileName = QStringLiteral("scene%1.rtf").arg(s.Id);
    }
    std::vector<SceneGroup> groups;
    groups.push_back(std::move(group));
    run(std::make_unique<ScenesStep>(*this, true, std::move(groups), ids));
    return toList(ids);
}

// Every identifier is resolved before the step is built, so an unknown one stops the deletion
// before anything changes.
void Story::deleteChapters(const QList<int>& chapterIds) {
    std::vector<int> positions;
    for (int id : chapterIds) positions.push_back(requireChapter(id));
    if (positions.empty()) return;
    // Positions must ascend without repeats: chapters given as 4, 1, 4 become 1, 4, and the
    // identifiers below are collected once each.
    sortUnique(positions);
    std::vector<int> ids;
    for (int pos : positions) {
        const ChapterEntry& entry = data_.chapters[size_t(pos)];
        ids.push_back(entry.chapter.Id);
        // A chapter takes its scenes with it, so their identifiers belong to the step as well.
        for (const TScene& scene : entry.scenes) ids.push_back(scene.Id);
    }
    run(std::make_unique<ChaptersStep>(*this, false, std::move(positions),
                                       std::vector<ChapterEntry>{}, std::move(ids)));
}

void Story::deleteScenes(const QList<int>& sceneIds) {
    // The map groups scenes by chapter and walks the chapters in story order, whatever order the
    // caller used.
    std::map<int, std::vector<int>> byChapter;  // chapter position -> scene positions
    for (int id : sceneIds) {
        const Place p = requireScene(id);
        byChapter[p.outer].push_back(p.inner);
    }
    if (byChapter.empty()) return;
    std::vector<SceneGroup> groups;
    std::vector<int> ids;
    for (auto& [chapterPos, positions] : byChapter) {
        sortUnique(positions);
        const ChapterEntry& entry = data_.chapters[size_t(chapterPos)];
        // The identifiers are read before the positions are moved into the group on the next line.
        for (int pos : positions) ids.push_back(entry.scenes[size_t(pos)].Id);
        groups.push_back({entry.chapter.Id, std::move(positions), {}});
    }
    run(std::make_unique<ScenesStep>(*this, false, std::move(groups), std::move(ids)));
}

// Gives an edit whose before and after both hold the record's present fields. Callers change only
// what they mean to in after, and editOutline compares the two. Chapters have neither details nor
// a goal, so those stay at their defaults.
Story::FieldEdit Story::editOf(int id) const {
    const Place* p = place(id);
    if (!p || (p->kind != ListKind::Chapters && p->kind != ListKind::Scenes))
        throw StoryError(
            QCoreApplication::translate("Story", "No chapter or scene has the identifier %1.")
                .arg(id));
    FieldEdit edit;
    edit.id = id;
    const ChapterEntry& entry = data_.chapters[size_t(p->outer)];
    if (p->kind == ListKind::Chapters)
        edit.before = {entry.chapter.Name, entry.chapter.ShortDesc, int(entry.chapter.Status), {}};
    else {
        const TScene& s = entry.scenes[size_t(p->inner)];
        edit.before = {s.Name, s.ShortDesc, int(s.Status), s.Details, s.Goal};
    }
    edit.after = edit.before;
    return edit;
}

// The common way in for field changes. Edits that change nothing are dropped, and if none remains
// no step is run, so the undo history gets no empty entry.
void Story::editOutline(std::vector<FieldEdit> edits) {
    std::erase_if(edits, [](const FieldEdit& e) { return e.before == e.after; });
    if (edits.empty()) return;
    run(std::make_unique<FieldsStep>(*this, std::move(edits)));
}

void Story::rename(int id, const QString& name) {
    // Taken before the name is checked, so an unknown identifier is reported ahead of an empty
    // name.
    FieldEdit edit = editOf(id);
    if (blank(name))
        throw StoryError(QCoreApplication::translate("Story", "A name cannot be empty."));
    edit.after.name = name;
    editOutline({edit});
}

void Story::setShortDesc(int id, const QString& shortDesc) {
    FieldEdit edit = editOf(id);
    edit.after.shortDesc = shortDesc;
    editOutline({edit});
}

namespace {

void checkStatus(TChapterStatus status) {
    // The enum is unsigned, so only the upper end needs a test. It relies on UnusedChapter being
    // the last value; a status added after it would be refused here.
    if (status > TChapterStatus::UnusedChapter)
        throw StoryError(QCoreApplication::translate("Story", "There is no chapter status %1.")
                             .arg(int(status)));
}

void checkStatus(TSceneStatus status) {
    if (status > TSceneStatus::UnusedScene)
        throw StoryError(
            QCoreApplication::translate("Story", "There is no scene status %1.").arg(int(status)));
}

}  // namespace

void Story::setChapterStatus(int chapterId, TChapterStatus status) {
    // editOf also accepts scenes, so this check is what keeps a scene's identifier from getting a
    // chapter status.
    requireChapter(chapterId);
    checkStatus(status);
    FieldEdit edit = editOf(chapterId);
    edit.after.status = int(status);
    editOutline({edit});
}

void Story::setSceneStatus(int sceneId, TSceneStatus status) {
    requireScene(sceneId);
    checkStatus(status);
    FieldEdit edit = editOf(sceneId);
    edit.after.status = int(status);
    editOutline({edit});
}

// Names follow the position, counted from 1, and replace the names given by hand. All changes form
// one step, so one undo restores every old name.
void Story::renumberChapters() {
    std::vector<FieldEdit> edits;
    edits.reserve(data_.chapters.size());
    for (int pos = 0; pos < int(data_.chapters.size()); ++pos) {
        const TChapter& chapter = data_.chapters[size_t(pos)].chapter;
        QString name = QStringLiteral("Chapter ") + QString::number(pos + 1);
        // Chapters already named right are passed over: for Chapter 1, Prologue, Chapter 2 only
        // the last two get an edit.
        if (name == chapter.Name) continue;
        FieldEdit edit = editOf(chapter.Id);
        edit.after.name = std::move(name);
        edits.push_back(std::move(edit));
    }
    editOutline(std::move(edits));
}

// Numbering starts at 1 in the given chapter and does not look at the scenes of the others.
void Story::renumberScenes(int chapterId) {
    const std::vector<TScene>& scenes = data_.chapters[size_t(requireChapter(chapterId))].scenes;
    std::vector<FieldEdit> edits;
    edits.reserve(scenes.size());
    for (int pos = 0; pos < int(scenes.size()); ++pos) {
        QString name = QStringLiteral("Scene ") + QString::number(pos + 1);
        if (name == scenes[size_t(pos)].Name) continue;
        FieldEdit edit = editOf(scenes[size_t(pos)].Id);
        edit.after.name = std::move(name);
        edits.push_back(std::move(edit));
    }
    editOutline(std::move(edits));
}

// Takes edited copies of records and turns them into one step. Edits gather in a local map until
// every record has passed its checks, so an error half way leaves the story untouched. Only name,
// short description, status and a scene's goal are taken from the copies.
void Story::applyOutlineEdits(const std::vector<TChapter>& chapters,
                              const std::vector<TScene>& scenes) {
    // The last edit of a record counts, so each record has one before and
    // one after.
    std::map<int, FieldEdit> edits;
    const auto edit = [&](int id, const QString& name, const QString& shortDesc, int status) {
        if (blank(name))
            throw StoryError(QCoreApplication::translate("Story", "A name cannot be empty."));
        auto it = edits.find(id);
        // editOf is asked only at the first sight of a record; a repeat changes after alone, and
        // before keeps the story's own value.
        if (it == edits.end()) it = edits.emplace(id, editOf(id)).first;
        it->second.after.name = name;
        it->second.after.shortDesc = shortDesc;
        it->second.after.status = status;
    };
    for (const TChapter& c : chapters) {
        requireChapter(c.Id);
        checkStatus(c.Status);
        edit(c.Id, c.Name, c.ShortDesc, int(c.Status));
    }
    for (const TScene& s : scenes) {
        requireScene(s.Id);
        checkStatus(s.Status);
        if (s.Goal < 0)
            throw StoryError(QCoreApplication::translate("Story", "A goal cannot be below 0."));
        edit(s.Id, s.Name, s.ShortDesc, int(s.Status));
        // The entry is sure to exist, since the call above has just made or found it. The goal is
        // set apart because chapters have none.
        edits.find(s.Id)->second.after.goal = s.Goal;
    }
    std::vector<FieldEdit> list;
    for (auto& [id, e] : edits) list.push_back(std::move(e));
    editOutline(std::move(list));
}

// Replaces all details of a scene. With typed set, a change confined to one of the two free texts
// is labelled as typing; any other change is run with the label 0.
void Story::setSceneDetails(int sceneId, const TSceneDetails& details, bool typed) {
    requireScene(sceneId);
    if (details.Viewpoint != -1 && !findCharacter(details.Viewpoint))
        throw StoryError(QCoreApplication::translate("Story", "No character has the identifier %1.")
                             .arg(details.Viewpoint));
    FieldEdit edit = editOf(sceneId);
    edit.after.details = details;
    // A reference into edit, so every use of it must come before edit is moved into the step.
    const TSceneDetails& was = edit.before.details;
    if (was == details) return;
    // Which text alone changed, if one did: keystrokes in it merge.
    TSceneDetails other = details;
    // The old description is put back into a copy: if the copy then equals the old details,
    // nothing else changed and typing is 1. The same trial with When gives 2. A new viewpoint, or
    // both texts changed, leaves 0.
    other.Description = was.Description;
    int typing = other == was ? 1 : 0;
    other = details;
    other.When = was.When;
    if (other == was) typing = 2;
    auto step = std::make_unique<FieldsStep>(*this, std::vector<FieldEdit>{std::move(edit)});
    step->setTyping(typed ? typing : 0);
    run(std::move(step), typed);
}

// Shared by chapter and scene moves. It works on rows of one list, with a dropRow of -1 when no
// drop row is given, and an order that leaves each row in place makes no step.
void Story::moveWithin(ListRef list, int count, std::vector<int> selected, int dropRow) {
    if (selected.empty()) return;
    sortUnique(selected);
    Order order = dropOrder(count, selected, dropRow);
    if (isIdentity(order)) return;
    run(std::make_unique<ReorderStep>(*this, list, std::move(order)));
}

void Story::moveChapters(const QList<int>& chapterIds, int dropId) {
    std::vector<int> selected;
    for (int id : chapterIds) selected.push_back(requireChapter(id));
    // -1 stands for no drop row and is passed on as it is, without a lookup.
    const int dropRow = dropId == -1 ? -1 : requireChapter(dropId);
    moveWithin(ListRef::chapters(), int(data_.chapters.size()), std::move(selected), dropRow);
}

void Story::moveScenes(const QList<int>& sceneIds, int dropId) {
    if (sceneIds.isEmpty()) return;
    std::vector<int> selected;
    int chapterPos = -1;
    for (int id : sceneIds) {
        const Place p = requireScene(id);
        // Each scene is compared with the one before it, which is enough to ensure that all share
        // one chapter; their rows would otherwise refer to different lists.
        if (chapterPos != -1 && p.outer != chapterPos)
            throw StoryError(QCoreApplication::translate(
                "Story", "The scenes to move belong to different chapters."));
        chapterPos = p.outer;
        selected.push_back(p.inner);
    }
    int dropRow = -1;
    if (dropId != -1) {
        const Place drop = requireScene(dropId);
        if (drop.outer != chapterPos)
            throw StoryError(QCoreApplication::translate(
                "Story", "The drop row is a scene of another chapter."));
        dropRow = drop.inner;
    }
    const ChapterEntry& entry = data_.chapters[size_t(chapterPos)];
    moveWithin(ListRef::scenes(entry.chapter.Id), int(entry.scenes.size()), std::move(selected),
               dropRow);
}

// Scenes may come from several chapters, the target among them. They are grouped by source with
// ascending positions, and the whole move is one step.
void Story::moveScenesToChapter(const QList<int>& sceneIds, int chapterId) {
    const int target = requireChapter(chapterId);
    std::map<int, std::vector<int>> byChapter;  // chapter position -> scene positions
    for (int id : sceneIds) {
        const Place p = requireScene(id);
        byChapter[p.outer].push_back(p.inner);
    }
    if (byChapter.empty()) return;
    std::vector<SceneGroup> sources;
    for (auto& [chapterPos, positions] : byChapter) {
        sortUnique(positions);
        sources.push_back({data_.chapters[size_t(chapterPos)].chapter.Id, positions, {}});
    }
    // Scenes already standing last in their own chapter, in order: no move.
    if (sources.size() == 1 && byChapter.begin()->first == target) {
        const std::vector<int>& positions = sources.front().positions;
        const int size = int(data_.chapters[size_t(target)].scenes.size());
        // In a chapter of five scenes, selecting rows 3 and 4 matches range(3, 2), so nothing
        // would move. Rows 2 and 4 do not match, and the step runs.
        if (positions == range(size - int(positions.size()), int(positions.size()))) return;
    }
    run(std::make_unique<MoveToChapterStep>(*this, std::move(sources), chapterId));
}

}  // namespace model
