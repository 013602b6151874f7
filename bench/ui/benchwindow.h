// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/shell/MainForm.h"

#include <QStringList>

#include <memory>

namespace tw::bench {

// The main window as the program makes it, for a German user, with `arguments` as its command line. A benchmark
// that shows a message or a dialog measures something else than it means to, so any of them ends the run with
// its text on stderr.
std::unique_ptr<TMainForm> createWindow(const QStringList& arguments = {});

} // namespace tw::bench
