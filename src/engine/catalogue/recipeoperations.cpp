// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/recipeoperations.h"

#include "engine/catalogue/baserecipeuse.h"
#include "engine/catalogue/recipestore.h"

#include <utility>

namespace tw {

namespace {

// Adds, stores and deletes recipes; each operation makes its checks first, then changes the data
// and hands back an undo step. Adding and deleting share a step that moves a whole recipe into or
// out of the data, while storing has one that exchanges the content and leaves the sales in place.
// In the journal a draft is followed by a base-recipe part only if it has such data, and the
// entry's code tells which form was written, so that the matching decode function can rebuild the
// draft.
bool isRecipeGroup(int nr) {
    return nr == -1 || (nr >= 0 && nr < Gruppentabelle::anzahl);
}

// Exchanges the fields and lines of two recipes; their sales stay.
void swapRecipeContent(TRezeptRec& a, TRezeptRec& b) {
    // Undoing a stored recipe rests on this list: a field the draft sets but that is missing here
    // would not be exchanged. The archive flag is not exchanged, so storing an archived recipe
    // leaves it archived.
    std::swap(a.name, b.name);
    std::swap(a.portionen, b.portionen);
    std::swap(a.bilddatei, b.bilddatei);
    std::swap(a.gruppe, b.gruppe);
    std::swap(a.vkbrutto, b.vkbrutto);
    std::swap(a.beschreibung, b.beschreibung);
    std::swap(a.zutatenrezeptur, b.zutatenrezeptur);
    std::swap(a.ertrag, b.ertrag);
    std::swap(a.ertragEinheit, b.ertragEinheit);
    std::swap(a.grundzeilen, b.grundzeilen);
    a.zeilen.swapRecords(b.zeilen);
}

// A recipe that is in the data on one side of the step and held here on the other: it is moved, never copied, so
// a deleted recipe's sales take no second place in memory.
class RecipePlacement final : public UndoStep {
public:
    RecipePlacement(QString name, int nr, TRezeptRec held, bool inDataAfter, unsigned parts)
        : UndoStep(std::move(name)), nr_(nr), held_(std::move(held)), inDataAfter_(inDataAfter), parts_(parts) {}

    // For an added recipe undo takes it out and redo puts it back; for a deleted one it is the
    // other way round.
    Change undo(Datenbestand& daten) override { return inDataAfter_ ? takeOut(daten) : putBack(daten); }
    Change redo(Datenbestand& daten) override { return inDataAfter_ ? putBack(daten) : takeOut(daten); }
    bool movesSalesRecords() const override { return true; }

private:
    Change takeOut(Datenbestand& daten) {
        std::optional<TRezeptRec> taken = loescheRezept(daten, nr_);
        if (!taken)
            return {};
        held_ = std::move(*taken);
        // Names no recipe, since the one at `nr_` has just left the data; `putBack` can name it.
        return Change::of(parts_);
    }

    Change putBack(Datenbestand& daten) {
        // Empties `held_`, which the next `takeOut` fills again, so the two have to alternate.
        if (!fuegeRezeptEin(daten, nr_, std::move(held_)))
            return {};
        return Change::of(parts_, nr_);
    }

    int nr_;
    TRezeptRec held_;
    bool inDataAfter_;
    unsigned parts_;
};

// Undo and redo both exchange the recipe's fields and lines with those held; the sales stay where they are.
class RecipeStored final : public UndoStep {
public:
    RecipeStored(QString name, int nr, TRezeptRec other)
        : UndoStep(std::move(name)), nr_(nr), other_(std::move(other)) {}

    Change undo(Datenbestand& daten) override { return exchange(daten); }
    Change redo(Datenbestand& daten) override { return exchange(daten); }

private:
    // The exchange is its own inverse. After `apply`, `other_` holds the old content; undo puts
    // that in and keeps the new content here, and redo swaps them again.
    Change exchange(Datenbestand& daten) {
        swapRecipeContent(daten.rezepte[static_cast<std::uint32_t>(nr_)], other_);
        return Change::of(Change::Recipes, nr_);
    }

