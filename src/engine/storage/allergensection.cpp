// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/allergensection.h"

#include "engine/storage/sectionpayload.h"

#include <optional>

namespace tw {

namespace {

// Carries the allergen and additive codes between the records in memory and their section in the
// data's extensions. takeAllergenMarks reads the section through the codec, gives the codes to the
// records that match and then rewrites the section; storeAllergenMarks collects the codes with
// allergenMarks and stores or removes the section. The ingredients and recipes must be loaded
// before the codes are taken, since entries are matched by index and name. parseMarks and
// writeMarks have to agree on the order of the fields.
constexpr SectionTag allergenTag("ALRG");

// Reads one list of entries; `what` names its records in messages ("Zutaten").
std::optional<QList<AllergenMark>> parseList(PayloadReader& in, const QString& what, QString& reason) {
    const std::optional<std::uint32_t> count = in.u32();
    // Each entry takes 16 bytes at least: its index, the count of its name and the two sets of bits.
    if (!count || *count > in.left() / 16) {
        reason = QStringLiteral("Die Zahl der %1 passt nicht in den Abschnitt.").arg(what);
        return std::nullopt;
    }
    QList<AllergenMark> marks;
    // The count has been held against the bytes left, so a damaged one cannot ask for a huge
    // reservation: with 40 bytes left, 40 / 16 allows 2 entries and a count of 3 is refused.
    marks.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        // Each value is read only if the one before it was there. Testing the last one thus covers
        // all four, and they can be dereferenced below.
        const std::optional<std::uint32_t> index = in.u32();
        const std::optional<QString> name = index ? in.text() : std::nullopt;
        const std::optional<std::uint32_t> allergens = name ? in.u32() : std::nullopt;
        const std::optional<std::uint32_t> additives = allergens ? in.u32() : std::nullopt;
        if (!additives) {
            reason = QStringLiteral("Der %1. Eintrag der %2 endet vor seinen Kennzeichen.").arg(i + 1).arg(what);
            return std::nullopt;
        }
        // Equal indexes are refused too, so a record has at most one entry in a list: 4 after 4
        // fails just as 3 after 4 does.
        if (!marks.isEmpty() && *index <= marks.constLast().index) {
            reason = QStringLiteral("Die %1 sind nicht aufsteigend geordnet.").arg(what);
            return std::nullopt;
        }
        // A set of bits that fromBits does not accept fails the whole list; the entry is not taken
        // over without its unknown code.
        const std::optional<AllergenSet> codes = AllergenSet::fromBits(*allergens, *additives);
        if (!codes) {
            reason = QStringLiteral("Der %1. Eintrag der %2 nennt ein unbekanntes Kennzeichen.").arg(i + 1).arg(what);
            return std::nullopt;
        }
        marks.append({*index, *name, *codes});
    }
    return marks;
}

ParsedSection<AllergenMarks> parseMarks(QByteArrayView payload) {
    PayloadReader in(payload);
    QString reason;
    std::optional<QList<AllergenMark>> ingredients = parseList(in, QStringLiteral("Zutaten"), reason);
    // The second list begins where the first ended in the same reader. It is not tried after a
    // failure, so `reason` still tells of the first list.
    std::optional<QList<AllergenMark>> recipes =
        ingredients ? parseList(in, QStringLiteral("Rezepte"), reason) : std::nullopt;
    if (!recipes)
        return {std::nullopt, reason};
    if (!in.atEnd())
        return {std::nullopt, QStringLiteral("Nach dem letzten Eintrag folgen weitere Bytes.")};
    return {AllergenMarks{std::move(*ingredients), std::move(*recipes)}, {}};
}

// Writes the fields in the order in which parseList reads them. The marks must already ascend by
// index: that is not checked here, but parseList refuses them otherwise.
void writeList(QByteArray& bytes, const QList<AllergenMark>& marks) {
    appendU32(bytes, static_cast<std::uint32_t>(marks.size()));
    for (const AllergenMark& mark : marks) {
        appendU32(bytes, mark.index);
        appendText(bytes, mark.name);
        appendU32(bytes, mark.codes.allergenBits());
        appendU32(bytes, mark.codes.additiveBits());
    }
}

QByteArray writeMarks(const AllergenMarks& marks) {
    QByteArray bytes;
    writeList(bytes, marks.ingredients);
    writeList(bytes, marks.recipes);
    return bytes;
}

} // namespace

const SectionCodec<AllergenMarks>& allergenSection() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const SectionCodec<AllergenMarks> codec{allergenTag, QStringLiteral("Allergene und Zusatzstoffe"),
                                                   &parseMarks, &writeMarks};
    return codec;
}

AllergenMarks allergenMarks(const Datenbestand& daten) {
    AllergenMarks marks;
    // Going through the records by index yields the strictly ascending order that parseList
    // demands.
    for (std::uint32_t i = 0; i < daten.zutats.count(); ++i) {
        if (!daten.zutats[i].allergene.isEmpty())
            marks.ingredients.append({i, daten.zutats[i].name, daten.zutats[i].allergene});
    }
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        if (!daten.rezepte[i].zusatzAllergene.isEmpty())
            marks.recipes.append({i, daten.rezepte[i].name, daten.rezepte[i].zusatzAllergene});
    }
    return marks;
}

void takeAllergenMarks(Datenbestand& daten) {
    // Without marks the function ends before storeAllergenMarks, which would write the section
    // anew from the records or remove it.
    const std::optional<AllergenMarks> marks = allergenSection().read(daten.extensions);
    if (!marks)
        return;
    for (const AllergenMark& mark : marks->ingredients) {
        // The range is tested first, as the index comes from the file and the name is looked up
        // with it. An entry for index 5 named "Milch" is passed over when ingredient 5 is called
        // "Mehl".
        if (mark.index < daten.zutats.count() && daten.zutats[mark.index].name == mark.name)
            daten.zutats[mark.index].allergene = mark.codes;
    }
    for (const AllergenMark& mark : marks->recipes) {
        if (mark.index < daten.rezepte.count() && daten.rezepte[mark.index].name == mark.name)
            daten.rezepte[mark.index].zusatzAllergene = mark.codes;
    }
    // Collecting the codes anew from the records is what drops the entries that matched none.
    storeAllergenMarks(daten);
}

void storeAllergenMarks(Datenbestand& daten) {
    const AllergenMarks marks = allergenMarks(daten);
    if (marks.isEmpty())
        daten.extensions.remove(allergenTag);
    else
        allergenSection().store(daten.extensions, marks);
}

} // namespace tw
