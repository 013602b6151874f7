#pragma once

#include <QIcon>

namespace tw::toolbaricons {

// The pictures of the toolbar buttons, drawn so that they look the same on every platform and theme.
QIcon neu();
QIcon oeffnen();
QIcon speichern();
QIcon speichernUnter();
QIcon drucken();

} // namespace tw::toolbaricons
