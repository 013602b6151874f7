#include "cli/datafiles.h"

#include "cli/clierror.h"
#include "core/datafile.h"

#include <QDir>

namespace tw::cli {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

void loadDataFile(Datenbestand& daten, const QString& path) {
    const FileResult result = LoadOptionsFile(daten, path);
    switch (result.status) {
    case FileResult::Status::Ok:
        return;
    case FileResult::Status::NotOpened:
        throw CliError{QStringLiteral("Die Datei „%1“ konnte nicht geöffnet werden.").arg(shown(path))};
    case FileResult::Status::Failed:
        break;
    }
    throw CliError{QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden; sie ist unvollständig oder beschädigt.")
                       .arg(shown(path))};
}

void saveDataFile(const Datenbestand& daten, const QString& path) {
    if (!SaveOptionsFile(daten, path).ok())
        throw CliError{QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(shown(path))};
}

} // namespace tw::cli
