// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/business/operationjournal.h"
#include "engine/storage/blocksource.h"
#include "engine/storage/crc32.h"
#include "engine/storage/datafile.h"
#include "engine/storage/datafilereader.h"
#include "engine/storage/datafolder.h"
#include "engine/storage/extensionblock.h"
#include "engine/storage/workingcopy.h"
#include "support/files.h"
#include "support/testdata.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace tw::testing {
namespace {

// NOTE gets a codec further down and can be passed to the parser as a known kind; LATR has none
// here, so it stands for data that can only be carried along unread.
constexpr SectionTag notes("NOTE");
constexpr SectionTag later("LATR");

// Builds the bytes of an extension block field by field, without the engine's writer, so that a test can
// change any field.
class HandBlock {
public:
    QByteArray data;

    // Appends bytes unchanged and returns the object, as the other builders do, so that calls
    // chain in file order.
    HandBlock& raw(QByteArrayView bytes) {
        data.append(bytes);
        return *this;
    }
    // Stores the number with its lowest byte first whatever the host's byte order, so 1 becomes 01
    // 00 00 00.
    HandBlock& u32(std::uint32_t v) {
        char le[4];
        qToLittleEndian(v, le);
        return raw(QByteArrayView(le, 4));
    }
    // The length counts UTF-16 units, not bytes, and each unit follows with its low byte first.
    // "Eis" gives the length 3 and six more bytes, ten in all.
    HandBlock& text(const QString& s) {
        u32(static_cast<std::uint32_t>(s.size()));
        for (const QChar c : s) {
            data.append(static_cast<char>(c.unicode() & 0xff));
            data.append(static_cast<char>(c.unicode() >> 8));
        }
        return *this;
    }
    // Signature, format version, writer and section count, then the CRC-32 of them.
    HandBlock& header(std::uint32_t count, std::uint32_t version = 1,
                      const QString& writer = extensionblock::writerName()) {
        // The checksum is taken over everything in data so far, so header() has to be the first
        // call on a fresh HandBlock; bytes added before it would be counted in.
        raw("TWEXTBLK").u32(version).text(writer).u32(count);
        return u32(crc32(data));
    }
    HandBlock& section(QByteArrayView tag, QByteArrayView payload) {
        // A section is its tag, the payload length, a CRC-32 and the payload, which makes 12 bytes
        // plus the payload. The checksum covers tag, length and payload but stands between length
        // and payload, so the head is built separately first.
        QByteArray head = tag.toByteArray();
        head.append(HandBlock().u32(static_cast<std::uint32_t>(payload.size())).data);
        return raw(head).u32(crc32(head + payload.toByteArray())).raw(payload);
    }
};

// A small business as the records hold it; the block follows these bytes.
QByteArray business() {
    Datenbestand daten;
    fillSoupAndBeer(daten);
    return serializeDatenbestand(daten);
}

// The business with two sections of kinds this version does not know, one of them empty.
QByteArray businessWithSections() {
    return business() + HandBlock().header(2).section("LATR", "Daten einer späteren Version").section("ZERO", "").data;
}

// Gives the block alone, without the records before it, so that tests can look for it at the end
// of a written file.
QByteArray sectionsOf(const Datenbestand& daten) {
    return extensionBlock(daten.extensions);
}

TEST(ExtensionBlock, FollowsTheGroupsFieldByFieldAndIsLeftOutWithoutSections) {
    Datenbestand daten;
    fillSoupAndBeer(daten);
    const QByteArray recordsPart = serializeDatenbestand(daten);
    daten.extensions.put(later, "Daten einer späteren Version");
    daten.extensions.put(SectionTag("ZERO"), {});
    EXPECT_EQ(serializeDatenbestand(daten), businessWithSections());
    // After the records come the signature (8), version (4), writer length (4), two bytes for each
    // unit of the writer name, section count (4) and header checksum (4). LATR adds 12 + 29 bytes,
    // as the ä takes two bytes in UTF-8, and the empty ZERO adds its 12-byte head.
    EXPECT_EQ(serializeDatenbestand(daten).size(),
              recordsPart.size() + 8 + 4 + 4 + 2 * extensionblock::writerName().size() + 4 + 4 + 12 + 29 + 12);

    daten.extensions.clear();
    // Without sections not even an empty header is written, so the output equals that of a data
    // set that never had any.
    EXPECT_EQ(serializeDatenbestand(daten), recordsPart);
    // The second argument is the checksum of the bytes before, which lets a long input be checked
    // piece by piece.
    EXPECT_EQ(crc32("6789", crc32("12345")), crc32("123456789")) << "a CRC goes on over the pieces";
}

TEST(ExtensionBlock, SectionsOfUnknownKindsAreReadAndWrittenBackByteForByte) {
    const QByteArray file = businessWithSections();
    Datenbestand daten;
    ASSERT_TRUE(parseDatenbestand(file, daten).ok());
    ASSERT_EQ(daten.extensions.all().size(), 2);
    EXPECT_EQ(daten.extensions.all()[0].tag, later);
    EXPECT_EQ(*daten.extensions.find(later), QByteArray("Daten einer späteren Version"));
    EXPECT_EQ(serializeDatenbestand(daten), file);

    // In blocks of three bytes the eight-byte signature and every four-byte number cross a block
    // boundary, so the reader has to join fields from several blocks.
    MemoryBlocks inThrees(file, 3);
    Datenbestand inBlocks;
    ASSERT_TRUE(readDatenbestand(inThrees, inBlocks).ok());
    EXPECT_EQ(serializeDatenbestand(inBlocks), file);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("betrieb.zat"));
    writeFile(path, file);
    Datenbestand geladen;
    ASSERT_TRUE(LoadOptionsFile(geladen, path).ok());
    // The file is saved over the one just loaded, and the comparison below expects not a byte to
    // differ.
    ASSERT_TRUE(SaveOptionsFile(geladen, path).ok());
    EXPECT_EQ(readFile(path), file);

