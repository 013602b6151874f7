// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/vathistory.h"
#include "engine/storage/sectionkinds.h"

namespace tw {

// The section "MWST" that keeps the groups' VAT rates of past days (docs/dataformat.md has its bytes).
const SectionCodec<VatHistory>& vatHistorySection();

} // namespace tw
