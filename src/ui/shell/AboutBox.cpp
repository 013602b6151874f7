// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/AboutBox.h"

#include "ui/kit/Mnemonics.h"
#include "ui/shell/ProgramInfo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tw {

// Builds the fixed-size information dialog in one pass: a column of centred labels with the
// program's name, version, purpose, maker and licence, closed by an OK button. Name and version
// come from ProgramInfo.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Info"));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(programName(), this);
    QFont bold = name->font();
    bold.setBold(true);
    // Half as large again as the label's own font, so the heading follows the system's font size:
    // 10 points become 15.
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    name->setFont(bold);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("Version %1").arg(programVersion()), this), 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("Kalkulation, Verkäufe und Auswertung für die Gastronomie"), this), 0,
                      Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("© Brenkow"), this), 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("Lizenz: GNU General Public License, Version 3 oder später"), this), 0,
                      Qt::AlignHCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Ties the dialog's size to what the labels need, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    assignMnemonics(*this);
}

} // namespace tw
