// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

namespace tw::testing {

// The text of every page of a PDF file as pdftotext reads it (keeping the layout), each page ending in a form feed.
inline QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + pdftotext.errorString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace tw::testing