    // A block of another program keeps its sections; the header names the program that wrote it last.
    Datenbestand fremd;
    // Only the writer name differs from what this program would write. The section comes back
    // unchanged, while the header is built anew with the program's own name.
    ASSERT_TRUE(parseDatenbestand(business() + HandBlock()
                                                   .header(1, 1, QStringLiteral("Kassenprogramm 7"))
                                                   .section("LATR", "Daten einer späteren Version")
                                                   .data,
                                  fremd)
                    .ok());
    EXPECT_EQ(serializeDatenbestand(fremd),
              business() + HandBlock().header(1).section("LATR", "Daten einer späteren Version").data);
}

TEST(ExtensionBlock, EveryOperationKeepsTheSectionsAndNeuDropsThem) {
    const QLocale locale = german();
    // Each entry returns the Change of its last step, which the loop checks for refusal. An
    // operation also has to alter the records, or the comparison with the original bytes fails.
    const struct {
        const char* what;
        std::function<Change(Betrieb&)> operation;
    } operations[] = {
        {"a sale",
         [](Betrieb& b) {
             return b.run(RecordSale{0, QDate(2024, 3, 7), 2});
         }},
        {"a CSV import",
         [&locale](Betrieb& b) {
             // The quantity 2,5 has a decimal comma, so the import is given the German locale.
             return b.run(ImportIngredients{"Zucker;Hof;;;2,5;1;kg\r\n", false, locale});
         }},
        {"an ingredient deleted", [](Betrieb& b) { return b.run(DeleteIngredient{1}); }},
        {"a group renamed",
         [](Betrieb& b) {
             return b.run(SetGroupName{2, QStringLiteral("Eis")});
         }},
        {"a sale undone and done again",
         [](Betrieb& b) {
             // The results of the sale and of the undo are dropped; the redo's Change is the one
             // returned. The sale is in force again at the end, so the written data differs from
             // the start.
             b.run(RecordSale{1, QDate(2024, 3, 7), 1});
             b.undo();
             return b.redo();
         }},
    };
    for (const auto& o : operations) {
        Datenbestand gelesen;
        ASSERT_TRUE(parseDatenbestand(businessWithSections(), gelesen).ok());
        // Taken before the operation runs, as the expected tail: the block is the last thing in a
        // file, so endsWith finds it however much the records before it changed.
        const QByteArray sections = sectionsOf(gelesen);
        Betrieb betrieb;
        betrieb.replaceWith(gelesen);
        const Change change = o.operation(betrieb);
        ASSERT_FALSE(change.refused()) << o.what << ": " << change.refusal.toStdString();
        const QByteArray written = serializeDatenbestand(betrieb.daten());
        EXPECT_TRUE(written.endsWith(sections)) << o.what;
        // An operation without effect would keep the sections trivially and prove nothing.
        EXPECT_NE(written, businessWithSections()) << o.what << " changed nothing";
    }

    Datenbestand gelesen;
    ASSERT_TRUE(parseDatenbestand(businessWithSections(), gelesen).ok());
    Betrieb betrieb;
    betrieb.replaceWith(gelesen);
    betrieb.clear();
    EXPECT_TRUE(betrieb.daten().extensions.isEmpty()) << "Neu";

    ASSERT_TRUE(parseDatenbestand(businessWithSections(), gelesen).ok());
    betrieb.replaceWith(gelesen);
    Datenbestand ohne;
    ASSERT_TRUE(parseDatenbestand(business(), ohne).ok());
    // The new data set has no sections, and those held before must not be merged into it.
    betrieb.replaceWith(ohne);
    EXPECT_EQ(serializeDatenbestand(betrieb.daten()), business()) << "reading a file replaces the sections";
}

