// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/vathistorysection.h"

#include "engine/text/dayrange.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tw {

namespace {

constexpr qsizetype groupHeadBytes = 4 + 8 + 4;  // group, earlier rate, number of changes
constexpr qsizetype changeBytes = 2 + 2 + 2 + 8; // year, month, day, rate

// Reads the payload's little-endian fields in order; false for a field that the bytes left do not hold.
class PayloadReader final {
public:
    explicit PayloadReader(QByteArrayView payload) : payload_(payload) {}
    qsizetype left() const { return payload_.size() - at_; }

    bool skip(qsizetype bytes) {
        if (left() < bytes)
            return false;
        at_ += bytes;
        return true;
    }

    template <typename T> bool take(T& value) {
        if (left() < qsizetype(sizeof(T)))
            return false;
        value = qFromLittleEndian<T>(payload_.data() + at_);
        at_ += qsizetype(sizeof(T));
        return true;
    }
    bool take(double& value) {
        std::uint64_t bits = 0;
        if (!take(bits))
            return false;
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }

private:
    QByteArrayView payload_;
    qsizetype at_ = 0;
};

template <typename T> void append(QByteArray& bytes, T value) {
    char le[sizeof(T)];
    qToLittleEndian(value, le);
    bytes.append(le, qsizetype(sizeof(T)));
}

void append(QByteArray& bytes, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    append(bytes, bits);
}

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
    std::uint32_t count = 0;
    if (!reader.take(history.earlier) || !reader.take(count))
        return cut();
    if (count == 0)
        return {std::nullopt, QStringLiteral("Gruppe Nr. %1 hat keinen Steuersatz mit Datum.").arg(group)};
    if (count > std::uint64_t(reader.left()) / changeBytes)
        return cut();
    history.changes.reserve(qsizetype(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint16_t year = 0, month = 0, day = 0;
        VatChange change;
        reader.take(year);
        reader.take(month);
        reader.take(day);
        reader.take(change.rate);
        change.from = QDate(year, month, day);
        if (!change.from.isValid() || change.from < firstDay() || change.from > lastDay())
            return {std::nullopt,
                    QStringLiteral("Gruppe Nr. %1 hat einen Steuersatz ab einem ungültigen Tag (%2-%3-%4).")
                        .arg(group)
                        .arg(year)
                        .arg(month)
                        .arg(day)};
        if (!history.changes.isEmpty() && change.from <= history.changes.constLast().from)
            return {std::nullopt,
                    QStringLiteral("Die Tage der Steuersätze von Gruppe Nr. %1 sind nicht aufsteigend.").arg(group)};
        history.changes.append(change);
    }
    const bool numbers = std::isfinite(history.earlier) &&
                         std::all_of(history.changes.begin(), history.changes.end(),
                                     [](const VatChange& change) { return std::isfinite(change.rate); });
    if (!numbers)
        return {std::nullopt, QStringLiteral("Ein Steuersatz von Gruppe Nr. %1 ist keine Zahl.").arg(group)};
    return {std::move(history), {}};
}

ParsedSection<VatHistory> parse(QByteArrayView payload) {
    PayloadReader reader(payload);
    std::uint32_t count = 0;
    if (!reader.take(count))
        return invalid(QStringLiteral("Die Zahl der Gruppen fehlt."));
    if (count > std::uint32_t(VatHistory::groupCount) || count > std::uint64_t(reader.left()) / groupHeadBytes)
        return invalid(QStringLiteral("%1 Gruppen passen nicht in den Abschnitt.").arg(count));
    VatHistory history;
    int previous = -1;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t group = 0;
        if (!reader.take(group))
            return invalid(QStringLiteral("Die Steuersätze sind abgeschnitten."));
        if (group < 0 || group >= VatHistory::groupCount)
            return invalid(QStringLiteral("Eine Gruppe Nr. %1 gibt es nicht.").arg(group));
        if (group <= previous)
            return invalid(QStringLiteral("Die Gruppen sind nicht aufsteigend (Gruppe Nr. %1).").arg(group));
        previous = group;
        ParsedSection<GroupVatHistory> parsed = parseGroup(reader, group);
        if (!parsed.value)
            return invalid(parsed.reason);
        history.set(group, std::move(parsed.value));
    }
    if (reader.left() != 0)
        return invalid(QStringLiteral("Nach den Steuersätzen folgen noch %1 Bytes.").arg(reader.left()));
    return {std::move(history), {}};
}

QByteArray write(const VatHistory& history) {
    QByteArray bytes;
    std::uint32_t count = 0;
    for (int group = 0; group < VatHistory::groupCount; ++group)
        count += history.of(group) ? 1 : 0;
    append(bytes, count);
    for (int group = 0; group < VatHistory::groupCount; ++group) {
        const std::optional<GroupVatHistory>& of = history.of(group);
        if (!of)
            continue;
        append(bytes, std::int32_t(group));
        append(bytes, of->earlier);
        append(bytes, std::uint32_t(of->changes.size()));
        for (const VatChange& change : of->changes) {
            append(bytes, std::uint16_t(change.from.year()));
            append(bytes, std::uint16_t(change.from.month()));
            append(bytes, std::uint16_t(change.from.day()));
            append(bytes, change.rate);
        }
    }
    return bytes;
}

} // namespace

std::optional<double> vatRateIn(QByteArrayView payload, int group, QDate day) {
    PayloadReader reader(payload);
    std::uint32_t count = 0;
    if (!reader.take(count))
        return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t nr = 0;
        double rate = 0;
        std::uint32_t changes = 0;
        if (!reader.take(nr) || !reader.take(rate) || !reader.take(changes))
            return std::nullopt;
        if (nr != group) {
            if (!reader.skip(qsizetype(changes) * changeBytes))
                return std::nullopt;
            continue;
        }
        for (std::uint32_t k = 0; k < changes; ++k) {
            std::uint16_t year = 0, month = 0, dayOfMonth = 0;
            double changed = 0;
            if (!reader.take(year) || !reader.take(month) || !reader.take(dayOfMonth) || !reader.take(changed))
                return std::nullopt;
            if (QDate(year, month, dayOfMonth) > day)
                break;
            rate = changed;
        }
        return rate;
    }
    return std::nullopt;
}

const SectionCodec<VatHistory>& vatHistorySection() {
    static const SectionCodec<VatHistory> codec{SectionTag("MWST"), QStringLiteral("Steuersätze nach Datum"), &parse,
                                                &write};
    return codec;
}

} // namespace tw
