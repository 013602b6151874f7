// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/csv/formulaguard.h"

#include <QStringView>

#include <algorithm>

namespace tw {

namespace {

constexpr QChar guard = QLatin1Char('\'');

// Whether the text begins a formula once its leading apostrophes are taken off: so a cell that begins with an
// apostrophe already keeps it through an export and an import.
bool beginsFormula(QStringView text) {
    while (text.startsWith(guard))
        text = text.sliced(1);
    return !text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front());
}

// Signs, digits, decimal and group separators and an exponent: a number as the lists write it.
bool isNumberText(QStringView text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar ch) {
        return ch.isDigit() || ch.isSpace() || QStringView(u"+-\u2212.,eE'\u2019").contains(ch);
    });
}

} // namespace

QString guardedCell(const QString& cell, ColumnKind kind) {
    if (!beginsFormula(cell))
        return cell;
    if (kind == ColumnKind::Number && !cell.startsWith(guard) && isNumberText(cell))
        return cell;
    return guard + cell;
}

QString unguardedField(const QString& field) {
    return field.startsWith(guard) && beginsFormula(field) ? field.sliced(1) : field;
}

} // namespace tw
