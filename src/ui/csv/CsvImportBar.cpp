// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/csv/CsvImportBar.h"

#include "engine/csv/csvimport.h"
#include "ui/kit/PageContext.h"
#include "ui/kit/ReportListView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <new>

namespace tw {

namespace {

// Switches sorting of a list off while it lives, so that the rows appended stay in the order read, and on again
// however the command ends.
class SortingSuspended final {
public:
    explicit SortingSuspended(ReportListView& list) : list_(list) { list_.setSortable(false); }
    // Sorting again allocates: at the command's end a failure is reported like any other.
    void resume() {
        resumed_ = true;
        list_.setSortable(true);
    }
    // A command that ended early resumes sorting here, where a throw would end the program; a list that cannot be
    // sorted then stays in the order read until it is refilled.
    ~SortingSuspended() {
        if (resumed_)
            return;
        try {
            list_.setSortable(true);
        } catch (const std::bad_alloc&) {
            return;
        }
    }
    SortingSuspended(const SortingSuspended&) = delete;
    SortingSuspended& operator=(const SortingSuspended&) = delete;

private:
    ReportListView& list_;
    bool resumed_ = false;
};

// The cells named in the question before an import; a longer list would push the buttons off the screen.
constexpr qsizetype namedCells = 20;

// "2 Felder der Datei sind keine Zahl; …" and the cells, each on a line of its own.
QString unreadableQuestion(const QList<UnreadableNumber>& unreadable) {
    QString text = unreadable.size() == 1
                       ? QStringLiteral("Ein Feld der Datei ist keine Zahl; es wird als 0 importiert:\n")
                       : QStringLiteral("%1 Felder der Datei sind keine Zahl; sie werden als 0 importiert:\n")
                             .arg(unreadable.size());
    for (const UnreadableNumber& cell : unreadable.first(std::min(unreadable.size(), namedCells)))
        text += QLatin1Char('\n') + cell.message();
    if (unreadable.size() > namedCells)
        text += QStringLiteral("\n… und %1 weitere.").arg(unreadable.size() - namedCells);
    text += QStringLiteral("\n\nZahlen stehen mit Komma oder Punkt vor den Nachkommastellen, ohne Tausenderpunkte.");
    return text;
}

} // namespace

CsvImportBar::CsvImportBar(const PageContext& context, ReportListView& ingredients, QWidget* parent)
    : QWidget(parent), context_(context), ingredientList(ingredients),
      skipHeaderCheck(new QCheckBox(QStringLiteral("Spaltenüberschriften nicht importieren"), this)) {
    skipHeaderCheck->setObjectName(QStringLiteral("DoNotImportColumnsCheck"));
    skipHeaderCheck->setChecked(true);
    auto* importButton = new QPushButton(QStringLiteral("CSV Datei importieren..."), this);
    importButton->setObjectName(QStringLiteral("ImportBtn"));
    connect(importButton, &QPushButton::clicked, this, context.command([this] { ImportBtnClick(); }));

    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins({});
    layout_->addWidget(importButton);
    layout_->addWidget(skipHeaderCheck);
    layout_->addStretch();
}

bool CsvImportBar::skipsHeader() const {
    return skipHeaderCheck->isChecked();
}

void CsvImportBar::addCommand(QPushButton* button) {
    layout_->insertWidget(layout_->indexOf(skipHeaderCheck), button);
}

void CsvImportBar::ImportBtnClick() {
    SortingSuspended unsorted(ingredientList);
    const QString fname =
        context_.dialogs.openFileName(context_.window, {QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv")});
    if (!fname.isEmpty())
        importFile(fname);
    unsorted.resume();
}

void CsvImportBar::importFile(const QString& fname) {
    const std::optional<QByteArray> bytes = context_.readInput(fname);
    if (!bytes)
        return;
    const bool skipHeader = skipHeaderCheck->isChecked();
    const QList<UnreadableNumber> unreadable = readCsvZutaten(*bytes, skipHeader, context_.locale).unreadable;
    if (!unreadable.isEmpty() &&
        context_.dialogs.choose(context_.window, Dialogs::Icon::Question, QStringLiteral("CSV Datei importieren"),
                                unreadableQuestion(unreadable),
                                {QStringLiteral("Trotzdem importieren"), QStringLiteral("Abbrechen")}, 1) != 0)
        return;
    context_.change([&](Betrieb& betrieb) {
        return betrieb.run(ImportIngredients{*bytes, skipHeader, context_.locale, !unreadable.isEmpty()});
    });
}

} // namespace tw
