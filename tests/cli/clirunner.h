// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace tw::testing {

// What one run of the built tellerwerk-cli gave.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built tool with the arguments; `childSetup` runs in the child before the tool starts.
CliResult runTool(const QStringList& arguments,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                  const std::function<void()>& childSetup = {});

// The environment of the test with LC_ALL set, so the tool's default locale is `localeName`.
QProcessEnvironment environmentWithLocale(const QString& localeName);

// Writes `daten` as a data file named `name` in `dir` with the engine and returns its path.
QString writeDataFile(const Datenbestand& daten, const QTemporaryDir& dir,
                      const QString& name = QStringLiteral("daten.zat"));

// Reads a data file back with the engine; the test fails when it does not read.
void readDataFile(Datenbestand& daten, const QString& path);

QByteArray fileBytes(const QString& path);

// The rows of an exported CSV file (captions first), each field without its quotes. Enough for files whose
// cells hold no ";".
QList<QStringList> csvRows(const QString& path);

// The recipe costing example: group 0 with VAT 19 and target ratio 30, a recipe of 2 portions at 9.90 gross
// with two lines (250 of an ingredient bought at 10.00 for 1000 with 25 % weight loss, and 1 of one bought at
// 4.99 for 6), followed by a recipe without lines.
void fillCostingExample(Datenbestand& daten);

} // namespace tw::testing
