// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/allergencodes.h"

#include <QStringList>

#include <algorithm>

namespace tw {

namespace {

// Defines the allergen codes and additives and turns sets of them into bits and text and back. A
// code's position in the list built here is also its bit number, so inserting or reordering
// entries changes what stored bits mean. Parsing goes through the setters, and whatever adds
// allergen bits passes through `normalised`, which keeps a group's bit and those of its sub-codes
// from being set together. Text or bits that name something unknown give no set at all.
QList<AllergenCode> makeCodes() {
    struct Group {
        const char* letter;
        const char* name;
        QList<const char*> subNames;
    };
    const Group groups[] = {
        {"A", "Glutenhaltiges Getreide", {"Weizen", "Roggen", "Gerste", "Hafer", "Dinkel", "Kamut"}},
        {"B", "Krebstiere", {}},
        {"C", "Eier", {}},
        {"D", "Fisch", {}},
        {"E", "Erdnüsse", {}},
        {"F", "Soja", {}},
        {"G", "Milch (einschließlich Laktose)", {}},
        {"H",
         "Schalenfrüchte",
         {"Mandeln", "Haselnüsse", "Walnüsse", "Cashewnüsse", "Pecannüsse", "Paranüsse", "Pistazien",
          "Macadamianüsse"}},
        {"L", "Sellerie", {}},
        {"M", "Senf", {}},
        {"N", "Sesam", {}},
        {"O", "Schwefeldioxid und Sulfite", {}},
        {"P", "Lupinen", {}},
        {"R", "Weichtiere", {}},
    };
    QList<AllergenCode> codes;
    for (const Group& group : groups) {
        // The position the group letter is about to take, read before it is appended. "A" lands at
        // 0, so A1 to A6 at 1 to 6 carry group 0, and "B" follows at 7.
        const auto at = static_cast<int>(codes.size());
        const QString letter = QString::fromLatin1(group.letter);
        codes.append({letter, QString::fromUtf8(group.name), at});
        for (qsizetype i = 0; i < group.subNames.size(); ++i)
            codes.append({letter + QString::number(i + 1), QString::fromUtf8(group.subNames[i]), at});
    }
    return codes;
}

// The order carries the meaning: the entry at index n-1 belongs to additive n.
const QString wordings[additiveCount] = {
    QStringLiteral("mit Farbstoff"),
    QStringLiteral("mit Konservierungsstoff"),
    QStringLiteral("mit Antioxidationsmittel"),
    QStringLiteral("mit Geschmacksverstärker"),
    QStringLiteral("geschwefelt"),
    QStringLiteral("geschwärzt"),
    QStringLiteral("gewachst"),
    QStringLiteral("mit Phosphat"),
    QStringLiteral("mit Süßungsmittel"),
    QStringLiteral("enthält eine Phenylalaninquelle"),
    QStringLiteral("koffeinhaltig"),
    QStringLiteral("chininhaltig"),
};

// `position` must lie between 0 and 31, as a shift outside the type's width is undefined; the 28
// allergen codes fit.
std::uint32_t bit(int position) {
    return std::uint32_t{1} << position;
}

// The bits of a group's sub-codes.
std::uint32_t subCodeBits(int group) {
    std::uint32_t bits = 0;
    const QList<AllergenCode>& codes = allergenCodes();
    // Relies on sub-codes standing directly behind their group letter. For "A" at 0 this collects
    // bits 1 to 6, which is 0x7E; for "C", which has none, it gives 0.
    for (int i = group + 1; i < codes.size() && codes[i].group == group; ++i)
        bits |= bit(i);
    return bits;
}

// Shifting in 64 bits keeps the expression defined even for 32 codes. The present 28 give
// 0x0FFFFFFF.
std::uint32_t allAllergenBits() {
    return static_cast<std::uint32_t>((std::uint64_t{1} << allergenCodes().size()) - 1);
}

constexpr std::uint32_t allAdditiveBits = (std::uint32_t{1} << additiveCount) - 1;

// Clears each group's bit that a sub-code of it makes redundant.
std::uint32_t normalised(std::uint32_t allergens) {
    for (const int group : allergenGroups()) {
        // With A and A1 both set, the bits 0b11 become 0b10.
        if ((allergens & subCodeBits(group)) != 0)
            allergens &= ~bit(group);
    }
    return allergens;
}

// Empty pieces are skipped, so "A1,,C," yields A1 and C, and a blank text yields no codes and thus
// an empty set.
QStringList codeTexts(QStringView text) {
    QStringList codes;
    for (const QStringView part : text.split(u',')) {
        const QStringView code = part.trimmed();
        if (!code.isEmpty())
            codes.append(code.toString());
    }
    return codes;
}

} // namespace

// A sub-code's `group` leads to the letter's entry, whose code differs: "A1" is compared with "A".
bool AllergenCode::isGroup() const {
    return allergenCodes()[group].code == code;
}

const QList<AllergenCode>& allergenCodes() {
    // Built on first use and kept until the program ends, so references and iterators into the
    // list stay valid.
    static const QList<AllergenCode> codes = makeCodes();
    return codes;
}

const QList<int>& allergenGroups() {
    static const QList<int> groups = [] {
        QList<int> positions;
        const QList<AllergenCode>& codes = allergenCodes();
        for (int i = 0; i < codes.size(); ++i) {
            if (codes[i].group == i)
                positions.append(i);
        }
        return positions;
    }();
    return groups;
}

// A number outside 1 to `additiveCount` gives a null string instead of reading past the array.
QString additiveWording(int number) {
    return number >= 1 && number <= additiveCount ? wordings[number - 1] : QString();
}

std::optional<AllergenSet> AllergenSet::fromBits(std::uint32_t allergens, std::uint32_t additives) {
    if ((allergens & ~allAllergenBits()) != 0 || (additives & ~allAdditiveBits) != 0)
        return std::nullopt;
    AllergenSet set;
    // Bits that hold a group together with its sub-code are accepted, and the group's bit is
    // dropped.
    set.allergens_ = normalised(allergens);
    set.additives_ = additives;
    return set;
}

std::optional<AllergenSet> AllergenSet::fromTexts(QStringView allergens, QStringView additives) {
    AllergenSet set;
    const QList<AllergenCode>& codes = allergenCodes();
    for (const QString& code : codeTexts(allergens)) {
        const auto found = std::find_if(codes.begin(), codes.end(), [&code](const AllergenCode& known) {
            // Case is ignored, so "a1" finds A1.
            return known.code.compare(code, Qt::CaseInsensitive) == 0;
        });
        if (found == codes.end())
            return std::nullopt;
        // Going through the setter makes the order irrelevant: "A,A1" and "A1,A" both end as A1
        // alone.
        set.setAllergen(static_cast<int>(found - codes.begin()), true);
    }
    for (const QString& number : codeTexts(additives)) {
        bool ok = false;
        const int value = number.toInt(&ok);
        // `toInt` would also take "+3" and "03"; refusing them leaves one spelling for each
        // additive.
        if (!ok || value < 1 || value > additiveCount || number.startsWith(u'+') || number.startsWith(u'0'))
            return std::nullopt;
        set.setAdditive(value, true);
    }
    return set;
}

std::optional<AllergenSet> AllergenSet::fromText(QStringView text) {
    AllergenSet set;
    for (const QStringView part : text.split(u';')) {
        for (const QString& code : codeTexts(part)) {
            // Each piece is tried as an allergen and then as an additive. The two cannot be
            // confused, since allergen codes begin with a letter and additives are plain numbers,
            // so "2;A1" reads as well as "A1; 2".
            std::optional<AllergenSet> one = fromTexts(code, {});
            if (!one)
                one = fromTexts({}, code);
            if (!one)
                return std::nullopt;
            set |= *one;
        }
    }
    return set;
}

bool AllergenSet::hasAllergen(int position) const {
    // With only A1 set, asking for "A" gives true here but false in `namesAllergen`. `position`
    // must be a valid index of the list.
    const int group = allergenCodes()[position].group;
    if (group == position)
        return (allergens_ & (bit(group) | subCodeBits(group))) != 0;
    return (allergens_ & bit(position)) != 0;
}

bool AllergenSet::namesAllergen(int position) const {
    return (allergens_ & bit(position)) != 0;
}

bool AllergenSet::hasAdditive(int number) const {
    return number >= 1 && number <= additiveCount && (additives_ & bit(number - 1)) != 0;
}

void AllergenSet::setAllergen(int position, bool on) {
    const int group = allergenCodes()[position].group;
    // Switching "A" on while A1 is set changes nothing, since `normalised` clears the group's bit
    // again. Switching A1 off later does not bring "A" back.
    if (on)
        allergens_ = normalised(allergens_ | bit(position));
    else if (group == position)
        allergens_ &= ~(bit(group) | subCodeBits(group));
    else
        allergens_ &= ~bit(position);
}

void AllergenSet::setAdditive(int number, bool on) {
    // An unknown number is ignored, which also keeps the shift below from getting a negative
    // count.
    if (number < 1 || number > additiveCount)
        return;
    if (on)
        additives_ |= bit(number - 1);
    else
        additives_ &= ~bit(number - 1);
}

AllergenSet& AllergenSet::operator|=(const AllergenSet& other) {
    // Two sets that keep the rule can break it together: {A} joined with {A1} has to become {A1}.
    allergens_ = normalised(allergens_ | other.allergens_);
    additives_ |= other.additives_;
    return *this;
}

QString AllergenSet::allergenText() const {
    QStringList codes;
    const QList<AllergenCode>& all = allergenCodes();
    for (int i = 0; i < all.size(); ++i) {
        // `hasAllergen` would also list the letter of each sub-code, giving "A,A1" for a set that
        // holds only A1.
        if (namesAllergen(i))
            codes.append(all[i].code);
    }
    return codes.join(u',');
}

QString AllergenSet::additiveText() const {
    QStringList numbers;
    for (int number = 1; number <= additiveCount; ++number) {
        if (hasAdditive(number))
            numbers.append(QString::number(number));
    }
    return numbers.join(u',');
}

QString AllergenSet::text() const {
    const QString allergens = allergenText();
    const QString additives = additiveText();
    // With one part empty, joining them yields the other without a separator; with both empty the
    // text is empty. `fromText` reads all of these forms back.
    if (allergens.isEmpty() || additives.isEmpty())
        return allergens + additives;
    return allergens + QStringLiteral("; ") + additives;
}

} // namespace tw
