/*
 * Checks the six price texts worked out from the editor's text inputs: line costs, portions, gross
 * price, the net price shown before and a group number. The texts have four decimals, and later
 * steps read the rounded text of earlier ones, so a change in rounding shows in the last digit.
 * actualNetStep first derives the net price from the gross price, while BerechnePreis starts from
 * the net price already shown; the remaining figures then follow in the same way from either.
 */
#include "engine/costing/editorcalculation.h"

#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::english;
using testing::german;

// Compares as std::string so that a mismatch prints readable text, and uses EXPECT so that one
// wrong figure does not hide the others.
void expectTexts(const EditorFigures& f, const EditorFigures& soll) {
    EXPECT_EQ(f.vkNetto.toStdString(), soll.vkNetto.toStdString());
    EXPECT_EQ(f.einkaufspreis.toStdString(), soll.einkaufspreis.toStdString());
    EXPECT_EQ(f.deckungsbeitrag.toStdString(), soll.deckungsbeitrag.toStdString());
    EXPECT_EQ(f.wequote.toStdString(), soll.wequote.toStdString());
    EXPECT_EQ(f.vknettokalk.toStdString(), soll.vknettokalk.toStdString());
    EXPECT_EQ(f.vkbruttokalk.toStdString(), soll.vkbruttokalk.toStdString());
}

// The braces fill EditorFigures by position, so the arguments must keep its member order. The
// calculated net price comes before the calculated gross price here.
EditorFigures texts(const char* netto, const char* ek, const char* db, const char* we, const char* nettokalk,
                    const char* bruttokalk) {
    return {QString::fromUtf8(netto), QString::fromUtf8(ek),        QString::fromUtf8(db),
            QString::fromUtf8(we),    QString::fromUtf8(nettokalk), QString::fromUtf8(bruttokalk)};
}

// Group 0 has MwSt 19 and target ratio 30; group 1 target ratio 0; group 2 MwSt −100.
Gruppentabelle gruppen() {
    Gruppentabelle g;
    g.SetGruppeWE(1, 0);
    g.SetGruppeMwst(2, -100);
    return g;
}

// Line costs 3,33 and 0,83 (3,3333… and 0,8316… rounded), 2 portions, gross price 9,90: the shown line costs are
// summed, and the ratio and the calculated gross price use the net prices as shown.
TEST(EditorCalculation, WorkedExampleToTheLastDigit) {
    const EditorInputs inputs{
        {QStringLiteral("3,33"), QStringLiteral("0,83")}, QStringLiteral("2,0000"), QStringLiteral("9,9000"), {}, 0};
    // 9,90 / 1,19 gives 8,3193, and 100 × 2,08 / 8,3193 gives 25,0021; the unrounded net price
    // would give 25,0020. Likewise 1,19 × 6,9333 gives 8,2506, where the unrounded 6,9333… would
    // give 8,2507.
    expectTexts(actualNetStep(inputs, gruppen(), german()),
                texts("8,3193", "2,0800", "6,2393", "25,0021", "6,9333", "8,2506"));
}

// The locale decides the separators of both input and output; the digits must match the German
// case.
TEST(EditorCalculation, WorkedExampleInEnglish) {
    const EditorInputs inputs{
        {QStringLiteral("3.33"), QStringLiteral("0.83")}, QStringLiteral("2.0000"), QStringLiteral("9.9000"), {}, 0};
    expectTexts(actualNetStep(inputs, gruppen(), english()),
                texts("8.3193", "2.0800", "6.2393", "25.0021", "6.9333", "8.2506"));
}

TEST(EditorCalculation, EachStepFallsBackOnItsOwn) {
    const QStringList beispiel{QStringLiteral("3,33"), QStringLiteral("0,83")};
    // Without a group the net price equals the gross price, so the ratio is 208 / 9,90 = 21,0101.
    // With MwSt −100 the previous 7,5000 stays and gives 208 / 7,5 = 27,7333. An empty previous
    // price stays empty but counts as 0 afterwards, hence −2,0800. The calculated gross price is 0
    // there because 100 − 100 leaves a factor of 0.
    const struct {
        const char* was;
        QStringList preise;
        const char* portionen;
        const char* brutto;
        const char* bisherNetto;
        int gruppe;
        EditorFigures soll;
    } cases[] = {
        {"no lines", {}, "2,0000", "9,9000", "", 0, texts("8,3193", "0,0000", "8,3193", "0,0000", "0,0000", "0,0000")},
        {"portions 0 leave the sum undivided", beispiel, "0,0000", "9,9000", "", 0,
         texts("8,3193", "4,1600", "4,1593", "50,0042", "13,8667", "16,5014")},
        {"unreadable portions count as 0", beispiel, "zwei", "9,9000", "", 0,
         texts("8,3193", "4,1600", "4,1593", "50,0042", "13,8667", "16,5014")},
        {"unreadable line costs are skipped",
         {QStringLiteral("3,33"), QString(), QStringLiteral("n/a"), QStringLiteral("0,83")},
         "2,0000",
         "9,9000",
         "",
         0,
         texts("8,3193", "2,0800", "6,2393", "25,0021", "6,9333", "8,2506")},
        {"gross price 0", beispiel, "2,0000", "0,0000", "", 0,
         texts("0,0000", "2,0800", "-2,0800", "0,0000", "6,9333", "8,2506")},
        {"unreadable gross price counts as 0", beispiel, "2,0000", "", "", 0,
         texts("0,0000", "2,0800", "-2,0800", "0,0000", "6,9333", "8,2506")},
        {"target ratio 0", beispiel, "2,0000", "9,9000", "", 1,
         texts("8,3193", "2,0800", "6,2393", "25,0021", "0,0000", "0,0000")},
        {"no group: no VAT, no target ratio", beispiel, "2,0000", "9,9000", "", -1,
         texts("9,9000", "2,0800", "7,8200", "21,0101", "0,0000", "0,0000")},
        {"MwSt -100 keeps the previous net price", beispiel, "2,0000", "9,9000", "7,5000", 2,
         texts("7,5000", "2,0800", "5,4200", "27,7333", "6,9333", "0,0000")},
        {"MwSt -100 without a previous net price", beispiel, "2,0000", "9,9000", "", 2,
         texts("", "2,0800", "-2,0800", "0,0000", "6,9333", "0,0000")},
    };
    for (const auto& c : cases) {
        // Names the failing case, since expectTexts reports its own lines for all of them.
        SCOPED_TRACE(c.was);
        const EditorInputs inputs{c.preise, QString::fromUtf8(c.portionen), QString::fromUtf8(c.brutto),
                                  QString::fromUtf8(c.bisherNetto), c.gruppe};
        expectTexts(actualNetStep(inputs, gruppen(), german()), c.soll);
    }
}

TEST(EditorCalculation, BerechnePreisWorksFromTheShownNetPrice) {
    const EditorInputs inputs{{QStringLiteral("3,33"), QStringLiteral("0,83")},
                              QStringLiteral("2,0000"),
                              QStringLiteral("9,9000"),
                              QStringLiteral("10,0000"),
                              0};
    // The gross price of 9,9000 does not replace the shown net price: 10,00 − 2,08 = 7,9200 and
    // 208 / 10 = 20,8000.
    expectTexts(BerechnePreis(inputs, gruppen(), german()),
                texts("10,0000", "2,0800", "7,9200", "20,8000", "6,9333", "8,2506"));
}

} // namespace
} // namespace tw
