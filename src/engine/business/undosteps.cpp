/*
 * Holds the steps of the undo history, one class for each kind of change, and the functions that
 * make them and hand them out as UndoStep. Steps find their records by position, so a step fits
 * only data in the state just after it (for undo) or just before it (for redo). Some hold one
 * record and swap it with the data, so that the same exchange serves both directions; others hold
 * what was there before and after. Steps that add records ask for room or check the insertion
 * before going on, and a failure comes back as an empty Change.
 */
#include "engine/business/undosteps.h"

#include "engine/catalogue/recipestore.h"

#include <utility>

namespace tw {

namespace {

// A step whose undo failed or had nothing to do: the memory error, if any, has been reported.
Change failed() {
    return {};
}

// Moves the recipe lines naming ingredient `from` or a later one by `by` places.
void renumberLines(Datenbestand& daten, int from, int by) {
    // The lines refer to ingredients by position, so each insertion or deletion in the middle of
    // the list has to be followed by this pass over all recipes.
    for (TRezeptRec& rezept : daten.rezepte) {
        for (TRezeptZeileRec& zeile : rezept.zeilen) {
            if (zeile.zutatnr >= from)
                zeile.zutatnr += by;
        }
    }
}

// Ingredients added at the end of the list. No recipe line needs renumbering, as the positions
// before first_ stay the same.
class IngredientsAppended final : public UndoStep {
public:
    // Copies the records from the data itself, so the step has to be made after the ingredients
    // were appended, and first must not be greater than the count.
    IngredientsAppended(QString name, const Datenbestand& daten, std::uint32_t first)
        : UndoStep(std::move(name)), first_(first) {
        records_.reserve(daten.zutats.count() - first);
        for (std::uint32_t i = first; i < daten.zutats.count(); ++i)
            records_.append(daten.zutats[i]);
    }

    Change undo(Datenbestand& daten) override {
        // Cuts the list back to its old length; the copies in records_ stay here for redo.
        if (!daten.zutats.Truncate(first_))
            return failed();
        return Change::of(Change::Catalogue);
    }

    Change redo(Datenbestand& daten) override {
        // Room for the whole list comes first, because the result of Add is written through
        // unchecked below. With first_ 10 and 3 records, room for 13 is reserved.
        if (!daten.zutats.Reserve(first_ + static_cast<std::uint32_t>(records_.size())))
            return failed();
        for (const TZutatRec& record : std::as_const(records_))
            *daten.zutats.Add() = record;
        return Change::of(Change::Catalogue);
    }

private:
    std::uint32_t first_;
    QList<TZutatRec> records_;
};

// Undo and redo both exchange the record in the data with the one held.
class IngredientStored final : public UndoStep {
public:
    IngredientStored(QString name, int nr, TZutatRec other)
        : UndoStep(std::move(name)), nr_(nr), other_(std::move(other)) {}

    Change undo(Datenbestand& daten) override { return exchange(daten); }
    Change redo(Datenbestand& daten) override { return exchange(daten); }

private:
    // After undo other_ holds the newer record, after redo the older one again. Two calls in a row
    // therefore restore both sides, and nothing has to be allocated for a second copy.
    Change exchange(Datenbestand& daten) {
        std::swap(daten.zutats[static_cast<std::uint32_t>(nr_)], other_);
        return Change::of(Change::Catalogue);
    }

    int nr_;
    TZutatRec other_;
};

// Several ingredients overwritten at once (a price list); undo and redo both exchange each record with the one held.
class IngredientsStored final : public UndoStep {
public:
    IngredientsStored(QString name, QList<QPair<int, TZutatRec>> others)
        : UndoStep(std::move(name)), others_(std::move(others)) {}

    Change undo(Datenbestand& daten) override { return exchange(daten); }
    Change redo(Datenbestand& daten) override { return exchange(daten); }

private:
    Change exchange(Datenbestand& daten) {
        // Each number may occur only once in others_: both directions go through the list in the
        // same order, so two swaps on one ingredient would not cancel out.
        for (auto& [nr, other] : others_)
            std::swap(daten.zutats[static_cast<std::uint32_t>(nr)], other);
        return Change::of(Change::Catalogue);
    }

