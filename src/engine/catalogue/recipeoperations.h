// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/operation.h"
#include "engine/costing/rezeptentwurf.h"

#include <optional>

namespace tw {

// The changes of the recipes, as operations for `Betrieb::run`. A draft's group is one of the groups or none (−1).

struct AddRecipe {
    static constexpr JournalOp code = JournalOp::AddRecipe;
    RezeptEntwurf entwurf;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<AddRecipe> decode(JournalReader& reader, const Datenbestand& daten);
};

// Takes the draft's fields and lines; the recipe's sales stay.
struct StoreRecipe {
    static constexpr JournalOp code = JournalOp::StoreRecipe;
    int nr = 0;
    RezeptEntwurf entwurf;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<StoreRecipe> decode(JournalReader& reader, const Datenbestand& daten);
};

// Deletes the recipe with its lines and sales.
struct DeleteRecipe {
    static constexpr JournalOp code = JournalOp::DeleteRecipe;
    int nr = 0;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<DeleteRecipe> decode(JournalReader& reader, const Datenbestand& daten);
};

} // namespace tw
