/*
 * Fills the recipe editor from stored data and builds the row for a newly chosen ingredient.
 * fillEditor turns the recipe into field texts and a line table, then feeds those same texts to
 * actualNetStep, so the figures follow from what is shown and not from the stored numbers. A line
 * cost that cannot be calculated appears as 0 in both kinds of row.
 */
#include "engine/costing/editorfill.h"

#include "engine/core/numbertext.h"
#include "engine/costing/linecost.h"

namespace tw {

// The cells of editorLineTable and editorLine, and the positions in EditorZeileSpalte, must keep
// this order.
QList<TableColumn> editorLineColumns() {
    return {
        {QStringLiteral("Name"), 150, ColumnKind::Text},   {QStringLiteral("Menge"), 75, ColumnKind::Number},
        {QStringLiteral("Einheit"), 75, ColumnKind::Text}, {QStringLiteral("Preis"), 75, ColumnKind::Number},
        {QStringLiteral("Nr"), 0, ColumnKind::Number},     {QStringLiteral("Gewichtsverlust"), 0, ColumnKind::Number},
    };
}

TextTable editorLineTable(const Datenbestand& daten, const TRezeptRec& rezept, const QLocale& locale) {
    TextTable table;
    table.columns = editorLineColumns();
    table.rows.reserve(rezept.zeilen.count());
    for (const TRezeptZeileRec& zeile : rezept.zeilen) {
        // A line whose ingredient is not found still gets a row, with empty name and unit and cost
        // 0, and keeps its number.
        const TZutatRec* zutat = daten.zutatFuerZeile(zeile);
        table.rows.append({
            zutat ? zutat->name : QString(),
            numbertext::general(zeile.menge, locale),
            zutat ? zutat->einheit : QString(),
            numbertext::fixed(zeilenpreis(daten, zeile).value_or(0), 2, locale),
            QString::number(zeile.zutatnr),
            numbertext::general(zeile.gewichtsverlust, locale),
        });
    }
    return table;
}

QStringList editorLine(const QString& name, const QString& einheit, const QString& nr, const QString& preisText,
                       const QString& zutatMengeText, const QString& mengeText, const QString& gewichtsverlustText,
                       const QLocale& locale) {
    // The fields are read and formatted again, so the row holds the numbers used for the cost, not
    // the raw input.
    const double menge = numbertext::readOr(mengeText, locale);
    const double gewichtsverlust = numbertext::readOr(gewichtsverlustText, locale);
    const double preis = zeilenpreis(numbertext::readOr(preisText, locale), numbertext::readOr(zutatMengeText, locale),
                                     menge, gewichtsverlust)
                             .value_or(0);
    return {name, numbertext::general(menge, locale),          einheit, numbertext::fixed(preis, 2, locale),
            nr,   numbertext::general(gewichtsverlust, locale)};
}

EditorFill fillEditor(const Datenbestand& daten, const TRezeptRec& rezept, const QLocale& locale) {
    EditorFill fill;
    fill.name = rezept.name;
    fill.portionen = numbertext::fixed(rezept.portionen, 4, locale);
    // A group position outside the table becomes −1, the value for no selection.
    fill.gruppe = rezept.gruppe >= 0 && rezept.gruppe < Gruppentabelle::anzahl ? rezept.gruppe : -1;
    fill.vkBrutto = numbertext::fixed(rezept.vkbrutto, 4, locale);
    fill.lines = editorLineTable(daten, rezept, locale);

    EditorInputs inputs;
    // These cells are already rounded to 2 decimals: two lines of 0.334 count as 0.33 each and sum
    // to 0.66, not 0.668.
    for (const QStringList& row : fill.lines.rows)
        inputs.preisTexte.append(row[EditorZeileSpalte::Preis]);
    inputs.portionen = fill.portionen;
    inputs.vkBrutto = fill.vkBrutto;
    inputs.gruppe = fill.gruppe;
    // `inputs.vkNetto` was not set, so it stays empty if the net price cannot be derived.
    fill.figures = actualNetStep(inputs, daten.gruppen, locale);
    return fill;
}

} // namespace tw
