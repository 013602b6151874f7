// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/printdistances.h"

#include <algorithm>
#include <cmath>

namespace tw {

PrintDistances printDistances(int dpi) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return {static_cast<int>(std::nearbyint(dpi * 0.5905523436069756)),
            static_cast<int>(std::nearbyint(dpi * 0.1968507812023252)), dpi * 0.0984253906011626,
            std::max(1, static_cast<int>(dpi * 0.00984253906011626))};
}

} // namespace tw
