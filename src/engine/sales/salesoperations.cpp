// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/salesoperations.h"

#include "engine/sales/saleslist.h"
#include "engine/sales/salesrecording.h"
#include "engine/text/dayrange.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <utility>

namespace tw {

namespace {

// Why a sale of these portions on this day is refused before it is worked out: the window and the command-line tool
// take only the program's days and 1 to 100000000 portions, so a journal entry with others is refused as well.
QString saleArgumentsRefusal(QDate day, int portions) {
    if (!day.isValid() || day < firstDay() || day > lastDay())
        return saleRefusalText(SaleRefusal::InvalidDay);
    if (portions < 1 || portions > SalesImport::maxPortions)
        return QStringLiteral("Der Abverkauf wurde nicht erfasst: Die Portionen sind keine ganze Zahl von 1 bis %1.")
            .arg(SalesImport::maxPortions);
    // An empty text means that nothing speaks against the sale; the callers test for that.
    return {};
}

// `recipe` must be a valid position: the cast would turn a negative one into a huge index. The
// operations check it with `isRecipe` first, and the steps keep the number checked then.
TDynaArray<TVerkaufRec>& salesOf(Datenbestand& daten, int recipe) {
    return daten.rezepte[static_cast<std::uint32_t>(recipe)].verkaeufe;
}

// The sales record at `position` of recipe `recipe` became `after`; `before` is what it held, none when the
// record was appended.
class SaleRecorded final : public UndoStep {
public:
    SaleRecorded(QString name, int recipe, int position, std::optional<TVerkaufRec> before, const TVerkaufRec& after)
        : UndoStep(std::move(name)), recipe_(recipe), position_(position), before_(before), after_(after) {}

    // Puts the old contents back in place when the day already had a record, and otherwise removes
    // the record that was appended.
    Change undo(Datenbestand& daten) override {
        TDynaArray<TVerkaufRec>& verkaeufe = salesOf(daten, recipe_);
        if (before_) {
            verkaeufe[static_cast<std::uint32_t>(position_)] = *before_;
        } else {
            const std::uint32_t count = verkaeufe.count();
            verkaeufe.Delete(position_);
            // An unchanged count shows that the record was not removed; the empty Change then
            // reports no change to the sales.
            if (verkaeufe.count() == count)
                return {};
        }
        return Change::of(Change::Sales, recipe_);
    }

    Change redo(Datenbestand& daten) override {
        TDynaArray<TVerkaufRec>& verkaeufe = salesOf(daten, recipe_);
        // Appending lands on `position_` again only if the sales are as they were before the step,
        // so steps have to be undone and redone in order.
        TVerkaufRec* record = before_ ? &verkaeufe[static_cast<std::uint32_t>(position_)] : verkaeufe.Add();
        if (!record)
            return {};
        *record = after_;
        return Change::of(Change::Sales, recipe_);
    }

private:
    int recipe_;
    int position_;
    std::optional<TVerkaufRec> before_;
    TVerkaufRec after_;
};

// The sales of one recipe before an import: how many records it had and those the import changed, with their
// positions; the import appended the records after them.
struct SalesBefore {
    int recipe = 0;
    // Also the length to which undo cuts the sales back. The positions in `changed` lie below it,
    // as they were found before anything was appended.
    std::uint32_t count = 0;
    QList<QPair<int, TVerkaufRec>> changed;
};

// Sales of several recipes recorded at once; made while the data holds them as they are after.
class SalesImported final : public UndoStep {
public:
    // Reads the state after the import from the data itself, so it must run before the sales
    // change again. Whatever stands at `count` or beyond is taken as appended by the import.
    SalesImported(QString name, const Datenbestand& daten, QList<SalesBefore> before) : UndoStep(std::move(name)) {
        recipes_.reserve(before.size());
        for (SalesBefore& b : before) {
            const TDynaArray<TVerkaufRec>& verkaeufe = daten.rezepte[static_cast<std::uint32_t>(b.recipe)].verkaeufe;
            Recipe recipe;
            for (const auto& [position, record] : std::as_const(b.changed))
                recipe.changedAfter.append(verkaeufe[static_cast<std::uint32_t>(position)]);
            for (std::uint32_t i = b.count; i < verkaeufe.count(); ++i)
                recipe.appended.append(verkaeufe[i]);
            // Moved only now, because the loops above still read `b`.
            recipe.before = std::move(b);
            recipes_.append(std::move(recipe));
        }
    }