    int nr_;
    TRezeptRec other_;
};

// The draft an entry holds, on the groups of the data it is replayed on; `withBaseRecipes` for the entries that hold
// base-recipe data after it.
std::optional<RezeptEntwurf> decodeDraft(JournalReader& reader, const Datenbestand& daten, bool withBaseRecipes) {
    JournalDraft draft;
    // The base-recipe part directly follows the draft in the entry, so it is read only once the
    // draft has been read whole.
    if (!reader.get(draft) || (withBaseRecipes && !reader.getBaseRecipePart(draft)))
        return std::nullopt;
    // Uses the locale held in the entry, not a current one, so that the draft's texts are taken as
    // they were meant when it was written.
    RezeptEntwurf entwurf(daten.gruppen, draft.locale);
    entwurf.setName(draft.name);
    entwurf.setBilddatei(draft.bilddatei);
    entwurf.setBeschreibung(draft.beschreibung);
    entwurf.setZutatenrezeptur(draft.zutatenrezeptur);
    entwurf.setErtrag(draft.ertrag, draft.ertragEinheit);
    // Each line goes in at the end, which keeps the order of the entry.
    for (const EntwurfZeile& zeile : draft.lines)
        entwurf.insertLine(entwurf.lineCount(), zeile);
    entwurf.setPortionen(draft.portionen);
    entwurf.setGruppe(draft.gruppe);
    entwurf.setVkBrutto(draft.vkBrutto);
    return entwurf;
}

std::optional<AddRecipe> decodeAdd(JournalReader& reader, const Datenbestand& daten, bool withBaseRecipes) {
    std::optional<RezeptEntwurf> entwurf = decodeDraft(reader, daten, withBaseRecipes);
    // Data left over means that the entry does not have the expected form, so it is rejected
    // instead of being read in part.
    if (!entwurf || !reader.atEnd())
        return std::nullopt;
    return AddRecipe{std::move(*entwurf)};
}

std::optional<StoreRecipe> decodeStore(JournalReader& reader, const Datenbestand& daten, bool withBaseRecipes) {
    int nr = 0;
    // The number comes before the draft, in the order `StoreRecipe::encode` writes them.
    if (!reader.get(nr))
        return std::nullopt;
    std::optional<RezeptEntwurf> entwurf = decodeDraft(reader, daten, withBaseRecipes);
    if (!entwurf || !reader.atEnd())
        return std::nullopt;
    return StoreRecipe{nr, std::move(*entwurf)};
}

void encodeDraft(JournalWriter& writer, const RezeptEntwurf& entwurf) {
    writer.put(entwurf);
    // This condition has to stay the same as the one in both `journalCode` methods. If they
    // differed, the code would announce a part that is not there, or the part would be left over
    // and the entry rejected.
    if (entwurf.hasBaseRecipeData())
        writer.putBaseRecipePart(entwurf);
}

} // namespace

JournalOp AddRecipe::journalCode() const {
    return entwurf.hasBaseRecipeData() ? JournalOp::AddRecipeWithBaseRecipes : code;
}

Change AddRecipe::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    // Accepts -1 as well as the numbers of the group table; a number equal to the table's size is
    // already refused.
    if (!isRecipeGroup(entwurf.gruppe()))
        return Change::refusedBecause(noGroupRefusal());
    // The recipe has no number yet, so the check gets the one it is about to receive: with 12
    // recipes, numbered 0 to 11, that is 12.
    if (const QString refusal =
            baseRecipeDraftRefusal(context.daten, static_cast<int>(context.daten.rezepte.count()), entwurf);
        !refusal.isEmpty())
        return Change::refusedBecause(refusal);
    if (!fuegeRezeptAn(context.daten, entwurf))
        return {};
    const auto nr = static_cast<int>(context.daten.rezepte.count()) - 1;
    // The step starts with an empty record, because the recipe is now in the data; the first undo
    // moves it into the step.
    step = std::make_unique<RecipePlacement>(QStringLiteral("Rezept „%1“ anlegen").arg(entwurf.name()), nr,
                                             TRezeptRec{}, true, Change::Recipes);
    return Change::of(Change::Recipes, nr);
}

