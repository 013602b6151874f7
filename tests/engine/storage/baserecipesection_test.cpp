// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/baserecipesection.h"
#include "engine/storage/datafile.h"
#include "engine/storage/extensionblock.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// fileWith files its payload under this tag and the tests look the section up by it. The error
// text expected in APayloadOfAnotherFormDamagesTheFile spells the same four letters out, so the
// two have to change together.
constexpr SectionTag baseRecipeTag("GRRZ");

// Soup (0) and beer (1) as the records hold them, and "Jus" (2) after them.
Datenbestand& threeRecipes(Datenbestand& daten) {
    // Jus has to be added last: the payloads below name it by index 2 and the soup by index 0, and
    // an entry whose index and name do not meet in one recipe is dropped.
    fillSoupAndBeer(daten);
    addRezept(daten, QStringLiteral("Jus"), 10, 0, 0);
    return daten;
}

// The file without any base-recipe data. It is the fixed front part of fileWith and also what must
// come out again once the base-recipe data are cleared.
QByteArray plainFile() {
    Datenbestand daten;
    return serializeDatenbestand(threeRecipes(daten));
}

// Appends the payload in a block framed by extensionBlock, so the cases of a test differ in the
// payload's bytes alone.
QByteArray fileWith(const QByteArray& payload) {
    ExtensionSections sections;
    sections.put(baseRecipeTag, payload);
    return plainFile() + extensionBlock(sections);
}

// Jus (2) a base recipe of 2,5 l; the soup (0) uses 0,25 l of it as its second line with 10 % weight loss.
const QByteArray soupWithJus = QByteArray::fromHex("02000000"             // 2 recipes
                                                   "00000000"             // index 0
                                                   "05000000"             // 5 units
                                                   "53007500700070006500" // "Suppe"
                                                   "00000000"             // flags: no base recipe
                                                   "0000000000000000"     // yield 0
                                                   "00000000"             // no unit
                                                   "01000000"             // 1 line
                                                   "01000000"             // at position 1
                                                   "02000000"             // recipe 2
                                                   "03000000"             // 3 units
                                                   "4a0075007300"         // "Jus"
                                                   "000000000000d03f"     // 0,25
                                                   "0000000000002440"     // 10
                                                   "02000000"             // index 2
                                                   "03000000"             // 3 units
                                                   "4a0075007300"         // "Jus"
                                                   "01000000"             // a base recipe
                                                   "0000000000000440"     // yields 2,5
                                                   "01000000"             // 1 unit
                                                   "6c00"                 // "l"
                                                   "00000000");           // no lines

TEST(BaseRecipeSection, TheRecipesDataIsWrittenAsDocumentedAndReadBack) {
    Datenbestand daten;
    threeRecipes(daten);
    // The test sets the record fields only. storeBaseRecipes then turns them into the section that
    // the assertions below look up in daten.extensions.
    daten.rezepte[2].zutatenrezeptur = true;
    daten.rezepte[2].ertrag = 2.5;
    daten.rezepte[2].ertragEinheit = QStringLiteral("l");
    // In the record the position comes last: recipe 2, amount 0.25, loss 10, position 1. The
    // payload puts the position first, so the same line starts there with 01000000 02000000.
    daten.rezepte[0].grundzeilen = {{2, 0.25, 10, 1}};
    storeBaseRecipes(daten);
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(daten.extensions.find(baseRecipeTag), nullptr);
    EXPECT_EQ(daten.extensions.find(baseRecipeTag)->toHex(), soupWithJus.toHex());
    const QByteArray file = serializeDatenbestand(daten);
    // The base-recipe data sit wholly in the appended block: the bytes in front of it equal those
    // of a file without such data.
    EXPECT_EQ(file, fileWith(soupWithJus));

    Datenbestand gelesen;
    ASSERT_TRUE(parseDatenbestand(file, gelesen).ok());
    EXPECT_TRUE(gelesen.rezepte[2].zutatenrezeptur);
    EXPECT_EQ(gelesen.rezepte[2].ertrag, 2.5);
    EXPECT_EQ(gelesen.rezepte[2].ertragEinheit, "l");
    EXPECT_EQ(gelesen.rezepte[0].grundzeilen, daten.rezepte[0].grundzeilen);
    // The test does not call storeBaseRecipes on the data it has read, so parsing alone must leave
    // them in a state that writes the same block again.
    EXPECT_EQ(serializeDatenbestand(gelesen), file);

    // The yield of 2.5 stays set on purpose of the check below: with the flag off, no unit and no
    // lines, a leftover yield alone produces no entry and therefore no block.
    daten.rezepte[2].zutatenrezeptur = false;
    daten.rezepte[2].ertragEinheit.clear();
    daten.rezepte[0].grundzeilen.clear();
    storeBaseRecipes(daten);
    EXPECT_EQ(serializeDatenbestand(daten), plainFile()) << "without base-recipe data the file has no block";
}

