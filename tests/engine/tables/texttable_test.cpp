// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tables/texttable.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Looks up a row's number in two steps: nrColumn() finds the index of the column captioned "Nr",
// or -1, and recordNr() parses the cell at that index, giving 0 where no number can be read.
TEST(TextTable, NrIsReadFromTheColumnCaptionedNrAndIsZeroWhenUnreadable) {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150}, {QStringLiteral("Nr"), 0}, {QStringLiteral("Gewichtsverlust"), 0}};
    ASSERT_EQ(table.nrColumn(), 1);
    EXPECT_EQ(TextTable().nrColumn(), -1);

    // Blanks around the digits are ignored; "2,5" is not whole and 99999999999 exceeds an int, so
    // both give 0.
    const struct {
        QString cell;
        int nr;
    } cases[] = {{"17", 17}, {" 3 ", 3}, {"", 0}, {"x", 0}, {"2,5", 0}, {"99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(recordNr({QStringLiteral("Mehl"), c.cell, QStringLiteral("0")}, table.nrColumn()), c.nr)
            << c.cell.toStdString();
    EXPECT_EQ(recordNr({QStringLiteral("Mehl")}, 1), 0) << "a missing cell";
}

} // namespace
} // namespace tw
