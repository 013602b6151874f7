// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/headless.h"
#include "ui/benchwindow.h"
#include "ui/kit/ReportListView.h"
#include "ui/shell/TellerwerkApplication.h"

#include <QPushButton>
#include <QTabWidget>

#include <QFile>

#include <cstdio>

namespace {

// The largest resident memory the program has had so far, in KiB: the high-water mark of its address space.
// getrusage's ru_maxrss would also count the copy of the starting process that the fork made before the exec.
long peakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).simplified().split(' ').constFirst().toLong();
    }
    return -1;
}

void showTab(tw::TMainForm& form, tw::TMainForm::Tab tab) {
    form.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(tab);
    QApplication::processEvents();
}

} // namespace

// A user's first minutes with a data file, in a process of their own: the program starts with the file named on
// the command line and shows it, records a sale (which writes the working copy) and shows the evaluation. Prints
// the peak resident memory in KiB once the window shows the data and at the end: "<shown> <end>".
int main(int argc, char** argv) {
    const tw::testing::HeadlessEnvironment headless;
    tw::TellerwerkApplication app(argc, argv);
    const std::unique_ptr<tw::TMainForm> form = tw::bench::createWindow(app.arguments().mid(1));
    form->resize(1200, 800);
    form->show();
    QApplication::processEvents();
    const long shown = peakKiB();

    showTab(*form, tw::TMainForm::Verkaeufe);
    if (form->findChild<tw::ReportListView*>(QStringLiteral("ListView3"))->selectRowWithNr(7)) {
        form->findChild<QPushButton*>(QStringLiteral("VerkaufBtn"))->click();
        QApplication::processEvents();
    }
    showTab(*form, tw::TMainForm::Auswertung);
    std::printf("%ld %ld\n", shown, peakKiB());
    return 0;
}
