// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/betrieb.h"
#include "engine/model/datenbestand.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace tw::cli {

// Reads the whole data file into `daten`; a missing, unreadable, refused or damaged file is a CliError.
void loadDataFile(Datenbestand& daten, const QString& path);

// Reads the data file, carries out `change` on it and writes it back through a temporary file, so a failed write
// (a CliError naming the system's reason) leaves the old file whole. A refused change is a CliError with its
// reason and writes nothing. The file's lock is held from reading to writing, so that two commands changing the
// same file at once both land; a lock that another holds or that cannot be made is a CliError that names it.
void changeDataFile(const QString& path, const std::function<Change(Betrieb&)>& change);

// The bytes of a file the command reads (a CSV file, a till's sales); one that cannot be read is a CliError.
QByteArray readInputFile(const QString& path);

// An output file must not be the data file it is made from, the working copy or another of the program's own files
// (`outputRefusal`), which writing it would destroy: a CliError then.
void expectOtherThanDataFile(const QString& output, const QString& dataPath);

} // namespace tw::cli
