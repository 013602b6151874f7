// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

namespace tw {

// The days the program works with, 1 January 1900 to 31 December 2199: every date field of the window offers
// them and the command-line tool accepts them, so an evaluation month by month spans at most 3600 months.
QDate firstDay();
QDate lastDay();

} // namespace tw
