// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace tw {

// The fonts of every printout and of the diagram: the title font, the body font (also the diagram's labels) and
// the body font in bold for column captions.
enum class PrintFont { Title, Body, BodyBold };

// "Arial Black" 18 pt for the title, "Arial" 12 pt for the body. Where "Arial Black" is not installed, Lato in its
// black weight stands in for it (registered once, on first use; needs the GUI application).
QFont printFont(PrintFont which);

} // namespace tw
