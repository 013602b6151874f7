// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace tw {

// One of the fixed allergen codes of the German menu: a group letter ("A") or a sub-code of a group ("A1").
struct AllergenCode {
    QString code;
    QString name;
    int group = 0; // the position of its group letter in `allergenCodes()`; its own position for a group
    bool isGroup() const;
};

// The allergen codes in the order the menus list them: A, A1 to A6, B to G, H, H1 to H8, L to R.
const QList<AllergenCode>& allergenCodes();
// The positions of the fourteen group letters in `allergenCodes()`, in their order.
const QList<int>& allergenGroups();

// The additives by number, 1 to 12, with their legal wording ("mit Farbstoff").
inline constexpr int additiveCount = 12;
QString additiveWording(int number);

// The allergens and additives of an ingredient or a recipe: one bit per allergen code in the order of
// `allergenCodes()`, and bit n-1 for additive n. A group's bit is set only while none of its sub-codes is, since a
// sub-code implies its group; every change keeps it so, so equal sets have equal bits.
class AllergenSet final {
public:
    AllergenSet() = default;
    // The set the bits of a data file hold, or none when a bit names no code.
    static std::optional<AllergenSet> fromBits(std::uint32_t allergens, std::uint32_t additives);
    // The set a text such as "A1,C,G" and one such as "2,3,8" name (codes in any order, spaces around them
    // ignored), or none when a code is unknown.
    static std::optional<AllergenSet> fromTexts(QStringView allergens, QStringView additives);

    // The set a text as `text()` writes it names ("A1,C; 2,3"): codes and additive numbers in any order, separated
    // by "," or ";"; none when one is neither.
    static std::optional<AllergenSet> fromText(QStringView text);

    std::uint32_t allergenBits() const { return allergens_; }
    std::uint32_t additiveBits() const { return additives_; }
    bool isEmpty() const { return allergens_ == 0 && additives_ == 0; }

    // Whether the code at this position of `allergenCodes()` is named; a group also when one of its sub-codes is.
    bool hasAllergen(int position) const;
    // Whether the code at this position is named itself (a group letter only while no sub-code is).
    bool namesAllergen(int position) const;
    bool hasAdditive(int number) const;

    // Naming a sub-code drops its group's own bit; taking a group out takes its sub-codes with it.
    void setAllergen(int position, bool on);
    void setAdditive(int number, bool on);
    AllergenSet& operator|=(const AllergenSet& other);

    // The codes in list order separated by ",", a group letter only when none of its sub-codes is present.
    QString allergenText() const;
    // The additives' numbers in ascending order, separated by ",".
    QString additiveText() const;
    // Both together, as a list shows them: "A1,C; 2,3".
    QString text() const;

    bool operator==(const AllergenSet&) const = default;

private:
    std::uint32_t allergens_ = 0;
    std::uint32_t additives_ = 0;
};

} // namespace tw
