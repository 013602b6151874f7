// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/undohistory.h"

#include <utility>

namespace tw {

void UndoHistory::record(std::unique_ptr<UndoStep> step) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    // The saved state lay among the undone steps just dropped: saved at 5, undone to 3, then a new
    // step, and no step leads back to 5.
    if (saved_ && *saved_ > done_)
        saved_.reset();
    // At the saved state the last step stays as it is; absorbing would change the data while done_
    // still equalled saved_.
    if (done_ > 0 && saved_ != done_ && steps_.back()->absorb(*step)) {
        if (steps_.back()->changesNothing()) {
            steps_.pop_back();
            --done_;
        }
        return;
    }
    steps_.push_back(std::move(step));
    ++done_;
    if (steps_.size() > kept) {
        steps_.pop_front();
        --done_;
        // Counts shift with the dropped step: saved at 4 becomes 3, while saved at 0 can no longer
        // be reached.
        if (saved_)
            saved_ = *saved_ > 0 ? std::optional<std::size_t>(*saved_ - 1) : std::nullopt;
    }
}

void UndoHistory::clear() {
    steps_.clear();
    done_ = 0;
    saved_ = 0;
}

QString UndoHistory::undoName() const {
    return canUndo() ? nextUndo().name() : QString();
}

QString UndoHistory::redoName() const {
    return canRedo() ? nextRedo().name() : QString();
}

void UndoHistory::markSaved() {
    saved_ = done_;
}

void UndoHistory::markUnsaved() {
    saved_.reset();
}

} // namespace tw