// Entries and lines name recipes by index and name: what a program without base recipes left behind while it
// deleted or renamed recipes names no recipe so and is dropped.
TEST(BaseRecipeSection, WhatNamesNoRecipeSoIsDropped) {
    // Builds the payload with the section's own writer, so its form is right and only the index
    // and names vary. Each payload has one entry, flagged as a base recipe that yields 1 l.
    const auto entry = [](std::uint32_t recipe, const QString& name, QList<BaseLineEntry> lines) {
        return baseRecipeSection().write({{recipe, name, true, 1, QStringLiteral("l"), std::move(lines)}});
    };
    // Position 0, recipe 2, its name, amount 1, no loss. Index and name both fit Jus, so this line
    // is kept whenever its entry is.
    const BaseLineEntry jusLine{0, 2, QStringLiteral("Jus"), 1, 0};
    const struct {
        const char* name;
        QByteArray payload;
        // The two expectations are separate because dropping works on two levels. An entry that is
        // dropped takes its lines with it (false, 0), while a dropped line leaves its entry in
        // force (true, 0).
        bool soupIsBase;
        qsizetype soupLines;
    } cases[] = {
        {"all apply", entry(0, QStringLiteral("Suppe"), {jusLine}), true, 1},
        {"an entry beyond the recipes", entry(5, QStringLiteral("Suppe"), {jusLine}), false, 0},
        {"another name at the entry's index", entry(0, QStringLiteral("Bier"), {jusLine}), false, 0},
        {"a line naming another recipe at its index",
         entry(0, QStringLiteral("Suppe"), {{0, 2, QStringLiteral("Demi"), 1, 0}}), true, 0},
        {"a line beyond the recipes", entry(0, QStringLiteral("Suppe"), {{0, 9, QStringLiteral("Jus"), 1, 0}}), true,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Datenbestand gelesen;
        // Names that fit no recipe are no damage: the file still parses.
        ASSERT_TRUE(parseDatenbestand(fileWith(c.payload), gelesen).ok());
        EXPECT_EQ(gelesen.rezepte[0].zutatenrezeptur, c.soupIsBase);
        EXPECT_EQ(gelesen.rezepte[0].grundzeilen.size(), c.soupLines);
        // The stale names must be gone from the section too, not only from the records; otherwise
        // the next save would write them again. A read that gives no value counts as an empty list
        // here.
        EXPECT_EQ(baseRecipeSection().read(gelesen.extensions).value_or(BaseRecipeEntries()),
                  baseRecipeEntries(gelesen))
            << "the section names what the records hold";
    }
}

TEST(BaseRecipeSection, APayloadOfAnotherFormDamagesTheFile) {
    // One entry up to its line count: recipe count 1, index 0, "Suppe", no flag, yield 0, no unit.
    // The cases append a line count themselves, and mid(4) takes the recipe count off so that
    // another can go in front.
    const QByteArray soupEntryHead = QByteArray::fromHex("01000000"
                                                         "00000000"
                                                         "05000000"
                                                         "53007500700070006500"
                                                         "00000000"
                                                         "0000000000000000"
                                                         "00000000");
    // A line of the smallest size, 28 bytes: position 0, recipe 2, a name of no characters, two
    // numbers of 0. left(8) ends before the name's length and mid(12) starts behind it.
    const QByteArray line = QByteArray::fromHex("00000000"
                                                "02000000"
                                                "00000000"
                                                "0000000000000000"
                                                "0000000000000000");
    // The counts are judged by the smallest possible size. An entry with empty texts and no lines
    // takes 28 bytes, so two need 56, but only 34 follow the count of 2. In the case of the
    // misplaced name, a length of 8 characters claims 16 bytes, just the two numbers, and leaves
    // none for them. Equal positions or indexes also count as out of order, as the repeated line
    // and the repeated recipe show.
    const struct {
        const char* name;
        QByteArray payload;
        // The last part of the message, put in for %1 below. Entries and lines are counted from 1
        // in it.
        QString reason;
    } cases[] = {
        {"empty", {}, "Die Zahl der Rezepte passt nicht in den Abschnitt."},
        {"a count the bytes cannot hold", QByteArray::fromHex("02000000") + soupEntryHead.mid(4),
         "Die Zahl der Rezepte passt nicht in den Abschnitt."},
        {"an entry cut before its lines", soupEntryHead.left(soupEntryHead.size() - 2),
         "Der 1. Eintrag endet vor seinen Zeilen."},
        {"more lines than the bytes hold", soupEntryHead + QByteArray::fromHex("02000000") + line,
         "Die Zahl der Zeilen des 1. Eintrags passt nicht in den Abschnitt."},
        {"a line whose name takes its numbers' place",
         soupEntryHead + QByteArray::fromHex("01000000") + line.left(8) + QByteArray::fromHex("08000000") +
             line.mid(12),
         "Die 1. Zeile des 1. Eintrags endet zu früh."},
        {"lines out of order", soupEntryHead + QByteArray::fromHex("02000000") + line + line,
         "Die Zeilen des 1. Eintrags sind nicht aufsteigend geordnet."},
        {"the same recipe twice",
         QByteArray::fromHex("02000000") + soupEntryHead.mid(4) + QByteArray::fromHex("00000000") +
             soupEntryHead.mid(4) + QByteArray::fromHex("00000000"),
         "Die Rezepte sind nicht aufsteigend geordnet."},
        {"bytes after the last entry", soupWithJus + "x", "Nach dem letzten Eintrag folgen weitere Bytes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = fileWith(c.payload);
        Datenbestand gelesen;
        const FileResult result = parseDatenbestand(file, gelesen);
        EXPECT_EQ(result.status, FileResult::Status::Damaged);
        EXPECT_EQ(result.message, QStringLiteral("Die Datei ist beschädigt: Der Abschnitt „Grundrezepte“ "
                                                 "(GRRZ) des Erweiterungsblocks ist ungültig: %1")
                                      .arg(c.reason));

        // With an empty SectionKinds the reader knows no section by its tag, so the payload is not
        // checked and the same file is accepted.
        Datenbestand unknown;
        ASSERT_TRUE(parseDatenbestand(file, unknown, SectionKinds()).ok()) << "kept by a reader without base recipes";
        // What the reader does not know goes back out byte for byte, even a payload that the other
        // reader rejects.
        EXPECT_EQ(serializeDatenbestand(unknown), file);
    }
}

} // namespace
} // namespace tw::testing
