#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/listrequest.h"
#include "cli/values.h"
#include "output/csvexport.h"

#include <QDir>

namespace tw::cli {

namespace {

QString runExport(const ParsedArguments& arguments) {
    expectPositionals(arguments, 3, exportCommand());
    const ListRequest request = listRequest(arguments, windowLists(), {});
    const QLocale locale = localeOption(arguments);

    Datenbestand daten;
    loadDataFile(daten, arguments.positionals[1]);
    const ShownList list = shownList(request, arguments, daten, locale);

    const QString& out = arguments.positionals[2];
    if (!writeCsvFile(out, list.table, list.order).ok())
        throw CliError{
            QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(out))};
    return {};
}

} // namespace

Command exportCommand() {
    return {QStringLiteral("export"), QStringLiteral("LISTE DATEN.zat AUSGABE.csv [Optionen]"),
            QStringLiteral("Schreibt die Zellen einer Liste des Fensters als CSV-Datei. LISTE ist ingredients "
                           "(Zutaten), recipes (Rezepte), sales (Verkäufe) oder evaluation (Auswertung)."),
            listOptionSpecs(), &runExport};
}

} // namespace tw::cli