    QList<QPair<int, TZutatRec>> others_;
};

// An ingredient is deleted only while no line names it, so the lines after it move back exactly.
class IngredientDeleted final : public UndoStep {
public:
    IngredientDeleted(QString name, int nr, TZutatRec removed)
        : UndoStep(std::move(name)), nr_(nr), removed_(std::move(removed)) {}

    Change undo(Datenbestand& daten) override {
        // The insertion comes before the renumbering, so that a failure leaves the lines
        // untouched.
        TZutatRec* inserted = daten.zutats.Insert(nr_);
        if (!inserted)
            return failed();
        *inserted = removed_;
        // Lines from nr_ on mean ingredients that have just moved up. With nr_ 3, a line naming 3
        // meant the ingredient now at 4, and becomes 4.
        renumberLines(daten, nr_, 1);
        return Change::of(Change::Catalogue | Change::Recipes);
    }

    Change redo(Datenbestand& daten) override {
        // The count is compared before and after to learn whether Delete took effect; without that
        // the lines would be shifted for a deletion that did not happen.
        const std::uint32_t before = daten.zutats.count();
        daten.zutats.Delete(nr_);
        if (daten.zutats.count() == before)
            return failed();
        // The reverse of undo: with nr_ 3, lines naming 4 become 3 and those naming 0 to 2 stay.
        renumberLines(daten, nr_ + 1, -1);
        return Change::of(Change::Catalogue | Change::Recipes);
    }

private:
    int nr_;
    TZutatRec removed_;
};

// A recipe that is in the data on one side of the step and held here on the other: it is moved, never copied, so
// a deleted recipe's sales take no second place in memory.
class RecipePlacement final : public UndoStep {
public:
    // inDataAfter is true for an added recipe and false for a deleted one; it alone decides which
    // of undo and redo takes out and which puts back. While the recipe is in the data, held_ has
    // no meaningful content.
    RecipePlacement(QString name, int nr, TRezeptRec held, bool inDataAfter, unsigned parts)
        : UndoStep(std::move(name)), nr_(nr), held_(std::move(held)), inDataAfter_(inDataAfter), parts_(parts) {}

    Change undo(Datenbestand& daten) override { return inDataAfter_ ? takeOut(daten) : putBack(daten); }
    Change redo(Datenbestand& daten) override { return inDataAfter_ ? putBack(daten) : takeOut(daten); }
    bool movesSalesRecords() const override { return true; }

private:
    Change takeOut(Datenbestand& daten) {
        // held_ is replaced only once the recipe has really been taken out. Its sales come along
        // in the record, which is why putBack can restore them.
        std::optional<TRezeptRec> taken = loescheRezept(daten, nr_);
        if (!taken)
            return failed();
        held_ = std::move(*taken);
        return Change::of(parts_);
    }

    Change putBack(Datenbestand& daten) {
        TRezeptRec* rezept = daten.rezepte.Insert(nr_);
        if (!rezept)
            return failed();
        *rezept = std::move(held_);
        // Both arrays arrived with the moved record, so their targets are set after the
        // assignment, to the members of the data they now belong to.
        rezept->zeilen.setPublishTarget(&daten.azutat);
        rezept->verkaeufe.setPublishTarget(&daten.averkauf);
        // The recipe is there again, so its number can be reported; takeOut reports only the
        // parts, as nr_ no longer stands for this recipe.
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
    // Only the content is exchanged, not the whole record, so sales recorded for the recipe are
    // not rolled back with its text and lines.
    Change exchange(Datenbestand& daten) {
        swapRecipeContent(daten.rezepte[static_cast<std::uint32_t>(nr_)], other_);
        return Change::of(Change::Recipes, nr_);
    }

    int nr_;
    TRezeptRec other_;
};

// One sale entered by hand or overwritten: before_ holds the record that was replaced, or nothing
// when the sale was added as a new one.
class SaleRecorded final : public UndoStep {
public:
    SaleRecorded(QString name, int recipe, int position, std::optional<TVerkaufRec> before, const TVerkaufRec& after)
        : UndoStep(std::move(name)), recipe_(recipe), position_(position), before_(before), after_(after) {}

    Change undo(Datenbestand& daten) override {
        TDynaArray<TVerkaufRec>& verkaeufe = sales(daten);
        if (before_) {
            verkaeufe[static_cast<std::uint32_t>(position_)] = *before_;
        } else {
            const std::uint32_t count = verkaeufe.count();
            // An added sale has no earlier value to write back, so it is removed; an unchanged
            // count means the removal failed.
            verkaeufe.Delete(position_);
            if (verkaeufe.count() == count)
                return failed();
        }
        return Change::of(Change::Sales, recipe_);
    }

