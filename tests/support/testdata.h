// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

#include <QLocale>
#include <QString>

#include <ostream>

namespace tw::testing {

inline QLocale german() {
    return QLocale(QLocale::German, QLocale::Germany);
}
inline QLocale english() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Appends an ingredient bought at `preis` for `menge` of `einheit`; returns its index.
int addZutat(Datenbestand& daten, const QString& name, double preis, double menge, const QString& einheit = {});

// Appends a recipe; returns its index.
int addRezept(Datenbestand& daten, const QString& name, double portionen, double vkbrutto, int gruppe);

// Appends a line to recipe `rezept`.
void addZeile(Datenbestand& daten, int rezept, int zutatnr, double menge, double gewichtsverlust = 0);

// Appends a sales record to recipe `rezept`.
// Three ingredients, of which a soup uses the first and the third (so deleting the second renumbers a line); the
// soup has sales on two days, a beer on one.
void fillSoupAndBeer(Datenbestand& daten);

TVerkaufRec& addVerkauf(Datenbestand& daten, int rezept, int jahr, int monat, int tag, int portionen = 1);

} // namespace tw::testing

// Lets GoogleTest print texts readably in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
