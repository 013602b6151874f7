// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/zutatauswahl.h"

#include "engine/catalogue/lists.h"
#include "engine/costing/linecost.h"
#include "engine/text/numbertext.h"

namespace tw {

// Builds the ingredient chooser's table, checks what was entered and turns the chosen row into a
// draft line. The three steps share the column order of `AuswahlSpalte`: the table is laid out in
// it, and the chosen row is later read back by the same positions. Values travel as texts in the
// locale's format, so the same locale must serve for writing and reading them.
TextTable auswahlTabelle(const TextTable& zutatenliste) {
    TextTable table;
    // The order must match `AuswahlSpalte`; a column moved only here would make `gewaehlteZeile`
    // read the wrong cell.
    table.columns = {
        {QStringLiteral("Name"), 150, ColumnKind::Text},   {QStringLiteral("Gruppe"), 150, ColumnKind::Text},
        {QStringLiteral("Preis"), 75, ColumnKind::Number}, {QStringLiteral("Menge"), 75, ColumnKind::Number},
        {QStringLiteral("Einheit"), 75, ColumnKind::Text}, {QStringLiteral("Nr"), 0, ColumnKind::Text}};
    table.rows.reserve(zutatenliste.rows.size());
    for (const QStringList& zutat : zutatenliste.rows)
        table.rows.append({zutat.value(ZutatenSpalte::Name), zutat.value(ZutatenSpalte::Gruppe),
                           zutat.value(ZutatenSpalte::Gesamtpreis), zutat.value(ZutatenSpalte::Menge),
                           zutat.value(ZutatenSpalte::Einheit), zutat.value(ZutatenSpalte::Nr)});
    return table;
}

std::optional<AuswahlFehler> auswahlFehler(bool zutatGewaehlt, const QString& menge, const QLocale& locale) {
    if (!zutatGewaehlt)
        return AuswahlFehler{QStringLiteral("Zutat auswählen"),
                             QStringLiteral("Sie haben noch keine Zutat aus der Liste ausgewählt.")};
    // Rounding comes before the comparison, so an amount too small for the field's 10 decimals is
    // refused: 0,00000000001 is above 0 but rounds to 0.
    if (numbertext::rounded(numbertext::readOr(menge, locale), auswahlMengeDezimalen) <= 0)
        return AuswahlFehler{QStringLiteral("Menge festlegen"),
                             QStringLiteral("Sie müssen eine Menge größer als 0 festlegen.")};
    return std::nullopt;
}

EntwurfZeile gewaehlteZeile(const QStringList& gewaehlt, const QString& mengeText, const QString& gewichtsverlustText,
                            const QLocale& locale) {
    const double menge = numbertext::readOr(mengeText, locale);
    const double gewichtsverlust = numbertext::readOr(gewichtsverlustText, locale);
    // Price and amount of the row come first, then the amount and loss entered. The row's texts
    // are parsed again, so the cost is only as exact as the digits shown there.
    const double preis =
        zeilenpreis(numbertext::readOr(gewaehlt.value(AuswahlSpalte::Preis), locale),
                    numbertext::readOr(gewaehlt.value(AuswahlSpalte::Menge), locale), menge, gewichtsverlust)
            .value_or(0);
    // The values are matched to the fields of `EntwurfZeile` by position, so a change of their
    // order there must be repeated here.
    return {numbertext::readInt32(gewaehlt.value(AuswahlSpalte::Nr)).value_or(0),
            gewaehlt.value(AuswahlSpalte::Name),
            gewaehlt.value(AuswahlSpalte::Einheit),
            numbertext::general(menge, locale),
            numbertext::general(gewichtsverlust, locale),
            numbertext::fixed(preis, 2, locale)};
}

} // namespace tw
