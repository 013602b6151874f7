// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/values.h"
#include "engine/costing/baserecipecosts.h"
#include "engine/costing/portionscaling.h"
#include "engine/text/numbertext.h"

#include <QStringList>

namespace tw::cli {

namespace {

// A base recipe's yield and its cost per unit of it, the two lines after the figures; none for other recipes.
QStringList yieldLines(const Datenbestand& daten, int index, const QLocale& locale) {
    // The index must already be checked against the recipe count: a negative one would turn into a
    // huge unsigned number in this cast.
    const TRezeptRec& rezept = daten.rezepte[static_cast<std::uint32_t>(index)];
    if (!rezept.zutatenrezeptur)
        return {};
    BaseRecipeCosts costs(daten, true);
    const QString einheit = ertragseinheit(rezept);
    return {QStringLiteral("Ergibt:\t%1 %2").arg(numbertext::fixed(ertragsmenge(rezept), 4, locale), einheit),
            QStringLiteral("Kosten je %1:\t%2").arg(einheit, numbertext::fixed(costs.perUnit(index), 4, locale))};
}

// Puts the caption and value pairs first, then the yield lines if there are any, a blank line, and
// the ingredient rows. Both forms of the command end here; they differ in the texts and the number
// of columns they pass in.
QString calculationText(const QString& portionen, const FigureTexts& figures, const QStringList& yield,
                        const QList<QStringList>& lines) {
    QStringList out{QStringLiteral("Menge in Portionen:\t") + portionen};
    for (std::size_t i = 0; i < figures.size(); ++i)
        out.append(figureCaption(i) + QLatin1Char('\t') + figures[i]);
    out.append(yield);
    out.append(QString());
    for (const QStringList& line : lines)
        out.append(line.join(QLatin1Char('\t')));
    // The join sets line breaks only between lines, so the last line gets its own.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString runCalc(const ParsedArguments& arguments) {
    expectPositionals(arguments, 1, calcCommand());
    // Reports a missing --recipe before the data file is read; the range of the number can be
    // checked only after loading, when the recipe count is known.
    requiredValue(arguments, QStringLiteral("recipe"));
    const QLocale locale = localeOption(arguments);
    const std::optional<int> n = numberOption(arguments, QStringLiteral("portions"), 1, 100000000);

    Datenbestand daten;
    loadDataFile(daten, arguments.positionals[0]);
    const int index = recipeOption(arguments, daten.rezepte.count());
    const RezeptEntwurf entwurf = rezeptEntwurf(daten, daten.rezepte[static_cast<std::uint32_t>(index)], locale);
    // Worked out from the stored recipe, not from the scaled result, so the yield lines are the
    // same with and without --portions.
    const QStringList yield = yieldLines(daten, index, locale);

    // Without --portions the texts of the editor draft are passed on as they are and each row has
    // four columns. With it, the purchase quantity comes in as third column, which moves unit and
    // price from columns 3 and 4 to 4 and 5.
    if (!n) {
        const ScalingInput shown = scalingInput(entwurf, {});
        QList<QStringList> lines;
        for (const ScalingLine& line : shown.lines)
            lines.append({line.name, line.menge, line.einheit, line.preis});
        return calculationText(shown.portionen, shown.figures, yield, lines);
    }
    // QString::number writes plain digits whatever the locale: 1000 becomes "1000", without a
    // group separator.
    const ScalingResult scaled = scalePortions(scalingInput(entwurf, QString::number(*n)), locale);
    QList<QStringList> lines;
    for (const ScaledLine& line : scaled.lines)
        lines.append({line.name, line.menge, line.einkaufsmenge, line.einheit, line.preis});
    return calculationText(scaled.menge, scaled.figures, yield, lines);
}

} // namespace

Command calcCommand() {
    return {QStringLiteral("calc"),
            QStringLiteral("DATEN.zat --recipe NR [--portions N] [--locale NAME]"),
            QStringLiteral("Zeigt die Felder des Rezept-Editors für Rezept NR, wie „Bearbeiten...“ sie füllt: "
                           "„Menge in Portionen:“ und die sieben Kennzahlen, bei einem Grundrezept was es ergibt "
                           "und seine Kosten je Einheit, dann je Zeile Name, Menge, Einheit und Preis, durch "
                           "Tabulatoren getrennt."),
            {{QStringLiteral("recipe"), QStringLiteral("NR"), QStringLiteral("Nummer des Rezepts (ab 0)")},
             {QStringLiteral("portions"), QStringLiteral("N"),
              QStringLiteral("stattdessen die Werte von „Mengen berechnen“ für N Portionen (1 bis 100000000), je "
                             "Zeile mit der Einkaufsmenge nach dem Gewichtsverlust hinter der Menge")},
             localeOptionSpec()},
            &runCalc};
}

} // namespace tw::cli
