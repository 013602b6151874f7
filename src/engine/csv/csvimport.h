#pragma once

#include "engine/core/datenbestand.h"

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

// The text of a CSV file: UTF-8 (without its byte-order mark) when the bytes are valid UTF-8, Windows-1252
// otherwise.
QString decodeCsvBytes(QByteArrayView bytes);

// Calls `visit` with the number (from 1) and the decoded fields of each line of a CSV file's bytes that holds
// more than carriage returns; the bytes are decoded as `decodeCsvBytes` does, line by line.
void forEachCsvLine(QByteArrayView bytes, const std::function<void(int number, const QStringList& fields)>& visit);

// The ingredient rows of a CSV text: lines split at ";" and decoded, each padded or cut to seven cells
// (Name, Lieferant, Gruppe, Preis/Einheit, Gesamtpreis, Menge, Einheit). Empty lines are skipped; the first
// line is skipped when `skipHeader` is set.
QList<QStringList> csvZutatZeilen(const QString& text, bool skipHeader);

// The ingredient of one row; numbers that do not read in the locale are 0.
TZutatRec zutatAusZeile(const QStringList& cells, const QLocale& locale);

// Appends one ingredient per row of the file's bytes to the catalogue, the rows being those `csvZutatZeilen`
// finds in `decodeCsvBytes(bytes)`; returns how many were appended. The bytes are decoded and split line by line,
// so besides them only the new ingredients take memory.
int importZutaten(Datenbestand& daten, QByteArrayView bytes, bool skipHeader, const QLocale& locale);

} // namespace tw
