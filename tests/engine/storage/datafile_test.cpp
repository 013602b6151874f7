// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafile.h"

#include "support/files.h"
#include "support/filesizelimit.h"
#include "support/memoryerrors.h"
#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace tw {
namespace {

using testing::addRezept;
using testing::addVerkauf;
using testing::addZeile;
using testing::addZutat;
using testing::FileSizeLimit;
using testing::readFile;
using testing::writeFile;

// Builds the expected bytes of a data file field by field, least significant byte first.
class Bytes {
public:
    // Public, so that a test can add bytes that fit no field and hand the result on directly.
    QByteArray data;

    // The cast to unsigned keeps the bit pattern of negative numbers, so -1 becomes ff ff ff ff.
    Bytes& i32(std::int32_t v) { return little(static_cast<std::uint32_t>(v), 4); }
    Bytes& u16(std::uint16_t v) { return little(v, 2); }
    Bytes& f64(double v) { return little(std::bit_cast<std::uint64_t>(v), 8); }
    // The length counts UTF-16 units, neither bytes nor visible characters. The text in sahne has
    // 6 plain characters and a glass that takes two units, so its length is 8 and 16 bytes follow.
    Bytes& text(const QString& s) {
        i32(static_cast<std::int32_t>(s.size()));
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    Bytes& group(const QString& name, double mwst, double we) { return text(name).f64(mwst).f64(we); }

private:
    // Takes the lowest byte first, independent of the machine: 2024 is 0x07e8 and gives e8 07.
    Bytes& little(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            data.append(static_cast<char>((v >> (8 * i)) & 0xff));
        return *this;
    }
};

// The rates are those of an unchanged food group; drinks set their own cost rate of 25 in
// defaultGroups.
struct Group {
    QString name;
    double mwst = 19;
    double we = 30;
};

// The group table as the file stores it when nothing was changed: unnamed groups under their replacement names.
std::vector<Group> defaultGroups() {
    const char* const speisen[] = {"Suppen",        "Vorspeisen",  "Salate",   "Fleischgerichte",
                                   "Fischgerichte", "Vegetarisch", "Desserts", "Kuchen und Torten"};
    const char* const getraenke[] = {"Alkoholfreie G.", "Biere",          "Cocktails", "Mischgetränke",
                                     "Spiritosen",      "Warme Getränke", "Weine"};
    std::vector<Group> groups;
    groups.reserve(40);
    // Groups 0 to 19 are food, 20 to 39 drinks. A replacement name counts from 1 within its half:
    // group 8 is "Speisen 9", and group 27, the eighth of the drinks, is "Getränke 8".
    for (int i = 0; i < 20; ++i)
        groups.push_back({i < 8 ? QString::fromUtf8(speisen[i]) : QStringLiteral("Speisen %1").arg(i + 1), 19, 30});
    for (int i = 0; i < 20; ++i)
        groups.push_back({i < 7 ? QString::fromUtf8(getraenke[i]) : QStringLiteral("Getränke %1").arg(i + 1), 19, 25});
    return groups;
}

// Adds the groups behind what is already there and returns the same object, so the caller can go
// on to its data.
Bytes& appendGroups(Bytes& bytes, const std::vector<Group>& groups) {
    for (const Group& g : groups)
        bytes.group(g.name, g.mwst, g.we);
    return bytes;
}

// Both kinds of line break and an empty line, which have to survive saving and loading unchanged.
const QString beschreibung = QStringLiteral("Teig rühren.\r\nRuhen lassen.\n\nIn Butter backen.");
const QString sahne = QStringLiteral("Sahne \U0001F95B");

// A small business with every kind of entry: two ingredients, a recipe with two lines and two sales, a recipe
// with neither, and a group table with renamed, unnamed and changed groups.
void fillSmall(Datenbestand& daten) {
    addZutat(daten, QStringLiteral("Weizenmehl 405"), 1.1, 1000, QStringLiteral("g"));
    daten.zutats[0].lieferant = QStringLiteral("Mühle Kraus");
    daten.zutats[0].gruppe = QStringLiteral("Trockenwaren");
    // Stored as text, comma included, and not calculated from the price and the amount.
    daten.zutats[0].preisjeeinheit = QStringLiteral("0,0011");
    addZutat(daten, sahne, 0.99, 0.2, QStringLiteral("l"));

    addRezept(daten, QStringLiteral("Pfannkuchen"), 4, 6.9, 6);
    TRezeptRec& pfannkuchen = daten.rezepte[0];
    pfannkuchen.beschreibung = beschreibung;
    pfannkuchen.bilddatei = QStringLiteral("C:\\Bilder\\pfannkuchen.jpg");
    // Set although smallBytes has no place for it: the flag adds nothing to the bytes here, and
    // SavingAndLoadingGivesBackEveryField expects it to be off after loading.
    pfannkuchen.zutatenrezeptur = true;
    addZeile(daten, 0, 0, 250);
    addZeile(daten, 0, 1, 0.25, 12.5);
    TVerkaufRec& maerz = addVerkauf(daten, 0, 2024, 3, 5, 12);
    maerz.umsatznetto = 69.58;
    maerz.umsatzbrutto = 82.8;
    maerz.wareneinsatz = 8.1;
    maerz.wequote = 11.64;
    maerz.db = 61.48;
    // A negative count and margin show that the sign is kept. The other amounts stay at 0.
    addVerkauf(daten, 0, 2025, 1, 1, -3).db = -0.5;
    addRezept(daten, QStringLiteral("Apfelschorle"), 1, 3.2, 20);

    daten.gruppen.SetGruppe(0, QStringLiteral("Eintöpfe"));
    // An empty name is not written as empty. The file gets the replacement, here "Speisen 4" for
    // index 3, and "Getränke 1" for index 20 below.
    daten.gruppen.SetGruppe(3, QString());
    daten.gruppen.SetGruppeMwst(6, 7);
    daten.gruppen.SetGruppeWE(6, 28.5);
    daten.gruppen.SetGruppe(20, QString());
    // More decimals than the group table keeps: the file holds 7.12.
    daten.gruppen.SetGruppeMwst(20, 7.1234);
}

// The file of fillSmall written out by hand, so that the writer is checked against the layout and
// not against itself. A change to either function needs the matching change in the other.
QByteArray smallBytes() {
    Bytes b;
    b.i32(2);
    b.text(QStringLiteral("Weizenmehl 405"))
        .text(QStringLiteral("Mühle Kraus"))
        .text(QStringLiteral("Trockenwaren"))
        .text(QStringLiteral("0,0011"))
        .f64(1.1)
        .f64(1000)
        .text(QStringLiteral("g"));
    // An ingredient is four texts, two numbers and the unit. The three texts left unset here still
    // take their length of 0.
    b.text(sahne).text({}).text({}).text({}).f64(0.99).f64(0.2).text(QStringLiteral("l"));
    b.i32(2);
    b.text(QStringLiteral("Pfannkuchen"))
        .text(beschreibung)
        .text(QStringLiteral("C:\\Bilder\\pfannkuchen.jpg"))
        .f64(4)
        .f64(6.9)
        .i32(6);
    // The number of lines, then for each line the ingredient's index, the amount and the weight
    // loss.
    b.i32(2).i32(0).f64(250).f64(0).i32(1).f64(0.25).f64(12.5);
    b.i32(2);
    // The date takes three two-byte numbers and the count sold four bytes; the five amounts
    // follow, with the margin last.
    b.u16(2024).u16(3).u16(5).i32(12).f64(69.58).f64(82.8).f64(8.1).f64(11.64).f64(61.48);
    b.u16(2025).u16(1).u16(1).i32(-3).f64(0).f64(0).f64(0).f64(0).f64(-0.5);
    // A recipe with neither lines nor sales still has both counts, the two zeros after group 20.
    b.text(QStringLiteral("Apfelschorle")).text({}).text({}).f64(1).f64(3.2).i32(20).i32(0).i32(0);
    // Starts from the unchanged table and alters just what fillSmall alters. Groups 3 and 20
    // appear with their replacement names because their own were cleared.
    std::vector<Group> groups = defaultGroups();
    groups[0].name = QStringLiteral("Eintöpfe");
    groups[3].name = QStringLiteral("Speisen 4");
    groups[6].mwst = 7;
    groups[6].we = 28.5;
    groups[20].name = QStringLiteral("Getränke 1");
    groups[20].mwst = 7.12;
    return appendGroups(b, groups).data;
}

// Compares two files and names the first byte where they differ.
::testing::AssertionResult sameBytes(const QByteArray& actual, const QByteArray& expected) {
    const qsizetype common = std::min(actual.size(), expected.size());
    qsizetype at = 0;
    // Stops at the end of the shorter file. If one file is the beginning of the other, the
    // position reported is the shorter one's length and one of the two excerpts is empty.
    while (at < common && actual[at] == expected[at])
        ++at;
    // Reaching the end of the common part is not enough; without the comparison of sizes a file
    // with missing or additional bytes at its end would pass.
    if (at == common && actual.size() == expected.size())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differ at byte " << at << " of " << actual.size() << " (expected "
                                         << expected.size() << " bytes): " << actual.mid(at, 8).toHex().constData()
                                         << " instead of " << expected.mid(at, 8).toHex().constData();
}

// The data a load must leave alone: one ingredient and a recipe whose flag is never stored.
class Unchanged {
public:
    Unchanged() {
        addZutat(daten, QStringLiteral("Salz"), 0.5, 500, QStringLiteral("g"));
        addRezept(daten, QStringLiteral("Brühe"), 10, 2.5, 0);
        addZeile(daten, 0, 0, 5);
        // A marker for the record itself: a recipe read back from equal bytes would have the flag
        // off, so check notices a replacement that the bytes do not show.
        daten.rezepte[0].zutatenrezeptur = true;
        daten.gruppen.SetGruppe(1, QStringLiteral("Kleinigkeiten"));
        // Makes the first records the current ones. check later compares azutats and arezept with
        // the addresses of these records.
        daten.zutats.First();
        daten.rezepte.First();
        // Taken last, when the data are complete, because check compares with this state.
        before = serializeDatenbestand(daten);
    }

    // Gives a message for the first difference from the data as they were built.
    ::testing::AssertionResult check() {
        // The bytes come first as the broadest comparison. The flag and the two pointers are
        // tested after it, since neither shows in the bytes.
        if (serializeDatenbestand(daten) != before)
            return ::testing::AssertionFailure() << "the data changed";
        if (!daten.rezepte[0].zutatenrezeptur)
            return ::testing::AssertionFailure() << "the recipe was replaced";
        if (daten.azutats != &daten.zutats[0] || daten.arezept != &daten.rezepte[0])
            return ::testing::AssertionFailure() << "the current records moved";
        return ::testing::AssertionSuccess();
    }

    Datenbestand daten;
    QByteArray before;
};

TEST(DataFile, EmptyDataSetIsTwoZeroCountsAndTheFortyGroups) {
    Bytes expected;
    expected.i32(0).i32(0);
    appendGroups(expected, defaultGroups());

    const QByteArray bytes = serializeDatenbestand(Datenbestand());
    // Two counts of 4 bytes, forty groups with 20 fixed bytes each and names of 417 characters
    // together: 8 + 800 + 834 = 1642.
    EXPECT_EQ(bytes.size(), 1642);
    EXPECT_TRUE(sameBytes(bytes, expected.data));
}

TEST(DataFile, EveryFieldIsWrittenInFileOrder) {
    Datenbestand daten;
    fillSmall(daten);
    EXPECT_TRUE(sameBytes(serializeDatenbestand(daten), smallBytes()));
}

// The file is written in blocks of a mebibyte: texts longer than a block, and fields that meet a block's end, come
// out whole and in order, the same in the bytes and in the file saved.
TEST(DataFile, FieldsAcrossTheWritersBlocksAreWrittenWhole) {
    Datenbestand daten;
    // The first text takes 600,002 bytes, so the second, with 1,400,000, starts inside a block and
    // runs past its end. The third takes 2,400,006 bytes, more than two blocks. The short last one
    // shows that the writer goes on properly after them.
    for (const int length : {300'001, 700'000, 1'200'003, 5})
        addZutat(daten, QString(length, QChar(u'ä' + length % 7)), 0.1 * length, 3, QStringLiteral("kg"));
    Bytes expected;
    expected.i32(static_cast<std::int32_t>(daten.zutats.count()));
    // Built from the records, so the long texts need not be spelled out a second time.
    for (const TZutatRec& z : daten.zutats)
        expected.text(z.name)
            .text(z.lieferant)
            .text(z.gruppe)
            .text(z.preisjeeinheit)
            .f64(z.preis)
            .f64(z.menge)
            .text(z.einheit);
    expected.i32(0);
    appendGroups(expected, defaultGroups());

    EXPECT_TRUE(sameBytes(serializeDatenbestand(daten), expected.data));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.zat"));
    ASSERT_TRUE(SaveOptionsFile(daten, path).ok());
    // Saving to disk is checked as well as writing to memory, against the same expected bytes.
    EXPECT_TRUE(sameBytes(readFile(path), expected.data));
}

TEST(DataFile, EntriesTakeTheirFixedBytesPlusTwoPerCharacter) {
    Datenbestand daten;
    // The starting size is measured and not fixed, so the sums below cover just what each entry
    // adds.
    qsizetype size = serializeDatenbestand(daten).size();

    addZutat(daten, QStringLiteral("Ei"), 0.3, 1, QStringLiteral("Stück"));
    daten.zutats[0].lieferant = QStringLiteral("Hof");
    // Fixed are five text lengths of 4 bytes and two numbers of 8, together 36. "Ei", "Stück" and
    // "Hof" have 10 characters.
    EXPECT_EQ(serializeDatenbestand(daten).size(), size + 36 + 2 * 10);
    size = serializeDatenbestand(daten).size();

    addRezept(daten, QStringLiteral("Rührei"), 1, 4, 0);
    daten.rezepte[0].beschreibung = QStringLiteral("Braten.");
    daten.rezepte[0].bilddatei = QStringLiteral("ei.png");
    // Three text lengths, two numbers, the group and the counts of lines and sales make 12 + 16 +
    // 4 + 8 = 40. The texts have 6 + 7 + 6 = 19 characters.
    EXPECT_EQ(serializeDatenbestand(daten).size(), size + 40 + 2 * 19);
    size = serializeDatenbestand(daten).size();

    addZeile(daten, 0, 0, 3);
    // An index of 4 bytes and two numbers of 8.
    EXPECT_EQ(serializeDatenbestand(daten).size(), size + 20);
    addVerkauf(daten, 0, 2024, 5, 1);
    // size still stands at the recipe without its line, hence the 20 again. The sale adds 3 × 2 +
    // 4 + 5 × 8 = 50 bytes.
    EXPECT_EQ(serializeDatenbestand(daten).size(), size + 20 + 50);
}

TEST(DataFile, SavingAndLoadingGivesBackEveryField) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("betrieb.zat"));
    Datenbestand original;
    fillSmall(original);
    ASSERT_TRUE(SaveOptionsFile(original, path).ok());
    EXPECT_TRUE(sameBytes(readFile(path), smallBytes()));

