// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/values.h"

namespace tw::cli {

namespace {

// Adds one sale to the data file. All three options must be present and the date and portions
// valid before the file is touched; the recipe number is checked against the loaded data inside
// the change.
QString runRecordSale(const ParsedArguments& arguments) {
    expectPositionals(arguments, 1, recordSaleCommand());
    requiredValue(arguments, QStringLiteral("recipe"));
    requiredValue(arguments, QStringLiteral("date"));
    requiredValue(arguments, QStringLiteral("portions"));
    // The option is known to be present, and dateOption returns empty only for a missing one, so
    // there is a value to dereference. The same holds for the portions.
    const QDate day = *dateOption(arguments, QStringLiteral("date"));
    const int portionen = *numberOption(arguments, QStringLiteral("portions"), 1, 100000000);

    changeDataFile(arguments.positionals[0], [&](Betrieb& betrieb) {
        // The recipe range is known only here, with the data loaded. A number out of range throws
        // before run is called.
        return betrieb.run(RecordSale{recipeOption(arguments, betrieb.daten().rezepte.count()), day, portionen});
    });
    return {};
}

} // namespace

Command recordSaleCommand() {
    return {QStringLiteral("record-sale"),
            QStringLiteral("DATEN.zat --recipe NR --date JJJJ-MM-TT --portions P"),
            QStringLiteral("Erfasst P verkaufte Portionen von Rezept NR an diesem Tag wie „Hinzufügen“ und "
                           "schreibt die Datendatei neu."),
            {{QStringLiteral("recipe"), QStringLiteral("NR"), QStringLiteral("Nummer des Rezepts (ab 0)")},
             {QStringLiteral("date"), QStringLiteral("JJJJ-MM-TT"), QStringLiteral("Tag des Abverkaufs")},
             {QStringLiteral("portions"), QStringLiteral("P"), QStringLiteral("verkaufte Portionen, 1 bis 100000000")}},
            &runRecordSale};
}

} // namespace tw::cli
