// SPDX-License-Identifier: GPL-3.0-or-later
// The window program as one whole process, for the benchmarks of start and closing. It starts as `tellerwerk`
// does, with the data file named on its command line or from the working copy, and prints the moment its window has
// shown the data and the event loop has gone idle as "shown NS" (nanoseconds of the system's steady clock, which
// every process shares). With --sale it then records one sale on the sales tab and waits until idle again; with
// --close it then closes the window as the user does, printing "closing NS" first, and ends as the program ends;
// without it, it ends at once, as only the start is measured.
//
//     tellerwerk_window_process [--sale] [--close] [FILE]

#include "ui/benchwindow.h"
#include "ui/kit/ReportListView.h"
#include "ui/shell/TellerwerkApplication.h"

#include <QAbstractEventDispatcher>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

void stamp(const char* moment) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %lld\n", moment,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}

void recordSale(tw::TMainForm& form) {
    form.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(tw::TMainForm::Verkaeufe);
    if (!form.findChild<tw::ReportListView*>(QStringLiteral("ListView3"))->selectRowWithNr(7)) {
        std::fputs("tellerwerk_window_process: no recipe to sell\n", stderr);
        std::_Exit(1);
    }
    form.findChild<QPushButton*>(QStringLiteral("VerkaufBtn"))->click();
}

} // namespace

int main(int argc, char** argv) {
    tw::TellerwerkApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool sale = arguments.removeAll(QStringLiteral("--sale")) > 0;
    const bool close = arguments.removeAll(QStringLiteral("--close")) > 0;
    const std::unique_ptr<tw::TMainForm> form = tw::bench::createWindow(arguments);

    // Each step runs once the event loop has nothing left to do and is about to wait.
    QList<std::function<void()>> steps;
    steps << [] { stamp("shown"); };
    if (sale)
        steps << [&form] { recordSale(*form); };
    if (close)
        steps << [&form] {
            stamp("closing");
            form->close();
        };
    else
        steps << [] { std::_Exit(0); };
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app, [&steps] {
        if (!steps.isEmpty())
            QTimer::singleShot(0, steps.takeFirst());
    });
    form->show();
    return app.exec();
}
