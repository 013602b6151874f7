// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the journal beside the working copy: any bytes → parseJournal, and each entry it finds replayed through
// Betrieb on a small business.
//
// Properties:
// - Nothing crashes, leaks or reads out of bounds (AddressSanitizer, UndefinedBehaviorSanitizer).
// - The whole records end where the next one would go: the first `validLength` bytes read as a whole journal with
//   the same base and entries, and the journal is whole exactly when they are all the bytes. A journal that is
//   not whole lost at most its tail: the status says torn or damaged.
// - Writing the base and entries again gives a journal that reads back the same.
// - Replaying an entry either runs its operation or is refused; a refused entry leaves the data byte for byte as
//   it was, and a replay adds no entry of its own.

#include "engine/business/betrieb.h"
#include "engine/storage/datafile.h"
#include "engine/storage/journal.h"

#include "fuzzcheck.h"

#include <QByteArrayView>

#include <cstdint>

namespace {

using namespace tw;

// Two ingredients, a recipe with a line and a sale, so that operations on indexes 0 and 1 find something.
void fillBusiness(Betrieb& betrieb) {
    Datenbestand daten;
    for (const char* name : {"Mehl", "Salz"}) {
        TZutatRec* zutat = daten.zutats.Add();
        zutat->name = QString::fromLatin1(name);
        zutat->preis = 2;
        zutat->menge = 1;
    }
    TRezeptRec* suppe = daten.AddRezept();
    suppe->name = QStringLiteral("Suppe");
    suppe->portionen = 4;
    suppe->vkbrutto = 6.5;
    TRezeptZeileRec* zeile = suppe->zeilen.Add();
    zeile->zutatnr = 0;
    zeile->menge = 0.25;
    TVerkaufRec* verkauf = suppe->verkaeufe.Add();
    verkauf->jahr = 2024;
    verkauf->monat = 3;
    verkauf->tag = 5;
    verkauf->portionen = 2;
    betrieb.replaceWith(daten);
}

// Enough to reach every operation without letting one input run for long.
constexpr qsizetype replayedAtMost = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const JournalContents contents = parseJournal(bytes);
    using Status = JournalContents::Status;
    if (contents.status == Status::NotJournal) {
        TW_FUZZ_CHECK(contents.entries.isEmpty(), QStringLiteral("entries without a header"));
        return 0;
    }
    TW_FUZZ_CHECK(contents.validLength <= bytes.size(), QString::number(contents.validLength));
    TW_FUZZ_CHECK((contents.status == Status::Whole) == (contents.validLength == bytes.size()),
                  QStringLiteral("status %1 with %2 of %3 bytes whole")
                      .arg(static_cast<int>(contents.status))
                      .arg(contents.validLength)
                      .arg(bytes.size()));
    const JournalContents prefix = parseJournal(bytes.first(contents.validLength));
    TW_FUZZ_CHECK(prefix.status == Status::Whole && prefix.base == contents.base &&
                      prefix.entries == contents.entries && prefix.compacted == contents.compacted &&
                      prefix.compaction == contents.compaction,
                  QStringLiteral("the whole records read differently alone"));

    QByteArray rewritten = journalHeader(contents.base);
    for (const QByteArray& entry : contents.entries) {
        TW_FUZZ_CHECK(!entry.isEmpty(), QStringLiteral("an empty entry"));
        rewritten += journalOperation(entry);
    }
    const JournalContents again = parseJournal(rewritten);
    // A header of the current version holds no SHA-1: a base of version 1 is only read.
    const bool sameBase = contents.base.checksum.size() == sha1ChecksumBytes || again.base == contents.base;
    TW_FUZZ_CHECK(again.status == Status::Whole && sameBase && again.entries == contents.entries,
                  QStringLiteral("the journal written again reads differently"));

    Betrieb betrieb;
    fillBusiness(betrieb);
    for (qsizetype i = 0; i < contents.entries.size() && i < replayedAtMost; ++i) {
        const QByteArray before = serializeDatenbestand(betrieb.daten());
        const std::size_t steps = betrieb.history().size();
        const Change change = betrieb.replay(contents.entries[i]);
        if (change.refused()) {
            TW_FUZZ_CHECK(serializeDatenbestand(betrieb.daten()) == before && betrieb.history().size() == steps,
                          QStringLiteral("entry %1 was refused (%2) but changed the data")
                              .arg(i)
                              .arg(fuzz::shown(change.refusal)));
        }
        TW_FUZZ_CHECK(betrieb.takeJournalEntries().isEmpty(), QStringLiteral("a replay journaled an entry"));
    }
    return 0;
}
