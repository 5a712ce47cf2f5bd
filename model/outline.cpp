// The outline operations of the story: chapters and scenes. Each one checks
// its input, builds one undoable step from the primitives below and runs it.

#include <algorithm>
#include <map>

#include "model/story.h"

namespace model {

namespace {

QList<int> toList(const std::vector<int>& v) {
    return QList<int>(v.begin(), v.end());
}

void sortUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

std::vector<int> range(int first, int count) {
    std::vector<int> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) v[size_t(i)] = first + i;
    return v;
}

// Puts items at the given positions of the merged list (ascending).
template <class T>
void insertAt(std::vector<T>& list, const std::vector<int>& positions, std::vector<T>&& items) {
    std::vector<T> merged;
    merged.reserve(list.size() + items.size());
    size_t next = 0;
    size_t old = 0;
    const int total = int(list.size() + items.size());
    for (int pos = 0; pos < total; ++pos) {
        if (next < positions.size() && positions[next] == pos)
            merged.push_back(std::move(items[next++]));
        else
            merged.push_back(std::move(list[old++]));
    }
    list = std::move(merged);
}

// Takes the items at the given positions (ascending) out of the list.
template <class T>
std::vector<T> takeAt(std::vector<T>& list, const std::vector<int>& positions) {
    std::vector<T> taken;
    taken.reserve(positions.size());
    std::vector<T> kept;
    kept.reserve(list.size() - positions.size());
    size_t next = 0;
    for (int pos = 0; pos < int(list.size()); ++pos) {
        if (next < positions.size() && positions[next] == pos) {
            taken.push_back(std::move(list[size_t(pos)]));
            ++next;
        } else {
            kept.push_back(std::move(list[size_t(pos)]));
        }
    }
    list = std::move(kept);
    return taken;
}

bool blank(const QString& name) {
    return name.trimmed().isEmpty();
}

}  // namespace

// The fields a rename, a status, a renumber or a manage dialog edit.
struct Story::FieldEdit {
    struct Fields {
        QString name;
        QString shortDesc;
        int status = 0;
        bool operator==(const Fields&) const = default;
    };
    int id = 0;
    Fields before;
    Fields after;
};

struct Story::SceneGroup {
    int chapterId = 0;
    std::vector<int> positions;  // within the chapter, ascending
    std::vector<TScene> scenes;  // while out of the story
};

// --- Steps

// Adds or deletes chapters with their scenes.
class Story::ChaptersStep : public UndoCommand {
public:
    ChaptersStep(Story& story, bool adds, std::vector<int> positions,
                 std::vector<ChapterEntry> entries, std::vector<int> ids)
        : story_(story),
          adds_(adds),
          positions_(std::move(positions)),
          entries_(std::move(entries)),
          holds_(story.ids_, std::move(ids)) {}
    void redo() override { adds_ ? put() : take(); }
    void undo() override { adds_ ? take() : put(); }

private:
    void put() {
        if (adds_) story_.data_.counters.ChapterCount += int(positions_.size());
        story_.insertChapters(positions_, std::move(entries_));
        entries_.clear();
    }
    void take() {
        if (adds_) story_.data_.counters.ChapterCount -= int(positions_.size());
        entries_ = story_.takeChapters(positions_);
    }

    Story& story_;
    bool adds_;
    std::vector<int> positions_;
    std::vector<ChapterEntry> entries_;
    IdHolds holds_;
};

// Adds or deletes scenes, of one chapter or several.
class Story::ScenesStep : public UndoCommand {
public:
    ScenesStep(Story& story, bool adds, std::vector<SceneGroup> groups, std::vector<int> ids)
        : story_(story), adds_(adds), groups_(std::move(groups)), holds_(story.ids_, ids) {
        count_ = int(ids.size());
    }
    void redo() override { adds_ ? put() : take(); }
    void undo() override { adds_ ? take() : put(); }

private:
    void put() {
        if (adds_) story_.data_.counters.SceneCount += count_;
        for (SceneGroup& g : groups_)
            story_.insertScenes(story_.chapterPosition(g.chapterId), g.positions,
                                std::move(g.scenes));
    }
    void take() {
        if (adds_) story_.data_.counters.SceneCount -= count_;
        for (SceneGroup& g : groups_)
            g.scenes = story_.takeScenes(story_.chapterPosition(g.chapterId), g.positions);
    }

