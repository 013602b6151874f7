// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/dayrange.h"

namespace tw {

QDate firstDay() {
    return {1900, 1, 1};
}

QDate lastDay() {
    return {2199, 12, 31};
}

} // namespace tw
