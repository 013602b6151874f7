// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "engine/storage/sectionkinds.h"

namespace tw::cli {

namespace {

// Loads a data file and prints its counts, then one line for each extension section, without
// writing anything back. Sales are stored with their recipes, so their number is a sum: recipes
// with 2, 0 and 3 sales give "sales: 5".
QString runInfo(const ParsedArguments& arguments) {
    expectPositionals(arguments, 1, infoCommand());
    Datenbestand daten;
    loadDataFile(daten, arguments.positionals[0]);

    qsizetype sales = 0;
    for (const TRezeptRec& rezept : daten.rezepte)
        sales += rezept.verkaeufe.count();
    QString info = QStringLiteral("ingredients: %1\nrecipes: %2\nsales: %3\n")
                       .arg(daten.zutats.count())
                       .arg(daten.rezepte.count())
                       .arg(sales);
    for (const ExtensionSection& section : daten.extensions.all()) {
        // A tag that is not known gives a null pointer. Such a section is still listed with its
        // size, just without a name in brackets, so data this program cannot name remains visible.
        const SectionKind* kind = knownSections().find(section.tag);
        info += QStringLiteral("section %1%2: %3 bytes\n")
                    .arg(section.tag.text(), kind ? QStringLiteral(" (%1)").arg(kind->name) : QString())
                    .arg(section.payload.size());
    }
    return info;
}

} // namespace

Command infoCommand() {
    return {QStringLiteral("info"),
            QStringLiteral("DATEN.zat"),
            QStringLiteral("Zeigt die Anzahl der Zutaten, der Rezepte und der Abverkäufe aller Rezepte, und die "
                           "Abschnitte des Erweiterungsblocks mit ihrer Größe."),
            {},
            &runInfo};
}

} // namespace tw::cli
