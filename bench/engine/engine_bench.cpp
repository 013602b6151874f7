// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/business/betrieb.h"
#include "engine/business/operationjournal.h"
#include "engine/catalogue/lists.h"
#include "engine/catalogue/pricelist.h"
#include "engine/costing/listfigures.h"
#include "engine/document/document.h"
#include "engine/groups/groupoperations.h"
#include "engine/measuredprocess.h"
#include "engine/naiveevaluation.h"
#include "engine/plainfile.h"
#include "engine/sales/evaluation.h"
#include "engine/sales/marginvariance.h"
#include "engine/sales/menuanalysis.h"
#include "engine/sales/salesimport.h"
#include "engine/sales/salesoverview.h"
#include "engine/storage/datafile.h"
#include "engine/storage/datafolder.h"
#include "engine/storage/filechecksum.h"
#include "engine/storage/journal.h"
#include "engine/tables/sorting.h"
#include "support/largebusiness.h"
#include "support/stopwatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

namespace tw::bench {
namespace {

const QLocale& locale() {
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german;
}

// The large business at a sales factor, built once per factor.
const Datenbestand& businessAt(int salesFactor) {
    static std::map<int, std::unique_ptr<Datenbestand>> built;
    std::unique_ptr<Datenbestand>& daten = built[salesFactor];
    if (!daten) {
        daten = std::make_unique<Datenbestand>();
        buildLargeBusiness(*daten, salesFactor);
    }
    return *daten;
}

// The large business with 200 base recipes three levels deep that its other recipes use, built once per factor.
const Datenbestand& baseRecipeBusinessAt(int salesFactor) {
    static std::map<int, std::unique_ptr<Datenbestand>> built;
    std::unique_ptr<Datenbestand>& daten = built[salesFactor];
    if (!daten) {
        daten = std::make_unique<Datenbestand>();
        buildLargeBusiness(*daten, salesFactor);
        addBaseRecipes(*daten);
    }
    return *daten;
}

// The large business at the benchmark's sales factor, its first argument.
const Datenbestand& business(benchmark::State& state) {
    return businessAt(static_cast<int>(state.range(0)));
}

// Runs a benchmark at the large business and at ten times its sales.
void atBothSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(10);
}

// Reports the yardstick's time per iteration and how many times longer the program took.
void reportAgainstPlain(benchmark::State& state, double programSeconds, double plainSeconds) {
    state.counters["plain_ms"] = benchmark::Counter(plainSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = programSeconds / plainSeconds;
}

const QDate evaluationStart(2022, 1, 1);
const QDate evaluationEnd(2024, 12, 31);

// Writing a data file ("Speichern", the working copy) against writing its bytes plainly with the same sync, in
// turns, so that both see the same load on the machine.
void BM_Save(benchmark::State& state) {
    const Datenbestand& daten = business(state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.zat"));
    const QString plainPath = dir.filePath(QStringLiteral("bytes.bin"));
    const QByteArray bytes = serializeDatenbestand(daten);
    double program = 0, plain = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool saved = SaveOptionsFile(daten, path).ok();
        const double seconds = secondsSince(start);
        const auto plainStart = std::chrono::steady_clock::now();
        if (!saved || !writePlainly(plainPath, bytes)) {
            state.SkipWithError("cannot write into the temporary folder");
            break;
        }
        plain += secondsSince(plainStart);
        program += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    reportAgainstPlain(state, program, plain);
}
BENCHMARK(BM_Save)->Apply(atBothSizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// Closing with a change after "Speichern" has been chosen, as the window does it: the open data file is saved, then
// the working copy rewritten and its journal started anew. Against writing the same bytes plainly with a sync to the
// two files (dd conv=fsync of each), in turns. The document is opened and changed untimed before each iteration.
void BM_SaveAndClose(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("daten")).toLocal8Bit());
    const QString path = dir.filePath(QStringLiteral("gross.zat"));
    const QByteArray bytes = serializeDatenbestand(business(state));
    if (!SaveOptionsFile(business(state), path).ok()) {
        state.SkipWithError("cannot write into the temporary folder");
        return;
    }
    const QString plainData = dir.filePath(QStringLiteral("datei.bin"));
    const QString plainCopy = dir.filePath(QStringLiteral("kopie.bin"));
    double program = 0, plain = 0;
    int round = 0;
    for (auto _ : state) {
        auto document = std::make_unique<Document>();
        document->recover();
        const bool opened = document->open(path).done;
        document->run([&](Betrieb& betrieb) {
            return betrieb.run(SetGroupName{0, QStringLiteral("Gruppe %1").arg(++round % 10)});
        });
        const auto start = std::chrono::steady_clock::now();
        const bool saved = opened && document->save().done && !document->close().has_value();
        const double seconds = secondsSince(start);
        const auto plainStart = std::chrono::steady_clock::now();
        if (!saved || !writePlainly(plainData, bytes) || !writePlainly(plainCopy, bytes)) {
            state.SkipWithError("cannot write into the temporary folder");
            break;
        }
        plain += secondsSince(plainStart);
        program += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(state.iterations() * 2 * bytes.size());
    reportAgainstPlain(state, program, plain);
}
BENCHMARK(BM_SaveAndClose)->Apply(atBothSizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// A document over a data folder of its own that has opened the large business from a data file, as the window
// has after "Öffnen...": the working copy holds the data and its journal is empty.
struct OpenedBusiness {
    explicit OpenedBusiness(benchmark::State& state) {
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("daten")).toLocal8Bit());
        bytes = serializeDatenbestand(business(state));
        document = std::make_unique<Document>();
        opened =
            SaveOptionsFile(business(state), file()).ok() && document->recover().done && document->open(file()).done;
        document->awaitWorkingCopy();
        opened = opened && QFileInfo::exists(workingCopyPath(false));
        if (!opened)
            state.SkipWithError("cannot open the business in the temporary folder");
    }
    ~OpenedBusiness() {
        document.reset();
        qunsetenv("XDG_DATA_HOME");
    }
    QString file() const { return dir.filePath(QStringLiteral("gross.zat")); }

    QTemporaryDir dir;
    QByteArray bytes;
    // Made once the data folder is the temporary one, as the working copy's place is taken at construction.
    std::unique_ptr<Document> document;
    bool opened = false;
};

// "Speichern" and closing with nothing changed since the file was opened, each against writing the working copy's
// bytes plainly with the same sync, in turns; a fixed count of iterations, as the command takes far less time than
// the plain write beside it.
template <typename Command> void unchangedAgainstPlain(benchmark::State& state, Command command) {
    OpenedBusiness opened(state);
    if (!opened.opened)
        return;
    const QString plainPath = opened.dir.filePath(QStringLiteral("bytes.bin"));
    double program = 0, plain = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool done = command(*opened.document);
        const double seconds = secondsSince(start);
        const auto plainStart = std::chrono::steady_clock::now();
        if (!done || !writePlainly(plainPath, opened.bytes)) {
            state.SkipWithError("the command or the plain write failed");
            break;
        }
        plain += secondsSince(plainStart);
        program += seconds;
        state.SetIterationTime(seconds);
    }
    reportAgainstPlain(state, program, plain);
}

void BM_SaveUnchanged(benchmark::State& state) {
    unchangedAgainstPlain(
        state, [](Document& document) { return document.checkSave(false).refusal.isEmpty() && document.save().done; });
}
BENCHMARK(BM_SaveUnchanged)->Apply(atBothSizes)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Closing as the window does: the open file saved, then the working copy.
void BM_CloseUnchanged(benchmark::State& state) {
    unchangedAgainstPlain(state, [](Document& document) {
        return document.checkSave(true).refusal.isEmpty() && document.save().done && !document.close();
    });
}
BENCHMARK(BM_CloseUnchanged)->Apply(atBothSizes)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The checksum of a data file's bytes in memory, as "Speichern", the working copy's rewrite and reading take it from
// their blocks.
void BM_FileChecksum(benchmark::State& state) {
    const QByteArray bytes = serializeDatenbestand(business(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(FileChecksum::of(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_FileChecksum)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// Reading a data file ("Öffnen...", the working copy at start) against reading its bytes plainly, in turns.
void BM_Load(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.zat"));
    if (!SaveOptionsFile(business(state), path).ok()) {
        state.SkipWithError("cannot write into the temporary folder");
        return;
    }
    const qint64 size = QFileInfo(path).size();
    Datenbestand daten;
    double program = 0, plain = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool loaded = LoadOptionsFile(daten, path).ok();
        const double seconds = secondsSince(start);
        const auto plainStart = std::chrono::steady_clock::now();
        if (!loaded || !readPlainly(path, size)) {
            state.SkipWithError("cannot read the data file");
            break;
        }
        plain += secondsSince(plainStart);
        program += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(state.iterations() * size);
    reportAgainstPlain(state, program, plain);
}
BENCHMARK(BM_Load)->Apply(atBothSizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Öffnen..." of a data file by a document that has the large business open already, as the window does it: timed
// until the window can go on (the file read and the journal's changes set aside, none here), against reading the
// file's bytes plainly, in turns. `written_ms` is the time until the working copy, copied from the file in the
// background, is on disk with its fresh journal, from the same start.
void BM_Open(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("daten")).toLocal8Bit());
    const QString path = dir.filePath(QStringLiteral("gross.zat"));
    if (!SaveOptionsFile(business(state), path).ok()) {
        state.SkipWithError("cannot write into the temporary folder");
        return;
    }
    const qint64 size = QFileInfo(path).size();
    auto document = std::make_unique<Document>();
    document->recover();
    double program = 0, written = 0, plain = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Document::Outcome opened = document->open(path);
        const double seconds = secondsSince(start);
        document->awaitWorkingCopy();
        const double writtenSeconds = secondsSince(start);
        const auto plainStart = std::chrono::steady_clock::now();
        if (!opened.done || !opened.notices.isEmpty() || !readPlainly(path, size)) {
            state.SkipWithError("cannot open the data file");
            break;
        }
        plain += secondsSince(plainStart);
        program += seconds;
        written += writtenSeconds;
        state.SetIterationTime(seconds);
    }
    document.reset();
    qunsetenv("XDG_DATA_HOME");
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["written_ms"] = benchmark::Counter(written * 1000, benchmark::Counter::kAvgIterations);
    state.counters["written_ratio"] = written / plain;
    reportAgainstPlain(state, program, plain);
}
BENCHMARK(BM_Open)->Apply(atBothSizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// The memory of the records themselves: the record arrays' blocks and the texts' characters.
double recordsMiB(const Datenbestand& daten) {
    const auto text = [](const QString& s) { return s.isEmpty() ? 0 : 2 * (s.size() + 1); };
    double bytes = daten.zutats.amemsize() + daten.rezepte.amemsize();
    for (const TZutatRec& z : daten.zutats)
        bytes += text(z.name) + text(z.lieferant) + text(z.gruppe) + text(z.preisjeeinheit) + text(z.einheit);
    for (const TRezeptRec& r : daten.rezepte)
        bytes += text(r.name) + text(r.beschreibung) + text(r.bilddatei) + r.zeilen.amemsize() + r.verkaeufe.amemsize();
    return bytes / (1024 * 1024);
}

// Reading a data file as the user meets it, a whole process from start to end: `tellerwerk-cli info` against dd
// reading the file's bytes into one fresh buffer, in turns, both from the page cache. `peak_MiB` and
// `plain_peak_MiB` are the two processes' peak resident memory, `records_MiB` what the records themselves take and
// `empty_peak_MiB` the peak of `tellerwerk-cli info` on a data file without records (the program's libraries), so
// that reading took `peak_MiB` − `empty_peak_MiB` − `records_MiB` beside the records.
void BM_InfoProcess(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.zat"));
    const QString emptyPath = dir.filePath(QStringLiteral("leer.zat"));
    if (!SaveOptionsFile(business(state), path).ok() || !SaveOptionsFile(Datenbestand(), emptyPath).ok()) {
        state.SkipWithError("cannot write into the temporary folder");
        return;
    }
    const std::optional<ProcessFigures> empty =
        runMeasured({QStringLiteral(TW_CLI), QStringLiteral("info"), emptyPath});
    if (!empty) {
        state.SkipWithError("the command-line tool failed");
        return;
    }
    const qint64 size = QFileInfo(path).size();
    const QStringList info{QStringLiteral(TW_CLI), QStringLiteral("info"), path};
    const QStringList dd{QStringLiteral("dd"),           QStringLiteral("if=") + path,
                         QStringLiteral("of=/dev/null"), QStringLiteral("bs=%1").arg(size),
                         QStringLiteral("count=1"),      QStringLiteral("iflag=fullblock"),
                         QStringLiteral("status=none")};
    double program = 0, plain = 0, peak = 0, plainPeak = 0;
    for (auto _ : state) {
        const std::optional<ProcessFigures> read = runMeasured(info);
        const std::optional<ProcessFigures> copied = runMeasured(dd);
        if (!read || !copied) {
            state.SkipWithError("the command-line tool or dd failed");
            break;
        }
        program += read->seconds;
        plain += copied->seconds;
        peak = std::max(peak, read->peakMiB);
        plainPeak = std::max(plainPeak, copied->peakMiB);
        state.SetIterationTime(read->seconds);
    }
    state.SetBytesProcessed(state.iterations() * size);
    reportAgainstPlain(state, program, plain);
    state.counters["peak_MiB"] = peak;
    state.counters["plain_peak_MiB"] = plainPeak;
    state.counters["records_MiB"] = recordsMiB(business(state));
    state.counters["empty_peak_MiB"] = empty->peakMiB;
}
BENCHMARK(BM_InfoProcess)->Apply(atBothSizes)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_IngredientTable(benchmark::State& state) {
    const Datenbestand& daten = business(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(zutatenTabelle(daten, locale()));
}
BENCHMARK(BM_IngredientTable)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

void BM_RecipeTable(benchmark::State& state) {
    const Datenbestand& daten = business(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(rezepteTabelle(daten, 0, locale()));
}
BENCHMARK(BM_RecipeTable)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// The recipe list's refill when every recipe uses base recipes three levels deep.
void BM_RecipeTableWithBaseRecipes(benchmark::State& state) {
    const Datenbestand& daten = baseRecipeBusinessAt(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(rezepteTabelle(daten, 0, locale()));
}
BENCHMARK(BM_RecipeTableWithBaseRecipes)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// Costing the first N recipes in one pass over the base recipes: linear in N, each base recipe costed once.
void BM_CostingOverBaseRecipes(benchmark::State& state) {
    const Datenbestand& daten = baseRecipeBusinessAt(1);
    const auto count = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        BaseRecipeCosts costs(daten, true);
        double sum = 0;
        for (std::uint32_t nr = 0; nr < count; ++nr)
            sum += listFigures(daten, daten.rezepte[nr], costs).einkaufspreis;
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CostingOverBaseRecipes)
    ->RangeMultiplier(2)
    ->Range(250, 2000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_SalesTable(benchmark::State& state) {
    const Datenbestand& daten = business(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(verkaeufeTabelle(daten, 0, QDate(2024, 6, 15), locale()));
}
BENCHMARK(BM_SalesTable)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

void sortRecipes(benchmark::State& state, int column) {
    const TextTable table = rezepteTabelle(business(state), 0, locale());
    for (auto _ : state)
        benchmark::DoNotOptimize(sortedOrder(table, SortState{column, false}, locale()));
}
void BM_SortRecipesByName(benchmark::State& state) {
    sortRecipes(state, 0);
}
void BM_SortRecipesByPurchaseCost(benchmark::State& state) {
    sortRecipes(state, 2);
}
BENCHMARK(BM_SortRecipesByName)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortRecipesByPurchaseCost)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// Arguments: the sales factor, then stored figures (0) or simulation (1).
void BM_Evaluation36Months(benchmark::State& state) {
    const Datenbestand& daten = business(state);
    const bool simulation = state.range(1) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(auswertungsTabelle(daten, evaluationStart, evaluationEnd, 3, simulation, locale()));
}
BENCHMARK(BM_Evaluation36Months)->ArgsProduct({{1, 10}, {0, 1}})->Unit(benchmark::kMillisecond);

// The simulation re-costs every recipe with today's prices, here over base recipes three levels deep.
void BM_Simulation36MonthsWithBaseRecipes(benchmark::State& state) {
    const Datenbestand& daten = baseRecipeBusinessAt(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(auswertungsTabelle(daten, evaluationStart, evaluationEnd, 3, true, locale()));
}
BENCHMARK(BM_Simulation36MonthsWithBaseRecipes)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// The menu analysis of all recipes and its list. Arguments: the sales factor, then stored figures (0) or
// simulation (1).
void BM_MenuAnalysis36Months(benchmark::State& state) {
    const Datenbestand& daten = business(state);
    const bool simulation = state.range(1) != 0;
    for (auto _ : state) {
        const std::optional<MenuAnalyse> analyse = menuAnalyse(daten, evaluationStart, evaluationEnd, 0, simulation);
        benchmark::DoNotOptimize(menuTabelle(daten, *analyse, locale()));
    }
}
BENCHMARK(BM_MenuAnalysis36Months)->ArgsProduct({{1, 10}, {0, 1}})->Unit(benchmark::kMillisecond);

// The margin variance of the 43 rows and its list. Argument: the sales factor.
void BM_MarginVariance36Months(benchmark::State& state) {
    const Datenbestand& daten = business(state);
    for (auto _ : state) {
        const std::optional<QList<DbAbweichung>> zeilen = dbAbweichungen(daten, evaluationStart, evaluationEnd);
        benchmark::DoNotOptimize(dbAbweichungsTabelle(daten, *zeilen, locale()));
    }
}
BENCHMARK(BM_MarginVariance36Months)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The reference walk, at the large business only: it takes seconds at ten times the sales.
void BM_NaiveEvaluation36Months(benchmark::State& state) {
    const Datenbestand& daten = business(state);
    const bool simulation = state.range(1) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(naiveEvaluationCells(daten, evaluationStart, evaluationEnd, 3, simulation, locale()));
}
BENCHMARK(BM_NaiveEvaluation36Months)->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

// A till's file of 10,000 lines over three days of March 2024, naming recipes of the large business.
QByteArray tillFile(const Datenbestand& daten) {
    QByteArray file = "Datum;Rezept;Portionen\n";
    for (std::uint32_t i = 0; i < 10000; ++i) {
        const QString& name = daten.rezepte[i * 7 % daten.rezepte.count()].name;
        file += QStringLiteral("%1.03.2024;%2;%3\n").arg(10 + i % 3).arg(name).arg(1 + i % 20).toUtf8();
    }
    return file;
}

// "Verkäufe importieren...": the 10,000 lines read and matched, and the preview's table.
void BM_SalesImportPreview(benchmark::State& state) {
    const Datenbestand& daten = business(state);
    const QByteArray file = tillFile(daten);
    for (auto _ : state) {
        const SalesImport import = readSalesImport(file, daten);
        benchmark::DoNotOptimize(salesImportTabelle(import, daten, locale()));
    }
}
BENCHMARK(BM_SalesImportPreview)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// Gives `betrieb` a fresh copy of the data file held in `bytes`; false when they do not read.
bool takeCopy(const QByteArray& bytes, Betrieb& betrieb) {
    Datenbestand copy;
    const bool parsed = parseDatenbestand(bytes, copy).ok();
    betrieb.replaceWith(copy);
    return parsed;
}

// "Übernehmen": the 10,000 lines recorded as one step into a fresh copy of the large business, made untimed; the
// one write that follows is BM_Save.
void BM_SalesImportApply(benchmark::State& state) {
    const QByteArray bytes = serializeDatenbestand(business(state));
    const QByteArray file = tillFile(business(state));
    for (auto _ : state) {
        state.PauseTiming();
        Betrieb betrieb;
        const bool parsed = takeCopy(bytes, betrieb);
        const SalesImport import = readSalesImport(file, betrieb.daten());
        state.ResumeTiming();
        if (!parsed || betrieb.run(ImportSales{import}).refused()) {
            state.SkipWithError("the till's file was not recorded");
            break;
        }
    }
}
BENCHMARK(BM_SalesImportApply)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// A supplier's price list of 50,000 rows in the CSV import's layout with a header: every ingredient of the large
// business ten times with rising prices (one row in three in capitals, as another supplier's system writes them),
// one row in a hundred naming an ingredient the catalogue lacks.
QByteArray priceListFile(const Datenbestand& daten) {
    QByteArray file = "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\n";
    for (std::uint32_t i = 0; i < 50000; ++i) {
        const TZutatRec& z = daten.zutats[i % daten.zutats.count()];
        QString name = i % 100 == 99 ? QStringLiteral("Neue Zutat %1").arg(i) : z.name;
        QString lieferant = z.lieferant;
        if (i % 3 == 2) {
            name = name.toUpper();
            lieferant = lieferant.toUpper();
        }
        file += QStringLiteral("%1;%2;%3;;%4;%5;%6\r\n")
                    .arg(name, lieferant, z.gruppe, locale().toString(z.preis * (1 + i % 7 / 100.0), 'f', 2),
                         locale().toString(z.menge), z.einheit)
                    .toUtf8();
    }
    return file;
}

// "Preisliste prüfen...": the 50,000 rows read and matched, and both lists of the preview.
void BM_PriceListPreview(benchmark::State& state) {
    const Datenbestand& daten = business(state);
    const QByteArray file = priceListFile(daten);
    for (auto _ : state) {
        const PriceList list = readPriceList(file, true, daten, locale());
        benchmark::DoNotOptimize(preislisteZutatenTabelle(list, daten, locale()));
        benchmark::DoNotOptimize(preislisteRezepteTabelle(list, daten, locale()));
    }
}
BENCHMARK(BM_PriceListPreview)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// "Übernehmen": the prices of the 50,000 rows applied as one step to a fresh copy of the large business, made
// untimed, then the one write of the data that follows (SaveOptionsFile; `write_ms` is that write alone).
void BM_PriceListApply(benchmark::State& state) {
    const QByteArray bytes = serializeDatenbestand(business(state));
    const QByteArray file = priceListFile(business(state));
    const QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("daten.zat"));
    double writeSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Betrieb betrieb;
        const bool parsed = takeCopy(bytes, betrieb);
        const PriceList list = readPriceList(file, true, betrieb.daten(), locale());
        state.ResumeTiming();
        if (!parsed || betrieb.run(ApplyPrices{list.updates, locale()}).refused()) {
            state.SkipWithError("the price list was not applied");
            break;
        }
        const auto written = std::chrono::steady_clock::now();
        if (!SaveOptionsFile(betrieb.daten(), target).ok()) {
            state.SkipWithError("the data file was not written");
            break;
        }
        writeSeconds += secondsSince(written);
    }
    state.counters["write_ms"] = benchmark::Counter(writeSeconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PriceListApply)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// Reads the journal and replays its entries on a fresh copy of the data file's bytes, made untimed, in each
// iteration.
void replayEachIteration(benchmark::State& state, const QByteArray& bytes, const QByteArray& journal, int entries) {
    for (auto _ : state) {
        state.PauseTiming();
        Betrieb betrieb;
        const bool parsed = takeCopy(bytes, betrieb);
        state.ResumeTiming();
        const JournalContents contents = parseJournal(journal);
        if (!parsed || replayJournal(betrieb, contents.entries) != entries) {
            state.SkipWithError("an entry was refused");
            break;
        }
    }
    state.counters["journal_KiB"] = static_cast<double>(journal.size()) / 1024;
}

// A start after a crash: 10,000 entries of a session's journal (one sale each, every recipe in turn, on the days
// of 2024) read from its bytes and replayed on the large business, made untimed for each iteration.
void BM_ReplayJournal(benchmark::State& state) {
    constexpr int entries = 10000;
    QByteArray journal = journalHeader({});
    for (int i = 0; i < entries; ++i)
        journal +=
            journalOperation(journalEntry(JournalOp::RecordSale, i % 2000, QDate(2024, 1, 1).addDays(i % 366), 1));
    const QByteArray bytes = serializeDatenbestand(business(state));
    replayEachIteration(state, bytes, journal, entries);
}
BENCHMARK(BM_ReplayJournal)->Apply(atBothSizes)->Unit(benchmark::kMillisecond);

// A long session on a business with many sales records per recipe: 20 recipes of N records each (the first
// argument), one per day from 1 January 1970 on, and a journal of E sales (the second), every recipe in turn, on days
// spread over those and a quarter as many after (one sale in five on a day the recipe has no record of yet). Reading
// and replaying it on a fresh copy made untimed; the time for each sale should not grow with N.
void BM_ReplayJournalManySalesPerRecipe(benchmark::State& state) {
    constexpr int recipes = 20;
    const auto records = static_cast<int>(state.range(0));
    const auto entries = static_cast<int>(state.range(1));
    const QDate first(1970, 1, 1);
    Datenbestand daten;
    for (int r = 0; r < recipes; ++r) {
        TRezeptRec* rezept = daten.AddRezept();
        rezept->name = QStringLiteral("Gericht %1").arg(r);
        rezept->portionen = 4;
        rezept->vkbrutto = 9.5 + r;
        rezept->verkaeufe.Reserve(static_cast<std::uint32_t>(records));
        for (int d = 0; d < records; ++d) {
            const QDate day = first.addDays(d);
            TVerkaufRec* verkauf = rezept->verkaeufe.Add();
            verkauf->jahr = static_cast<std::uint16_t>(day.year());
            verkauf->monat = static_cast<std::uint16_t>(day.month());
            verkauf->tag = static_cast<std::uint16_t>(day.day());
            verkauf->portionen = 3;
        }
    }
    const int days = records + records / 4;
    QByteArray journal = journalHeader({});
    for (int i = 0; i < entries; ++i)
        journal += journalOperation(
            journalEntry(JournalOp::RecordSale, i % recipes, first.addDays((i * 7919LL) % days), 1 + i % 5));
    const QByteArray bytes = serializeDatenbestand(daten);
    replayEachIteration(state, bytes, journal, entries);
}
BENCHMARK(BM_ReplayJournalManySalesPerRecipe)
    ->Args({2000, 200000})
    ->Args({20000, 200000})
    ->Unit(benchmark::kMillisecond);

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
                table = auswertungsTabelle(businessAt(1), evaluationStart, evaluationEnd, k, simulation, locale());
                fast = std::min(fast, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            const auto t1 = Clock::now();
            const auto naive =
                naiveEvaluationCells(businessAt(1), evaluationStart, evaluationEnd, k, simulation, locale());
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
