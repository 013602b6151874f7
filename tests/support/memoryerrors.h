// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/dynaarray.h"

#include <QStringList>

namespace tw::testing {

// Collects the messages of record-array blocks that could not be allocated while it lives.
class MemoryErrorCollector final {
public:
    MemoryErrorCollector() : scope_([this](const QString& message) { messages.append(message); }) {}

    QStringList messages;

private:
    MemoryErrorScope scope_;
};

} // namespace tw::testing