    // Loads into data that already hold other entries, so the comparison below also shows that
    // they are replaced and not added to.
    Unchanged other;
    const FileResult result = LoadOptionsFile(other.daten, path);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    const Datenbestand& loaded = other.daten;
    EXPECT_TRUE(sameBytes(serializeDatenbestand(loaded), smallBytes()));

    EXPECT_EQ(loaded.zutats[1].name, sahne);
    EXPECT_EQ(loaded.rezepte[0].beschreibung, beschreibung);
    EXPECT_EQ(loaded.rezepte[0].verkaeufe[0].wequote, 11.64);
    EXPECT_EQ(loaded.rezepte[0].zeilen[1].gewichtsverlust, 12.5);
    // The first recipe had the flag set when it was saved. It comes back off because these files
    // do not carry it.
    for (const TRezeptRec& r : loaded.rezepte)
        EXPECT_FALSE(r.zutatenrezeptur) << r.name.toStdString();
    // A replacement name is an ordinary name once it has been through a file: storedName returns
    // it, though the group had none when it was saved.
    EXPECT_EQ(loaded.gruppen.storedName(3), QStringLiteral("Speisen 4"));
    EXPECT_EQ(loaded.gruppen.storedName(8), QStringLiteral("Speisen 9"));
    EXPECT_EQ(loaded.gruppen.storedName(20), QStringLiteral("Getränke 1"));
    EXPECT_EQ(loaded.gruppen.storedName(39), QStringLiteral("Getränke 20"));
    EXPECT_EQ(loaded.gruppen.GetGruppeMwst(20), 7.12);
}

TEST(DataFile, LoadedRecipeArraysPublishIntoTheLoadedData) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("betrieb.zat"));
    Datenbestand original;
    fillSmall(original);
    ASSERT_TRUE(SaveOptionsFile(original, path).ok());

    Datenbestand daten;
    ASSERT_TRUE(LoadOptionsFile(daten, path).ok());
    // GetObject makes an object the current one of a data set. For recipes that came from a file
    // this has to be the set they were loaded into, so daten.azutat and daten.averkauf must point
    // to these very entries.
    daten.rezepte[0].zeilen.GetObject(1);
    daten.rezepte[0].verkaeufe.GetObject(1);
    EXPECT_EQ(daten.azutat, &daten.rezepte[0].zeilen[1]);
    EXPECT_EQ(daten.averkauf, &daten.rezepte[0].verkaeufe[1]);
}

