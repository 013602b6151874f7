// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/typeddate.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Feeds typed texts to typedDate() and compares the dates it gives, with the order of day, month
// and year taken from the locale. Each case pairs a text with its date, an invalid one meaning
// refusal, and expectDates() runs such a list for one locale. typedDateForm() supplies the
// matching pattern to show the user.
struct TypedCase {
    const char* text;
    QDate date; // invalid: the text is no date
};

void expectDates(const QLocale& locale, std::initializer_list<TypedCase> cases) {
    for (const TypedCase& c : cases) {
        // A refused text becomes an invalid QDate, equal to the {} in the cases, so accepted and
        // refused texts share one comparison.
        const QDate typed = typedDate(QString::fromUtf8(c.text), locale).value_or(QDate());
        EXPECT_EQ(typed, c.date) << c.text << " gave " << typed.toString(Qt::ISODate).toStdString();
    }
}

// Years have two digits, counted from 2000, or four, and run from 1900 to 2199. Day and month have
// at most two digits, so "015.3.2024" is refused, and the day must exist: 29.2. passes in 2024 but
// not in 2023.
TEST(TypedDate, TakesWholeAndShortDatesInTheGermanOrder) {
    expectDates(german(), {
                              {"15.03.2024", QDate(2024, 3, 15)},
                              {"1.3.24", QDate(2024, 3, 1)},
                              {"01.03.24", QDate(2024, 3, 1)},
                              {"1.3.2024", QDate(2024, 3, 1)},
                              {"29.2.24", QDate(2024, 2, 29)},
                              {" 28.02.2025 ", QDate(2025, 2, 28)},
                              {"1.1.1900", QDate(1900, 1, 1)},
                              {"31.12.2199", QDate(2199, 12, 31)},
                              {"31.02.2024", {}},
                              {"29.2.2023", {}},
                              {"15.13.2024", {}},
                              {"0.3.2024", {}},
                              {"abc", {}},
                              {"", {}},
                              {"7.50", {}},
                              {"1.1.1899", {}},
                              {"1.1.2200", {}},
                              {"1.3.024", {}},
                              {"1.3.2", {}},
                              {"015.3.2024", {}},
                              {"15.03.2024x", {}},
                              {"1/3/2024", {}},
                              {"15.03.2024.1", {}},
                          });
}

// The full stop also works where the locale's own separator is a slash or hyphen, but German does
// not take the slash. The order is not guessed: "15/3/2024" would need a month 15.
TEST(TypedDate, FollowsTheOrderAndSeparatorOfTheLocale) {
    expectDates(english(), {
                               {"3/15/2024", QDate(2024, 3, 15)},
                               {"3.15.24", QDate(2024, 3, 15)},
                               {"12/1/2024", QDate(2024, 12, 1)},
                               {"15/3/2024", {}},
                           });
    // Swedish puts the year first, so "24.3.15" is 15 March 2024, and "15.3.2024" fails because
    // 2024 stands in the day's place.
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    expectDates(swedish, {
                             {"2024-03-15", QDate(2024, 3, 15)},
                             {"24.3.15", QDate(2024, 3, 15)},
                             {"15.3.2024", {}},
                         });
}

// The letters are T, M and J in both locales; only their order and the separator change.
TEST(TypedDate, NamesItsFormInGermanLetters) {
    EXPECT_EQ(typedDateForm(german()), "TT.MM.JJJJ");
    EXPECT_EQ(typedDateForm(english()), "MM/TT/JJJJ");
}

} // namespace
} // namespace tw::testing
