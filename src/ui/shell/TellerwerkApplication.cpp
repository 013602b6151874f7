// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/TellerwerkApplication.h"

#include <QDirIterator>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <vector>

namespace tw {

namespace {

// The program's icon in each size of the hicolor theme that the resources hold.
QIcon applicationIcon() {
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons/hicolor"), {QStringLiteral("tellerwerk.png")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext())
        icon.addFile(pictures.next());
    return icon;
}

// Qt fills large areas and converts and scales images on the worker threads of the global pool and waits for them.
// A worker that cannot be made, as its stack is address space the process may not have, leaves it waiting for ever.
// So the pool keeps the workers that it may have, with small stacks, made at start and never ended.
constexpr int wantedWorkers = 4;
constexpr uint workerStackSize = 1024 * 1024;

// How many threads with the workers' stacks can run at the same time, up to `wanted`.
int workersThatCanRun(int wanted) {
    QSemaphore done;
    std::vector<std::unique_ptr<QThread>> threads;
    while (static_cast<int>(threads.size()) < wanted) {
        std::unique_ptr<QThread> thread(QThread::create([&done] { done.acquire(); }));
        thread->setStackSize(workerStackSize);
        thread->start();
        // A thread that could not be made is neither running nor finished.
        if (!thread->isRunning() && !thread->isFinished())
            break;
        threads.push_back(std::move(thread));
    }
    done.release(static_cast<int>(threads.size()));
    for (const std::unique_ptr<QThread>& thread : threads)
        thread->wait();
    return static_cast<int>(threads.size());
}

// Makes the pool's workers now: each waits until all have started, so the pool cannot hand two tasks to one.
void startWorkers(QThreadPool& pool, int count) {
    const auto started = std::make_shared<QSemaphore>();
    const auto go = std::make_shared<QSemaphore>();
    for (int i = 0; i < count; ++i) {
        pool.start([started, go] {
            started->release();
            go->acquire();
        });
    }
    started->acquire(count);
    go->release(count);
}

// Gives the global pool the workers it may have; the German reason when not even one can be made.
QString startPaintingWorkers() {
    const int workers = workersThatCanRun(wantedWorkers);
    if (workers == 0)
        return QStringLiteral(
            "Tellerwerk kann nicht starten: Das System lässt keinen weiteren Thread zu, meist weil der "
            "Arbeitsspeicher nicht ausreicht.");
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setStackSize(workerStackSize);
    pool.setExpiryTimeout(-1);
    pool.setMaxThreadCount(workers);
    startWorkers(pool, workers);
    return {};
}

} // namespace

TellerwerkApplication::TellerwerkApplication(int& argc, char** argv)
    : QApplication(argc, argv), startFailure_(startPaintingWorkers()) {
    setApplicationName(QStringLiteral("Tellerwerk"));
    setDesktopFileName(QStringLiteral("tellerwerk"));
    setWindowIcon(applicationIcon());
    if (qtTexts_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
}

} // namespace tw
