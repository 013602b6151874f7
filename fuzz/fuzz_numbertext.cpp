// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: reading `read`, `readOr`, `readInt32`,
// `readInt64`, and what `fixed`, `general` and `rounded` promise about the texts they write.
//
// The input is a text (UTF-8). It is read in four locales (decimal separators ".", ",", "." and the Arabic
// "٫"); its first 8 bytes, when there are 8, are also taken as a double.
//
// Properties:
// - `read` accepts exactly blanks around an optional sign, digits with at most one decimal separator (at least
//   one digit), and an optional exponent (E or e, optional sign, digits); the value is the correctly rounded one
//   (checked against strtod); a value too large for a double gives nothing, one too small to tell from 0 is 0.
//   `readOr` gives the value or the fallback.
// - `readInt32` and `readInt64` accept exactly blanks around an optional sign and digits within their range.
// - For any finite double d:
//   - general(d) is the shortest text of d rounded to 15 significant digits: it reads back as that value (or as
//     nothing when that value is beyond the range of a double), has no trailing zeros and no separator for a
//     whole number, and is in exponent form exactly for values below 0.00001 in magnitude or with more than 15
//     digits before the separator;
//   - fixed(d, n) is that value rounded to n decimals with halves away from zero, with exactly n decimals, a "-"
//     only for a value that does not show as 0, in exponent form beyond 15 digits before the separator; it reads
//     back as rounded(d, n) and fixed of what it reads is the same text again.
//   A value that is not finite (NaN, ±infinity) is written as 0 in the form asked for (general "0", fixed(d, n)
//   as fixed(0, n)), never as "nan" or "inf"; rounded() gives it back unchanged.

#include "engine/text/numbertext.h"

#include "fuzzcheck.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

using tw::fuzz::shown;
namespace nt = tw::numbertext;

QString number(double value) {
    return QString::number(value, 'g', 17);
}

struct Locale {
    QLocale locale;
    QString separator;
    QRegularExpression numberForm;
};

Locale makeLocale(const QLocale& locale) {
    const QString sep = QRegularExpression::escape(locale.decimalPoint());
    return {
        locale, locale.decimalPoint(),
        QRegularExpression(QStringLiteral("^[+-]?(?:[0-9]+(?:%1[0-9]*)?|%1[0-9]+)(?:[eE][+-]?[0-9]+)?\\z").arg(sep))};
}

const Locale& localeAt(int i) {
    static const Locale locales[] = {
        makeLocale(QLocale::c()),
        makeLocale(QLocale(QLocale::German, QLocale::Germany)),
        makeLocale(QLocale(QLocale::English, QLocale::UnitedStates)),
        makeLocale(QLocale(QLocale::Arabic, QLocale::Egypt)),
    };
    return locales[i];
}
constexpr int localeCount = 4;

// The text with the locale's separator as "." for strtod (the fuzz process runs in the C locale).
std::string cText(const QString& text, const Locale& l) {
    QString c = text;
    c.replace(l.separator, QStringLiteral("."));
    return c.toStdString();
}

// What `read` must give for a text, from the form it accepts and the C library's correctly rounded strtod.
std::optional<double> referenceRead(const QString& text, const Locale& l) {
    const QString trimmed = text.trimmed();
    if (!l.numberForm.match(trimmed).hasMatch())
        return std::nullopt;
    const std::string c = cText(trimmed, l);
    char* end = nullptr;
    const double value = std::strtod(c.c_str(), &end);
    TW_FUZZ_CHECK(end == c.c_str() + c.size(), QStringLiteral("strtod stopped early in ") + shown(trimmed));
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// d rounded to 15 significant digits, as an exact decimal: digits and the power of ten of the first one.
struct Decimal15 {
    bool negative;
    std::string digits; // 15 digits, the first not 0
    int exponent;       // d ≈ digits[0].digits[1..] × 10^exponent
    double value;       // the nearest double, ±inf when beyond the range
};

Decimal15 decimal15(double d) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(d));
    const std::string text(buffer);
    const auto e = text.find('e');
    Decimal15 r;
    r.negative = std::signbit(d);
    r.digits = text.substr(0, 1) + text.substr(2, e - 2);
    r.exponent = std::atoi(text.c_str() + e + 1);
    r.value = std::strtod(buffer, nullptr) * (r.negative ? -1 : 1);
    return r;
}