TEST(DataFile, CountsBelowOneMeanNothingAndBytesAfterTheGroupsAreIgnored) {
    Bytes b;
    // A negative ingredient count stands for none: the next four bytes are already the recipe
    // count.
    b.i32(-1);
    b.i32(1);
    // The same holds for text lengths: -7 gives an empty description, and no characters are
    // skipped.
    b.text(QStringLiteral("Suppe")).i32(-7).text({}).f64(1).f64(5).i32(3);
    // No lines and no sales. The smallest possible number is included because it cannot be negated
    // within its range.
    b.i32(-1).i32(std::numeric_limits<std::int32_t>::min());
    // The first group with a name length of -5, followed directly by its two rates.
    b.i32(-5).f64(19).f64(30);
    std::vector<Group> groups = defaultGroups();
    // The first group is already written by hand, so the other 39 follow. From here on the
    // positions are shifted by one: groups[4] is group 5 of the file.
    groups.erase(groups.begin());
    groups[4].mwst = 7.1234;
    groups[4].we = 33.335;
    appendGroups(b, groups);
    b.data.append("bytes after the groups");

    Datenbestand daten;
    const FileResult result = parseDatenbestand(b.data, daten);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(daten.zutats.count(), 0u);
    ASSERT_EQ(daten.rezepte.count(), 1u);
    const TRezeptRec& suppe = daten.rezepte[0];
    EXPECT_EQ(suppe.name, QStringLiteral("Suppe"));
    EXPECT_TRUE(suppe.beschreibung.isEmpty());
    EXPECT_TRUE(suppe.bilddatei.isEmpty());
    EXPECT_EQ(suppe.portionen, 1);
    EXPECT_EQ(suppe.vkbrutto, 5);
    EXPECT_EQ(suppe.gruppe, 3);
    EXPECT_EQ(suppe.zeilen.count(), 0u);
    EXPECT_EQ(suppe.verkaeufe.count(), 0u);
    // A name read as empty stays empty in storage, while GetGruppe supplies "Speisen 1" for
    // display.
    EXPECT_TRUE(daten.gruppen.storedName(0).isEmpty());
    EXPECT_EQ(daten.gruppen.GetGruppe(0), QStringLiteral("Speisen 1"));
    // Rates are rounded to two decimals on reading as well: 7.1234 becomes 7.12 and 33.335 becomes
    // 33.34.
    EXPECT_EQ(daten.gruppen.GetGruppeMwst(5), 7.12);
    EXPECT_EQ(daten.gruppen.GetGruppeWE(5), 33.34);
    EXPECT_EQ(daten.gruppen.GetGruppe(39), QStringLiteral("Getränke 20"));
}

