// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/operation.h"

#include <optional>

namespace tw {

// Archiving a recipe, as operations for `Betrieb::run`: an archived recipe leaves the recipe and sales lists and
// takes no new sales, while its sales stay in every evaluation; restoring it brings it back.

struct ArchiveRecipe {
    static constexpr JournalOp code = JournalOp::ArchiveRecipe;
    int nr = 0;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<ArchiveRecipe> decode(JournalReader& reader, const Datenbestand& daten);
};

struct RestoreRecipe {
    static constexpr JournalOp code = JournalOp::RestoreRecipe;
    int nr = 0;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<RestoreRecipe> decode(JournalReader& reader, const Datenbestand& daten);
};

} // namespace tw
