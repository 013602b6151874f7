// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/allergenexport.h"
#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/listrequest.h"
#include "cli/values.h"
#include "engine/allergens/allergentables.h"
#include "engine/csv/csvexport.h"
#include "engine/model/groupselector.h"
#include "engine/tables/sorting.h"

namespace tw::cli {

namespace {

// exportAllergenList compares only with this name and takes every other one for the ingredient
// list, so a name has to pass isAllergenList before it gets there.
const QString recipeList = QStringLiteral("allergens");
const QString ingredientList = QStringLiteral("allergens-ingredients");

// A line that names no ingredient or a code that does not exist refuses the whole file.
QString runImportAllergens(const ParsedArguments& arguments) {
    expectPositionals(arguments, 2, importAllergensCommand());
    // The result is dropped, since neither the reading of the import nor the change below takes a
    // locale.
    localeOption(arguments);
    changeDataFile(arguments.positionals[0], [&](Betrieb& betrieb) {
        // Read inside the callback because the lines are matched against the ingredients of the
        // data file that is being changed.
        const AllergenImport import = readAllergenImport(readInputFile(arguments.positionals[1]), betrieb.daten());
        if (!import.problems.isEmpty())
            return Change::refusedBecause(import.refusal());
        return betrieb.run(ImportAllergens{import.updates});
    });
    return {};
}

} // namespace

bool isAllergenList(const QString& name) {
    return name == recipeList || name == ingredientList;
}

void exportAllergenList(const ParsedArguments& arguments) {
    expectPositionals(arguments, 3, exportCommand());
    const bool recipes = arguments.positionals[0] == recipeList;
    // The filter belongs to the recipe list alone; the ingredient table takes none, so its list of
    // permitted options leaves it out.
    expectOnlyOptions(arguments,
                      recipes ? QStringList{QStringLiteral("locale"), QStringLiteral("filter")}
                              : QStringList{QStringLiteral("locale")},
                      arguments.positionals[0]);
    const QLocale locale = localeOption(arguments);
    // Without --filter the index is 0, the lower end of the accepted range.
    const int filter = numberOption(arguments, QStringLiteral("filter"), 0, archivedFilterIndex).value_or(0);
    const QString& out = arguments.positionals[2];
    // Has to come before the writing at the end: a CSV written to the data file's own path would
    // replace the data it was made from.
    expectOtherThanDataFile(out, arguments.positionals[1]);

    Datenbestand daten;
    loadDataFile(daten, arguments.positionals[1]);
    const TextTable table = recipes ? allergenRecipeTable(daten, filter) : allergenIngredientTable(daten);
    // The table keeps its row order and the writer gets the sorted order as a separate argument.
    // The locale goes into this sorting only, not into the building of the table or the writing.
    const FileResult written = writeCsvFile(out, table, sortedOrder(table, SortState{}, locale));
    // The writer reports a failure in its result instead of throwing, so it is turned into a
    // CliError here; otherwise the command would end as if the list had been written.
    if (!written.ok())
        throw CliError{written.message};
}

Command importAllergensCommand() {
    return {QStringLiteral("import-allergens"),
            QStringLiteral("DATEN.zat ALLERGENE.csv [--locale NAME]"),
            QStringLiteral("Setzt die Allergene und Zusatzstoffe der Zutaten aus den Zeilen Name;Allergene;"
                           "Zusatzstoffe der Datei (etwa „Weizenmehl Type 405;A1;“ oder „Kochschinken;;2,3,8“) und "
                           "schreibt die Datendatei neu; nennt eine Zeile keine Zutat oder ein unbekanntes "
                           "Kennzeichen, bleibt die Datendatei unverändert."),
            {localeOptionSpec()},
            &runImportAllergens};
}

} // namespace tw::cli
