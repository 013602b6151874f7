// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/allergenexport.h"
#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/listrequest.h"
#include "cli/values.h"
#include "engine/catalogue/recipelines.h"
#include "engine/csv/csvexport.h"

#include <numeric>

namespace tw::cli {

namespace {

// Writes one list as a CSV file, by one of three paths: allergen lists are handed on at once,
// "lines" has its own function, and the window's lists go through listRequest and shownList. The
// last two check options and output path before the data file is loaded, and write the CSV last.
// They return an empty string, so success prints nothing.
const QString linesName = QStringLiteral("lines");
const QString recipeName = QStringLiteral("recipe");

// "lines": every recipe's lines, or those of "--recipe", as the editor lists them.
QString runExportLines(const ParsedArguments& arguments) {
    // This path bypasses listRequest, which checks the options of the other lists. Without this
    // call, `--filter` would be accepted here and have no effect.
    expectOnlyOptions(arguments, {recipeName, QStringLiteral("locale")}, QStringLiteral("die Liste „lines“"));
    const QLocale locale = localeOption(arguments);
    const QString& out = arguments.positionals[2];
    expectOtherThanDataFile(out, arguments.positionals[1]);

    Datenbestand daten;
    loadDataFile(daten, arguments.positionals[1]);
    // Left empty, this stands for the lines of every recipe. The number can be checked only now,
    // because its range depends on how many recipes were loaded.
    std::optional<int> recipe;
    if (arguments.value(recipeName))
        recipe = recipeOption(arguments, daten.rezepte.count());
    const TextTable table = recipeLinesTable(daten, recipe, locale);
    QList<int> order(table.rows.size());
    // Keeps the rows as the table has them: three rows give the order 0, 1, 2.
    std::iota(order.begin(), order.end(), 0);
    const FileResult written = writeCsvFile(out, table, order);
    if (!written.ok())
        throw CliError{written.message};
    return {};
}

QString runExport(const ParsedArguments& arguments) {
    // The number of positionals is not checked yet, so value(0) is used: it gives an empty string
    // where an index would run past the end.
    if (isAllergenList(arguments.positionals.value(0))) {
        exportAllergenList(arguments);
        return {};
    }
    expectPositionals(arguments, 3, exportCommand());
    if (arguments.positionals[0] == linesName)
        return runExportLines(arguments);
    // The empty last argument allows no options beyond the list's own, so `--recipe` is refused
    // here although the command declares it.
    const ListRequest request = listRequest(arguments, windowLists(), {});
    const QLocale locale = localeOption(arguments);

    const QString& out = arguments.positionals[2];
    expectOtherThanDataFile(out, arguments.positionals[1]);

    Datenbestand daten;
    loadDataFile(daten, arguments.positionals[1]);
    const ShownList list = shownList(request, arguments, daten, locale);
    const FileResult written = writeCsvFile(out, list.table, list.order);
    if (!written.ok())
        throw CliError{written.message};
    return {};
}

QList<OptionSpec> exportOptionSpecs() {
    // The parser accepts these options for every list; which of them fit the chosen one is decided
    // when the command runs.
    QList<OptionSpec> specs = listOptionSpecs();
    specs.append({recipeName, QStringLiteral("NR"), QStringLiteral("bei lines nur die Zeilen des Rezepts NR (ab 0)")});
    return specs;
}

} // namespace

Command exportCommand() {
    return {QStringLiteral("export"), QStringLiteral("LISTE DATEN.zat AUSGABE.csv [Optionen]"),
            QStringLiteral("Schreibt die Zellen einer Liste des Fensters als CSV-Datei. LISTE ist ingredients "
                           "(Zutaten), recipes (Rezepte), sales (Verkäufe), evaluation (Auswertung), menu "
                           "(Menü-Analyse), margin (DB-Abweichung), lines (die Zeilen der Rezepte: "
                           "Rezept;Zeile;Art;Name;Menge;Einheit;Gewichtsverlust;Preis, Art „Zutat“ oder "
                           "„Grundrezept“, Preis die Kosten der Zeile für das ganze Rezept), allergens (die Allergene "
                           "und Zusatzstoffe der Rezepte, nach Namen, mit --filter) oder allergens-ingredients (die "
                           "der Zutaten)."),
            exportOptionSpecs(), &runExport};
}

} // namespace tw::cli
