// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sales/SalesImportDialog.h"

#include "engine/text/numbertext.h"
#include "ui/kit/Mnemonics.h"
#include "ui/kit/ReportListView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {

namespace {

// "12 Zeilen, Umsatz brutto 1.234,50", or "12 Zeilen, davon 10 fehlerfrei mit Umsatz brutto 1.034,50": the revenue
// of the lines that can be recorded.
QString summary(const SalesImport& import, const QLocale& locale) {
    // Each line is added without a look at recordable(), so the total is the revenue of the good
    // lines only as long as a bad line carries a gross of 0.
    double gross = 0;
    for (const SalesImportLine& line : import.lines)
        gross += line.gross;
    // Only a count of 1 takes the singular; an import without lines reads "0 Zeilen".
    const QString count =
        import.lines.size() == 1 ? QStringLiteral("1 Zeile") : QStringLiteral("%1 Zeilen").arg(import.lines.size());
    const QString revenue = numbertext::fixed(gross, 2, locale);
    if (import.recordable())
        return QStringLiteral("%1, Umsatz brutto %2").arg(count, revenue);
    return QStringLiteral("%1, davon %2 fehlerfrei mit Umsatz brutto %3")
        .arg(count, QString::number(import.recordableLines()), revenue);
}

} // namespace

// The import is read here and not kept: the dialog records nothing itself, and the caller takes
// the result of exec() and recordableOnly() and runs the import from its own object.
SalesImportDialog::SalesImportDialog(const SalesImport& import, const Datenbestand& daten, const QLocale& locale,
                                     QWidget* parent)
    : QDialog(parent), lines_(new ReportListView(locale, this)), problems_(new QListWidget(this)),
      applyButton_(new QPushButton(QStringLiteral("Übernehmen"), this)),
      applyRecordableButton_(new QPushButton(QStringLiteral("Nur fehlerfreie Zeilen übernehmen"), this)) {
    setObjectName(QStringLiteral("SalesImportDialog"));
    setWindowTitle(QStringLiteral("Verkäufe importieren"));

    const QStringList bad = import.problems();
    // With no bad line this builds the plural text with 0, which stays unseen because the label is
    // hidden below.
    auto* problemLabel = new QLabel(
        bad.size() == 1
            ? QStringLiteral("Diese Zeile kann nicht erfasst werden; ändern Sie die Datei oder übernehmen Sie nur die "
                             "fehlerfreien Zeilen:")
            : QStringLiteral("Diese %1 Zeilen können nicht erfasst werden; ändern Sie die Datei oder übernehmen Sie "
                             "nur die fehlerfreien Zeilen:")
                  .arg(bad.size()),
        this);
    problemLabel->setBuddy(problems_);
    problems_->setObjectName(QStringLiteral("ProblemList"));
    problems_->addItems(bad);
    problems_->setMaximumHeight(90);
    problemLabel->setVisible(!bad.isEmpty());
    problems_->setVisible(!bad.isEmpty());

    auto* linesLabel = new QLabel(summary(import, locale), this);
    linesLabel->setObjectName(QStringLiteral("SummaryLabel"));
    lines_->setObjectName(QStringLiteral("LinesList"));
    lines_->setSortable(false);
    lines_->setMinimumSize(600, 300);
    lines_->setTable(salesImportTabelle(import, daten, locale));

    applyButton_->setObjectName(QStringLiteral("ApplyBtn"));
    applyButton_->setEnabled(import.recordable());
    // With a bad line the button is neither enabled nor set as default, so Enter cannot import
    // through it.
    applyButton_->setDefault(import.recordable());
    applyRecordableButton_->setObjectName(QStringLiteral("ApplyRecordableBtn"));
    // Shown and enabled are separate tests: with 12 lines of which 2 are bad the button is shown
    // and usable, with all 12 bad it is shown but greyed out, and with none bad it is hidden.
    applyRecordableButton_->setVisible(!bad.isEmpty());
    applyRecordableButton_->setEnabled(import.recordableLines() > 0);
    // Without autoDefault the button does not become the default when it gets the focus, so
    // leaving lines out takes a deliberate press.
    applyRecordableButton_->setAutoDefault(false);
    auto* cancelButton = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancelButton->setObjectName(QStringLiteral("CancelBtn"));
    cancelButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyRecordableButton_);
    buttons->addWidget(applyButton_);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problemLabel);
    layout->addWidget(problems_);
    layout->addWidget(linesLabel);
    layout->addWidget(lines_);
    layout->addLayout(buttons);

    connect(applyButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(applyRecordableButton_, &QPushButton::clicked, this, [this] {
        // Set before accept() ends the dialog, so the caller finds the right answer afterwards;
        // the plain "Übernehmen" leaves it false.
        recordableOnly_ = true;
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    assignMnemonics(*this);
}

} // namespace tw
