// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace tw::datafilelayout {

// Smallest number of bytes one entry takes in the data file; a count is plausible only if that many entries fit
// into the bytes left.
constexpr qsizetype zutatMinBytes = 5 * 4 + 2 * 8;
constexpr qsizetype rezeptMinBytes = 3 * 4 + 2 * 8 + 4 + 4 + 4;
constexpr qsizetype zeileBytes = 4 + 2 * 8;
constexpr qsizetype verkaufBytes = 3 * 2 + 4 + 5 * 8;

// The message of a damaged file, with the reason.
inline QString damaged(const QString& reason) {
    return QStringLiteral("Die Datei ist beschädigt: %1").arg(reason);
}

} // namespace tw::datafilelayout
