// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/business/operationjournal.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace tw {

namespace {

// A refusal, not an empty Change, which runMark returns when it succeeds, so the caller can tell a
// bad entry from an operation that ran.
Change unreadable() {
    return Change::refusedBecause(QStringLiteral("Ein Eintrag des Journals ist unlesbar."));
}

// Runs an entry's operation with the arguments that follow its code.
using Decoder = Change (*)(Betrieb& betrieb, JournalReader& arguments);

// Decoding gets the data as it stands at this moment, so an entry has to run on the state the
// entries before it left. When decode gives nothing, run is not reached.
template <Operation Op> Change runDecoded(Betrieb& betrieb, JournalReader& arguments) {
    const std::optional<Op> op = Op::decode(arguments, betrieb.daten());
    return op ? betrieb.run(*op) : unreadable();
}

// The entries of the undo history's own moves hold no arguments.
template <Change (Betrieb::*move)()> Change runMove(Betrieb& betrieb, JournalReader& arguments) {
    // A move is made only when the code was the whole entry: the single byte 14 runs undo, while
    // 14 followed by one more byte is refused and leaves the history where it is.
    return arguments.atEnd() ? (betrieb.*move)() : unreadable();
}

// The marks return nothing, so an empty Change stands for success here.
template <void (Betrieb::*mark)()> Change runMark(Betrieb& betrieb, JournalReader& arguments) {
    if (!arguments.atEnd())
        return unreadable();
    (betrieb.*mark)();
    return {};
}

// A code paired with a plain function pointer, so that operations of different types fit into one
// constexpr table.
struct Registered {
    JournalOp code;
    Decoder decode;
};

// The code is taken from the operation's own type, so this table does not repeat it. Only an
// operation with a second code needs a row written out by hand.
template <Operation Op> constexpr Registered registered() {
    return {Op::code, &runDecoded<Op>};
}

// An operation whose entry takes another code when its arguments hold base-recipe data.
template <Operation Op> Change runDecodedWithBaseRecipes(Betrieb& betrieb, JournalReader& arguments) {
    const std::optional<Op> op = Op::decodeWithBaseRecipes(arguments, betrieb.daten());
    return op ? betrieb.run(*op) : unreadable();
}

// Every code of an entry, with what reads and runs its operation.
constexpr Registered registry[] = {
    registered<AddIngredient>(),
    registered<StoreIngredient>(),
    registered<DeleteIngredient>(),
    registered<ImportIngredients>(),
    registered<ImportIngredientsInLocale>(),
    registered<ApplyPrices>(),
    registered<SetIngredientAllergens>(),
    registered<ImportAllergens>(),
    registered<AddRecipe>(),
    {JournalOp::AddRecipeWithBaseRecipes, &runDecodedWithBaseRecipes<AddRecipe>},
    registered<StoreRecipe>(),
    {JournalOp::StoreRecipeWithBaseRecipes, &runDecodedWithBaseRecipes<StoreRecipe>},
    registered<DeleteRecipe>(),
    registered<ArchiveRecipe>(),
    registered<RestoreRecipe>(),
    registered<SetRecipeAllergens>(),
    registered<RecordSale>(),
    registered<ImportSales>(),
    registered<ImportRecordableSales>(),
    registered<DeleteSales>(),
    registered<SetGroupName>(),
    registered<SetGroupVat>(),
    registered<SetGroupTarget>(),
    registered<SetVatRatesFrom>(),
    registered<SetGroupVatFrom>(),
    {JournalOp::Undo, &runMove<&Betrieb::undo>},
    {JournalOp::Redo, &runMove<&Betrieb::redo>},
    {JournalOp::MarkSaved, &runMark<&Betrieb::markSaved>},
    {JournalOp::MarkUnsaved, &runMark<&Betrieb::markUnsaved>},
};

} // namespace

// The first byte is the code. The same reader is then handed on, so the decoder starts at the byte
// after it. An empty entry fails at this first read.
Change replayJournalEntry(Betrieb& betrieb, QByteArrayView entry) {
    JournalReader reader(entry);
    std::uint8_t code = 0;
    if (!reader.get(code))
        return unreadable();
    // The search goes by code, not by index, so the rows may stand in any order, but a code listed
    // twice would reach only its first row.
    const auto* found = std::find_if(std::begin(registry), std::end(registry), [code](const Registered& registered) {
        return static_cast<std::uint8_t>(registered.code) == code;
    });
    return found == std::end(registry) ? unreadable() : found->decode(betrieb, reader);
}

} // namespace tw
