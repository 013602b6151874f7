/*
 * Constructor and destructor do nothing here, leaving the terminal as it is.
 */
#include "engine/core/platform/console.h"

namespace tw::native {

Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

} // namespace tw::native
