// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/undostep.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>

namespace tw {

// The steps that can be undone and redone, the newest last, and the place of the state a data file holds, so that
// the window can show whether what it shows is saved.
class UndoHistory final {
public:
    // The steps kept; the oldest go beyond that.
    static constexpr std::size_t kept = 100;

    // Takes a step just made: the steps that were undone go, and a step that changes the same field as the one
    // before it is taken into that one (unless that one is the saved state); one that then changes nothing goes.
    void record(std::unique_ptr<UndoStep> step);
    // Forgets every step; the data as it is now counts as saved.
    void clear();

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The step that undo or redo would take; only when there is one.
    UndoStep& nextUndo() const { return *steps_[done_ - 1]; }
    UndoStep& nextRedo() const { return *steps_[done_]; }
    void stepUndone() { --done_; }
    void stepRedone() { ++done_; }
    // The names of those steps, empty when there is none.
    QString undoName() const;
    QString redoName() const;
    std::size_t size() const { return steps_.size(); }

    // The data as it is now is what the data file holds (it was just written or read).
    void markSaved();
    // The data differs from the data file in a way no step leads back to.
    void markUnsaved();
    bool isSaved() const { return saved_ && *saved_ == done_; }

private:
    std::deque<std::unique_ptr<UndoStep>> steps_;
    // How many of the steps are done; those after it are undone.
    std::size_t done_ = 0;
    // How many steps were done when the data was saved; none when no step leads back there.
    std::optional<std::size_t> saved_ = 0;
};

} // namespace tw
