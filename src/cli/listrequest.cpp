// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/listrequest.h"

#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/values.h"
#include "engine/catalogue/lists.h"
#include "engine/model/groupselector.h"
#include "engine/sales/evaluation.h"
#include "engine/sales/evaluationrange.h"
#include "engine/sales/marginvariance.h"
#include "engine/sales/menuanalysis.h"
#include "engine/sales/salesoverview.h"
#include "engine/tables/sorting.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace tw::cli {

namespace {

// "a, b und c"
QString listedNames(const QList<ListChoice>& choices) {
    QStringList names;
    for (const ListChoice& choice : choices)
        names.append(choice.name);
    // Taking the last name out leaves the others for the commas: one name gives "a", two give "a
    // und b". `choices` must not be empty, since takeLast needs an element.
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}

// Expects that the caller has checked the number of positionals, and returns a reference into
// `choices`, which must stay alive. The command declares the options of all lists together, so the
// parser lets `ingredients --day` through; it is refused here.
const ListChoice& chosenList(const ParsedArguments& arguments, const QList<ListChoice>& choices,
                             const QStringList& commandOptions) {
    const QString& name = arguments.positionals[0];
    const auto choice =
        std::find_if(choices.cbegin(), choices.cend(), [&name](const ListChoice& c) { return name == c.name; });
    if (choice == choices.cend())
        throw CliError{QStringLiteral("Unbekannte Liste „%1“: erlaubt sind %2.").arg(name, listedNames(choices))};
    expectOnlyOptions(arguments, choice->options + commandOptions, QStringLiteral("die Liste „%1“").arg(name));
    return *choice;
}

// The evaluation's range; a date left out is moved along as the window's date pickers move it.
std::pair<QDate, QDate> evaluationRange(const ParsedArguments& arguments) {
    const std::optional<QDate> from = dateOption(arguments, QStringLiteral("from"));
    const std::optional<QDate> to = dateOption(arguments, QStringLiteral("to"));
    // Dates in the wrong order are an error only if both were given. With one date given, the
    // other is a default and can give way.
    if (from && to && *from > *to)
        throw CliError{QStringLiteral("Der Beginn (--from) liegt nach dem Ende (--to).")};
    const EvaluationRange starting = startingRange(QDate::currentDate());
    // The last argument tells which date to keep. With only `--to` set to a day in an earlier
    // year, the default start would lie after it, so the end is marked as set and the start moves.
    // If neither or both were given, the dates are in order already.
    const EvaluationRange range =
        keptInOrder({from.value_or(starting.start), to.value_or(starting.ende)}, from ? SetDate::Start : SetDate::Ende);
    return {range.start, range.ende};
}

// The order in which the window shows the list: the start state, or one click on the column given with
// "--sort" and a second one with "--reverse".
QList<int> shownOrder(const ParsedArguments& arguments, const TextTable& table, const QLocale& locale,
                      SortState state = {}) {
    // The highest number is the last column's index: five columns allow 0 to 4. This needs the
    // finished table, so a wrong `--sort` is found only after the data file was loaded.
    const std::optional<int> column =
        numberOption(arguments, QStringLiteral("sort"), 0, static_cast<int>(table.columns.size()) - 1);
    const bool reverse = arguments.isSet(QStringLiteral("reverse"));
    if (reverse && !column)
        throw CliError{QStringLiteral("Die Option --reverse gilt nur zusammen mit --sort.")};
    if (column) {
        // The clicks act on the state passed in, not on an unsorted list, so for the menu analysis
        // they start from its own first sorting.
        state.click(*column);
        if (reverse)
            state.click(*column);
    }
    // Without `--sort` the starting state alone decides the order.
    return sortedOrder(table, state, locale);
}

// The rows in record order, for the lists that cannot be sorted.
QList<int> recordOrder(const TextTable& table) {
    QList<int> order(table.rows.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Builds the error without throwing it; the callers throw. The dates appear in the form in which
// the options take them.
CliError unevaluableRange(const ListRequest& request) {
    return CliError{QStringLiteral("Der Zeitraum von %1 bis %2 lässt sich nicht auswerten.")
                        .arg(request.start.toString(Qt::ISODate), request.ende.toString(Qt::ISODate))};
}

} // namespace

// The list is built at the first call and lives until the program ends, so references into it stay
// valid. The option names of each entry decide what chosenList accepts. A new option must stand
// here and in listOptionSpecs, or it is refused by one of the two checks; a new kind also needs
// its case in shownList.
const QList<ListChoice>& windowLists() {
    static const QList<ListChoice> choices{
        {QStringLiteral("ingredients"), ListKind::Zutaten, {"locale", "sort", "reverse"}},
        {QStringLiteral("recipes"), ListKind::Rezepte, {"locale", "filter", "sort", "reverse"}},
        {QStringLiteral("sales"), ListKind::Verkaeufe, {"locale", "filter", "day", "sort", "reverse"}},
        {QStringLiteral("evaluation"), ListKind::Auswertung, {"locale", "from", "to", "figure", "simulate"}},
        {QStringLiteral("menu"),
         ListKind::MenuAnalyse,
         {"locale", "from", "to", "filter", "simulate", "sort", "reverse"}},
        {QStringLiteral("margin"), ListKind::DbAbweichung, {"locale", "from", "to"}},
    };
    return choices;
}

// One set for all lists, so that the parser knows every option; windowLists narrows it down for
// each list.
QList<OptionSpec> listOptionSpecs() {
    return {localeOptionSpec(),
            {QStringLiteral("filter"), QStringLiteral("I"),
             QStringLiteral("recipes, sales und menu: Filter 0 bis 42 (0 „Alle“, 1 „Alle Speisen“, 2 „Alle Getränke“, "
                            "3 + n Gruppe n), bei recipes und sales auch 43 „Archivierte“; Vorgabe 0, für menu 1")},
            {QStringLiteral("day"), QStringLiteral("JJJJ-MM-TT"),
             QStringLiteral("sales: der angezeigte Tag (Vorgabe: heute)")},
            {QStringLiteral("from"), QStringLiteral("JJJJ-MM-TT"),
             QStringLiteral("evaluation, menu und margin: Beginn (Vorgabe: 1. Januar des laufenden Jahres)")},
            {QStringLiteral("to"), QStringLiteral("JJJJ-MM-TT"),
             QStringLiteral("evaluation, menu und margin: Ende (Vorgabe: heute)")},
            {QStringLiteral("figure"), QStringLiteral("K"),
             QStringLiteral("evaluation: Kennzahl 0 bis 4 (Umsatz netto, Umsatz brutto, Wareneinsatz, "
                            "Wareneinsatzquote, Deckungsbeitrag); Vorgabe 0")},
            {QStringLiteral("simulate"),
             {},
             QStringLiteral("evaluation und menu: mit den aktuellen Einstellungen statt der Originaldaten")},
            {QStringLiteral("sort"), QStringLiteral("S"),
             QStringLiteral("ein Klick auf den Kopf der Spalte S (ab 0) aus der Anfangssortierung")},
            {QStringLiteral("reverse"), {}, QStringLiteral("ein zweiter Klick auf dieselbe Spalte")}};
}

// Names are compared without their leading dashes, and the first one that does not fit ends the
// check.
void expectOnlyOptions(const ParsedArguments& arguments, const QStringList& allowed, const QString& target) {
    for (const QString& option : arguments.optionNames()) {
        if (!allowed.contains(option))
            throw CliError{QStringLiteral("Die Option --%1 gilt nicht für %2.").arg(option, target)};
    }
}

// Works from the arguments alone, so mistakes in them surface before any data is loaded. The
// exceptions are `--sort` and `--reverse`, which shownOrder checks against the table.
ListRequest listRequest(const ParsedArguments& arguments, const QList<ListChoice>& choices,
                        const QStringList& commandOptions) {
    const ListChoice& choice = chosenList(arguments, choices, commandOptions);
    // Computed for every list, also for those without a date range. Because chosenList has already
    // refused `--from` and `--to` for them, they simply get the default range.
    const auto [start, ende] = evaluationRange(arguments);
    // Only the recipe and sales lists hide the archived recipes, so only they have the filter that shows them.
    const bool listsArchived = choice.kind == ListKind::Rezepte || choice.kind == ListKind::Verkaeufe;
    // The values follow the order of the fields in ListRequest; two swapped fields of the same
    // type would still compile. The list choice is copied, so the request does not depend on
    // `choices` afterwards. Options that do not belong to the list hold their defaults here.
    return {choice,
            numberOption(arguments, QStringLiteral("filter"), 0,
                         listsArchived ? archivedFilterIndex : groupSelectorCount - 1)
                .value_or(choice.kind == ListKind::MenuAnalyse ? menuStartFilter : 0),
            dateOption(arguments, QStringLiteral("day")).value_or(QDate::currentDate()),
            numberOption(arguments, QStringLiteral("figure"), 0, kennzahlAnzahl - 1).value_or(0),
            arguments.isSet(QStringLiteral("simulate")),
            start,
            ende};
}

// Each entry of `order` is an index into the table's rows: the order 2, 0, 1 puts the third row
// first. All entries must be valid indexes. The stored table itself is not changed.
TextTable ShownList::inShownOrder() const {
    TextTable shown{table.columns, {}};
    for (const int row : order)
        shown.rows.append(table.rows[row]);
    return shown;
}

// Builds the table first, since its columns and rows are needed to work out the order.
// Ingredients, recipes and sales leave the switch and share the sorting at the end; the other
// three kinds set their own order and return early.
ShownList shownList(const ListRequest& request, const ParsedArguments& arguments, const Datenbestand& daten,
                    const QLocale& locale) {
    ShownList list;
    switch (request.choice.kind) {
    case ListKind::Zutaten:
        list.table = zutatenTabelle(daten, locale);
        break;
    case ListKind::Rezepte:
        list.table = rezepteTabelle(daten, request.filter, locale);
        break;
    case ListKind::Verkaeufe:
        list.table = verkaeufeTabelle(daten, request.filter, request.day, locale);
        break;
    case ListKind::Auswertung: {
        std::optional<TextTable> auswertung =
            auswertungsTabelle(daten, request.start, request.ende, request.figure, request.simulate, locale);
        // An empty optional means that the range cannot be evaluated, which is different from a
        // table without rows; it must be checked before the value is taken out.
        if (!auswertung)
            throw unevaluableRange(request);
        list.table = std::move(*auswertung);
        // The evaluation table cannot be sorted; it keeps the order of its rows.
        list.order = recordOrder(list.table);
        return list;
    }
    case ListKind::MenuAnalyse: {
        const std::optional<MenuAnalyse> analyse =
            menuAnalyse(daten, request.start, request.ende, request.filter, request.simulate);
        if (!analyse)
            throw unevaluableRange(request);
        // The analysis is calculated first and then turned into text, so a range that fails never
        // gets as far as a table.
        list.table = menuTabelle(daten, *analyse, locale);
        // The window starts with the largest "DB gesamt" first.
        list.order = shownOrder(arguments, list.table, locale, SortState{MenuSpalte::DbGesamt, false});
        return list;
    }
    case ListKind::DbAbweichung: {
        const std::optional<QList<DbAbweichung>> zeilen = dbAbweichungen(daten, request.start, request.ende);
        if (!zeilen)
            throw unevaluableRange(request);
        list.table = dbAbweichungsTabelle(daten, *zeilen, locale);
        // This list has no `--sort` option, so its rows stay as they were calculated.
        list.order = recordOrder(list.table);
        return list;
    }
    }
    // Sorts from the default state, unlike the menu analysis above, which passes its own.
    list.order = shownOrder(arguments, list.table, locale);
    return list;
}

} // namespace tw::cli