    Change redo(Datenbestand& daten) override {
        TDynaArray<TVerkaufRec>& verkaeufe = sales(daten);
        // Add appends, so for a new sale position_ has to be the end of the recipe's sales. That
        // also keeps the inherited movesSalesRecords, which answers false, correct.
        TVerkaufRec* record = before_ ? &verkaeufe[static_cast<std::uint32_t>(position_)] : verkaeufe.Add();
        if (!record)
            return failed();
        *record = after_;
        return Change::of(Change::Sales, recipe_);
    }

private:
    TDynaArray<TVerkaufRec>& sales(Datenbestand& daten) const {
        return daten.rezepte[static_cast<std::uint32_t>(recipe_)].verkaeufe;
    }

    int recipe_;
    int position_;
    std::optional<TVerkaufRec> before_;
    TVerkaufRec after_;
};

// Sales of several recipes changed by one import. Records are overwritten in place or added at the
// end, so the others keep their positions and movesSalesRecords stays false.
class SalesImported final : public UndoStep {
public:
    // The caller passes the state before the import, and the state after it is read from the data
    // here, so the step has to be made after the import and before anything else changes these
    // sales.
    SalesImported(QString name, const Datenbestand& daten, QList<SalesBefore> before) : UndoStep(std::move(name)) {
        recipes_.reserve(before.size());
        for (SalesBefore& b : before) {
            const TDynaArray<TVerkaufRec>& verkaeufe = daten.rezepte[static_cast<std::uint32_t>(b.recipe)].verkaeufe;
            Recipe recipe;
            for (const auto& [position, record] : std::as_const(b.changed))
                recipe.changedAfter.append(verkaeufe[static_cast<std::uint32_t>(position)]);
            // What lies beyond the old count is new: with 10 sales before and 13 now, the records
            // at 10, 11 and 12 are kept.
            for (std::uint32_t i = b.count; i < verkaeufe.count(); ++i)
                recipe.appended.append(verkaeufe[i]);
            // b is moved last, because both loops above still read its positions and count.
            recipe.before = std::move(b);
            recipes_.append(std::move(recipe));
        }
    }

    Change undo(Datenbestand& daten) override {
        for (const Recipe& recipe : std::as_const(recipes_)) {
            // The added records go first, then the overwritten ones get their old values, so the
            // positions in changed have to lie below the old count.
            if (!sales(daten, recipe).Truncate(recipe.before.count))
                return failed();
            for (const auto& [position, record] : recipe.before.changed)
                sales(daten, recipe)[static_cast<std::uint32_t>(position)] = record;
        }
        return changed();
    }

    // Room for every recipe's records first, so that making the step again cannot fail half way.
    Change redo(Datenbestand& daten) override {
        for (const Recipe& recipe : std::as_const(recipes_)) {
            if (!sales(daten, recipe).Reserve(recipe.before.count + static_cast<std::uint32_t>(recipe.appended.size())))
                return failed();
        }
        for (const Recipe& recipe : std::as_const(recipes_)) {
            TDynaArray<TVerkaufRec>& verkaeufe = sales(daten, recipe);
            // changedAfter holds no positions of its own; entry i belongs to the position in entry
            // i of before.changed, so both lists must keep the same order and length.
            for (qsizetype i = 0; i < recipe.changedAfter.size(); ++i)
                verkaeufe[static_cast<std::uint32_t>(recipe.before.changed.at(i).first)] = recipe.changedAfter.at(i);
            for (const TVerkaufRec& record : recipe.appended)
                *verkaeufe.Add() = record;
        }
        return changed();
    }

private:
    struct Recipe {
        SalesBefore before;
        QList<TVerkaufRec> changedAfter; // the records of `before.changed` after the import, in the same order
        QList<TVerkaufRec> appended;
    };

    static TDynaArray<TVerkaufRec>& sales(Datenbestand& daten, const Recipe& recipe) {
        return daten.rezepte[static_cast<std::uint32_t>(recipe.before.recipe)].verkaeufe;
    }