// The two forms a rejection takes: the plain message when the bytes run out within a number, and
// the German one with a reason when a count, a length or the content does not fit.
bool isRejection(const FileResult& result) {
    return result.status == FileResult::Status::Damaged &&
           (result.message == QStringLiteral("Read beyond end of file") ||
            result.message.startsWith(QStringLiteral("Die Datei ist beschädigt: ")));
}

TEST(DataFile, FileCutShortAnywhereIsRejectedAndChangesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kurz.zat"));
    const QByteArray whole = smallBytes();
    // One object serves all cuts, so a change made by any of the failed loads would show at the
    // next check.
    Unchanged memory;
    // Tries each length below the full one, down to the empty file.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        writeFile(path, whole.left(cut));
        const FileResult result = LoadOptionsFile(memory.daten, path);
        ASSERT_TRUE(isRejection(result)) << "cut at " << cut << ": " << result.message.toStdString();
        ASSERT_TRUE(memory.check()) << "cut at " << cut;
    }

    // Cut inside a number: the count at the start, or the last rate.
    for (qsizetype cut : {qsizetype(0), qsizetype(3), whole.size() - 8, whole.size() - 1}) {
        Datenbestand target;
        // This message belongs to numbers that are cut. A text that is cut is noticed earlier, by
        // a length that no longer fits into the rest.
        EXPECT_EQ(parseDatenbestand(whole.left(cut), target).message, QStringLiteral("Read beyond end of file")) << cut;
    }
}

