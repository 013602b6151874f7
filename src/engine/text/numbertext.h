// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Numbers as the user sees them: fixed(n) and general texts written and read with the locale's decimal
// separator and no thousands separators. Values are first rounded to 15 significant decimal digits, then to
// the wanted decimals with halves away from zero, so 1.005 gives 1,01 with two decimals. A value that is not
// finite (NaN, an overflow) is written as its replacement value 0 in the form asked for, so no list, field, CSV
// file, printout or CLI output ever shows "nan" or "inf".
namespace tw::numbertext {

// Exactly `decimals` decimals; more than 15 digits before the separator give scientific notation.
QString fixed(double value, int decimals, const QLocale& locale);

// The shortest text of at most 15 significant digits; values below 0.00001 in magnitude (other than 0) or with
// more than 15 digits before the separator give scientific notation (1,5E-6).
QString general(double value, const QLocale& locale);

// A number text stored as it was typed or imported, with "," or "." as its separator, written with the locale's
// separator and its digits as they are; a text that is no number with either is returned as it is. A list that shows
// such a text beside its own figures thus uses one separator throughout.
QString inLocale(QStringView stored, const QLocale& locale);

// Reads a whole text as a number: blanks around it, an optional sign, digits with the locale's decimal
// separator and an optional exponent. Anything else, and values too large for a double, give nothing; values too
// small to tell from 0 give 0.
std::optional<double> read(QStringView text, const QLocale& locale);
double readOr(QStringView text, const QLocale& locale, double fallback = 0);

// Reads a whole text as a signed 32-bit whole number (blanks around it allowed).
std::optional<std::int32_t> readInt32(QStringView text);
std::optional<std::int64_t> readInt64(QStringView text);

// The value that fixed(value, decimals) shows, read back. A value that is not finite is returned as it is (the
// group rates of a data file pass through here, and the bytes of a file are kept as they are).
double rounded(double value, int decimals);

} // namespace tw::numbertext
