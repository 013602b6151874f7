// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/datafile.h"
#include "engine/storage/vathistorysection.h"
#include "support/testdata.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace tw::testing {
namespace {

// A payload written field by field, little-endian.
struct Payload {
    // Grows with each call; the calls return the payload itself, so a whole section can be written
    // as one chain.
    QByteArray data;
    template <typename T> Payload& put(T value) {
        // The type of the value decides how many bytes are added, so the callers fix it by a cast
        // or a typed parameter: 4 bytes for a count or group, 8 for a rate, 3 times 2 for a day.
        char le[sizeof(T)];
        qToLittleEndian(value, le);
        data.append(le, qsizetype(sizeof(T)));
        return *this;
    }
    Payload& u32(std::uint32_t v) { return put(v); }
    Payload& i32(std::int32_t v) { return put(v); }
    Payload& f64(double v) {
        // The double's bits are copied into an integer of the same size, which is then put in byte
        // order like the others. 19 has the bits 0x4033000000000000 and ends up as six zero bytes,
        // then 33 and 40.
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return put(bits);
    }
    // The day is not checked, so that the tests can also write days that do not exist, such as 30
    // February.
    Payload& day(int y, int m, int d) { return put(std::uint16_t(y)).put(std::uint16_t(m)).put(std::uint16_t(d)); }
};

// "Fleischgerichte" at 19 % before 2026 and 7 % from 1 January 2026.
VatHistory meatAt7From2026() {
    VatHistory history;
    history.set(3, GroupVatHistory{19, {{QDate(2026, 1, 1), 7}}});
    return history;
}

TEST(VatHistorySection, WritesTheBytesTheFormatDescribes) {
    // 34 bytes in all: 4 for the count, 4 for the group, 8 for the first rate, 4 for the number of
    // changes, 6 for the day and 8 for its rate. 2026 is 0x07ea and so begins with "ea07". The 7
    // is split over the last two lines: four of its zero bytes follow the day.
    const QByteArray expected = QByteArray::fromHex("01000000"             // one group
                                                    "03000000"             // group 3
                                                    "0000000000003340"     // 19 before the first day
                                                    "01000000"             // one change
                                                    "ea070100010000000000" // 2026-01-01
                                                    "00001c40");           // 7
    EXPECT_EQ(vatHistorySection().write(meatAt7From2026()), expected);
    EXPECT_EQ(vatHistorySection().tag.text(), "MWST");
}

TEST(VatHistorySection, ADataFileKeepsTheHistoryWithItsGroups) {
    Datenbestand daten;
    fillSoupAndBeer(daten);
    VatHistory history = meatAt7From2026();
    // The outer limits together: the highest group, the first and last day, a negative rate, and
    // rates far from any real one. They have to come back exactly, as `read` is compared with the
    // whole history.
    history.set(39, GroupVatHistory{-100, {{QDate(1900, 1, 1), 0.01}, {QDate(2199, 12, 31), 1e300}}});
    vatHistorySection().store(daten.extensions, history);

    const QByteArray bytes = serializeDatenbestand(daten);
    Datenbestand gelesen;
    ASSERT_TRUE(parseDatenbestand(bytes, gelesen).ok());
    EXPECT_EQ(vatHistorySection().read(gelesen.extensions), history);
    // Writing what was read gives the same bytes again, so nothing was lost, added or reordered on
    // the way.
    EXPECT_EQ(serializeDatenbestand(gelesen), bytes);
}

// The rate of a day read straight from the bytes is the one the history read whole gives, for every group.
TEST(VatHistorySection, TheRateOfADayReadFromTheBytesIsTheHistorys) {
    VatHistory history = meatAt7From2026();
    history.set(0, GroupVatHistory{16, {{QDate(2020, 7, 1), 5}, {QDate(2021, 1, 1), 7}}});
    history.set(39, GroupVatHistory{19, {{QDate(2199, 12, 31), 0}}});
    const QByteArray payload = vatHistorySection().write(history);
    // Groups without a history are asked as well; there, too, both ways have to agree.
    for (int group = 0; group < VatHistory::groupCount; ++group) {
        // The days lie on both sides of the changes. Group 0 has 16 on 2020-06-30, 5 from
        // 2020-07-01 until 2020-12-31 and 7 from 2021-01-01, so a comparison that is off by one
        // day shows.
        for (const QDate day : {QDate(1900, 1, 1), QDate(2020, 6, 30), QDate(2020, 7, 1), QDate(2020, 12, 31),
                                QDate(2021, 1, 1), QDate(2025, 12, 31), QDate(2026, 1, 1), QDate(2199, 12, 31)})
            EXPECT_EQ(vatRateIn(payload, group, day), history.rateOn(group, day))
                << group << " " << day.toString(Qt::ISODate).toStdString();
    }
    // Group 39 is the last in the payload, so the missing byte belongs to its last rate, the very
    // one asked for.
    EXPECT_EQ(vatRateIn(payload.left(payload.size() - 1), 39, QDate(2199, 12, 31)), std::nullopt) << "cut short";
}

// Each payload that holds no history makes the file damaged, with the reason named.
TEST(VatHistorySection, ADamagedHistoryRefusesTheFile) {
    // Returns a new payload with each call, so the rows do not add to one another's bytes. It
    // holds one group's start: the count 1, group 3 and the rate 19.
    const auto group3 = [] { return Payload().u32(1).i32(3).f64(19); };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Apart from the first rows, each payload is a well-formed history with one thing wrong, so
    // that the reason named is the one meant. The row without a change still carries the bytes of
    // one after its zero count. A repeated group or day is refused as "not ascending", so the
    // order has to be strict.
    const struct {
        const char* name;
        QByteArray payload;
        QString reason;
    } cases[] = {
        {"no count", {}, QStringLiteral("Die Zahl der Gruppen fehlt.")},
        {"more groups than there are", Payload().u32(41).data,
         QStringLiteral("41 Gruppen passen nicht in den Abschnitt.")},
        {"more groups than the bytes hold", Payload().u32(2).i32(3).f64(19).u32(0).data,
         QStringLiteral("2 Gruppen passen nicht in den Abschnitt.")},
        {"a group beyond 39", Payload().u32(1).i32(40).f64(19).u32(1).day(2026, 1, 1).f64(7).data,
         QStringLiteral("Eine Gruppe Nr. 40 gibt es nicht.")},
        {"a group twice",
         Payload()
             .u32(2)
             .i32(3)
             .f64(19)
             .u32(1)
             .day(2026, 1, 1)
             .f64(7)
             .i32(3)
             .f64(19)
             .u32(1)
             .day(2026, 1, 1)
             .f64(7)
             .data,
         QStringLiteral("Die Gruppen sind nicht aufsteigend (Gruppe Nr. 3).")},
        {"no change", group3().u32(0).day(2026, 1, 1).f64(7).data,
         QStringLiteral("Gruppe Nr. 3 hat keinen Steuersatz mit Datum.")},
        {"changes cut short", group3().u32(2).day(2026, 1, 1).f64(7).data,
         QStringLiteral("Die Steuersätze von Gruppe Nr. 3 sind abgeschnitten.")},
        {"a day that does not exist", group3().u32(1).day(2026, 2, 30).f64(7).data,
         QStringLiteral("Gruppe Nr. 3 hat einen Steuersatz ab einem ungültigen Tag (2026-2-30).")},
        {"a day before the program's days", group3().u32(1).day(1899, 12, 31).f64(7).data,
         QStringLiteral("Gruppe Nr. 3 hat einen Steuersatz ab einem ungültigen Tag (1899-12-31).")},
        {"days out of order", group3().u32(2).day(2026, 1, 1).f64(7).day(2026, 1, 1).f64(8).data,
         QStringLiteral("Die Tage der Steuersätze von Gruppe Nr. 3 sind nicht aufsteigend.")},
        {"a rate that is no number", group3().u32(1).day(2026, 1, 1).f64(nan).data,
         QStringLiteral("Ein Steuersatz von Gruppe Nr. 3 ist keine Zahl.")},
        {"bytes after the history", group3().u32(1).day(2026, 1, 1).f64(7).data + "x",
         QStringLiteral("Nach den Steuersätzen folgen noch 1 Bytes.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Datenbestand daten;
        fillSoupAndBeer(daten);
        // The bytes go into the extensions directly, past `store`, which takes a history and not
        // raw bytes. Serializing carries them along unread, and only parsing finds the damage.
        daten.extensions.put(vatHistorySection().tag, c.payload);
        Datenbestand gelesen;
        const FileResult result = parseDatenbestand(serializeDatenbestand(daten), gelesen);
        EXPECT_EQ(result.status, FileResult::Status::Damaged);
        EXPECT_EQ(result.message, QStringLiteral("Die Datei ist beschädigt: Der Abschnitt „Steuersätze nach Datum“ "
                                                 "(MWST) des Erweiterungsblocks ist ungültig: %1")
                                      .arg(c.reason));
    }
}

} // namespace
} // namespace tw::testing
