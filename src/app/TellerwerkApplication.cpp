#include "app/TellerwerkApplication.h"

#include <exception>

namespace tw {

TellerwerkApplication::TellerwerkApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tellerwerk"));
}

bool TellerwerkApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (errorHandler_)
            errorHandler_(QString::fromLocal8Bit(error.what()));
        return false;
    }
}

} // namespace tw