TEST(ExtensionBlock, TheWorkingCopyAndItsJournalCarryTheSections) {
    QTemporaryDir home;
    // This has to happen before the first WorkingCopy is used, so that the test works in the
    // temporary directory and not in the user's own data folder.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    {
        // The inner scope ends the first window before a second one loads what it left on disk, as
        // when the program is started again.
        WorkingCopy window;
        Datenbestand none;
        window.load(none);
        Datenbestand gelesen;
        ASSERT_TRUE(parseDatenbestand(businessWithSections(), gelesen).ok());
        Betrieb betrieb;
        betrieb.replaceWith(gelesen);
        // The full copy is saved before the sale, which then reaches the disk as a journal entry
        // through record(). Both calls return an empty string on success.
        ASSERT_TRUE(window.save(betrieb.daten(), {}).isEmpty());
        betrieb.run(RecordSale{0, QDate(2024, 3, 7), 2});
        ASSERT_TRUE(window.record(betrieb.daten(), {}, betrieb.takeJournalEntries()).isEmpty());
    }
    WorkingCopy window;
    Datenbestand gelesen;
    const WorkingCopy::Loaded loaded = window.load(gelesen);
    ASSERT_TRUE(loaded.replaced);
    Betrieb betrieb;
    betrieb.replaceWith(gelesen);
    // The sale is the one entry recorded after the save, so one operation is replayed. It runs on
    // data that already holds the sections, and they must survive it.
    ASSERT_EQ(replayJournal(betrieb, loaded.entries), 1);
    EXPECT_EQ(betrieb.daten().rezepte[0].verkaeufe.count(), 3u);
    ASSERT_TRUE(window.save(betrieb.daten(), {}).isEmpty());
    // This save writes the replayed state as a full copy, and the file itself must still end with
    // the block.
    EXPECT_TRUE(readFile(workingCopyPath(false)).endsWith(sectionsOf(betrieb.daten())));
    EXPECT_EQ(betrieb.daten().extensions.all().size(), 2);
}

TEST(ExtensionBlock, BytesAfterTheGroupsThatAreNoBlockAreIgnoredAsBefore) {
    // None of these starts with the full signature: one matches seven bytes and then has a small
    // k, another lacks the first letter. Such bytes are dropped, not kept, so writing the data
    // again gives the records alone.
    for (const QByteArray& rest : {QByteArray("bytes after the groups"), QByteArray("TWEXTBLk1234"),
                                   QByteArray(4096, '\0'), QByteArray("WEXTBLK")}) {
        Datenbestand daten;
        const FileResult result = parseDatenbestand(business() + rest, daten);
        EXPECT_TRUE(result.ok()) << rest.left(12).toStdString() << ": " << result.message.toStdString();
        EXPECT_EQ(serializeDatenbestand(daten), business()) << rest.left(12).toStdString();
    }
}

// A data set with data of its own, which a refused file must leave as it was.
class Unchanged {
public:
    Unchanged() {
        // One ingredient and one section are present, so a reader that replaced either part before
        // refusing the file would be noticed.
        addZutat(daten, QStringLiteral("Salz"), 0.5, 500, QStringLiteral("g"));
        daten.extensions.put(notes, "eigene");
        before = serializeDatenbestand(daten);
    }
    // Comparing the serialized bytes covers records and sections in one step.
    bool check() const { return serializeDatenbestand(daten) == before; }

    Datenbestand daten;
    QByteArray before;
};

