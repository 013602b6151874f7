// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/values.h"
#include "engine/catalogue/pricelist.h"
#include "engine/csv/csvexport.h"

#include <numeric>

namespace tw::cli {

namespace {

// Writes the preview's recipe list in its own order; a file that cannot be written is a CliError.
void writeRecipeList(const QString& out, const PriceList& list, const Datenbestand& daten, const QLocale& locale) {
    const TextTable table = preislisteRezepteTabelle(list, daten, locale);
    // The row numbers 0 to size - 1 in rising order, so three rows give 0, 1, 2 and an empty table
    // gives an empty order.
    QList<int> order(table.rows.size());
    std::iota(order.begin(), order.end(), 0);
    const FileResult written = writeCsvFile(out, table, order);
    if (!written.ok())
        throw CliError{written.message};
}

// "2 Zutaten übernommen." with --apply, then each row that is not applied.
QString report(const PriceList& list, bool applied) {
    QString text;
    // Exactly one update takes the singular sentence; none at all takes the plural one and reads
    // "0 Zutaten übernommen."
    if (applied)
        text += list.updates.size() == 1 ? QStringLiteral("1 Zutat übernommen.\n")
                                         : QStringLiteral("%1 Zutaten übernommen.\n").arg(list.updates.size());
    // Without --apply and with no row left over, neither part is added and the report is empty.
    if (!list.notApplied.isEmpty())
        text += QStringLiteral("Nicht übernommen:\n") + list.notApplied.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

// Checks arguments and paths first, then either previews against a private copy of the data or
// runs preview and change together inside changeDataFile.
QString runPreviewPrices(const ParsedArguments& arguments) {
    expectPositionals(arguments, 3, previewPricesCommand());
    const QLocale locale = localeOption(arguments);
    const bool skipHeader = !arguments.isSet(QStringLiteral("keep-header"));
    const bool apply = arguments.isSet(QStringLiteral("apply"));
    const QString& dataPath = arguments.positionals[0];
    const QString& out = arguments.positionals[2];
    // Tested before the price list is read, so a refused output path ends the command before any
    // work is done.
    expectOtherThanDataFile(out, dataPath);
    const QByteArray bytes = readInputFile(arguments.positionals[1]);

    // Declared outside the callback below because the report needs it after changeDataFile has
    // returned.
    PriceList list;
    if (!apply) {
        // This data set lives only in this block and is not written back, so the preview leaves
        // the data file as it was.
        Datenbestand daten;
        loadDataFile(daten, dataPath);
        list = readPriceList(bytes, skipHeader, daten, locale);
        writeRecipeList(out, list, daten, locale);
        return report(list, false);
    }
    // The preview is written before the prices are applied, and the data file only once it is.
    changeDataFile(dataPath, [&](Betrieb& betrieb) {
        // The list is read against the same data the prices are then applied to, so its updates
        // refer to the ingredients that run changes.
        list = readPriceList(bytes, skipHeader, betrieb.daten(), locale);
        // Throws when the CSV cannot be written, which leaves the callback before run is reached.
        writeRecipeList(out, list, betrieb.daten(), locale);
        return betrieb.run(ApplyPrices{list.updates, locale});
    });
    return report(list, true);
}

} // namespace

// The option names here must match the ones runPreviewPrices asks for. That function calls this
// one again for its check of the positionals, which works because each call builds a new Command.
Command previewPricesCommand() {
    return {
        QStringLiteral("preview-prices"),
        QStringLiteral("DATEN.zat PREISE.csv AUSGABE.csv [--keep-header] [--locale NAME] [--apply]"),
        QStringLiteral("Liest eine Preisliste im Aufbau des CSV-Imports wie „Preisliste prüfen...“ und schreibt die "
                       "Rezepte, die eine ihrer Zutaten verwenden, mit EK Preis, WE- Quote und DB vorher und "
                       "nachher als CSV-Datei; nennt die Zeilen, die keiner Zutat entsprechen."),
        {{QStringLiteral("keep-header"),
          {},
          QStringLiteral("auch die erste Zeile als Preis lesen (sonst gilt sie als Spaltenüberschriften)")},
         localeOptionSpec(),
         {QStringLiteral("apply"),
          {},
          QStringLiteral("übernimmt auch Gesamtpreis und Menge jeder gefundenen Zutat wie „Übernehmen“ und "
                         "schreibt die Datendatei neu")}},
        &runPreviewPrices};
}

} // namespace tw::cli
