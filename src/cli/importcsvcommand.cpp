#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/values.h"
#include "output/csvimport.h"

#include <QFile>

namespace tw::cli {

namespace {

QByteArray readCsvFile(const QString& path) {
    const CliError cannotOpen{QStringLiteral("Konnte die Datei nicht öffnen.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen;
    return bytes;
}

QString runImportCsv(const ParsedArguments& arguments) {
    expectPositionals(arguments, 2, importCsvCommand());
    const QLocale locale = localeOption(arguments);
    const bool skipHeader = !arguments.isSet(QStringLiteral("keep-header"));

    const QString& path = arguments.positionals[0];
    Datenbestand daten;
    loadDataFile(daten, path);
    importZutaten(daten, readCsvFile(arguments.positionals[1]), skipHeader, locale);
    saveDataFile(daten, path);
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
