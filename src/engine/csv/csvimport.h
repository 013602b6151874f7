// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

#include <QByteArrayView>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

namespace tw {

// Decodes one CSV field: removes one enclosing double quote at each end, collapses runs of double quotes and
// reads a backslash followed by r or n as carriage return or line feed.
QString decodeenters(const QString& s);

// The text of a CSV file: UTF-16 of the byte order its byte-order mark gives (Excel's "Unicode-Text"), without the
// mark; else UTF-8 (without its byte-order mark) when the bytes are valid UTF-8, Windows-1252 otherwise.
QString decodeCsvBytes(QByteArrayView bytes);

// The field separator of a CSV file: a tab in a UTF-16 file whose first line holds one, as Excel's "Unicode-Text"
// separates its fields, else ";".
QChar csvSeparator(QByteArrayView bytes);

// Calls `visit` with the number (from 1) and the fields of each line of a CSV file's bytes that holds more than
// carriage returns. The bytes are decoded as `decodeCsvBytes` does, line by line; lines end at a line feed, or at a
// carriage return in a file without line feeds; fields are split at `csvSeparator`, decoded by `decodeenters` and
// lose the apostrophe that an export puts before a formula's first character (`unguardedField`).
void forEachCsvLine(QByteArrayView bytes, const std::function<void(int number, const QStringList& fields)>& visit);

// The ingredient rows of a CSV text, read as `forEachCsvLine` reads a file's lines, each padded or cut to seven
// cells (Name, Lieferant, Gruppe, Preis/Einheit, Gesamtpreis, Menge, Einheit). Empty lines are skipped; the first
// line is skipped when `skipHeader` is set.
QList<QStringList> csvZutatZeilen(const QString& text, bool skipHeader, QChar separator = QLatin1Char(';'));

// How an import reads the numbers "Gesamtpreis" and "Menge": with "." or "," as the decimal separator (numbers here
// never have thousands separators), or with the locale's separator alone, as journals of earlier imports recorded
// them to be read.
enum class CsvDecimals { EitherSeparator, LocaleOnly };

// A number of a CSV file read over the whole field as numbertext::read reads it, with "." or "," (or the locale's
// separator) as the decimal separator; nothing when it is no number.
std::optional<double> csvNumber(QStringView field, const QLocale& locale);

// A number cell of an ingredient row that holds a text but no number; the ingredient takes 0 there. An empty cell
// (or one of blanks) is 0 without a word.
struct UnreadableNumber {
    int line = 0;   // the line's number in the file, from 1
    QString column; // "Gesamtpreis" or "Menge"
    QString text;   // the cell as decoded

    // "Zeile 4, Gesamtpreis: „acht“ ist keine Zahl."
    QString message() const;
    bool operator==(const UnreadableNumber&) const = default;
};

// The ingredient of one row; numbers that do not read are 0.
TZutatRec zutatAusZeile(const QStringList& cells, const QLocale& locale,
                        CsvDecimals decimals = CsvDecimals::EitherSeparator);

// The ingredients of a CSV file's bytes, one per row that `csvZutatZeilen` finds in `decodeCsvBytes(bytes)`, and
// the number cells among them that do not read, in file order.
struct CsvZutaten {
    QList<TZutatRec> zutaten;
    QList<UnreadableNumber> unreadable;
};
CsvZutaten readCsvZutaten(QByteArrayView bytes, bool skipHeader, const QLocale& locale,
                          CsvDecimals decimals = CsvDecimals::EitherSeparator);

// Appends the ingredients to the catalogue, all or, when its block cannot be had, none; returns how many.
int appendZutaten(Datenbestand& daten, QList<TZutatRec>&& zutaten);

// Appends one ingredient per row of the file's bytes to the catalogue (`readCsvZutaten`, then `appendZutaten`);
// returns how many were appended. The bytes are decoded and split line by line, so besides them only the new
// ingredients take memory.
int importZutaten(Datenbestand& daten, QByteArrayView bytes, bool skipHeader, const QLocale& locale,
                  CsvDecimals decimals = CsvDecimals::EitherSeparator);

} // namespace tw
