// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/vathistorysection.h"

#include "engine/storage/sectionpayload.h"
#include "engine/text/dayrange.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tw {

namespace {

// Keeps the groups' dated VAT rates as bytes and finds the rate of one day in them. `parse` is the
// strict side: it refuses cut, unordered, out-of-range or surplus data with a German reason, and
// the codec uses it both to read the value and to check a file's section. `write` produces the
// same layout with the groups in ascending order. `vatRateIn` walks the bytes without building a
// history and leans on the order of days that `parse` enforces.
constexpr qsizetype groupHeadBytes = 4 + 8 + 4;  // group, earlier rate, number of changes
constexpr qsizetype changeBytes = 2 + 2 + 2 + 8; // year, month, day, rate

// The reason must not be empty: the codec's check takes an empty one for a valid payload.
ParsedSection<VatHistory> invalid(const QString& reason) {
    return {std::nullopt, reason};
}

// The history of one group, after its number; or why the bytes hold none.
ParsedSection<GroupVatHistory> parseGroup(PayloadReader& reader, int group) {
    const auto cut = [group] {
        return ParsedSection<GroupVatHistory>{
            std::nullopt, QStringLiteral("Die Steuersätze von Gruppe Nr. %1 sind abgeschnitten.").arg(group)};
    };
    GroupVatHistory history;
    const std::optional<double> earlier = reader.f64();
    // Each field is read only when the one before it was there, so a single test of the last one
    // covers the whole head.
    const std::optional<std::uint32_t> changes = earlier ? reader.u32() : std::nullopt;
    if (!changes)
        return cut();
    history.earlier = *earlier;
    const std::uint32_t count = *changes;
    // A group without dated changes is refused rather than read as one constant rate.
    if (count == 0)
        return {std::nullopt, QStringLiteral("Gruppe Nr. %1 hat keinen Steuersatz mit Datum.").arg(group)};
    // Checked before the reserve, so that a damaged count cannot ask for a huge list. With 30
    // bytes left, 30 / 14 allows 2 changes, and a count of 3 is reported as cut off.
    if (count > std::uint64_t(reader.left()) / changeBytes)
        return cut();
    history.changes.reserve(qsizetype(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        // The count was checked against the bytes left, so every field is there.
        const int year = reader.u16().value_or(0);
        const int month = reader.u16().value_or(0);
        const int day = reader.u16().value_or(0);
        VatChange change;
        change.rate = reader.f64().value_or(0);
        change.from = QDate(year, month, day);
        // Validity comes first, as a day such as 30 February has no place in the range; both ends
        // of the range are allowed.
        if (!change.from.isValid() || change.from < firstDay() || change.from > lastDay())
            return {std::nullopt,
                    QStringLiteral("Gruppe Nr. %1 hat einen Steuersatz ab einem ungültigen Tag (%2-%3-%4).")
                        .arg(group)
                        .arg(year)
                        .arg(month)
                        .arg(day)};
        // Equal days are refused too, so each day has one rate and a lookup may stop at the first
        // later change.
        if (!history.changes.isEmpty() && change.from <= history.changes.constLast().from)
            return {std::nullopt,
                    QStringLiteral("Die Tage der Steuersätze von Gruppe Nr. %1 sind nicht aufsteigend.").arg(group)};
        history.changes.append(change);
    }
    // Any eight bytes read as a double, including infinities and NaN, so the rates are tested
    // here.
    const bool numbers = std::isfinite(history.earlier) &&
                         std::all_of(history.changes.begin(), history.changes.end(),
                                     [](const VatChange& change) { return std::isfinite(change.rate); });
    if (!numbers)
        return {std::nullopt, QStringLiteral("Ein Steuersatz von Gruppe Nr. %1 ist keine Zahl.").arg(group)};
    return {std::move(history), {}};
}

ParsedSection<VatHistory> parse(QByteArrayView payload) {
    PayloadReader reader(payload);
    const std::optional<std::uint32_t> groups = reader.u32();
    if (!groups)
        return invalid(QStringLiteral("Die Zahl der Gruppen fehlt."));
    const std::uint32_t count = *groups;
    // A group takes at least its 16 head bytes: with 31 bytes left, 31 / 16 allows one group, and
    // a count of 2 is refused before the loop starts.
    if (count > std::uint32_t(VatHistory::groupCount) || count > std::uint64_t(reader.left()) / groupHeadBytes)
        return invalid(QStringLiteral("%1 Gruppen passen nicht in den Abschnitt.").arg(count));
    VatHistory history;
    int previous = -1;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::optional<std::uint32_t> number = reader.u32();
        if (!number)
            return invalid(QStringLiteral("Die Steuersätze sind abgeschnitten."));
        // Numbers above 0x7fffffff turn negative here and are caught by the lower bound.
        const auto group = static_cast<std::int32_t>(*number);
        if (group < 0 || group >= VatHistory::groupCount)
            return invalid(QStringLiteral("Eine Gruppe Nr. %1 gibt es nicht.").arg(group));
        // Starting from -1 lets group 0 pass; a repeated group fails like one out of order.
        if (group <= previous)
            return invalid(QStringLiteral("Die Gruppen sind nicht aufsteigend (Gruppe Nr. %1).").arg(group));
        previous = group;
        ParsedSection<GroupVatHistory> parsed = parseGroup(reader, group);
        if (!parsed.value)
            return invalid(parsed.reason);
        history.set(group, std::move(parsed.value));
    }
    // Leftover bytes make the section invalid, while a count of 0 with nothing after it is a
    // valid, empty history.
    if (reader.left() != 0)
        return invalid(QStringLiteral("Nach den Steuersätzen folgen noch %1 Bytes.").arg(reader.left()));
    return {std::move(history), {}};
}

QByteArray write(const VatHistory& history) {
    QByteArray bytes;
    std::uint32_t count = 0;
    // The count stands before the groups, so they are counted in a pass of their own.
    for (int group = 0; group < VatHistory::groupCount; ++group)
        count += history.of(group) ? 1 : 0;
    appendU32(bytes, count);
    for (int group = 0; group < VatHistory::groupCount; ++group) {
        const std::optional<GroupVatHistory>& of = history.of(group);
        if (!of)
            continue;
        appendU32(bytes, std::uint32_t(group));
        appendF64(bytes, of->earlier);
        appendU32(bytes, std::uint32_t(of->changes.size()));
        for (const VatChange& change : of->changes) {
            appendU16(bytes, std::uint16_t(change.from.year()));
            appendU16(bytes, std::uint16_t(change.from.month()));
            appendU16(bytes, std::uint16_t(change.from.day()));
            appendF64(bytes, change.rate);
        }
    }
    return bytes;
}

} // namespace

