// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/amounttext.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Compares two ways of writing an amount with two decimals: betrag() marks a negative with the
// ASCII hyphen and leaves a positive bare, while mitVorzeichen() writes "+" or the true minus sign
// U+2212.
TEST(AmountText, GroupsThousandsAndSignsAmounts) {
    struct Fall {
        double wert;
        const char* betrag;
        const char* mitVorzeichen;
    };
    // The sign follows the rounded value: -0.004 becomes 0,00 without one. Halves go away from
    // zero, so -1351.535 gives 1.351,54.
    const QList<Fall> faelle = {
        {0, "0,00", "0,00"},
        {-0.004, "0,00", "0,00"},
        {308.24, "308,24", "+308,24"},
        {-1351.535, "-1.351,54", "−1.351,54"},
        {999.995, "1.000,00", "+1.000,00"},
        {-123456789.5, "-123.456.789,50", "−123.456.789,50"},
        {100, "100,00", "+100,00"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(amounttext::betrag(f.wert, testing::german()), QString::fromUtf8(f.betrag)) << f.wert;
        EXPECT_EQ(amounttext::mitVorzeichen(f.wert, testing::german()), QString::fromUtf8(f.mitVorzeichen)) << f.wert;
    }
    EXPECT_EQ(amounttext::mitVorzeichen(-1351.54, testing::english()), QString::fromUtf8("−1,351.54"));
}

} // namespace
} // namespace tw
