#include "app/Dialogs.h"
#include "app/MainForm.h"
#include "core/datafile.h"
#include "core/datafolder.h"
#include "support/headless.h"
#include "support/largebusiness.h"

#include <QApplication>
#include <QFile>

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
