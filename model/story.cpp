/*
 * Holds the story's records, finds them by identifier and reports changes to them through Qt
 * signals. Lookups go through place(), which rebuilds its index when placesStale_ is set, so code
 * that shifts rows just sets that flag. Outline steps pass through run(), undo() and redo(), which
 * then repair viewpoints, derive totals and raise the generation. Word counts, locks and changes
 * to characters, locations and items write to the records directly and stay out of the history.
 * Input is checked first, so a StoryError leaves the records as they were.
 */
#include "model/story.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

#include "model/listedit.h"

namespace model {

using namespace listedit;

namespace {

std::uint32_t clockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the upper half of the tick count into the lower, because the cast alone would discard
    // it.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

// The word is put into messages such as "No %1 has the identifier %2.". Each one is a literal in
// its own translate() call so that Qt's translation tools can find it.
QString kindWord(ListKind kind) {
    switch (kind) {
        case ListKind::Chapters:
            return QCoreApplication::translate("Story", "chapter");
        case ListKind::Scenes:
            return QCoreApplication::translate("Story", "scene");
        case ListKind::Characters:
            return QCoreApplication::translate("Story", "character");
        case ListKind::Locations:
            return QCoreApplication::translate("Story", "location");
        case ListKind::Items:
            return QCoreApplication::translate("Story", "item");
    }
    return {};
}

}  // namespace

Story::Story(QObject* parent) : Story(clockSeed(), parent) {}

Story::Story(std::uint32_t seed, QObject* parent) : QObject(parent), ids_(seed) {}

Story::~Story() = default;

// --- Reading

const Story::Place* Story::place(int id) const {
    // Entries of released identifiers may still stand in the index, so this test has to come
    // before any read of it.
    if (!ids_.isLive(id)) return nullptr;
    if (placesStale_) {
        // The index has a slot for each possible identifier and is addressed by the identifier
        // itself. Chapters, scenes and the other records share one range of numbers, so one table
        // serves them all.
        places_.assign(IdMax, Place{});
        for (int c = 0; c < int(data_.chapters.size()); ++c) {
            const ChapterEntry& entry = data_.chapters[size_t(c)];
            places_[size_t(entry.chapter.Id)] = {ListKind::Chapters, c, -1};
            for (int s = 0; s < int(entry.scenes.size()); ++s)
                places_[size_t(entry.scenes[size_t(s)].Id)] = {ListKind::Scenes, c, s};
        }
        // These lists are flat: outer is the row and inner stays -1. For a scene, outer is the
        // chapter's position and inner the scene's position within it.
        const auto note = [this](ListKind kind, const auto& records) {
            for (int i = 0; i < int(records.size()); ++i)
                places_[size_t(records[size_t(i)].Id)] = {kind, i, -1};
        };
        note(ListKind::Characters, data_.characters);
        note(ListKind::Locations, data_.locations);
        note(ListKind::Items, data_.items);
        placesStale_ = false;
    }
    // Points into the index, whose entries a later rebuild overwrites. A caller that goes on to
    // move rows must copy what it needs first.
    return &places_[size_t(id)];
}

int Story::chapterPosition(int chapterId) const {
    const Place* p = place(chapterId);
    // The identifier of a scene or a character also gives -1, not just an unknown one.
    return p && p->kind == ListKind::Chapters ? p->outer : -1;
}

const TChapter* Story::findChapter(int id) const {
    const int pos = chapterPosition(id);
    return pos < 0 ? nullptr : &data_.chapters[size_t(pos)].chapter;
}

const TScene* Story::findScene(int id) const {
    const Place* p = place(id);
    if (!p || p->kind != ListKind::Scenes) return nullptr;
    return &data_.chapters[size_t(p->outer)].scenes[size_t(p->inner)];
}

const std::vector<TScene>& Story::scenesOf(int chapterId) const {
    // Gives the function something to refer to when the chapter is unknown, so such a chapter
    // reads as an empty list.
    static const std::vector<TScene> none;
    const int pos = chapterPosition(chapterId);
    return pos < 0 ? none : data_.chapters[size_t(pos)].scenes;
}

// The throwing form of chapterPosition(), for callers that cannot go on without the chapter.
int Story::requireChapter(int chapterId) const {
    const int pos = chapterPosition(chapterId);
    if (pos < 0)
        throw StoryError(QCoreApplication::translate("Story", "No chapter has the identifier %1.")
                             .arg(chapterId));
    return pos;
}

Story::Place Story::requireScene(int sceneId) const {
    const Place* p = place(sceneId);
    if (!p || p->kind != ListKind::Scenes)
        throw StoryError(
            QCoreApplication::translate("Story", "No scene has the identifier %1.").arg(sceneId));
    // Returned as a copy, so it outlasts a rebuild of the index.
    return *p;
}

// --- Rows

int Story::rowCount(ListRef list) const {
    switch (list.kind) {
        case ListKind::Chapters:
            return int(data_.chapters.size());
        case ListKind::Scenes:
            return int(scenesOf(list.chapterId).size());
        case ListKind::Characters:
            return int(data_.characters.size());
        case ListKind::Locations:
            return int(data_.locations.size());
        case ListKind::Items:
            return int(data_.items.size());
    }
    return 0;
}

Row Story::row(ListRef list, int pos) const {
    // Also covers a scene list of an unknown chapter: its count is 0, so each position is refused
    // and the indexing below stays in range.
    if (pos < 0 || pos >= rowCount(list))
        throw StoryError(QCoreApplication::translate("Story", "The list has no row %1.").arg(pos));
    switch (list.kind) {
        case ListKind::Chapters:
            return chapterRow(data_.chapters[size_t(pos)].chapter);
        case ListKind::Scenes:
            return sceneRow(scenesOf(list.chapterId)[size_t(pos)]);
        case ListKind::Characters:
            return characterRow(data_.characters[size_t(pos)]);
        case ListKind::Locations:
            return placeRow(data_.locations[size_t(pos)]);
        case ListKind::Items:
            return placeRow(data_.items[size_t(pos)]);
    }
    return {};
}

std::vector<Row> Story::rows(ListRef list) const {
    std::vector<Row> result;
    const int count = rowCount(list);
    result.reserve(size_t(count));
    for (int pos = 0; pos < count; ++pos) result.push_back(row(list, pos));
    return result;
}

// --- The whole story

void Story::load(StoryData data) {
    // One table for all kinds, since a scene and a character may not share an identifier either.
    // The checks work on the argument alone, so a throw here leaves the current story and its
    // history in place.
    std::vector<bool> seen(IdMax, false);
    const auto check = [&seen](int id) {
        if (id < 0 || id >= IdMax)
            throw StoryError(
                QCoreApplication::translate("Story", "The identifier %1 is outside 0 to %2.")
                    .arg(id)
                    .arg(IdMax - 1));
        if (seen[size_t(id)])
            throw StoryError(
                QCoreApplication::translate("Story", "The identifier %1 is used twice.").arg(id));
        seen[size_t(id)] = true;
    };
    for (ChapterEntry& entry : data.chapters) {
        check(entry.chapter.Id);
        // The scene count and each scene's ChapterId follow from the nesting, so whatever values
        // the given data carried are overwritten.
        entry.chapter.Scenes = int(entry.scenes.size());
        for (TScene& scene : entry.scenes) {
            check(scene.Id);
            scene.ChapterId = entry.chapter.Id;
        }
    }
    for (const TCharacter& r : data.characters) check(r.Id);
    for (const TLocation& r : data.locations) check(r.Id);
    for (const TItem& r : data.items) check(r.Id);
    const NameCounters& n = data.counters;
    if (n.ChapterCount < 0 || n.SceneCount < 0 || n.CharacterCount < 0 || n.LocationCount < 0 ||
        n.ItemCount < 0)
        throw StoryError(QCoreApplication::translate("Story", "A record counter is negative."));

    // Read before the history is cleared, so that historyMoved() can tell what changed.
    const bool couldUndo = canUndo();
    const bool couldRedo = canRedo();
    history_.clear();  // releases its holds before the pool starts afresh
    ids_.clear();
    // The table of the check now serves as the list of identifiers in use.
    for (int id = 0; id < IdMax; ++id)
        if (seen[size_t(id)]) ids_.take(id);
    data_ = std::move(data);
    // dropLostViewpoints() looks characters up through the index, which still describes the old
    // story. Without this flag it would read old positions.
    placesStale_ = true;
    // No row notices from these two calls: storyReset below tells listeners that everything is
    // new.
    dropLostViewpoints(false);
    deriveTotals(false);
    // These copies belong to records of the old story, and the new one may use the same
    // identifiers.
    committedCharacters_.clear();
    committedPlaces_.clear();
    placesStale_ = true;
    Q_EMIT storyReset();
    afterChange();
    historyMoved(couldUndo, couldRedo);
}

void Story::clear() {
    load(StoryData{});
}

// --- History

void Story::afterChange() {
    // Rises on undo and redo too, so the number counts changes and does not step back to an
    // earlier state.
    ++generation_;
    Q_EMIT generationChanged(generation_);
}

void Story::historyMoved(bool couldUndo, bool couldRedo) {
    // The caller passes the state from before its change, and a signal goes out just when the
    // answer flips. A first step turns canUndo() from false to true, while a second one sends
    // nothing.
    if (canUndo() != couldUndo) Q_EMIT canUndoChanged(canUndo());
    if (canRedo() != couldRedo) Q_EMIT canRedoChanged(canRedo());
}

void Story::run(std::unique_ptr<UndoCommand> step, bool merging) {
    const bool couldUndo = canUndo();
    const bool couldRedo = canRedo();
    // The step is carried out before the history receives it, so one that throws is not recorded.
    step->redo();
    if (merging)
        history_.pushMerging(std::move(step));
    else
        history_.push(std::move(step));
    // Deleting a character is not an undoable step. A deleted scene that comes back may therefore
    // name a viewpoint character that has gone in the meantime.
    dropLostViewpoints(true);
    deriveTotals(true);
    afterChange();
    historyMoved(couldUndo, couldRedo);
}

void Story::undo() {
    if (!canUndo()) return;
    const bool couldRedo = canRedo();
    history_.undo();
    dropLostViewpoints(true);
    deriveTotals(true);
    afterChange();
    // The early return has established that undo was possible, so the former state is simply true.
    // Redo does the same with its own flag.
    historyMoved(true, couldRedo);
}

void Story::redo() {
    if (!canRedo()) return;
    const bool couldUndo = canUndo();
    history_.redo();
    dropLostViewpoints(true);
    deriveTotals(true);
    afterChange();
    historyMoved(couldUndo, true);
}

void Story::clearHistory() {
    const bool couldUndo = canUndo();
    const bool couldRedo = canRedo();
    history_.clear();
    // No afterChange() here: the records are the same, and just the ability to undo and redo may
    // be lost.
    historyMoved(couldUndo, couldRedo);
}

// Has to run before identifiers are drawn. It throws when too few are free at all, and clears the
// history when enough are free but some are held for undo. With 5 free, a request for 6 is
// refused, while a request for 4 goes through, at the cost of the history if its holds leave fewer
// than 4 to draw.
void Story::reserveIds(int n, const QString& what) {
    if (ids_.freeCount() < n) {
        // For a single record, or with none left, the plain message fits. The other one names both
        // numbers, such as 3 free for 5 new records.
        if (n == 1 || ids_.freeCount() == 0)
            throw StoryError(
                QCoreApplication::translate(
                    "Story", "All %1 story identifiers are in use; nothing more can be added.")
                    .arg(IdMax));
        throw StoryError(
            QCoreApplication::translate(
                "Story",
                "Only %1 story identifiers are free, too few for %2 new %3; nothing was added.")
                .arg(ids_.freeCount())
                .arg(n)
                .arg(what));
    }
    // Free identifiers that the history keeps for its undo are given up
    // before an add is refused: the history goes.
    if (!ids_.canDraw(n)) clearHistory();
}

// --- Word counts

void Story::setSceneWords(int sceneId, int words) {
    const Place p = requireScene(sceneId);
    if (words < 0)
        throw StoryError(
            QCoreApplication::translate("Story", "A scene cannot hold %1 words.").arg(words));
    int& current = data_.chapters[size_t(p.outer)].scenes[size_t(p.inner)].Words;
    // An equal count is not a change, so the generation stays.
    if (current == words) return;
    current = words;
    // A new word count alters this scene's running total, so deriveTotals() finds and reports its
    // row, along with the later rows that shift.
    deriveTotals(true);
    afterChange();
}

void Story::setSceneLocked(int sceneId, bool locked) {
    const Place p = requireScene(sceneId);
    TScene& scene = data_.chapters[size_t(p.outer)].scenes[size_t(p.inner)];
    if (scene.Locked == locked) return;
    scene.Locked = locked;
    // The lock shows in the scene's own row alone, so no chapter rows are passed.
    outlineRowsChanged({}, {{p.outer, {p.inner}}});
    afterChange();
}

void Story::deriveTotals(bool notify) {
    std::vector<int> chapterRows;
    std::map<int, std::vector<int>> sceneRows;
    // The qualification is needed: inside the class the bare name finds this member and not the
    // free function.
    model::deriveTotals(data_, &chapterRows, &sceneRows);
    if (notify) outlineRowsChanged(std::move(chapterRows), std::move(sceneRows));
}

// A scene's Total runs within its chapter, a chapter's Total through the book. Scenes of 100 and
// 200 words get totals 100 and 300; a next chapter with one scene of 50 gets Words 50 and Total
// 350. Either list may be null when the caller does not want the changed rows.
void deriveTotals(StoryData& data, std::vector<int>* chapterRows,
                  std::map<int, std::vector<int>>* sceneRows) {
    // Stores the value and tells whether it differed from the old one.
    const auto set = [](int& field, int value) { return std::exchange(field, value) != value; };
    int book = 0;
    for (size_t c = 0; c < data.chapters.size(); ++c) {
        ChapterEntry& entry = data.chapters[c];
        int chapter = 0;
        for (size_t i = 0; i < entry.scenes.size(); ++i) {
            chapter += entry.scenes[i].Words;
            // set() must stand first, as the total has to be written even when no list was passed.
            if (set(entry.scenes[i].Total, chapter) && sceneRows)
                (*sceneRows)[int(c)].push_back(int(i));
        }
        book += chapter;
        // Two separate statements, because joining the calls with || would skip the second write
        // whenever the first reported a change.
        const bool words = set(entry.chapter.Words, chapter);
        const bool total = set(entry.chapter.Total, book);
        if ((words || total) && chapterRows) chapterRows->push_back(int(c));
    }
}

// --- Bible

template <class T>
int Story::addBible(ListKind kind, std::vector<T>& records, int& counter, const QString& word,
                    T record) {
    // May throw or clear the history, so it comes before the record and the counter are touched.
    reserveIds(1, kindWord(kind));
    record.Id = ids_.draw(1).front();
    ids_.take(record.Id);
    // Uses the counter before raising it: at 3 the record is named "Character 3" and the counter
    // becomes 4. Deleting a record does not lower it, so the number is not handed out again.
    record.ShortName = word + QString::number(counter);
    ++counter;
    records.push_back(std::move(record));
    const int pos = int(records.size()) - 1;
    // A record added at the end shifts no other, so a current index needs just this one entry.
    if (!placesStale_) places_[size_t(records.back().Id)] = {kind, pos, -1};
    Q_EMIT rowsInserted({kind, -1}, {pos});
    afterChange();
    return records.back().Id;
}

template <class T>
void Story::deleteBible(ListKind kind, std::vector<T>& records, const QList<int>& ids) {
    // All identifiers are resolved before anything is removed, so one wrong identifier rejects the
    // whole call.
    std::vector<int> positions;
    for (int id : ids) {
        const Place* p = place(id);
        if (!p || p->kind != kind)
            throw StoryError(QCoreApplication::translate("Story", "No %1 has the identifier %2.")
                                 .arg(kindWord(kind))
                                 .arg(id));
        positions.push_back(p->outer);
    }
    if (positions.empty()) return;
    // An identifier given twice yields its position twice, but the row can be taken out just once.
    sortUnique(positions);
    std::vector<int> removedIds;
    for (const T& record : takeAt(records, positions)) {
        removedIds.push_back(record.Id);
        ids_.release(record.Id);
        // A kept copy must go with its record, or a later record with the same identifier would
        // seem to have uncommitted edits. The identifier can be in one map at most, and erasing a
        // missing key does nothing.
        committedCharacters_.erase(record.Id);
        committedPlaces_.erase(record.Id);
    }
    placesStale_ = true;
    Q_EMIT rowsRemoved({kind, -1}, toList(positions), toList(removedIds));
    afterChange();
}

template <class T>
void Story::updateBible(ListKind kind, std::vector<T>& records, const std::vector<T>& given) {
    // Runs parallel to the given records: positions[i] is the row of given[i]. As in deletion, the
    // first pass finishes its checks before the second one writes.
    std::vector<int> positions;
    for (const T& record : given) {
        const Place* p = place(record.Id);
        if (!p || p->kind != kind)
            throw StoryError(QCoreApplication::translate("Story", "No %1 has the identifier %2.")
                                 .arg(kindWord(kind))
                                 .arg(record.Id));
        positions.push_back(p->outer);
    }
    std::vector<int> changed;
    for (size_t i = 0; i < given.size(); ++i) {
        T& record = records[size_t(positions[i])];
        // Equal records cause no notice, and if none differs the generation stays too. When one
        // identifier is given twice, the later record wins.
        if (record == given[i]) continue;
        record = given[i];
        // The replacement counts as committed, so there is no earlier state left to return to.
        committedCharacters_.erase(record.Id);
        committedPlaces_.erase(record.Id);
        changed.push_back(positions[i]);
    }
    if (changed.empty()) return;
    sortUnique(changed);
    Q_EMIT rowsChanged({kind, -1}, toList(changed));
    afterChange();
}

int Story::addCharacter() {
    TCharacter c;
    c.FullName = QStringLiteral("FullName");
    c.Aliases = QStringLiteral("Aliases");
    c.ShortDesc = QStringLiteral("ShortDesc");
    // ShortName is left unset here because addBible() fills it from the word and the counter.
    return addBible(ListKind::Characters, data_.characters, data_.counters.CharacterCount,
                    QStringLiteral("Character "), std::move(c));
}

namespace {

// Serves items as well: addBible() deduces one type from both data_.items and this result, so
// TItem and TLocation have to be the same type.
TLocation newPlace() {
    TLocation r;
    r.LongName = QStringLiteral("LongName");
    r.Aliases = QStringLiteral("Aliases");
    r.ShortDesc = QStringLiteral("ShortDesc");
    return r;
}

}  // namespace

int Story::addLocation() {
    return addBible(ListKind::Locations, data_.locations, data_.counters.LocationCount,
                    QStringLiteral("Location "), newPlace());
}

int Story::addItem() {
    return addBible(ListKind::Items, data_.items, data_.counters.ItemCount, QStringLiteral("Item "),
                    newPlace());
}

void Story::deleteCharacters(const QList<int>& ids) {
    deleteBible(ListKind::Characters, data_.characters, ids);
    // Has to follow the deletion, since it finds lost viewpoints by looking up characters that are
    // no longer there.
    dropLostViewpoints(true);
}

void Story::dropLostViewpoints(bool notify) {
    std::map<int, std::vector<int>> sceneRows;
    for (size_t c = 0; c < data_.chapters.size(); ++c) {
        std::vector<TScene>& scenes = data_.chapters[c].scenes;
        for (size_t i = 0; i < scenes.size(); ++i) {
            int& viewpoint = scenes[i].Details.Viewpoint;
            // -1 means no viewpoint. An identifier that now belongs to another kind of record
            // counts as lost too, as findCharacter() checks the kind.
            if (viewpoint == -1 || findCharacter(viewpoint)) continue;
            viewpoint = -1;
            sceneRows[int(c)].push_back(int(i));
        }
    }
    if (notify && !sceneRows.empty()) outlineRowsChanged({}, std::move(sceneRows));
}

void Story::deleteLocations(const QList<int>& ids) {
    deleteBible(ListKind::Locations, data_.locations, ids);
}

void Story::deleteItems(const QList<int>& ids) {
    deleteBible(ListKind::Items, data_.items, ids);
}

void Story::updateCharacters(const std::vector<TCharacter>& records) {
    updateBible(ListKind::Characters, data_.characters, records);
}

void Story::updateLocations(const std::vector<TLocation>& records) {
    updateBible(ListKind::Locations, data_.locations, records);
}

void Story::updateItems(const std::vector<TItem>& records) {
    updateBible(ListKind::Items, data_.items, records);
}

// --- Bible details

template <class T>
const T* Story::findBible(ListKind kind, const std::vector<T>& records, int id) const {
    const Place* p = place(id);
    // Without the test of the kind, a location's row number would be used to index the characters.
    return p && p->kind == kind ? &records[size_t(p->outer)] : nullptr;
}

const TCharacter* Story::findCharacter(int id) const {
    return findBible(ListKind::Characters, data_.characters, id);
}

const TLocation* Story::findLocation(int id) const {
    return findBible(ListKind::Locations, data_.locations, id);
}

const TItem* Story::findItem(int id) const {
    return findBible(ListKind::Items, data_.items, id);
}

Story::BibleRef Story::requireBible(int id) const {
    const Place* p = place(id);
    if (!p || p->kind == ListKind::Chapters || p->kind == ListKind::Scenes)
        throw StoryError(QCoreApplication::translate(
                             "Story", "No character, location or item has the identifier %1.")
                             .arg(id));
    return {p->kind, p->outer};
}

void Story::bibleRowChanged(BibleRef ref) {
    Q_EMIT rowsChanged({ref.kind, -1}, {ref.pos});
    afterChange();
}

template <class T>
void Story::editBible(ListKind kind, std::vector<T>& records, std::map<int, T>& committed,
                      const T& given) {
    const Place* p = place(given.Id);
    if (!p || p->kind != kind)
        throw StoryError(QCoreApplication::translate("Story", "No %1 has the identifier %2.")
                             .arg(kindWord(kind))
                             .arg(given.Id));
    T& record = records[size_t(p->outer)];
    // A locked record refuses edits outright, even those that would change nothing.
    if (record.Locked)
        throw StoryError(QCoreApplication::translate("Story", "The %1 \"%2\" is locked.")
                             .arg(kindWord(kind), record.ShortName));
    T next = given;
    // The lock is not part of an edit: a flag in the given record is ignored, and setLocked() is
    // the way to change it.
    next.Locked = record.Locked;
    if (next == record) return;
    // The first edit keeps a copy of the record as it stood, and later ones leave that copy alone.
    // Going from A to B keeps A, going on to C still keeps A, and typing A again drops the copy,
    // so nothing is uncommitted.
    const auto kept = committed.find(record.Id);
    if (kept == committed.end())
        committed.emplace(record.Id, record);
    else if (kept->second == next)
        committed.erase(kept);  // typed back to what it was
    // Comes after the copy is kept, which needs the old content.
    record = std::move(next);
    bibleRowChanged({kind, p->outer});
}

void Story::editCharacter(const TCharacter& record) {
    editBible(ListKind::Characters, data_.characters, committedCharacters_, record);
}

void Story::editLocation(const TLocation& record) {
    editBible(ListKind::Locations, data_.locations, committedPlaces_, record);
}

void Story::editItem(const TItem& record) {
    // Items and locations can share one map because no identifier is used by both.
    editBible(ListKind::Items, data_.items, committedPlaces_, record);
}

bool Story::hasUncommitted(int id) const {
    return committedCharacters_.count(id) > 0 || committedPlaces_.count(id) > 0;
}

void Story::commitRecord(int id) {
    // Called just for its exception when the identifier does not name such a record.
    requireBible(id);
    // The record already holds the edited values, so committing means forgetting the old copy,
    // without a notice or a new generation.
    committedCharacters_.erase(id);
    committedPlaces_.erase(id);
}

void Story::discardRecord(int id) {
    const BibleRef ref = requireBible(id);
    // Generic because characters and places have different record and map types. It returns false
    // when there is nothing to restore, and then no notice is sent.
    const auto restore = [&](auto& records, auto& committed) {
        const auto kept = committed.find(id);
        if (kept == committed.end()) return false;
        auto& record = records[size_t(ref.pos)];
        // Discarding takes back edited text but not the lock, so the present flag is carried over
        // the restored copy.
        const bool locked = record.Locked;
        record = std::move(kept->second);
        record.Locked = locked;
        committed.erase(kept);
        return true;
    };
    bool changed = false;
    switch (ref.kind) {
        case ListKind::Characters:
            changed = restore(data_.characters, committedCharacters_);
            break;
        case ListKind::Locations:
            changed = restore(data_.locations, committedPlaces_);
            break;
        // Stands for items: requireBible() has already refused chapters and scenes.
        default:
            changed = restore(data_.items, committedPlaces_);
            break;
    }
    if (changed) bibleRowChanged(ref);
}

void Story::setLocked(int id, bool locked) {
    const BibleRef ref = requireBible(id);
    const auto lock = [&](auto& record, auto& committed) {
        if (record.Locked == locked) return false;
        record.Locked = locked;
        const auto kept = committed.find(id);
        // The kept copy has to follow the flag. editBible() compares whole records, so a differing
        // flag would stop it from seeing that a text was typed back.
        if (kept != committed.end()) kept->second.Locked = locked;
        return true;
    };
    bool changed = false;
    switch (ref.kind) {
        case ListKind::Characters:
            changed = lock(data_.characters[size_t(ref.pos)], committedCharacters_);
            break;
        case ListKind::Locations:
            changed = lock(data_.locations[size_t(ref.pos)], committedPlaces_);
            break;
        default:
            changed = lock(data_.items[size_t(ref.pos)], committedPlaces_);
            break;
    }
    if (changed) bibleRowChanged(ref);
}

}  // namespace model
