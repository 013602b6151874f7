// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

#include <optional>

namespace tw {

// Cost of one recipe line: ((preis × menge) ÷ ingredient amount) ÷ ((100 − weight loss) ÷ 100), or nothing
// when the evaluation fails (division by zero, non-finite values).
std::optional<double> zeilenpreis(double zutatPreis, double zutatMenge, double zeilenMenge, double gewichtsverlust);

// The same for a stored line; a line whose number names no catalogue entry costs nothing (damaged data).
std::optional<double> zeilenpreis(const Datenbestand& daten, const TRezeptZeileRec& zeile);

} // namespace tw