TEST(ExtensionBlock, ADamagedBlockIsRefusedWithAMessageThatNamesWhatIsWrong) {
    const auto damaged = [](const char* reason) {
        return QStringLiteral("Die Datei ist beschädigt: ") + QString::fromUtf8(reason);
    };
    const QByteArray oneSection = HandBlock().section("LATR", "spätere Daten").data;
    QByteArray badCrc = oneSection;
    // The last byte belongs to the payload, so the section keeps its length and its stored
    // checksum, which no longer fits.
    badCrc[badCrc.size() - 1] = 'X';
    QByteArray badHeader = HandBlock().header(1).data;
    // Signature, version and name length take 8 + 4 + 4 bytes, so index 16 is the first byte of
    // the writer name. All lengths stay valid and only the checksum can reveal the change.
    badHeader[16] = 'x';
    // Each block has one defect that must be reported. Three sections need at least 36 bytes of
    // heads, but only 26 follow, so that count is refused outright. Two need 24 and 34 follow, so
    // the reader gets as far as the second head, which has 8 of its 12 bytes. The cases with a
    // length of 0xFFFFFFFF carry a zero checksum, yet the message must name the length. An intact
    // block of format version 2 is not damaged, just too new, hence Failed.
    const struct {
        const char* what;
        QByteArray block;
        FileResult::Status status;
        QString message;
    } cases[] = {
        {"signature cut short", "TWEXT", FileResult::Status::Damaged,
         damaged("Der Erweiterungsblock nach den Rezeptgruppen ist abgeschnitten.")},
        {"header cut short", HandBlock().header(1).data.chopped(1), FileResult::Status::Damaged,
         damaged("Der Erweiterungsblock nach den Rezeptgruppen ist abgeschnitten.")},
        {"header CRC", badHeader + oneSection, FileResult::Status::Damaged,
         damaged("Der Kopf des Erweiterungsblocks hat eine falsche Prüfsumme.")},
        {"format version 0", HandBlock().header(1, 0).data + oneSection, FileResult::Status::Damaged,
         damaged("Der Erweiterungsblock hat die Formatversion 0, die es nicht gibt.")},
        {"oneSection format version", HandBlock().header(1, 2, QStringLiteral("Tellerwerk 3.0")).data + oneSection,
         FileResult::Status::Failed,
         QStringLiteral("Die Datei enthält einen Erweiterungsblock der Formatversion 2, geschrieben von „Tellerwerk "
                        "3.0“. Diese Version von Tellerwerk kennt nur die Formatversion 1 und liest die Datei nicht, "
                        "damit seine Daten nicht verloren gehen.")},
        {"writer name length", HandBlock().raw("TWEXTBLK").u32(1).u32(0xFFFFFFFF).u32(0).u32(0).data,
         FileResult::Status::Damaged, damaged("Der Kopf des Erweiterungsblocks nennt kein Programm, das ihn schrieb.")},
        {"oneSection count", HandBlock().header(3).data + oneSection, FileResult::Status::Damaged,
         damaged("Der Erweiterungsblock nennt 3 Abschnitte, die nicht in den Rest der Datei passen.")},
        {"oneSection missing", HandBlock().header(2).data + oneSection + HandBlock().raw("ZERO").u32(0).data,
         FileResult::Status::Damaged,
         damaged("Der Erweiterungsblock ist abgeschnitten: von seinen 2 Abschnitten stehen nur 1 in der Datei.")},
        {"oneSection CRC", HandBlock().header(1).data + badCrc, FileResult::Status::Damaged,
         damaged("Der Abschnitt „LATR“ des Erweiterungsblocks hat eine falsche Prüfsumme.")},
        {"oneSection length past the end",
         HandBlock().header(1).raw("LATR").u32(0xFFFFFFFF).u32(0).raw("spätere Daten").data,
         FileResult::Status::Damaged,
         damaged("Der Abschnitt „LATR“ des Erweiterungsblocks ist 4294967295 Bytes lang, nach seinem Kopf stehen "
                 "aber nur noch 14 Bytes in der Datei.")},
        {"oneSection tag", HandBlock().header(2).section("LATR", "").section("LA-R", "").data,
         FileResult::Status::Damaged, damaged("Der 2. Abschnitt des Erweiterungsblocks hat keine gültige Kennung.")},
        {"oneSection twice", HandBlock().header(2).data + oneSection + oneSection, FileResult::Status::Damaged,
         damaged("Der Abschnitt „LATR“ steht zweimal im Erweiterungsblock.")},
        {"bytes after the last oneSection", HandBlock().header(1).data + oneSection + "xy", FileResult::Status::Damaged,
         damaged("Nach dem letzten Abschnitt des Erweiterungsblocks folgen noch 2 Bytes.")},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("betrieb.zat"));
    for (const auto& c : cases) {
        writeFile(path, business() + c.block);
        // Built anew for each case, so that one case cannot affect the check of the next.
        Unchanged memory;
        const FileResult result = LoadOptionsFile(memory.daten, path);
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_EQ(result.message, c.message) << c.what;
        EXPECT_TRUE(memory.check()) << c.what;
        // Refusing a file must also leave it on disk as it was.
        EXPECT_EQ(readFile(path), business() + c.block) << c.what;
    }
}

