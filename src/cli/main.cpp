#include "cli/dispatch.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tellerwerk-cli"));
    return tw::cli::runCli(QCoreApplication::arguments().mid(1));
}