    // Cuts off the appended records and then restores the changed ones, whose positions all
    // survive the cut. It needs no complete import, which lets `recordLines` use it to take back
    // one that stopped half way.
    Change undo(Datenbestand& daten) override {
        for (const Recipe& recipe : std::as_const(recipes_)) {
            TDynaArray<TVerkaufRec>& verkaeufe = salesOf(daten, recipe.before.recipe);
            if (!verkaeufe.Truncate(recipe.before.count))
                return {};
            for (const auto& [position, record] : recipe.before.changed)
                verkaeufe[static_cast<std::uint32_t>(position)] = record;
        }
        return changed();
    }

    // Room for every recipe's records first, so that making the step again cannot fail half way.
    Change redo(Datenbestand& daten) override {
        for (const Recipe& recipe : std::as_const(recipes_)) {
            if (!salesOf(daten, recipe.before.recipe)
                     .Reserve(recipe.before.count + static_cast<std::uint32_t>(recipe.appended.size())))
                return {};
        }
        for (const Recipe& recipe : std::as_const(recipes_)) {
            TDynaArray<TVerkaufRec>& verkaeufe = salesOf(daten, recipe.before.recipe);
            // The two lists run in parallel: entry i of `changedAfter` belongs at the position
            // stored in entry i of `before.changed`.
            for (qsizetype i = 0; i < recipe.changedAfter.size(); ++i)
                verkaeufe[static_cast<std::uint32_t>(recipe.before.changed.at(i).first)] = recipe.changedAfter.at(i);
            // The result of `Add` is used unchecked because the first loop has reserved room for
            // these records.
            for (const TVerkaufRec& record : recipe.appended)
                *verkaeufe.Add() = record;
        }
        return changed();
    }

private:
    struct Recipe {
        SalesBefore before;
        QList<TVerkaufRec> changedAfter; // the records of `before.changed` after the import, in the same order
        QList<TVerkaufRec> appended;
    };

    // Names the recipe when just one is affected and passes −1 for several.
    Change changed() const {
        return Change::of(Change::Sales, recipes_.size() == 1 ? recipes_.first().before.recipe : -1);
    }

    QList<Recipe> recipes_;
};

// Sales records deleted one after another at `positions`; `removed` holds them in the same order.
class SalesDeleted final : public UndoStep {
public:
    // Each position counts in the list as the deletions before it left it. From A B C D, the
    // positions 1, 1 remove B and then C.
    SalesDeleted(QString name, int recipe, QList<int> positions, QList<TVerkaufRec> removed)
        : UndoStep(std::move(name)), recipe_(recipe), positions_(std::move(positions)), removed_(std::move(removed)) {}

    // Room for all of them first, so that putting them back in reverse order cannot fail half way.
    Change undo(Datenbestand& daten) override {
        TDynaArray<TVerkaufRec>& verkaeufe = salesOf(daten, recipe_);
        if (!verkaeufe.Reserve(verkaeufe.count() + static_cast<std::uint32_t>(removed_.size())))
            return {};
        // Runs backwards because each position fits only the list at the moment of its deletion.
        // For A D with B and C removed at 1, 1, C goes in at 1 to give A C D, then B at 1 to give
        // A B C D.
        for (auto i = removed_.size(); i-- > 0;)
            *verkaeufe.Insert(positions_.at(i)) = removed_.at(i);
        return Change::of(Change::Sales, recipe_);
    }

    Change redo(Datenbestand& daten) override {
        TDynaArray<TVerkaufRec>& verkaeufe = salesOf(daten, recipe_);
        // Same positions in the same order as the first time; sorting them would delete other
        // records.
        for (const int position : std::as_const(positions_))
            verkaeufe.Delete(position);
        return Change::of(Change::Sales, recipe_);
    }

