// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/AllergenImportDialog.h"

#include "engine/allergens/allergentables.h"
#include "ui/kit/Mnemonics.h"
#include "ui/kit/ReportListView.h"
#include "ui/kit/ScreenFit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {

// Shows the result of an allergen import that has already been read and lets the user accept or
// reject it. The constructor does all the work: it fills the list of bad lines, the summary and
// the table of updates from `import` and `daten`, and changes neither. Accepting just closes the
// dialog with that result, so taking the codes over is up to the caller.
AllergenImportDialog::AllergenImportDialog(const AllergenImport& import, const Datenbestand& daten,
                                           const QLocale& locale, QWidget* parent)
    : QDialog(parent), updates_(new ReportListView(locale, this)), problems_(new QListWidget(this)),
      applyButton_(new QPushButton(QStringLiteral("Übernehmen"), this)) {
    setObjectName(QStringLiteral("AllergenImportDialog"));
    setWindowTitle(QStringLiteral("Allergene importieren"));

    auto* problemsLabel = new QLabel(
        import.problems.size() == 1 ? QStringLiteral("Diese Zeile ist fehlerhaft, darum wird nichts übernommen:")
                                    : QStringLiteral("Diese %1 Zeilen sind fehlerhaft, darum wird nichts übernommen:")
                                          .arg(import.problems.size()),
        this);
    problemsLabel->setWordWrap(true);
    problemsLabel->setBuddy(problems_);
    problems_->setObjectName(QStringLiteral("ProblemList"));
    problems_->addItems(import.problems);
    problems_->setMaximumHeight(120);
    // The label's text is composed even for an empty list, so label and list have to be hidden
    // together when there is no problem.
    problemsLabel->setVisible(!import.problems.isEmpty());
    problems_->setVisible(!import.problems.isEmpty());

    auto* summary =
        new QLabel(import.updates.size() == 1
                       ? QStringLiteral("Die Allergene von 1 Zutat werden ersetzt.")
                       : QStringLiteral("Die Allergene von %1 Zutaten werden ersetzt.").arg(import.updates.size()),
                   this);
    summary->setObjectName(QStringLiteral("SummaryLabel"));
    updates_->setObjectName(QStringLiteral("UpdatesList"));
    updates_->setMinimumSize(560, 150);
    updates_->setTable(allergenImportTable(import, daten));

    // Five updates with one bad line leave the button disabled, and so does a file with neither.
    const bool applies = import.problems.isEmpty() && !import.updates.isEmpty();
    applyButton_->setObjectName(QStringLiteral("ApplyBtn"));
    applyButton_->setEnabled(applies);
    applyButton_->setDefault(applies);
    auto* cancelButton = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancelButton->setObjectName(QStringLiteral("CancelBtn"));
    // Without auto-default, "Abbrechen" does not become the dialog's default button on getting the
    // focus.
    cancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyButton_);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problemsLabel);
    layout->addWidget(problems_);
    layout->addWidget(summary);
    // The stretch gives spare height to the table of updates.
    layout->addWidget(updates_, 1);
    layout->addLayout(buttons);
    connect(applyButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Comes after the labels and buttons have been created, so that it finds them all in the
    // dialog.
    assignMnemonics(*this);
    resizeWithinScreen(*this, QSize(800, 420));
}

} // namespace tw
