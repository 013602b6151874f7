// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/PriceListDialog.h"

#include "ui/kit/Mnemonics.h"
#include "ui/kit/ReportListView.h"
#include "ui/kit/ScreenFit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tw {

namespace {

// Builds the preview of a price list: the rows left out, a summary sentence and two tables on tab
// pages. The recipe table is made once and serves both the summary and its page, so their figures
// agree. The dialog changes no data; its buttons accept or reject. `shownList` and `shownTitle`
// both go by the current page, so that an owner who prints or exports gets the list the user sees.
QString counted(qsizetype count, const QString& one, const QString& many) {
    // `many` needs a `%1` for the number, while `one` is returned as it stands. Zero takes the
    // plural, as in "0 Zutaten werden übernommen."
    return count == 1 ? one : many.arg(count);
}

// "40 Zeilen gelesen: 12 Zutaten werden übernommen. 30 Rezepte verwenden sie, 3 davon liegen über ihrer
// Soll-WE-Quote."
QString summary(const PriceList& list, const TextTable& recipes) {
    // A recipe counts as above its target when its `UeberSoll` cell holds text. `value` gives an
    // empty string for a row too short to have that cell, so such a row is not counted.
    const auto above = std::count_if(recipes.rows.cbegin(), recipes.rows.cend(), [](const QStringList& row) {
        return !row.value(PreislisteRezeptSpalte::UeberSoll).isEmpty();
    });
    QString text = counted(list.rows, QStringLiteral("1 Zeile gelesen: "), QStringLiteral("%1 Zeilen gelesen: ")) +
                   counted(list.updates.size(), QStringLiteral("1 Zutat wird übernommen."),
                           QStringLiteral("%1 Zutaten werden übernommen."));
    // With no recipe using the ingredients the second sentence is left out altogether.
    if (!recipes.rows.isEmpty())
        text += QLatin1Char(' ') +
                counted(recipes.rows.size(), QStringLiteral("1 Rezept verwendet sie"),
                        QStringLiteral("%1 Rezepte verwenden sie")) +
                QStringLiteral(", %1 davon über der Soll-WE-Quote ihrer Gruppe.").arg(above);
    return text;
}

// Makes the list for either page with the same minimum size. `addTab` later moves the list from
// `parent` into the tab widget, which then owns it.
ReportListView* previewList(const TextTable& table, const char* objectName, const QLocale& locale, QWidget* parent) {
    auto* list = new ReportListView(locale, parent);
    list->setObjectName(QString::fromLatin1(objectName));
    list->setMinimumSize(560, 150);
    list->setTable(table);
    return list;
}

} // namespace

PriceListDialog::PriceListDialog(const PriceList& list, const Datenbestand& daten, const QLocale& locale,
                                 QWidget* parent)
    : QDialog(parent), notApplied_(new QListWidget(this)), pages_(new QTabWidget(this)),
      applyButton_(new QPushButton(QStringLiteral("Übernehmen"), this)),
      printButton_(new QPushButton(QStringLiteral("Drucken"), this)),
      exportButton_(new QPushButton(QStringLiteral("Exportieren als CSV..."), this)) {
    setObjectName(QStringLiteral("PriceListDialog"));
    setWindowTitle(QStringLiteral("Preisliste prüfen"));

    auto* notAppliedLabel = new QLabel(
        counted(list.notApplied.size(),
                QStringLiteral("Diese Zeile wird nicht übernommen (neue Zutaten legt „CSV Datei importieren...“ an):"),
                QStringLiteral("Diese %1 Zeilen werden nicht übernommen (neue Zutaten legt „CSV Datei "
                               "importieren...“ an):")),
        this);
    notAppliedLabel->setWordWrap(true);
    notAppliedLabel->setBuddy(notApplied_);
    notApplied_->setObjectName(QStringLiteral("NotAppliedList"));
    notApplied_->addItems(list.notApplied);
    // As tall as up to four rows need, so that one new row leaves the room to the lists.
    const int shownRows = static_cast<int>(std::min<qsizetype>(list.notApplied.size(), 4));
    // Needs the items to be in the list already, as the height comes from the first row. An empty
    // list reports a negative hint, which counts as 0. With six rows of 17 pixels and a frame of
    // 1, the limit is 17 * 4 + 2 + 4 = 74 pixels, and the remaining rows scroll.
    notApplied_->setMaximumHeight(std::max(notApplied_->sizeHintForRow(0), 0) * shownRows +
                                  2 * notApplied_->frameWidth() + 4);
    notAppliedLabel->setVisible(!list.notApplied.isEmpty());
    notApplied_->setVisible(!list.notApplied.isEmpty());

    const TextTable recipeTable = preislisteRezepteTabelle(list, daten, locale);
    auto* summaryLabel = new QLabel(summary(list, recipeTable), this);
    summaryLabel->setObjectName(QStringLiteral("SummaryLabel"));
    summaryLabel->setWordWrap(true);
    ingredients_ = previewList(preislisteZutatenTabelle(list, daten, locale), "IngredientsList", locale, this);
    recipes_ = previewList(recipeTable, "RecipesList", locale, this);
    pages_->setObjectName(QStringLiteral("PriceListPages"));
    // The pages must be added in the order of the `Page` enum, because `shownList` and
    // `shownTitle` compare the tab index with it. The captions count the rows of the filled
    // models, so the lists are made first.
    pages_->addTab(ingredients_, QStringLiteral("Zutaten (%1)").arg(ingredients_->listModel().rowCount()));
    pages_->addTab(recipes_, QStringLiteral("Rezepte (%1)").arg(recipes_->listModel().rowCount()));

    printButton_->setObjectName(QStringLiteral("PrintBtn"));
    // Printing and exporting do not take over as default button when they get the focus.
    printButton_->setAutoDefault(false);
    exportButton_->setObjectName(QStringLiteral("ExportBtn"));
    exportButton_->setAutoDefault(false);
    applyButton_->setObjectName(QStringLiteral("ApplyBtn"));
    // Rows that are not applied do not block the rest: 12 updates and 3 such rows still enable the
    // button, while 0 updates disable it.
    applyButton_->setEnabled(!list.updates.isEmpty());
    applyButton_->setDefault(!list.updates.isEmpty());
    auto* cancelButton = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancelButton->setObjectName(QStringLiteral("CancelBtn"));
    cancelButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton_);
    buttons->addWidget(exportButton_);
    buttons->addStretch();
    buttons->addWidget(applyButton_);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notAppliedLabel);
    layout->addWidget(notApplied_);
    layout->addWidget(summaryLabel);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    connect(applyButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    assignMnemonics(*this);
    resizeWithinScreen(*this, QSize(1100, 480));
}

// Every index other than `Recipes` means the ingredients; `shownTitle` makes the same choice, and
// the two must stay alike so that a title fits its list.
const ReportListView& PriceListDialog::shownList() const {
    return pages_->currentIndex() == Recipes ? *recipes_ : *ingredients_;
}

QString PriceListDialog::shownTitle() const {
    return pages_->currentIndex() == Recipes ? QStringLiteral("Preisliste Rezepte")
                                             : QStringLiteral("Preisliste Zutaten");
}

} // namespace tw
