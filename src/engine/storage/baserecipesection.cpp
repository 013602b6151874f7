// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/baserecipesection.h"

#include "engine/storage/sectionpayload.h"

#include <optional>

namespace tw {

namespace {

// Keeps what recipes have as base recipes (flag, yield, unit and the lines that use other recipes)
// in a section of the data's extensions. takeBaseRecipes reads the entries through the codec,
// gives them to the recipes that match by index and name, and rewrites the section;
// storeBaseRecipes collects the entries with baseRecipeEntries and stores or removes it. All
// recipes must be loaded first, because a line may refer to a recipe further down the list. A
// change of the layout has to be made in the parsing, the writing and the smallest sizes below.
constexpr SectionTag baseRecipeTag("GRRZ");
// A bit of the flags field. Reading tests this bit alone and writing sets no other: flags of 3
// read as true and are written back as 1.
constexpr std::uint32_t isBaseRecipe = 1;
// The smallest entry: index, name count, flags, yield, unit count and line count.
constexpr std::uint32_t entryBytes = 4 + 4 + 4 + 8 + 4 + 4;
// The smallest line: position, index, name count, amount and weight loss.
constexpr std::uint32_t lineBytes = 4 + 4 + 4 + 8 + 8;

using Parsed = ParsedSection<BaseRecipeEntries>;

Parsed broken(const QString& why) {
    return {std::nullopt, why};
}

// The lines of the entry `nr` (counted from 1); an empty reason when they are whole.
QString parseLines(PayloadReader& in, int nr, QList<BaseLineEntry>& lines) {
    const std::optional<std::uint32_t> count = in.u32();
    if (!count || *count > in.left() / lineBytes)
        return QStringLiteral("Die Zahl der Zeilen des %1. Eintrags passt nicht in den Abschnitt.").arg(nr);
    // A line takes 28 bytes at least, so 60 bytes left allow 2 lines. The check above keeps the
    // reservation within that.
    lines.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        BaseLineEntry line;
        const std::optional<std::uint32_t> position = in.u32();
        const std::optional<std::uint32_t> recipe = position ? in.u32() : std::nullopt;
        const std::optional<QString> name = recipe ? in.text() : std::nullopt;
        const std::optional<double> menge = name ? in.f64() : std::nullopt;
        const std::optional<double> gewichtsverlust = menge ? in.f64() : std::nullopt;
        // The values are read as a chain in which a missing one stops the rest, so the last one
        // being there proves all five.
        if (!gewichtsverlust)
            return QStringLiteral("Die %1. Zeile des %2. Eintrags endet zu früh.").arg(i + 1).arg(nr);
        // Positions must rise strictly; gaps are allowed, two lines at the same position are not.
        if (!lines.isEmpty() && *position <= lines.constLast().position)
            return QStringLiteral("Die Zeilen des %1. Eintrags sind nicht aufsteigend geordnet.").arg(nr);
        lines.append({*position, *recipe, *name, *menge, *gewichtsverlust});
    }
    return {};
}

Parsed parseEntries(QByteArrayView payload) {
    PayloadReader in(payload);
    const std::optional<std::uint32_t> count = in.u32();
    if (!count || *count > in.left() / entryBytes)
        return broken(QStringLiteral("Die Zahl der Rezepte passt nicht in den Abschnitt."));
    BaseRecipeEntries entries;
    entries.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        BaseRecipeEntry entry;
        // Messages count entries from 1, while the loop counts from 0.
        const int nr = static_cast<int>(i) + 1;
        const std::optional<std::uint32_t> recipe = in.u32();
        const std::optional<QString> name = recipe ? in.text() : std::nullopt;
        const std::optional<std::uint32_t> flags = name ? in.u32() : std::nullopt;
        const std::optional<double> ertrag = flags ? in.f64() : std::nullopt;
        const std::optional<QString> einheit = ertrag ? in.text() : std::nullopt;
        // The unit is the last link of the chain of reads, so its presence vouches for the index,
        // name, flags and yield dereferenced below.
        if (!einheit)
            return broken(QStringLiteral("Der %1. Eintrag endet vor seinen Zeilen.").arg(nr));
        if (!entries.isEmpty() && *recipe <= entries.constLast().recipe)
            return broken(QStringLiteral("Die Rezepte sind nicht aufsteigend geordnet."));
        entry.recipe = *recipe;
        entry.name = *name;
        entry.zutatenrezeptur = (*flags & isBaseRecipe) != 0;
        entry.ertrag = *ertrag;
        entry.ertragEinheit = *einheit;
        // The lines follow their entry directly and are read with the same reader, which then
        // stands at the next entry. One broken line refuses the whole section.
        if (const QString why = parseLines(in, nr, entry.lines); !why.isEmpty())
            return broken(why);
        entries.append(std::move(entry));
    }
    if (!in.atEnd())
        return broken(QStringLiteral("Nach dem letzten Eintrag folgen weitere Bytes."));
    return {std::move(entries), {}};
}

