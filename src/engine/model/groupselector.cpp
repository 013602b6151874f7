// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/groupselector.h"

namespace tw {

// Decides which recipes a list shows for a selector index and builds the matching entry texts. The
// checks build on each other: the dish filter narrows the list filter, which handles its own extra
// indexes and leaves the rest to the group check. Entry order and index arithmetic must therefore
// change together.
bool passesFilter(int filterIndex, int gruppe) {
    if (filterIndex < 0)
        return false;
    return filterIndex == 0 || (filterIndex == 1 && gruppe < Gruppentabelle::ersteGetraenkegruppe) ||
           (filterIndex == 2 && gruppe >= Gruppentabelle::ersteGetraenkegruppe) || gruppe == filterIndex - 3;
}

QStringList filterEntries(const Gruppentabelle& gruppen) {
    QStringList entries{QStringLiteral("Alle"), QStringLiteral("Alle Speisen"), QStringLiteral("Alle Getränke")};
    entries.reserve(groupSelectorCount);
    for (int n = 0; n < Gruppentabelle::anzahl; ++n)
        entries.append(gruppen.GetGruppe(n));
    return entries;
}

bool passesListFilter(int filterIndex, const TRezeptRec& rezept) {
    if (filterIndex == archivedFilterIndex)
        return rezept.archiviert;
    // Index 44 has to be caught before passesFilter, which would take it for group 41.
    if (filterIndex == baseRecipeFilterIndex)
        return !rezept.archiviert && rezept.zutatenrezeptur;
    return !rezept.archiviert && passesFilter(filterIndex, rezept.gruppe);
}

bool passesDishFilter(int filterIndex, const TRezeptRec& rezept) {
    // An archived base recipe passes the list filter at "Archivierte" but is dropped here.
    return passesListFilter(filterIndex, rezept) && (filterIndex == baseRecipeFilterIndex || !rezept.zutatenrezeptur);
}

QStringList listFilterEntries(const Gruppentabelle& gruppen) {
    QStringList entries = filterEntries(gruppen);
    entries.append(QStringLiteral("Archivierte"));
    return entries;
}

} // namespace tw
