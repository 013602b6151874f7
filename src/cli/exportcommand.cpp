#include "catalogue/lists.h"
#include "catalogue/sorting.h"
#include "cli/clierror.h"
#include "cli/commands.h"
#include "cli/datafiles.h"
#include "cli/values.h"
#include "output/csvexport.h"
#include "sales/evaluation.h"

#include <QDir>

#include <algorithm>
#include <numeric>

namespace tw::cli {

namespace {

enum class ListKind { Zutaten, Rezepte, Verkaeufe, Auswertung };

// A list the command writes and the options that change it.
struct ListChoice {
    const char* name;
    ListKind kind;
    QStringList options;
};

const QList<ListChoice>& listChoices() {
    static const QList<ListChoice> choices{
        {"ingredients", ListKind::Zutaten, {"locale", "sort", "reverse"}},
        {"recipes", ListKind::Rezepte, {"locale", "filter", "sort", "reverse"}},
        {"sales", ListKind::Verkaeufe, {"locale", "filter", "day", "sort", "reverse"}},
        {"evaluation", ListKind::Auswertung, {"locale", "from", "to", "figure", "simulate"}},
    };
    return choices;
}

const ListChoice& chosenList(const ParsedArguments& arguments) {
    const QString& name = arguments.positionals[0];
    const auto& choices = listChoices();
    const auto choice = std::find_if(choices.cbegin(), choices.cend(),
                                     [&name](const ListChoice& c) { return name == QLatin1String(c.name); });
    if (choice == choices.cend())
        throw CliError{QStringLiteral("Unbekannte Liste „%1“: erlaubt sind ingredients, recipes, sales und evaluation.")
                           .arg(name)};
    for (const QString& option : arguments.optionNames()) {
        if (!choice->options.contains(option))
            throw CliError{QStringLiteral("Die Option --%1 gilt nicht für die Liste „%2“.").arg(option, name)};
    }
    return *choice;
}

// The evaluation's range; a date left out is moved along as the window's date pickers move it.
std::pair<QDate, QDate> evaluationRange(const ParsedArguments& arguments) {
    const QDate today = QDate::currentDate();
    const std::optional<QDate> from = dateOption(arguments, QStringLiteral("from"));
    const std::optional<QDate> to = dateOption(arguments, QStringLiteral("to"));
    if (from && to && *from > *to)
        throw CliError{QStringLiteral("Der Beginn (--from) liegt nach dem Ende (--to).")};
    QDate start = from.value_or(QDate(today.year(), 1, 1));
    QDate ende = to.value_or(today);
    if (start > ende) {
        if (from)
            ende = start;
        else
            start = ende;
    }
    return {start, ende};
}

// The order in which the window shows the list: the start state, or one click on the column given with
// "--sort" and a second one with "--reverse".
QList<int> shownOrder(const ParsedArguments& arguments, const TextTable& table, const QLocale& locale) {
    const std::optional<int> column =
        numberOption(arguments, QStringLiteral("sort"), 0, static_cast<int>(table.columns.size()) - 1);
    const bool reverse = arguments.isSet(QStringLiteral("reverse"));
    if (reverse && !column)
        throw CliError{QStringLiteral("Die Option --reverse gilt nur zusammen mit --sort.")};
    SortState state;
    if (column) {
        state.click(*column);
        if (reverse)
            state.click(*column);
    }
    return sortedOrder(table, state, locale);
}

QString runExport(const ParsedArguments& arguments) {
    expectPositionals(arguments, 3, exportCommand());
    const ListChoice& list = chosenList(arguments);
    const QLocale locale = localeOption(arguments);
    const int filter = numberOption(arguments, QStringLiteral("filter"), 0, 42).value_or(0);
    const QDate day = dateOption(arguments, QStringLiteral("day")).value_or(QDate::currentDate());
    const int figure = numberOption(arguments, QStringLiteral("figure"), 0, 4).value_or(0);
    const bool simulate = arguments.isSet(QStringLiteral("simulate"));
    const auto [start, ende] = evaluationRange(arguments);

    Datenbestand daten;
    loadDataFile(daten, arguments.positionals[1]);

    TextTable table;
    QList<int> order;
    switch (list.kind) {
    case ListKind::Zutaten:
        table = zutatenTabelle(daten, locale);
        order = shownOrder(arguments, table, locale);
        break;
    case ListKind::Rezepte:
        table = rezepteTabelle(daten, filter, locale);
        order = shownOrder(arguments, table, locale);
        break;
    case ListKind::Verkaeufe:
        table = verkaeufeTabelle(daten, filter, day, locale);
        order = shownOrder(arguments, table, locale);
        break;
    case ListKind::Auswertung: {
        std::optional<TextTable> auswertung = auswertungsTabelle(daten, start, ende, figure, simulate, locale);
        if (!auswertung)
            throw CliError{QStringLiteral("Der Zeitraum von %1 bis %2 lässt sich nicht auswerten.")
                               .arg(start.toString(Qt::ISODate), ende.toString(Qt::ISODate))};
        table = std::move(*auswertung);
        order.resize(table.rows.size());
        std::iota(order.begin(), order.end(), 0);
        break;
    }
    }

    const QString& out = arguments.positionals[2];
    if (!writeCsvFile(out, table, order).ok())
        throw CliError{
            QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(out))};
    return {};
}

} // namespace

Command exportCommand() {
    return {QStringLiteral("export"),
            QStringLiteral("LISTE DATEN.zat AUSGABE.csv [Optionen]"),
            QStringLiteral("Schreibt die Zellen einer Liste des Fensters als CSV-Datei. LISTE ist ingredients "
                           "(Zutaten), recipes (Rezepte), sales (Verkäufe) oder evaluation (Auswertung)."),
            {localeOptionSpec(),
             {QStringLiteral("filter"), QStringLiteral("I"),
              QStringLiteral("recipes und sales: Filter 0 bis 42 (0 „Alle“, 1 „Alle Speisen“, 2 „Alle Getränke“, "
                             "3 + n Gruppe n); Vorgabe 0")},
             {QStringLiteral("day"), QStringLiteral("JJJJ-MM-TT"),
              QStringLiteral("sales: der angezeigte Tag (Vorgabe: heute)")},
             {QStringLiteral("from"), QStringLiteral("JJJJ-MM-TT"),
              QStringLiteral("evaluation: Beginn (Vorgabe: 1. Januar des laufenden Jahres)")},
             {QStringLiteral("to"), QStringLiteral("JJJJ-MM-TT"), QStringLiteral("evaluation: Ende (Vorgabe: heute)")},
             {QStringLiteral("figure"), QStringLiteral("K"),
              QStringLiteral("evaluation: Kennzahl 0 bis 4 (Umsatz netto, Umsatz brutto, Wareneinsatz, "
                             "Wareneinsatzquote, Deckungsbeitrag); Vorgabe 0")},
             {QStringLiteral("simulate"),
              {},
              QStringLiteral("evaluation: mit den aktuellen Einstellungen statt der Originaldaten")},
             {QStringLiteral("sort"), QStringLiteral("S"),
              QStringLiteral("ein Klick auf den Kopf der Spalte S (ab 0) aus der Anfangssortierung")},
             {QStringLiteral("reverse"), {}, QStringLiteral("ein zweiter Klick auf dieselbe Spalte")}},
            &runExport};
}

} // namespace tw::cli
