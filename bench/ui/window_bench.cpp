#include "app/Dialogs.h"
#include "app/MainForm.h"
#include "core/datafile.h"
#include "core/datafolder.h"
#include "support/headless.h"
#include "support/largebusiness.h"

#include "catalogue/ReportListView.h"
#include "sales/AuswertungPage.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<tw::TMainForm> createWindow() {
    return std::make_unique<tw::TMainForm>(std::make_unique<tw::QtDialogs>(), QStringList(), QLocale::system());
}

// Rebuilds the three main lists and both filter boxes of the shown window with the large business loaded, and
// lets the window draw them.
void BM_ListRezepteLargeBusiness(benchmark::State& state) {
    QFile::remove(tw::workingCopyPath(false));
    const std::unique_ptr<tw::TMainForm> form = createWindow();
    tw::Datenbestand large;
    tw::bench::buildLargeBusiness(large);
    form->daten().swapWith(large);
    form->show();
    QApplication::processEvents();
    for (auto _ : state) {
        form->ListRezepte();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ListRezepteLargeBusiness)->Unit(benchmark::kMillisecond);

// From creating the main window, which reads the large business from the working copy, to the shown window.
void BM_StartUpLargeBusiness(benchmark::State& state) {
    tw::Datenbestand large;
    tw::bench::buildLargeBusiness(large);
    if (!tw::SaveOptionsFile(large, tw::workingCopyPath(true)).ok()) {
        state.SkipWithError("cannot write the working copy");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<tw::TMainForm> form = createWindow();
        form->show();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    QFile::remove(tw::workingCopyPath(false));
}
BENCHMARK(BM_StartUpLargeBusiness)->Unit(benchmark::kMillisecond);

// A shown window holding the large business, on the given tab.
std::unique_ptr<tw::TMainForm> largeWindowOn(tw::TMainForm::Tab tab) {
    QFile::remove(tw::workingCopyPath(false));
    std::unique_ptr<tw::TMainForm> form = createWindow();
    tw::Datenbestand large;
    tw::bench::buildLargeBusiness(large);
    form->daten().swapWith(large);
    form->ListRezepte();
    form->resize(1200, 800);
    form->show();
    form->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(tab);
    QApplication::processEvents();
    return form;
}

// Changes of key figure on the "Auswertung" tab from `start` to `end`: each rebuilds and draws the table and the
// diagram of the sub-page shown.
void changeKeyFigures(benchmark::State& state, QDate start, QDate end, int subPage) {
    const std::unique_ptr<tw::TMainForm> form = largeWindowOn(tw::TMainForm::Auswertung);
    form->findChild<QDateEdit*>(QStringLiteral("DateTimePicker2"))->setDate(end);
    form->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(start);
    form->findChild<QTabWidget*>(QStringLiteral("PageControl2"))->setCurrentIndex(subPage);
    auto* kennzahl = form->findChild<QComboBox*>(QStringLiteral("KennzahlCombo"));
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % kennzahl->count();
        kennzahl->setCurrentIndex(next);
        QApplication::processEvents();
    }
}

// Over 36 months, with the diagram shown.
void BM_AuswertungKeyFigure36Months(benchmark::State& state) {
    changeKeyFigures(state, QDate(2022, 1, 1), QDate(2024, 12, 31), 1);
}
BENCHMARK(BM_AuswertungKeyFigure36Months)->Unit(benchmark::kMillisecond);

// Over the widest range the date pickers offer (300 years), with the table shown.
void BM_AuswertungWholePickerRange(benchmark::State& state) {
    changeKeyFigures(state, tw::AuswertungPage::firstDay(), tw::AuswertungPage::lastDay(), 0);
}
BENCHMARK(BM_AuswertungWholePickerRange)->Unit(benchmark::kMillisecond);

// "Hinzufügen" on the "Verkäufe" tab end to end: the sale, the refill of every list, the working copy written and
// the row selected again.
void BM_RecordSaleLargeBusiness(benchmark::State& state) {
    const std::unique_ptr<tw::TMainForm> form = largeWindowOn(tw::TMainForm::Verkaeufe);
    auto* sales = form->findChild<tw::ReportListView*>(QStringLiteral("ListView3"));
    auto* add = form->findChild<QPushButton*>(QStringLiteral("VerkaufBtn"));
    for (auto _ : state) {
        sales->selectRowWithNr(7);
        add->click();
        QApplication::processEvents();
    }
    QFile::remove(tw::workingCopyPath(false));
}
BENCHMARK(BM_RecordSaleLargeBusiness)->Unit(benchmark::kMillisecond);

} // namespace

// Runs headless with the data folder in a temporary folder.
int main(int argc, char** argv) {
    const tw::testing::HeadlessEnvironment headless;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
