// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/journal.h"

#include "engine/storage/filechecksum.h"
#include "support/sha1journal.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace tw {
namespace {

// Fixes the journal's byte layout and what parseJournal makes of whole, torn, damaged and foreign
// bytes. The tests join a header and records, spoil chosen bytes and compare the status, the
// entries and validLength, which is where the good part ends. What decides between a torn tail and
// damage is whether a whole record still follows the bad one. Version 1 journals, whose checksums
// are SHA-1s, go through the same parser. The base here has a different number in each member, so
// that mixed-up fields would show.
const JournalBase base{17866380, 1735603200123456789, 2049, 131077, QByteArray(FileChecksum::bytes, '\x5a')};

// Puts one operation record per entry after the header. The size of a journal made from the first
// n entries is thus also the offset at which record n + 1 starts in a longer one, and the tests
// use it to aim their changes.
QByteArray journalOf(const QList<QByteArray>& entries) {
    QByteArray bytes = journalHeader(base);
    for (const QByteArray& entry : entries)
        bytes += journalOperation(entry);
    return bytes;
}

TEST(Journal, Crc32IsTheOneOfZlib) {
    // This is the published check value of CRC-32 for these nine digits.
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32(""), 0u);
}

TEST(Journal, AWholeJournalGivesItsBaseAndEntries) {
    // 70000 bytes do not fit a 16-bit length, and the last entry is a single byte.
    const QList<QByteArray> entries = {QByteArray("\x08sale"), QByteArray(70000, '\x01'), QByteArray("\x0e")};
    const QByteArray bytes = journalOf(entries);
    const JournalContents contents = parseJournal(bytes);
    EXPECT_EQ(contents.status, JournalContents::Status::Whole);
    EXPECT_EQ(contents.base, base);
    EXPECT_EQ(contents.entries, entries);
    EXPECT_FALSE(contents.compacted);
    EXPECT_EQ(contents.validLength, bytes.size());
    // 8 bytes of signature, 4 of version, 32 for the four numbers, 1 for the checksum's length, 16
    // for the checksum and 4 for the CRC make 65.
    EXPECT_EQ(journalHeader(base).size(), 65);
    // 8 bytes of length and CRC come first, then one byte for the kind of record, then the five
    // bytes of the entry.
    EXPECT_EQ(journalOperation("\x08sale").size(), 8 + 1 + 5);

    // An empty checksum is allowed: the header stays valid and the checksum comes back empty.
    const JournalContents unknown = parseJournal(journalHeader({1642, 5, 0, 0, {}}));
    EXPECT_EQ(unknown.status, JournalContents::Status::Whole);
    EXPECT_TRUE(unknown.base.checksum.isEmpty());
}

// A crash while a record was appended leaves it cut short anywhere, or zeroed; either is dropped quietly.
TEST(Journal, ATornLastRecordIsDropped) {
    const QByteArray whole = journalOf({"\x08one", "\x08two"});
    const qsizetype lastStart = journalOf({"\x08one"}).size();
    // The header takes 65 bytes and each record 8 + 1 + 4 = 13, so the cuts run from 79 to 90. A
    // cut at 78 would leave a whole journal of one entry.
    for (qsizetype cut = lastStart + 1; cut < whole.size(); ++cut) {
        const JournalContents contents = parseJournal(whole.first(cut));
        EXPECT_EQ(contents.status, JournalContents::Status::TornTail) << cut;
        EXPECT_EQ(contents.entries, QList<QByteArray>({"\x08one"})) << cut;
        EXPECT_EQ(contents.validLength, lastStart) << cut;
    }
    QByteArray zeroed = whole;
    // The zeros reach 4096 bytes past the old end, as when a file has grown but its data never
    // arrived. A length of 0 must not pass for an empty record.
    zeroed.replace(lastStart, whole.size() - lastStart, QByteArray(whole.size() - lastStart + 4096, '\0'));
    EXPECT_EQ(parseJournal(zeroed).status, JournalContents::Status::TornTail);
    EXPECT_EQ(parseJournal(zeroed).entries.size(), 1);
}