    Story& story_;
    bool adds_;
    std::vector<SceneGroup> groups_;
    IdHolds holds_;
    int count_ = 0;
};

class Story::ReorderStep : public UndoCommand {
public:
    ReorderStep(Story& story, ListRef list, Order order)
        : story_(story), list_(list), order_(std::move(order)) {}
    void redo() override { story_.reorder(list_, order_); }
    void undo() override { story_.reorder(list_, inverseOrder(order_)); }

private:
    Story& story_;
    ListRef list_;
    Order order_;
};

// Scenes to the end of another chapter. Undo takes them from its end and
// puts each back where it stood.
class Story::MoveToChapterStep : public UndoCommand {
public:
    MoveToChapterStep(Story& story, std::vector<SceneGroup> sources, int targetId)
        : story_(story), sources_(std::move(sources)), targetId_(targetId) {
        for (const SceneGroup& g : sources_) count_ += int(g.positions.size());
    }
    void redo() override {
        std::vector<TScene> moving;
        moving.reserve(size_t(count_));
        for (SceneGroup& g : sources_) {
            std::vector<TScene> taken =
                story_.takeScenes(story_.chapterPosition(g.chapterId), g.positions);
            for (TScene& scene : taken) {
                scene.ChapterId = targetId_;
                moving.push_back(std::move(scene));
            }
        }
        const int target = story_.chapterPosition(targetId_);
        const int end = int(story_.data_.chapters[size_t(target)].scenes.size());
        story_.insertScenes(target, range(end, count_), std::move(moving));
    }
    void undo() override {
        const int target = story_.chapterPosition(targetId_);
        const int size = int(story_.data_.chapters[size_t(target)].scenes.size());
        std::vector<TScene> moving = story_.takeScenes(target, range(size - count_, count_));
        auto next = moving.begin();
        for (SceneGroup& g : sources_) {
            std::vector<TScene> back;
            for (size_t i = 0; i < g.positions.size(); ++i, ++next) {
                next->ChapterId = g.chapterId;
                back.push_back(std::move(*next));
            }
            story_.insertScenes(story_.chapterPosition(g.chapterId), g.positions, std::move(back));
        }
    }

private:
    Story& story_;
    std::vector<SceneGroup> sources_;  // in book order
    int targetId_;
    int count_ = 0;
};

class Story::FieldsStep : public UndoCommand {
public:
    FieldsStep(Story& story, std::vector<FieldEdit> edits)
        : story_(story), edits_(std::move(edits)) {}
    void redo() override { story_.applyFields(edits_, true); }
    void undo() override { story_.applyFields(edits_, false); }

private:
    Story& story_;
    std::vector<FieldEdit> edits_;
};

// --- Primitives

void Story::insertChapters(const std::vector<int>& positions, std::vector<ChapterEntry>&& entries) {
    const bool appending = positions.front() == int(data_.chapters.size());
    for (const ChapterEntry& entry : entries) {
        ids_.take(entry.chapter.Id);
        for (const TScene& scene : entry.scenes) ids_.take(scene.Id);
    }
    insertAt(data_.chapters, positions, std::move(entries));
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

void Story::sceneCountChanged(int chapterPos) {
    TChapter& chapter = data_.chapters[size_t(chapterPos)].chapter;
    chapter.Scenes = int(data_.chapters[size_t(chapterPos)].scenes.size());
    Q_EMIT rowsChanged(ListRef::chapters(), {chapterPos});
}

void Story::reorder(ListRef list, const Order& order) {
    if (list.kind == ListKind::Chapters)
        applyOrder(data_.chapters, order);
    else
        applyOrder(data_.chapters[size_t(chapterPosition(list.chapterId))].scenes, order);
    placesStale_ = true;
    Q_EMIT rowsMoved(list, toList(order));
}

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
            sceneRows[p->outer].push_back(p->inner);
        }
    }
    if (!chapterRows.empty()) {
        sortUnique(chapterRows);
        Q_EMIT rowsChanged(ListRef::chapters(), toList(chapterRows));
    }
    for (auto& [chapterPos, positions] : sceneRows) {
        sortUnique(positions);
        Q_EMIT rowsChanged(ListRef::scenes(data_.chapters[size_t(chapterPos)].chapter.Id),
                           toList(positions));
    }
}

