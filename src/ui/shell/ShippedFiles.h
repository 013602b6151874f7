#pragma once

#include <QString>

namespace tw {

struct PageContext;

// The files that ship with the program, found beside an installed program (its "../share"), in the system's data
// folders, or in the build tree it was built in; empty when there is none.

// The example business's data file.
QString exampleBusinessFile();
// The handbook as a web page.
QString handbookFile();
// Shows the handbook with the system's viewer, or says in the error box why not.
void showHandbook(const PageContext& context);

} // namespace tw
