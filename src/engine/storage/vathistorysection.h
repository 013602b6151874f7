// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/vathistory.h"
#include "engine/storage/sectionkinds.h"

namespace tw {

// The section "MWST" that keeps the groups' VAT rates of past days (docs/dataformat.md has its bytes).
const SectionCodec<VatHistory>& vatHistorySection();

// The rate of `group` on `day` as a valid payload of the section gives it, or none when the group has no history;
// read straight from the bytes, so that a sale costs no copy of the whole history.
std::optional<double> vatRateIn(QByteArrayView payload, int group, QDate day);

} // namespace tw
