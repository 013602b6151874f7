// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

namespace tw {

// The application object: the program's icon on the window and every dialog, the desktop entry it belongs to, Qt's
// own texts (file dialogs, printer set-up) in German where their translations are installed, and the worker threads
// that Qt paints with, made at start.
class TellerwerkApplication final : public QApplication {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TellerwerkApplication)

public:
    TellerwerkApplication(int& argc, char** argv);

    // Why the program cannot run (German), or empty when it can.
    const QString& startFailure() const { return startFailure_; }

private:
    QTranslator qtTexts_;
    QString startFailure_;
};

} // namespace tw
