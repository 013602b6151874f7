// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/ingredientoperations.h"

#include "engine/csv/csvimport.h"
#include "engine/text/numbertext.h"

#include <QHash>
#include <QPair>

#include <cmath>
#include <utility>

namespace tw {

namespace {

// Changes the ingredient catalogue through operations that can be undone and journaled. An
// operation's apply makes its refusals before it touches the data, then changes the data and sets
// a step that holds the records needed to go back and forth. When it refuses or the catalogue
// cannot be resized, no step is set. The steps address ingredients by position, so they must be
// undone in reverse order and redone in the original one. For the journal, encode writes the
// arguments and decode reads them back in the same order.
const QString notNumbers = QStringLiteral("Die Zutat wurde nicht gespeichert: Menge und Preis müssen Zahlen sein.");

// Moves the recipe lines naming ingredient `from` or a later one by `by` places.
void renumberLines(Datenbestand& daten, int from, int by) {
    for (TRezeptRec& rezept : daten.rezepte) {
        for (TRezeptZeileRec& zeile : rezept.zeilen) {
            // The line naming `from` itself moves too, so the callers choose it with care: undoing
            // a deletion passes the position and 1, redoing it the position after and -1.
            if (zeile.zutatnr >= from)
                zeile.zutatnr += by;
        }
    }
}

// Ingredients appended to the catalogue from position `first` on (one added, or the rows of a CSV import).
class IngredientsAppended final : public UndoStep {
public:
    // Copies everything from `first` to the end of the catalogue, so it must be built after the
    // new records are filled in and before others are appended. `first` must not exceed the count,
    // as the difference below is unsigned.
    IngredientsAppended(QString name, const Datenbestand& daten, std::uint32_t first)
        : UndoStep(std::move(name)), first_(first) {
        records_.reserve(daten.zutats.count() - first);
        for (std::uint32_t i = first; i < daten.zutats.count(); ++i)
            records_.append(daten.zutats[i]);
    }

    Change undo(Datenbestand& daten) override {
        // Cuts off whatever lies from `first_` on, which is exactly this step's records once the
        // later steps have been undone.
        if (!daten.zutats.Truncate(first_))
            return {};
        return Change::of(Change::Catalogue);
    }

    Change redo(Datenbestand& daten) override {
        // Takes the total size, not the extra: 3 records after 10 ask for 13. Getting the room
        // first means a failure leaves the catalogue as it was, and the loop below can write
        // through the pointer from Add without testing it.
        if (!daten.zutats.Reserve(first_ + static_cast<std::uint32_t>(records_.size())))
            return {};
        // as_const keeps the loop from detaching the list, which would copy the records if it were
        // shared.
        for (const TZutatRec& record : std::as_const(records_))
            *daten.zutats.Add() = record;
        return Change::of(Change::Catalogue);
    }

private:
    std::uint32_t first_;
    QList<TZutatRec> records_;
};

// Appends the ingredients a CSV file gave, as one step named after how many there are.
Change appendImported(Datenbestand& daten, QList<TZutatRec>&& zutaten, std::unique_ptr<UndoStep>& step) {
    // Taken before appending, as it marks where the imported rows begin.
    const std::uint32_t first = daten.zutats.count();
    const int rows = appendZutaten(daten, std::move(zutaten));
    // A file without rows sets no step, so there is nothing empty to undo.
    if (rows > 0)
        step = std::make_unique<IngredientsAppended>(rows == 1 ? QStringLiteral("CSV-Import (1 Zutat)")
                                                               : QStringLiteral("CSV-Import (%1 Zutaten)").arg(rows),
                                                     daten, first);
    return Change::of(Change::Catalogue);
}

// "Die Zutaten wurden nicht importiert, denn 2 Felder sind keine Zahl:" and each of them on a line of its own.
QString unreadableRefusal(const QList<UnreadableNumber>& unreadable) {
    QString text = unreadable.size() == 1
                       ? QStringLiteral("Die Zutaten wurden nicht importiert, denn ein Feld ist keine Zahl:")
                       : QStringLiteral("Die Zutaten wurden nicht importiert, denn %1 Felder sind keine Zahl:")
                             .arg(unreadable.size());
    for (const UnreadableNumber& cell : unreadable)
        text += QLatin1Char('\n') + cell.message();
    return text;
}

// Ingredients overwritten at their positions (one stored, or a price list); undo and redo both exchange each
// record with the one held.
class IngredientsStored final : public UndoStep {
public:
    IngredientsStored(QString name, QList<QPair<int, TZutatRec>> others)
        : UndoStep(std::move(name)), others_(std::move(others)) {}

    Change undo(Datenbestand& daten) override { return exchange(daten); }
    Change redo(Datenbestand& daten) override { return exchange(daten); }

private:
    Change exchange(Datenbestand& daten) {
        // Swapping twice restores the catalogue only if each position occurs once. Were 4 listed
        // twice, with A and B held and C in the catalogue, two exchanges would leave A there
        // instead of C.
        for (auto& [nr, other] : others_)
            std::swap(daten.zutats[static_cast<std::uint32_t>(nr)], other);
        return Change::of(Change::Catalogue);
    }

