// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/operation.h"
#include "engine/costing/rezeptentwurf.h"

#include <optional>

namespace tw {

// The changes of the recipes, as operations for `Betrieb::run`. A draft's group is one of the groups or none (−1).

// A draft with base-recipe data (a yield of its own, lines naming base recipes) is journaled under a code of its
// own, so that entries of drafts without stay as they were. Lines naming base recipes are refused when they name no
// recipe or close a cycle.
struct AddRecipe {
    static constexpr JournalOp code = JournalOp::AddRecipe;
    RezeptEntwurf entwurf;

    JournalOp journalCode() const;
    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<AddRecipe> decode(JournalReader& reader, const Datenbestand& daten);
    static std::optional<AddRecipe> decodeWithBaseRecipes(JournalReader& reader, const Datenbestand& daten);
};

// Takes the draft's fields and lines; the recipe's sales stay. A base recipe that others use stays one.
struct StoreRecipe {
    static constexpr JournalOp code = JournalOp::StoreRecipe;
    int nr = 0;
    RezeptEntwurf entwurf;

    JournalOp journalCode() const;
    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<StoreRecipe> decode(JournalReader& reader, const Datenbestand& daten);
    static std::optional<StoreRecipe> decodeWithBaseRecipes(JournalReader& reader, const Datenbestand& daten);
};

// Deletes the recipe with its lines and sales; a base recipe that others use is refused.
struct DeleteRecipe {
    static constexpr JournalOp code = JournalOp::DeleteRecipe;
    int nr = 0;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<DeleteRecipe> decode(JournalReader& reader, const Datenbestand& daten);
};

} // namespace tw
