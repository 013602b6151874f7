// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testdata.h"
#include "ui/kit/DecimalField.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tw::testing {
namespace {

// Checks the number fields through what they show, the value they deliver and the signals they
// send, whether the number comes from the program, the keyboard, the clipboard or the
// accessibility interface. While a field is edited, its text stays as entered and its value is
// already rounded; leaving the field rewrites the text from the value. A text that cannot be read
// counts as 0, raised to the lower bound if need be, while a number outside the bounds leaves the
// value as it was. Most tests emit editingFinished themselves to stand for leaving the field, so
// no focus has to move.
TEST(DecimalFieldTest, ShowsWhatTheProgramStoresWithItsDecimals) {
    struct Case {
        int decimals;
        double value;
        const char* shown;
        // What value() gives back: the number as rounded for display, not the one that was set.
        double delivered;
    };
    // Halves are rounded away from zero on the decimal digits: 1.005 is stored as a double
    // slightly below 1.005 and still has to show 1,01, and 12.5 gives 13, not the even 12. A
    // negative number that rounds to 0 loses its sign, and large numbers get no thousands
    // separators.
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
    // The variable hides the function of the same name, so the function has to be called with its
    // namespace.
    DecimalField english(2, testing::english());
    english.setValue(7.5);
    EXPECT_EQ(english.text(), "7.50");
}

TEST(DecimalFieldTest, StepsByOneWithoutLimitsAndTakesWhatIsTyped) {
    DecimalField field(2, german());
    field.show();
    // Qt's own double spin box starts with a range of 0 to 99.99, which would cut off negative and
    // large values.
    EXPECT_EQ(field.minimum(), std::numeric_limits<double>::lowest());
    EXPECT_EQ(field.maximum(), std::numeric_limits<double>::max());
    QSignalSpy changes(&field, &DecimalField::valueChanged);

    field.setValue(-0.5);
    field.stepDown();
    EXPECT_DOUBLE_EQ(field.value(), -1.5);
    EXPECT_EQ(field.text(), "-1,50");

    field.selectAll();
    // The text keeps its three decimals while it is edited, but the value is already the rounded
    // 12.56.
    QTest::keyClicks(&field, QStringLiteral("12,555"));
    EXPECT_DOUBLE_EQ(field.value(), 12.56) << "the value is what the field will show";
    // The point would count as a separator, and the text already has one, so it is refused like
    // the x.
    QTest::keyClicks(&field, QStringLiteral("x."));
    EXPECT_EQ(field.text(), "12,555") << "letters and a second separator are refused";
    emit field.editingFinished();
    EXPECT_EQ(field.text(), "12,56") << "leaving the field shows the value with its decimals";
    ASSERT_FALSE(changes.isEmpty());
    // The last signal carries the rounded value, the same one that is shown after leaving the
    // field.
    EXPECT_DOUBLE_EQ(changes.last().at(0).toDouble(), 12.56);
    // A spin box is normally sized for the text of its limits, which here would be hundreds of
    // digits long.
    EXPECT_LT(field.sizeHint().width(), 200) << "sized for everyday values";
}

// Pastes `text` into the field as the user would, through the clipboard and Ctrl+V.
void paste(DecimalField& field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

// Replaces the field's text by typing or pasting `text`, then leaves the field.
enum class Entry { Typed, Pasted };
// Only enters the text. The callers emit editingFinished themselves, so that they can first check
// the text and the value during editing. As the old text is selected, a refused paste leaves it
// standing.
void enter(DecimalField& field, Entry entry, const QString& text) {
    field.selectAll();
    if (entry == Entry::Typed)
        QTest::keyClicks(&field, text);
    else
        paste(field, text);
}

TEST(DecimalFieldTest, TakesPointAndCommaAsTheSeparatorAndRefusesWhatIsNoNumberAsAWhole) {
    // The separator is turned into that of the locale at once, but a missing digit is filled in
    // only on leaving: "-.5" is first "-,5" and then "-0,50". Typed input is judged key by key:
    // with "1e309" the text "1e30" is fine, the 9 would make the number infinite, and so 1e30
    // remains.
    const struct Case {
        Entry entry;
        const char* text;
        const char* whileEditing; // the field's text before it is left, as a command reads it
        double value;
        const char* shown; // the field's text once left
    } cases[] = {
        {Entry::Typed, "7.50", "7,50", 7.5, "7,50"},
        {Entry::Pasted, "7.50", "7,50", 7.5, "7,50"},
        {Entry::Typed, "7,50", "7,50", 7.5, "7,50"},
        {Entry::Pasted, "7,50", "7,50", 7.5, "7,50"},
        {Entry::Pasted, " 7,50\n", "7,50", 7.5, "7,50"},
        {Entry::Pasted, "-.5", "-,5", -0.5, "-0,50"},
        // A pasted text with a character that cannot belong to a number is refused as a whole: no 750.
        {Entry::Pasted, "7.50abc", "3,25", 3.25, "3,25"},
        {Entry::Pasted, "12 50", "3,25", 3.25, "3,25"},
        {Entry::Pasted, "1.000,50", "3,25", 3.25, "3,25"},
        {Entry::Pasted, "7,5€", "3,25", 3.25, "3,25"},
        // Typed, each key that cannot belong to the number does nothing, visibly.
        {Entry::Typed, "7.50abc", "7,50", 7.5, "7,50"},
        // The exponent form that the field writes itself is a number, not the digits 1308.
        {Entry::Pasted, "1e308", "1e308", 1e308, "1E308"},
        {Entry::Typed, "1e308", "1e308", 1e308, "1E308"},
        {Entry::Typed, "2,5E3", "2,5E3", 2500, "2500,00"},
        // A number too large to be finite is refused; typed, the key that would make it so does nothing.
        {Entry::Pasted, "1e309", "3,25", 3.25, "3,25"},
        {Entry::Pasted, "1,7976931348623157e308", "3,25", 3.25, "3,25"},
        {Entry::Typed, "1e309", "1e30", 1e30, "1E30"},
    };
    for (const Case& c : cases) {
        const std::string what = (c.entry == Entry::Typed ? "typed " : "pasted ") + std::string(c.text);
        DecimalField field(2, german());
        field.show();
        // The value that has to survive a refused text; no accepted case gives 3.25, so the two
        // cannot be confused.
        field.setValue(3.25);
        QSignalSpy changes(&field, &DecimalField::valueChanged);
        enter(field, c.entry, QString::fromUtf8(c.text));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.whileEditing)) << what;
        EXPECT_DOUBLE_EQ(field.value(), c.value) << what;
        // A refused text must send no signal, and an accepted one at least one.
        EXPECT_EQ(changes.isEmpty(), c.value == 3.25) << what;
        emit field.editingFinished();
        EXPECT_EQ(field.text(), QString::fromUtf8(c.shown)) << what;
        EXPECT_DOUBLE_EQ(field.value(), c.value) << what;
    }