    // Holds whichever version the catalogue does not: the old records after the operation or a
    // redo, the new ones after an undo.
    QList<QPair<int, TZutatRec>> others_;
};

// An ingredient is deleted only while no line names it, so the lines after it move back exactly.
class IngredientDeleted final : public UndoStep {
public:
    IngredientDeleted(QString name, int nr, TZutatRec removed)
        : UndoStep(std::move(name)), nr_(nr), removed_(std::move(removed)) {}

    Change undo(Datenbestand& daten) override {
        TZutatRec* inserted = daten.zutats.Insert(nr_);
        // Leaves before the lines are renumbered, so they still fit the catalogue that could not
        // grow.
        if (!inserted)
            return {};
        *inserted = removed_;
        // With `nr_` 3, lines naming 3 and 4 name 4 and 5 again, and no line names the restored
        // entry, just as before the deletion.
        renumberLines(daten, nr_, 1);
        return Change::of(Change::Catalogue | Change::Recipes);
    }

    Change redo(Datenbestand& daten) override {
        const std::uint32_t before = daten.zutats.count();
        daten.zutats.Delete(nr_);
        // The count tells whether the entry went, as in deleteIngredient; the lines may move only
        // if it did.
        if (daten.zutats.count() == before)
            return {};
        // Starts one after the deleted entry, since no line names that entry itself: with `nr_` 3,
        // a line naming 4 goes back to 3.
        renumberLines(daten, nr_ + 1, -1);
        return Change::of(Change::Catalogue | Change::Recipes);
    }

private:
    int nr_;
    TZutatRec removed_;
};

} // namespace

Change AddIngredient::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    if (!areNumbers({values.menge, values.preis}))
        return Change::refusedBecause(notNumbers);
    Datenbestand& daten = context.daten;
    TZutatRec* zutat = daten.zutats.Add();
    // Without room for the entry nothing has changed yet, so an empty Change goes back and no step
    // is set.
    if (!zutat)
        return {};
    storeIngredient(*zutat, values, locale);
    // Built after storeIngredient because the step copies the record out of the catalogue. The new
    // entry is the last, hence the count less one.
    step = std::make_unique<IngredientsAppended>(QStringLiteral("Zutat „%1“ anlegen").arg(zutat->name), daten,
                                                 daten.zutats.count() - 1);
    return Change::of(Change::Catalogue);
}

void AddIngredient::encode(JournalWriter& writer) const {
    writer.put(values);
    writer.put(locale);
}

std::optional<AddIngredient> AddIngredient::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    AddIngredient op;
    // The members are listed in the order encode put them; a change to one order needs the same
    // change in the other. A failed read gives no operation instead of a half-filled one.
    return readArguments(reader, op.values, op.locale) ? std::optional(op) : std::nullopt;
}

Change StoreIngredient::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    // Must precede the access by index below, since the number may come from the journal as well
    // as from a dialog.
    if (!context.isIngredient(nr))
        return Change::refusedBecause(noIngredientRefusal());
    if (!areNumbers({values.menge, values.preis}))
        return Change::refusedBecause(notNumbers);
    TZutatRec& zutat = context.daten.zutats[static_cast<std::uint32_t>(nr)];
    // A copy, not a reference, because the next call overwrites the record. The step's name is
    // built after that and so shows the new name.
    TZutatRec before = zutat;
    storeIngredient(zutat, values, locale);
    step = std::make_unique<IngredientsStored>(QStringLiteral("Zutat „%1“ ändern").arg(zutat.name),
                                               QList<QPair<int, TZutatRec>>{{nr, std::move(before)}});
    return Change::of(Change::Catalogue);
}

void StoreIngredient::encode(JournalWriter& writer) const {
    writer.put(nr);
    writer.put(values);
    writer.put(locale);
}

std::optional<StoreIngredient> StoreIngredient::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    StoreIngredient op;
    return readArguments(reader, op.nr, op.values, op.locale) ? std::optional(op) : std::nullopt;
}

// The recipes' lines are renumbered, so they change too.
Change DeleteIngredient::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    if (!context.isIngredient(nr))
        return Change::refusedBecause(noIngredientRefusal());
    Datenbestand& daten = context.daten;
    // Asked ahead of deleteIngredient, which would also decline but could not say which recipes
    // are in the way.
    if (const QString inUse = ingredientInUseRefusal(daten, nr); !inUse.isEmpty())
        return Change::refusedBecause(inUse);
    // Copied before the deletion, after which this position holds the next ingredient or none.
    TZutatRec removed = daten.zutats[static_cast<std::uint32_t>(nr)];
    // Range and use are already checked, so false here means that the catalogue could not be
    // shrunk.
    if (!deleteIngredient(daten, nr))
        return {};
    const QString name = QStringLiteral("Zutat „%1“ löschen").arg(removed.name);
    step = std::make_unique<IngredientDeleted>(name, nr, std::move(removed));
    return Change::of(Change::Catalogue | Change::Recipes);
}

void DeleteIngredient::encode(JournalWriter& writer) const {
    writer.put(nr);
}