// --- Operations

QList<int> Story::addChapters(int n) {
    if (n <= 0) return {};
    reserveIds(n, QStringLiteral("chapters"));
    const std::vector<int> ids = ids_.draw(n);
    std::vector<ChapterEntry> entries(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        TChapter& c = entries[size_t(i)].chapter;
        c.Id = ids[size_t(i)];
        c.Name = QStringLiteral("Chapter %1").arg(data_.counters.ChapterCount + i + 1);
        c.ShortDesc = QStringLiteral("ShortDesc");
    }
    run(std::make_unique<ChaptersStep>(*this, true, range(int(data_.chapters.size()), n),
                                       std::move(entries), ids));
    return toList(ids);
}

QList<int> Story::addScenes(int chapterId, int n) {
    const int chapterPos = requireChapter(chapterId);
    if (n <= 0) return {};
    reserveIds(n, QStringLiteral("scenes"));
    const std::vector<int> ids = ids_.draw(n);
    SceneGroup group;
    group.chapterId = chapterId;
    group.positions = range(int(data_.chapters[size_t(chapterPos)].scenes.size()), n);
    group.scenes.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        TScene& s = group.scenes[size_t(i)];
        s.Id = ids[size_t(i)];
        s.ChapterId = chapterId;
        s.Name = QStringLiteral("Scene %1").arg(data_.counters.SceneCount + i + 1);
        s.ShortDesc = QStringLiteral("ShortDesc");
        s.FileName = QStringLiteral("scene%1.rtf").arg(s.Id);
    }
    std::vector<SceneGroup> groups;
    groups.push_back(std::move(group));
    run(std::make_unique<ScenesStep>(*this, true, std::move(groups), ids));
    return toList(ids);
}

void Story::deleteChapters(const QList<int>& chapterIds) {
    std::vector<int> positions;
    for (int id : chapterIds) positions.push_back(requireChapter(id));
    if (positions.empty()) return;
    sortUnique(positions);
    std::vector<int> ids;
    for (int pos : positions) {
        const ChapterEntry& entry = data_.chapters[size_t(pos)];
        ids.push_back(entry.chapter.Id);
        for (const TScene& scene : entry.scenes) ids.push_back(scene.Id);
    }
    run(std::make_unique<ChaptersStep>(*this, false, std::move(positions),
                                       std::vector<ChapterEntry>{}, std::move(ids)));
}

void Story::deleteScenes(const QList<int>& sceneIds) {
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
        for (int pos : positions) ids.push_back(entry.scenes[size_t(pos)].Id);
        groups.push_back({entry.chapter.Id, std::move(positions), {}});
    }
    run(std::make_unique<ScenesStep>(*this, false, std::move(groups), std::move(ids)));
}

Story::FieldEdit Story::editOf(int id) const {
    const Place* p = place(id);
    if (!p || (p->kind != ListKind::Chapters && p->kind != ListKind::Scenes))
        throw StoryError(QStringLiteral("No chapter or scene has the identifier %1.").arg(id));
    FieldEdit edit;
    edit.id = id;
    const ChapterEntry& entry = data_.chapters[size_t(p->outer)];
    if (p->kind == ListKind::Chapters)
        edit.before = {entry.chapter.Name, entry.chapter.ShortDesc, int(entry.chapter.Status)};
    else {
        const TScene& s = entry.scenes[size_t(p->inner)];
        edit.before = {s.Name, s.ShortDesc, int(s.Status)};
    }
    edit.after = edit.before;
    return edit;
}

