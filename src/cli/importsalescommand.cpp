#include "cli/commands.h"
#include "cli/datafiles.h"

namespace tw::cli {

namespace {

QString runImportSales(const ParsedArguments& arguments) {
    expectPositionals(arguments, 2, importSalesCommand());
    changeDataFile(arguments.positionals[0], [&](Betrieb& betrieb) {
        return betrieb.run(ImportSales{readSalesImport(readInputFile(arguments.positionals[1]), betrieb.daten())});
    });
    return {};
}

} // namespace

Command importSalesCommand() {
    return {QStringLiteral("import-sales"),
            QStringLiteral("DATEN.zat VERKAEUFE.csv"),
            QStringLiteral("Erfasst jede Zeile Datum;Rezept;Portionen der Datei wie „Hinzufügen“ und schreibt die "
                           "Datendatei neu; kann eine Zeile nicht erfasst werden, bleibt die Datendatei unverändert."),
            {},
            &runImportSales};
}

} // namespace tw::cli
