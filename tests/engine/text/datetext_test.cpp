// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/datetext.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Pins the short date to a four-digit year while the order, separator and zero padding follow the
// locale: 5 March is "05.03." in German but "3/5/" in English.
TEST(DateText, ShortDatesShowFourDigitYearsInTheLocaleOrder) {
    EXPECT_EQ(shortDateFormat(german()), "dd.MM.yyyy");
    EXPECT_EQ(shortDateFormat(english()), "M/d/yyyy");
    EXPECT_EQ(shortDateText(QDate(2024, 3, 5), german()), "05.03.2024");
    EXPECT_EQ(shortDateText(QDate(2024, 3, 5), english()), "3/5/2024");
}

} // namespace
} // namespace tw::testing
