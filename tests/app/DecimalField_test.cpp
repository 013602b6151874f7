/*
 * Checks how the two number fields turn values into text and typed text into values: rounding,
 * separators, stepping, bounds and the moment a text is rewritten. Values are set in code or typed
 * with simulated keys. Text and value are compared separately, since they can differ while the
 * user types.
 */
#include "app/DecimalField.h"
#include "support/testdata.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace tw::testing {
namespace {

TEST(DecimalFieldTest, ShowsWhatTheProgramStoresWithItsDecimals) {
    struct Case {
        int decimals;
        double value;
        const char* shown;
        double delivered;
    };
    // Halves are rounded by their decimal notation: 1.005 is stored in binary slightly below that
    // and still gives 1,01, and 12.5 gives 13. A negative value that rounds to zero loses its
    // sign.
    const Case cases[] = {
        {2, 7.1234, "7,12", 7.12},      {2, -250.5, "-250,50", -250.5}, {2, 1e9, "1000000000,00", 1e9},
        {2, 0.005, "0,01", 0.01},       {2, 1.005, "1,01", 1.01},       {4, 1.00005, "1,0001", 1.0001},
        {4, 9.87654, "9,8765", 9.8765}, {4, -0.00001, "0,0000", 0},     {0, 12.5, "13", 13},
    };
    for (const Case& c : cases) {
        DecimalField field(c.decimals, german());
        field.setValue(c.value);
        EXPECT_EQ(field.text(), c.shown) << c.value;
        EXPECT_DOUBLE_EQ(field.value(), c.delivered) << c.value;
    }
    DecimalField english(2, testing::english());
    english.setValue(7.5);
    EXPECT_EQ(english.text(), "7.50");
}

TEST(DecimalFieldTest, StepsByOneWithoutLimitsAndTakesWhatIsTyped) {
    DecimalField field(2, german());
    field.show();
    EXPECT_EQ(field.minimum(), std::numeric_limits<double>::lowest());
    EXPECT_EQ(field.maximum(), std::numeric_limits<double>::max());
    QSignalSpy changes(&field, &DecimalField::valueChanged);

    field.setValue(-0.5);
    field.stepDown();
    EXPECT_DOUBLE_EQ(field.value(), -1.5);
    EXPECT_EQ(field.text(), "-1,50");

    field.selectAll();
    // While typing, the text keeps its third decimal but value() is already rounded.
    QTest::keyClicks(&field, QStringLiteral("12,555"));
    EXPECT_DOUBLE_EQ(field.value(), 12.56) << "the value is what the field will show";
    QTest::keyClicks(&field, QStringLiteral("x."));
    EXPECT_EQ(field.text(), "12,555") << "letters and a second separator are refused";
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_DOUBLE_EQ(field.value(), 12.56) << "an empty text keeps the last value";
    // Emitted by hand, so the test need not move the focus.
    emit field.editingFinished();
    EXPECT_EQ(field.text(), "12,56") << "leaving the field shows the value with its decimals";
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_DOUBLE_EQ(changes.last().at(0).toDouble(), 12.56);
    EXPECT_LT(field.sizeHint().width(), 200) << "sized for everyday values";
}

TEST(WholeNumberFieldTest, HoldsCountsBeyondThirtyTwoBitsWithinItsBounds) {
    // The upper bound lies above 4294967296, the range of 32 bits, so a count held in such an
    // integer would fail here.
    WholeNumberField field(1, 10000000000., german());
    field.show();
    EXPECT_DOUBLE_EQ(field.value(), 1) << "a value below the bounds is raised to the lower bound";
    field.setValue(10000000000.);
    EXPECT_EQ(field.text(), "10000000000");
    field.stepUp();
    EXPECT_EQ(field.text(), "10000000000");
    field.setValue(0);
    EXPECT_EQ(field.text(), "1");

    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("4000000000"));
    EXPECT_DOUBLE_EQ(field.value(), 4e9);
    field.selectAll();
    // The 2 is accepted, while the comma and the minus are dropped key by key.
    QTest::keyClicks(&field, QStringLiteral("2,-"));
    EXPECT_EQ(field.text(), "2") << "no separator and no sign in a whole-number field from 1";
    field.selectAll();
    // 0 lies below the bound 1, so the value typed before, 2, remains.
    QTest::keyClicks(&field, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(field.value(), 2) << "a value outside the bounds is not taken";
}

} // namespace
} // namespace tw::testing