    DecimalField english(2, testing::english());
    english.show();
    enter(english, Entry::Typed, QStringLiteral("7,50"));
    EXPECT_EQ(english.text(), "7.50") << "\",\" is a separator in every locale";
    EXPECT_DOUBLE_EQ(english.value(), 7.5);
    emit english.editingFinished();
    EXPECT_EQ(english.text(), "7.50");
    // The refused paste leaves the earlier 7.50, in a locale whose own separator is the point.
    enter(english, Entry::Pasted, QStringLiteral("7.50abc"));
    EXPECT_EQ(english.text(), "7.50");
}

TEST(DecimalFieldTest, ATextThatCannotBeReadIsZeroWithinTheBounds) {
    // An unfinished text is not read in part: "2,5E" gives 0 and not 2,5. With bounds of 5 to 100
    // the 0 is raised to 5.
    const struct Case {
        const char* what;
        int decimals;
        double minimum;
        double maximum;
        const char* typed; // after the old text was deleted
        double value;
        const char* shown; // once Enter is pressed
    } cases[] = {
        {"emptied", 2, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), "", 0, "0,00"},
        {"emptied amount", 10, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), "", 0,
         "0,0000000000"},
        {"a lone sign", 2, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), "-", 0, "0,00"},
        {"an exponent without digits", 2, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
         "2,5E", 0, "0,00"},
        {"emptied, bounded", 4, 5, 100, "", 5, "5,0000"},
    };
    for (const Case& c : cases) {
        DecimalField field(c.decimals, german());
        field.setRange(c.minimum, c.maximum);
        field.show();
        // Lies within the bounds of each case and differs from each result, so a change signal has
        // to follow.
        field.setValue(7.25);
        QSignalSpy changes(&field, &DecimalField::valueChanged);
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Delete);
        QTest::keyClicks(&field, QString::fromUtf8(c.typed));
        // The value is already 0, or the lower bound, while the field is still empty, so a command
        // that reads it before Enter does not get the deleted number.
        EXPECT_EQ(field.value(), c.value) << c.what;
        // Enter ends the editing, and only then is the text filled in again from the value.
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.text(), QString::fromUtf8(c.shown)) << c.what;
        EXPECT_EQ(field.value(), c.value) << c.what;
        ASSERT_FALSE(changes.isEmpty()) << c.what;
        EXPECT_EQ(changes.last().at(0).toDouble(), c.value) << c.what;
    }

    WholeNumberField count(1, 10000000000., german());
    count.show();
    count.setValue(12);
    count.selectAll();
    QTest::keyClick(&count, Qt::Key_Delete);
    EXPECT_EQ(count.value(), 1) << "0 raised to the lower bound";
    emit count.editingFinished();
    EXPECT_EQ(count.text(), "1");
}

