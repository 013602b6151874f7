// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/values.h"

#include "cli/clierror.h"
#include "engine/text/dayrange.h"

#include <QRegularExpression>

#include <limits>

namespace tw::cli {

namespace {

// Reads option values out of the parsed arguments and checks them strictly. The optional readers
// return empty when the option is absent and throw a CliError when it is present but does not fit.
// recipeOption builds on requiredValue and numberOption, and the messages share this helper so
// that options appear as the user types them.
QString optionText(const QString& name) {
    return QLatin1String("--") + name;
}

CliError invalidValue(const QString& name, const QString& value, const QString& expected) {
    // All three texts go into one arg call, so a "%2" typed by the user inside the value is not
    // itself taken for a placeholder.
    return CliError{QStringLiteral("Ungültiger Wert „%1“ für %2: %3").arg(value, optionText(name), expected)};
}

} // namespace

QString requiredValue(const ParsedArguments& arguments, const QString& name) {
    const std::optional<QString> value = arguments.value(name);
    if (!value)
        throw CliError{QStringLiteral("Die Option %1 fehlt.").arg(optionText(name))};
    return *value;
}

std::optional<QDate> dateOption(const ParsedArguments& arguments, const QString& name) {
    const std::optional<QString> text = arguments.value(name);
    if (!text)
        return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch match = pattern.match(*text);
    QDate date;
    // The pattern checks only the shape. 2023-02-30 matches it, but QDate makes an invalid date of
    // it, which the next test refuses just like text that did not match.
    if (match.hasMatch())
        date = QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid())
        throw invalidValue(name, *text, QStringLiteral("erwartet wird ein Tag im Format JJJJ-MM-TT."));
    if (date < firstDay() || date > lastDay())
        throw invalidValue(name, *text,
                           QStringLiteral("erwartet wird ein Tag vom %1 bis %2.")
                               .arg(firstDay().toString(Qt::ISODate), lastDay().toString(Qt::ISODate)));
    return date;
}

std::optional<int> numberOption(const ParsedArguments& arguments, const QString& name, int minimum, int maximum) {
    const std::optional<QString> text = arguments.value(name);
    if (!text)
        return std::nullopt;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    // Ten digits fit a qint64, so 4294967296 is compared at its full value instead of wrapping.
    // Text such as "12a" becomes -1, which is below the minimum as long as callers pass one of 0
    // or more.
    const qint64 number = digits.match(*text).hasMatch() ? text->toLongLong() : -1;
    if (number < minimum || number > maximum)
        throw invalidValue(name, *text,
                           QStringLiteral("erwartet wird eine ganze Zahl von %1 bis %2.").arg(minimum).arg(maximum));
    return static_cast<int>(number);
}

int recipeOption(const ParsedArguments& arguments, qsizetype recipeCount) {
    const QString name = QStringLiteral("recipe");
    const QString text = requiredValue(arguments, name);
    // Without recipes the range would run from 0 to -1, so this case gets its own message.
    if (recipeCount == 0)
        throw invalidValue(name, text, QStringLiteral("die Datei enthält keine Rezepte."));
    // With five recipes the numbers 0 to 4 are accepted. The upper end is capped at the largest
    // int before the cast.
    return *numberOption(arguments, name, 0,
                         static_cast<int>(qMin<qsizetype>(recipeCount - 1, std::numeric_limits<int>::max())));
}

QLocale localeOption(const ParsedArguments& arguments) {
    const std::optional<QString> name = arguments.value(QStringLiteral("locale"));
    if (!name)
        return QLocale::system();
    // QLocale falls back to the C locale for a name it does not know.
    const QLocale locale(*name);
    if (locale.language() == QLocale::C && *name != QLatin1String("C"))
        throw CliError{QStringLiteral("Unbekannte Sprachumgebung „%1“ für --locale.").arg(*name)};
    return locale;
}

} // namespace tw::cli
