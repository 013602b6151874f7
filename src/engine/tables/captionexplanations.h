// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tw {

// The full words behind a list's short column captions ("EK Preis", "DB", "WE- Quote (%)", ...), shown as the
// caption's tool tip; empty for a caption that says it all.
QString captionExplanation(const QString& caption);

} // namespace tw
