// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tw {

// The files that ship with the program, found beside an installed program (its "../share"), in the system's data
// folders, or in the build folder a program run there was built in; empty when there is none.

// The example business's data file.
QString exampleBusinessFile();
// The handbook as a web page.
QString handbookFile();
// What the error box says when the handbook is not found: where it was looked for.
QString handbookMissingMessage();

} // namespace tw
