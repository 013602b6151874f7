#pragma once

#include <QString>

namespace tw {

// The reason for a failed system call, as the user reads it: German for the failures a user can mend (full,
// read-only or forbidden), otherwise the system's own text.
QString systemErrorText(int error);

} // namespace tw
