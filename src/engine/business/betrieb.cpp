#include "engine/business/betrieb.h"

#include "engine/business/operationjournal.h"
#include "engine/business/undosteps.h"
#include "engine/core/dayrange.h"
#include "engine/core/numbertext.h"
#include "engine/csv/csvimport.h"
#include "engine/sales/saleslist.h"
#include "engine/sales/salesrecording.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace tw {

namespace {

const QString noIngredient = QStringLiteral("Diese Zutat gibt es nicht.");
const QString noRecipe = QStringLiteral("Dieses Rezept gibt es nicht.");
const QString noGroup = QStringLiteral("Diese Rezeptgruppe gibt es nicht.");
const QString notNumbers = QStringLiteral("Die Zutat wurde nicht gespeichert: Menge und Preis müssen Zahlen sein.");

bool isGroup(int nr) {
    return nr >= 0 && nr < Gruppentabelle::anzahl;
}

// A recipe's group as the editor offers it: one of the groups, or none (−1).
bool isRecipeGroup(int nr) {
    return nr == -1 || isGroup(nr);
}

// The window and the command-line tool offer only numbers for an ingredient's amount and price and a group's rates.
bool areNumbers(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

// Why a sale of these portions on this day is refused before it is worked out: the window and the command-line tool
// take only the program's days and 1 to 100000000 portions, so a journal entry with others is refused as well.
QString saleArgumentsRefusal(QDate day, int portions) {
    if (!day.isValid() || day < firstDay() || day > lastDay())
        return saleRefusalText(SaleRefusal::InvalidDay);
    if (portions < 1 || portions > SalesImport::maxPortions)
        return QStringLiteral("Der Abverkauf wurde nicht erfasst: Die Portionen sind keine ganze Zahl von 1 bis %1.")
            .arg(SalesImport::maxPortions);
    return {};
}

// Runs `step`, taking a memory error of a record array as its refusal.
Change guarded(const std::function<Change()>& step) {
    QString memoryError;
    Change change;
    {
        const MemoryErrorScope reportedHere([&memoryError](const QString& message) {
            if (memoryError.isEmpty())
                memoryError = message;
        });
        change = step();
    }
    if (memoryError.isEmpty())
        return change;
    Change refused = Change::refusedBecause(memoryError);
    refused.outOfMemory = true;
    return refused;
}

} // namespace

bool Betrieb::isIngredient(int nr) const {
    return nr >= 0 && static_cast<std::uint32_t>(nr) < daten_.zutats.count();
}

bool Betrieb::isRecipe(int nr) const {
    return nr >= 0 && static_cast<std::uint32_t>(nr) < daten_.rezepte.count();
}

Change Betrieb::recorded(QByteArray entry, const std::function<Change(std::unique_ptr<UndoStep>& step)>& operation) {
    std::unique_ptr<UndoStep> step;
    const Change change = guarded([&] { return operation(step); });
    if (!change.refused() && change.parts != 0 && step)
        history_.record(std::move(step));
    return journaled(change, std::move(entry));
}

Change Betrieb::journaled(const Change& change, QByteArray entry) {
    if (!change.refused() && change.parts != 0)
        journal_.append(std::move(entry));
    return change;
}

QList<QByteArray> Betrieb::takeJournalEntries() {
    return std::exchange(journal_, {});
}

Change Betrieb::replay(QByteArrayView entry) {
    const qsizetype before = journal_.size();
    const Change change = replayJournalEntry(*this, entry);
    journal_.resize(before);
    return change;
}

void Betrieb::markSaved() {
    history_.markSaved();
    journal_.append(journalEntry(JournalOp::MarkSaved));
}

void Betrieb::markUnsaved() {
    history_.markUnsaved();
    journal_.append(journalEntry(JournalOp::MarkUnsaved));
}

Change Betrieb::addIngredient(const IngredientValues& values, const QLocale& locale) {
    if (!areNumbers({values.menge, values.preis}))
        return Change::refusedBecause(notNumbers);
    return recorded(journalEntry(JournalOp::AddIngredient, values, locale), [&](std::unique_ptr<UndoStep>& step) {
        TZutatRec* zutat = daten_.zutats.Add();
        if (!zutat)
            return Change{};
        tw::storeIngredient(*zutat, values, locale);
        step = ingredientsAppended(QStringLiteral("Zutat „%1“ anlegen").arg(zutat->name), daten_,
                                   daten_.zutats.count() - 1);
        return Change::of(Change::Catalogue);
    });
}

Change Betrieb::storeIngredient(int nr, const IngredientValues& values, const QLocale& locale) {
    if (!isIngredient(nr))
        return Change::refusedBecause(noIngredient);
    if (!areNumbers({values.menge, values.preis}))
        return Change::refusedBecause(notNumbers);
    return recorded(journalEntry(JournalOp::StoreIngredient, nr, values, locale), [&](std::unique_ptr<UndoStep>& step) {
        TZutatRec& zutat = daten_.zutats[static_cast<std::uint32_t>(nr)];
        TZutatRec before = zutat;
        tw::storeIngredient(zutat, values, locale);
        step = ingredientStored(QStringLiteral("Zutat „%1“ ändern").arg(zutat.name), nr, std::move(before));
        return Change::of(Change::Catalogue);
    });
}

Change Betrieb::deleteIngredient(int nr) {
    if (!isIngredient(nr))
        return Change::refusedBecause(noIngredient);
    if (const QString inUse = ingredientInUseRefusal(daten_, nr); !inUse.isEmpty())
        return Change::refusedBecause(inUse);
    // The recipes' lines are renumbered, so they change too.
    return recorded(journalEntry(JournalOp::DeleteIngredient, nr), [&](std::unique_ptr<UndoStep>& step) {
        TZutatRec removed = daten_.zutats[static_cast<std::uint32_t>(nr)];
        if (!tw::deleteIngredient(daten_, nr))
            return Change{};
        const QString name = QStringLiteral("Zutat „%1“ löschen").arg(removed.name);
        step = ingredientDeleted(name, nr, std::move(removed));
        return Change::of(Change::Catalogue | Change::Recipes);
    });
}

Change Betrieb::importIngredients(QByteArrayView csv, bool skipHeader, const QLocale& locale) {
    return recorded(journalEntry(JournalOp::ImportIngredients, csv, skipHeader, locale),
                    [&](std::unique_ptr<UndoStep>& step) {
                        const std::uint32_t first = daten_.zutats.count();
                        const int rows = importZutaten(daten_, csv, skipHeader, locale);
                        if (rows > 0)
                            step = ingredientsAppended(rows == 1 ? QStringLiteral("CSV-Import (1 Zutat)")
                                                                 : QStringLiteral("CSV-Import (%1 Zutaten)").arg(rows),
                                                       daten_, first);
                        return Change::of(Change::Catalogue);
                    });
}

Change Betrieb::applyPrices(const QList<PriceUpdate>& updates, const QLocale& locale) {
    for (const PriceUpdate& update : updates) {
        if (!isIngredient(update.nr))
            return Change::refusedBecause(noIngredient);
        if (!std::isfinite(update.preis) || !std::isfinite(update.menge))
            return Change::refusedBecause(
                QStringLiteral("Die Preisliste wurde nicht übernommen: Preis und Menge müssen Zahlen sein."));
    }
    return recorded(journalEntry(JournalOp::ApplyPrices, updates, locale), [&](std::unique_ptr<UndoStep>& step) {
        // Each ingredient once, with its last update, in the order first named.
        QHash<int, qsizetype> slotOf;
        QList<PriceUpdate> last;
        for (const PriceUpdate& update : updates) {
            const qsizetype slot = slotOf.value(update.nr, last.size());
            if (slot == last.size()) {
                slotOf.insert(update.nr, slot);
                last.append(update);
            }
            last[slot] = {update.nr, numbertext::rounded(update.preis, ingredientDecimals),
                          numbertext::rounded(update.menge, ingredientDecimals)};
        }
        QList<QPair<int, TZutatRec>> before;
        before.reserve(last.size());
        for (const PriceUpdate& update : std::as_const(last)) {
            TZutatRec& zutat = daten_.zutats[static_cast<std::uint32_t>(update.nr)];
            before.append({update.nr, withPrice(zutat, update, locale)});
            std::swap(zutat, before.last().second);
        }
        const QString name = before.size() == 1
                                 ? QStringLiteral("Preisliste übernehmen (1 Zutat)")
                                 : QStringLiteral("Preisliste übernehmen (%1 Zutaten)").arg(before.size());
        if (!before.isEmpty())
            step = ingredientsStored(name, std::move(before));
        return Change::of(Change::Catalogue);
    });
}

Change Betrieb::addRecipe(const RezeptEntwurf& entwurf) {
    if (!isRecipeGroup(entwurf.gruppe()))
        return Change::refusedBecause(noGroup);
    return recorded(journalEntry(JournalOp::AddRecipe, entwurf), [&](std::unique_ptr<UndoStep>& step) {
        if (!fuegeRezeptAn(daten_, entwurf))
            return Change{};
        const auto nr = static_cast<int>(daten_.rezepte.count()) - 1;
        step = recipeAdded(QStringLiteral("Rezept „%1“ anlegen").arg(entwurf.name()), nr);
        return Change::of(Change::Recipes, nr);
    });
}

// The draft goes into a record of its own first, so that running out of memory leaves the recipe as it was.
Change Betrieb::storeRecipe(int nr, const RezeptEntwurf& entwurf) {
    if (!isRecipe(nr))
        return Change::refusedBecause(noRecipe);
    if (!isRecipeGroup(entwurf.gruppe()))
        return Change::refusedBecause(noGroup);
    return recorded(journalEntry(JournalOp::StoreRecipe, nr, entwurf), [&](std::unique_ptr<UndoStep>& step) {
        TRezeptRec stored;
        speichereRezept(entwurf, stored);
        if (stored.zeilen.count() != static_cast<std::uint32_t>(entwurf.lines().size()))
            return Change{};
        swapRecipeContent(daten_.rezepte[static_cast<std::uint32_t>(nr)], stored);
        step = recipeStored(QStringLiteral("Rezept „%1“ ändern").arg(entwurf.name()), nr, std::move(stored));
        return Change::of(Change::Recipes, nr);
    });
}

Change Betrieb::deleteRecipe(int nr) {
    if (!isRecipe(nr))
        return Change::refusedBecause(noRecipe);
    return recorded(journalEntry(JournalOp::DeleteRecipe, nr), [&](std::unique_ptr<UndoStep>& step) {
        const QString name =
            QStringLiteral("Rezept „%1“ löschen").arg(daten_.rezepte[static_cast<std::uint32_t>(nr)].name);
        std::optional<TRezeptRec> removed = loescheRezept(daten_, nr);
        if (!removed)
            return Change{};
        salesDays_.forgetAll();
        step = recipeDeleted(name, nr, std::move(*removed));
        return Change::of(Change::Recipes | Change::Sales);
    });
}

Change Betrieb::recordSale(int recipe, QDate day, int portions) {
    if (!isRecipe(recipe))
        return Change::refusedBecause(noRecipe);
    if (const QString refusal = saleArgumentsRefusal(day, portions); !refusal.isEmpty())
        return Change::refusedBecause(refusal);
    return recorded(journalEntry(JournalOp::RecordSale, recipe, day, portions), [&](std::unique_ptr<UndoStep>& step) {
        TRezeptRec& rezept = daten_.rezepte[static_cast<std::uint32_t>(recipe)];
        TVerkaufRec* desTages = salesDays_.find(recipe, rezept, day);
        const std::optional<TVerkaufRec> before = desTages ? std::optional(*desTages) : std::nullopt;
        const RecordedSale sale = tw::recordSale(daten_, recipe, day, portions, desTages);
        if (!sale.record)
            return Change::refusedBecause(saleRefusalText(sale.refusal));
        step = saleRecorded(QStringLiteral("Abverkauf „%1“ erfassen").arg(rezept.name), recipe,
                            static_cast<int>(sale.record - rezept.verkaeufe.begin()), before, *sale.record);
        return Change::of(Change::Sales, recipe);
    });
}

// Room for the new days' records is made first, so that running out of memory is found before anything changes;
// a sale that is refused takes back those recorded before it.
Change Betrieb::importSales(const SalesImport& import) {
    if (!import.recordable())
        return Change::refusedBecause(import.refusal());
    for (const SalesImportLine& line : import.lines) {
        if (!isRecipe(line.recipe))
            return Change::refusedBecause(noRecipe);
        if (const QString refusal = saleArgumentsRefusal(line.day, line.portions); !refusal.isEmpty())
            return Change::refusedBecause(
                QStringLiteral("Die Verkäufe wurden nicht importiert. Zeile %1: %2").arg(line.number).arg(refusal));
    }
    return recorded(journalEntry(JournalOp::ImportSales, import), [&](std::unique_ptr<UndoStep>& step) {
        QList<SalesBefore> before;
        QHash<int, qsizetype> slotOf;
        QList<QSet<qint64>> daysSeen;
        QList<std::uint32_t> newRecords;
        for (const SalesImportLine& line : import.lines) {
            TRezeptRec& rezept = daten_.rezepte[static_cast<std::uint32_t>(line.recipe)];
            qsizetype slot = slotOf.value(line.recipe, before.size());
            if (slot == before.size()) {
                slotOf.insert(line.recipe, slot);
                before.append({line.recipe, rezept.verkaeufe.count(), {}});
                daysSeen.append(QSet<qint64>());
                newRecords.append(0);
            }
            if (daysSeen[slot].contains(line.day.toJulianDay()))
                continue;
            daysSeen[slot].insert(line.day.toJulianDay());
            if (const TVerkaufRec* v = salesDays_.find(line.recipe, rezept, line.day))
                before[slot].changed.append({static_cast<int>(v - rezept.verkaeufe.begin()), *v});
            else
                ++newRecords[slot];
        }
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (!daten_.rezepte[static_cast<std::uint32_t>(before[i].recipe)].verkaeufe.Reserve(before[i].count +
                                                                                                newRecords[i]))
                return Change{};
        }
        const QString name = import.lines.size() == 1
                                 ? QStringLiteral("Verkäufe importieren (1 Zeile)")
                                 : QStringLiteral("Verkäufe importieren (%1 Zeilen)").arg(import.lines.size());
        for (const SalesImportLine& line : import.lines) {
            TRezeptRec& rezept = daten_.rezepte[static_cast<std::uint32_t>(line.recipe)];
            const RecordedSale sale = tw::recordSale(daten_, line.recipe, line.day, line.portions,
                                                     salesDays_.find(line.recipe, rezept, line.day));
            if (!sale.record) {
                salesImported(name, daten_, std::move(before))->undo(daten_);
                return Change::refusedBecause(QStringLiteral("Die Verkäufe wurden nicht importiert. Zeile %1: %2")
                                                  .arg(line.number)
                                                  .arg(saleRefusalText(sale.refusal)));
            }
        }
        if (before.isEmpty())
            return Change::of(Change::Sales);
        const int recipe = before.size() == 1 ? before.first().recipe : -1;
        step = salesImported(name, daten_, std::move(before));
        return Change::of(Change::Sales, recipe);
    });
}

