// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/groups/vatrates.h"
#include "engine/model/datenbestand.h"

#include <QDate>
#include <QString>

namespace tw {

// Why recordSale recorded nothing.
enum class SaleRefusal {
    None,
    NoRecipe,             // the index names no recipe
    InvalidDay,           // a day that a sales record cannot hold
    NoMemory,             // no memory for a new record (the record array has reported it)
    TooManyPortions,      // the day's portions would pass 2^31 − 1
    FiguresTooLarge,      // a figure of the day's record would overflow
    FiguresNotComputable, // a figure of the day's record would not be a number (a stored price that is none)
};

struct RecordedSale {
    TVerkaufRec* record = nullptr; // the day's record; null when the sale was refused
    SaleRefusal refusal = SaleRefusal::None;
};

// The recipe's first sales record of the day, or null; a sale of that day adds to it.
TVerkaufRec* verkaufDesTages(TRezeptRec& rezept, int jahr, int monat, int tag);

// Records `portionen` portions of recipe `rezeptIndex` on `tag`: adds to the recipe's first sales record of that
// day or appends a new one, freezing the current gross price and cost of goods and the net price at the VAT rate
// of that day (VatRatesByDay). The day's figures are computed before anything is changed: a sale that cannot be
// recorded (see SaleRefusal), and one after which a figure of the day's record would not be finite, is refused and
// leaves the data as it was.
RecordedSale recordSale(Datenbestand& daten, int rezeptIndex, QDate tag, int portionen);
// The same with the recipe's first sales record of that day found by the caller (null when it has none) and the
// rates of the days read once for several sales.
RecordedSale recordSale(Datenbestand& daten, int rezeptIndex, QDate tag, int portionen, TVerkaufRec* desTages,
                        const VatRatesByDay& mwst);

// The German message that tells the user why a sale was refused; empty for None and for NoMemory, whose message
// the record array has already given.
QString saleRefusalText(SaleRefusal refusal);

// Why a sale of an archived recipe is not taken, as the recording and the import of a till's sales say it.
QString archivedRecipeText(const QString& name);

} // namespace tw
