// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/allergencodes.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Checks the fixed list of allergen codes, the additive wordings, and the AllergenSet that reads,
// combines and writes them. A code's index in allergenCodes() is the key throughout: position
// finds it, setAllergen and hasAllergen take it, and the bits in a data file are numbered by it. A
// code missing from the list fails the test and yields 0, so the caller can still index the list.
// The tests on texts and bits also check that a group letter disappears beside one of its own
// sub-codes.
int position(const QString& code) {
    const QList<AllergenCode>& codes = allergenCodes();
    for (int i = 0; i < codes.size(); ++i) {
        if (codes[i].code == code)
            return i;
    }
    ADD_FAILURE() << "no code " << code.toStdString();
    return 0;
}

TEST(AllergenCodes, TheFixedCodesInTheOrderOfTheMenus) {
    QStringList groups;
    // allergenGroups() gives indexes into the code list, not letters.
    for (const int group : allergenGroups())
        groups << allergenCodes()[group].code;
    EXPECT_EQ(groups.join(u','), "A,B,C,D,E,F,G,H,L,M,N,O,P,R");
    QStringList all;
    for (const AllergenCode& code : allergenCodes())
        all << code.code;
    // The order carries meaning beyond the display, because the index is also the bit number in a
    // data file: A is 0, A1 is 1 and R, the last of 28, is 27. A code put in between would shift
    // the meaning of stored bits.
    EXPECT_EQ(all.join(u','), "A,A1,A2,A3,A4,A5,A6,B,C,D,E,F,G,H,H1,H2,H3,H4,H5,H6,H7,H8,L,M,N,O,P,R");

    const AllergenCode& kamut = allergenCodes()[position("A6")];
    EXPECT_EQ(kamut.name, "Kamut");
    EXPECT_FALSE(kamut.isGroup());
    // A sub-code's group is an index as well, here that of A.
    EXPECT_EQ(allergenCodes()[kamut.group].code, "A");
    EXPECT_EQ(allergenCodes()[position("G")].name, "Milch (einschließlich Laktose)");
    EXPECT_EQ(allergenCodes()[position("H8")].name, "Macadamianüsse");
    EXPECT_EQ(allergenCodes()[position("O")].name, "Schwefeldioxid und Sulfite");
    EXPECT_TRUE(allergenCodes()[position("R")].isGroup());

    EXPECT_EQ(additiveWording(1), "mit Farbstoff");
    EXPECT_EQ(additiveWording(5), "geschwefelt");
    EXPECT_EQ(additiveWording(10), "enthält eine Phenylalaninquelle");
    EXPECT_EQ(additiveWording(12), "chininhaltig");
    // Additives run from 1 to 12; a number past the end gives an empty text.
    EXPECT_EQ(additiveWording(13), "");
}