    Change changed() const {
        // One recipe is reported by its number; with several, or none, -1 is passed in place of a
        // single recipe.
        return Change::of(Change::Sales, recipes_.size() == 1 ? recipes_.first().before.recipe : -1);
    }

    QList<Recipe> recipes_;
};

// positions_ and removed_ run in parallel. Each position is the one that counts when its turn to
// be deleted comes, after the deletions before it in the list.
class SalesDeleted final : public UndoStep {
public:
    SalesDeleted(QString name, int recipe, QList<int> positions, QList<TVerkaufRec> removed)
        : UndoStep(std::move(name)), recipe_(recipe), positions_(std::move(positions)), removed_(std::move(removed)) {}

    // Room for all of them first, so that putting them back in reverse order cannot fail half way.
    Change undo(Datenbestand& daten) override {
        TDynaArray<TVerkaufRec>& verkaeufe = sales(daten);
        if (!verkaeufe.Reserve(verkaeufe.count() + static_cast<std::uint32_t>(removed_.size())))
            return failed();
        // Last deleted, first put back. With positions 5 and 2 taken from seven records, inserting
        // at 2 and then at 5 gives the old order. The loop visits size - 1 down to 0 and does not
        // run for an empty list.
        for (auto i = removed_.size(); i-- > 0;)
            *verkaeufe.Insert(positions_.at(i)) = removed_.at(i);
        return Change::of(Change::Sales, recipe_);
    }

    Change redo(Datenbestand& daten) override {
        TDynaArray<TVerkaufRec>& verkaeufe = sales(daten);
        // Goes forward through the list, in the order of the first deletion; any other order could
        // hit records that have already shifted.
        for (const int position : std::as_const(positions_))
            verkaeufe.Delete(position);
        return Change::of(Change::Sales, recipe_);
    }

    bool movesSalesRecords() const override { return true; }

private:
    TDynaArray<TVerkaufRec>& sales(Datenbestand& daten) const {
        return daten.rezepte[static_cast<std::uint32_t>(recipe_)].verkaeufe;
    }

    int recipe_;
    QList<int> positions_;
    QList<TVerkaufRec> removed_;
};

// The number restarts at 1 for the second tab: group 0 and group ersteGetraenkegruppe both read as
// "Gruppe 1", so the name alone does not identify a group.
QString groupStepName(GroupField field, int nr) {
    // The settings page labels the groups of each of its two tabs "Gruppe 1" to "Gruppe 20".
    const int number = nr % Gruppentabelle::ersteGetraenkegruppe + 1;
    switch (field) {
    case GroupField::Name:
        return QStringLiteral("Gruppe %1 umbenennen").arg(number);
    case GroupField::Vat:
        return QStringLiteral("MwSt-Satz von Gruppe %1 ändern").arg(number);
    case GroupField::Target:
        return QStringLiteral("Soll-WE-Quote von Gruppe %1 ändern").arg(number);
    }
    return {};
}

// A group's name or one of its rates; the step takes a following change of the same field into itself.
class GroupFieldChanged final : public UndoStep {
public:
    // Only one member counts, depending on the step's field: name for GroupField::Name, rate for
    // the two others. The unused one keeps its default.
    struct Value {
        QString name;
        double rate = 0;
    };

    GroupFieldChanged(GroupField field, int nr, Value before, Value after)
        : UndoStep(groupStepName(field, nr)), field_(field), nr_(nr), before_(std::move(before)),
          after_(std::move(after)) {}

    Change undo(Datenbestand& daten) override { return set(daten, before_); }
    Change redo(Datenbestand& daten) override { return set(daten, after_); }

    // Only after_ is taken over, while before_ stays, so one undo goes back to the start: "A" to
    // "Ab" followed by "Ab" to "Abc" becomes "A" to "Abc".
    bool absorb(const UndoStep& later) override {
        const auto* same = dynamic_cast<const GroupFieldChanged*>(&later);
        if (!same || same->field_ != field_ || same->nr_ != nr_)
            return false;
        after_ = same->after_;
        return true;
    }

