// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/salesimport.h"

#include "engine/csv/csvimport.h"
#include "engine/sales/recipenames.h"
#include "engine/sales/salesrecording.h"
#include "engine/text/datetext.h"
#include "engine/text/dayrange.h"
#include "engine/text/numbertext.h"
#include "engine/text/typeddate.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace tw {

namespace {

// Turns the bytes of a till's file into lines that hold the texts read, the recipe matched and the
// reasons against recording. `readSalesImport` hands the fields of each line to a `LineReader`,
// which checks date, recipe and portions independently, so one line can gather three problems. An
// empty problem text is the mark of a recordable line, on which the counts, the refusal and the
// preview's revenue rest. Lines keep recipe positions, not names alone, so the preview needs the
// data the file was read against, with its recipes unmoved.
bool isWholeNumber(const QString& text) {
    // Deliberately wider than what `readPortions` takes: "0" or "-5" in the first line makes it a
    // sale with a problem, not a header that is skipped silently.
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    return whole.match(text).hasMatch();
}

// A date as dd.mm.yyyy (or the short forms a date field takes) or as yyyy-mm-dd, within the days the program
// works with.
std::optional<QDate> readDate(const QString& text) {
    const QDate iso = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    // A valid date in this form is decided here, so one outside the program's days is refused
    // without being tried as a typed date.
    if (iso.isValid())
        return iso >= firstDay() && iso <= lastDay() ? std::optional(iso) : std::nullopt;
    return typedDate(text, QLocale(QLocale::German, QLocale::Germany));
}

// The portions of a line: a whole number from 1 to 100000000, else 0.
int readPortions(const QString& text) {
    // Nine digits at most keep `toInt` from overflowing, since 999999999 still fits an int; the
    // upper limit is checked afterwards.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return 0;
    const int portions = trimmed.toInt();
    return portions >= 1 && portions <= SalesImport::maxPortions ? portions : 0;
}

// Reads lines against the data.
class LineReader final {
public:
    explicit LineReader(const Datenbestand& daten) : daten_(daten), names_(daten) {}

    SalesImportLine read(int number, const QStringList& fields);

private:
    // Held by reference, so the data must outlive the reader and keep its recipes in place while
    // lines are read.
    const Datenbestand& daten_;
    RecipeNames names_;
};

SalesImportLine LineReader::read(int number, const QStringList& fields) {
    SalesImportLine line;
    line.number = number;
    // `value` gives an empty text for a field the line lacks, so a short line ends up with
    // problems instead of reading past the list.
    line.dateText = fields.value(0);
    line.recipeName = fields.value(1);
    line.portionsText = fields.value(2);

    QStringList problems;
    if (const std::optional<QDate> date = readDate(line.dateText))
        line.day = *date;
    else
        problems << QStringLiteral("Das Datum „%1“ ist kein Tag von 01.01.1900 bis 31.12.2199 in der Form TT.MM.JJJJ "
                                   "oder JJJJ-MM-TT.")
                        .arg(line.dateText);
    // Both negative results are dealt with before the number is used as a position in `rezepte`.
    line.recipe = names_.find(line.recipeName);
    if (line.recipe == RecipeNames::unknown)
        problems << QStringLiteral("Das Rezept „%1“ gibt es nicht.").arg(line.recipeName);
    else if (line.recipe == RecipeNames::ambiguous)
        problems << QStringLiteral("Es gibt mehrere Rezepte „%1“.").arg(line.recipeName);
    else if (daten_.rezepte[static_cast<std::uint32_t>(line.recipe)].archiviert)
        problems << archivedRecipeText(line.recipeName);
    line.portions = readPortions(line.portionsText);
    if (line.portions == 0)
        problems << QStringLiteral("Die Portionen „%1“ sind keine ganze Zahl von 1 bis %2.")
                        .arg(line.portionsText)
                        .arg(SalesImport::maxPortions);
    line.problem = problems.join(QLatin1Char(' '));
    // Must follow the joining of the problems, which `recordable` looks at; it also ensures that
    // the recipe is a valid position. Three portions at 4.50 give 13.50.
    if (line.recordable())
        line.gross = line.portions * daten_.rezepte[static_cast<std::uint32_t>(line.recipe)].vkbrutto;
    return line;
}

} // namespace

