#include "cli/allergenexport.h"
#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/listrequest.h"
#include "cli/values.h"
#include "engine/csv/csvexport.h"

namespace tw::cli {

namespace {

QString runExport(const ParsedArguments& arguments) {
    if (isAllergenList(arguments.positionals.value(0))) {
        exportAllergenList(arguments);
        return {};
    }
    expectPositionals(arguments, 3, exportCommand());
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

} // namespace

Command exportCommand() {
    return {QStringLiteral("export"), QStringLiteral("LISTE DATEN.zat AUSGABE.csv [Optionen]"),
            QStringLiteral("Schreibt die Zellen einer Liste des Fensters als CSV-Datei. LISTE ist ingredients "
                           "(Zutaten), recipes (Rezepte), sales (Verkäufe), evaluation (Auswertung), menu "
                           "(Menü-Analyse), margin (DB-Abweichung), allergens (die Allergene und Zusatzstoffe der "
                           "Rezepte, nach Namen, "
                           "mit --filter) oder allergens-ingredients (die der Zutaten)."),
            listOptionSpecs(), &runExport};
}

} // namespace tw::cli
