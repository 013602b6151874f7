// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/preisjeeinheit.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

#include <limits>

namespace tw {
namespace {

using testing::english;
using testing::german;

// Checks the text of a price per unit: price divided by amount, written with the locale's decimal
// separator and up to 15 significant digits. An amount of 0 and a quotient too large for a double
// both give "0".
TEST(PreisJeEinheit, GeneralQuotientOrZero) {
    EXPECT_EQ(preisJeEinheitText(2.5, 3, german()).toStdString(), "0,833333333333333");
    EXPECT_EQ(preisJeEinheitText(2.5, 3, english()).toStdString(), "0.833333333333333");
    EXPECT_EQ(preisJeEinheitText(12, 4, german()).toStdString(), "3");
    EXPECT_EQ(preisJeEinheitText(4.99, 0, german()).toStdString(), "0");
    EXPECT_EQ(preisJeEinheitText(0, 0, german()).toStdString(), "0");
    EXPECT_EQ(preisJeEinheitText(std::numeric_limits<double>::max(), 0.5, german()).toStdString(), "0");
}

} // namespace
} // namespace tw
