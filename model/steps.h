#pragma once

// The undoable steps of the outline, made of the story's primitives. Only
// the story's own sources include this.

#include "model/listedit.h"
#include "model/story.h"

namespace model {

// The fields a rename, a status, a renumber or a manage dialog edit.
struct Story::FieldEdit {
    struct Fields {
        QString name;
        QString shortDesc;
        int status = 0;
        TSceneDetails details;  // scenes only
        int goal = 0;           // scenes only
        bool operator==(const Fields&) const = default;
    };
    int id = 0;
    Fields before;
    Fields after;
};

// Scenes of one chapter, paired by index with their positions.
struct Story::SceneGroup {
    int chapterId = 0;
    std::vector<int> positions;  // within the chapter, ascending
    std::vector<TScene> scenes;  // while out of the story
};

// --- Steps

// Adds or deletes chapters with their scenes.
class Story::ChaptersStep : public UndoCommand {
public:
    // For an add, entries holds the new chapters; for a delete, redo fills it. The holds keep the
    // identifiers from being given to new records while the step may still bring the chapters
    // back.
    ChaptersStep(Story& story, bool adds, std::vector<int> positions,
                 std::vector<ChapterEntry> entries, std::vector<int> ids)
        : story_(story),
          adds_(adds),
          positions_(std::move(positions)),
          entries_(std::move(entries)),
          holds_(story.ids_, std::move(ids)) {}
    // Adding and deleting are the same pair of actions run in opposite directions.
    void redo() override { adds_ ? put() : take(); }
    void undo() override { adds_ ? take() : put(); }

private:
    // Added chapters count, and the scenes they bring with them.
    void put() {
        if (adds_) {
            story_.data_.counters.ChapterCount += int(positions_.size());
            story_.data_.counters.SceneCount += scenes(entries_);
        }
        story_.insertChapters(positions_, std::move(entries_));
        entries_.clear();
    }
    void take() {
        entries_ = story_.takeChapters(positions_);
        if (adds_) {
            story_.data_.counters.ChapterCount -= int(positions_.size());
            story_.data_.counters.SceneCount -= scenes(entries_);
        }
    }
    static int scenes(const std::vector<ChapterEntry>& entries) {
        int n = 0;
        for (const ChapterEntry& e : entries) n += int(e.scenes.size());
        return n;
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
    // The ids list is passed on without a move because its size is still needed for the count, so
    // it must name each scene once.
    ScenesStep(Story& story, bool adds, std::vector<SceneGroup> groups, std::vector<int> ids)
        : story_(story), adds_(adds), groups_(std::move(groups)), holds_(story.ids_, ids) {
        count_ = int(ids.size());
    }
    void redo() override { adds_ ? put() : take(); }
    void undo() override { adds_ ? take() : put(); }

private:
    void put() {
        if (adds_) story_.data_.counters.SceneCount += count_;
        // Each chapter is found by identifier at the time of the run, and its position is looked
        // up again for every group.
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

// The inverse order undoes the move. Order {2, 0, 1} turns A B C into C A B; its inverse {1, 2, 0}
// turns that back into A B C.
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
    // All scenes are taken out before any is inserted, and they arrive in the order of the
    // sources.
    void redo() override {
        std::vector<TScene> moving;
        moving.reserve(size_t(count_));
        for (SceneGroup& g : sources_) {
            std::vector<TScene> taken =
                story_.takeScenes(story_.chapterPosition(g.chapterId), g.positions);
            for (TScene& scene : taken) {
                // Set before the insertion, so that the new rows already show the right chapter.
                scene.ChapterId = targetId_;
                moving.push_back(std::move(scene));
            }
        }
        // The end is measured after the taking, so it is right even if the target is one of the
        // sources. With 5 scenes left and 2 moving, they land at 5 and 6.
        const int target = story_.chapterPosition(targetId_);
        const int end = int(story_.data_.chapters[size_t(target)].scenes.size());
        story_.insertScenes(target, listedit::range(end, count_), std::move(moving));
    }
    void undo() override {
        const int target = story_.chapterPosition(targetId_);
        const int size = int(story_.data_.chapters[size_t(target)].scenes.size());
        // The moved scenes are the last count_ of the target: of 7 scenes with 2 moved, positions
        // 5 and 6.
        std::vector<TScene> moving =
            story_.takeScenes(target, listedit::range(size - count_, count_));
        // The scenes come back in the order redo gathered them, so one iterator running through
        // all groups deals each group its own.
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
    // Typing in a scene's description or "when" text is one step per run
    // of keystrokes, not one per key.
    bool mergeWith(const UndoCommand& next) override {
        const auto* other = dynamic_cast<const FieldsStep*>(&next);
        if (!other || typing_ == 0 || other->typing_ != typing_ || edits_.size() != 1 ||
            other->edits_.size() != 1)
            return false;
        FieldEdit& mine = edits_.front();
        const FieldEdit& theirs = other->edits_.front();
        if (mine.id != theirs.id || !(mine.after == theirs.before)) return false;
        mine.after = theirs.after;
        return true;
    }
    // Which text the step types in (any number but 0); steps of the same
    // one merge.
    void setTyping(int field) { typing_ = field; }

private:
    Story& story_;
    std::vector<FieldEdit> edits_;
    int typing_ = 0;
};

}  // namespace model
