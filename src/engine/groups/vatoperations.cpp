// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/groups/vatoperations.h"

#include "engine/groups/vatrates.h"
#include "engine/storage/vathistorysection.h"
#include "engine/text/dayrange.h"

#include <algorithm>
#include <utility>

namespace tw {

namespace {

using Rates = std::array<double, Gruppentabelle::anzahl>;

// The groups' rates and the sections that hold their history, as a step takes them back and makes them again.
struct VatState {
    // Indexed by group number, with the values the table's getter returned.
    Rates rates{};
    // A copy of all sections, not of the VAT history alone. `putInto` replaces all of the data's
    // sections with it, so a state fits only the point in the undo order at which it was taken.
    ExtensionSections extensions;

    // Has to run before the first setter call when it is to serve as the state to go back to.
    static VatState of(const Datenbestand& daten) {
        VatState state{{}, daten.extensions};
        for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr)
            state.rates.at(static_cast<std::size_t>(nr)) = daten.gruppen.GetGruppeMwst(nr);
        return state;
    }

    void putInto(Datenbestand& daten) const {
        for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr)
            daten.gruppen.SetGruppeMwst(nr, rates.at(static_cast<std::size_t>(nr)));
        daten.extensions = extensions;
    }

    // Compares the rates and the history section only; a difference in another section does not
    // count.
    bool sameAs(const VatState& other) const {
        const QByteArray* history = extensions.find(vatHistorySection().tag);
        const QByteArray* otherHistory = other.extensions.find(vatHistorySection().tag);
        // With one section missing, the pointers are compared instead of the bytes: two null
        // pointers are equal, a null and a real one are not. So no history on either side counts
        // as the same.
        const bool sameHistory = history && otherHistory ? *history == *otherHistory : history == otherHistory;
        return rates == other.rates && sameHistory;
    }
};

// VAT rates changed with their history; a typed rate's step takes the following changes of the same group into
// itself. `typedGroup` is the group typed, −1 for a change of all groups.
class VatRatesChanged final : public UndoStep {
public:
    VatRatesChanged(QString name, int typedGroup, VatState before, VatState after)
        : UndoStep(std::move(name)), typedGroup_(typedGroup), before_(std::move(before)), after_(std::move(after)) {}

    Change undo(Datenbestand& daten) override { return set(daten, before_); }
    Change redo(Datenbestand& daten) override { return set(daten, after_); }

    // The test for a negative group keeps a change of all groups a step of its own, even when
    // another such change follows it.
    bool absorb(const UndoStep& later) override {
        const auto* same = dynamic_cast<const VatRatesChanged*>(&later);
        if (!same || typedGroup_ < 0 || same->typedGroup_ != typedGroup_)
            return false;
        // Takes the later step's whole state, history included, while `before_` still holds the
        // state ahead of the first change.
        after_ = same->after_;
        return true;
    }

    // A rate typed away and back again counts as nothing only if the history section's bytes are
    // equal too.
    bool changesNothing() const override { return after_.sameAs(before_); }

private:
    static Change set(Datenbestand& daten, const VatState& state) {
        state.putInto(daten);
        return Change::of(Change::Groups);
    }

    int typedGroup_;
    VatState before_;
    VatState after_;
};

QString notANumber() {
    return QStringLiteral("Der MwSt-Satz muss eine Zahl sein.");
}

// Both end days count as program days.
bool isProgramDay(QDate day) {
    return day.isValid() && day >= firstDay() && day <= lastDay();
}

// Sets the rates of the groups `first` to `last` from `day` on; the history takes them when `always` or when the
// data has one already. A history left without any group's rates is no section at all.
Change setRates(OperationContext& context, std::unique_ptr<UndoStep>& step, const QString& stepName, int typedGroup,
                int first, int last, const Rates& rates, QDate day, bool always) {
    Datenbestand& daten = context.daten;
    // Taken ahead of the loop, as the setters and the history store below change the data in
    // place.
    const VatState before = VatState::of(daten);
    VatHistory history = vatHistoryOf(daten);
    // Settled once before the loop, so all groups are treated alike even when `setFrom` fills a
    // history that was empty.
    const bool keepHistory = always || !history.isEmpty();
    // `last` is included, and only the entries of `rates` from `first` to `last` are read.
    for (int nr = first; nr <= last; ++nr) {
        // The rate up to now, read before the setter replaces it, since the history needs it for
        // the days before `day`.
        const double until = daten.gruppen.GetGruppeMwst(nr);
        daten.gruppen.SetGruppeMwst(nr, rates.at(static_cast<std::size_t>(nr)));
        // The new rate is read back from the table, so history and table agree on it. A group
        // going from 19 to 7 passes 7 as the new rate and 19 as the one until then.
        if (keepHistory)
            history.setFrom(nr, day, daten.gruppen.GetGruppeMwst(nr), until);
    }
    if (keepHistory) {
        if (history.isEmpty())
            daten.extensions.remove(vatHistorySection().tag);
        else
            vatHistorySection().store(daten.extensions, history);
    }
    VatState after = VatState::of(daten);
    // A changed history is enough for a step, even where all rates stayed equal.
    if (!after.sameAs(before))
        step = std::make_unique<VatRatesChanged>(stepName, typedGroup, before, std::move(after));
    return Change::of(Change::Groups);
}

} // namespace

