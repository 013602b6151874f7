// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"
#include "cli/datafiles.h"

namespace tw::cli {

namespace {

// With --skip-bad-lines: "2 Zeilen übernommen." and each line left out, with why.
QString report(const SalesImport& import) {
    // Counts the lines that can be recorded, not all lines of the file. Exactly 1 takes the
    // singular; every other count, 0 too, takes the plural.
    const qsizetype recorded = import.recordableLines();
    QString text = recorded == 1 ? QStringLiteral("1 Zeile übernommen.\n")
                                 : QStringLiteral("%1 Zeilen übernommen.\n").arg(recorded);
    const QStringList leftOut = import.problems();
    if (!leftOut.isEmpty())
        text += QStringLiteral("Nicht übernommen:\n") + leftOut.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

QString runImportSales(const ParsedArguments& arguments) {
    expectPositionals(arguments, 2, importSalesCommand());
    const bool skipBadLines = arguments.isSet(QStringLiteral("skip-bad-lines"));
    // Filled inside the change and read again for the report, so it has to live outside the
    // lambda.
    SalesImport import;
    // The sales file is parsed inside the change because its lines are read against the loaded
    // data. As the lock is held by then, that is the same state the sales are added to.
    changeDataFile(arguments.positionals[0], [&](Betrieb& betrieb) {
        import = readSalesImport(readInputFile(arguments.positionals[1]), betrieb.daten());
        // Both operations get the same parsed import; the option only selects which of them runs.
        // A refusal by either makes changeDataFile throw, and no report appears.
        return skipBadLines ? betrieb.run(ImportRecordableSales{import}) : betrieb.run(ImportSales{import});
    });
    // At this point the data file has been written, so the report speaks of sales that are stored.
    return skipBadLines ? report(import) : QString();
}

} // namespace

Command importSalesCommand() {
    return {QStringLiteral("import-sales"),
            QStringLiteral("DATEN.zat VERKAEUFE.csv [--skip-bad-lines]"),
            QStringLiteral("Erfasst jede Zeile Datum;Rezept;Portionen der Datei wie „Hinzufügen“ und schreibt die "
                           "Datendatei neu; kann eine Zeile nicht erfasst werden, bleibt die Datendatei unverändert."),
            {{QStringLiteral("skip-bad-lines"),
              {},
              QStringLiteral("erfasst nur die fehlerfreien Zeilen wie „Nur fehlerfreie Zeilen übernehmen“ und nennt "
                             "die übrigen mit dem Grund auf der Ausgabe; kann keine Zeile erfasst werden, bleibt die "
                             "Datendatei unverändert")}},
            &runImportSales};
}

} // namespace tw::cli
