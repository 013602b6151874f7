#include "catalogue/lists.h"
#include "catalogue/sorting.h"
#include "core/datafile.h"
#include "engine/naiveevaluation.h"
#include "sales/evaluation.h"
#include "support/largebusiness.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tw::bench {
namespace {

const QLocale& locale() {
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german;
}

Datenbestand& business() {
    static Datenbestand* daten = [] {
        auto* d = new Datenbestand;
        buildLargeBusiness(*d);
        return d;
    }();
    return *daten;
}

const QDate evaluationStart(2022, 1, 1);
const QDate evaluationEnd(2024, 12, 31);

void BM_Save(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.zat"));
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveOptionsFile(business(), path));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.zat"));
    SaveOptionsFile(business(), path);
    Datenbestand daten;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadOptionsFile(daten, path));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_IngredientTable(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zutatenTabelle(business(), locale()));
}
BENCHMARK(BM_IngredientTable)->Unit(benchmark::kMillisecond);

void BM_RecipeTable(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(rezepteTabelle(business(), 0, locale()));
}
BENCHMARK(BM_RecipeTable)->Unit(benchmark::kMillisecond);

void BM_SalesTable(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(verkaeufeTabelle(business(), 0, QDate(2024, 6, 15), locale()));
}
BENCHMARK(BM_SalesTable)->Unit(benchmark::kMillisecond);

void sortRecipes(benchmark::State& state, int column) {
    const TextTable table = rezepteTabelle(business(), 0, locale());
    for (auto _ : state)
        benchmark::DoNotOptimize(sortedOrder(table, SortState{column, false}, locale()));
}
void BM_SortRecipesByName(benchmark::State& state) {
    sortRecipes(state, 0);
}
void BM_SortRecipesByPurchaseCost(benchmark::State& state) {
    sortRecipes(state, 2);
}
BENCHMARK(BM_SortRecipesByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortRecipesByPurchaseCost)->Unit(benchmark::kMillisecond);

void BM_Evaluation36Months(benchmark::State& state) {
    const bool simulation = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            auswertungsTabelle(business(), evaluationStart, evaluationEnd, 3, simulation, locale()));
}
BENCHMARK(BM_Evaluation36Months)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NaiveEvaluation36Months(benchmark::State& state) {
    const bool simulation = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            naiveEvaluationCells(business(), evaluationStart, evaluationEnd, 3, simulation, locale()));
}
BENCHMARK(BM_NaiveEvaluation36Months)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Checks that the one-pass evaluation gives the naive walk's figures, and prints how much faster it is.
bool compareWithNaiveWalk() {
    using Clock = std::chrono::steady_clock;
    bool same = true;
    for (bool simulation : {false, true}) {
        for (int k = 0; k < 5; ++k) {
            // The fastest of several one-pass runs against one naive walk, each with warm caches.
            std::optional<TextTable> table;
            double fast = 1e300;
            for (int run = 0; run < 20; ++run) {
                const auto t0 = Clock::now();
                table = auswertungsTabelle(business(), evaluationStart, evaluationEnd, k, simulation, locale());
                fast = std::min(fast, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            const auto t1 = Clock::now();
            const auto naive =
                naiveEvaluationCells(business(), evaluationStart, evaluationEnd, k, simulation, locale());
            const double slow = std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
            for (qsizetype r = 0; r < naive.size(); ++r)
                same = same && table && table->rows[r].mid(1) == naive[r];
            if (k == 3)
                std::printf("evaluation %s: one pass %.2f ms, naive walk %.1f ms, ratio %.0f\n",
                            simulation ? "simulation" : "stored figures", fast, slow, slow / fast);
        }
    }
    std::printf("one-pass figures %s the naive walk's\n", same ? "equal" : "DIFFER FROM");
    return same;
}

} // namespace
} // namespace tw::bench

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const bool same = tw::bench::compareWithNaiveWalk();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return same ? 0 : 1;
}
