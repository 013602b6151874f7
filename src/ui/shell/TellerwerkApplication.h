#pragma once

#include <QApplication>
#include <QTranslator>

namespace tw {

// The application object: the program's icon on the window and every dialog, the desktop entry it belongs to, and
// Qt's own texts (file dialogs, printer set-up) in German where their translations are installed.
class TellerwerkApplication final : public QApplication {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TellerwerkApplication)

public:
    TellerwerkApplication(int& argc, char** argv);

private:
    QTranslator qtTexts_;
};

} // namespace tw
