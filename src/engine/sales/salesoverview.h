// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QDate>
#include <QLocale>

namespace tw {

// Column positions of the list of the "Verkäufe" tab.
struct VerkaeufeSpalte {
    enum : int {
        Name,
        Tagesumsatz,
        Tagesmenge,
        TagesDb,
        Monatsumsatz,
        Monatsmenge,
        MonatsDb,
        Jahresumsatz,
        Jahresmenge,
        JahresDb,
        Nr
    };
};

// Its columns, which show before the first refill too.
QList<TableColumn> verkaeufeSpalten();

// The day, month and year sums of each recipe that passes the filter, for the given day.
TextTable verkaeufeTabelle(const Datenbestand& daten, int filterIndex, QDate tag, const QLocale& locale);

} // namespace tw
