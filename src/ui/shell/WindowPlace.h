// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;

namespace tw {

// The main window's place and size and the widths the user gave its main lists' columns, kept in the program's
// settings from one run to the next.
void restoreWindowPlace(QMainWindow& window);
void rememberWindowPlace(const QMainWindow& window);

} // namespace tw
