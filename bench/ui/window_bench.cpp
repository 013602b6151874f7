// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/lists.h"
#include "engine/sales/salesoverview.h"
#include "engine/storage/datafile.h"
#include "engine/storage/datafolder.h"
#include "engine/text/dayrange.h"
#include "support/headless.h"
#include "support/largebusiness.h"
#include "support/stopwatch.h"
#include "ui/benchwindow.h"
#include "ui/kit/DatePicker.h"
#include "ui/kit/ReportListView.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/TellerwerkApplication.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace tw::bench {
namespace {

// The sales factor of the large business is every benchmark's first argument: 1, or 10 for ten times the sales.
int salesFactor(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

void atBothSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(10);
}

// No working copy and no journal of an earlier benchmark.
void removeWorkingCopy() {
    QFile::remove(workingCopyPath(false));
    QFile::remove(workingCopyPath(false) + QStringLiteral(".journal"));
}

// Rebuilds the three main lists and both filter boxes of the shown window with the large business loaded, and
// lets the window draw them.
void BM_ListRezepte(benchmark::State& state) {
    removeWorkingCopy();
    const std::unique_ptr<TMainForm> form = createWindow();
    Datenbestand large;
    buildLargeBusiness(large, salesFactor(state));
    form->betrieb().replaceWith(large);
    form->show();
    QApplication::processEvents();
    for (auto _ : state) {
        form->ListRezepte();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ListRezepte)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// How long reading the data file takes at this moment, untimed beside a benchmark, to split its time.
double secondsToRead(const QString& path) {
    const auto start = std::chrono::steady_clock::now();
    Datenbestand daten;
    LoadOptionsFile(daten, path);
    return secondsSince(start);
}

// Puts the large business of the benchmark's size in place as the only working copy, as a start finds it.
bool writeLargeWorkingCopy(benchmark::State& state) {
    Datenbestand large;
    buildLargeBusiness(large, salesFactor(state));
    removeWorkingCopy();
    if (SaveOptionsFile(large, workingCopyPath(true)).ok())
        return true;
    state.SkipWithError("cannot write the working copy");
    return false;
}

// From creating the main window, which reads the large business from the working copy, to the shown window.
// read_ms: reading the working copy alone, right after each start.
void BM_StartUp(benchmark::State& state) {
    if (!writeLargeWorkingCopy(state))
        return;
    double reading = 0;
    for (auto _ : state) {
        std::unique_ptr<TMainForm> form = createWindow();
        form->show();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        reading += secondsToRead(workingCopyPath(false));
        state.ResumeTiming();
    }
    state.counters["read_ms"] = benchmark::Counter(reading * 1000, benchmark::Counter::kAvgIterations);
    removeWorkingCopy();
}
BENCHMARK(BM_StartUp)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// A shown window holding the large business at the benchmark's sales factor, on the given tab.
std::unique_ptr<TMainForm> largeWindowOn(TMainForm::Tab tab, const benchmark::State& state) {
    removeWorkingCopy();
    std::unique_ptr<TMainForm> form = createWindow();
    Datenbestand large;
    buildLargeBusiness(large, salesFactor(state));
    form->betrieb().replaceWith(large);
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
    const std::unique_ptr<TMainForm> form = largeWindowOn(TMainForm::Auswertung, state);
    form->findChild<DatePicker*>(QStringLiteral("DateTimePicker2"))->setDate(end);
    form->findChild<DatePicker*>(QStringLiteral("DateTimePicker1"))->setDate(start);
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
BENCHMARK(BM_AuswertungKeyFigure36Months)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// Changes of mode over 36 months on an analysis's sub-page: each rebuilds and draws the evaluation table and what
// the sub-page shows (the menu analysis's scatter chart, or the margin variance's sentence and list).
void changeModes(benchmark::State& state, int subPage) {
    const std::unique_ptr<TMainForm> form = largeWindowOn(TMainForm::Auswertung, state);
    form->findChild<DatePicker*>(QStringLiteral("DateTimePicker2"))->setDate(QDate(2024, 12, 31));
    form->findChild<DatePicker*>(QStringLiteral("DateTimePicker1"))->setDate(QDate(2022, 1, 1));
    form->findChild<QTabWidget*>(QStringLiteral("PageControl2"))->setCurrentIndex(subPage);
    form->findChild<QTabWidget*>(QStringLiteral("MenuViews"))->setCurrentIndex(1);
    QRadioButton* modes[] = {form->findChild<QRadioButton*>(QStringLiteral("SimulationCheck")),
                             form->findChild<QRadioButton*>(QStringLiteral("OriginalCheck"))};
    int next = 0;
    for (auto _ : state) {
        modes[next]->click();
        next = 1 - next;
        QApplication::processEvents();
    }
}

void BM_MenuAnalysisMode36Months(benchmark::State& state) {
    changeModes(state, 2);
}
BENCHMARK(BM_MenuAnalysisMode36Months)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

void BM_MarginVarianceMode36Months(benchmark::State& state) {
    changeModes(state, 3);
}
BENCHMARK(BM_MarginVarianceMode36Months)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// Over the widest range the date pickers offer (300 years), with the table shown.
void BM_AuswertungWholePickerRange(benchmark::State& state) {
    changeKeyFigures(state, firstDay(), lastDay(), 0);
}
BENCHMARK(BM_AuswertungWholePickerRange)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// "Hinzufügen" on the "Verkäufe" tab end to end: the sale, the refill of every list, the sale appended to the
// journal and synced, and the row selected again. The window reads the large business from its working copy, as
// after a start. journal_bytes: how much each click adds to the journal.
void BM_RecordSale(benchmark::State& state) {
    if (!writeLargeWorkingCopy(state))
        return;
    std::unique_ptr<TMainForm> form = createWindow();
    form->resize(1200, 800);
    form->show();
    form->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(TMainForm::Verkaeufe);
    QApplication::processEvents();
    auto* sales = form->findChild<ReportListView*>(QStringLiteral("ListView3"));
    auto* add = form->findChild<QPushButton*>(QStringLiteral("VerkaufBtn"));
    const QString journal = workingCopyPath(false) + QStringLiteral(".journal");
    const qint64 journalBefore = QFileInfo(journal).size();
    for (auto _ : state) {
        sales->selectRowWithNr(7);
        add->click();
        QApplication::processEvents();
    }
    state.counters["journal_bytes"] = benchmark::Counter(static_cast<double>(QFileInfo(journal).size() - journalBefore),
                                                         benchmark::Counter::kAvgIterations);
    form.reset();
    removeWorkingCopy();
}
BENCHMARK(BM_RecordSale)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// A mouse click on the header of a column of a main list: the rows sorted by it (in turn in both directions) and
// drawn. Arguments: the sales factor, then the column.
void clickHeader(benchmark::State& state, TMainForm::Tab tab, const char* listName) {
    const std::unique_ptr<TMainForm> form = largeWindowOn(tab, state);
    // Looked up on its tab: the dialogs have lists of the same names.
    auto* list = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"))
                     ->widget(tab)
                     ->findChild<ReportListView*>(QString::fromLatin1(listName));
    if (!list->isVisible()) {
        state.SkipWithError("the list is not shown");
        return;
    }
    const int column = static_cast<int>(state.range(1));
    QHeaderView* header = list->header();
    const QPoint inSection(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                           header->height() / 2);
    for (auto _ : state) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inSection);
        QApplication::processEvents();
    }
    if (list->listModel().sortState().column != column)
        state.SkipWithError("the click did not sort by the column");
}

// Every column the user sees, at both sizes.
template <int Columns> void everyShownColumn(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1, 10}, benchmark::CreateDenseRange(0, Columns - 1, 1)});
}

