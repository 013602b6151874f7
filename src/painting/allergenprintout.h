// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "painting/listprinter.h"

#include <QLocale>

namespace tw {

// "Allergen- und Zusatzstoffliste", the written record that oral information about allergens relies on: every
// dish the lists' filter at `filterIndex` shows, in name order, one row each with its group, a tick per allergen
// group and the additives' wording; above the table the names of the group letters and lines for the business and
// the person responsible. The title line carries the day it is printed.
TablePrintout allergenListPrintout(const Datenbestand& daten, int filterIndex, const QLocale& locale);

// "Speisekarte": the dishes the filter at `filterIndex` shows, group by group in the groups' order and by name within
// each, with their gross price and their codes in brackets ("(A1,C; 2)"); below them a legend of every code and
// additive the card uses.
TablePrintout menuCardPrintout(const Datenbestand& daten, int filterIndex, const QLocale& locale);

} // namespace tw