Change Betrieb::deleteSales(int recipe, const QList<int>& positions) {
    if (!isRecipe(recipe))
        return Change::refusedBecause(noRecipe);
    TRezeptRec& rezept = daten_.rezepte[static_cast<std::uint32_t>(recipe)];
    auto left = static_cast<int>(rezept.verkaeufe.count());
    for (const int position : positions) {
        if (position < 0 || position >= left--)
            return Change::refusedBecause(QStringLiteral("Diesen Abverkauf gibt es nicht."));
    }
    salesDays_.forget(recipe);
    QList<TVerkaufRec> removed;
    removed.reserve(positions.size());
    for (const int position : positions) {
        removed.append(rezept.verkaeufe[static_cast<std::uint32_t>(position)]);
        loescheVerkauf(rezept, position);
    }
    if (!positions.isEmpty())
        history_.record(salesDeleted(QStringLiteral("Abverkäufe von „%1“ löschen").arg(rezept.name), recipe, positions,
                                     std::move(removed)));
    return journaled(Change::of(Change::Sales, recipe), journalEntry(JournalOp::DeleteSales, recipe, positions));
}

Change Betrieb::setGroupName(int nr, const QString& name) {
    if (!isGroup(nr))
        return Change::refusedBecause(noGroup);
    const QString before = daten_.gruppen.storedName(nr);
    daten_.gruppen.SetGruppe(nr, name);
    if (name != before)
        history_.record(groupNameChanged(nr, before, name));
    return journaled(Change::of(Change::Groups), journalEntry(JournalOp::SetGroupName, nr, name));
}

