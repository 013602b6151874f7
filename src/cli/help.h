// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/commands.h"

#include <QList>
#include <QString>

namespace tw::cli {

// The German help that "--help" prints: how the tool is called, each command with its options.
QString helpText(const QList<Command>& commands);

} // namespace tw::cli