// Zeros are a whole layout (no entries, forty empty group names, rates of 0) that no writer produces: a crashed
// disk leaves them.
TEST(DataFile, AFileOfZerosIsDamaged) {
    // 808 bytes are the least a file can have: two counts and forty groups of 20 bytes. With 4096
    // the remaining zeros come after the groups and must not change the verdict.
    for (const qsizetype size : {qsizetype(808), qsizetype(4096)}) {
        Datenbestand target;
        const FileResult result = parseDatenbestand(QByteArray(size, '\0'), target);
        EXPECT_EQ(result.status, FileResult::Status::Damaged) << size;
        EXPECT_EQ(result.message,
                  QStringLiteral("Die Datei ist beschädigt: Keine der vierzig Rezeptgruppen hat einen Namen."));
    }
}

TEST(DataFile, CountsAndTextLengthsBeyondTheRestOfTheFileAreRejectedBeforeAllocating) {
    constexpr std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    // The rest of a valid file, so that a case puts a false count or length in front of otherwise
    // plausible bytes.
    const QByteArray afterCount = smallBytes().mid(4);
    Bytes defaults;
    const QByteArray groups = appendGroups(defaults, defaultGroups()).data;
    const auto file = [](const Bytes& b, const QByteArray& rest) { return b.data + rest; };
    // Besides huge values there are some just over the limit. An ingredient takes at least 36
    // bytes, so the size divided by 36, plus one, is the first count that cannot fit; for texts it
    // is half the size, plus one. 0x40000000 characters would take 0x80000000 bytes, which no
    // signed 32-bit number holds.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"ingredient count", file(Bytes().i32(huge), afterCount)},
        {"ingredient count one too many", file(Bytes().i32(afterCount.size() / 36 + 1), afterCount)},
        {"text length", file(Bytes().i32(1).i32(huge), afterCount)},
        {"text length past the end", file(Bytes().i32(1).i32(afterCount.size() / 2 + 1), afterCount)},
        {"text length twice the bytes", file(Bytes().i32(1).i32(0x40000000), afterCount)},
        {"recipe count", file(Bytes().i32(0).i32(huge), groups)},
        {"line count", file(Bytes().i32(0).i32(1).text({}).text({}).text({}).f64(1).f64(1).i32(0).i32(huge), groups)},
        {"sales count",
         file(Bytes().i32(0).i32(1).text({}).text({}).text({}).f64(1).f64(1).i32(0).i32(0).i32(huge), groups)},
        {"group name length", file(Bytes().i32(0).i32(0).i32(huge), groups)},
    };
    // Set up before the loop, so that it covers all cases. The expectation after the loop is that
    // nothing was reported: the value has to be refused before memory is requested for it.
    const testing::MemoryErrorCollector memoryErrors;
    for (const auto& c : cases) {
        Datenbestand target;
        const FileResult result = parseDatenbestand(c.bytes, target);
        EXPECT_EQ(result.status, FileResult::Status::Damaged) << c.what;
        EXPECT_TRUE(result.message.startsWith(QStringLiteral("Die Datei ist beschädigt: ")))
            << c.what << ": " << result.message.toStdString();
    }
    EXPECT_TRUE(memoryErrors.messages.isEmpty());

    // The reason names the count as it was read, 2147483647.
    Datenbestand target;
    EXPECT_EQ(parseDatenbestand(cases[0].bytes, target).message,
              QStringLiteral("Die Datei ist beschädigt: Die Anzahl 2147483647 passt nicht in den Rest der Datei."));
}

