// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/recipearchive.h"

#include <utility>

namespace tw {

namespace {

// The lists of recipes and of sales both show or hide the recipe.
constexpr unsigned archiveParts = Change::Recipes | Change::Sales;

// Undo and redo set the recipe's archive flag to what it was before or after.
class ArchiveFlagSet final : public UndoStep {
public:
    ArchiveFlagSet(QString name, int nr, bool after) : UndoStep(std::move(name)), nr_(nr), after_(after) {}

    // The value before is the opposite of `after_`, which holds because a step is made only when
    // the flag has really changed.
    Change undo(Datenbestand& daten) override { return set(daten, !after_); }
    Change redo(Datenbestand& daten) override { return set(daten, after_); }

private:
    Change set(Datenbestand& daten, bool archiviert) {
        // The recipe is found by its index, so the step needs the recipes in the same places as
        // when it was made.
        daten.rezepte[static_cast<std::uint32_t>(nr_)].archiviert = archiviert;
        return Change::of(archiveParts, nr_);
    }

    int nr_;
    bool after_;
};

// Does the work of both operations, which differ only in the flag's new value. On a refusal
// neither the recipe nor `step` is touched.
Change setArchived(OperationContext& context, int nr, bool archiviert, std::unique_ptr<UndoStep>& step) {
    if (!context.isRecipe(nr))
        return Change::refusedBecause(noRecipeRefusal());
    TRezeptRec& rezept = context.daten.rezepte[static_cast<std::uint32_t>(nr)];
    // Besides telling the user, this keeps undo right: archiving an archived recipe would
    // otherwise leave a step whose undo brings back a recipe that was archived before.
    if (rezept.archiviert == archiviert)
        return Change::refusedBecause(archiviert
                                          ? QStringLiteral("Das Rezept „%1“ ist schon archiviert.").arg(rezept.name)
                                          : QStringLiteral("Das Rezept „%1“ ist nicht archiviert.").arg(rezept.name));
    rezept.archiviert = archiviert;
    const QString name = archiviert ? QStringLiteral("Rezept „%1“ archivieren").arg(rezept.name)
                                    : QStringLiteral("Rezept „%1“ zurückholen").arg(rezept.name);
    step = std::make_unique<ArchiveFlagSet>(name, nr, archiviert);
    return Change::of(archiveParts, nr);
}

} // namespace

Change ArchiveRecipe::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    return setArchived(context, nr, true, step);
}

void ArchiveRecipe::encode(JournalWriter& writer) const {
    writer.put(nr);
}

// Checks only that the argument can be read. Whether the number names a recipe is decided in
// `apply`, against the data as it is then.
std::optional<ArchiveRecipe> ArchiveRecipe::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    ArchiveRecipe op;
    return readArguments(reader, op.nr) ? std::optional(op) : std::nullopt;
}

Change RestoreRecipe::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    return setArchived(context, nr, false, step);
}

void RestoreRecipe::encode(JournalWriter& writer) const {
    // The entry holds the number alone; the direction lies in the operation's code.
    writer.put(nr);
}

std::optional<RestoreRecipe> RestoreRecipe::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    RestoreRecipe op;
    return readArguments(reader, op.nr) ? std::optional(op) : std::nullopt;
}

} // namespace tw
