// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testdata.h"
#include "ui/kit/DatePicker.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tw::testing {

namespace {

// Checks the date picker from outside, by sending keys and clicks to its child widgets and
// comparing its date, its text and the number of its change signals. Typing alone changes no date:
// the text is taken with Enter, on leaving the field, by an arrow key or when the calendar opens.
// A text that is no date keeps the old date and marks the field until a date or Esc replaces it.
// Simple cases use a picker on its own, while focus and popup cases use the window fixture. The
// lookups are dereferenced unchecked, so the picker must keep its text field and calendar as
// direct children.
QLineEdit& textField(const DatePicker& picker) {
    return *picker.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// Only direct children are searched, here and for the text field, because a QCalendarWidget has
// inner widgets of its own, among them a line edit for the year.
QCalendarWidget& calendar(const DatePicker& picker) {
    return *picker.findChild<QCalendarWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// Types `text` over the field's selected text, as the user does after tabbing to it; no text empties it.
void typeOver(DatePicker& picker, const QString& text) {
    textField(picker).selectAll();
    // keyClicks() with an empty text sends no key at all, so the selected text has to be deleted
    // by a key of its own.
    if (text.isEmpty())
        QTest::keyClick(&textField(picker), Qt::Key_Backspace);
    QTest::keyClicks(&textField(picker), text);
}

// Checks both signs of an error, the tooltip and the background, and with error == false that both
// are gone.
void expectError(const DatePicker& picker, bool error, const std::string& what) {
    const QLineEdit& field = textField(picker);
    EXPECT_EQ(field.toolTip(), error ? "Kein gültiges Datum: TT.MM.JJJJ" : "") << what;
    // Compares with the picker's own background, so that the check holds for whatever colours the
    // style uses.
    EXPECT_EQ(field.palette().color(QPalette::Base) != picker.palette().color(QPalette::Base), error) << what;
}

// A picker in a shown, active window after a text field, with another text field to leave it for.
class DatePickerInWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt's tab order follows the order in which the widgets are created, not the layout, so
        // before, picker and after have to be created in this order for the Tab test.
        before = new QLineEdit(&window);
        auto* label = new QLabel(QStringLiteral("Start:"), &window);
        picker = new DatePicker(german(), &window);
        label->setBuddy(picker);
        after = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(label);
        layout->addWidget(picker);
        layout->addWidget(after);
        window.show();
        // Without an active window setFocus() gives no widget the keyboard focus, and the tests
        // that leave the field would see nothing happen.
        QApplication::setActiveWindow(&window);
        // Set before a test creates its signal spy, so the spy counts only the changes the test
        // makes.
        picker->setDate(QDate(2024, 1, 5));
    }

    // Owns the widgets below as their parent; the pointers only refer to them.
    QWidget window;
    QLineEdit* before = nullptr;
    DatePicker* picker = nullptr;
    QLineEdit* after = nullptr;
};

TEST(DatePickerTest, AWholeTypedDateTakesEffectWithEnter) {
    // The cases from 31.12.2024 go to a shorter month, where changing day, month and year one
    // after the other would pass through a date that does not exist. A two-digit 24 is read as
    // 2024. "1.3.24" is the date already set, so only its text changes, to "01.03.2024".
    const struct Case {
        QLocale locale;
        QDate shown;
        const char* typed;
        QDate date;
        const char* shownAfter;
    } cases[] = {
        {german(), QDate(2024, 1, 1), "15.03.2024", QDate(2024, 3, 15), "15.03.2024"},
        {german(), QDate(2024, 12, 31), "28.02.2025", QDate(2025, 2, 28), "28.02.2025"},
        {german(), QDate(2024, 12, 31), "5.3.24", QDate(2024, 3, 5), "05.03.2024"},
        {german(), QDate(2024, 3, 1), "1.3.24", QDate(2024, 3, 1), "01.03.2024"},
        {english(), QDate(2024, 1, 1), "3/15/24", QDate(2024, 3, 15), "3/15/2024"},
    };
    for (const Case& c : cases) {
        DatePicker picker(c.locale);
        picker.show();
        picker.setDate(c.shown);
        QSignalSpy changes(&picker, &DatePicker::dateChanged);
        typeOver(picker, QString::fromUtf8(c.typed));
        EXPECT_EQ(picker.text(), c.typed) << "the typed text replaces the selected one";
        EXPECT_EQ(picker.date(), c.shown) << c.typed << ": nothing is taken while typing";

        QTest::keyClick(&textField(picker), Qt::Key_Return);
        EXPECT_EQ(picker.date(), c.date) << c.typed;
        EXPECT_EQ(picker.text(), c.shownAfter) << c.typed;
        EXPECT_EQ(textField(picker).selectedText(), c.shownAfter) << "to be typed over";
        EXPECT_EQ(calendar(picker).locale(), c.locale) << "the calendar's names of days and months";
        // Typing the date already set emits nothing; any other date emits once, not once for each
        // key.
        ASSERT_EQ(changes.count(), c.date == c.shown ? 0 : 1) << c.typed;
        if (!changes.isEmpty()) {
            EXPECT_EQ(changes.at(0).at(0).toDate(), c.date);
        }
    }
}

TEST(DatePickerTest, ATextThatIsNoDateKeepsTheDateAndShowsTheErrorUntilEscOrADate) {
    // A day and a month that do not exist, letters, an empty field, a real date before the first
    // permitted day, 1.1.1900, and a text with only two parts.
    for (const char* typed : {"31.02.2024", "15.13.2024", "abc", "", "1.1.1899", "7.50"}) {
        DatePicker picker(german());
        picker.show();
        picker.setDate(QDate(2024, 1, 5));
        QSignalSpy changes(&picker, &DatePicker::dateChanged);
        typeOver(picker, QString::fromUtf8(typed));
        QTest::keyClick(&textField(picker), Qt::Key_Return);
        EXPECT_EQ(picker.date(), QDate(2024, 1, 5)) << typed;
        EXPECT_EQ(picker.text(), typed) << "the typed text stays to be mended";
        EXPECT_TRUE(changes.isEmpty()) << typed;
        expectError(picker, true, typed);

        // Esc gives up the typed text: it puts the text of the kept date back and removes the
        // mark, without a signal.
        QTest::keyClick(&textField(picker), Qt::Key_Escape);
        EXPECT_EQ(picker.text(), "05.01.2024") << typed;
        expectError(picker, false, typed);
        EXPECT_TRUE(changes.isEmpty()) << typed;
    }

    DatePicker picker(german());
    picker.show();
    picker.setDate(QDate(2024, 1, 5));
    typeOver(picker, QStringLiteral("31.02.2024"));
    QTest::keyClick(&textField(picker), Qt::Key_Return);
    // Editing does not remove the mark by itself; what is left after the Backspace is still no
    // date.
    QTest::keyClick(&textField(picker), Qt::Key_Backspace);
    expectError(picker, true, "still no date");
    // The mark goes as soon as the text is a date, but the date itself waits for Enter, as the
    // next checks show.
    typeOver(picker, QStringLiteral("29.2.2024"));
    expectError(picker, false, "a date typed after the error");
    EXPECT_EQ(picker.date(), QDate(2024, 1, 5));
    // Key_Enter is the key of the number pad and Key_Return that of the main keyboard; both have
    // to take the date.
    QTest::keyClick(&textField(picker), Qt::Key_Enter);
    EXPECT_EQ(picker.date(), QDate(2024, 2, 29));
}

TEST(DatePickerTest, SetDateEmitsOnlyForAnotherDateWithinTheProgramsDays) {
    DatePicker picker(german());
    QSignalSpy changes(&picker, &DatePicker::dateChanged);
    picker.setDate(QDate(2024, 3, 5));
    EXPECT_EQ(picker.text(), "05.03.2024");
    picker.setDate(QDate(2024, 3, 5));
    EXPECT_EQ(changes.count(), 1);
    // A day before the range is raised to its first day, 1 January 1900, and that counts as a
    // change.
    picker.setDate(QDate(1899, 12, 31));
    EXPECT_EQ(picker.date(), QDate(1900, 1, 1));
    // An invalid date is ignored, so the count stays at two: one for 5 March and one for the
    // raised date.
    picker.setDate(QDate());
    EXPECT_EQ(picker.date(), QDate(1900, 1, 1));
    EXPECT_EQ(changes.count(), 2);
}

TEST(DatePickerTest, UpAndDownStepADay) {
    DatePicker picker(german());
    picker.show();
    // 2024 is a leap year, so the steps cross 29 February: up to the 29th, up to 1 March and back
    // down to the 29th, with one signal each.
    picker.setDate(QDate(2024, 2, 28));
    QSignalSpy changes(&picker, &DatePicker::dateChanged);
    QTest::keyClick(&textField(picker), Qt::Key_Up);
    EXPECT_EQ(picker.text(), "29.02.2024");
    QTest::keyClick(&textField(picker), Qt::Key_Up);
    EXPECT_EQ(picker.date(), QDate(2024, 3, 1));
    QTest::keyClick(&textField(picker), Qt::Key_Down);
    EXPECT_EQ(picker.date(), QDate(2024, 2, 29));
    EXPECT_EQ(changes.count(), 3);

    // The typed text is taken before the step, so Down goes from 1 December to 30 November and not
    // from the old date in February.
    typeOver(picker, QStringLiteral("1.12.24"));
    QTest::keyClick(&textField(picker), Qt::Key_Down);
    EXPECT_EQ(picker.date(), QDate(2024, 11, 30)) << "from the date typed";

    picker.setDate(QDate(2199, 12, 31));
    QTest::keyClick(&textField(picker), Qt::Key_Up);
    EXPECT_EQ(picker.date(), QDate(2199, 12, 31)) << "the last of the program's days";
}

TEST_F(DatePickerInWindowTest, LeavingTheFieldTakesTheTypedDate) {
    QSignalSpy changes(picker, &DatePicker::dateChanged);
    picker->setFocus();
    typeOver(*picker, QStringLiteral("28.02.2025"));
    after->setFocus();
    EXPECT_EQ(picker->date(), QDate(2025, 2, 28));
    EXPECT_EQ(picker->text(), "28.02.2025");
    EXPECT_EQ(changes.count(), 1);

    picker->setFocus();
    // Leaving the field does not put the old text back: the date stays at 28 February and the
    // field stays marked.
    typeOver(*picker, QStringLiteral("30.02.2025"));
    after->setFocus();
    EXPECT_EQ(picker->date(), QDate(2025, 2, 28));
    expectError(*picker, true, "left with no date");
}

TEST_F(DatePickerInWindowTest, TheLabelAndTheTabKeyReachTheTextField) {
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &textField(*picker));
    EXPECT_EQ(textField(*picker).selectedText(), "05.01.2024") << "typing replaces the date";
    QTest::keyClick(&textField(*picker), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after) << "the calendar button takes no focus";

