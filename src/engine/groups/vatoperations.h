// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/operation.h"
#include "engine/model/gruppentabelle.h"

#include <QDate>

#include <array>
#include <optional>

namespace tw {

// The changes of the groups' VAT rates that keep the rates of earlier days (vatrates.h), as operations for
// `Betrieb::run`.

// Every group's rate from `day` on, as one step: the group table takes the rates, and the history keeps for the
// days before `day` the rates they had.
struct SetVatRatesFrom {
    static constexpr JournalOp code = JournalOp::SetVatRatesFrom;
    QDate day;
    std::array<double, Gruppentabelle::anzahl> rates{};

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<SetVatRatesFrom> decode(JournalReader& reader, const Datenbestand& daten);
};

// "Steuersätze ab 2026": the food groups at the reduced rate and the drink groups at the standard rate from
// 1 January 2026 on.
SetVatRatesFrom vatRatesOf2026();

// A group's rate as typed on `day`: the group table takes it, and once the data has a history of rates it holds
// from `day` on while the earlier days keep theirs. Changes of one group's rate in a row are one step.
struct SetGroupVatFrom {
    static constexpr JournalOp code = JournalOp::SetGroupVatFrom;
    int nr = 0;
    double rate = 0;
    QDate day;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<SetGroupVatFrom> decode(JournalReader& reader, const Datenbestand& daten);
};

} // namespace tw
