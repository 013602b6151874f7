#pragma once

#include "engine/business/change.h"
#include "engine/business/undohistory.h"
#include "engine/catalogue/ingredientedits.h"
#include "engine/catalogue/pricelist.h"
#include "engine/catalogue/recipestore.h"
#include "engine/core/datenbestand.h"
#include "engine/sales/salesdays.h"
#include "engine/sales/salesimport.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

namespace tw {

// The business's data and the only code that changes it. Each operation reports what it changed or why it
// refused; a refused operation leaves the data as it was. Everything else reads the data through `daten()`.
// A record array that runs out of memory is a refusal with its message, reported here and not by the array.
// Every operation that changes data records a step in the undo history; a refused one records nothing.
class Betrieb final {
public:
    explicit Betrieb(BlockAllocator& allocator = BlockAllocator::system()) : daten_(allocator) {}
    Betrieb(const Betrieb&) = delete;
    Betrieb& operator=(const Betrieb&) = delete;

    const Datenbestand& daten() const { return daten_; }

    Change addIngredient(const IngredientValues& values, const QLocale& locale);
    Change storeIngredient(int nr, const IngredientValues& values, const QLocale& locale);
    // Refused while a recipe line uses the ingredient.
    Change deleteIngredient(int nr);
    // Appends one ingredient per row of a CSV file; a file without rows is a change of nothing all the same.
    Change importIngredients(QByteArrayView csv, bool skipHeader, const QLocale& locale);
    // Sets, for each update, the ingredient's price and amount, held with the ingredient dialog's decimals, and its
    // price per unit as the dialog stores them, as one step; of several updates of one ingredient the last counts.
    // Refused as a whole when an update names no ingredient or a value is not finite; none is a change of nothing.
    Change applyPrices(const QList<PriceUpdate>& updates, const QLocale& locale);

    Change addRecipe(const RezeptEntwurf& entwurf);
    Change storeRecipe(int nr, const RezeptEntwurf& entwurf);
    Change deleteRecipe(int nr);

    Change recordSale(int recipe, QDate day, int portions);
    // Records every line of a till's file, read from this data, in the file's order as "Hinzufügen" does, as one
    // step; refused as a whole when a line cannot be recorded. A file without lines is a change of nothing.
    Change importSales(const SalesImport& import);
    // Deletes sales records of a recipe, each at its position in the sales as left by the ones before (as the
    // sales list deletes them one after another); none at all is a change of the sales all the same.
    Change deleteSales(int recipe, const QList<int>& positions);

    Change setGroupName(int nr, const QString& name);
    Change setGroupVat(int nr, double rate);
    Change setGroupTarget(int nr, double ratio);

    // "Neu": no ingredients, no recipes and no extension sections; the groups stay. The undo history starts anew.
    Change clear();
    // Takes the data read from a file; `gelesen` is left with the old data. The undo history starts anew.
    Change replaceWith(Datenbestand& gelesen);

    // Take back the newest step done, or make the next undone step again; refused when memory runs out.
    Change undo();
    Change redo();
    const UndoHistory& history() const { return history_; }
    // The data as it is now is what the open data file holds.
    void markSaved();
    // The data holds changes the open data file lacks that no undo takes back.
    void markUnsaved();

    // The journal entries of the operations done since the last call (operationjournal.h), oldest first: every
    // operation that changed data or the history, so that replaying them on the data they started from gives the
    // same data and history. `clear` and `replaceWith` drop those not taken, as the data starts anew.
    QList<QByteArray> takeJournalEntries();
    // Runs the operation of a journal entry as it ran when it was recorded; refused when the entry cannot be read
    // or the operation refuses. It adds no entry of its own.
    Change replay(QByteArrayView entry);

private:
    bool isIngredient(int nr) const;
    bool isRecipe(int nr) const;
    // Runs an operation that makes the step to undo it; the step and the operation's journal entry are recorded
    // unless the operation refused.
    Change recorded(QByteArray entry, const std::function<Change(std::unique_ptr<UndoStep>& step)>& operation);
    // Keeps the journal entry of an operation that changed something.
    Change journaled(const Change& change, QByteArray entry);

    Datenbestand daten_;
    UndoHistory history_;
    QList<QByteArray> journal_;
    // Where each recipe's sales of a day are, so that a sale costs the same however many records the recipe has.
    SalesDays salesDays_;
};

} // namespace tw
