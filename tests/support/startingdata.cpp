// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/startingdata.h"

#include "engine/business/betrieb.h"
#include "engine/business/operationjournal.h"
#include "engine/storage/datafile.h"
#include "engine/storage/workingcopy.h"

namespace tw::testing {

QByteArray startingData() {
    WorkingCopy workingCopy(true);
    Datenbestand gelesen;
    const WorkingCopy::Loaded loaded = workingCopy.load(gelesen);
    if (!loaded.replaced)
        return {};
    Betrieb betrieb;
    betrieb.replaceWith(gelesen);
    // The replay must get through every entry. If it stops early, the result is empty, so a test
    // never compares data that is only partly replayed.
    if (replayJournal(betrieb, loaded.entries) != loaded.entries.size())
        return {};
    return serializeDatenbestand(betrieb.daten());
}

} // namespace tw::testing
