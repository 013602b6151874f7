// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPrintDialog>

namespace tw {

// "Drucker einrichten": the platform's printer dialog, which here only chooses the printer and its settings for
// later printouts, so its confirming button says "OK" instead of "Drucken".
class PrinterSetupDialog final : public QPrintDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterSetupDialog)

public:
    PrinterSetupDialog(QPrinter& printer, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace tw
