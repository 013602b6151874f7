// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/arguments.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace tw::cli {

// The values of options, checked strictly; a value that does not fit is a CliError naming the option.

// The value of an option the command cannot do without.
QString requiredValue(const ParsedArguments& arguments, const QString& name);

// A day written YYYY-MM-DD that exists in the calendar and lies within the days the program works with.
std::optional<QDate> dateOption(const ParsedArguments& arguments, const QString& name);

// A whole number of decimal digits from `minimum` to `maximum`.
std::optional<int> numberOption(const ParsedArguments& arguments, const QString& name, int minimum, int maximum);

// A recipe index of the data file, 0 up to one below `recipeCount`; the option must be given.
int recipeOption(const ParsedArguments& arguments, qsizetype recipeCount);

// The locale "--locale" names (one QLocale knows), else the user's own.
QLocale localeOption(const ParsedArguments& arguments);

} // namespace tw::cli
