// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/values.h"

namespace tw::cli {

namespace {

QString runArchiveRecipe(const ParsedArguments& arguments) {
    // The command description is built here just for its usage text. It holds a pointer to this
    // function without calling it, so the two can refer to each other without recursion.
    expectPositionals(arguments, 1, archiveRecipeCommand());
    changeDataFile(arguments.positionals[0], [&](Betrieb& betrieb) {
        // The number can be checked only against the loaded recipes, hence inside the callback.
        // Numbers start at 0, so with 5 recipes the last one is 4.
        return betrieb.run(ArchiveRecipe{recipeOption(arguments, betrieb.daten().rezepte.count())});
    });
    return {};
}

QString runRestoreRecipe(const ParsedArguments& arguments) {
    expectPositionals(arguments, 1, restoreRecipeCommand());
    changeDataFile(arguments.positionals[0], [&](Betrieb& betrieb) {
        // Uses the same recipe count as archiving: an archived recipe is named by its place among
        // all recipes, not among the archived ones.
        return betrieb.run(RestoreRecipe{recipeOption(arguments, betrieb.daten().rezepte.count())});
    });
    return {};
}

// Shared by both commands. The non-empty value name makes the parser demand a value after
// --recipe.
OptionSpec recipeOptionSpec() {
    return {QStringLiteral("recipe"), QStringLiteral("NR"), QStringLiteral("Nummer des Rezepts (ab 0)")};
}

} // namespace

Command archiveRecipeCommand() {
    return {QStringLiteral("archive-recipe"),
            QStringLiteral("DATEN.zat --recipe NR"),
            QStringLiteral("Archiviert Rezept NR wie „Archivieren“: Es verschwindet aus den Listen recipes und sales "
                           "(außer mit --filter 43), nimmt keine Abverkäufe mehr an, und seine Verkäufe bleiben in den "
                           "Auswertungen. Schreibt die Datendatei neu."),
            {recipeOptionSpec()},
            &runArchiveRecipe};
}

Command restoreRecipeCommand() {
    return {QStringLiteral("restore-recipe"),
            QStringLiteral("DATEN.zat --recipe NR"),
            QStringLiteral("Holt das archivierte Rezept NR zurück wie „Zurückholen“ und schreibt die Datendatei neu."),
            {recipeOptionSpec()},
            &runRestoreRecipe};
}

} // namespace tw::cli
