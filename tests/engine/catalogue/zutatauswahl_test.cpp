// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/zutatauswahl.h"

#include "engine/catalogue/lists.h"
#include "engine/tables/sorting.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::german;

// Follows an ingredient from the stored data to a recipe line. zutatenTabelle lays the ingredients
// out as text in the given number format, and auswahlTabelle cuts that table down to the chooser's
// six columns. auswahlFehler then decides whether a choice and its amount can be accepted, and
// gewaehlteZeile reads a row with that same column order, together with the amount and loss typed
// beside it. Cells travel as formatted text, so the expected values depend on the decimal comma.
TEST(AuswahlTabelle, TakesTheChooserColumnsFromTheIngredientList) {
    Datenbestand daten;
    const int mehl = testing::addZutat(daten, QStringLiteral("Mehl"), 1.23456, 1000, QStringLiteral("g"));
    daten.zutats[static_cast<std::uint32_t>(mehl)].gruppe = QStringLiteral("Backwaren");
    // The supplier is filled in to show that the chooser leaves it out: the row expected below has
    // no cell for it.
    daten.zutats[static_cast<std::uint32_t>(mehl)].lieferant = QStringLiteral("Metro");

    const TextTable table = auswahlTabelle(zutatenTabelle(daten, german()));

    QStringList captions;
    QList<int> widths;
    for (const TableColumn& c : table.columns) {
        captions.append(c.caption);
        widths.append(c.width);
    }
    EXPECT_EQ(captions, (QStringList{"Name", "Gruppe", "Preis", "Menge", "Einheit", "Nr"}));
    // The Nr column has width 0 but stays in the rows, because the number identifies the
    // ingredient once a row is chosen.
    EXPECT_EQ(widths, (QList<int>{150, 150, 75, 75, 75, 0}));
    EXPECT_EQ(table.nrColumn(), AuswahlSpalte::Nr);
    ASSERT_EQ(table.rows.size(), 1);
    // Price and amount are shown with four decimals, so 1.23456 is rounded to 1,2346, and 1000
    // gets no thousands separator.
    EXPECT_EQ(table.rows[0], (QStringList{"Mehl", "Backwaren", "1,2346", "1000,0000", "g", "0"}));
}

TEST(AuswahlTabelle, SortsItsNrColumnAsText) {
    Datenbestand daten;
    // Numbers 0 to 11 are needed: text order and numeric order differ only once a number has two
    // digits.
    for (int i = 0; i < 12; ++i)
        testing::addZutat(daten, QStringLiteral("Zutat"), 1, 1);
    const TextTable table = auswahlTabelle(zutatenTabelle(daten, german()));

    const QList<int> order = sortedOrder(table, {AuswahlSpalte::Nr, false}, german());

    // Compared as text, "10" and "11" come before "2"; a numeric sort would give 0, 1, 2, 3, 4.
    EXPECT_EQ(order.mid(0, 5), (QList<int>{0, 1, 10, 11, 2}));
}

TEST(AuswahlFehler, ReportsTheMissingChoiceBeforeTheMissingAmount) {
    const AuswahlFehler keineZutat{QStringLiteral("Zutat auswählen"),
                                   QStringLiteral("Sie haben noch keine Zutat aus der Liste ausgewählt.")};
    const AuswahlFehler keineMenge{QStringLiteral("Menge festlegen"),
                                   QStringLiteral("Sie müssen eine Menge größer als 0 festlegen.")};
    const struct {
        bool gewaehlt;
        const char* menge;
        std::optional<AuswahlFehler> fehler;
    } cases[] = {
        {false, "0,0000000000", keineZutat},
        {false, "5,0000000000", keineZutat},
        {true, "0,0000000000", keineMenge},
        {true, "-1,5000000000", keineMenge},
        {true, "", keineMenge},
        {true, "viel", keineMenge},
        {true, "0,00000000001", keineMenge},
        {true, "0,0000000001", std::nullopt},
        {true, "250", std::nullopt},
    };
    // Without a choice, even the valid amount 5 reports the ingredient. With one, text that is no
    // number counts like 0, and the limit lies at the tenth decimal: 0,0000000001 passes, a tenth
    // of it does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menge);
        EXPECT_EQ(auswahlFehler(c.gewaehlt, QString::fromUtf8(c.menge), german()), c.fehler);
    }
}

// The chosen row gives name, unit and number; the line cost is worked out from the row's price and amount as
// shown and the chooser's fields.
TEST(GewaehlteZeile, TakesTheChosenRowAndTheChoosersFields) {
    const QStringList butter{"Butter", "Molkerei", "2,5000", "0,2500", "kg", "1"};
    // 2,50 for 0,25 kg is 10 per kg; 0,5 kg costs 5, and 5 ÷ 0,8 for the 20 % loss gives 6,25.
    // Amount and loss lose their trailing zeros.
    EXPECT_EQ(gewaehlteZeile(butter, QStringLiteral("0,5000000000"), QStringLiteral("20,00"), german()),
              (EntwurfZeile{1, "Butter", "kg", "0,5", "20", "6,25"}));
    EXPECT_EQ(gewaehlteZeile(butter, QStringLiteral("0,5"), QStringLiteral("100"), german()).preis, "0,00")
        << "weight loss 100 costs nothing";
    // The unreadable amount becomes 0, and with it the cost, while the negative loss is a valid
    // number and is kept.
    EXPECT_EQ(gewaehlteZeile(butter, QStringLiteral("viel"), QStringLiteral("-50"), german()),
              (EntwurfZeile{1, "Butter", "kg", "0", "-50", "0,00"}));
}

} // namespace
} // namespace tw
