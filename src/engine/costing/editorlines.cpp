// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/editorlines.h"

namespace tw {

// Turns a recipe draft into the editor's table of texts. Columns here, cells in `editorLineTable`
// and positions in `EditorZeileSpalte` share one order, so a change to one must be made in all
// three.
QList<TableColumn> editorLineColumns() {
    return {
        {QStringLiteral("Name"), 150, ColumnKind::Text},   {QStringLiteral("Menge"), 75, ColumnKind::Number},
        {QStringLiteral("Einheit"), 75, ColumnKind::Text}, {QStringLiteral("Preis"), 75, ColumnKind::Number},
        {QStringLiteral("Nr"), 0, ColumnKind::Number},     {QStringLiteral("Gewichtsverlust"), 0, ColumnKind::Number},
    };
}

TextTable editorLineTable(const RezeptEntwurf& entwurf) {
    TextTable table;
    table.columns = editorLineColumns();
    table.rows.reserve(entwurf.lineCount());
    // Cells take the draft's texts unchanged; only the number is converted.
    for (const EntwurfZeile& zeile : entwurf.lines())
        table.rows.append({zeile.name, zeile.menge, zeile.einheit, zeile.preis, QString::number(zeile.zutatnr),
                           zeile.gewichtsverlust});
    return table;
}

} // namespace tw
