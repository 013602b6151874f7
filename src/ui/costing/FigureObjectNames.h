// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/figures.h"

#include <array>

namespace tw {

// The object names of the seven figure fields, indexed by Figure; the recipe editor and the scaling dialog name
// them alike.
inline constexpr std::array<const char*, Figure::Anzahl> figureObjectNames{
    "RxSpinEdit3", "RxSpinEdit4", "RxSpinEdit5", "RxSpinEdit6", "RxSpinEdit7", "RxSpinEdit2", "RxSpinEdit9",
};

} // namespace tw
