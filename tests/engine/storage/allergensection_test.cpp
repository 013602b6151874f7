// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/allergensection.h"
#include "engine/storage/datafile.h"
#include "engine/storage/extensionblock.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// The tag under which the section is found in the extension block.
constexpr SectionTag allergenTag("ALRG");

// Takes valid codes only, since the result is dereferenced without a check.
AllergenSet codes(const char* allergens, const char* additives = "") {
    return *AllergenSet::fromTexts(QString::fromUtf8(allergens), QString::fromUtf8(additives));
}

// The records without any codes, and so without an extension block. Tests compare with it to show
// that a section is gone completely.
QByteArray plainFile() {
    Datenbestand daten;
    fillSoupAndBeer(daten);
    return serializeDatenbestand(daten);
}

// The block simply follows the plain file, so a payload can be tried without the code that would
// normally write it.
QByteArray fileWithAllergens(const QByteArray& payload) {
    ExtensionSections sections;
    sections.put(allergenTag, payload);
    return plainFile() + extensionBlock(sections);
}

// Flour (ingredient 0) with A1 and beer (recipe 1) with 11 added: per list the count, then each entry's index, name
// (count of UTF-16 units, the units), allergen bits and additive bits.
const QByteArray flourAndBeer = QByteArray::fromHex("01000000"
                                                    "00000000"
                                                    "04000000"
                                                    "4d00650068006c00"
                                                    "02000000"
                                                    "00000000"
                                                    "01000000"
                                                    "01000000"
                                                    "04000000"
                                                    "4200690065007200"
                                                    "00000000"
                                                    "00040000");

// Runs the whole way in both directions: codes on the records, section, file, and back to records.
// Additive 11 sits in bit 10, written as 00040000 with the lowest byte first.
TEST(AllergenSection, TheCodesAreWrittenAsDocumentedAndReadBack) {
    Datenbestand daten;
    fillSoupAndBeer(daten);
    daten.zutats[0].allergene = codes("A1");
    daten.rezepte[1].zusatzAllergene = codes("", "11");
    // Turns the codes on the records into the section, so it must run after they are set and
    // before the section is looked up.
    storeAllergenMarks(daten);
    ASSERT_NE(daten.extensions.find(allergenTag), nullptr);
    EXPECT_EQ(*daten.extensions.find(allergenTag), flourAndBeer);
    const QByteArray file = serializeDatenbestand(daten);
    EXPECT_EQ(file, fileWithAllergens(flourAndBeer));

    Datenbestand gelesen;
    ASSERT_TRUE(parseDatenbestand(file, gelesen).ok());
    EXPECT_EQ(gelesen.zutats[0].allergene, codes("A1"));
    EXPECT_TRUE(gelesen.zutats[1].allergene.isEmpty());
    EXPECT_TRUE(gelesen.rezepte[0].zusatzAllergene.isEmpty());
    EXPECT_EQ(gelesen.rezepte[1].zusatzAllergene, codes("", "11"));
    // No call to store the marks is needed here: reading keeps the section, and writing gives the
    // same bytes again.
    EXPECT_EQ(serializeDatenbestand(gelesen), file);

    // Once the codes are cleared, storing must remove the section made before, not leave an empty
    // one.
    daten.zutats[0].allergene = {};
    daten.rezepte[1].zusatzAllergene = {};
    storeAllergenMarks(daten);
    EXPECT_EQ(serializeDatenbestand(daten), plainFile()) << "without codes the file has no block";
}