// What screen readers and automation tools use: the field's editable-text and value interfaces (Qt gives the line
// edit inside a spin box no interface of its own).
TEST(DecimalFieldTest, TakesATextOrValueSetThroughTheAccessibilityInterfaceAsTyped) {
    DecimalField field(2, german());
    // The upper bound matters below, where an insertion makes a number beyond it.
    field.setRange(0, 1000);
    field.show();
    field.setValue(3.25);
    QSignalSpy changes(&field, &DecimalField::valueChanged);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    // The pointers are dereferenced from here on, so the test has to stop if one of them is
    // missing.
    ASSERT_TRUE(accessible && accessible->editableTextInterface() && accessible->valueInterface());
    QAccessibleEditableTextInterface& text = *accessible->editableTextInterface();
    // The length is read anew at each call, since each step changes the text.
    const auto all = [&field] { return static_cast<int>(field.text().size()); };

    text.replaceText(0, all(), QStringLiteral("12,5"));
    EXPECT_EQ(field.value(), 12.5);
    // Inserting before the old text gives "9912,5", which is above 1000, so the value stays at
    // 12.5 and no signal is sent.
    text.insertText(0, QStringLiteral("99"));
    EXPECT_EQ(field.value(), 12.5) << "9912,5 is beyond the bounds and not taken";
    text.replaceText(0, all(), QStringLiteral("7.75"));
    EXPECT_EQ(field.text(), "7,75") << "\".\" is a separator as typed";
    EXPECT_EQ(field.value(), 7.75);
    text.deleteText(0, all());
    EXPECT_EQ(field.value(), 0) << "an emptied field";
    // The field was empty and its value 0 already, so this text changes nothing and adds no
    // signal.
    text.insertText(0, QStringLiteral("zwei"));
    EXPECT_EQ(field.value(), 0) << "a text that cannot be read";

    // A value set this way is rounded like one set by the program. 42.125 is exact as a double, so
    // this is a true half and goes up to 42.13.
    accessible->valueInterface()->setCurrentValue(42.125);
    EXPECT_EQ(field.text(), "42,13");
    EXPECT_EQ(accessible->valueInterface()->currentValue().toDouble(), 42.13);
    EXPECT_EQ(accessible->valueInterface()->maximumValue().toDouble(), 1000);

    QList<double> values;
    // as_const keeps the loop from detaching, and so copying, the list inside the spy.
    for (const QList<QVariant>& change : std::as_const(changes))
        values.append(change.at(0).toDouble());
    // Four changes from the six steps: the number beyond the bounds and the unreadable text are
    // missing, and no value is repeated.
    EXPECT_EQ(values, QList<double>({12.5, 7.75, 0, 42.13})) << "each change once";
    emit field.editingFinished();
    EXPECT_EQ(field.text(), "42,13");
}

TEST(DecimalFieldTest, ShowsAndHoldsAValueThatIsNotFiniteAsZero) {
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
        DecimalField field(4, german());
        // A value other than 0 first, so that the 0 below cannot simply be the one the field
        // started with.
        field.setValue(7);
        field.setValue(value);
        EXPECT_EQ(field.text(), "0,0000") << value;
        EXPECT_EQ(field.value(), 0) << value;
    }
    WholeNumberField count(1, 100000000, german());
    // Comparisons with NaN are false, so a plain check against the bounds would let it through; it
    // has to become 0 first and is then raised to 1.
    count.setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(count.text(), "1") << "0 raised to the lower bound";
}

TEST(WholeNumberFieldTest, HoldsCountsBeyondThirtyTwoBitsWithinItsBounds) {
    // The upper bound of ten thousand million is far beyond 2147483647, the largest 32-bit int, so
    // the field must not pass its value through one.
    WholeNumberField field(1, 10000000000., german());
    field.show();
    EXPECT_DOUBLE_EQ(field.value(), 1) << "a value below the bounds is raised to the lower bound";
    field.setValue(10000000000.);
    EXPECT_EQ(field.text(), "10000000000");
    // At the upper bound a step does nothing; it neither goes beyond it nor starts again from the
    // bottom.
    field.stepUp();
    EXPECT_EQ(field.text(), "10000000000");
    field.setValue(0);
    EXPECT_EQ(field.text(), "1");

    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("4000000000"));
    EXPECT_DOUBLE_EQ(field.value(), 4e9);
    field.selectAll();
    // The comma and the minus are refused key by key, so only the 2 remains.
    QTest::keyClicks(&field, QStringLiteral("2,-"));
    EXPECT_EQ(field.text(), "2") << "no separator and no sign in a whole-number field from 1";
    field.selectAll();
    // Unlike an emptied field, which counts as 0 and is raised to 1, a readable 0 below the bounds
    // is not taken and the earlier 2 stays.
    QTest::keyClicks(&field, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(field.value(), 2) << "a value outside the bounds is not taken";

    // The value is 2 already, but the text still shows the 0 typed before; setting the value
    // brings the two together again.
    field.setValue(2);
    field.selectAll();
    paste(field, QStringLiteral("7.5"));
    EXPECT_EQ(field.text(), "2") << "no separator in a whole-number field, so no 75 either";
    field.selectAll();
    // This is a finite number in a form the field accepts, so the text is let in, but the value
    // keeps its 2 and leaving the field puts that back.
    paste(field, QStringLiteral("1e308"));
    EXPECT_EQ(field.text(), "1e308");
    EXPECT_DOUBLE_EQ(field.value(), 2) << "a number beyond the bounds is not taken";
    emit field.editingFinished();
    EXPECT_EQ(field.text(), "2");
}

} // namespace
} // namespace tw::testing