void BM_SortZutaten(benchmark::State& state) {
    clickHeader(state, TMainForm::Zutaten, "ListView1");
}
BENCHMARK(BM_SortZutaten)->Apply(everyShownColumn<ZutatenSpalte::Nr>)->Unit(benchmark::kMillisecond);

void BM_SortRezepte(benchmark::State& state) {
    clickHeader(state, TMainForm::Rezepte, "ListView2");
}
BENCHMARK(BM_SortRezepte)->Apply(everyShownColumn<RezepteSpalte::Nr>)->Unit(benchmark::kMillisecond);

void BM_SortVerkaeufe(benchmark::State& state) {
    clickHeader(state, TMainForm::Verkaeufe, "ListView3");
}
BENCHMARK(BM_SortVerkaeufe)->Apply(everyShownColumn<VerkaeufeSpalte::Nr>)->Unit(benchmark::kMillisecond);

// The peak resident memory of a fresh program process that opens the large business (at the sales factor; 0 for
// no data file at all), shows it, records a sale and shows the evaluation, as reported by tellerwerk_peak_memory.
// The time is that process's whole run.
void BM_PeakMemory(benchmark::State& state) {
    QTemporaryDir dir;
    QStringList arguments;
    if (salesFactor(state) > 0) {
        Datenbestand large;
        buildLargeBusiness(large, salesFactor(state));
        arguments << dir.filePath(QStringLiteral("gross.zat"));
        if (!SaveOptionsFile(large, arguments.constFirst()).ok()) {
            state.SkipWithError("cannot write the data file");
            return;
        }
    }
    QByteArray output;
    for (auto _ : state) {
        QProcess program;
        program.start(QApplication::applicationDirPath() + QStringLiteral("/tellerwerk_peak_memory"), arguments);
        program.waitForFinished(-1);
        output = program.readAllStandardOutput();
    }
    const QList<QByteArray> kib = output.simplified().split(' ');
    if (kib.size() != 2) {
        state.SkipWithError("tellerwerk_peak_memory gave no figures");
        return;
    }
    state.counters["shown_MiB"] = kib.at(0).toDouble() / 1024;
    state.counters["peak_MiB"] = kib.at(1).toDouble() / 1024;
}
BENCHMARK(BM_PeakMemory)->Arg(0)->Apply(atBothSizes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tw::bench

// Runs headless with the data folder in a temporary folder.
int main(int argc, char** argv) {
    const tw::testing::HeadlessEnvironment headless;
    tw::TellerwerkApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