std::optional<DeleteIngredient> DeleteIngredient::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    DeleteIngredient op;
    return readArguments(reader, op.nr) ? std::optional(op) : std::nullopt;
}

Change ImportIngredients::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    CsvZutaten read = readCsvZutaten(csv, skipHeader, locale);
    // One unreadable cell holds back the whole file, so no part of it is imported, unless
    // `allowUnreadable` lets the rows in as they were read.
    if (!read.unreadable.isEmpty() && !allowUnreadable)
        return Change::refusedBecause(unreadableRefusal(read.unreadable));
    return appendImported(context.daten, std::move(read.zutaten), step);
}

void ImportIngredients::encode(JournalWriter& writer) const {
    // The file's bytes are journaled, not the rows read from them, so applying the decoded
    // operation parses them again. That is why the header flag, the locale and `allowUnreadable`
    // go along.
    writer.put(QByteArrayView(csv));
    writer.put(skipHeader);
    writer.put(locale);
    writer.put(allowUnreadable);
}

std::optional<ImportIngredients> ImportIngredients::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    ImportIngredients op;
    return readArguments(reader, op.csv, op.skipHeader, op.locale, op.allowUnreadable) ? std::optional(op)
                                                                                       : std::nullopt;
}

// Reads numbers with CsvDecimals::LocaleOnly and takes just the rows from the result. Unlike
// ImportIngredients it makes no refusal over unreadable cells.
Change ImportIngredientsInLocale::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    return appendImported(context.daten,
                          std::move(readCsvZutaten(csv, skipHeader, locale, CsvDecimals::LocaleOnly).zutaten), step);
}

void ImportIngredientsInLocale::encode(JournalWriter& writer) const {
    writer.put(QByteArrayView(csv));
    writer.put(skipHeader);
    writer.put(locale);
}

std::optional<ImportIngredientsInLocale> ImportIngredientsInLocale::decode(JournalReader& reader,
                                                                           const Datenbestand& /*daten*/) {
    ImportIngredientsInLocale op;
    return readArguments(reader, op.csv, op.skipHeader, op.locale) ? std::optional(op) : std::nullopt;
}

Change ApplyPrices::apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const {
    // Checks the whole list before anything is written, so a bad entry at the end cannot leave the
    // earlier prices changed. Infinite values are turned down as well as NaN.
    for (const PriceUpdate& update : updates) {
        if (!context.isIngredient(update.nr))
            return Change::refusedBecause(noIngredientRefusal());
        if (!std::isfinite(update.preis) || !std::isfinite(update.menge))
            return Change::refusedBecause(
                QStringLiteral("Die Preisliste wurde nicht übernommen: Preis und Menge müssen Zahlen sein."));
    }
    // Each ingredient once, with its last update, in the order first named.
    QHash<int, qsizetype> slotOf;
    QList<PriceUpdate> last;
    for (const PriceUpdate& update : updates) {
        // An ingredient not seen yet gets the next free slot, which equals the size of `last`.
        // Updates for 7, 2 and 7 get slots 0, 1 and 0, so `last` ends as 7 with the third update's
        // numbers, then 2. IngredientsStored needs this, as its exchange relies on distinct
        // positions.
        const qsizetype slot = slotOf.value(update.nr, last.size());
        if (slot == last.size()) {
            slotOf.insert(update.nr, slot);
            last.append(update);
        }
        // Rounded to the four decimals the ingredient dialog holds: a price of 1.23456 becomes
        // 1.2346.
        last[slot] = {update.nr, numbertext::rounded(update.preis, ingredientDecimals),
                      numbertext::rounded(update.menge, ingredientDecimals)};
    }
    QList<QPair<int, TZutatRec>> before;
    before.reserve(last.size());
    for (const PriceUpdate& update : std::as_const(last)) {
        TZutatRec& zutat = context.daten.zutats[static_cast<std::uint32_t>(update.nr)];
        // The new record is put into the list first and then swapped with the catalogue's, which
        // leaves the new one in the catalogue and the old one in `before`, without a separate copy
        // of the old one.
        before.append({update.nr, withPrice(zutat, update, locale)});
        std::swap(zutat, before.last().second);
    }
    const QString name = before.size() == 1 ? QStringLiteral("Preisliste übernehmen (1 Zutat)")
                                            : QStringLiteral("Preisliste übernehmen (%1 Zutaten)").arg(before.size());
    // An empty price list passes the checks but sets no step.
    if (!before.isEmpty())
        step = std::make_unique<IngredientsStored>(name, std::move(before));
    return Change::of(Change::Catalogue);
}

void ApplyPrices::encode(JournalWriter& writer) const {
    // Journaled as given, before repeats are dropped and numbers rounded; apply does both again
    // after decoding.
    writer.put(updates);
    writer.put(locale);
}

std::optional<ApplyPrices> ApplyPrices::decode(JournalReader& reader, const Datenbestand& /*daten*/) {
    ApplyPrices op;
    return readArguments(reader, op.updates, op.locale) ? std::optional(op) : std::nullopt;
}

} // namespace tw
