// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/operation.h"

#include <QString>

#include <optional>

namespace tw {

// The changes of the group table, as operations for `Betrieb::run`. A field typed letter by letter is one step.

struct SetGroupName {
    static constexpr JournalOp code = JournalOp::SetGroupName;
    // The default is itself a valid group number, so an operation whose `nr` was not set changes
    // the first group.
    int nr = 0;
    QString name;

    // Fills `step` only when the stored name changes; after a refusal or an equal name it is left
    // as passed in.
    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    // The definition ignores `daten`, since the journal's arguments are enough to rebuild the
    // operation.
    static std::optional<SetGroupName> decode(JournalReader& reader, const Datenbestand& daten);
};

struct SetGroupVat {
    static constexpr JournalOp code = JournalOp::SetGroupVat;
    int nr = 0;
    double rate = 0;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<SetGroupVat> decode(JournalReader& reader, const Datenbestand& daten);
};

struct SetGroupTarget {
    static constexpr JournalOp code = JournalOp::SetGroupTarget;
    int nr = 0;
    // Handled like a VAT rate: `apply` refuses it when `areNumbers` does.
    double ratio = 0;

    Change apply(OperationContext& context, std::unique_ptr<UndoStep>& step) const;
    void encode(JournalWriter& writer) const;
    static std::optional<SetGroupTarget> decode(JournalReader& reader, const Datenbestand& daten);
};

} // namespace tw
