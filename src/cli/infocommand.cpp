/*
 * Prints three counts from a data file, which it reads without changing. The labels are fixed
 * English words and the numbers are not formatted by locale.
 */
#include "cli/commands.h"
#include "cli/datafiles.h"

namespace tw::cli {

namespace {

QString runInfo(const ParsedArguments& arguments) {
    expectPositionals(arguments, 1, infoCommand());
    Datenbestand daten;
    loadDataFile(daten, arguments.positionals[0]);

    qsizetype sales = 0;
    // Sales are stored with their recipe, so the total is a sum: recipes with 3, 0 and 5 sales
    // give 8.
    for (const TRezeptRec& rezept : daten.rezepte)
        sales += rezept.verkaeufe.count();
    return QStringLiteral("ingredients: %1\nrecipes: %2\nsales: %3\n")
        .arg(daten.zutats.count())
        .arg(daten.rezepte.count())
        .arg(sales);
}

} // namespace

Command infoCommand() {
    return {QStringLiteral("info"),
            QStringLiteral("DATEN.zat"),
            QStringLiteral("Zeigt die Anzahl der Zutaten, der Rezepte und der Abverkäufe aller Rezepte."),
            {},
            &runInfo};
}

} // namespace tw::cli