TEST(DataFile, FileThatCannotBeOpenedIsPassedOverAndChangesNothing) {
    QTemporaryDir dir;
    Unchanged memory;
    // A path that does not exist and one that is a folder. Neither can be opened as a file, and
    // both get the same answer.
    for (const QString& path : {dir.filePath(QStringLiteral("fehlt.zat")), dir.path()}) {
        const FileResult result = LoadOptionsFile(memory.daten, path);
        EXPECT_EQ(result.status, FileResult::Status::NotOpened) << path.toStdString();
        // No text for the user here, which sets this status apart from a damaged file, whose
        // rejection has a message.
        EXPECT_TRUE(result.message.isEmpty());
        EXPECT_TRUE(memory.check());
    }
}

// The fixed beginning of the message, with the path in the platform's notation. The reason follows
// the colon, so callers compare with startsWith.
QString cannotWrite(const QString& path) {
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: ").arg(QDir::toNativeSeparators(path));
}

TEST(DataFile, SavingReplacesTheWholeOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("betrieb.zat"));
    Datenbestand gross;
    fillSmall(gross);
    ASSERT_TRUE(SaveOptionsFile(gross, path).ok());
    // An empty data set gives a shorter file than the one on disk. If the old file were only
    // written over, its last bytes would remain behind the new ones.
    const Datenbestand leer;
    ASSERT_TRUE(SaveOptionsFile(leer, path).ok());
    EXPECT_TRUE(sameBytes(readFile(path), serializeDatenbestand(leer)));
}

