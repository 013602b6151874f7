// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/operation.h"
#include "engine/catalogue/ingredientedits.h"
#include "engine/catalogue/pricelist.h"

#include <QByteArray>
#include <QList>
#include <QLocale>

#include <optional>

namespace tw {

// The changes of the ingredient catalogue, as operations for `Betrieb::run`.

struct AddIngredient {
    static constexpr JournalOp code = JournalOp::AddIngredient;
    IngredientValues values;
    QLocale locale;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<AddIngredient> decode(JournalReader& reader, const Datenbestand& daten);
};

struct StoreIngredient {
    static constexpr JournalOp code = JournalOp::StoreIngredient;
    int nr = 0;
    IngredientValues values;
    QLocale locale;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<StoreIngredient> decode(JournalReader& reader, const Datenbestand& daten);
};

// Refused while a recipe line uses the ingredient.
struct DeleteIngredient {
    static constexpr JournalOp code = JournalOp::DeleteIngredient;
    int nr = 0;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<DeleteIngredient> decode(JournalReader& reader, const Datenbestand& daten);
};

// Appends one ingredient per row of a CSV file, its numbers read with "." or "," as the decimal separator; a file
// without rows is a change of nothing all the same. A number cell that holds no number refuses the whole file,
// naming each such cell, unless `allowUnreadable` takes those fields as 0.
struct ImportIngredients {
    static constexpr JournalOp code = JournalOp::ImportIngredients;
    QByteArray csv;
    bool skipHeader = false;
    QLocale locale;
    bool allowUnreadable = false;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<ImportIngredients> decode(JournalReader& reader, const Datenbestand& daten);
};

// The CSV import as journals of earlier versions hold it: numbers read with the locale's decimal separator only, a
// cell that holds no number taken as 0. Only a replay runs it, so that such a journal gives the data it gave.
struct ImportIngredientsInLocale {
    static constexpr JournalOp code = JournalOp::ImportIngredientsInLocale;
    QByteArray csv;
    bool skipHeader = false;
    QLocale locale;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<ImportIngredientsInLocale> decode(JournalReader& reader, const Datenbestand& daten);
};

// Sets, for each update, the ingredient's price and amount, held with the ingredient dialog's decimals, and its
// price per unit as the dialog stores them, as one step; of several updates of one ingredient the last counts.
// Refused as a whole when an update names no ingredient or a value is not finite; none is a change of nothing.
struct ApplyPrices {
    static constexpr JournalOp code = JournalOp::ApplyPrices;
    QList<PriceUpdate> updates;
    QLocale locale;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<ApplyPrices> decode(JournalReader& reader, const Datenbestand& daten);
};

} // namespace tw
