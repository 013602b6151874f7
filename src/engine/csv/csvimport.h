#pragma once

#include "engine/model/datenbestand.h"

#include <QByteArrayView>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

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

// The ingredient of one row; numbers that do not read in the locale are 0.
TZutatRec zutatAusZeile(const QStringList& cells, const QLocale& locale);

// Appends one ingredient per row of the file's bytes to the catalogue, the rows being those `csvZutatZeilen`
// finds in `decodeCsvBytes(bytes)`; returns how many were appended. The bytes are decoded and split line by line,
// so besides them only the new ingredients take memory.
int importZutaten(Datenbestand& daten, QByteArrayView bytes, bool skipHeader, const QLocale& locale);

} // namespace tw