// The order of the fields is that of parseEntries and parseLines. Each entry's line count comes
// right before its lines, since the reader has no other way to find where the next entry starts.
QByteArray writeEntries(const BaseRecipeEntries& entries) {
    QByteArray bytes;
    appendU32(bytes, static_cast<std::uint32_t>(entries.size()));
    for (const BaseRecipeEntry& entry : entries) {
        appendU32(bytes, entry.recipe);
        appendText(bytes, entry.name);
        appendU32(bytes, entry.zutatenrezeptur ? isBaseRecipe : 0);
        appendF64(bytes, entry.ertrag);
        appendText(bytes, entry.ertragEinheit);
        appendU32(bytes, static_cast<std::uint32_t>(entry.lines.size()));
        for (const BaseLineEntry& line : entry.lines) {
            appendU32(bytes, line.position);
            appendU32(bytes, line.recipe);
            appendText(bytes, line.name);
            appendF64(bytes, line.menge);
            appendF64(bytes, line.gewichtsverlust);
        }
    }
    return bytes;
}

// Decides which recipes get an entry. The yield alone does not count: a recipe with a yield of 5
// but no flag, unit or lines is left out.
bool hasBaseRecipeData(const TRezeptRec& rezept) {
    return rezept.zutatenrezeptur || !rezept.ertragEinheit.isEmpty() || !rezept.grundzeilen.isEmpty();
}

} // namespace

const SectionCodec<BaseRecipeEntries>& baseRecipeSection() {
    static const SectionCodec<BaseRecipeEntries> codec{baseRecipeTag, QStringLiteral("Grundrezepte"), &parseEntries,
                                                       &writeEntries};
    return codec;
}

BaseRecipeEntries baseRecipeEntries(const Datenbestand& daten) {
    BaseRecipeEntries entries;
    const std::uint32_t count = daten.rezepte.count();
    for (std::uint32_t i = 0; i < count; ++i) {
        const TRezeptRec& rezept = daten.rezepte[i];
        if (!hasBaseRecipeData(rezept))
            continue;
        BaseRecipeEntry entry{i, rezept.name, rezept.zutatenrezeptur, rezept.ertrag, rezept.ertragEinheit, {}};
        entry.lines.reserve(rezept.grundzeilen.size());
        for (const TGrundrezeptZeileRec& zeile : rezept.grundzeilen) {
            // A negative number wraps in this cast, -1 to 4294967295, so the sign is tested on the
            // original value before the name is looked up. A line without a valid target is
            // written with an empty name, and takeBaseRecipes leaves it out because its index is
            // beyond the recipes.
            const auto target = static_cast<std::uint32_t>(zeile.rezeptnr);
            const QString name = zeile.rezeptnr >= 0 && target < count ? daten.rezepte[target].name : QString();
            entry.lines.append({zeile.position, target, name, zeile.menge, zeile.gewichtsverlust});
        }
        entries.append(std::move(entry));
    }
    return entries;
}

void takeBaseRecipes(Datenbestand& daten) {
    const std::optional<BaseRecipeEntries> entries = baseRecipeSection().read(daten.extensions);
    if (!entries)
        return;
    const std::uint32_t count = daten.rezepte.count();
    // Used for both the entry's own recipe and the targets of its lines. The index is compared
    // first, so the name is only looked up for a recipe that exists.
    const auto names = [&daten, count](std::uint32_t nr, const QString& name) {
        return nr < count && daten.rezepte[nr].name == name;
    };
    for (const BaseRecipeEntry& entry : *entries) {
        // Only this entry is passed over; the recipe now at its index keeps its own values.
        if (!names(entry.recipe, entry.name))
            continue;
        TRezeptRec& rezept = daten.rezepte[entry.recipe];
        rezept.zutatenrezeptur = entry.zutatenrezeptur;
        rezept.ertrag = entry.ertrag;
        rezept.ertragEinheit = entry.ertragEinheit;
        // The section's lines replace those the recipe has, so that taking them again does not
        // double them.
        rezept.grundzeilen.clear();
        for (const BaseLineEntry& line : entry.lines) {
            // A line whose target no longer matches is dropped alone, and the others keep their
            // positions: 0, 1, 2 becomes 0, 2, which still rises as parseLines demands.
            if (names(line.recipe, line.name))
                rezept.grundzeilen.append(
                    {static_cast<std::int32_t>(line.recipe), line.menge, line.gewichtsverlust, line.position});
        }
    }
    // Writes the section from what was taken over, so that entries and lines without a match
    // disappear from it and names and indexes agree with the recipes.
    storeBaseRecipes(daten);
}

void storeBaseRecipes(Datenbestand& daten) {
    const BaseRecipeEntries entries = baseRecipeEntries(daten);
    // An empty list removes the section altogether; otherwise the last base recipe to be cleared
    // would leave its old entry behind.
    if (entries.isEmpty())
        daten.extensions.remove(baseRecipeTag);
    else
        baseRecipeSection().store(daten.extensions, entries);
}

} // namespace tw
