// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/PrinterSetupDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace tw {

PrinterSetupDialog::PrinterSetupDialog(QPrinter& printer, QWidget* parent) : QPrintDialog(&printer, parent) {
    setWindowTitle(QStringLiteral("Drucker einrichten"));
    setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
}

// The platform dialog names its button when it is shown, so it is renamed after that.
void PrinterSetupDialog::showEvent(QShowEvent* event) {
    QPrintDialog::showEvent(event);
    for (auto* buttons : findChildren<QDialogButtonBox*>()) {
        if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok))
            confirm->setText(QStringLiteral("OK"));
    }
}

} // namespace tw
