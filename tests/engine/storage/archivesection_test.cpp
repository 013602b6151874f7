// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/archivesection.h"
#include "engine/storage/datafile.h"
#include "engine/storage/extensionblock.h"
#include "support/testdata.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// The tag under which the section is found in the extension block.
constexpr SectionTag archiveTag("ARCH");

// Soup, beer and cake, as the records hold them.
Datenbestand& threeRecipes(Datenbestand& daten) {
    // Soup and beer take the indices 0 and 1, so the cake gets 2. The payloads below rely on this
    // order.
    fillSoupAndBeer(daten);
    addRezept(daten, QStringLiteral("Kuchen"), 12, 3.5, 7);
    return daten;
}

QByteArray plainFile() {
    Datenbestand daten;
    // The helper returns the data it was given, so filling and writing fit in one expression.
    return serializeDatenbestand(threeRecipes(daten));
}

// The three recipes followed by a block holding an archive section with `payload`.
QByteArray fileWithArchive(const QByteArray& payload) {
    ExtensionSections sections;
    sections.put(archiveTag, payload);
    return plainFile() + extensionBlock(sections);
}

// Beer (1) and cake (2) archived: the count, then each index with its name's length and UTF-16LE units.
const QByteArray beerAndCake = QByteArray::fromHex("02000000"
                                                   "01000000"
                                                   "04000000"
                                                   "4200690065007200"
                                                   "02000000"
                                                   "06000000"
                                                   "4b0075006300680065006e00");

// Only archived recipes are listed, so the soup does not appear in the payload. The test goes from
// the flags to the section and the file, then back to the flags.
TEST(ArchiveSection, TheFlagsAreWrittenAsDocumentedAndReadBack) {
    Datenbestand daten;
    threeRecipes(daten);
    daten.rezepte[1].archiviert = true;
    daten.rezepte[2].archiviert = true;
    // Builds the section from the flags, so it must come after they are set and before the section
    // is looked up.
    storeArchiveMarks(daten);
    ASSERT_NE(daten.extensions.find(archiveTag), nullptr);
    EXPECT_EQ(*daten.extensions.find(archiveTag), beerAndCake);
    const QByteArray file = serializeDatenbestand(daten);
    EXPECT_EQ(file, fileWithArchive(beerAndCake));

    Datenbestand gelesen;
    ASSERT_TRUE(parseDatenbestand(file, gelesen).ok());
    EXPECT_FALSE(gelesen.rezepte[0].archiviert);
    EXPECT_TRUE(gelesen.rezepte[1].archiviert);
    EXPECT_TRUE(gelesen.rezepte[2].archiviert);
    // Written again without storing the marks anew: what was read is enough to give the same
    // bytes.
    EXPECT_EQ(serializeDatenbestand(gelesen), file);

    // Clearing the flags is not enough by itself. Storing again is what takes the old section out.
    daten.rezepte[1].archiviert = false;
    daten.rezepte[2].archiviert = false;
    storeArchiveMarks(daten);
    EXPECT_EQ(serializeDatenbestand(daten), plainFile()) << "without an archived recipe the file has no block";
}

