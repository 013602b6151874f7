// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/allergens/allergenoperations.h"

#include <QHash>
#include <QPair>

#include <utility>

namespace tw {

namespace {

// The recipe list shows the codes rolled up from the ingredients, so an ingredient's codes change it too.
constexpr unsigned ingredientParts = Change::Catalogue | Change::Recipes;

// Codes set at their records (ingredients or recipes); undo and redo both exchange each set with the one held.
class AllergensExchanged final : public UndoStep {
public:
    AllergensExchanged(QString name, bool recipes, QList<QPair<int, AllergenSet>> others)
        : UndoStep(std::move(name)), recipes_(recipes), others_(std::move(others)) {}

    Change undo(Datenbestand& daten) override { return exchange(daten); }
    Change redo(Datenbestand& daten) override { return exchange(daten); }

private:
    Change exchange(Datenbestand& daten) {
        for (auto& [nr, other] : others_) {
            const auto at = static_cast<std::uint32_t>(nr);
            std::swap(recipes_ ? daten.rezepte[at].zusatzAllergene : daten.zutats[at].allergene, other);
        }
        if (recipes_)
            return Change::of(Change::Recipes, others_.size() == 1 ? others_.constFirst().first : -1);
        return Change::of(ingredientParts);
    }

    bool recipes_;
    QList<QPair<int, AllergenSet>> others_;
};

// An entry's codes are the allergen bits and the additive bits as two whole numbers.
void putCodes(JournalWriter& writer, const AllergenSet& codes) {
    writer.put(static_cast<int>(codes.allergenBits()));
    writer.put(static_cast<int>(codes.additiveBits()));
}

std::optional<AllergenSet> codesOf(int allergens, int additives) {
    return AllergenSet::fromBits(static_cast<std::uint32_t>(allergens), static_cast<std::uint32_t>(additives));
}

// A record's index and its codes as an entry of codes 25 and 26 holds them; none when they do not read as codes.
std::optional<std::pair<int, AllergenSet>> readIndexedCodes(JournalReader& reader) {
    int nr = 0;
    int allergens = 0;
    int additives = 0;
    if (!readArguments(reader, nr, allergens, additives))
        return std::nullopt;
    const std::optional<AllergenSet> codes = codesOf(allergens, additives);
    if (!codes)
        return std::nullopt;
    return std::pair{nr, *codes};
}

} // namespace

Change SetIngredientAllergens::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    if (!context.isIngredient(nr))
        return Change::refusedBecause(noIngredientRefusal());
    TZutatRec& zutat = context.daten.zutats[static_cast<std::uint32_t>(nr)];
    AllergenSet before = std::exchange(zutat.allergene, codes);
    step = std::make_unique<AllergensExchanged>(QStringLiteral("Allergene der Zutat „%1“ ändern").arg(zutat.name),
                                                false, QList<QPair<int, AllergenSet>>{{nr, before}});
    return Change::of(ingredientParts);
}

void SetIngredientAllergens::encode(JournalWriter& writer) const {
    writer.put(nr);
    putCodes(writer, codes);
}

std::optional<SetIngredientAllergens> SetIngredientAllergens::decode(JournalReader& reader,
                                                                     const Datenbestand& /*daten*/) {
    const auto read = readIndexedCodes(reader);
    return read ? std::optional(SetIngredientAllergens{read->first, read->second}) : std::nullopt;
}

Change SetRecipeAllergens::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    if (!context.isRecipe(nr))
        return Change::refusedBecause(noRecipeRefusal());
    TRezeptRec& rezept = context.daten.rezepte[static_cast<std::uint32_t>(nr)];
    AllergenSet before = std::exchange(rezept.zusatzAllergene, codes);
    step = std::make_unique<AllergensExchanged>(QStringLiteral("Allergene des Rezepts „%1“ ändern").arg(rezept.name),
                                                true, QList<QPair<int, AllergenSet>>{{nr, before}});
    return Change::of(Change::Recipes, nr);
}

void SetRecipeAllergens::encode(JournalWriter& writer) const {
    writer.put(nr);
    putCodes(writer, codes);
}

std::optional<SetRecipeAllergens> SetRecipeAllergens::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    const auto read = readIndexedCodes(reader);
    return read ? std::optional(SetRecipeAllergens{read->first, read->second}) : std::nullopt;
}

Change ImportAllergens::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    for (const AllergenUpdate& update : updates) {
        if (!context.isIngredient(update.nr))
            return Change::refusedBecause(noIngredientRefusal());
    }
    if (updates.isEmpty())
        return Change::of(ingredientParts);
    // Each ingredient holds its codes from before once, so that undo and redo exchange them back exactly.
    QList<QPair<int, AllergenSet>> before;
    QHash<int, qsizetype> held;
    for (const AllergenUpdate& update : updates) {
        AllergenSet& codes = context.daten.zutats[static_cast<std::uint32_t>(update.nr)].allergene;
        if (held.contains(update.nr)) {
            codes = update.codes;
            continue;
        }
        held.insert(update.nr, before.size());
        before.append({update.nr, std::exchange(codes, update.codes)});
    }
    const QString name = before.size() == 1 ? QStringLiteral("Allergen-Import (1 Zutat)")
                                            : QStringLiteral("Allergen-Import (%1 Zutaten)").arg(before.size());
    step = std::make_unique<AllergensExchanged>(name, false, std::move(before));
    return Change::of(ingredientParts);
}

// The updates as one list of whole numbers, three for each: the ingredient, its allergen bits, its additive bits.
void ImportAllergens::encode(JournalWriter& writer) const {
    QList<int> values;
    values.reserve(3 * updates.size());
    for (const AllergenUpdate& update : updates)
        values << update.nr << static_cast<int>(update.codes.allergenBits())
               << static_cast<int>(update.codes.additiveBits());
    writer.put(values);
}

std::optional<ImportAllergens> ImportAllergens::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    QList<int> values;
    if (!readArguments(reader, values) || values.size() % 3 != 0)
        return std::nullopt;
    ImportAllergens op;
    for (qsizetype i = 0; i < values.size(); i += 3) {
        const std::optional<AllergenSet> codes = codesOf(values[i + 1], values[i + 2]);
        if (!codes)
            return std::nullopt;
        op.updates.append({values[i], *codes});
    }
    return op;
}

} // namespace tw