TEST(DataFile, TargetThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    // The folder serves as a target that exists but cannot be a file; the other path lies in a
    // folder that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner")));
    Datenbestand daten;
    fillSmall(daten);
    for (const QString& path :
         {dir.filePath(QStringLiteral("fehlt/betrieb.zat")), dir.filePath(QStringLiteral("ordner"))}) {
        const FileResult result = SaveOptionsFile(daten, path);
        EXPECT_EQ(result.status, FileResult::Status::Failed) << path.toStdString();
        EXPECT_TRUE(result.message.startsWith(cannotWrite(path))) << result.message.toStdString();
        // The system's reason is not fixed, so the test asks only that something follows the
        // beginning.
        EXPECT_GT(result.message.size(), cannotWrite(path).size()) << "the reason is missing";
    }
    // A failed save leaves nothing behind: no temporary file, no new folder "fehlt", and the
    // existing folder still empty.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"ordner"});
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("ordner"))).isEmpty());
}

TEST(DataFile, WriteThatFailsHalfwayLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("betrieb.zat"));
    Datenbestand alt;
    addZutat(alt, QStringLiteral("Alt"), 1, 1);
    ASSERT_TRUE(SaveOptionsFile(alt, path).ok());
    const QByteArray before = readFile(path);

    Datenbestand neu;
    fillSmall(neu);
    FileResult result;
    {
        // The old file's size is the limit. The new data need more than that, so the writing
        // starts and then fails partway. The inner block ends the limit before the files are
        // examined.
        const FileSizeLimit full(static_cast<rlim_t>(before.size()));
        result = SaveOptionsFile(neu, path);
    }
    EXPECT_EQ(result.status, FileResult::Status::Failed);
    EXPECT_TRUE(result.message.startsWith(cannotWrite(path))) << result.message.toStdString();
    // The old content must be untouched although the save had already begun.
    EXPECT_TRUE(sameBytes(readFile(path), before));
    // Hidden files are listed too, so that a temporary file whose name starts with a dot would be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"betrieb.zat"});
}

// Changes a valid file the ways damage does: bytes overwritten, bits flipped, counts replaced by odd values,
// bytes inserted, removed or repeated, the end cut off.
class Mutator {
public:
    // A fixed seed repeats the same changes from run to run with the same standard library; the
    // distribution used in pick is not the same in all of them.
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    // Works on its own copy, so the valid file stays intact for the next round. Several changes
    // can add up, and some leave the bytes as they were, so the result may still be valid.
    QByteArray mutate(QByteArray bytes) {
        const int changes = pick(1, 4);
        for (int i = 0; i < changes; ++i)
            mutateOnce(bytes);
        return bytes;
    }

    QByteArray randomBytes() {
        QByteArray bytes(pick(0, 64), '\0');
        for (char& c : bytes)
            c = static_cast<char>(pick(0, 255));
        // Half of the random files get a small count from -2 to 3 in front. Four random bytes are
        // mostly a count far too large, and the reader would seldom get past it.
        if (pick(0, 1))
            bytes = Bytes().i32(pick(-2, 3)).data + bytes;
        return bytes;
    }

private:
    // Both ends are included.
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    // Empty bytes give position 0, because a range from 0 to -1 is not permitted for the
    // distribution. The cases that write to a byte check for emptiness themselves.
    qsizetype position(const QByteArray& bytes) { return bytes.isEmpty() ? 0 : pick(0, int(bytes.size()) - 1); }

