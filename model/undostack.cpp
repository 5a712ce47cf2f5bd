/*
 * Steps below index_ are done and those from it on can be redone, so undo() and redo() only move
 * that boundary.
 */
#include "model/undostack.h"

namespace model {

void UndoStack::push(std::unique_ptr<UndoCommand> command) {
    commands_.resize(index_);
    commands_.push_back(std::move(command));
    index_ = commands_.size();
}

void UndoStack::pushMerging(std::unique_ptr<UndoCommand> command) {
    // While steps can still be redone, back() is an undone step and must take nothing in.
    if (index_ > 0 && index_ == commands_.size() && commands_.back()->mergeWith(*command)) return;
    push(std::move(command));
}

void UndoStack::undo() {
    if (!canUndo()) return;
    commands_[--index_]->undo();
}

void UndoStack::redo() {
    if (!canRedo()) return;
    commands_[index_++]->redo();
}

void UndoStack::clear() {
    commands_.clear();
    index_ = 0;
}

}  // namespace model