    // The label's buddy is the picker, but the keyboard focus is in the text field inside it, so a
    // screen reader needs the label's name there.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&textField(*picker));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), "Start:");
}

// The day cell of `day` in the shown month of the calendar's table.
QPoint dayCell(const QTableView& days, int day) {
    // Returns the first cell with this number, from the top. The table can also show days of the
    // neighbouring months, so a day in mid-month such as 17 is a sure choice, while a 30 could be
    // found in the month before.
    for (int row = 0; row < days.model()->rowCount(); ++row) {
        for (int column = 0; column < days.model()->columnCount(); ++column) {
            const QModelIndex cell = days.model()->index(row, column);
            if (cell.data().toString() == QString::number(day))
                return days.visualRect(cell).center();
        }
    }
    // An ASSERT would need a function that returns void, so the failure is recorded and an empty
    // point returned.
    ADD_FAILURE() << "no day " << day;
    return {};
}

TEST_F(DatePickerInWindowTest, TheCalendarOpensOnTheDateAndAClickedDaySetsIt) {
    QSignalSpy changes(picker, &DatePicker::dateChanged);
    auto* button = picker->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    QTest::mouseClick(button, Qt::LeftButton);
    QCalendarWidget& popup = calendar(*picker);
    ASSERT_TRUE(popup.isVisible());
    EXPECT_TRUE(popup.windowFlags().testFlag(Qt::Popup));
    EXPECT_EQ(popup.selectedDate(), QDate(2024, 1, 5));

    auto* days = popup.findChild<QTableView*>();
    // Item views take their mouse events through the viewport, and visualRect() gives the cell in
    // the viewport's coordinates.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, dayCell(*days, 17));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(picker->date(), QDate(2024, 1, 17));
    EXPECT_EQ(picker->text(), "17.01.2024");
    EXPECT_EQ(changes.count(), 1);

    typeOver(*picker, QStringLiteral("31.02.2024"));
    QTest::mouseClick(button, Qt::LeftButton);
    expectError(*picker, true, "opened with a text that is no date");
    // With no date in the text, the calendar opens on the date last taken.
    EXPECT_EQ(popup.selectedDate(), QDate(2024, 1, 17));
    // Choosing the day already set changes no date and emits nothing, yet it has to replace the
    // wrong text and remove the mark.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, dayCell(*days, 17));
    EXPECT_EQ(picker->text(), "17.01.2024") << "the day chosen replaces the text, though the date stays";
    expectError(*picker, false, "a day chosen");
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(DatePickerInWindowTest, F4AndAltDownOpenTheCalendarOnATypedDateAndEscClosesIt) {
    picker->setFocus();
    typeOver(*picker, QStringLiteral("1.3.24"));
    // Opening takes the typed date first, which is why the calendar shows 1 March and not 5
    // January.
    QTest::keyClick(&textField(*picker), Qt::Key_F4);
    QCalendarWidget& popup = calendar(*picker);
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.selectedDate(), QDate(2024, 3, 1));
    // With no widget given, QTest sends the key to the open popup, as the keyboard would. The cast
    // chooses between the overloads for QWidget and QWindow.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    EXPECT_FALSE(popup.isVisible());
    // Esc closes only the calendar; the date taken when it opened is kept.
    EXPECT_EQ(picker->date(), QDate(2024, 3, 1));

    QTest::keyClick(&textField(*picker), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(popup.isVisible());
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Right);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(picker->date(), QDate(2024, 3, 2)) << "Enter in the calendar chooses its day";
}

TEST(DatePickerTest, IsAsWideAsADateAndItsButton) {
    DatePicker picker(german());
    picker.setDate(QDate(2024, 12, 28));
    // At exactly its preferred size the picker has to show a whole date without cutting it off.
    picker.resize(picker.sizeHint());
    picker.show();
    const QLineEdit& field = textField(picker);
    const int dateWidth = field.fontMetrics().horizontalAdvance(QStringLiteral("28.12.2024"));
    EXPECT_GE(field.contentsRect().width() - field.textMargins().left() - field.textMargins().right(), dateWidth);
    EXPECT_LT(picker.sizeHint().width(), dateWidth * 2) << "no wider than a date and the button need";
}

} // namespace
} // namespace tw::testing