    // Deleting and putting back shift the records behind, so positions remembered for this recipe,
    // such as those in `SalesDays`, no longer hold.
    bool movesSalesRecords() const override { return true; }

private:
    int recipe_;
    QList<int> positions_;
    QList<TVerkaufRec> removed_;
};

// Records the lines as one step named `name`. Room for the new days' records is made first, so that running out of
// memory is found before anything changes; a sale that is refused takes back those recorded before it.
Change recordLines(OperationContext& context, std::unique_ptr<UndoStep>& step, const QList<SalesImportLine>& lines,
                   const QString& name) {
    // The lines describe the data as it was when the file was read, so recipe, archiving, day and
    // portions are checked again here. All lines pass before the first sale is recorded.
    for (const SalesImportLine& line : lines) {
        if (!context.isRecipe(line.recipe))
            return Change::refusedBecause(noRecipeRefusal());
        if (const TRezeptRec& rezept = context.daten.rezepte[static_cast<std::uint32_t>(line.recipe)];
            rezept.archiviert)
            return Change::refusedBecause(QStringLiteral("Die Verkäufe wurden nicht importiert. Zeile %1: %2")
                                              .arg(line.number)
                                              .arg(archivedRecipeText(rezept.name)));
        if (const QString refusal = saleArgumentsRefusal(line.day, line.portions); !refusal.isEmpty())
            return Change::refusedBecause(
                QStringLiteral("Die Verkäufe wurden nicht importiert. Zeile %1: %2").arg(line.number).arg(refusal));
    }
    Datenbestand& daten = context.daten;
    // `before`, `daysSeen` and `newRecords` run in parallel with one entry for each recipe, and
    // `slotOf` gives a recipe's place in them.
    QList<SalesBefore> before;
    QHash<int, qsizetype> slotOf;
    QList<QSet<qint64>> daysSeen;
    QList<std::uint32_t> newRecords;
    for (const SalesImportLine& line : lines) {
        TRezeptRec& rezept = daten.rezepte[static_cast<std::uint32_t>(line.recipe)];
        // A recipe not met yet gets the next free place as its default, which is how the test
        // below recognises it.
        qsizetype slot = slotOf.value(line.recipe, before.size());
        if (slot == before.size()) {
            slotOf.insert(line.recipe, slot);
            before.append({line.recipe, rezept.verkaeufe.count(), {}});
            daysSeen.append(QSet<qint64>());
            newRecords.append(0);
        }
        // Lines of the same recipe and day share one record, so only the first counts. With 1 May
        // already recorded, two lines for 1 May and one for 2 May give one changed record and one
        // new one.
        if (daysSeen[slot].contains(line.day.toJulianDay()))
            continue;
        daysSeen[slot].insert(line.day.toJulianDay());
        // Copies the record while it still holds its old contents, and keeps its position for
        // undo.
        if (const TVerkaufRec* v = context.salesDays.find(line.recipe, rezept, line.day))
            before[slot].changed.append({static_cast<int>(v - rezept.verkaeufe.begin()), *v});
        else
            ++newRecords[slot];
    }
    // Nothing has been recorded up to here, so a failed reservation can return at once with the
    // sales as they were.
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (!salesOf(daten, before[i].recipe).Reserve(before[i].count + newRecords[i]))
            return {};
    }
    const VatRatesByDay mwst(daten);
    for (const SalesImportLine& line : lines) {
        TRezeptRec& rezept = daten.rezepte[static_cast<std::uint32_t>(line.recipe)];
        // The day is looked up again for each line, since an earlier line may have added its
        // record: of two lines for a new day, the first finds none and the second finds the record
        // just made.
        const RecordedSale sale = recordSale(daten, line.recipe, line.day, line.portions,
                                             context.salesDays.find(line.recipe, rezept, line.day), mwst);
        if (!sale.record) {
            // The temporary step takes the sales as recorded so far for its state after the
            // import, and its undo then restores all the recipes touched. Records only leave the
            // end or change in place, which the index in `salesDays` can follow.
            SalesImported(name, daten, std::move(before)).undo(daten);
            return Change::refusedBecause(QStringLiteral("Die Verkäufe wurden nicht importiert. Zeile %1: %2")
                                              .arg(line.number)
                                              .arg(saleRefusalText(sale.refusal)));
        }
    }
    // Without lines there is nothing to undo, so `step` stays empty although the operation
    // succeeds.
    if (before.isEmpty())
        return Change::of(Change::Sales);
    // Has to be read before the next statement moves `before` away.
    const int recipe = before.size() == 1 ? before.first().recipe : -1;
    step = std::make_unique<SalesImported>(name, daten, std::move(before));
    return Change::of(Change::Sales, recipe);
}

} // namespace

Change RecordSale::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    if (!context.isRecipe(recipe))
        return Change::refusedBecause(noRecipeRefusal());
    if (const QString refusal = saleArgumentsRefusal(day, portions); !refusal.isEmpty())
        return Change::refusedBecause(refusal);
    TRezeptRec& rezept = context.daten.rezepte[static_cast<std::uint32_t>(recipe)];
    if (rezept.archiviert)
        return Change::refusedBecause(
            QStringLiteral("Der Abverkauf wurde nicht erfasst: %1").arg(archivedRecipeText(rezept.name)));
    TVerkaufRec* desTages = context.salesDays.find(recipe, rezept, day);
    // A copy, taken before `recordSale` can change the day's record in place; none tells the step
    // that undoing means removing the record.
    const std::optional<TVerkaufRec> before = desTages ? std::optional(*desTages) : std::nullopt;
    const RecordedSale sale = recordSale(context.daten, recipe, day, portions, desTages, VatRatesByDay(context.daten));
    if (!sale.record)
        return Change::refusedBecause(saleRefusalText(sale.refusal));
    // The position is worked out from the record returned, which serves both a record found
    // earlier and one just appended.
    step =
        std::make_unique<SaleRecorded>(QStringLiteral("Abverkauf „%1“ erfassen").arg(rezept.name), recipe,
                                       static_cast<int>(sale.record - rezept.verkaeufe.begin()), before, *sale.record);
    return Change::of(Change::Sales, recipe);
}