TEST(Journal, ABadChecksumEndsTheEntries) {
    struct Case {
        const char* name;
        qsizetype corrupted; // offset from the start of the second record
        JournalContents::Status status;
    };
    const QByteArray one = journalOf({"\x08one"});
    const QByteArray three = journalOf({"\x08one", "\x08two", "\x08three"});
    const QByteArray two = journalOf({"\x08one", "\x08two"});
    for (const Case& c : {Case{"the payload of the last", 10, JournalContents::Status::TornTail},
                          Case{"the checksum of the last", 5, JournalContents::Status::TornTail}}) {
        QByteArray bytes = two;
        // Offset 5 lies in the CRC, which follows the 4 bytes of length, and offset 10 is the
        // second byte of the entry. Flipping a bit is sure to change the byte, whatever it was.
        bytes[one.size() + c.corrupted] = static_cast<char>(bytes[one.size() + c.corrupted] ^ 0x40);
        const JournalContents contents = parseJournal(bytes);
        EXPECT_EQ(contents.status, c.status) << c.name;
        EXPECT_EQ(contents.entries.size(), 1) << c.name;
    }
    QByteArray middle = three;
    // Overwrites the t of two. The third record stays whole behind it, which turns a torn tail
    // into damage.
    middle[one.size() + 10] = 'X';
    const JournalContents damaged = parseJournal(middle);
    EXPECT_EQ(damaged.status, JournalContents::Status::Damaged) << "a bad record with whole ones after it";
    EXPECT_EQ(damaged.entries, QList<QByteArray>({"\x08one"}));
    // Reading stops before the bad record, and the whole record after it is not handed out.
    EXPECT_EQ(damaged.validLength, one.size());
}

// A length that runs past the end is a torn append only when no whole record follows: garbage over one record in
// the middle of a journal, whatever its length field then says, is damage to what follows.
TEST(Journal, ABadLengthWithWholeRecordsAfterIsDamage) {
    QList<QByteArray> sales;
    for (int i = 0; i < 300; ++i)
        sales.append(QByteArray("\x08sale ") + QByteArray::number(i));
    const QByteArray whole = journalOf(sales) + journalCompaction({100, 0, 0, 0, FileChecksum::of("100")});
    // The 100th record starts after 99 others and takes 17 bytes: 8 in front, 1 for the kind and 8
    // for its entry, whose number is 99 because the count starts at 0.
    const qsizetype hundredth = journalOf(sales.first(99)).size();
    struct Case {
        const char* name;
        qsizetype at; // from the start of the 100th record
        QByteArray bytes;
    };
    const QByteArray garbage = QByteArray::fromHex("9c3be11f0d72a4586e01f7c2b9034d6a");
    // Read as little-endian numbers the lengths tried are 8388607, 4294967295 and 0, while the
    // whole journal has only a few thousand bytes. None of them leads to the next record, so whole
    // records behind the damage must be found without the length.
    for (const Case& c :
         {Case{"16 bytes of garbage", 0, garbage}, Case{"a length past the end", 0, "\xff\xff\x7f\x00"},
          Case{"a length beyond any record", 0, "\xff\xff\xff\xff"}, Case{"a length of 0", 0, QByteArray(4, '\0')},
          Case{"garbage over two records", 10, garbage + garbage}}) {
        QByteArray bytes = whole;
        // As many bytes go in as come out, so the later records keep their places and stay whole.
        bytes.replace(hundredth + c.at, c.bytes.size(), c.bytes);
        const JournalContents contents = parseJournal(bytes);
        EXPECT_EQ(contents.status, JournalContents::Status::Damaged) << c.name;
        EXPECT_EQ(contents.entries, sales.first(99)) << c.name;
        EXPECT_EQ(contents.validLength, hundredth) << c.name;
    }

    // The last record's length running past the end has nothing whole after it: a torn append.
    const qsizetype last = journalOf(sales.first(299)).size();
    QByteArray tail = journalOf(sales);
    tail.replace(last, 4, "\xff\xff\x7f\x00");
    const JournalContents torn = parseJournal(tail);
    EXPECT_EQ(torn.status, JournalContents::Status::TornTail);
    EXPECT_EQ(torn.validLength, last);
}

TEST(Journal, OnlyAValidHeaderMakesAJournal) {
    const QByteArray header = journalHeader(base);
    QList<QByteArray> bad = {QByteArray(), header.first(64), QByteArray(65, '\0')};
    // One offset in each kind of field: signature, version, first and last number, checksum length
    // and CRC. A changed number looks as plausible as the right one, so only the CRC can give it
    // away.
    for (const qsizetype at : {0, 8, 12, 36, 44, 61}) {
        QByteArray flipped = header;
        flipped[at] = static_cast<char>(flipped[at] ^ 1);
        bad.append(flipped);
    }
    for (const QByteArray& bytes : bad)
        EXPECT_EQ(parseJournal(bytes).status, JournalContents::Status::NotJournal) << bytes.toHex().toStdString();
}

