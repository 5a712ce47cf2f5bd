// The primitives the outline's steps are made of: each changes the records,
// keeps the identifier pool and the place index in step, and sends the row
// notices of what it changed.

#include "model/steps.h"

#include <map>

namespace model {

using namespace listedit;

// The positions are those the chapters have after the insertion, and there must be at least one.
// Identifiers are taken before the entries are moved away.
void Story::insertChapters(const std::vector<int>& positions, std::vector<ChapterEntry>&& entries) {
    // Has to be read before insertAt changes the size. With three chapters, positions {3, 4}
    // append, while {1} shifts the later chapters.
    const bool appending = positions.front() == int(data_.chapters.size());
    for (const ChapterEntry& entry : entries) {
        ids_.take(entry.chapter.Id);
        for (const TScene& scene : entry.scenes) ids_.take(scene.Id);
    }
    insertAt(data_.chapters, positions, std::move(entries));
    // Appending moves no existing row, so a current index can be extended in place. Otherwise it
    // is marked stale and place() rebuilds it at the next lookup.
    if (appending && !placesStale_) {
        for (int c : positions) {
            const ChapterEntry& entry = data_.chapters[size_t(c)];
            places_[size_t(entry.chapter.Id)] = {ListKind::Chapters, c, -1};
            for (int s = 0; s < int(entry.scenes.size()); ++s)
                places_[size_t(entry.scenes[size_t(s)].Id)] = {ListKind::Scenes, c, s};
        }
    } else {
        placesStale_ = true;
    }
    Q_EMIT rowsInserted(ListRef::chapters(), toList(positions));
}

// Gives the chapters back to the caller, which can insert them again later. Their scenes leave
// with them, so the scenes' identifiers are released too, though the notice names just the
// chapters.
std::vector<ChapterEntry> Story::takeChapters(const std::vector<int>& positions) {
    std::vector<ChapterEntry> taken = takeAt(data_.chapters, positions);
    std::vector<int> removedIds;
    removedIds.reserve(taken.size());
    for (const ChapterEntry& entry : taken) {
        removedIds.push_back(entry.chapter.Id);
        ids_.release(entry.chapter.Id);
        for (const TScene& scene : entry.scenes) ids_.release(scene.Id);
    }
    placesStale_ = true;
    Q_EMIT rowsRemoved(ListRef::chapters(), toList(positions), toList(removedIds));
    return taken;
}

void Story::insertScenes(int chapterPos, const std::vector<int>& positions,
                         std::vector<TScene>&& scenes) {
    ChapterEntry& entry = data_.chapters[size_t(chapterPos)];
    // The same test as for chapters, against the size of this one chapter, since scene positions
    // in other chapters are not affected.
    const bool appending = positions.front() == int(entry.scenes.size());
    for (const TScene& scene : scenes) ids_.take(scene.Id);
    insertAt(entry.scenes, positions, std::move(scenes));
    if (appending && !placesStale_) {
        for (int s : positions)
            places_[size_t(entry.scenes[size_t(s)].Id)] = {ListKind::Scenes, chapterPos, s};
    } else {
        placesStale_ = true;
    }
    Q_EMIT rowsInserted(ListRef::scenes(entry.chapter.Id), toList(positions));
    // The chapter's own row shows its number of scenes, so it needs a second notice.
    sceneCountChanged(chapterPos);
}

std::vector<TScene> Story::takeScenes(int chapterPos, const std::vector<int>& positions) {
    ChapterEntry& entry = data_.chapters[size_t(chapterPos)];
    std::vector<TScene> taken = takeAt(entry.scenes, positions);
    std::vector<int> removedIds;
    removedIds.reserve(taken.size());
    for (const TScene& scene : taken) {
        removedIds.push_back(scene.Id);
        ids_.release(scene.Id);
    }
    placesStale_ = true;
    Q_EMIT rowsRemoved(ListRef::scenes(entry.chapter.Id), toList(positions), toList(removedIds));
    sceneCountChanged(chapterPos);
    return taken;
}

// Scenes is a stored copy of the vector's size and must be refreshed after each insertion or
// removal.
void Story::sceneCountChanged(int chapterPos) {
    TChapter& chapter = data_.chapters[size_t(chapterPos)].chapter;
    chapter.Scenes = int(data_.chapters[size_t(chapterPos)].scenes.size());
    Q_EMIT rowsChanged(ListRef::chapters(), {chapterPos});
}

// Each entry of the order names an old position: {2, 0, 1} puts the old third row first. For a
// scene list the chapter must exist, as its position is used directly as an index.
void Story::reorder(ListRef list, const Order& order) {
    if (list.kind == ListKind::Chapters)
        applyOrder(data_.chapters, order);
    else
        applyOrder(data_.chapters[size_t(chapterPosition(list.chapterId))].scenes, order);
    placesStale_ = true;
    Q_EMIT rowsMoved(list, toList(order));
}

// Writes one side of each edit: the new values for redo, the old ones for undo. Each identifier
// must belong to a live chapter or scene. No row moves here, so the index stays current
// throughout.
void Story::applyFields(const std::vector<FieldEdit>& edits, bool after) {
    std::vector<int> chapterRows;
    std::map<int, std::vector<int>> sceneRows;  // by chapter position
    for (const FieldEdit& edit : edits) {
        const Place* p = place(edit.id);
        const FieldEdit::Fields& f = after ? edit.after : edit.before;
        ChapterEntry& entry = data_.chapters[size_t(p->outer)];
        if (p->kind == ListKind::Chapters) {
            entry.chapter.Name = f.name;
            entry.chapter.ShortDesc = f.shortDesc;
            entry.chapter.Status = TChapterStatus(f.status);
            chapterRows.push_back(p->outer);
        } else {
            TScene& scene = entry.scenes[size_t(p->inner)];
            scene.Name = f.name;
            scene.ShortDesc = f.shortDesc;
            scene.Status = TSceneStatus(f.status);
            scene.Details = f.details;
            scene.Goal = f.goal;
            sceneRows[p->outer].push_back(p->inner);
        }
    }
    // Notices go out after the last edit is written, so a listener does not see half of a step.
    outlineRowsChanged(std::move(chapterRows), std::move(sceneRows));
}

void Story::outlineRowsChanged(std::vector<int> chapterRows,
                               std::map<int, std::vector<int>> sceneRows) {
    if (!chapterRows.empty()) {
        sortUnique(chapterRows);
        Q_EMIT rowsChanged(ListRef::chapters(), toList(chapterRows));
    }
    // The map is ordered by chapter position, so there is one notice per changed chapter, in book
    // order.
    for (auto& [chapterPos, positions] : sceneRows) {
        sortUnique(positions);
        Q_EMIT rowsChanged(ListRef::scenes(data_.chapters[size_t(chapterPos)].chapter.Id),
                           toList(positions));
    }
}

}  // namespace model
