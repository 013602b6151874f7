#pragma once

#include "engine/business/undostep.h"
#include "engine/core/datenbestand.h"

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace tw {

// The steps that take back each kind of change. Every step is made after its operation changed the data and
// holds what it needs to undo and redo it.

// Ingredients appended to the catalogue from position `first` on (one added, or the rows of a CSV import).
std::unique_ptr<UndoStep> ingredientsAppended(QString name, const Datenbestand& daten, std::uint32_t first);
// The ingredient at `nr` was overwritten; `before` is what it held.
std::unique_ptr<UndoStep> ingredientStored(QString name, int nr, TZutatRec before);
// Several ingredients were overwritten; `before` holds each one's position and what it held.
std::unique_ptr<UndoStep> ingredientsStored(QString name, QList<QPair<int, TZutatRec>> before);
// The ingredient `removed` was deleted from position `nr`, and the recipe lines after it renumbered.
std::unique_ptr<UndoStep> ingredientDeleted(QString name, int nr, TZutatRec removed);

// A recipe was appended at position `nr`.
std::unique_ptr<UndoStep> recipeAdded(QString name, int nr);
// The recipe `removed` was taken out of position `nr` with its lines and sales (moved, not copied).
std::unique_ptr<UndoStep> recipeDeleted(QString name, int nr, TRezeptRec removed);
// The recipe at `nr` got new fields and lines; `before` holds the old ones (its sales stay in the data).
std::unique_ptr<UndoStep> recipeStored(QString name, int nr, TRezeptRec before);
// Exchanges the fields and lines of two recipes; their sales stay.
void swapRecipeContent(TRezeptRec& a, TRezeptRec& b);

// The sales record at `position` of recipe `recipe` became `after`; `before` is what it held, none when the
// record was appended.
std::unique_ptr<UndoStep> saleRecorded(QString name, int recipe, int position, std::optional<TVerkaufRec> before,
                                       const TVerkaufRec& after);
// The sales of one recipe before an import: how many records it had and those the import changed, with their
// positions; the import appended the records after them.
struct SalesBefore {
    int recipe = 0;
    std::uint32_t count = 0;
    QList<QPair<int, TVerkaufRec>> changed;
};
// Sales of several recipes recorded at once; the data holds them as they are after.
std::unique_ptr<UndoStep> salesImported(QString name, const Datenbestand& daten, QList<SalesBefore> before);
// Sales records deleted one after another at `positions`; `removed` holds them in the same order.
std::unique_ptr<UndoStep> salesDeleted(QString name, int recipe, QList<int> positions, QList<TVerkaufRec> removed);

enum class GroupField { Name, Vat, Target };
// One field of group `nr` changed from `before` to `after` (a name, or a rate as a number).
std::unique_ptr<UndoStep> groupNameChanged(int nr, QString before, QString after);
std::unique_ptr<UndoStep> groupRateChanged(GroupField field, int nr, double before, double after);

} // namespace tw