// `decode` reads the arguments in this same order, so the two must change together.
void RecordSale::encode(JournalWriter& writer) const {
    writer.put(recipe);
    writer.put(day);
    writer.put(portions);
}

// Checks nothing against the data; `apply` does that for the recipe, the day and the portions when
// the operation runs.
std::optional<RecordSale> RecordSale::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    RecordSale op;
    return readArguments(reader, op.recipe, op.day, op.portions) ? std::optional(op) : std::nullopt;
}

Change ImportSales::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    // All or nothing: one line with a problem refuses the whole file. An import without lines
    // passes and ends in `recordLines` without a step.
    if (!import.recordable())
        return Change::refusedBecause(import.refusal());
    return recordLines(context, step, import.lines,
                       import.lines.size() == 1
                           ? QStringLiteral("Verkäufe importieren (1 Zeile)")
                           : QStringLiteral("Verkäufe importieren (%1 Zeilen)").arg(import.lines.size()));
}

void ImportSales::encode(JournalWriter& writer) const {
    writer.put(import);
}

std::optional<ImportSales> ImportSales::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    ImportSales op;
    return readArguments(reader, op.import) ? std::optional(op) : std::nullopt;
}

// Leaves out the lines with problems and records the rest as one step; the name tells how many
// were taken, as in "8 von 10 Zeilen".
Change ImportRecordableSales::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    QList<SalesImportLine> recordable;
    for (const SalesImportLine& line : import.lines) {
        if (line.recordable())
            recordable.append(line);
    }
    // Refused only if there were lines and none is recordable; an import without lines goes on and
    // succeeds without a step.
    if (recordable.isEmpty() && !import.lines.isEmpty())
        return Change::refusedBecause(import.refusal());
    return recordLines(
        context, step, recordable,
        QStringLiteral("Verkäufe importieren (%1 von %2 Zeilen)").arg(recordable.size()).arg(import.lines.size()));
}

void ImportRecordableSales::encode(JournalWriter& writer) const {
    // Puts the whole import rather than the recordable lines, because `apply` filters it itself
    // and needs the total for the step's name.
    writer.put(import);
}

std::optional<ImportRecordableSales> ImportRecordableSales::decode(JournalReader& reader,
                                                                   const Datenbestand& /*daten*/) {
    ImportRecordableSales op;
    return readArguments(reader, op.import) ? std::optional(op) : std::nullopt;
}

Change DeleteSales::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    if (!context.isRecipe(recipe))
        return Change::refusedBecause(noRecipeRefusal());
    TRezeptRec& rezept = context.daten.rezepte[static_cast<std::uint32_t>(recipe)];
    auto left = static_cast<int>(rezept.verkaeufe.count());
    // Checks all positions before deleting, counting `left` down as the deletions would. With 3
    // records, 2, 1 passes, while 2, 2 is refused because only 2 records remain for the second.
    for (const int position : positions) {
        if (position < 0 || position >= left--)
            return Change::refusedBecause(QStringLiteral("Diesen Abverkauf gibt es nicht."));
    }
    // The deletions shift later records, which the index cannot follow. Done after the checks, so
    // a refusal leaves the index in use.
    context.salesDays.forget(recipe);
    QList<TVerkaufRec> removed;
    removed.reserve(positions.size());
    for (const int position : positions) {
        // Each record is copied before it goes, in the order of `positions`, as `SalesDeleted`
        // needs to put them back.
        removed.append(rezept.verkaeufe[static_cast<std::uint32_t>(position)]);
        loescheVerkauf(rezept, position);
    }
    // An empty list of positions succeeds without leaving a step to undo.
    if (!positions.isEmpty())
        step = std::make_unique<SalesDeleted>(QStringLiteral("Abverkäufe von „%1“ löschen").arg(rezept.name), recipe,
                                              positions, std::move(removed));
    return Change::of(Change::Sales, recipe);
}

void DeleteSales::encode(JournalWriter& writer) const {
    writer.put(recipe);
    // The order of the positions is part of their meaning, since each depends on the deletions
    // before it.
    writer.put(positions);
}

std::optional<DeleteSales> DeleteSales::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    DeleteSales op;
    return readArguments(reader, op.recipe, op.positions) ? std::optional(op) : std::nullopt;
}

} // namespace tw
