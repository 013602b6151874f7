// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/allergens/allergenimport.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Flour, salt and leek of the test data, and two smoked hams of different suppliers that share a name.
const Datenbestand& catalogue() {
    // Filled on the first call and shared by all later ones; the count tells whether that has
    // happened. The result is const, so no test can change it for the next. The indices expected
    // below follow from the order: flour 0, salt 1, leek 2, the hams 3 and 4, Weizenmehl 5.
    static Datenbestand daten;
    if (daten.zutats.count() > 0)
        return daten;
    fillSoupAndBeer(daten);
    addZutat(daten, QStringLiteral("Kochschinken"), 9, 1);
    addZutat(daten, QStringLiteral("Kochschinken"), 11, 1);
    addZutat(daten, QStringLiteral("Weizenmehl Type 405"), 1, 1);
    return daten;
}

// Writes each update as index=codes with a space between updates, so "2=L; 1" is leek with
// allergen L and additive 1.
QString updatesText(const AllergenImport& import) {
    QStringList texts;
    for (const AllergenUpdate& update : import.updates)
        texts << QStringLiteral("%1=%2").arg(update.nr).arg(update.codes.text());
    return texts.join(u' ');
}

TEST(AllergenImport, LinesReplaceTheCodesOfTheIngredientsTheyName) {
    // Updates come out in the order of the ingredients, not of the lines: in the first case the
    // line for ingredient 5 stands first and its update last. Codes are sorted too, so "G,A1,C"
    // becomes "A1,C,G". Empty fields are an update as well, "1=", which clears the salt's codes.
    const struct {
        const char* name;
        QByteArray file;
        int rows;
        const char* updates;
    } cases[] = {
        {"codes in any order", "Weizenmehl Type 405;A1;\nLauch;L;1\nMehl;G,A1,C;8,2\n", 3, "0=A1,C,G; 2,8 2=L; 1 5=A1"},
        {"a header", "Name;Allergene;Zusatzstoffe\nSalz;;\n", 1, "1="},
        {"a first line of codes is no header", "Salz;O;\nMehl;;\n", 2, "0= 1=O"},
        {"a name ignoring case", "lauch;l;\n", 1, "2=L"},
        {"the last line of an ingredient counts", "Mehl;A;\nMehl;A2;5\n", 2, "0=A2; 5"},
        {"empty lines and missing fields", "\r\n;;\nMehl;C\n\n", 1, "0=C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AllergenImport import = readAllergenImport(c.file, catalogue());
        EXPECT_EQ(import.problems, QStringList());
        EXPECT_EQ(import.refusal(), "");
        EXPECT_EQ(import.rows, c.rows);
        EXPECT_EQ(updatesText(import), c.updates);
    }
}

// Every bad line is named; one is enough to refuse the file.
TEST(AllergenImport, BadLinesAreEachNamed) {
    const AllergenImport import =
        readAllergenImport("Name;Allergene;Zusatzstoffe\nMehl;A1;\nZucker;;\nKochschinken;;2,3,8\nSalz;A7;\n"
                           "Lauch;L;13\nGurke;Q;\n",
                           catalogue());
    EXPECT_EQ(import.rows, 6);
    EXPECT_EQ(import.problems, QStringList({
                                   QStringLiteral("Zeile 3: Es gibt keine Zutat „Zucker“."),
                                   QStringLiteral("Zeile 4: Es gibt mehrere Zutaten „Kochschinken“."),
                                   QStringLiteral("Zeile 5: „A7;“ enthält ein unbekanntes Kennzeichen."),
                                   QStringLiteral("Zeile 6: „L;13“ enthält ein unbekanntes Kennzeichen."),
                                   QStringLiteral("Zeile 7: Es gibt keine Zutat „Gurke“. „Q;“ enthält ein "
                                                  "unbekanntes Kennzeichen."),
                               }));
    EXPECT_TRUE(import.refusal().startsWith(
        QStringLiteral("Die Allergene wurden nicht importiert, denn 5 Zeilen sind fehlerhaft:\nZeile 3: ")));
    EXPECT_EQ(readAllergenImport("Zucker;;\n", catalogue()).refusal(),
              "Die Allergene wurden nicht importiert, denn eine Zeile ist fehlerhaft:\nZeile 1: Es gibt keine Zutat "
              "„Zucker“.");
}

} // namespace
} // namespace tw::testing