void Story::editOutline(std::vector<FieldEdit> edits) {
    std::erase_if(edits, [](const FieldEdit& e) { return e.before == e.after; });
    if (edits.empty()) return;
    run(std::make_unique<FieldsStep>(*this, std::move(edits)));
}

void Story::rename(int id, const QString& name) {
    FieldEdit edit = editOf(id);
    if (blank(name)) throw StoryError(QStringLiteral("A name cannot be empty."));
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
    if (status > TChapterStatus::UnusedChapter)
        throw StoryError(QStringLiteral("There is no chapter status %1.").arg(int(status)));
}

void checkStatus(TSceneStatus status) {
    if (status > TSceneStatus::UnusedScene)
        throw StoryError(QStringLiteral("There is no scene status %1.").arg(int(status)));
}

}  // namespace

void Story::setChapterStatus(int chapterId, TChapterStatus status) {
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

void Story::renumberChapters() {
    std::vector<FieldEdit> edits;
    edits.reserve(data_.chapters.size());
    for (int pos = 0; pos < int(data_.chapters.size()); ++pos) {
        const TChapter& chapter = data_.chapters[size_t(pos)].chapter;
        QString name = QStringLiteral("Chapter ") + QString::number(pos + 1);
        if (name == chapter.Name) continue;
        FieldEdit edit = editOf(chapter.Id);
        edit.after.name = std::move(name);
        edits.push_back(std::move(edit));
    }
    editOutline(std::move(edits));
}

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

void Story::applyOutlineEdits(const std::vector<TChapter>& chapters,
                              const std::vector<TScene>& scenes) {
    // The last edit of a record counts, so each record has one before and
    // one after.
    std::map<int, FieldEdit> edits;
    const auto edit = [&](int id, const QString& name, const QString& shortDesc, int status) {
        if (blank(name)) throw StoryError(QStringLiteral("A name cannot be empty."));
        auto it = edits.find(id);
        if (it == edits.end()) it = edits.emplace(id, editOf(id)).first;
        it->second.after = {name, shortDesc, status};
    };
    for (const TChapter& c : chapters) {
        requireChapter(c.Id);
        checkStatus(c.Status);
        edit(c.Id, c.Name, c.ShortDesc, int(c.Status));
    }
    for (const TScene& s : scenes) {
        requireScene(s.Id);
        checkStatus(s.Status);
        edit(s.Id, s.Name, s.ShortDesc, int(s.Status));
    }
    std::vector<FieldEdit> list;
    for (auto& [id, e] : edits) list.push_back(std::move(e));
    editOutline(std::move(list));
}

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
    const int dropRow = dropId == -1 ? -1 : requireChapter(dropId);
    moveWithin(ListRef::chapters(), int(data_.chapters.size()), std::move(selected), dropRow);
}

void Story::moveScenes(const QList<int>& sceneIds, int dropId) {
    if (sceneIds.isEmpty()) return;
    std::vector<int> selected;
    int chapterPos = -1;
    for (int id : sceneIds) {
        const Place p = requireScene(id);
        if (chapterPos != -1 && p.outer != chapterPos)
            throw StoryError(QStringLiteral("The scenes to move belong to different chapters."));
        chapterPos = p.outer;
        selected.push_back(p.inner);
    }
    int dropRow = -1;
    if (dropId != -1) {
        const Place drop = requireScene(dropId);
        if (drop.outer != chapterPos)
            throw StoryError(QStringLiteral("The drop row is a scene of another chapter."));
        dropRow = drop.inner;
    }
    const ChapterEntry& entry = data_.chapters[size_t(chapterPos)];
    moveWithin(ListRef::scenes(entry.chapter.Id), int(entry.scenes.size()), std::move(selected),
               dropRow);
}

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
        if (positions == range(size - int(positions.size()), int(positions.size()))) return;
    }
    run(std::make_unique<MoveToChapterStep>(*this, std::move(sources), chapterId));
}

}  // namespace model
