// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/model/vathistory.h"

#include <QByteArray>
#include <QDate>

#include <optional>

namespace tw {

// The VAT rate a group had on a day: the one the data's history of rates gives, or the group table's where the group
// has no history. A sale is netted at the rate of its day.
class VatRatesByDay final {
public:
    explicit VatRatesByDay(const Datenbestand& daten);

    double rate(int group, QDate day) const;

private:
    const Gruppentabelle& gruppen_;
    std::optional<QByteArray> history_; // the section's payload
};

// The history of rates the data holds; an empty one when it holds none.
VatHistory vatHistoryOf(const Datenbestand& daten);

// The day from which food served in restaurants is taxed at the reduced rate, and the rates from then on.
QDate reducedFoodRateFrom();
constexpr double reducedFoodRate = 7;
constexpr double standardRate = 19;

// Whether every food group still has the standard rate, as the group table has it from the start.
bool foodGroupsAtStandardRate(const Gruppentabelle& gruppen);

} // namespace tw
