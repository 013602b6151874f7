// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tables/sorting.h"

#include "engine/text/numbertext.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace tw {

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

char16_t upperAZChar(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

// A cell the row does not have counts as empty text.
const QString& cell(const QStringList& row, int column) {
    static const QString empty;
    return column >= 0 && column < row.size() ? row[column] : empty;
}

// A number cell is read up to its first blank, so "12,50 €" reads as 12,5 and " 12" not at all.
std::optional<double> readNumberCell(const QString& text, const QLocale& locale) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return numbertext::read(QStringView(text).first(blank < 0 ? text.size() : blank), locale);
}

// Largest first when the direction is false; an unreadable number puts the first row after the second in
// either direction.
int compareNumbers(const std::optional<double>& a, const std::optional<double>& b, bool direction) {
    if (!a || !b)
        return 1;
    const int ascending = (*a > *b) - (*a < *b);
    return direction ? ascending : -ascending;
}

// Compares two texts already upper-cased in a–z. The empty text comes first, also where the collation would
// find it equal to a text of ignorable characters, so that the collation keys below agree in every case.
int collateUpper(const QCollator& collator, const QString& x, const QString& y) {
    if (x.isEmpty())
        return y.isEmpty() ? 0 : -1;
    if (y.isEmpty())
        return 1;
    return sign(collator.compare(x, y));
}

// Text columns: A to Z when the direction is false (the first row against the second), Z to A when true (the
// second against the first). Ties in the first column go to the third column, ties elsewhere to the first.
// `compareCells(x, y, c)` compares column c of rows x and y as text.
template <typename Row, typename CompareCells>
int compareTextRows(const Row& a, const Row& b, int column, bool direction, const CompareCells& compareCells) {
    const auto inDirection = [&](int c) { return direction ? compareCells(b, a, c) : compareCells(a, b, c); };
    const int result = inDirection(column);
    return result != 0 ? result : inDirection(column == 0 ? 2 : 0);
}

// One column of a table prepared for sorting: each row's cell upper-cased in a–z with its collation key, so
// that sorting compares keys instead of collating the same texts again and again.
class PreparedColumn final {
public:
    PreparedColumn(const TextTable& table, int column, const QCollator& collator, bool withKeys)
        : collator_(collator), withKeys_(withKeys) {
        upper_.reserve(static_cast<std::size_t>(table.rows.size()));
        for (const QStringList& row : table.rows)
            upper_.push_back(upperAZ(cell(row, column)));
        if (withKeys_) {
            keys_.reserve(upper_.size());
            for (const QString& text : upper_)
                keys_.push_back(collator_.sortKey(text));
        }
    }

    // The text comparison of rows x and y in this column.
    int compare(int x, int y) const {
        const QString& a = upper_[static_cast<std::size_t>(x)];
        const QString& b = upper_[static_cast<std::size_t>(y)];
        if (!withKeys_ || a.isEmpty() || b.isEmpty())
            return collateUpper(collator_, a, b);
        return sign(keys_[static_cast<std::size_t>(x)].compare(keys_[static_cast<std::size_t>(y)]));
    }

private:
    const QCollator& collator_;
    bool withKeys_;
    std::vector<QString> upper_;
    std::vector<QCollatorSortKey> keys_;
};

// Collation keys rank texts as the collator does, except for the C locale (keys of UTF-8 bytes against a
// comparison of UTF-16 code units) and a collator that could not be opened (empty keys). Those compare texts.
bool keysAgreeWithCollator(const QCollator& collator) {
    if (collator.locale().language() == QLocale::C)
        return false;
    return collator.sortKey(QStringLiteral("A")).compare(collator.sortKey(QStringLiteral("B"))) < 0;
}

