// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/allergens/allergenimport.h"

#include "engine/csv/csvimport.h"

#include <QHash>

#include <algorithm>

namespace tw {

namespace {

// Reads allergens and additives for existing ingredients from CSV lines and collects the changes
// without applying them. Each line's name is looked up in a NameIndex built from the data set, and
// its codes are parsed by AllergenSet. Lines that fail either check become problems, the others
// updates, at most one per ingredient. Both can be filled at once, so a caller has to ask
// refusal() before using the updates.
struct Feld {
    enum : int { Name, Allergene, Zusatzstoffe };
};

// Both are negative, so they cannot be mistaken for an ingredient number, which starts at 0.
constexpr int unknown = -1;
constexpr int ambiguous = -2;

// The catalogue's ingredients by name: exactly, and ignoring case.
class NameIndex final {
public:
    explicit NameIndex(const Datenbestand& daten) {
        for (std::uint32_t i = 0; i < daten.zutats.count(); ++i) {
            exact_[daten.zutats[i].name].append(static_cast<int>(i));
            folded_[daten.zutats[i].name.toCaseFolded()].append(static_cast<int>(i));
        }
    }

    // An exact match wins, and case is ignored only when there is none. With "Salz" and "SALZ" in
    // the catalogue, "Salz" finds the first, while "salz" matches both and is ambiguous.
    int find(const QString& name) const {
        QList<int> found = exact_.value(name);
        if (found.isEmpty())
            found = folded_.value(name.toCaseFolded());
        if (found.isEmpty())
            return unknown;
        return found.size() == 1 ? found.first() : ambiguous;
    }

private:
    QHash<QString, QList<int>> exact_;
    QHash<QString, QList<int>> folded_;
};

} // namespace

// Empty when no line had a problem, which is the sign that the import may go ahead.
QString AllergenImport::refusal() const {
    if (problems.isEmpty())
        return {};
    const QString intro =
        problems.size() == 1
            ? QStringLiteral("Die Allergene wurden nicht importiert, denn eine Zeile ist fehlerhaft:\n")
            : QStringLiteral("Die Allergene wurden nicht importiert, denn %1 Zeilen sind fehlerhaft:\n")
                  .arg(problems.size());
    return intro + problems.join(QLatin1Char('\n'));
}

AllergenImport readAllergenImport(QByteArrayView bytes, const Datenbestand& daten) {
    const NameIndex names(daten);
    AllergenImport import;
    // Maps an ingredient number to its position in import.updates while the lines are read.
    QHash<int, qsizetype> slotOf;
    bool first = true;
    forEachCsvLine(bytes, [&](int lineNumber, const QStringList& fields) {
        const QString name = fields.value(Feld::Name).trimmed();
        const QString allergens = fields.value(Feld::Allergene);
        const QString additives = fields.value(Feld::Zusatzstoffe);
        if (name.isEmpty() && allergens.trimmed().isEmpty() && additives.trimmed().isEmpty())
            return;
        // Only the first line that is not blank can be a header, and it is one when its allergen
        // field cannot be read as codes.
        const bool header = first && !AllergenSet::fromTexts(allergens, {});
        first = false;
        if (header)
            return;
        // Counts lines with problems and repeated ingredients too, but neither blank lines nor the
        // header.
        ++import.rows;
        const auto problem = [&](const QString& why) {
            import.problems << QStringLiteral("Zeile %1: %2").arg(lineNumber).arg(why);
        };
        const int nr = names.find(name);
        const std::optional<AllergenSet> codes = AllergenSet::fromTexts(allergens, additives);
        // Collects the reasons, so a line with both an unknown name and an unknown code reports
        // the two in one message.
        QStringList why;
        if (nr == unknown)
            why << QStringLiteral("Es gibt keine Zutat „%1“.").arg(name);
        if (nr == ambiguous)
            why << QStringLiteral("Es gibt mehrere Zutaten „%1“.").arg(name);
        if (!codes)
            why << QStringLiteral("„%1;%2“ enthält ein unbekanntes Kennzeichen.").arg(allergens, additives);
        if (!why.isEmpty()) {
            problem(why.join(QLatin1Char(' ')));
            return;
        }
        const AllergenUpdate update{nr, *codes};
        // A later line for the same ingredient replaces the earlier one in its place.
        if (const auto slot = slotOf.constFind(nr); slot != slotOf.cend()) {
            import.updates[*slot] = update;
            return;
        }
        slotOf.insert(nr, import.updates.size());
        import.updates.append(update);
    });
    // Sorting moves the entries and makes the positions in slotOf stale, so it must wait until all
    // lines are read.
    std::sort(import.updates.begin(), import.updates.end(),
              [](const AllergenUpdate& a, const AllergenUpdate& b) { return a.nr < b.nr; });
    return import;
}

} // namespace tw