std::optional<double> vatRateIn(QByteArrayView payload, int group, QDate day) {
    PayloadReader reader(payload);
    const std::optional<std::uint32_t> count = reader.u32();
    // A missing count skips the loop and gives none, as does a group that is not found.
    for (std::uint32_t i = 0; count && i < *count; ++i) {
        const std::optional<std::uint32_t> nr = reader.u32();
        const std::optional<double> earlier = nr ? reader.f64() : std::nullopt;
        const std::optional<std::uint32_t> changes = earlier ? reader.u32() : std::nullopt;
        if (!changes)
            return std::nullopt;
        if (static_cast<std::int32_t>(*nr) != group) {
            // Another group's changes are passed over unread, 14 bytes each: 3 changes skip 42
            // bytes.
            if (!reader.skip(qsizetype(*changes) * changeBytes))
                return std::nullopt;
            continue;
        }
        double rate = *earlier;
        for (std::uint32_t k = 0; k < *changes; ++k) {
            const std::optional<std::uint16_t> year = reader.u16();
            const std::optional<std::uint16_t> month = year ? reader.u16() : std::nullopt;
            const std::optional<std::uint16_t> dayOfMonth = month ? reader.u16() : std::nullopt;
            const std::optional<double> changed = dayOfMonth ? reader.f64() : std::nullopt;
            if (!changed)
                return std::nullopt;
            // A change counts from its own day on. With an earlier rate of 5, then 7 from 1 March
            // and 9 from 1 July, 28 February gives 5, 1 March gives 7 and 30 June still gives 7,
            // because the July change ends the loop.
            if (QDate(*year, *month, *dayOfMonth) > day)
                break;
            rate = *changed;
        }
        return rate;
    }
    return std::nullopt;
}

const SectionCodec<VatHistory>& vatHistorySection() {
    // One codec is built on the first call and shared by all callers, so the reference stays
    // valid.
    static const SectionCodec<VatHistory> codec{SectionTag("MWST"), QStringLiteral("Steuersätze nach Datum"), &parse,
                                                &write};
    return codec;
}

} // namespace tw
