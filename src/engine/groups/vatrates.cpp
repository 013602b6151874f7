// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/groups/vatrates.h"

#include "engine/storage/vathistorysection.h"

namespace tw {

// Finds the VAT rate of a group on a day by looking in the history first and falling back to the
// group table's present rate. The object keeps a reference to the table but its own copy of the
// history's payload, so the data must outlive it, and it sees later changes of the table but not
// of the history.
VatRatesByDay::VatRatesByDay(const Datenbestand& daten) : gruppen_(daten.gruppen) {
    if (const QByteArray* payload = daten.extensions.find(vatHistorySection().tag))
        history_ = *payload;
}

double VatRatesByDay::rate(int group, QDate day) const {
    const std::optional<double> dated = history_ ? vatRateIn(*history_, group, day) : std::nullopt;
    return dated.value_or(gruppen_.GetGruppeMwst(group));
}

VatHistory vatHistoryOf(const Datenbestand& daten) {
    return vatHistorySection().read(daten.extensions).value_or(VatHistory());
}

QDate reducedFoodRateFrom() {
    return {2026, 1, 1};
}

// The comparison is exact, and one food group at another rate is enough for false.
bool foodGroupsAtStandardRate(const Gruppentabelle& gruppen) {
    for (int nr = 0; nr < Gruppentabelle::ersteGetraenkegruppe; ++nr) {
        if (gruppen.GetGruppeMwst(nr) != standardRate)
            return false;
    }
    return true;
}

} // namespace tw
