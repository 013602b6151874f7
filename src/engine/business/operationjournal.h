// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/change.h"
#include "engine/catalogue/ingredientedits.h"
#include "engine/catalogue/pricelist.h"
#include "engine/costing/rezeptentwurf.h"
#include "engine/sales/salesimport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <cstdint>

namespace tw {

class Betrieb;

// Each operation of `Betrieb` that changed something, as an entry of the journal: its code and its arguments,
// so that running the entries again on the data they started from gives the same data and the same undo history.
// The codes are part of the journal's format (docs/journal.md) and never change their meaning; a new kind of
// operation takes the next free one.
enum class JournalOp : std::uint8_t {
    AddIngredient = 1,
    StoreIngredient = 2,
    DeleteIngredient = 3,
    ImportIngredientsInLocale = 4,
    AddRecipe = 5,
    StoreRecipe = 6,
    DeleteRecipe = 7,
    RecordSale = 8,
    ImportSales = 9,
    DeleteSales = 10,
    SetGroupName = 11,
    SetGroupVat = 12,
    SetGroupTarget = 13,
    Undo = 14,
    Redo = 15,
    MarkSaved = 16,
    MarkUnsaved = 17,
    ApplyPrices = 18,
    SetVatRatesFrom = 19,
    SetGroupVatFrom = 20,
    ArchiveRecipe = 21,
    RestoreRecipe = 22,
    ImportIngredients = 23,
    ImportRecordableSales = 24,
    IngredientAllergens = 25,
    RecipeAllergens = 26,
    ImportAllergens = 27,
    AddRecipeWithBaseRecipes = 28,
    StoreRecipeWithBaseRecipes = 29,
};

// The fields of a recipe draft that storing it reads, as an entry holds them.
struct JournalDraft {
    QString name;
    QString bilddatei;
    QString beschreibung;
    QString portionen;
    QString vkBrutto;
    int gruppe = 0;
    bool zutatenrezeptur = false;
    QList<EntwurfZeile> lines;
    QLocale locale;
    // What only the entries of a draft with base-recipe data hold after the locale.
    QString ertrag;
    QString ertragEinheit;
};

// Little-endian values one after another: whole numbers as 32 bits, numbers as the 64 bits of their double,
// texts and byte strings as a 32-bit length and their UTF-16LE units or bytes, a day as its 64-bit Julian day, a
// locale as its name and decimal separator.
class JournalWriter final {
public:
    explicit JournalWriter(JournalOp op) { bytes_.append(static_cast<char>(op)); }
    const QByteArray& bytes() const { return bytes_; }

    void put(int value);
    void put(bool value);
    void put(double value);
    void put(const QString& text);
    void put(QByteArrayView bytes);
    void put(QDate day);
    void put(const QLocale& locale);
    void put(const QList<int>& values);
    void put(const IngredientValues& values);
    // The draft as entries of 5 and 6 hold it, its base-recipe lines among the others.
    void put(const RezeptEntwurf& entwurf);
    // What a draft holds beyond that: its yield (amount and unit as texts) and for each line whether it names a
    // base recipe.
    void putBaseRecipePart(const RezeptEntwurf& entwurf);
    void put(const SalesImport& import);
    void put(const QList<PriceUpdate>& updates);

private:
    void putCount(qsizetype count);
    void putLine(const EntwurfZeile& zeile);

    QByteArray bytes_;
};

// Reads what JournalWriter wrote; after a value that the bytes do not hold, `ok()` is false for good.
class JournalReader final {
public:
    explicit JournalReader(QByteArrayView bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return offset_ == bytes_.size(); }

    bool get(std::uint8_t& value);
    bool get(int& value);
    bool get(bool& value);
    bool get(double& value);
    bool get(QString& text);
    bool get(QByteArray& bytes);
    bool get(QDate& day);
    bool get(QLocale& locale);
    bool get(QList<int>& values);
    bool get(IngredientValues& values);
    bool get(JournalDraft& draft);
    bool getBaseRecipePart(JournalDraft& draft);
    bool get(SalesImport& import);
    bool get(QList<PriceUpdate>& updates);

private:
    // A count of items of at least `itemBytes` each that the bytes left can hold.
    bool getCount(qsizetype itemBytes, qsizetype& count);
    bool getLine(EntwurfZeile& zeile);
    bool take(qsizetype size, const char*& data);

    QByteArrayView bytes_;
    qsizetype offset_ = 0;
    bool ok_ = true;
};

// The entry of an operation with these arguments.
template <typename... Values> QByteArray journalEntry(JournalOp op, const Values&... values) {
    JournalWriter writer(op);
    (writer.put(values), ...);
    return writer.bytes();
}

// Runs the operation of an entry on `betrieb`, decoded by the registry of the codes (operationregistry.cpp);
// refused when the entry cannot be read.
Change replayJournalEntry(Betrieb& betrieb, QByteArrayView entry);

// Replays the entries in order through `Betrieb::replay` up to the first that is refused; returns how many ran.
qsizetype replayJournal(Betrieb& betrieb, const QList<QByteArray>& entries);

} // namespace tw
