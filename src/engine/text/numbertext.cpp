// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

namespace tw::numbertext {

namespace {

// Converts between doubles and locale number texts by way of decimal digits. The writers, fixed
// and general, split a value with toDecimal and lay out its digits themselves, falling back to
// scientific for long numbers. In the other direction, read checks the text and rewrites it in
// ASCII for from_chars, and inLocale uses it to find out which separator a stored text has. The
// two directions meet in rounded, which writes with fixed and reads the text back.
constexpr int significantDigits = 15;

// A finite non-zero value as at most 15 significant digits (no trailing zeros) with the position of the
// decimal point: value = 0.digits × 10^point.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 12.5 has the digits 125 and point 2; 0.05 has the digit 5 and point −1.
    int point = 0;
};

Decimal toDecimal(double value) {
    char buffer[64];
    // One digit before the point and 14 after it make the 15 significant digits. This first
    // rounding turns the double nearest to 1.005, which lies slightly below it, into
    // 1.00500000000000, so that fixed later finds a 5 to round up.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    Decimal d;
    d.negative = std::signbit(value);
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    // Scientific form has one digit before the point and 0.digits has none, hence the + 1.
    d.point = std::stoi(text.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Needs at least one digit, so callers deal with zero beforehand. For 0.0000015 the digits are 15
// and the point is −5, which gives the exponent −6 and the text 1,5E-6.
QString scientific(const Decimal& d, const QString& separator) {
    QString text = d.negative ? QStringLiteral("-") : QString();
    text += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1)
        text += separator + QString::fromLatin1(d.digits.substr(1));
    const int exponent = d.point - 1;
    text += QLatin1Char('E');
    if (exponent < 0)
        text += QLatin1Char('-');
    text += QString::number(std::abs(exponent));
    return text;
}

// Whether a number beyond the range of a double is too small to tell from 0 rather than too large: whether its
// first significant digit, the exponent counted in, stands after the decimal point. `ascii` is the number as
// `read` passes it to from_chars: an optional "-", digits with an optional ".", an optional exponent.
bool tooSmall(std::string_view ascii) {
    const std::size_t e = std::min(ascii.find('e'), ascii.size());
    const std::string_view mantissa = ascii.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return true;
    // The power of ten of the first significant digit.
    std::int64_t power =
        first < point ? static_cast<std::int64_t>(point - first) - 1 : -static_cast<std::int64_t>(first - point);
    std::int64_t exponent = 0;
    bool negative = false;
    // The cap keeps an exponent of many digits from overflowing the integer.
    for (const char c : ascii.substr(std::min(e + 1, ascii.size()))) {
        if (c == '-')
            negative = true;
        else
            exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 1'000'000'000);
    }
    // 0.001e-400 has its first digit at power −3, and the sum −403 means too small; 1e400 sums to
    // 400, too large.
    power += negative ? -exponent : exponent;
    return power < 0;
}

} // namespace

QString fixed(double value, int decimals, const QLocale& locale) {
    const QString separator = locale.decimalPoint();
    // Zero must not reach toDecimal, which would strip all its digits and leave nothing to write.
    if (value == 0 || !std::isfinite(value))
        return decimals > 0 ? QStringLiteral("0") + separator + QString(decimals, QLatin1Char('0'))
                            : QStringLiteral("0");
    const Decimal d = toDecimal(value);
    // Tests the value after rounding to 15 digits, so 999999999999999.9 has become 1E15 here and
    // is written that way.
    if (d.point > significantDigits)
        return scientific(d, separator);

    // The digits of |value| × 10^decimals, rounded to a whole number with halves away from zero.
    std::string whole;
    // The number of digits up to the last wanted decimal. 1.005 with two decimals has the digits
    // 1005 and point 1, so 3 are kept: 100, and the next digit 5 raises it to 101. A negative
    // count means that the value lies below half of the last decimal and becomes zero.
    const int kept = d.point + decimals;
    if (kept >= 0) {
        whole = d.digits.substr(0, static_cast<std::size_t>(std::min<int>(kept, static_cast<int>(d.digits.size()))));
        whole.append(static_cast<std::size_t>(kept) - whole.size(), '0');
        const char next = kept < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(kept)] : '0';
        if (next >= '5') {
            int i = static_cast<int>(whole.size()) - 1;
            // Carries through nines: 9.995 keeps 999, which turns to 000 and gets a 1 in front,
            // giving 10,00. With no digit kept, as for 0.005, the loop is skipped and the inserted
            // 1 is the whole result.
            while (i >= 0 && whole[static_cast<std::size_t>(i)] == '9')
                whole[static_cast<std::size_t>(i--)] = '0';
            if (i < 0)
                whole.insert(whole.begin(), '1');
            else
                ++whole[static_cast<std::size_t>(i)];
        }
    }
    // Leaves at least one digit before the separator: a lone 5 with two decimals becomes 005 and
    // so 0,05.
    if (whole.size() < static_cast<std::size_t>(decimals) + 1)
        whole.insert(0, static_cast<std::size_t>(decimals) + 1 - whole.size(), '0');