// A mark names its recipe by index and name: one that a program without archiving left behind while it deleted or
// renamed recipes names no recipe so, archives nothing and is dropped.
TEST(ArchiveSection, MarksThatNameNoRecipeSoAreDropped) {
    // A payload with a single mark, made by the section's own writer, so its form is right and
    // only what it names can be wrong.
    const auto mark = [](std::uint32_t recipe, const QString& name) {
        return archiveSection().write({{recipe, name}});
    };
    const struct {
        const char* name;
        QByteArray payload;
        QList<bool> archived;
        // The marks the section should still hold after reading, or nothing if the section itself
        // should be gone.
        std::optional<ArchiveMarks> kept;
    } cases[] = {
        {"all apply", beerAndCake, {false, true, true}, ArchiveMarks{{1, "Bier"}, {2, "Kuchen"}}},
        {"beyond the recipes", mark(3, QStringLiteral("Bier")), {false, false, false}, std::nullopt},
        {"another name at the index", mark(0, QStringLiteral("Bier")), {false, false, false}, std::nullopt},
        {"one of two",
         archiveSection().write({{1, QStringLiteral("Bier")}, {2, QStringLiteral("Torte")}}),
         {false, true, false},
         ArchiveMarks{{1, "Bier"}}},
        {"none", QByteArray::fromHex("00000000"), {false, false, false}, std::nullopt},
    };
    // In "one of two" the recipe at index 2 is called "Kuchen", not "Torte". That mark is dropped
    // while the one for beer still applies, so marks are judged one by one. A section with a count
    // of 0 is valid but is not kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Datenbestand gelesen;
        ASSERT_TRUE(parseDatenbestand(fileWithArchive(c.payload), gelesen).ok());
        QList<bool> archived;
        for (const TRezeptRec& rezept : gelesen.rezepte)
            archived.append(rezept.archiviert);
        EXPECT_EQ(archived, c.archived);
        // With marks left, the section is read back and must hold just those that applied.
        // Otherwise the file must equal the one that never had a block.
        if (c.kept)
            EXPECT_EQ(archiveSection().read(gelesen.extensions), c.kept);
        else
            EXPECT_EQ(serializeDatenbestand(gelesen), plainFile());
    }
}

// Marks that name no recipe are merely dropped, but a payload whose form is broken makes the file
// damaged.
TEST(ArchiveSection, APayloadOfAnotherFormDamagesTheFile) {
    // A mark takes at least 8 bytes, for index and length. A count of 2 needs 16, but 8 follow, so
    // it is refused before any mark is read. The name cut short announces 4 units, or 8 bytes, and
    // has 6. The length ffffffff is -1 as a signed number and must be refused before it is used as
    // a size. Indices have to rise strictly, so an equal one fails as a smaller one does.
    const struct {
        const char* name;
        QByteArray payload;
        QString reason;
    } cases[] = {
        {"empty", {}, "Die Zahl der archivierten Rezepte passt nicht in den Abschnitt."},
        {"a count the bytes cannot hold",
         QByteArray::fromHex("02000000"
                             "01000000"
                             "00000000"),
         "Die Zahl der archivierten Rezepte passt nicht in den Abschnitt."},
        {"a name cut short",
         QByteArray::fromHex("01000000"
                             "01000000"
                             "04000000"
                             "420069006500"),
         "Der 1. Eintrag endet vor seinem Namen."},
        {"a name of a negative length",
         QByteArray::fromHex("01000000"
                             "01000000"
                             "ffffffff"),
         "Der 1. Eintrag endet vor seinem Namen."},
        {"the same index twice",
         QByteArray::fromHex("02000000"
                             "01000000"
                             "00000000"
                             "01000000"
                             "00000000"),
         "Die Rezepte sind nicht aufsteigend geordnet."},
        {"indices falling",
         QByteArray::fromHex("02000000"
                             "02000000"
                             "00000000"
                             "01000000"
                             "00000000"),
         "Die Rezepte sind nicht aufsteigend geordnet."},
        {"bytes after the last mark", beerAndCake + "x", "Nach dem letzten Eintrag folgen weitere Bytes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = fileWithArchive(c.payload);
        // Fresh data for each case, so nothing read before can hide a failure.
        Datenbestand gelesen;
        const FileResult result = parseDatenbestand(file, gelesen);
        EXPECT_EQ(result.status, FileResult::Status::Damaged);
        // The frame of the message is the same in each case, and only the reason at its end
        // changes.
        EXPECT_EQ(result.message, QStringLiteral("Die Datei ist beschädigt: Der Abschnitt „Archivierte Rezepte“ "
                                                 "(ARCH) des Erweiterungsblocks ist ungültig: %1")
                                      .arg(c.reason));

        Datenbestand unknown;
        ASSERT_TRUE(parseDatenbestand(file, unknown, SectionKinds()).ok()) << "kept by a reader without archiving";
        // A reader that does not know the section cannot judge it, so it keeps the bytes as they
        // are, and saving with it loses no marks.
        EXPECT_EQ(serializeDatenbestand(unknown), file);
    }
}

} // namespace
} // namespace tw::testing
