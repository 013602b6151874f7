/*
 * Hands the page context and the parent on to TabPage.
 */
#include "sales/AuswertungPage.h"

namespace tw {

AuswertungPage::AuswertungPage(const PageContext& context, QWidget* parent) : TabPage(context, parent) {}

} // namespace tw