    // A negative value that rounds to zero loses its sign, so −0.004 is written 0,00.
    const bool zero = whole.find_first_not_of('0') == std::string::npos;
    QString text = d.negative && !zero ? QStringLiteral("-") : QString();
    const std::size_t intDigits = whole.size() - static_cast<std::size_t>(decimals);
    text += QString::fromLatin1(whole.substr(0, intDigits));
    if (decimals > 0)
        text += separator + QString::fromLatin1(whole.substr(intDigits));
    return text;
}

QString general(double value, const QLocale& locale) {
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    const QString separator = locale.decimalPoint();
    const Decimal d = toDecimal(value);
    if (std::fabs(value) < 0.00001 || d.point > significantDigits)
        return scientific(d, separator);

    QString text = d.negative ? QStringLiteral("-") : QString();
    const auto digits = QString::fromLatin1(d.digits);
    // By the place of the point: 0.05 needs zeros after the separator, 1500 (digits 15, point 4)
    // needs zeros at its end, and 12.5 is split within its digits.
    if (d.point <= 0)
        text += QStringLiteral("0") + separator + QString(-d.point, QLatin1Char('0')) + digits;
    else if (d.point >= digits.size())
        text += digits + QString(d.point - digits.size(), QLatin1Char('0'));
    else
        text += digits.left(d.point) + separator + digits.mid(d.point);
    return text;
}

std::optional<double> read(QStringView text, const QLocale& locale) {
    text = text.trimmed();
    const QString separator = locale.decimalPoint();
    // The text as from_chars expects it: "." as separator and no leading plus, whatever the
    // locale.
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(text.size()));
    qsizetype i = 0;
    const auto n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    int mantissaDigits = 0;
    const auto takeDigits = [&](int& counted) {
        while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            ascii += static_cast<char>(text[i].unicode());
            ++counted;
            ++i;
        }
    };
    takeDigits(mantissaDigits);
    if (!separator.isEmpty() && text.mid(i).startsWith(separator)) {
        ascii += '.';
        i += separator.size();
        takeDigits(mantissaDigits);
    }
    // Digits on one side of the separator are enough, so ",5" and "5," both read, but a lone sign
    // or separator does not.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            // A plus is dropped here too, because tooSmall takes every exponent character but the
            // minus for a digit.
            if (text[i] == QLatin1Char('-'))
                ascii += '-';
            ++i;
        }
        int exponentDigits = 0;
        takeDigits(exponentDigits);
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Refuses anything left over, thousands separators included: in German "1.351,54" stops at the
    // point.
    if (i != n)
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (end != ascii.data() + ascii.size())
        return std::nullopt;
    // from_chars reports overflow and underflow with the same error, so the text itself has to
    // tell them apart.
    if (error == std::errc::result_out_of_range)
        return tooSmall(ascii) ? std::optional<double>(0.0) : std::nullopt;
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double readOr(QStringView text, const QLocale& locale, double fallback) {
    return read(text, locale).value_or(fallback);
}

QString inLocale(QStringView stored, const QLocale& locale) {
    if (read(stored, locale))
        return stored.toString();
    const QString separator = locale.decimalPoint();
    for (const QLatin1Char other : {QLatin1Char(','), QLatin1Char('.')}) {
        if (separator == other)
            continue;
        // These locales only supply the separator for read. In German a stored "2.50" fails above,
        // reads with the C locale and is returned as "2,50", its last zero kept.
        const QLocale otherLocale = other == QLatin1Char(',') ? QLocale(QLocale::German) : QLocale::c();
        if (read(stored, otherLocale)) {
            QString written = stored.toString();
            written.replace(other, separator);
            return written;
        }
    }
    return stored.toString();
}

namespace {

// Reads a whole text as a signed whole number of type T (blanks around it allowed).
template <typename T> std::optional<T> readWhole(QStringView text) {
    text = text.trimmed();
    const QByteArray ascii = text.toLatin1();
    const char* begin = ascii.constData();
    const char* end = begin + ascii.size();
    if (begin != end && *begin == '+') {
        ++begin;
        // from_chars takes no plus, so it was skipped above; without this check "+-5" would then
        // read as −5.
        if (begin != end && *begin == '-')
            return std::nullopt;
    }
    T value = 0;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    // Empty text, trailing characters and numbers outside the range of T all give nothing;
    // 2147483648 is no 32-bit value.
    if (error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::int32_t> readInt32(QStringView text) {
    return readWhole<std::int32_t>(text);
}

std::optional<std::int64_t> readInt64(QStringView text) {
    return readWhole<std::int64_t>(text);
}

double rounded(double value, int decimals) {
    // Must come before fixed, which would write such a value as 0.
    if (!std::isfinite(value))
        return value;
    // Writing and reading share one locale, so the separators agree.
    const QLocale c = QLocale::c();
    return read(fixed(value, decimals, c), c).value_or(value);
}

} // namespace tw::numbertext
