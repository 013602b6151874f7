// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace tw::testing {

// What a window that starts now reads, without writing anything: the working copy of the data folder with the
// changes of its journal replayed, as the bytes of a data file; empty when there is no working copy.
QByteArray startingData();

} // namespace tw::testing
