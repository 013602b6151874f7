// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/numbertext.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tw {
namespace {

using testing::english;
using testing::german;

// Exercises the conversion between numbers and locale text in both directions. fixed() writes a
// set number of decimals and general() the shortest form, both limited to fifteen significant
// digits, while read() and readInt32() turn text back into an optional that is empty for anything
// unreadable. rounded() stays in doubles and needs no locale. The tables give the expected texts,
// and the round-trip test feeds the writer's output to the reader.
struct FixedCase {
    double value;
    int decimals;
    const char* de;
    const char* en;
};

// 1.005 is stored as a double slightly below 1.005, so rounding it directly to two decimals would
// give 1.00. Rounding to fifteen significant digits first restores 1.005, and the half then goes
// away from zero to 1.01.
TEST(NumberText, FixedRoundsFifteenDigitsThenHalvesAwayFromZero) {
    // A result that rounds to zero loses its minus sign, as -0.001 does. From 1e15 on the value is
    // written with an exponent and the requested decimals no longer apply: 1e15 with two decimals
    // is "1E15".
    const FixedCase cases[] = {
        {1.005, 2, "1,01", "1.01"},
        {-1.005, 2, "-1,01", "-1.01"},
        {2.675, 2, "2,68", "2.68"},
        {0, 2, "0,00", "0.00"},
        {0, 4, "0,0000", "0.0000"},
        {-0.001, 2, "0,00", "0.00"},
        {0.005, 2, "0,01", "0.01"},
        {0.0049, 2, "0,00", "0.00"},
        {9.99995, 4, "10,0000", "10.0000"},
        {208.0 / 30.0, 4, "6,9333", "6.9333"},
        {990.0 / 119.0, 4, "8,3193", "8.3193"},
        {12, 2, "12,00", "12.00"},
        {123456789012.345, 2, "123456789012,35", "123456789012.35"},
        {1e15, 2, "1E15", "1E15"},
        {-2.5e20, 4, "-2,5E20", "-2.5E20"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(numbertext::fixed(c.value, c.decimals, german()), QString::fromUtf8(c.de)) << c.value;
        EXPECT_EQ(numbertext::fixed(c.value, c.decimals, english()), QString::fromUtf8(c.en)) << c.value;
    }
}

// Fifteen digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and comes out as
// "0,3". A whole number of fifteen digits is written out, but 1234567890123456 has sixteen and
// becomes 1,23456789012346E15.
TEST(NumberText, GeneralIsShortestWithFifteenSignificantDigits) {
    const struct {
        double value;
        const char* de;
    } cases[] = {
        {12, "12"},
        {12.5, "12,5"},
        {2.5 / 3, "0,833333333333333"},
        {0.1 + 0.2, "0,3"},
        {-4.5, "-4,5"},
        {0, "0"},
        {0.00001, "0,00001"},
        {0.0000015, "1,5E-6"},
        {1e-7, "1E-7"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1,23456789012346E15"},
        {1e20, "1E20"},
        {0.12000000000000002, "0,12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbertext::general(c.value, german()), QString::fromUtf8(c.de)) << c.value;
    EXPECT_EQ(numbertext::general(2.5 / 3, english()), QStringLiteral("0.833333333333333"));
}

// Outer blanks, a leading sign, a missing digit before the decimal separator and an exponent in
// either case are accepted. Group separators are not, so "1.000,5" is refused rather than read as
// 1000.5.
TEST(NumberText, ReadsLocaleNumbersAndRejectsEverythingElse) {
    EXPECT_EQ(numbertext::read(u"12,5", german()), 12.5);
    EXPECT_EQ(numbertext::read(u"  -3,25 ", german()), -3.25);
    EXPECT_EQ(numbertext::read(u"+7", german()), 7.0);
    EXPECT_EQ(numbertext::read(u"1,5E-6", german()), 1.5e-6);
    EXPECT_EQ(numbertext::read(u"2e3", german()), 2000.0);
    EXPECT_EQ(numbertext::read(u",5", german()), 0.5);
    EXPECT_EQ(numbertext::read(u"12.5", english()), 12.5);
    // Too small a value reads as 0, whereas too large a one, 1E400 below, is refused.
    EXPECT_EQ(numbertext::read(u"1E-400", german()), 0.0);
    for (const char16_t* bad :
         {u"", u" ", u"8.00", u"1.000,5", u"abc", u"12,50 €", u"1E", u"--1", u",", u"1E400", u"inf", u"nan", u"0x10"})
        EXPECT_FALSE(numbertext::read(bad, german()).has_value()) << QString::fromUtf16(bad).toStdString();
    // The comma groups digits in English; dropping it would silently turn 12,5 into 125.
    EXPECT_FALSE(numbertext::read(u"12,5", english()).has_value());
}

// Neither the exponent nor the digit count alone decides whether a text is in range; only the two
// together do.
TEST(NumberText, BeyondTheRangeGoesByTheValueNotByTheSignOfTheExponent) {
    // 1 and 310 zeros, times 10^-1, is 1E309: too large for a double, although its exponent is negative.
    EXPECT_FALSE(numbertext::read(QStringLiteral("1") + QString(310, u'0') + QStringLiteral("E-1"), german()));
    // 0,(324 zeros)1 is 1E-325: too small to tell from 0, with a positive exponent or with none.
    const QString tiny = QStringLiteral("0,") + QString(324, u'0') + QStringLiteral("1");
    EXPECT_EQ(numbertext::read(tiny, german()), 0.0);
    // 1E-325 times 10 is 1E-324, still less than half the smallest double above zero (about
    // 4.9E-324), so it rounds to 0.
    EXPECT_EQ(numbertext::read(tiny + QStringLiteral("E1"), german()), 0.0);
    // Here the digits alone would overflow and the exponent alone would underflow, yet 10^310
    // times 10^-320 is an ordinary 10^-10.
    EXPECT_EQ(numbertext::read(QStringLiteral("1") + QString(310, u'0') + QStringLiteral("E-320"), german()), 1e-10);
}

// These values have far fewer than fifteen significant digits, so general() loses nothing that
// read() would need. The optional is dereferenced directly, which requires that each text is
// readable.
TEST(NumberText, RoundTripsThroughItsOwnTexts) {
    for (double v : {0.1, 0.3, 123.456, -99.995, 1e-9, 7.1234, 1e18})
        EXPECT_DOUBLE_EQ(*numbertext::read(numbertext::general(v, german()), german()), v);
    EXPECT_EQ(numbertext::rounded(7.1234, 2), 7.12);
    EXPECT_EQ(numbertext::rounded(2.675, 2), 2.68);
}

// A value that is not finite takes the replacement value 0 of the program's arithmetic faults: it is written as 0
// in the form asked for, never as "nan" or "inf", in every locale and with every number of decimals.
TEST(NumberText, WritesValuesThatAreNotFiniteAsZero) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int decimals;
        const char* fixedDe;
        const char* fixedEn;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 2, "0,00", "0.00"},
        {-std::numeric_limits<double>::quiet_NaN(), 2, "0,00", "0.00"},
        {std::numeric_limits<double>::signaling_NaN(), 4, "0,0000", "0.0000"},
        {inf, 2, "0,00", "0.00"},
        {-inf, 2, "0,00", "0.00"},
        {inf, 0, "0", "0"},
        {-inf, 10, "0,0000000000", "0.0000000000"},
        {std::numeric_limits<double>::max() * 2, 4, "0,0000", "0.0000"}, // an overflow
        {inf - inf, 2, "0,00", "0.00"},                                  // an invalid operation
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbertext::fixed(c.value, c.decimals, german()), QString::fromUtf8(c.fixedDe)) << c.value;
        EXPECT_EQ(numbertext::fixed(c.value, c.decimals, english()), QString::fromUtf8(c.fixedEn)) << c.value;
        EXPECT_EQ(numbertext::general(c.value, german()), QStringLiteral("0")) << c.value;
        EXPECT_EQ(numbertext::general(c.value, english()), QStringLiteral("0")) << c.value;
        // The written zero is readable again; a text such as "nan" or "inf" would be refused by
        // read().
        EXPECT_EQ(numbertext::read(numbertext::fixed(c.value, c.decimals, german()), german()), 0.0) << c.value;
    }
    // rounded() keeps what it is given, so the rates of a data file pass through unchanged.
    EXPECT_TRUE(std::isnan(numbertext::rounded(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(numbertext::rounded(-inf, 2), -inf);
}

// The whole text must be one signed number within 32 bits: 2147483648 is one more than the largest
// int32 and is refused, not wrapped to a negative.
TEST(NumberText, ReadsWholeNumbers) {
    EXPECT_EQ(numbertext::readInt32(u" 42 "), 42);
    EXPECT_EQ(numbertext::readInt32(u"-7"), -7);
    EXPECT_EQ(numbertext::readInt32(u"+7"), 7);
    for (const char16_t* bad : {u"", u"1,5", u"2147483648", u"x", u"+-1", u"10000000000"})
        EXPECT_FALSE(numbertext::readInt32(bad).has_value());
}

} // namespace
} // namespace tw