Change Betrieb::setGroupVat(int nr, double rate) {
    if (!isGroup(nr))
        return Change::refusedBecause(noGroup);
    if (!areNumbers({rate}))
        return Change::refusedBecause(QStringLiteral("Der MwSt-Satz muss eine Zahl sein."));
    const double before = daten_.gruppen.GetGruppeMwst(nr);
    daten_.gruppen.SetGruppeMwst(nr, rate);
    if (const double after = daten_.gruppen.GetGruppeMwst(nr); after != before)
        history_.record(groupRateChanged(GroupField::Vat, nr, before, after));
    return journaled(Change::of(Change::Groups), journalEntry(JournalOp::SetGroupVat, nr, rate));
}

Change Betrieb::setGroupTarget(int nr, double ratio) {
    if (!isGroup(nr))
        return Change::refusedBecause(noGroup);
    if (!areNumbers({ratio}))
        return Change::refusedBecause(QStringLiteral("Die Soll-Wareneinsatzquote muss eine Zahl sein."));
    const double before = daten_.gruppen.GetGruppeWE(nr);
    daten_.gruppen.SetGruppeWE(nr, ratio);
    if (const double after = daten_.gruppen.GetGruppeWE(nr); after != before)
        history_.record(groupRateChanged(GroupField::Target, nr, before, after));
    return journaled(Change::of(Change::Groups), journalEntry(JournalOp::SetGroupTarget, nr, ratio));
}

