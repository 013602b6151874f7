#pragma once

#include <QApplication>
#include <QTranslator>

#include <functional>
#include <utility>

namespace tw {

// The application object, with Qt's own texts (file dialogs, printer set-up) in German where their translations
// are installed. An error that a command does not handle itself ends that command and is passed to the error
// handler (the main window shows it in the box titled "Tellerwerk"); the program goes on.
class TellerwerkApplication final : public QApplication {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TellerwerkApplication)

public:
    using ErrorHandler = std::function<void(const QString& message)>;

    TellerwerkApplication(int& argc, char** argv);

    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator qtTexts_;
    ErrorHandler errorHandler_;
};

} // namespace tw
