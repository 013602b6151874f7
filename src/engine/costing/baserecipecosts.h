// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <unordered_map>
#include <vector>

namespace tw {

// The base recipes' costs in one pass over the data: each base recipe is costed once, however many recipes use it
// and however deep the chain, on the first question that needs it. A line of a cycle (a base recipe that uses
// itself through others) costs nothing. The data must not change while the costs are asked for.
class BaseRecipeCosts final {
public:
    // With `mitGewichtsverlust` every line's cost carries its weight-loss factor, as the purchase cost does; the
    // cost of goods of a sold portion leaves it out. `ersetzt` holds records used in place of catalogue entries by
    // their index (null: none); it must outlive the costs.
    BaseRecipeCosts(const Datenbestand& daten, bool mitGewichtsverlust, const QHash<int, TZutatRec>* ersetzt = nullptr);

    // The cost of one unit of the recipe's yield: the cost of all its lines divided by its yield amount; 0 when
    // `nr` names no recipe or the division fails (a yield of 0).
    double perUnit(int nr);
    // The cost of a base-recipe line of `owner` (a recipe of the data or one outside it, as a draft being stored)
    // for the whole owner; 0 for a line of a cycle or one that names no recipe.
    double lineCost(const TRezeptRec& owner, const TGrundrezeptZeileRec& zeile);
    // Whether the line of recipe `owner` lies on a cycle, as its base recipe uses `owner` (or is it).
    bool closesCycle(int owner, const TGrundrezeptZeileRec& zeile);

private:
    struct Node {
        int index = -1;
        int low = 0;
        int component = -1;
        bool onStack = false;
        double perUnit = 0;
    };

    bool isRecipe(int nr) const;
    void visit(int root);
    void start(int nr);
    void finishComponent(int root);
    double batchCost(int nr);
    double lineTerm(double cost, double gewichtsverlust) const;

    const Datenbestand& daten_;
    bool mitGewichtsverlust_;
    const QHash<int, TZutatRec>* ersetzt_;
    // The recipes costed so far, by index: only those a question needed, so that costing one recipe takes time in
    // proportion to its base recipes, not to all recipes. A node keeps its place while others are added.
    std::unordered_map<int, Node> nodes_;
    std::vector<int> stack_;
    int counter_ = 0;
    int components_ = 0;
    // The members of each component of more than one recipe (a cycle), by the component's number.
    QHash<int, std::vector<int>> cycles_;
};

// The yield amount a recipe's cost per unit divides by: its yield, or its portions when the yield has no unit.
double ertragsmenge(const TRezeptRec& rezept);
// The unit of a recipe's yield: its own, or "Portion".
QString ertragseinheit(const TRezeptRec& rezept);

// The chain of recipe names that a line naming base recipe `base` in recipe `nr` would close into a cycle, from
// `nr` back to it; none when it closes none. `nr` may be the index after the last recipe (a recipe being added).
std::optional<QStringList> baseRecipeCycle(const Datenbestand& daten, int nr, int base);

// One cycle of base recipes the data holds, as its chain of names from a recipe back to it; none without a cycle.
std::optional<QStringList> firstBaseRecipeCycle(const Datenbestand& daten);

// The chain as a message shows it: „A“ → „B“ → „A“.
QString chainText(const QStringList& chain);

// What opening data with a cycle of base recipes tells the user, naming one; empty without a cycle.
QString baseRecipeCycleNotice(const Datenbestand& daten);

} // namespace tw
