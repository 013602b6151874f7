#pragma once

#include "core/datenbestand.h"

#include <QString>

namespace tw::cli {

// Reads the whole data file into `daten`; a missing, unreadable or damaged file is a CliError.
void loadDataFile(Datenbestand& daten, const QString& path);

// Rewrites the data file through a temporary file, so a failed write (a CliError) leaves the old file whole.
void saveDataFile(const Datenbestand& daten, const QString& path);

} // namespace tw::cli