bool SalesImport::recordable() const {
    // True for an import without lines as well, so an empty file is not refused.
    return std::all_of(lines.cbegin(), lines.cend(), [](const SalesImportLine& l) { return l.recordable(); });
}

qsizetype SalesImport::recordableLines() const {
    return std::count_if(lines.cbegin(), lines.cend(), [](const SalesImportLine& l) { return l.recordable(); });
}

QStringList SalesImport::problems() const {
    QStringList result;
    for (const SalesImportLine& line : lines) {
        if (!line.recordable())
            result << QStringLiteral("Zeile %1: %2").arg(line.number).arg(line.problem);
    }
    return result;
}

QString SalesImport::refusal() const {
    const QStringList bad = problems();
    if (bad.isEmpty())
        return {};
    QString text = bad.size() == 1
                       ? QStringLiteral("Die Verkäufe wurden nicht importiert, denn eine Zeile kann nicht erfasst "
                                        "werden:\n")
                       : QStringLiteral("Die Verkäufe wurden nicht importiert, denn %1 Zeilen können nicht erfasst "
                                        "werden:\n")
                             .arg(bad.size());
    text += bad.join(QLatin1Char('\n'));
    if (!unknownNames.isEmpty()) {
        QStringList quoted;
        for (const QString& name : unknownNames)
            quoted << QStringLiteral("„%1“").arg(name);
        text += QStringLiteral("\nUnbekannte Rezepte: %1").arg(quoted.join(QStringLiteral(", ")));
    }
    return text;
}

SalesImport readSalesImport(QByteArrayView bytes, const Datenbestand& daten) {
    LineReader reader(daten);
    SalesImport import;
    QSet<QString> unknown;
    bool first = true;
    forEachCsvLine(bytes, [&](int number, const QStringList& fields) {
        // Only the first line delivered can be a header. One with fewer than three fields counts
        // as a header too, because its missing third field is read as empty.
        const bool header = first && !isWholeNumber(fields.value(2));
        first = false;
        if (header)
            return;
        import.lines.append(reader.read(number, fields));
        const SalesImportLine& line = import.lines.last();
        // The set answers whether a name was seen, while the list keeps the order. Names are
        // compared exactly, so "Suppe" and "suppe" are both listed.
        if (line.recipe == RecipeNames::unknown && !unknown.contains(line.recipeName)) {
            unknown.insert(line.recipeName);
            import.unknownNames << line.recipeName;
        }
    });
    return import;
}

TextTable salesImportTabelle(const SalesImport& import, const Datenbestand& daten, const QLocale& locale) {
    TextTable table;
    table.columns = {{QStringLiteral("Zeile"), 50, ColumnKind::Number},
                     {QStringLiteral("Datum"), 85, ColumnKind::Text},
                     {QStringLiteral("Rezept"), 240, ColumnKind::Text},
                     {QStringLiteral("Portionen"), 75, ColumnKind::Number},
                     {QStringLiteral("Umsatz brutto"), 100, ColumnKind::Number}};
    table.rows.reserve(import.lines.size());
    for (const SalesImportLine& line : import.lines) {
        // Holds for an archived recipe too: the row shows the recipe's stored name although the
        // line cannot be recorded.
        const bool matched = line.recipe >= 0;
        table.rows.append({QString::number(line.number),
                           line.day.isValid() ? shortDateText(line.day, locale) : line.dateText,
                           matched ? daten.rezepte[static_cast<std::uint32_t>(line.recipe)].name : line.recipeName,
                           line.portions > 0 ? QString::number(line.portions) : line.portionsText,
                           line.recordable() ? numbertext::fixed(line.gross, 2, locale) : QString()});
    }
    return table;
}

} // namespace tw
