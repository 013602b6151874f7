// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"

#include "engine/business/operationjournal.h"
#include "engine/storage/allergensection.h"
#include "engine/storage/archivesection.h"
#include "engine/storage/baserecipesection.h"
#include "engine/storage/vathistorysection.h"

#include <functional>
#include <utility>

namespace tw {

namespace {

// Runs `step`, taking a memory error of a record array as its refusal.
Change guarded(const std::function<Change()>& step) {
    QString memoryError;
    Change change;
    {
        // Only the first message is kept. The inner block ends the scope before the message is
        // looked at.
        const MemoryErrorScope reportedHere([&memoryError](const QString& message) {
            if (memoryError.isEmpty())
                memoryError = message;
        });
        change = step();
    }
    if (memoryError.isEmpty())
        return change;
    // The step's own result is dropped here, even when it reports a change; `outOfMemory` tells
    // this refusal from one the operation chose.
    Change refused = Change::refusedBecause(memoryError);
    refused.outOfMemory = true;
    return refused;
}

} // namespace

Change Betrieb::runOperation(JournalOp code, const Application& apply, const Encoding& encode) {
    std::unique_ptr<UndoStep> step;
    OperationContext context{daten_, salesDays_};
    const Change change = guarded([&] { return apply(context, step); });
    // Neither a refusal nor a change of no parts leaves an undo step or a journal entry.
    if (change.refused() || change.parts == 0)
        return change;
    // An operation may report parts and make no step: an allergen import without updates returns
    // its parts early, so it gets a journal entry but nothing to undo.
    if (step)
        history_.record(std::move(step));
    followRecords(change);
    JournalWriter entry(code);
    encode(entry);
    journal_.append(entry.bytes());
    return change;
}

// The archive marks, the base recipes' section and the allergen entries name records by their index and name, so a
// record put in, taken out or renamed moves them.
void Betrieb::followRecords(const Change& change) {
    if (change.refused())
        return;
    // A change of only the catalogue skips these two and rewrites the allergen marks alone; a
    // change of only sales or groups rewrites nothing.
    if ((change.parts & Change::Recipes) != 0) {
        storeArchiveMarks(daten_);
        storeBaseRecipes(daten_);
    }
    if ((change.parts & (Change::Recipes | Change::Catalogue)) != 0)
        storeAllergenMarks(daten_);
}

QList<QByteArray> Betrieb::takeJournalEntries() {
    // Leaves an empty list behind, so the next call gives only newer entries.
    return std::exchange(journal_, {});
}

Change Betrieb::replay(QByteArrayView entry) {
    const qsizetype before = journal_.size();
    const Change change = replayJournalEntry(*this, entry);
    // Cuts off what the replayed operation appended; its step in the undo history stays.
    journal_.resize(before);
    return change;
}

void Betrieb::markSaved() {
    history_.markSaved();
    // The mark is an entry too, so that a replay gives the history the same saved state.
    journal_.append(journalEntry(JournalOp::MarkSaved));
}

void Betrieb::markUnsaved() {
    history_.markUnsaved();
    journal_.append(journalEntry(JournalOp::MarkUnsaved));
}

Change Betrieb::clear() {
    daten_.FreeRezepte();
    daten_.FreeZutats();
    // The index tells where sales records are, and those went with the recipes.
    salesDays_.forgetAll();
    // The groups stay, and with them the rates they had on earlier days.
    const std::optional<VatHistory> rates = vatHistorySection().read(daten_.extensions);
    daten_.extensions.clear();
    // The rates live in the extensions, so they are read before the clearing and stored again
    // after it.
    if (rates)
        vatHistorySection().store(daten_.extensions, *rates);
    history_.clear();
    journal_.clear();
    return Change::of(Change::Catalogue | Change::Recipes | Change::Sales);
}

Change Betrieb::replaceWith(Datenbestand& gelesen) {
    daten_.swapWith(gelesen);
    salesDays_.forgetAll();
    // The steps and entries belong to the data that `gelesen` now holds, and would not fit the new
    // records.
    history_.clear();
    journal_.clear();
    return Change::of(Change::everything);
}

Change Betrieb::undo() {
    if (!history_.canUndo())
        return Change::refusedBecause(QStringLiteral("Es gibt nichts rückgängig zu machen."));
    UndoStep& step = history_.nextUndo();
    // The index is dropped before the step runs, as the step moves the records it points to.
    if (step.movesSalesRecords())
        salesDays_.forgetAll();
    const Change change = guarded([this, &step] { return step.undo(daten_); });
    followRecords(change);
    // The history moves on only after success, so a refused undo remains the next one to try.
    if (!change.refused())
        history_.stepUndone();
    // The code alone is enough, since a replay has built up the same history by then.
    if (!change.refused())
        journal_.append(journalEntry(JournalOp::Undo));
    return change;
}

Change Betrieb::redo() {
    if (!history_.canRedo())
        return Change::refusedBecause(QStringLiteral("Es gibt nichts zu wiederholen."));
    UndoStep& step = history_.nextRedo();
    if (step.movesSalesRecords())
        salesDays_.forgetAll();
    const Change change = guarded([this, &step] { return step.redo(daten_); });
    followRecords(change);
    // As with undo, a refused step stays the next to redo and leaves no entry.
    if (!change.refused())
        history_.stepRedone();
    if (!change.refused())
        journal_.append(journalEntry(JournalOp::Redo));
    return change;
}

} // namespace tw
