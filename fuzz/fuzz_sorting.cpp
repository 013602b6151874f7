// SPDX-License-Identifier: GPL-3.0-or-later
// Column sorting and list search: a random table of texts, sorted by a random
// column and direction with `sortedOrder` and searched with `searchRows`.
//
// Properties:
// - The order holds every row exactly once, whatever the comparison answers (unreadable numbers answer 1 both
//   ways).
// - Where the comparison is an ordering (a text column, or a number column whose cells all read), neighbours in
//   the order are in order under `compareRows`, the comparison the lists use (`sortedOrder` compares collation
//   keys instead), and rows that compare equal keep their table order: the merge sort is stable.
// - A search finds the first position from its start whose row has a cell containing the text, a–z without regard
//   to case, or −1.

#include "engine/tables/sorting.h"

#include "fuzzcheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

using tw::ColumnKind;
using tw::fuzz::shown;

struct Locale {
    QLocale locale;
    std::unique_ptr<tw::TextComparison> texts;
};

const Locale& localeAt(int i) {
    static const Locale locales[] = {
        {QLocale(QLocale::German, QLocale::Germany),
         std::make_unique<tw::TextComparison>(QLocale(QLocale::German, QLocale::Germany))},
        {QLocale(QLocale::English, QLocale::UnitedStates),
         std::make_unique<tw::TextComparison>(QLocale(QLocale::English, QLocale::UnitedStates))},
        {QLocale::c(), std::make_unique<tw::TextComparison>(QLocale::c())},
        {QLocale(QLocale::Swedish, QLocale::Sweden),
         std::make_unique<tw::TextComparison>(QLocale(QLocale::Swedish, QLocale::Sweden))},
    };
    return locales[i];
}

// Pieces that make the comparisons interesting: cases, umlauts and other letters the collation ranks, blanks,
// and the parts of numbers in both separators.
const char16_t* const pieces[] = {u"a",      u"A",      u"\u00E4", u"\u00C4", u"b",  u"B",      u"\u00DF", u"ss",
                                  u"z",      u"Z",      u" ",      u"-",      u"1",  u"9",      u"0",      u",",
                                  u".",      u"E",      u"e",      u"12,5",   u"10", u"\u00E9", u"\u00D8", u"o",
                                  u"\u00D6", u"\u20AC", u"\u00AD", u"+",      u"\t", u"'"};
constexpr int pieceCount = sizeof pieces / sizeof pieces[0];

QString randomCell(FuzzedDataProvider& in) {
    QString text;
    const int length = in.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < length; ++i) {
        const int choice = in.ConsumeIntegralInRange(0, pieceCount); // the last choice: any UTF-16 unit
        if (choice == pieceCount)
            text += QChar(in.ConsumeIntegral<std::uint16_t>());
        else
            text += QString::fromUtf16(pieces[choice]);
    }
    return text;
}

// The letters a–z as A–Z, every other character as it is.
QString upperAZOnly(QString text) {
    for (QChar& ch : text) {
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            ch = QChar(ch.unicode() - 0x20);
    }
    return text;
}

// Whether a cell of `text` holds `needle`, the letters a–z of both taken as A–Z.
bool containsAZ(const QString& text, const QString& needle) {
    return upperAZOnly(text).contains(upperAZOnly(needle), Qt::CaseSensitive);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const Locale& l = localeAt(in.ConsumeIntegralInRange(0, 3));

    tw::TextTable table;
    const int columns = in.ConsumeIntegralInRange(1, 5);
    for (int c = 0; c < columns; ++c)
        table.columns.append({QStringLiteral("Spalte"), 75, in.ConsumeBool() ? ColumnKind::Number : ColumnKind::Text});
    const tw::SortState state{in.ConsumeIntegralInRange(-1, columns + 1), in.ConsumeBool()};
    const QString needle = randomCell(in);
    const int start = in.ConsumeIntegralInRange(-1, 40);

    while (in.remaining_bytes() > 0 && table.rows.size() < 300) {
        QStringList row;
        const int cells = in.ConsumeIntegralInRange(0, columns + 1);
        for (int c = 0; c < cells; ++c)
            row << randomCell(in);
        table.rows << row;
    }
    const auto n = static_cast<int>(table.rows.size());

    const QList<int> order = tw::sortedOrder(table, state, l.locale);
    QList<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    TW_FUZZ_CHECK(sorted.size() == n, QStringLiteral("%1 positions for %2 rows").arg(sorted.size()).arg(n));
    for (int i = 0; i < n; ++i)
        TW_FUZZ_CHECK(sorted[i] == i, QStringLiteral("row %1 is missing or twice").arg(i));

    const ColumnKind kind =
        state.column >= 0 && state.column < columns ? table.columns[state.column].kind : ColumnKind::Text;
    const auto compare = [&](int a, int b) {
        return tw::compareRows(table.rows[a], table.rows[b], state.column, kind, state.direction, *l.texts, l.locale);
    };
    // An unreadable number compares as 1 even with itself; then the comparison is no ordering.
    bool ordering = true;
    for (int r = 0; r < n && ordering; ++r)
        ordering = compare(r, r) == 0;
    if (ordering) {
        for (int k = 0; k + 1 < n; ++k) {
            const int a = order[k];
            const int b = order[k + 1];
            const int result = compare(a, b);
            const auto where = [&] {
                return QStringLiteral("column %1 direction %2 in %3: row %4 ")
                           .arg(state.column)
                           .arg(state.direction)
                           .arg(l.locale.name())
                           .arg(a) +
                       shown(table.rows[a].join(QLatin1Char('|'))) + QStringLiteral(" before row %1 ").arg(b) +
                       shown(table.rows[b].join(QLatin1Char('|')));
            };
            TW_FUZZ_CHECK(result <= 0, where() + QStringLiteral(" compares %1").arg(result));
            TW_FUZZ_CHECK(result != 0 || a < b, where() + QStringLiteral(": equal rows out of table order"));
        }
    }

    const int found = tw::searchRows(table, order, needle, start);
    int expected = -1;
    if (!needle.isEmpty()) {
        for (int position = std::max(start, 0); position < n && expected < 0; ++position) {
            for (const QString& cell : table.rows[order[position]]) {
                if (containsAZ(cell, needle)) {
                    expected = position;
                    break;
                }
            }
        }
    }
    TW_FUZZ_CHECK(found == expected,
                  QStringLiteral("search from %1 finds %2, expected %3 for ").arg(start).arg(found).arg(expected) +
                      shown(needle));
    return 0;
}
