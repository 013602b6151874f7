// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/benchwindow.h"

#include <QDialog>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

namespace tw::bench {

namespace {

// Builds the main window with a Dialogs implementation whose overrides end the process, so a
// benchmark can neither hang waiting for an answer nor time a dialog. createWindow hands a
// NoDialogs to the form, and a request made through it ends in unexpected, which prints the text
// and aborts. Because unexpected never returns, the overrides with a result type need no return
// statement.
[[noreturn]] void unexpected(const QString& what) {
    std::fprintf(stderr, "benchmark stopped, the window asked: %s\n", qPrintable(what));
    std::abort();
}

// Stops the run at the first message or dialog.
class NoDialogs final : public Dialogs {
public:
    Answer question(QWidget*, Icon, const QString& title, const QString& text, Answer) override {
        unexpected(title + QLatin1Char(' ') + text);
    }
    int choose(QWidget*, Icon, const QString& title, const QString& text, const QStringList&, int) override {
        unexpected(title + QLatin1Char(' ') + text);
    }
    void message(QWidget*, Icon, const QString& title, const QString& text) override {
        unexpected(title + QLatin1Char(' ') + text);
    }
    QString openFileName(QWidget*, const FileDialog& dialog) override { unexpected(dialog.filter); }
    QString saveFileName(QWidget*, const FileDialog& dialog) override { unexpected(dialog.filter); }
    bool printerSetup(QWidget*, QPrinter&) override { unexpected(QStringLiteral("printer set-up")); }
    int exec(QDialog& dialog) override { unexpected(dialog.windowTitle()); }
    bool showDocument(const QString& path) override { unexpected(path); }
};

} // namespace

std::unique_ptr<TMainForm> createWindow(const QStringList& arguments) {
    // The locale is fixed, so the window does not depend on the language settings of the machine
    // that runs the benchmark.
    return std::make_unique<TMainForm>(std::make_unique<NoDialogs>(), arguments,
                                       QLocale(QLocale::German, QLocale::Germany));
}

} // namespace tw::bench