// A stable bottom-up merge sort of the indices 0..n−1. It only ever asks `compare(x, y)` (positive: x after y)
// for two indices it holds, and its loops are bounded by n alone, so any answers leave every index exactly once.
template <typename Compare> QList<int> mergeSortIndices(int n, const Compare& compare) {
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> merged(order.size());
    for (std::size_t width = 1; width < order.size(); width *= 2) {
        for (std::size_t lo = 0; lo < order.size(); lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, order.size());
            const std::size_t hi = std::min(lo + 2 * width, order.size());
            std::size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi)
                merged[k++] = compare(order[i], order[j]) > 0 ? order[j++] : order[i++];
            while (i < mid)
                merged[k++] = order[i++];
            while (j < hi)
                merged[k++] = order[j++];
        }
        order.swap(merged);
    }
    return QList<int>(order.begin(), order.end());
}

// Whether `text` contains `needle` (already upper-cased in a–z) with the letters a–z of `text` taken as A–Z.
bool containsUpperAZ(QStringView text, QStringView needle) {
    const qsizetype n = needle.size();
    for (qsizetype start = 0; start + n <= text.size(); ++start) {
        qsizetype k = 0;
        while (k < n && upperAZChar(text[start + k].unicode()) == needle[k].unicode())
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

} // namespace

void SortState::click(int c) {
    if (c == column) {
        direction = !direction;
    } else {
        column = c;
        direction = false;
    }
}

QString upperAZ(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (upperAZChar(c) != c)
            text[i] = QChar(upperAZChar(c));
    }
    return text;
}

TextComparison::TextComparison(const QLocale& locale) : collator_(locale) {}

int TextComparison::compare(const QString& x, const QString& y) const {
    return collateUpper(collator_, upperAZ(x), upperAZ(y));
}

int compareRows(const QStringList& a, const QStringList& b, int column, ColumnKind kind, bool direction,
                const TextComparison& texts, const QLocale& locale) {
    if (kind == ColumnKind::Number)
        return compareNumbers(readNumberCell(cell(a, column), locale), readNumberCell(cell(b, column), locale),
                              direction);
    return compareTextRows(a, b, column, direction, [&](const QStringList& x, const QStringList& y, int c) {
        return texts.compare(cell(x, c), cell(y, c));
    });
}

QList<int> sortedOrder(const TextTable& table, const SortState& state, const QLocale& locale) {
    const int column = state.column;
    const bool direction = state.direction;
    const auto n = static_cast<int>(table.rows.size());
    const bool numbers =
        column >= 0 && column < table.columns.size() && table.columns[column].kind == ColumnKind::Number;

    if (numbers) {
        std::vector<std::optional<double>> values;
        values.reserve(static_cast<std::size_t>(n));
        for (const QStringList& row : table.rows)
            values.push_back(readNumberCell(cell(row, column), locale));
        return mergeSortIndices(n, [&](int x, int y) {
            return compareNumbers(values[static_cast<std::size_t>(x)], values[static_cast<std::size_t>(y)], direction);
        });
    }

    const QCollator collator(locale);
    const bool withKeys = keysAgreeWithCollator(collator);
    const int tieColumn = column == 0 ? 2 : 0;
    const PreparedColumn sortCells(table, column, collator, withKeys);
    const PreparedColumn tieCells(table, tieColumn, collator, withKeys);
    return mergeSortIndices(n, [&](int x, int y) {
        return compareTextRows(x, y, column, direction,
                               [&](int p, int q, int c) { return (c == column ? sortCells : tieCells).compare(p, q); });
    });
}

int searchRows(const TextTable& table, const QList<int>& order, const QString& text, int start) {
    if (text.isEmpty())
        return -1;
    const QString needle = upperAZ(text);
    for (qsizetype position = std::max(start, 0); position < order.size(); ++position) {
        const int row = order[position];
        if (row < 0 || row >= table.rows.size())
            continue;
        for (const QString& cellText : table.rows[row]) {
            if (containsUpperAZ(cellText, needle))
                return static_cast<int>(position);
        }
    }
    return -1;
}

} // namespace tw
