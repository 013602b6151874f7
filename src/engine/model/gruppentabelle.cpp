// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/gruppentabelle.h"

#include "engine/text/numbertext.h"

namespace tw {

// Fills the group table with its defaults and guards access to it by group number. For a number
// outside the table, getters return an empty text or 0 and setters change nothing. An empty name
// is a valid stored state: GetGruppe replaces it on reading, while storedName shows it as it is.
Gruppentabelle::Gruppentabelle() {
    static const char* const speisen[] = {"Suppen",        "Vorspeisen",  "Salate",   "Fleischgerichte",
                                          "Fischgerichte", "Vegetarisch", "Desserts", "Kuchen und Torten"};
    static const char* const getraenke[] = {"Alkoholfreie G.", "Biere",          "Cocktails", "Mischgetränke",
                                            "Spiritosen",      "Warme Getränke", "Weine"};
    for (int i = 0; i < anzahl; ++i)
        eintraege_[i].we = i < ersteGetraenkegruppe ? 30 : 25;
    // The bounds 8 and 7 must match the lengths of the name lists. Groups 8 to 19 and 27 to 39
    // stay unnamed.
    for (int i = 0; i < 8; ++i)
        eintraege_[i].name = QString::fromUtf8(speisen[i]);
    for (int i = 0; i < 7; ++i)
        eintraege_[ersteGetraenkegruppe + i].name = QString::fromUtf8(getraenke[i]);
}

QString Gruppentabelle::GetGruppe(int nr) const {
    if (!valid(nr))
        return {};
    const QString& name = eintraege_[nr].name;
    if (!name.isEmpty())
        return name;
    if (nr < ersteGetraenkegruppe)
        return QStringLiteral("Speisen %1").arg(nr + 1);
    // Drink numbering starts again at 1, so unnamed group 27 reads "Getränke 8".
    return QStringLiteral("Getränke %1").arg(nr - ersteGetraenkegruppe + 1);
}

QString Gruppentabelle::storedName(int nr) const {
    return valid(nr) ? eintraege_[nr].name : QString();
}

void Gruppentabelle::SetGruppe(int nr, const QString& nam) {
    if (valid(nr))
        eintraege_[nr].name = nam;
}

double Gruppentabelle::GetGruppeMwst(int nr) const {
    return valid(nr) ? eintraege_[nr].mwst : 0;
}

void Gruppentabelle::SetGruppeMwst(int nr, double mwst) {
    // Rounding on the way in, 7.004 to 7 for example, keeps differences too small to be shown out
    // of the table comparison.
    if (valid(nr))
        eintraege_[nr].mwst = numbertext::rounded(mwst, 2);
}

double Gruppentabelle::GetGruppeWE(int nr) const {
    return valid(nr) ? eintraege_[nr].we : 0;
}

void Gruppentabelle::SetGruppeWE(int nr, double we) {
    if (valid(nr))
        eintraege_[nr].we = numbertext::rounded(we, 2);
}

} // namespace tw