    void mutateOnce(QByteArray& bytes) {
        // Values at the edges of what counts and lengths can hold: around zero, beyond 16 bits,
        // and where doubling a length leaves the signed 32-bit range.
        static const std::int32_t odd[] = {0,      -1,      1,          2,          3,          100,
                                           0x7fff, 0x10000, 0x3fffffff, 0x40000000, 0x7fffffff, -0x7fffffff - 1};
        const qsizetype at = position(bytes);
        switch (pick(0, 6)) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at] = static_cast<char>(pick(0, 255));
            break;
        case 1:
            if (!bytes.isEmpty())
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << pick(0, 7)));
            break;
        case 2: {
            // Written as a whole number in the file's byte order, so that a hit on a count or
            // length gives exactly this value.
            const QByteArray value = Bytes().i32(odd[pick(0, static_cast<int>(std::size(odd)) - 1)]).data;
            if (at + 4 <= bytes.size())
                bytes.replace(at, 4, value);
            break;
        }
        case 3:
            // Inserting shifts all later fields, so numbers are then read from the middle of their
            // neighbours.
            bytes.insert(at, QByteArray(pick(1, 8), static_cast<char>(pick(0, 255))));
            break;
        case 4:
            bytes.remove(at, pick(1, 16));
            break;
        case 5:
            // Repeats a piece from another place in the file. mid stops at the end, so fewer bytes
            // than picked may be inserted.
            bytes.insert(at, bytes.mid(position(bytes), pick(1, 64)));
            break;
        default:
            // Position 0 leaves nothing, so the empty file occurs as well.
            bytes.truncate(at);
            break;
        }
    }

    std::mt19937 random_;
};

// A file that was accepted is saved and read back to the same data.
::testing::AssertionResult readsBackTheSame(const Datenbestand& daten) {
    // The comparison starts from what the program writes and not from the bytes it accepted. Those
    // may differ legitimately: negative counts come back as 0, rates are rounded and bytes after
    // the groups are left out.
    const QByteArray once = serializeDatenbestand(daten);
    Datenbestand again;
    if (!parseDatenbestand(once, again).ok())
        return ::testing::AssertionFailure() << "its own file was rejected";
    if (serializeDatenbestand(again) != once)
        return ::testing::AssertionFailure() << "it read back differently";
    return ::testing::AssertionSuccess();
}

TEST(DataFileBadInput, DamagedFilesNeverCrashAndNeverChangeTheDataWhenRejected) {
    const QByteArray valid = smallBytes();
    Mutator mutator(20240305);
    const testing::MemoryErrorCollector memoryErrors;
    for (int round = 0; round < 6000; ++round) {
        // Every fourth round uses random bytes, 1500 of the 6000. The others start from a valid
        // file, which lets the damage reach the later parts of the layout.
        const QByteArray bytes = round % 4 == 0 ? mutator.randomBytes() : mutator.mutate(valid);
        Datenbestand target;
        const FileResult result = parseDatenbestand(bytes, target);
        if (result.ok()) {
            // Damage can leave a readable file, for example with another price. Being accepted is
            // then fine, but the data have to survive a save.
            ASSERT_TRUE(readsBackTheSame(target)) << "round " << round;
        } else {
            // A rejection must have one of the known messages; any other result counts as an
            // error.
            ASSERT_TRUE(isRejection(result)) << "round " << round << ": " << result.message.toStdString();
        }
    }
    EXPECT_TRUE(memoryErrors.messages.isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("beschaedigt.zat"));
    for (int round = 0; round < 300; ++round) {
        const QByteArray bytes = mutator.mutate(valid);
        writeFile(path, bytes);
        // Built anew in each round, because an accepted file replaces its data.
        Unchanged memory;
        Datenbestand expected;
        // The way through the file must agree with parsing the bytes: the same data when accepted,
        // and the old data complete when not.
        if (LoadOptionsFile(memory.daten, path).ok()) {
            EXPECT_TRUE(parseDatenbestand(bytes, expected).ok() &&
                        serializeDatenbestand(memory.daten) == serializeDatenbestand(expected))
                << "round " << round;
        } else {
            ASSERT_TRUE(memory.check()) << "round " << round;
        }
    }
}

} // namespace
} // namespace tw
