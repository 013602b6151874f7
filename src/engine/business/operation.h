// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/change.h"
#include "engine/business/operationjournal.h"
#include "engine/business/undostep.h"
#include "engine/model/datenbestand.h"
#include "engine/sales/salesdays.h"

#include <QString>

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>

namespace tw {

// What an operation is applied with: the data it changes and Betrieb's index of the sales days, which it keeps
// true to the sales records.
struct OperationContext {
    Datenbestand& daten;
    SalesDays& salesDays;

    bool isIngredient(int nr) const;
    bool isRecipe(int nr) const;
};

// One kind of change of the business's data as a value that holds its arguments. `apply` changes the data or
// refuses, leaving it as it was, and makes the step that takes the change back (none when it changed nothing
// to take back); `encode` writes the arguments of its journal entry after the code, and `decode` reads them
// back, with the data the entry is replayed on, so that running it again does the same.
template <typename Op>
concept Operation = requires(const Op& op, OperationContext& context, std::unique_ptr<UndoStep>& step,
                             JournalWriter& writer, JournalReader& reader, const Datenbestand& daten) {
    { Op::code } -> std::convertible_to<JournalOp>;
    { op.apply(context, step) } -> std::same_as<Change>;
    op.encode(writer);
    { Op::decode(reader, daten) } -> std::same_as<std::optional<Op>>;
};

// Reads the arguments of a journal entry into `values`; false unless the entry holds exactly them.
template <typename... Values> bool readArguments(JournalReader& reader, Values&... values) {
    return (reader.get(values) && ...) && reader.atEnd();
}

// The refusals several operations share.
QString noIngredientRefusal();
QString noRecipeRefusal();
QString noGroupRefusal();

// The window and the command-line tool offer only numbers for an ingredient's amount and price and a group's rates.
bool areNumbers(std::initializer_list<double> values);

} // namespace tw
