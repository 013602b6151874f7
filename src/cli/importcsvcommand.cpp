// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/values.h"
#include "engine/csv/csvimport.h"

namespace tw::cli {

namespace {

// "Als 0 importiert:" and each number cell that did not read, or nothing when every one did.
QString report(const QList<UnreadableNumber>& unreadable) {
    if (unreadable.isEmpty())
        return {};
    QString text = QStringLiteral("Als 0 importiert:\n");
    for (const UnreadableNumber& cell : unreadable)
        text += cell.message() + QLatin1Char('\n');
    return text;
}

QString runImportCsv(const ParsedArguments& arguments) {
    expectPositionals(arguments, 2, importCsvCommand());
    const QLocale locale = localeOption(arguments);
    // The option states the opposite of the flag: without it, the first line is skipped.
    const bool skipHeader = !arguments.isSet(QStringLiteral("keep-header"));
    const bool allowUnreadable = arguments.isSet(QStringLiteral("allow-unreadable"));
    // Kept outside the change because the report below needs the very bytes that were imported.
    // Reading the file a second time could find other contents.
    QByteArray csv;
    changeDataFile(arguments.positionals[0], [&](Betrieb& betrieb) {
        // Runs once the data file is locked and loaded, so a problem with that file is reported
        // before one with the CSV file.
        csv = readInputFile(arguments.positionals[1]);
        // A refusal is returned, not thrown; changeDataFile turns it into a CliError before it
        // writes.
        return betrieb.run(ImportIngredients{csv, skipHeader, locale, allowUnreadable});
    });
    // Reached only after the data file has been written. The same bytes are parsed again with the
    // same header and locale settings, so the cells named are those of this import. Without the
    // option nothing is printed.
    return allowUnreadable ? report(readCsvZutaten(csv, skipHeader, locale).unreadable) : QString();
}

} // namespace

// The option names below are the strings that runImportCsv asks for; a name changed in one place
// must change in the other.
Command importCsvCommand() {
    return {QStringLiteral("import-csv"),
            QStringLiteral("DATEN.zat EINGABE.csv [--keep-header] [--locale NAME] [--allow-unreadable]"),
            QStringLiteral("Hängt die Zutaten der CSV-Datei an den Katalog an wie „CSV Datei importieren...“ und "
                           "schreibt die Datendatei neu. Gesamtpreis und Menge dürfen Komma oder Punkt haben; ist "
                           "eines dieser Felder keine Zahl, bleibt die Datendatei unverändert, und die Meldung nennt "
                           "jedes solche Feld."),
            {{QStringLiteral("keep-header"),
              {},
              QStringLiteral("auch die erste Zeile als Zutat lesen (sonst gilt sie als Spaltenüberschriften)")},
             localeOptionSpec(),
             {QStringLiteral("allow-unreadable"),
              {},
              QStringLiteral("importiert auch dann und setzt solche Felder auf 0 wie „Trotzdem importieren“; nennt "
                             "sie auf der Ausgabe")}},
            &runImportCsv};
}

} // namespace tw::cli
