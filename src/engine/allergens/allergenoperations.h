// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/allergens/allergenimport.h"
#include "engine/business/operation.h"
#include "engine/model/allergencodes.h"

#include <QList>

#include <optional>

namespace tw {

// The allergens and additives of ingredients and recipes, as operations for `Betrieb::run`. Each is one step,
// and each changes the recipes too, whose codes roll up from their lines' ingredients.

// Sets an ingredient's codes.
struct SetIngredientAllergens {
    static constexpr JournalOp code = JournalOp::IngredientAllergens;
    int nr = 0;
    AllergenSet codes;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<SetIngredientAllergens> decode(JournalReader& reader, const Datenbestand& daten);
};

// Sets the codes a recipe has beyond those of its lines.
struct SetRecipeAllergens {
    static constexpr JournalOp code = JournalOp::RecipeAllergens;
    int nr = 0;
    AllergenSet codes;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<SetRecipeAllergens> decode(JournalReader& reader, const Datenbestand& daten);
};

// Replaces the codes of each ingredient an allergen list names (readAllergenImport); refused as a whole when an
// update names no ingredient. None is a change of nothing.
struct ImportAllergens {
    static constexpr JournalOp code = JournalOp::ImportAllergens;
    QList<AllergenUpdate> updates;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<ImportAllergens> decode(JournalReader& reader, const Datenbestand& daten);
};

} // namespace tw