void AddRecipe::encode(JournalWriter& writer) const {
    encodeDraft(writer, entwurf);
}

std::optional<AddRecipe> AddRecipe::decode(JournalReader& reader, const Datenbestand& daten) {
    return decodeAdd(reader, daten, false);
}

std::optional<AddRecipe> AddRecipe::decodeWithBaseRecipes(JournalReader& reader, const Datenbestand& daten) {
    return decodeAdd(reader, daten, true);
}

JournalOp StoreRecipe::journalCode() const {
    return entwurf.hasBaseRecipeData() ? JournalOp::StoreRecipeWithBaseRecipes : code;
}

// The draft goes into a record of its own first, so that running out of memory leaves the recipe as it was.
Change StoreRecipe::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    if (!context.isRecipe(nr))
        return Change::refusedBecause(noRecipeRefusal());
    if (!isRecipeGroup(entwurf.gruppe()))
        return Change::refusedBecause(noGroupRefusal());
    if (const QString refusal = baseRecipeDraftRefusal(context.daten, nr, entwurf); !refusal.isEmpty())
        return Change::refusedBecause(refusal);
    TRezeptRec stored;
    speichereRezept(entwurf, stored);
    // Each line of the draft must have arrived in one of the two lists: five lines may become
    // three ingredient and two base-recipe lines. If the sum differs, the operation ends here with
    // the recipe still untouched.
    if (stored.zeilen.count() + static_cast<std::uint32_t>(stored.grundzeilen.size()) !=
        static_cast<std::uint32_t>(entwurf.lines().size()))
        return {};
    // After this `stored` holds the recipe's former content, which is just what the undo step
    // needs.
    swapRecipeContent(context.daten.rezepte[static_cast<std::uint32_t>(nr)], stored);
    step =
        std::make_unique<RecipeStored>(QStringLiteral("Rezept „%1“ ändern").arg(entwurf.name()), nr, std::move(stored));
    return Change::of(Change::Recipes, nr);
}

void StoreRecipe::encode(JournalWriter& writer) const {
    writer.put(nr);
    encodeDraft(writer, entwurf);
}

std::optional<StoreRecipe> StoreRecipe::decode(JournalReader& reader, const Datenbestand& daten) {
    return decodeStore(reader, daten, false);
}

std::optional<StoreRecipe> StoreRecipe::decodeWithBaseRecipes(JournalReader& reader, const Datenbestand& daten) {
    return decodeStore(reader, daten, true);
}

Change DeleteRecipe::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    if (!context.isRecipe(nr))
        return Change::refusedBecause(noRecipeRefusal());
    // Recipe lines refer to a base recipe by its number, so one that is still used must not go.
    if (const QString refusal = baseRecipeInUseRefusal(context.daten, nr); !refusal.isEmpty())
        return Change::refusedBecause(refusal);
    // Read before the removal, as the recipe is no longer found at `nr` afterwards.
    const QString name =
        QStringLiteral("Rezept „%1“ löschen").arg(context.daten.rezepte[static_cast<std::uint32_t>(nr)].name);
    std::optional<TRezeptRec> removed = loescheRezept(context.daten, nr);
    if (!removed)
        return {};
    // The recipe takes its sales with it, so the sales days are forgotten, but only once the
    // removal has succeeded.
    context.salesDays.forgetAll();
    step = std::make_unique<RecipePlacement>(name, nr, std::move(*removed), false, Change::Recipes | Change::Sales);
    return Change::of(Change::Recipes | Change::Sales);
}

void DeleteRecipe::encode(JournalWriter& writer) const {
    writer.put(nr);
}

std::optional<DeleteRecipe> DeleteRecipe::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    // As with the other operations that hold only a number, `apply` checks whether it names a
    // recipe.
    DeleteRecipe op;
    return readArguments(reader, op.nr) ? std::optional(op) : std::nullopt;
}

} // namespace tw
