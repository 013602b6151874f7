// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/recipeprintouts.h"

#include "engine/text/numbertext.h"
#include "painting/listprinter.h"

namespace tw {
namespace {

// A field's value with two decimals; a text that does not read counts as 0.
QString money(const QString& field, const QLocale& locale) {
    // Reading and formatting again gives every figure two decimals, however it was typed into the
    // field.
    return numbertext::fixed(numbertext::readOr(field, locale), 2, locale);
}

QString portionenLine(const RecipeFields& fields, const QLocale& locale) {
    // The count is printed in general form, not with the fixed two decimals of the figures.
    return QStringLiteral("Zutaten für ") + numbertext::general(numbertext::readOr(fields.portionen, locale), locale) +
           QStringLiteral(" Portionen:");
}

// The calculation's lines: each figure's caption followed by `basis` (" pro Portion" after the purchase price of one
// portion, " für 10 Portionen" after every figure of the scaled recipe), then the number of portions.
TablePrintout calculation(const RecipeFields& fields, const TextTable& lineList, const QLocale& locale,
                          const QString& firstBasis, const QString& basis) {
    const FigureTexts& f = fields.figures;
    // Joins caption, basis and value, as in "Einkaufspreis" + " pro Portion" + ": " + the figure.
    // `figure` is an index into the figure texts; the captures by reference are fine because the
    // lambda is used only within this function.
    const auto line = [&](const QString& caption, const QString& after, int figure) {
        return caption + after + QStringLiteral(": ") + money(f[figure], locale);
    };
    // The name becomes both the headline and the job's title. Empty strings are blank lines on
    // paper: one above the figures, one between them and the portions, one before the table. With
    // these eleven lines the column captions begin thirteen body lines below the top margin.
    return {fields.name,
            {QString(), line(QStringLiteral("Einkaufspreis"), firstBasis, Figure::Einkaufspreis),
             line(QStringLiteral("Deckungsbeitrag"), basis, Figure::Deckungsbeitrag),
             line(QStringLiteral("Wareneinsatzquote"), basis, Figure::WeQuote),
             line(QStringLiteral("Kalkulierter Verkaufspreis brutto"), basis, Figure::KalkVkBrutto),
             line(QStringLiteral("Kalkulierter Verkaufspreis netto"), basis, Figure::KalkVkNetto),
             line(QStringLiteral("Tatsächlicher Verkaufspreis brutto"), basis, Figure::TatsVkBrutto),
             line(QStringLiteral("Tatsächlicher Verkaufspreis netto"), basis, Figure::TatsVkNetto), QString(),
             portionenLine(fields, locale), QString()},
            lineList};
}

} // namespace

RecipeFields recipeFields(const RezeptEntwurf& entwurf) {
    return {entwurf.name(), entwurf.portionen(), entwurf.figures()};
}

TablePrintout kalkulationPrintout(const RecipeFields& fields, const TextTable& lineList, const QLocale& locale) {
    // Only the purchase price is labelled per portion here; the empty basis leaves the other
    // captions bare, as in "Deckungsbeitrag: ".
    return calculation(fields, lineList, locale, QStringLiteral(" pro Portion"), QString());
}

TablePrintout scaledKalkulationPrintout(const RecipeFields& fields, const TextTable& lineList, const QLocale& locale) {
    // The number is read and formatted as in portionenLine, so the labels and the portions line
    // agree; a field that does not read gives " für 0 Portionen" in both.
    const QString allPortions = QStringLiteral(" für %1 Portionen")
                                    .arg(numbertext::general(numbertext::readOr(fields.portionen, locale), locale));
    // The same basis goes to both parameters, so the purchase price is labelled like the other six
    // figures.
    return calculation(fields, lineList, locale, allPortions, allPortions);
}

TablePrintout rezeptPrintout(const RecipeFields& fields, const TextTable& lineList, const QLocale& locale) {
    // Five lines, three of them blank, set the price and the portions apart from the title and the
    // table.
    return {fields.name,
            {QString(), QStringLiteral("Verkaufspreis brutto: ") + money(fields.figures[Figure::TatsVkBrutto], locale),
             QString(), portionenLine(fields, locale), QString()},
            lineList};
}

TextTable scaledLineTable(const QList<ScaledLine>& lines) {
    TextTable table;
    // The layout pairs cells with columns by position, so a column added or moved here needs the
    // same change in the rows below.
    table.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text},
                     {QStringLiteral("Menge"), 75, ColumnKind::Number},
                     {QStringLiteral("Einkaufsmenge"), 100, ColumnKind::Number},
                     {QStringLiteral("Einheit"), 75, ColumnKind::Text},
                     {QStringLiteral("Preis"), 75, ColumnKind::Number}};
    for (const ScaledLine& line : lines)
        table.rows.append({line.name, line.menge, line.einkaufsmenge, line.einheit, line.preis});
    return table;
}

} // namespace tw
