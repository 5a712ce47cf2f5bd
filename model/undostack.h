#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace model {

// One undoable step. redo() has already run once when the step is pushed.
class UndoCommand {
public:
    virtual ~UndoCommand() = default;
    virtual void undo() = 0;
    virtual void redo() = 0;
    // Takes `next`, already done, into this step; true when it did, and
    // `next` is then dropped.
    virtual bool mergeWith(const UndoCommand& next) {
        (void)next;
        return false;
    }
};

// A plain undo/redo stack (the one in QtGui would pull a GUI library into
// the model). Pushing a step drops every step that could still be redone.
class UndoStack {
public:
    void push(std::unique_ptr<UndoCommand> command);
    // As push(), but the step joins the last one when that one takes it.
    void pushMerging(std::unique_ptr<UndoCommand> command);
    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < commands_.size(); }
    void undo();  // no-op when there is nothing to undo
    void redo();  // no-op when there is nothing to redo
    void clear();
    std::size_t count() const { return commands_.size(); }

private:
    std::vector<std::unique_ptr<UndoCommand>> commands_;
    std::size_t index_ = 0;  // steps below it are done, those from it undone
};

}  // namespace model