    // Compares only the member the field uses. Typing "Ab" over "A" and erasing the letter again
    // ends at "A", and UndoHistory::record then drops the step.
    bool changesNothing() const override {
        return field_ == GroupField::Name ? after_.name == before_.name : after_.rate == before_.rate;
    }

private:
    Change set(Datenbestand& daten, const Value& value) const {
        switch (field_) {
        case GroupField::Name:
            daten.gruppen.SetGruppe(nr_, value.name);
            break;
        case GroupField::Vat:
            daten.gruppen.SetGruppeMwst(nr_, value.rate);
            break;
        case GroupField::Target:
            daten.gruppen.SetGruppeWE(nr_, value.rate);
            break;
        }
        return Change::of(Change::Groups);
    }

    GroupField field_;
    int nr_;
    Value before_;
    Value after_;
};

} // namespace

// first is the count of ingredients before they were appended; call this once they are in the
// data.
std::unique_ptr<UndoStep> ingredientsAppended(QString name, const Datenbestand& daten, std::uint32_t first) {
    return std::make_unique<IngredientsAppended>(std::move(name), daten, first);
}

std::unique_ptr<UndoStep> ingredientStored(QString name, int nr, TZutatRec before) {
    return std::make_unique<IngredientStored>(std::move(name), nr, std::move(before));
}

std::unique_ptr<UndoStep> ingredientsStored(QString name, QList<QPair<int, TZutatRec>> before) {
    return std::make_unique<IngredientsStored>(std::move(name), std::move(before));
}

std::unique_ptr<UndoStep> ingredientDeleted(QString name, int nr, TZutatRec removed) {
    return std::make_unique<IngredientDeleted>(std::move(name), nr, std::move(removed));
}

// The recipe is in the data already, so an empty record is held until the first undo moves the
// real one here.
std::unique_ptr<UndoStep> recipeAdded(QString name, int nr) {
    return std::make_unique<RecipePlacement>(std::move(name), nr, TRezeptRec{}, true, Change::Recipes);
}

// The sales are reported as changed too, because they leave and return with the recipe.
std::unique_ptr<UndoStep> recipeDeleted(QString name, int nr, TRezeptRec removed) {
    return std::make_unique<RecipePlacement>(std::move(name), nr, std::move(removed), false,
                                             Change::Recipes | Change::Sales);
}

std::unique_ptr<UndoStep> recipeStored(QString name, int nr, TRezeptRec before) {
    return std::make_unique<RecipeStored>(std::move(name), nr, std::move(before));
}

// The sales are not exchanged. A field of TRezeptRec that is not named here stays where it is when
// a RecipeStored step is undone or redone.
void swapRecipeContent(TRezeptRec& a, TRezeptRec& b) {
    std::swap(a.name, b.name);
    std::swap(a.portionen, b.portionen);
    std::swap(a.bilddatei, b.bilddatei);
    std::swap(a.gruppe, b.gruppe);
    std::swap(a.vkbrutto, b.vkbrutto);
    std::swap(a.beschreibung, b.beschreibung);
    std::swap(a.zutatenrezeptur, b.zutatenrezeptur);
    a.zeilen.swapRecords(b.zeilen);
}

// Pass no value in before for a sale that was added; any value means the record at position was
// overwritten.
std::unique_ptr<UndoStep> saleRecorded(QString name, int recipe, int position, std::optional<TVerkaufRec> before,
                                       const TVerkaufRec& after) {
    return std::make_unique<SaleRecorded>(std::move(name), recipe, position, before, after);
}

std::unique_ptr<UndoStep> salesImported(QString name, const Datenbestand& daten, QList<SalesBefore> before) {
    return std::make_unique<SalesImported>(std::move(name), daten, std::move(before));
}

std::unique_ptr<UndoStep> salesDeleted(QString name, int recipe, QList<int> positions, QList<TVerkaufRec> removed) {
    return std::make_unique<SalesDeleted>(std::move(name), recipe, std::move(positions), std::move(removed));
}

std::unique_ptr<UndoStep> groupNameChanged(int nr, QString before, QString after) {
    return std::make_unique<GroupFieldChanged>(GroupField::Name, nr, GroupFieldChanged::Value{std::move(before)},
                                               GroupFieldChanged::Value{std::move(after)});
}

// Only for the two rates: with GroupField::Name the step would set the empty name these values
// carry.
std::unique_ptr<UndoStep> groupRateChanged(GroupField field, int nr, double before, double after) {
    return std::make_unique<GroupFieldChanged>(field, nr, GroupFieldChanged::Value{{}, before},
                                               GroupFieldChanged::Value{{}, after});
}

} // namespace tw
