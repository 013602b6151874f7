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

// "12 Zeilen, Umsatz brutto 1.234,50" for the lines that can be recorded.
QString summary(const SalesImport& import, const QLocale& locale) {
    double gross = 0;
    for (const SalesImportLine& line : import.lines) {
        if (line.recordable())
            gross += line.gross;
    }
    const QString count =
        import.lines.size() == 1 ? QStringLiteral("1 Zeile") : QStringLiteral("%1 Zeilen").arg(import.lines.size());
    return QStringLiteral("%1, Umsatz brutto %2").arg(count, numbertext::fixed(gross, 2, locale));
}

} // namespace

SalesImportDialog::SalesImportDialog(const SalesImport& import, const Datenbestand& daten, const QLocale& locale,
                                     QWidget* parent)
    : QDialog(parent), lines_(new ReportListView(locale, this)), problems_(new QListWidget(this)),
      applyButton_(new QPushButton(QStringLiteral("Übernehmen"), this)) {
    setObjectName(QStringLiteral("SalesImportDialog"));
    setWindowTitle(QStringLiteral("Verkäufe importieren"));

    const QStringList bad = import.problems();
    auto* problemLabel = new QLabel(
        bad.size() == 1
            ? QStringLiteral("Diese Zeile kann nicht erfasst werden; ändern Sie die Datei:")
            : QStringLiteral("Diese %1 Zeilen können nicht erfasst werden; ändern Sie die Datei:").arg(bad.size()),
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
    applyButton_->setDefault(import.recordable());
    auto* cancelButton = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancelButton->setObjectName(QStringLiteral("CancelBtn"));
    cancelButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyButton_);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problemLabel);
    layout->addWidget(problems_);
    layout->addWidget(linesLabel);
    layout->addWidget(lines_);
    layout->addLayout(buttons);

    connect(applyButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    assignMnemonics(*this);
}

} // namespace tw