// An entry names its record by index and name: one that a program without allergens left behind while it deleted
// or renamed records gives its codes to no other record and is dropped.
TEST(AllergenSection, EntriesThatNameNoRecordSoAreDropped) {
    // Makes a payload with a single ingredient entry and no recipes, using the section's own
    // writer, so only the index or the name can be wrong.
    const auto ingredient = [](std::uint32_t index, const QString& name) {
        return allergenSection().write({{{index, name, codes("C")}}, {}});
    };
    // The same for a single recipe entry and no ingredients.
    const auto recipe = [](std::uint32_t index, const QString& name) {
        return allergenSection().write({{}, {{index, name, codes("C")}}});
    };
    // The data has three ingredients and two recipes, so "||" and "|" mean that no record got a
    // code. Index 3 and index 2 are therefore the first ones past the end. "Mehl" belongs to
    // ingredient 0 and "Bier" to recipe 1, and names must match in case as well.
    const struct {
        const char* name;
        QByteArray payload;
        QString ingredients; // each ingredient's codes, "|" between them
        QString recipes;
    } cases[] = {
        {"all apply", flourAndBeer, "A1||", "|11"},
        {"an ingredient beyond the catalogue", ingredient(3, QStringLiteral("Mehl")), "||", "|"},
        {"another ingredient at the index", ingredient(1, QStringLiteral("Mehl")), "||", "|"},
        {"a recipe beyond the recipes", recipe(2, QStringLiteral("Bier")), "||", "|"},
        {"another recipe at the index", recipe(0, QStringLiteral("Bier")), "||", "|"},
        {"a name that differs in case", ingredient(2, QStringLiteral("lauch")), "||", "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Datenbestand gelesen;
        // A stale entry is no damage: the file is still read without error.
        ASSERT_TRUE(parseDatenbestand(fileWithAllergens(c.payload), gelesen).ok());
        QStringList ingredients;
        for (const TZutatRec& zutat : gelesen.zutats)
            ingredients << zutat.allergene.text();
        QStringList recipes;
        for (const TRezeptRec& rezept : gelesen.rezepte)
            recipes << rezept.zusatzAllergene.text();
        EXPECT_EQ(ingredients.join(u'|'), c.ingredients);
        EXPECT_EQ(recipes.join(u'|'), c.recipes);
        // Where no entry applied, the file written back has no block at all.
        if (c.ingredients == "||" && c.recipes == "|") {
            EXPECT_EQ(serializeDatenbestand(gelesen), plainFile()) << "the stale section is dropped";
        }
    }
}

// Unlike an entry that no longer fits its record, a payload that breaks the form makes the whole
// file count as damaged, and the message names the reason.
TEST(AllergenSection, APayloadOfAnotherFormDamagesTheFile) {
    // An entry takes at least 16 bytes: index, length of the name and two sets of bits. Two
    // entries would need 32, but only 20 follow the count, so the count itself is refused. The
    // entry cut short announces 8 units, or 16 bytes, with only 14 left. The same index twice
    // already breaks the ascending order. Twelve additives fill bits 0 to 11, so 00100000, which
    // is bit 12, is the first one unknown.
    const struct {
        const char* name;
        QByteArray payload;
        QString reason;
    } cases[] = {
        {"empty", {}, "Die Zahl der Zutaten passt nicht in den Abschnitt."},
        {"no list of recipes", QByteArray::fromHex("00000000"), "Die Zahl der Rezepte passt nicht in den Abschnitt."},
        {"a count the bytes cannot hold",
         QByteArray::fromHex("02000000"
                             "00000000"
                             "00000000"
                             "00000000"
                             "00000000"
                             "00000000"),
         "Die Zahl der Zutaten passt nicht in den Abschnitt."},
        {"an entry cut short",
         QByteArray::fromHex("01000000"
                             "00000000"
                             "08000000"
                             "4d0065006800"
                             "00000000"
                             "00000000"),
         "Der 1. Eintrag der Zutaten endet vor seinen Kennzeichen."},
        {"indices not ascending",
         QByteArray::fromHex("00000000"
                             "02000000"
                             "01000000"
                             "00000000"
                             "01000000"
                             "00000000"
                             "01000000"
                             "00000000"
                             "01000000"
                             "00000000"),
         "Die Rezepte sind nicht aufsteigend geordnet."},
        {"an allergen bit beyond the codes",
         QByteArray::fromHex("01000000"
                             "00000000"
                             "00000000"
                             "00000010"
                             "00000000"
                             "00000000"),
         "Der 1. Eintrag der Zutaten nennt ein unbekanntes Kennzeichen."},
        {"an additive beyond 12",
         QByteArray::fromHex("00000000"
                             "01000000"
                             "00000000"
                             "00000000"
                             "00000000"
                             "00100000"),
         "Der 1. Eintrag der Rezepte nennt ein unbekanntes Kennzeichen."},
        {"bytes after the last entry", flourAndBeer + "x", "Nach dem letzten Eintrag folgen weitere Bytes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = fileWithAllergens(c.payload);
        Datenbestand gelesen;
        const FileResult result = parseDatenbestand(file, gelesen);
        // The status is checked along with the text because callers can tell damage from other
        // failures by it.
        EXPECT_EQ(result.status, FileResult::Status::Damaged);
        EXPECT_EQ(result.message, QStringLiteral("Die Datei ist beschädigt: Der Abschnitt „Allergene und "
                                                 "Zusatzstoffe“ (ALRG) des Erweiterungsblocks ist ungültig: %1")
                                      .arg(c.reason));

        Datenbestand unknown;
        // Without any known kinds the payload is not interpreted, so the same bytes that count as
        // damage above are read without error and written back unchanged.
        ASSERT_TRUE(parseDatenbestand(file, unknown, SectionKinds()).ok()) << "kept by a reader without allergens";
        EXPECT_EQ(serializeDatenbestand(unknown), file);
    }
}

} // namespace
} // namespace tw::testing