// The text of the 15-digit value rounded to n decimals with halves away from zero ("." as separator), or the
// empty text where the value needs exponent form.
std::string referenceFixed(const Decimal15& x, int n) {
    if (x.exponent >= 15)
        return {};
    // All digits of |x| from 10^14 down to 10^−(n+1), as one whole number of 15 + n + 1 digits.
    std::string all(static_cast<std::size_t>(15 + n + 1), '0');
    for (std::size_t i = 0; i < x.digits.size(); ++i) {
        const int position = 14 - (x.exponent - static_cast<int>(i)); // index in `all`
        if (position >= 0 && position < static_cast<int>(all.size()))
            all[static_cast<std::size_t>(position)] = x.digits[i];
    }
    // Halves away from zero: up exactly when the first digit dropped is 5 or more.
    const bool up = all.back() >= '5';
    all.pop_back();
    if (up) {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<std::size_t>(i)] == '9')
            all[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            all.insert(all.begin(), '1');
        else
            ++all[static_cast<std::size_t>(i)];
    }
    std::string whole = all.substr(0, all.size() - static_cast<std::size_t>(n));
    const std::string decimals = all.substr(all.size() - static_cast<std::size_t>(n));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    const bool zero = all.find_first_not_of('0') == std::string::npos;
    std::string text = x.negative && !zero ? "-" : "";
    text += whole;
    if (n > 0)
        text += "." + decimals;
    return text;
}

// A value that is not finite is written as its replacement value 0, in the form asked for; rounded() keeps it.
void checkNonFinite(double d, int extraDecimals) {
    for (int i = 0; i < localeCount; ++i) {
        const Locale& l = localeAt(i);
        TW_FUZZ_CHECK(nt::general(d, l.locale) == QStringLiteral("0"),
                      QStringLiteral("general(%1) = %2").arg(number(d), shown(nt::general(d, l.locale))));
        for (const int n : {0, 2, 4, extraDecimals}) {
            const QString text = nt::fixed(d, n, l.locale);
            TW_FUZZ_CHECK(text == nt::fixed(0, n, l.locale),
                          QStringLiteral("fixed(%1, %2) = %3").arg(number(d)).arg(n).arg(shown(text)));
            TW_FUZZ_CHECK(nt::read(text, l.locale) == 0.0, shown(text));
        }
    }
    const double r = nt::rounded(d, 2);
    TW_FUZZ_CHECK(std::isnan(d) ? std::isnan(r) : r == d,
                  QStringLiteral("rounded(%1, 2) = %2").arg(number(d), number(r)));
}

void checkGeneral(double d, const Decimal15& x, const Locale& l) {
    const QString text = nt::general(d, l.locale);
    const std::optional<double> back = nt::read(text, l.locale);
    const auto where = [&] { return QStringLiteral("general(%1) = %2").arg(number(d), shown(text)); };
    if (d == 0) {
        TW_FUZZ_CHECK(text == QStringLiteral("0"), where());
        return;
    }
    if (std::isinf(x.value)) {
        TW_FUZZ_CHECK(!back, where()); // beyond the range of a double once rounded to 15 digits
    } else {
        TW_FUZZ_CHECK(back && *back == x.value, where() + QStringLiteral(" reads as ") + number(back.value_or(NAN)));
    }
    const bool exponentForm = std::fabs(d) < 0.00001 || x.exponent >= 15;
    TW_FUZZ_CHECK(text.contains(QLatin1Char('E')) == exponentForm, where());
    const QString mantissa = exponentForm ? text.left(text.indexOf(QLatin1Char('E'))) : text;
    if (mantissa.contains(l.separator))
        TW_FUZZ_CHECK(!mantissa.endsWith(QLatin1Char('0')), where() + QStringLiteral(": trailing zero"));
    else if (!exponentForm)
        TW_FUZZ_CHECK(x.value == std::trunc(x.value), where() + QStringLiteral(": fraction without separator"));
    if (!exponentForm && x.value == std::trunc(x.value))
        TW_FUZZ_CHECK(!text.contains(l.separator), where() + QStringLiteral(": separator in a whole number"));
}

