#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/values.h"
#include "engine/core/filereading.h"

#include <new>
#include <utility>

namespace tw::cli {

namespace {

QByteArray readCsvFile(const QString& path) {
    FileBytes file = readRegularFile(path);
    switch (file.result.status) {
    case FileResult::Status::Ok:
        return std::move(file.bytes);
    case FileResult::Status::NotOpened:
        throw CliError{QStringLiteral("Konnte die Datei nicht öffnen.")};
    case FileResult::Status::OutOfMemory:
        throw std::bad_alloc();
    case FileResult::Status::Damaged:
    case FileResult::Status::Failed:
        break;
    }
    throw CliError{file.result.message};
}

QString runImportCsv(const ParsedArguments& arguments) {
    expectPositionals(arguments, 2, importCsvCommand());
    const QLocale locale = localeOption(arguments);
    const bool skipHeader = !arguments.isSet(QStringLiteral("keep-header"));

    changeDataFile(arguments.positionals[0], [&](Betrieb& betrieb) {
        return betrieb.importIngredients(readCsvFile(arguments.positionals[1]), skipHeader, locale);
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
