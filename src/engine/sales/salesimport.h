// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace tw {

// One line of a till's file of sales (Datum;Rezept;Portionen) and, when it cannot be recorded, why.
struct SalesImportLine {
    int number = 0; // the line's number in the file, from 1
    QString dateText;
    QDate day;          // invalid when the date cannot be read
    QString recipeName; // as the file names it
    int recipe = -1;    // the recipe's index; negative when the name matches none or several
    QString portionsText;
    int portions = 0; // 0 when the text is no whole number from 1 to 100000000
    double gross = 0; // the gross revenue recording the line adds; 0 for a line that cannot be recorded
    QString problem;  // empty when the line can be recorded

    bool recordable() const { return problem.isEmpty(); }
};

// The lines of a till's file as read against the business's data at that moment.
struct SalesImport {
    static constexpr int maxPortions = 100000000;

    QList<SalesImportLine> lines;
    // The names that match no recipe, each once, in the order they first appear.
    QStringList unknownNames;

    bool recordable() const;
    qsizetype recordableLines() const;
    // "Zeile 3: …" for each line that cannot be recorded.
    QStringList problems() const;
    // Why the file is refused as a whole, naming each bad line and the unknown names; empty when it is recordable.
    QString refusal() const;
};

// Reads the bytes of a till's file: fields as the CSV import reads them, the date as TT.MM.JJJJ (or its short
// forms) or JJJJ-MM-TT, the recipe by its name (see RecipeNames). Empty lines are skipped, and so is the first
// line that holds something when its third field is not a whole number (a header).
SalesImport readSalesImport(QByteArrayView bytes, const Datenbestand& daten);

// The preview of the lines: "Zeile", "Datum", "Rezept", "Portionen" and "Umsatz brutto" each adds, the last empty
// for a line that cannot be recorded; a matched recipe shown by its own name, what cannot be read as the file has it.
TextTable salesImportTabelle(const SalesImport& import, const Datenbestand& daten, const QLocale& locale);

} // namespace tw
