// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include "engine/storage/datafile.h"
#include "support/testdata.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace tw::testing {

// Runs the built tool as a child process and prepares or reads back the files it works on. Tests
// fill a Datenbestand, write it with writeDataFile, hand the path to runTool and then check the
// output, the raw bytes or the parsed CSV rows. The helpers record failures with EXPECT, since
// ASSERT cannot be used in functions that return a value; they return even after a failure and the
// test goes on.
CliResult runTool(const QStringList& arguments, const QProcessEnvironment& environment,
                  const std::function<void()>& childSetup) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(QStringLiteral(TW_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << "tellerwerk-cli did not finish";
    // The exit code means nothing after a crash, so a crash is reported here before a test
    // compares the code.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QProcessEnvironment environmentWithLocale(const QString& localeName) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), localeName);
    return environment;
}

QString writeDataFile(const Datenbestand& daten, const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(SaveOptionsFile(daten, path).ok());
    return path;
}

void readDataFile(Datenbestand& daten, const QString& path) {
    const FileResult result = LoadOptionsFile(daten, path);
    EXPECT_TRUE(result.ok()) << result.message.toStdString();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QList<QStringList> csvRows(const QString& path) {
    QString text = QString::fromUtf8(fileBytes(path));
    // A mark left in the text would stand before the first quote; the cut below would then remove
    // the mark and leave the quote in the first caption.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<QStringList> rows;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList fields;
        for (const QString& field : line.split(QLatin1Char(';')))
            fields.append(field.mid(1, field.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")));
        rows.append(fields);
    }
    return rows;
}

void fillCostingExample(Datenbestand& daten) {
    daten.gruppen.SetGruppeMwst(0, 19);
    daten.gruppen.SetGruppeWE(0, 30);
    addZutat(daten, QStringLiteral("Rinderfilet"), 10.00, 1000, QStringLiteral("g"));
    addZutat(daten, QStringLiteral("Rotwein"), 4.99, 6, QStringLiteral("Fl."));
    const int filet = addRezept(daten, QStringLiteral("Filet in Rotwein"), 2, 9.90, 0);
    // Lines name their recipe and ingredient by position, so the order of the calls matters. Here
    // 250 / 0.75 = 333.33 g are bought at 0.01 per g, which costs 3.33.
    addZeile(daten, filet, 0, 250, 25);
    addZeile(daten, filet, 1, 1, 0);
    addRezept(daten, QStringLiteral("Wasser"), 1, 2.00, 20);
}

} // namespace tw::testing
