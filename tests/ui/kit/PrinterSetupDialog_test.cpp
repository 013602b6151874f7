// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/PrinterSetupDialog.h"

#include <QDialogButtonBox>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// The set-up only chooses a printer, so its confirming button says "OK", not the platform's "Drucken".
TEST(PrinterSetupDialogTest, ConfirmsWithOk) {
    QPrinter printer;
    PrinterSetupDialog dialog(printer, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), u"Drucker einrichten");
    const auto boxes = dialog.findChildren<QDialogButtonBox*>();
    ASSERT_FALSE(boxes.isEmpty());
    QPushButton* confirm = boxes.constFirst()->button(QDialogButtonBox::Ok);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text(), u"OK");
    dialog.reject();
}

} // namespace
} // namespace tw::testing
