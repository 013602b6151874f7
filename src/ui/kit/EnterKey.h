// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace tw {

// Makes Enter in `field` run `action` and go no further, so that a dialog's default button does not take it.
void runOnEnter(QWidget& field, std::function<void()> action);

} // namespace tw
