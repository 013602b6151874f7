// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/operation.h"
#include "engine/sales/salesimport.h"

#include <QDate>
#include <QList>

#include <optional>

namespace tw {

// The changes of the sales records, as operations for `Betrieb::run`.

// Adds the portions to the recipe's sales of the day.
struct RecordSale {
    static constexpr JournalOp code = JournalOp::RecordSale;
    int recipe = 0;
    QDate day;
    int portions = 0;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<RecordSale> decode(JournalReader& reader, const Datenbestand& daten);
};

// Records every line of a till's file, read from this data, in the file's order as "Hinzufügen" does, as one
// step; refused as a whole when a line cannot be recorded. A file without lines is a change of nothing.
struct ImportSales {
    static constexpr JournalOp code = JournalOp::ImportSales;
    SalesImport import;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<ImportSales> decode(JournalReader& reader, const Datenbestand& daten);
};

// Records the lines of a till's file that can be recorded, as ImportSales does, and leaves out the others; refused
// when the file has lines and none of them can be recorded.
struct ImportRecordableSales {
    static constexpr JournalOp code = JournalOp::ImportRecordableSales;
    SalesImport import;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<ImportRecordableSales> decode(JournalReader& reader, const Datenbestand& daten);
};

// Deletes sales records of a recipe, each at its position in the sales as left by the ones before (as the
// sales list deletes them one after another); none at all is a change of the sales all the same.
struct DeleteSales {
    static constexpr JournalOp code = JournalOp::DeleteSales;
    int recipe = 0;
    QList<int> positions;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<DeleteSales> decode(JournalReader& reader, const Datenbestand& daten);
};

} // namespace tw
