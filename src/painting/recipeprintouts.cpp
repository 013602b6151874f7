#include "painting/recipeprintouts.h"

#include "engine/core/numbertext.h"
#include "painting/listprinter.h"

namespace tw {
namespace {

// A field's value with two decimals; a text that does not read counts as 0.
QString money(const QString& field, const QLocale& locale) {
    return numbertext::fixed(numbertext::readOr(field, locale), 2, locale);
}

QString portionenLine(const RecipeFields& fields, const QLocale& locale) {
    return QStringLiteral("Zutaten für ") + numbertext::general(numbertext::readOr(fields.portionen, locale), locale) +
           QStringLiteral(" Portionen:");
}

} // namespace

RecipeFields recipeFields(const RezeptEntwurf& entwurf) {
    return {entwurf.name(), entwurf.portionen(), entwurf.figures()};
}

TablePrintout kalkulationPrintout(const RecipeFields& fields, const TextTable& lineList, const QLocale& locale) {
    const FigureTexts& f = fields.figures;
    return {fields.name,
            {QString(), QStringLiteral("Einkaufspreis pro Portion: ") + money(f[Figure::Einkaufspreis], locale),
             QStringLiteral("Deckungsbeitrag: ") + money(f[Figure::Deckungsbeitrag], locale),
             QStringLiteral("Wareneinsatzquote: ") + money(f[Figure::WeQuote], locale),
             QStringLiteral("Kalkulierter Verkaufspreis brutto: ") + money(f[Figure::KalkVkBrutto], locale),
             QStringLiteral("Kalkulierter Verkaufspreis netto: ") + money(f[Figure::KalkVkNetto], locale),
             QStringLiteral("Tatsächlicher Verkaufspreis brutto: ") + money(f[Figure::TatsVkBrutto], locale),
             QStringLiteral("Tatsächlicher Verkaufspreis netto: ") + money(f[Figure::TatsVkNetto], locale), QString(),
             portionenLine(fields, locale), QString()},
            lineList};
}

TablePrintout rezeptPrintout(const RecipeFields& fields, const TextTable& lineList, const QLocale& locale) {
    return {fields.name,
            {QString(), QStringLiteral("Verkaufspreis brutto: ") + money(fields.figures[Figure::TatsVkBrutto], locale),
             QString(), portionenLine(fields, locale), QString()},
            lineList};
}

TextTable scaledLineTable(const QList<ScalingLine>& lines) {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text},
                     {QStringLiteral("Menge"), 75, ColumnKind::Number},
                     {QStringLiteral("Einheit"), 75, ColumnKind::Text},
                     {QStringLiteral("Preis"), 75, ColumnKind::Number}};
    for (const ScalingLine& line : lines)
        table.rows.append({line.name, line.menge, line.einheit, line.preis});
    return table;
}

} // namespace tw
