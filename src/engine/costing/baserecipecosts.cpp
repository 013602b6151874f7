// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/costing/baserecipecosts.h"

#include "engine/costing/guardedmath.h"

#include <QList>

#include <algorithm>
#include <cstdint>

namespace tw {

BaseRecipeCosts::BaseRecipeCosts(const Datenbestand& daten, bool mitGewichtsverlust,
                                 const QHash<int, TZutatRec>* ersetzt)
    : daten_(daten), mitGewichtsverlust_(mitGewichtsverlust), ersetzt_(ersetzt) {}

bool BaseRecipeCosts::isRecipe(int nr) const {
    return nr >= 0 && static_cast<std::uint32_t>(nr) < daten_.rezepte.count();
}

double BaseRecipeCosts::perUnit(int nr) {
    if (!isRecipe(nr))
        return 0;
    if (nodes_[nr].index < 0)
        visit(nr);
    return nodes_[nr].perUnit;
}

// The owner is known by its address, so that a recipe's figures need no search for its index: it lies on a cycle
// with the line's base recipe when it is that recipe or one of the base recipe's component.
double BaseRecipeCosts::lineCost(const TRezeptRec& owner, const TGrundrezeptZeileRec& zeile) {
    if (!isRecipe(zeile.rezeptnr))
        return 0;
    const double cost = perUnit(zeile.rezeptnr);
    const auto isOwner = [this, &owner](int nr) { return &daten_.rezepte[static_cast<std::uint32_t>(nr)] == &owner; };
    if (isOwner(zeile.rezeptnr))
        return 0;
    const auto cycle = cycles_.constFind(nodes_[zeile.rezeptnr].component);
    if (cycle != cycles_.cend() && std::any_of(cycle->begin(), cycle->end(), isOwner))
        return 0;
    GuardedMath m;
    const double term = m.mul(cost, zeile.menge);
    return lineTerm(term, zeile.gewichtsverlust);
}

bool BaseRecipeCosts::closesCycle(int owner, const TGrundrezeptZeileRec& zeile) {
    if (!isRecipe(owner) || !isRecipe(zeile.rezeptnr))
        return false;
    perUnit(owner);
    perUnit(zeile.rezeptnr);
    return nodes_[owner].component == nodes_[zeile.rezeptnr].component;
}

// The line's cost with its weight-loss factor when asked for; 0 when that fails.
double BaseRecipeCosts::lineTerm(double cost, double gewichtsverlust) const {
    GuardedMath m;
    double term = m.value(cost);
    if (mitGewichtsverlust_)
        term = m.div(term, m.div(m.sub(100, gewichtsverlust), 100));
    return m.failed() ? 0 : term;
}

void BaseRecipeCosts::start(int nr) {
    Node& node = nodes_[nr];
    node.index = node.low = counter_++;
    node.onStack = true;
    stack_.push_back(nr);
}

// Tarjan's search for the strongly connected components, without recursion so that a chain of any depth fits: a
// component is complete only after every component it uses, so each is costed from finished costs alone.
void BaseRecipeCosts::visit(int root) {
    struct Frame {
        int nr;
        qsizetype next;
    };
    std::vector<Frame> frames{{root, 0}};
    start(root);
    while (!frames.empty()) {
        const int nr = frames.back().nr;
        const QList<TGrundrezeptZeileRec>& zeilen = daten_.rezepte[static_cast<std::uint32_t>(nr)].grundzeilen;
        if (frames.back().next < zeilen.size()) {
            const int target = zeilen[frames.back().next++].rezeptnr;
            if (!isRecipe(target))
                continue;
            Node& next = nodes_[target];
            if (next.index < 0) {
                start(target);
                frames.push_back({target, 0});
            } else if (next.onStack) {
                Node& node = nodes_[nr];
                node.low = std::min(node.low, next.index);
            }
            continue;
        }
        frames.pop_back();
        const Node& node = nodes_[nr];
        if (!frames.empty()) {
            Node& parent = nodes_[frames.back().nr];
            parent.low = std::min(parent.low, node.low);
        }
        if (node.low == node.index)
            finishComponent(nr);
    }
}

void BaseRecipeCosts::finishComponent(int root) {
    const int component = components_++;
    // The component's members are the stack's top down to its root.
    const auto first = std::find(stack_.rbegin(), stack_.rend(), root).base() - 1;
    const std::vector<int> members(first, stack_.end());
    stack_.erase(first, stack_.end());
    for (const int nr : members) {
        Node& node = nodes_[nr];
        node.onStack = false;
        node.component = component;
    }
    if (members.size() > 1)
        cycles_.insert(component, members);
    for (const int nr : members) {
        GuardedMath m;
        const double cost = m.div(batchCost(nr), ertragsmenge(daten_.rezepte[static_cast<std::uint32_t>(nr)]));
        nodes_[nr].perUnit = m.failed() ? 0 : cost;
    }
}

// The cost of all of a recipe's lines, summed left to right; a line whose cost fails, or would make the sum fail,
// adds nothing, and a line of the recipe's own component (a cycle) costs nothing.
double BaseRecipeCosts::batchCost(int nr) {
    const TRezeptRec& rezept = daten_.rezepte[static_cast<std::uint32_t>(nr)];
    const int component = nodes_[nr].component;
    double summe = 0;
    const auto add = [&summe](double term) {
        GuardedMath m;
        const double neu = m.add(summe, term);
        if (!m.failed())
            summe = neu;
    };
    for (const TRezeptZeileRec& zeile : rezept.zeilen) {
        const auto anderer = ersetzt_ ? ersetzt_->constFind(zeile.zutatnr) : QHash<int, TZutatRec>::const_iterator();
        const TZutatRec* zutat = ersetzt_ && anderer != ersetzt_->cend() ? &*anderer : daten_.zutatFuerZeile(zeile);
        if (!zutat)
            continue;
        GuardedMath m;
        const double anteil = m.div(m.mul(zutat->preis, zeile.menge), zutat->menge);
        if (!m.failed())
            add(lineTerm(anteil, zeile.gewichtsverlust));
    }
    for (const TGrundrezeptZeileRec& zeile : rezept.grundzeilen) {
        if (!isRecipe(zeile.rezeptnr))
            continue;
        const Node& target = nodes_[zeile.rezeptnr];
        if (target.component == component)
            continue;
        GuardedMath m;
        const double term = m.mul(target.perUnit, zeile.menge);
        if (!m.failed())
            add(lineTerm(term, zeile.gewichtsverlust));
    }
    return summe;
}

double ertragsmenge(const TRezeptRec& rezept) {
    return rezept.ertragEinheit.isEmpty() ? rezept.portionen : rezept.ertrag;
}

QString ertragseinheit(const TRezeptRec& rezept) {
    return rezept.ertragEinheit.isEmpty() ? QStringLiteral("Portion") : rezept.ertragEinheit;
}

namespace {

bool isRecipeOf(const Datenbestand& daten, int nr) {
    return nr >= 0 && static_cast<std::uint32_t>(nr) < daten.rezepte.count();
}

// The names along the shortest way from `from` to `to` through the base-recipe lines, both ends included; none
// when there is no way. The way does not pass through `to`'s own lines.
std::optional<QStringList> wayBetween(const Datenbestand& daten, int from, int to) {
    QHash<int, int> cameFrom{{from, -1}};
    QList<int> queue{from};
    for (qsizetype at = 0; at < queue.size(); ++at) {
        const int nr = queue[at];
        if (nr == to) {
            QStringList names;
            for (int step = to; step != -1; step = cameFrom.value(step))
                names.prepend(daten.rezepte[static_cast<std::uint32_t>(step)].name);
            return names;
        }
        for (const TGrundrezeptZeileRec& zeile : daten.rezepte[static_cast<std::uint32_t>(nr)].grundzeilen) {
            if (isRecipeOf(daten, zeile.rezeptnr) && !cameFrom.contains(zeile.rezeptnr)) {
                cameFrom.insert(zeile.rezeptnr, nr);
                queue.append(zeile.rezeptnr);
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QStringList> baseRecipeCycle(const Datenbestand& daten, int nr, int base) {
    if (!isRecipeOf(daten, nr) || !isRecipeOf(daten, base))
        return std::nullopt;
    std::optional<QStringList> way = wayBetween(daten, base, nr);
    if (way)
        way->prepend(daten.rezepte[static_cast<std::uint32_t>(nr)].name);
    return way;
}

std::optional<QStringList> firstBaseRecipeCycle(const Datenbestand& daten) {
    BaseRecipeCosts costs(daten, true);
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        for (const TGrundrezeptZeileRec& zeile : daten.rezepte[i].grundzeilen) {
            if (costs.closesCycle(static_cast<int>(i), zeile))
                return baseRecipeCycle(daten, static_cast<int>(i), zeile.rezeptnr);
        }
    }
    return std::nullopt;
}

QString chainText(const QStringList& chain) {
    QStringList quoted;
    quoted.reserve(chain.size());
    for (const QString& name : chain)
        quoted.append(QStringLiteral("„%1“").arg(name));
    return quoted.join(QStringLiteral(" → "));
}

QString baseRecipeCycleNotice(const Datenbestand& daten) {
    const std::optional<QStringList> chain = firstBaseRecipeCycle(daten);
    if (!chain)
        return {};
    return QStringLiteral("Grundrezepte verwenden einander im Kreis (%1). Die Zeilen dieses Kreises zählen in keiner "
                          "Kalkulation, bis eine von ihnen entfernt ist.")
        .arg(chainText(*chain));
}

} // namespace tw
