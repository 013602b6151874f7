// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/listrequest.h"
#include "cli/pdffile.h"
#include "cli/values.h"
#include "engine/costing/editorlines.h"
#include "engine/costing/portionscaling.h"
#include "engine/model/groupselector.h"
#include "engine/sales/evaluation.h"
#include "engine/sales/marginvariance.h"
#include "engine/sales/menuanalysis.h"
#include "engine/tables/listtitles.h"
#include "painting/allergenprintout.h"
#include "painting/printjob.h"
#include "painting/recipeprintouts.h"
#include "painting/scatterpainter.h"

#include <algorithm>

namespace tw::cli {

namespace {

// Turns the first positional argument into a kind of printout and prints it to a PDF. runPrint
// sends the kind to one of three printers: allergens and menu card, recipe and calculation, or the
// lists with their two charts. Each printer checks its options and the PDF target before it loads
// the data file, builds a print job from the data and ends in writePdfFile. Positional 0 is the
// kind and positional 1 the data file throughout, which relies on runPrint having checked their
// number first. Problems with the input leave as a CliError, and a successful run returns an empty
// text.
const QString diagramName = QStringLiteral("diagram");
const QString menuChartName = QStringLiteral("menu-chart");
const QString calculationName = QStringLiteral("calculation");
const QString recipeName = QStringLiteral("recipe");
const QString allergensName = QStringLiteral("allergens");
const QString menuCardName = QStringLiteral("menu-card");

// The options every printout takes besides those of what it prints.
const QStringList& pdfOptions() {
    // Built on the first call and kept, so the returned reference stays valid for the rest of the
    // run.
    static const QStringList options{QStringLiteral("pdf"), QStringLiteral("dpi")};
    return options;
}

// The lists "Drucken" prints, the diagram, which shows one row of the evaluation table, and the menu analysis's
// scatter chart.
const QList<ListChoice>& printableLists() {
    static const QList<ListChoice> lists = [] {
        QList<ListChoice> choices = windowLists();
        // Both charts share their ListKind with a table printout, so the kind alone cannot tell
        // them apart; printList compares the name instead. The strings are the options each one
        // accepts besides those of pdfOptions().
        choices.append({diagramName, ListKind::Auswertung, {"locale", "from", "to", "figure", "simulate", "row"}});
        choices.append({menuChartName, ListKind::MenuAnalyse, {"locale", "from", "to", "filter", "simulate"}});
        return choices;
    }();
    return lists;
}

// Called before the data file is loaded, so a missing --pdf or a resolution out of range is
// reported without reading it.
PdfTarget pdfTarget(const ParsedArguments& arguments) {
    const QString& path = requiredValue(arguments, QStringLiteral("pdf"));
    expectOtherThanDataFile(path, arguments.positionals[1]);
    // Without --dpi the resolution is 300; a given value must lie between 72 and 2400, both
    // included.
    return {path, numberOption(arguments, QStringLiteral("dpi"), 72, 2400).value_or(300)};
}

// Prints a table or one of the two charts. The request is resolved first, then the data is loaded,
// the description lines are gathered and the last step picks the job.
void printList(const ParsedArguments& arguments) {
    const ListRequest request = listRequest(arguments, printableLists(), pdfOptions());
    const PdfTarget target = pdfTarget(arguments);
    const QLocale locale = localeOption(arguments);
    // The highest row is one below the number of group selector entries, and a missing option
    // means row 0. Just the diagram branch below uses the value.
    const int row = numberOption(arguments, QStringLiteral("row"), 0, groupSelectorCount - 1).value_or(0);

    Datenbestand daten;
    loadDataFile(daten, arguments.positionals[1]);
    const ShownList list = shownList(request, arguments, daten, locale);

    // Stays empty for kinds without a description. The charts take only the first line as their
    // caption, and value(0) would give an empty text rather than fail if there were none.
    QStringList lines;
    if (request.choice.kind == ListKind::Auswertung)
        lines << auswertungsBeschreibung(request.figure, request.start, request.ende, request.simulate, locale);
    if (request.choice.kind == ListKind::MenuAnalyse)
        lines << menuBeschreibung(daten, request.start, request.ende, request.filter, request.simulate, locale);
    // The margin list is the one kind with two lines: the description of the period, then a
    // sentence made from the first entry of the variances.
    if (request.choice.kind == ListKind::DbAbweichung) {
        lines << dbAbweichungsBeschreibung(request.start, request.ende, locale);
        lines << dbAbweichungsSatz(dbAbweichungen(daten, request.start, request.ende)->first(), locale);
    }
    // Has to come before the table job at the end, because the diagram's kind is also that of the
    // evaluation table and would otherwise be printed as one.
    if (request.choice.name == diagramName) {
        const DiagramData diagram = diagramData(list.table, row, request.figure, lines.value(0), locale);
        writePdfFile(target, diagramPrintJob(diagram, locale));
        return;
    }
    if (request.choice.name == menuChartName) {
        // The chart is drawn from a MenuAnalyse and not from the table, so the analysis is run
        // here with the same period, filter and simulate values that the description line names.
        const std::optional<MenuAnalyse> analyse =
            menuAnalyse(daten, request.start, request.ende, request.filter, request.simulate);
        writePdfFile(target, scatterPrintJob(scatterData(daten, *analyse, lines.value(0)), locale));
        return;
    }
    // inShownOrder() supplies the rows as the list shows them, so sorting affects the table
    // printouts; the diagram above takes list.table with its row number instead.
    writePdfFile(target, tablePrintJob({listTitle(request.choice.kind), lines, list.inShownOrder()}, locale));
}

// The recipe editor's printouts of a stored recipe, or with "--portions" those of the scaling dialog.
void printRecipe(const ParsedArguments& arguments) {
    const QString& kind = arguments.positionals[0];
    expectOnlyOptions(arguments,
                      pdfOptions() +
                          QStringList{QStringLiteral("locale"), QStringLiteral("recipe"), QStringLiteral("portions")},
                      QStringLiteral("„%1“").arg(kind));
    // Only the presence of --recipe can be checked here. Its range depends on the number of
    // recipes and is checked by recipeOption once the file is loaded.
    requiredValue(arguments, QStringLiteral("recipe"));
    const PdfTarget target = pdfTarget(arguments);
    const QLocale locale = localeOption(arguments);
    // An empty value selects the editor's own printout; a number selects the scaled one. With
    // --portions 1 the recipe is therefore still scaled, to one portion.
    const std::optional<int> n = numberOption(arguments, QStringLiteral("portions"), 1, 100000000);

    Datenbestand daten;
    loadDataFile(daten, arguments.positionals[1]);
    // Throws for a file without recipes or a number past the last one, so the index used on the
    // next line is in range and not negative before it is cast to unsigned.
    const int index = recipeOption(arguments, daten.rezepte.count());
    const RezeptEntwurf entwurf = rezeptEntwurf(daten, daten.rezepte[static_cast<std::uint32_t>(index)], locale);

    // Both start with the editor's values and are replaced together when scaling, so that the
    // fields and the lines of one printout belong to the same number of portions.
    RecipeFields fields = recipeFields(entwurf);
    TextTable lineList = editorLineTable(entwurf);
    if (n) {
        // The scaling input takes the portions as text, as typed into a field. QString::number
        // writes plain digits without group separators, so 1000 becomes "1000" in every locale.
        const ScalingResult scaled = scalePortions(scalingInput(entwurf, QString::number(*n)), locale);
        fields = {scaled.name, scaled.menge, scaled.figures};
        lineList = scaledLineTable(scaled.lines);
    }
    // The scaled figures are those of all N portions together, labelled so as in the window's printout.
    const auto calculation = n ? &scaledKalkulationPrintout : &kalkulationPrintout;
    // The scaled variant exists only for the calculation. The recipe printout uses one function in
    // both cases and differs just by the fields and lines it is given.
    const TablePrintout printout =
        kind == calculationName ? calculation(fields, lineList, locale) : rezeptPrintout(fields, lineList, locale);
    writePdfFile(target, tablePrintJob(printout, locale));
}

// The written record of the dishes' allergens and additives, or the menu card with their codes.
void printAllergens(const ParsedArguments& arguments) {
    const QString& kind = arguments.positionals[0];
    expectOnlyOptions(arguments, pdfOptions() + QStringList{QStringLiteral("locale"), QStringLiteral("filter")},
                      QStringLiteral("„%1“").arg(kind));
    const PdfTarget target = pdfTarget(arguments);
    const QLocale locale = localeOption(arguments);
    // Without --filter the value is 0; the highest one accepted is archivedFilterIndex itself.
    const int filter = numberOption(arguments, QStringLiteral("filter"), 0, archivedFilterIndex).value_or(0);
    Datenbestand daten;
    loadDataFile(daten, arguments.positionals[1]);
    // runPrint lets only two kinds through to here, so whatever is not the menu card is the
    // allergen list.
    writePdfFile(target, tablePrintJob(kind == menuCardName ? menuCardPrintout(daten, filter, locale)
                                                            : allergenListPrintout(daten, filter, locale),
                                       locale));
}

// The number of positionals is checked first because the printers index them without a check of
// their own. The kinds with their own printers are tested next, and what remains must be a list.
QString runPrint(const ParsedArguments& arguments) {
    expectPositionals(arguments, 2, printCommand());
    const QString& kind = arguments.positionals[0];
    if (kind == allergensName || kind == menuCardName) {
        printAllergens(arguments);
        return {};
    }
    if (kind == calculationName || kind == recipeName) {
        printRecipe(arguments);
        return {};
    }
    // Compared with the names in printableLists(), which include both charts, so a kind added
    // there is accepted without a change here.
    const bool isList = std::any_of(printableLists().cbegin(), printableLists().cend(),
                                    [&kind](const ListChoice& list) { return list.name == kind; });
    if (!isList)
        throw CliError{
            QStringLiteral("Unbekannter Ausdruck „%1“: erlaubt sind ingredients, recipes, sales, "
                           "evaluation, menu, margin, diagram, menu-chart, calculation, recipe, allergens und "
                           "menu-card.")
                .arg(kind)};
    printList(arguments);
    return {};
}

} // namespace

Command printCommand() {
    // Starts from the options of the lists and adds those of printing. This is the union for all
    // kinds; which of them fit the chosen kind is decided by the printer that handles it.
    QList<OptionSpec> options = listOptionSpecs();
    options.append({{QStringLiteral("row"), QStringLiteral("R"),
                     QStringLiteral("diagram: Zeile der Auswertung 0 bis 42 wie „Gruppe für graphische Darstellung:“ "
                                    "(0 „Alle“, 1 „Alle Speisen“, 2 „Alle Getränke“, 3 + n Gruppe n); Vorgabe 0")},
                    {QStringLiteral("recipe"), QStringLiteral("NR"),
                     QStringLiteral("calculation und recipe: Nummer des Rezepts (ab 0)")},
                    {QStringLiteral("portions"), QStringLiteral("N"),
                     QStringLiteral("calculation und recipe: stattdessen der Ausdruck von „Mengen berechnen“ für N "
                                    "Portionen (1 bis 100000000)")},
                    {QStringLiteral("pdf"), QStringLiteral("AUSGABE.pdf"),
                     QStringLiteral("die PDF-Datei, in die gedruckt wird (muss angegeben werden)")},
                    {QStringLiteral("dpi"), QStringLiteral("DPI"),
                     QStringLiteral("Auflösung des Ausdrucks, 72 bis 2400; Vorgabe 300")}});
    return {QStringLiteral("print"), QStringLiteral("AUSDRUCK DATEN.zat --pdf AUSGABE.pdf [Optionen]"),
            QStringLiteral("Druckt wie „Drucken“ auf A4-Seiten in eine PDF-Datei. AUSDRUCK ist eine Liste wie bei "
                           "export – ingredients („Zutaten“), recipes („Rezepte“), sales („Abverkäufe“), evaluation "
                           "(„Auswertung“), menu („Menü-Analyse“), margin („DB-Abweichung“) – mit denselben Optionen; "
                           "diagram, das Diagramm der Auswertung mit den Optionen von evaluation und --row; "
                           "menu-chart, das Streudiagramm der Menü-Analyse mit den Optionen von menu ohne --sort; "
                           "calculation („Kalkulation drucken“) oder recipe "
                           "(„Rezept drucken“) des Rezept-Editors für Rezept NR; allergens, die Allergen- und "
                           "Zusatzstoffliste der Gerichte, oder menu-card, die Speisekarte mit ihren Kennzeichen, "
                           "beide mit --filter."),
            options, &runPrint};
}

} // namespace tw::cli