void checkFixed(double d, const Decimal15& x, int n, const Locale& l) {
    const QString text = nt::fixed(d, n, l.locale);
    const auto where = [&] { return QStringLiteral("fixed(%1, %2) = %3").arg(number(d)).arg(n).arg(shown(text)); };
    if (d == 0) {
        TW_FUZZ_CHECK(
            text == (n > 0 ? QStringLiteral("0") + l.separator + QString(n, QLatin1Char('0')) : QStringLiteral("0")),
            where());
    } else if (x.exponent >= 15) {
        TW_FUZZ_CHECK(text == nt::general(d, l.locale), where() + QStringLiteral(": exponent form as general"));
    } else {
        const QString expected = QString::fromStdString(referenceFixed(x, n)).replace(QLatin1Char('.'), l.separator);
        TW_FUZZ_CHECK(text == expected, where() + QStringLiteral(", the reference gives ") + shown(expected));
    }

    const std::optional<double> back = nt::read(text, l.locale);
    if (!back) {
        TW_FUZZ_CHECK(std::isinf(x.value), where() + QStringLiteral(" does not read"));
        return;
    }
    TW_FUZZ_CHECK(*back == nt::rounded(d, n), where() + QStringLiteral(" reads other than rounded(): ") +
                                                  number(*back) + QStringLiteral(" against ") +
                                                  number(nt::rounded(d, n)));
    TW_FUZZ_CHECK(nt::fixed(*back, n, l.locale) == text,
                  where() + QStringLiteral(" read back and written gives ") + shown(nt::fixed(*back, n, l.locale)));
}

void checkWrittenTexts(double d, int extraDecimals) {
    if (!std::isfinite(d)) {
        checkNonFinite(d, extraDecimals);
        return;
    }
    const Decimal15 x = decimal15(d);
    for (int i = 0; i < localeCount; ++i) {
        const Locale& l = localeAt(i);
        checkGeneral(d, x, l);
        for (const int n : {0, 2, 4, extraDecimals})
            checkFixed(d, x, n, l);
    }
}

// What readInt32 and readInt64 must give: blanks around an optional sign and decimal digits, within range.
template <typename T> std::optional<T> referenceWhole(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]+\\z"));
    const QString trimmed = text.trimmed();
    if (!form.match(trimmed).hasMatch())
        return std::nullopt;
    errno = 0;
    const std::string c = trimmed.toStdString();
    const long long value = std::strtoll(c.c_str(), nullptr, 10);
    if (errno == ERANGE || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int extraDecimals = size > 0 ? data[size - 1] % 10 : 1;

    for (int i = 0; i < localeCount; ++i) {
        const Locale& l = localeAt(i);
        const std::optional<double> value = nt::read(text, l.locale);
        const std::optional<double> expected = referenceRead(text, l);
        TW_FUZZ_CHECK(value.has_value() == expected.has_value() && (!value || *value == *expected),
                      QStringLiteral("read(%1) in %2 gives %3, the reference %4")
                          .arg(shown(text), l.locale.name(), value ? number(*value) : QStringLiteral("nothing"),
                               expected ? number(*expected) : QStringLiteral("nothing")));
        TW_FUZZ_CHECK(nt::readOr(text, l.locale, 7.5) == value.value_or(7.5), shown(text));
        if (value)
            checkWrittenTexts(*value, extraDecimals);
    }

    const std::optional<std::int32_t> i32 = nt::readInt32(text);
    TW_FUZZ_CHECK(i32 == referenceWhole<std::int32_t>(text), QStringLiteral("readInt32(%1)").arg(shown(text)));
    const std::optional<std::int64_t> i64 = nt::readInt64(text);
    TW_FUZZ_CHECK(i64 == referenceWhole<std::int64_t>(text), QStringLiteral("readInt64(%1)").arg(shown(text)));

    if (size >= 8) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        const double d = std::bit_cast<double>(bits);
        checkWrittenTexts(d, extraDecimals);
        const auto whole = static_cast<std::int64_t>(bits);
        TW_FUZZ_CHECK(nt::readInt64(QString::number(whole)) == whole, QString::number(whole));
        TW_FUZZ_CHECK(nt::readInt32(QString::number(static_cast<std::int32_t>(bits))) ==
                          static_cast<std::int32_t>(bits),
                      QString::number(static_cast<std::int32_t>(bits)));
    }
    return 0;
}
