// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

#include <QDate>

#include <optional>

namespace tw {

// The day of the latest sale among the program's days, or nothing when no recipe has a sale on one.
std::optional<QDate> latestSaleDay(const Datenbestand& daten);

} // namespace tw