// Codes read in any order and case and are written in the menus' order, a group letter only without its
// sub-codes, the additives ascending.
TEST(AllergenCodes, TextsReadInAnyOrderAndAreWrittenInListOrder) {
    // "; " stands between the two kinds only if both are there: "A2; 1,12", but "2,3,8" alone.
    // Repeated codes count once, and empty parts between commas are skipped.
    const struct {
        const char* allergens;
        const char* additives;
        const char* text;
    } cases[] = {
        {"G,A1,C", "", "A1,C,G"},
        {" g , a1 ,c ", "", "A1,C,G"},
        {"A,A1", "", "A1"},
        {"A1,A", "", "A1"},
        {"H3,H,H1", "", "H1,H3"},
        {"A", "", "A"},
        {"R,P,O,N,M,L", "", "L,M,N,O,P,R"},
        {"", "8,2,3", "2,3,8"},
        {"A2,A2", "12,1,12", "A2; 1,12"},
        {",,", " , ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allergens);
        const std::optional<AllergenSet> set =
            AllergenSet::fromTexts(QString::fromUtf8(c.allergens), QString::fromUtf8(c.additives));
        // Texts without a code give an empty set, which is a valid result and differs from the
        // nullopt of a refusal.
        ASSERT_TRUE(set);
        EXPECT_EQ(set->text(), c.text);
        EXPECT_EQ(AllergenSet::fromTexts(set->allergenText(), set->additiveText()), set) << "reads back";
        EXPECT_EQ(AllergenSet::fromText(set->text()), set) << "reads back as one text";
    }
}

TEST(AllergenCodes, UnknownCodesAreRefused) {
    // Spaces around a code are accepted, but not inside it, as in "A 1". In "A1" with "2;3" the
    // allergen is fine, yet the additive text refuses the whole set, because only commas separate
    // there.
    const struct {
        const char* allergens;
        const char* additives;
    } cases[] = {
        {"I", ""}, {"A7", ""}, {"H9", ""}, {"B1", ""},  {"A 1", ""}, {"Milch", ""},
        {"", "0"}, {"", "13"}, {"", "-1"}, {"", "2.5"}, {"", "C"},   {"A1", "2;3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.allergens) + "|" + c.additives);
        EXPECT_FALSE(AllergenSet::fromTexts(QString::fromUtf8(c.allergens), QString::fromUtf8(c.additives)));
    }
}

// One text holds both kinds, as the lists show them; a code that is neither refuses the text.
TEST(AllergenCodes, OneTextNamesAllergensAndAdditives) {
    // In the single text a comma and a semicolon separate alike, and each part is sorted to its
    // kind by what it is, so "c" may stand beside "2".
    EXPECT_EQ(AllergenSet::fromText(u"c, 2; a1 ,8")->text(), "A1,C; 2,8");
    EXPECT_EQ(AllergenSet::fromText(u"; ,")->text(), "");
    EXPECT_EQ(AllergenSet::fromText(u"N"), AllergenSet::fromTexts(u"N", {}));
    for (const char16_t* bad : {u"A1; 13", u"X", u"A1 C", u"0"})
        EXPECT_FALSE(AllergenSet::fromText(bad)) << QString::fromUtf16(bad).toStdString();
}

TEST(AllergenCodes, ASubCodeImpliesItsGroup) {
    AllergenSet set;
    set.setAllergen(position("A3"), true);
    // hasAllergen also answers for a group whose sub-code is set, namesAllergen only for what is
    // named itself. The implication goes one way: A3 says nothing about A1.
    EXPECT_TRUE(set.hasAllergen(position("A")));
    EXPECT_FALSE(set.namesAllergen(position("A")));
    EXPECT_FALSE(set.hasAllergen(position("A1")));
    EXPECT_FALSE(set.hasAllergen(position("H")));

    set.setAllergen(position("A"), true);
    EXPECT_EQ(set.allergenText(), "A3") << "the group adds nothing to a sub-code";
    set.setAllergen(position("A3"), false);
    EXPECT_EQ(set.allergenText(), "") << "the group was never named on its own";

    set.setAllergen(position("H2"), true);
    set.setAllergen(position("H5"), true);
    set.setAllergen(position("H"), false);
    EXPECT_TRUE(set.isEmpty()) << "taking the group out takes its sub-codes with it";

    AllergenSet group;
    group.setAllergen(position("A"), true);
    AllergenSet sub;
    sub.setAllergen(position("A1"), true);
    // The union has to drop the group letter again, or the result would hold both A and A1 and
    // differ from a set read from "A,A1".
    group |= sub;
    EXPECT_EQ(group, sub) << "the union of a group and its sub-code is the sub-code";
}

// The bits of a data file: each names a code, and a group's bit beside its sub-code's reads as the sub-code.
TEST(AllergenCodes, BitsNameTheCodesByPosition) {
    // Bits 0, 1 and 27 are A, A1 and R; additive bits 0 and 11 are the numbers 1 and 12.
    const std::optional<AllergenSet> set = AllergenSet::fromBits(0b1 | 0b10 | (1u << 27), 0b100000000001);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->text(), "A1,R; 1,12");
    // The bit of A is not written back, since A1 already implies it.
    EXPECT_EQ(set->allergenBits(), 0b10 | (1u << 27));
    // Bit 28 and additive bit 12 are the first ones past their lists. They are refused, not
    // ignored.
    EXPECT_FALSE(AllergenSet::fromBits(1u << 28, 0));
    EXPECT_FALSE(AllergenSet::fromBits(0, 1u << 12));
}

} // namespace
} // namespace tw::testing