// The record that announces a rewrite names the working copy it makes; the last one counts.
TEST(Journal, ACompactionRecordNamesTheNewWorkingCopy) {
    // The three numbers after the first are 0 because a compaction record does not carry them;
    // other values would be lost and the comparison below would fail.
    const JournalBase first{100, 0, 0, 0, QByteArray(FileChecksum::bytes, '\x01')};
    const JournalBase second{200, 0, 0, 0, QByteArray(FileChecksum::bytes, '\x02')};
    const QByteArray bytes =
        journalOf({"\x08one"}) + journalCompaction(first) + journalOperation("\x08two") + journalCompaction(second);
    const JournalContents contents = parseJournal(bytes);
    EXPECT_EQ(contents.status, JournalContents::Status::Whole);
    // The announcements are no entries themselves, and the entries before and after them stay in
    // one list.
    EXPECT_EQ(contents.entries, QList<QByteArray>({"\x08one", "\x08two"}));
    ASSERT_TRUE(contents.compacted);
    EXPECT_EQ(contents.compaction, second);
}

// A journal is started as version 2, naming its working copy by FileChecksum's 16 bytes.
TEST(Journal, ANewJournalIsOfVersion2) {
    const QByteArray header = journalHeader(base);
    EXPECT_EQ(header.first(8), "TWJOURNL");
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(header.constData() + 8), 2u);
    EXPECT_EQ(header[44], FileChecksum::bytes);
    EXPECT_EQ(header.sliced(45, FileChecksum::bytes), base.checksum);
    // After the 8 bytes in front and the kind come 8 bytes for one number, 1 for the checksum's
    // length and the checksum itself, 34 in all.
    EXPECT_EQ(journalCompaction(base).size(), 8 + 1 + 8 + 1 + FileChecksum::bytes);
}

// A journal of version 1 holds SHA-1s, in its header and in the rewrites it announced then; the rewrites this
// version announces in it hold FileChecksum's. All of them are read as they are.
TEST(Journal, AJournalOfVersion1IsReadWithItsSha1s) {
    const JournalBase older{17866380, 1735603200123456789, 2049, 131077, testing::sha1("zutaten")};
    const QByteArray header = testing::sha1JournalHeader(older);
    // Four more than the 65 of version 2, as a SHA-1 has 20 bytes where FileChecksum has 16.
    ASSERT_EQ(header.size(), 69);
    const JournalBase sha1Rewrite{300, 0, 0, 0, testing::sha1("alt")};
    const JournalBase rewrite{400, 0, 0, 0, FileChecksum::of("neu")};
    struct Case {
        const char* name;
        QByteArray records;
        JournalBase compaction;
    };
    for (const Case& c : {Case{"a rewrite announced by version 1",
                               testing::sha1JournalCompaction(300, sha1Rewrite.checksum), sha1Rewrite},
                          Case{"a rewrite announced since", journalCompaction(rewrite), rewrite},
                          Case{"both, the later one counting",
                               testing::sha1JournalCompaction(300, sha1Rewrite.checksum) + journalOperation("\x08two") +
                                   journalCompaction(rewrite),
                               rewrite}}) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = header + journalOperation("\x08one") + c.records + journalOperation("\x08three");
        const JournalContents contents = parseJournal(bytes);
        EXPECT_EQ(contents.status, JournalContents::Status::Whole);
        EXPECT_EQ(contents.base, older);
        // Only the first and last entries are compared, because the third case brings another one
        // between them.
        EXPECT_EQ(contents.entries.first(), "\x08one");
        EXPECT_EQ(contents.entries.last(), "\x08three");
        ASSERT_TRUE(contents.compacted);
        EXPECT_EQ(contents.compaction, c.compaction);
        EXPECT_EQ(contents.validLength, bytes.size());
    }
    const JournalContents unknown = parseJournal(testing::sha1JournalHeader({1642, 5, 0, 0, {}}));
    EXPECT_EQ(unknown.status, JournalContents::Status::Whole);
    EXPECT_TRUE(unknown.base.checksum.isEmpty());
}

// Each version's header has room for its own checksum only; a length byte of the other one is no header.
TEST(Journal, AChecksumLengthOfTheOtherVersionIsNoHeader) {
    QByteArray version1 = testing::sha1JournalHeader({1642, 5, 0, 0, testing::sha1("x")});
    // The length byte now says 16 where 20 bytes follow; for version 2 below it is the other way
    // round.
    version1[44] = static_cast<char>(FileChecksum::bytes);
    QByteArray version2 = journalHeader({1642, 5, 0, 0, FileChecksum::of("x")});
    version2[44] = static_cast<char>(sha1ChecksumBytes);
    for (QByteArray* header : {&version1, &version2}) {
        const qsizetype crcAt = header->size() - 4;
        // The CRC in the last four bytes is made to fit the changed length. Without this the
        // header would be refused for its CRC, and the check of the length would go untested.
        qToLittleEndian(crc32(header->first(crcAt)), header->data() + crcAt);
        EXPECT_EQ(parseJournal(*header).status, JournalContents::Status::NotJournal) << header->size();
    }
}

} // namespace
} // namespace tw
