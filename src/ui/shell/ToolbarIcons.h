// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace tw::toolbaricons {

// The pictures of the toolbar buttons: the icon theme's own where the desktop has one, else our drawings, which
// look the same on every platform.
QIcon neu();
QIcon oeffnen();
QIcon speichern();
QIcon speichernUnter();
QIcon drucken();

} // namespace tw::toolbaricons
