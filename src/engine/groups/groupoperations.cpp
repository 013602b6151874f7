// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/groups/groupoperations.h"

#include <utility>

namespace tw {

namespace {

// Changes a group's name, VAT rate or target ratio and makes each change undoable. An operation's
// `apply` first refuses a number outside the table, then writes through the table's setter, and
// only when the value differs does it put a `GroupFieldChanged` with the old and new values into
// `step`. Undo and redo write one of those two values back through the same setters. `encode` and
// `decode` must name the arguments in the same order, since nothing else here tells them apart.
enum class GroupField { Name, Vat, Target };

// The decoders here make no range check of their own, so every `apply` has to ask this before it
// reaches the table.
bool isGroup(int nr) {
    return nr >= 0 && nr < Gruppentabelle::anzahl;
}

// The remainder restarts the count at the first drink group: with twenty groups to a tab, nr 0 and
// nr 20 both read "Gruppe 1".
QString groupStepName(GroupField field, int nr) {
    // The settings page labels the groups of each of its two tabs "Gruppe 1" to "Gruppe 20".
    const int number = nr % Gruppentabelle::ersteGetraenkegruppe + 1;
    switch (field) {
    case GroupField::Name:
        return QStringLiteral("Gruppe %1 umbenennen").arg(number);
    case GroupField::Vat:
        return QStringLiteral("MwSt-Satz von Gruppe %1 ändern").arg(number);
    case GroupField::Target:
        return QStringLiteral("Soll-WE-Quote von Gruppe %1 ändern").arg(number);
    }
    // Reached only if `field` holds none of the three enumerators.
    return {};
}

// A group's name or one of its rates; the step takes a following change of the same field into itself.
class GroupFieldChanged final : public UndoStep {
public:
    // Only one member counts per step: `name` for a name, `rate` for the two rates; the other
    // keeps its default.
    struct Value {
        QString name;
        double rate = 0;
    };

    GroupFieldChanged(GroupField field, int nr, Value before, Value after)
        : UndoStep(groupStepName(field, nr)), field_(field), nr_(nr), before_(std::move(before)),
          after_(std::move(after)) {}

    Change undo(Datenbestand& daten) override { return set(daten, before_); }
    Change redo(Datenbestand& daten) override { return set(daten, after_); }

    // Returning false leaves both steps as they are, so changes of another field or another group
    // stay separate.
    bool absorb(const UndoStep& later) override {
        const auto* same = dynamic_cast<const GroupFieldChanged*>(&later);
        if (!same || same->field_ != field_ || same->nr_ != nr_)
            return false;
        // `before_` stays, so one undo goes back over the whole run: a name typed as "S", "Su",
        // "Sup" over an empty one goes from "Sup" straight back to empty.
        after_ = same->after_;
        return true;
    }

    // A merged run can end where it began: 19 changed to 1 and then to 19 again leaves equal
    // rates.
    bool changesNothing() const override {
        return field_ == GroupField::Name ? after_.name == before_.name : after_.rate == before_.rate;
    }

private:
    // Shared by undo and redo, which differ only in the value they pass.
    Change set(Datenbestand& daten, const Value& value) const {
        switch (field_) {
        case GroupField::Name:
            daten.gruppen.SetGruppe(nr_, value.name);
            break;
        case GroupField::Vat:
            daten.gruppen.SetGruppeMwst(nr_, value.rate);
            break;
        case GroupField::Target:
            daten.gruppen.SetGruppeWE(nr_, value.rate);
            break;
        }
        return Change::of(Change::Groups);
    }

    GroupField field_;
    int nr_;
    Value before_;
    Value after_;
};

// Sets a rate through the table, which holds it as it stores it, and makes a step when that differs.
Change setRate(OperationContext& context, std::unique_ptr<UndoStep>& step, GroupField field, int nr, double rate,
               const QString& notANumber) {
    // Both refusals come before the first write, so a refused change leaves the table and `step`
    // untouched.
    if (!isGroup(nr))
        return Change::refusedBecause(noGroupRefusal());
    if (!areNumbers({rate}))
        return Change::refusedBecause(notANumber);
    Gruppentabelle& gruppen = context.daten.gruppen;
    const bool vat = field == GroupField::Vat;
    // Has to be read before the setter runs, which replaces the value.
    const double before = vat ? gruppen.GetGruppeMwst(nr) : gruppen.GetGruppeWE(nr);
    if (vat)
        gruppen.SetGruppeMwst(nr, rate);
    else
        gruppen.SetGruppeWE(nr, rate);
    // Both sides of the comparison come from the getter, so undo and redo carry values the table
    // really held, and a rate that ends up stored as before makes no step.
    if (const double after = vat ? gruppen.GetGruppeMwst(nr) : gruppen.GetGruppeWE(nr); after != before)
        step = std::make_unique<GroupFieldChanged>(field, nr, GroupFieldChanged::Value{{}, before},
                                                   GroupFieldChanged::Value{{}, after});
    return Change::of(Change::Groups);
}

} // namespace

Change SetGroupName::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    if (!isGroup(nr))
        return Change::refusedBecause(noGroupRefusal());
    // A copy taken before `SetGruppe` replaces the name. Unlike the rates, the new name is
    // compared as given and not read back.
    const QString before = context.daten.gruppen.storedName(nr);
    context.daten.gruppen.SetGruppe(nr, name);
    if (name != before)
        step = std::make_unique<GroupFieldChanged>(GroupField::Name, nr, GroupFieldChanged::Value{before},
                                                   GroupFieldChanged::Value{name});
    return Change::of(Change::Groups);
}

void SetGroupName::encode(JournalWriter& writer) const {
    writer.put(nr);
    writer.put(name);
}

// Checks only that the arguments can be read; a number outside the table is refused later by
// `apply`.
std::optional<SetGroupName> SetGroupName::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    SetGroupName op;
    return readArguments(reader, op.nr, op.name) ? std::optional(op) : std::nullopt;
}

Change SetGroupVat::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    return setRate(context, step, GroupField::Vat, nr, rate, QStringLiteral("Der MwSt-Satz muss eine Zahl sein."));
}

void SetGroupVat::encode(JournalWriter& writer) const {
    writer.put(nr);
    writer.put(rate);
}

std::optional<SetGroupVat> SetGroupVat::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    SetGroupVat op;
    return readArguments(reader, op.nr, op.rate) ? std::optional(op) : std::nullopt;
}

Change SetGroupTarget::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    // Takes the same path as the VAT rate; only the field and the refusal text differ.
    return setRate(context, step, GroupField::Target, nr, ratio,
                   QStringLiteral("Die Soll-Wareneinsatzquote muss eine Zahl sein."));
}

void SetGroupTarget::encode(JournalWriter& writer) const {
    writer.put(nr);
    writer.put(ratio);
}

std::optional<SetGroupTarget> SetGroupTarget::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    SetGroupTarget op;
    return readArguments(reader, op.nr, op.ratio) ? std::optional(op) : std::nullopt;
}

} // namespace tw