Change Betrieb::clear() {
    daten_.FreeRezepte();
    daten_.FreeZutats();
    salesDays_.forgetAll();
    daten_.extensions.clear();
    history_.clear();
    journal_.clear();
    return Change::of(Change::Catalogue | Change::Recipes | Change::Sales);
}

Change Betrieb::replaceWith(Datenbestand& gelesen) {
    daten_.swapWith(gelesen);
    salesDays_.forgetAll();
    history_.clear();
    journal_.clear();
    return Change::of(Change::everything);
}

Change Betrieb::undo() {
    if (!history_.canUndo())
        return Change::refusedBecause(QStringLiteral("Es gibt nichts rückgängig zu machen."));
    UndoStep& step = history_.nextUndo();
    if (step.movesSalesRecords())
        salesDays_.forgetAll();
    const Change change = guarded([this, &step] { return step.undo(daten_); });
    if (!change.refused())
        history_.stepUndone();
    if (!change.refused())
        journal_.append(journalEntry(JournalOp::Undo));
    return change;
}

Change Betrieb::redo() {
    if (!history_.canRedo())
        return Change::refusedBecause(QStringLiteral("Es gibt nichts zu wiederholen."));
    UndoStep& step = history_.nextRedo();
    if (step.movesSalesRecords())
        salesDays_.forgetAll();
    const Change change = guarded([this, &step] { return step.redo(daten_); });
    if (!change.refused())
        history_.stepRedone();
    if (!change.refused())
        journal_.append(journalEntry(JournalOp::Redo));
    return change;
}

} // namespace tw
