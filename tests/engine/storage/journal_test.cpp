#include "engine/storage/journal.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

const JournalBase base{17866380, 1735603200123456789, 2049, 131077, QByteArray(20, '\x5a')};

QByteArray journalOf(const QList<QByteArray>& entries) {
    QByteArray bytes = journalHeader(base);
    for (const QByteArray& entry : entries)
        bytes += journalOperation(entry);
    return bytes;
}

TEST(Journal, Crc32IsTheOneOfZlib) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32(""), 0u);
}

TEST(Journal, AWholeJournalGivesItsBaseAndEntries) {
    const QList<QByteArray> entries = {QByteArray("\x08sale"), QByteArray(70000, '\x01'), QByteArray("\x0e")};
    const QByteArray bytes = journalOf(entries);
    const JournalContents contents = parseJournal(bytes);
    EXPECT_EQ(contents.status, JournalContents::Status::Whole);
    EXPECT_EQ(contents.base, base);
    EXPECT_EQ(contents.entries, entries);
    EXPECT_FALSE(contents.compacted);
    EXPECT_EQ(contents.validLength, bytes.size());
    EXPECT_EQ(journalHeader(base).size(), 69);
    EXPECT_EQ(journalOperation("\x08sale").size(), 8 + 1 + 5);

    const JournalContents unknown = parseJournal(journalHeader({1642, 5, 0, 0, {}}));
    EXPECT_EQ(unknown.status, JournalContents::Status::Whole);
    EXPECT_TRUE(unknown.base.checksum.isEmpty());
}

// A crash while a record was appended leaves it cut short anywhere, or zeroed; either is dropped quietly.
TEST(Journal, ATornLastRecordIsDropped) {
    const QByteArray whole = journalOf({"\x08one", "\x08two"});
    const qsizetype lastStart = journalOf({"\x08one"}).size();
    for (qsizetype cut = lastStart + 1; cut < whole.size(); ++cut) {
        const JournalContents contents = parseJournal(whole.first(cut));
        EXPECT_EQ(contents.status, JournalContents::Status::TornTail) << cut;
        EXPECT_EQ(contents.entries, QList<QByteArray>({"\x08one"})) << cut;
        EXPECT_EQ(contents.validLength, lastStart) << cut;
    }
    QByteArray zeroed = whole;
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
        bytes[one.size() + c.corrupted] = static_cast<char>(bytes[one.size() + c.corrupted] ^ 0x40);
        const JournalContents contents = parseJournal(bytes);
        EXPECT_EQ(contents.status, c.status) << c.name;
        EXPECT_EQ(contents.entries.size(), 1) << c.name;
    }
    QByteArray middle = three;
    middle[one.size() + 10] = 'X';
    const JournalContents damaged = parseJournal(middle);
    EXPECT_EQ(damaged.status, JournalContents::Status::Damaged) << "a bad record with whole ones after it";
    EXPECT_EQ(damaged.entries, QList<QByteArray>({"\x08one"}));
    EXPECT_EQ(damaged.validLength, one.size());
}

// A length that runs past the end is a torn append only when no whole record follows: garbage over one record in
// the middle of a journal, whatever its length field then says, is damage to what follows.
TEST(Journal, ABadLengthWithWholeRecordsAfterIsDamage) {
    QList<QByteArray> sales;
    for (int i = 0; i < 300; ++i)
        sales.append(QByteArray("\x08sale ") + QByteArray::number(i));
    const QByteArray whole = journalOf(sales) + journalCompaction({100, 0, 0, 0, QByteArray(20, '\x01')});
    const qsizetype hundredth = journalOf(sales.first(99)).size();
    struct Case {
        const char* name;
        qsizetype at; // from the start of the 100th record
        QByteArray bytes;
    };
    const QByteArray garbage = QByteArray::fromHex("9c3be11f0d72a4586e01f7c2b9034d6a");
    for (const Case& c :
         {Case{"16 bytes of garbage", 0, garbage}, Case{"a length past the end", 0, "\xff\xff\x7f\x00"},
          Case{"a length beyond any record", 0, "\xff\xff\xff\xff"}, Case{"a length of 0", 0, QByteArray(4, '\0')},
          Case{"garbage over two records", 10, garbage + garbage}}) {
        QByteArray bytes = whole;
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
    QList<QByteArray> bad = {QByteArray(), header.first(68), QByteArray(69, '\0')};
    for (const qsizetype at : {0, 8, 12, 36, 44, 65}) {
        QByteArray flipped = header;
        flipped[at] = static_cast<char>(flipped[at] ^ 1);
        bad.append(flipped);
    }
    for (const QByteArray& bytes : bad)
        EXPECT_EQ(parseJournal(bytes).status, JournalContents::Status::NotJournal) << bytes.toHex().toStdString();
}

// The record that announces a rewrite names the working copy it makes; the last one counts.
TEST(Journal, ACompactionRecordNamesTheNewWorkingCopy) {
    const JournalBase first{100, 0, 0, 0, QByteArray(20, '\x01')};
    const JournalBase second{200, 0, 0, 0, QByteArray(20, '\x02')};
    const QByteArray bytes =
        journalOf({"\x08one"}) + journalCompaction(first) + journalOperation("\x08two") + journalCompaction(second);
    const JournalContents contents = parseJournal(bytes);
    EXPECT_EQ(contents.status, JournalContents::Status::Whole);
    EXPECT_EQ(contents.entries, QList<QByteArray>({"\x08one", "\x08two"}));
    ASSERT_TRUE(contents.compacted);
    EXPECT_EQ(contents.compaction, second);
}

} // namespace
} // namespace tw
