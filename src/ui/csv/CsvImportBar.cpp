#include "ui/csv/CsvImportBar.h"

#include "ui/kit/PageContext.h"
#include "ui/kit/ReportListView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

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
    context_.change([&](Betrieb& betrieb) {
        return betrieb.run(ImportIngredients{*bytes, skipHeaderCheck->isChecked(), context_.locale});
    });
}

} // namespace tw
