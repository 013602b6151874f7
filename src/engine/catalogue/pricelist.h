// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QByteArrayView>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace tw {

// A new price and amount for catalogue ingredient `nr`, as the ingredient dialog holds them once typed.
struct PriceUpdate {
    int nr = 0;
    double preis = 0;
    double menge = 0;
    bool operator==(const PriceUpdate&) const = default;
};

// A supplier's price list as read against the catalogue at that moment.
struct PriceList {
    // The rows read, neither the header nor empty lines counted.
    int rows = 0;
    // The ingredients the rows match, each once with the values of the last row that matches it, in catalogue order.
    QList<PriceUpdate> updates;
    // "Zeile 3: …" for each row that is not applied: it matches no ingredient (a new one, which the CSV import adds)
    // or several, or its price or amount is no number.
    QStringList notApplied;
};

// Reads the bytes of a price list in the CSV import's layout (Name, Lieferant, Gruppe, Preis/Einheit, Gesamtpreis,
// Menge, Einheit; decoding, fields and line ends as it reads them, the first line skipped when `skipHeader` is set).
// A row matches the ingredient of exactly its name and supplier, or else the one whose name and supplier equal them
// ignoring case, when there is exactly one. Price and amount are read with "." or "," as the CSV import reads them
// and taken as the ingredient dialog takes a typed number, with its four decimals; the row's price per unit is not
// read, it is derived as the dialog derives it.
PriceList readPriceList(QByteArrayView bytes, bool skipHeader, const Datenbestand& daten, const QLocale& locale);

// The record `zutat` becomes with an update: its price and amount stored as the ingredient dialog stores them.
TZutatRec withPrice(const TZutatRec& zutat, const PriceUpdate& update, const QLocale& locale);

// Column positions of the two lists of the preview.
struct PreislisteZutatSpalte {
    enum : int {
        Name,
        Lieferant,
        Einheit,
        GesamtpreisAlt,
        GesamtpreisNeu,
        MengeAlt,
        MengeNeu,
        PreisJeEinheitAlt,
        PreisJeEinheitNeu,
        Aenderung,
        Nr
    };
};
struct PreislisteRezeptSpalte {
    enum : int {
        Name,
        EkPreisAlt,
        EkPreisNeu,
        Aenderung,
        WeQuoteAlt,
        WeQuoteNeu,
        DbAlt,
        DbNeu,
        SollWeQuote,
        UeberSoll,
        Nr
    };
};

// The ingredients of the updates, in catalogue order: old and new "Gesamtpreis", "Menge" and price per unit text,
// and the change of the price per unit in % (empty where the old one is 0 or cannot be worked out).
TextTable preislisteZutatenTabelle(const PriceList& list, const Datenbestand& daten, const QLocale& locale);

// The recipes that use an updated ingredient, in recipe order, with the recipe list's "EK Preis", "WE- Quote" and "DB"
// before and after, worked out as the recipe list does on copies of the updated ingredients; "Über Soll" says "ja"
// where the new "WE- Quote" is above the group's "Soll-WE-Quote".
TextTable preislisteRezepteTabelle(const PriceList& list, const Datenbestand& daten, const QLocale& locale);

} // namespace tw