Change SetVatRatesFrom::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    if (!isProgramDay(day))
        return Change::refusedBecause(QStringLiteral("Die Steuersätze brauchen einen Tag, ab dem sie gelten."));
    // One entry that is not a number refuses the whole change, so the groups are never changed in
    // part.
    if (!std::all_of(rates.begin(), rates.end(), [](double rate) { return areNumbers({rate}); }))
        return Change::refusedBecause(notANumber());
    // 1 January 2026 gives the short name; 1 July 2026 would give "Steuersätze ab 01.07.2026".
    const QString name = day == reducedFoodRateFrom()
                             ? QStringLiteral("Steuersätze ab 2026")
                             : QStringLiteral("Steuersätze ab %1").arg(day.toString(QStringLiteral("dd.MM.yyyy")));
    // The −1 keeps the step from merging with others, and `true` starts a history where the data
    // has none.
    return setRates(context, step, name, -1, 0, Gruppentabelle::anzahl - 1, rates, day, true);
}

// The rates follow the day in group order without a count, so `decode` relies on the same number
// of groups.
void SetVatRatesFrom::encode(JournalWriter& writer) const {
    writer.put(day);
    for (const double rate : rates)
        writer.put(rate);
}

std::optional<SetVatRatesFrom> SetVatRatesFrom::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    SetVatRatesFrom op;
    if (!reader.get(op.day))
        return std::nullopt;
    for (double& rate : op.rates) {
        if (!reader.get(rate))
            return std::nullopt;
    }
    // Arguments left over after the last rate make the entry unreadable, just as missing ones do.
    return reader.atEnd() ? std::optional(op) : std::nullopt;
}

// Only builds the operation; no data changes until it is applied.
SetVatRatesFrom vatRatesOf2026() {
    SetVatRatesFrom op{reducedFoodRateFrom(), {}};
    for (int nr = 0; nr < Gruppentabelle::anzahl; ++nr)
        op.rates.at(static_cast<std::size_t>(nr)) =
            nr < Gruppentabelle::ersteGetraenkegruppe ? reducedFoodRate : standardRate;
    return op;
}

Change SetGroupVatFrom::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    if (nr < 0 || nr >= Gruppentabelle::anzahl)
        return Change::refusedBecause(noGroupRefusal());
    if (!areNumbers({rate}))
        return Change::refusedBecause(notANumber());
    if (!isProgramDay(day))
        return Change::refusedBecause(QStringLiteral("Der MwSt-Satz braucht einen Tag, ab dem er gilt."));
    // The zeros of the other groups never reach the table, because `setRates` is called with `nr`
    // as both first and last group.
    Rates rates{};
    rates.at(static_cast<std::size_t>(nr)) = rate;
    const int number = nr % Gruppentabelle::ersteGetraenkegruppe + 1;
    // With `false`, data without a history gets only the new table rate and `day` leaves no trace.
    // Passing `nr` as the typed group lets later changes of that group merge, even when their day
    // differs.
    return setRates(context, step, QStringLiteral("MwSt-Satz von Gruppe %1 ändern").arg(number), nr, nr, nr, rates, day,
                    false);
}

void SetGroupVatFrom::encode(JournalWriter& writer) const {
    writer.put(nr);
    writer.put(rate);
    writer.put(day);
}

std::optional<SetGroupVatFrom> SetGroupVatFrom::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    SetGroupVatFrom op;
    return readArguments(reader, op.nr, op.rate, op.day) ? std::optional(op) : std::nullopt;
}

} // namespace tw
