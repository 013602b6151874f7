#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/values.h"

namespace tw::cli {

namespace {

QString runImportCsv(const ParsedArguments& arguments) {
    expectPositionals(arguments, 2, importCsvCommand());
    const QLocale locale = localeOption(arguments);
    const bool skipHeader = !arguments.isSet(QStringLiteral("keep-header"));

    changeDataFile(arguments.positionals[0], [&](Betrieb& betrieb) {
        return betrieb.run(ImportIngredients{readInputFile(arguments.positionals[1]), skipHeader, locale});
    });
    return {};
}

} // namespace

Command importCsvCommand() {
    return {QStringLiteral("import-csv"),
            QStringLiteral("DATEN.zat EINGABE.csv [--keep-header] [--locale NAME]"),
            QStringLiteral("Hängt die Zutaten der CSV-Datei an den Katalog an wie „CSV Datei importieren...“ und "
                           "schreibt die Datendatei neu."),
            {{QStringLiteral("keep-header"),
              {},
              QStringLiteral("auch die erste Zeile als Zutat lesen (sonst gilt sie als Spaltenüberschriften)")},
             localeOptionSpec()},
            &runImportCsv};
}

} // namespace tw::cli
