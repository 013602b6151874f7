// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tw::stress {

// What a write of a document round is: a sale followed by "Speichern", or a sale followed by closing (the data file
// saved and then the working copy rewritten), each closing followed by the next start.
enum class DocumentRound { Saves, Closings };

// Serves rounds (writerrounds.h) of a document on the working copy of $XDG_DATA_HOME and the data file `dataFile`,
// driven as the window drives it.
int documentRounds(DocumentRound kind, const QString& dataFile);

} // namespace tw::stress
