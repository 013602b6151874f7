#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/values.h"
#include "engine/sales/salesrecording.h"

namespace tw::cli {

namespace {

QString runRecordSale(const ParsedArguments& arguments) {
    expectPositionals(arguments, 1, recordSaleCommand());
    requiredValue(arguments, QStringLiteral("recipe"));
    requiredValue(arguments, QStringLiteral("date"));
    requiredValue(arguments, QStringLiteral("portions"));
    const QDate day = *dateOption(arguments, QStringLiteral("date"));
    const int portionen = *numberOption(arguments, QStringLiteral("portions"), 1, 100000000);

    changeDataFile(arguments.positionals[0], [&](Datenbestand& daten) {
        const int index = recipeOption(arguments, daten.rezepte.count());
        const RecordedSale sale = recordSale(daten, index, day, portionen);
        if (!sale.record) {
            const QString reason = saleRefusalText(sale.refusal);
            throw CliError{reason.isEmpty() ? QStringLiteral("Der Abverkauf konnte nicht erfasst werden.") : reason};
        }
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