TEST(ExtensionBlock, ABlockCutShortAnywhereIsRefused) {
    const QByteArray whole = businessWithSections();
    const qsizetype groupsEnd = business().size();
    // The loop starts one byte into the block, because a cut right at the end of the groups leaves
    // a valid file without sections. Even a lone first byte of the signature counts as a block cut
    // short, unlike the foreign bytes in the test above, which are ignored.
    for (qsizetype cut = groupsEnd + 1; cut < whole.size(); ++cut) {
        Datenbestand daten;
        const FileResult result = parseDatenbestand(whole.left(cut), daten);
        ASSERT_EQ(result.status, FileResult::Status::Damaged) << "cut at " << cut - groupsEnd << " bytes of the block";
    }
}

// A feature's own kind of section: notes, each a text of the data file's form.
const SectionCodec<QStringList> noteCodec{
    notes, QStringLiteral("Notizen"),
    [](QByteArrayView payload) -> ParsedSection<QStringList> {
        // The payload is a plain run of notes without a count, so reading goes on until the bytes
        // are used up, and an empty payload gives an empty list.
        QStringList list;
        qsizetype at = 0;
        while (at < payload.size()) {
            // The length field must be there in full before it is read.
            if (payload.size() - at < 4)
                return {std::nullopt, QStringLiteral("Die Notiz Nr. %1 ist abgeschnitten.").arg(list.size() + 1)};
            const auto units = qFromLittleEndian<std::uint32_t>(payload.data() + at);
            // Dividing the remaining bytes avoids doubling a length taken from the file, which
            // could overflow. With 9 bytes left, at most (9 - 4) / 2 = 2 units fit; the odd byte
            // then fails the check for a length field in the next round.
            if (units > (payload.size() - at - 4) / 2)
                return {std::nullopt, QStringLiteral("Die Notiz Nr. %1 ist abgeschnitten.").arg(list.size() + 1)};
            // The characters may start uninitialized because the next statement fills all of them,
            // converting from little-endian.
            QString text(units, Qt::Uninitialized);
            qFromLittleEndian<char16_t>(payload.data() + at + 4, units, text.data());
            list.append(text);
            at += 4 + 2 * units;
        }
        return {list, {}};
    },
    [](const QStringList& list) {
        // HandBlock::text writes the same length and units that the parser above expects, so it
        // serves here without any header.
        HandBlock bytes;
        for (const QString& text : list)
            bytes.text(text);
        return bytes.data;
    }};

TEST(ExtensionBlock, AKnownKindOfSectionIsCheckedWhenReadAndReadThroughItsCodec) {
    // The parser checks just the kinds it is handed; LATR is not among them and has to pass
    // through unread beside the known section.
    const SectionKinds known({noteCodec.kind()});
    Datenbestand daten;
    fillSoupAndBeer(daten);
    daten.extensions.put(later, "spätere Daten");
    // The empty note is stored as a length of zero alone and has to come back as an entry of its
    // own.
    noteCodec.store(daten.extensions, {QStringLiteral("Lauch vom Markt"), QString()});
    Datenbestand gelesen;
    ASSERT_TRUE(parseDatenbestand(serializeDatenbestand(daten), gelesen, known).ok());
    EXPECT_EQ(noteCodec.read(gelesen.extensions), QStringList({QStringLiteral("Lauch vom Markt"), QString()}));
    EXPECT_EQ(serializeDatenbestand(gelesen), serializeDatenbestand(daten));

    // The note claims one unit, but nothing follows its length: 1 is more than (4 - 4) / 2 = 0.
    // The section's checksum is right, so the codec is what refuses it.
    const QByteArray invalid = business() + HandBlock().header(1).section("NOTE", HandBlock().u32(1).data).data;
    Datenbestand refused;
    const FileResult result = parseDatenbestand(invalid, refused, known);
    EXPECT_EQ(result.status, FileResult::Status::Damaged);
    EXPECT_EQ(result.message, QStringLiteral("Die Datei ist beschädigt: Der Abschnitt „Notizen“ (NOTE) des "
                                             "Erweiterungsblocks ist ungültig: Die Notiz Nr. 1 ist abgeschnitten."));
    Datenbestand unknown;
    EXPECT_TRUE(parseDatenbestand(invalid, unknown).ok()) << "a reader that does not know the kind keeps it";
    // The invalid payload is written back byte for byte, so a program that does know the kind
    // still finds it as it was.
    EXPECT_EQ(serializeDatenbestand(unknown), invalid);
}

} // namespace
} // namespace tw::testing
