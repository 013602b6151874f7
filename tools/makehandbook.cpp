// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the handbook (Markdown) into the web page the program's "Hilfe" → "Handbuch" opens; its pictures are
// copied beside it by the build.
//
//     tellerwerk-makehandbook HANDBUCH.md HANDBUCH.html

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>

namespace {

// The anchor a heading's links use, as Markdown on the web spells it: lower case, without punctuation, a hyphen for
// each space ("CSV-Dateien: Zutaten einlesen" → "csv-dateien-zutaten-einlesen").
QString anchorOf(const QString& heading) {
    QString anchor = heading.toLower();
    static const QRegularExpression punctuation(QStringLiteral("[^\\w\\- ]"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    anchor.remove(punctuation);
    return anchor.replace(QLatin1Char(' '), QLatin1Char('-'));
}

// Every heading gets its anchor, so that the links between chapters lead somewhere.
void nameHeadings(QTextDocument& handbook) {
    for (QTextBlock block = handbook.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text().isEmpty())
            continue;
        QTextCursor heading(block);
        heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat named;
        named.setAnchor(true);
        named.setAnchorNames({anchorOf(block.text())});
        heading.mergeCharFormat(named);
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream errors(stderr);
    if (arguments.size() != 3) {
        errors << "Aufruf: tellerwerk-makehandbook HANDBUCH.md HANDBUCH.html\n";
        return 2;
    }
    QFile source(arguments.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        errors << "Nicht lesbar: " << arguments.at(1) << '\n';
        return 2;
    }
    QTextDocument handbook;
    handbook.setMarkdown(QString::fromUtf8(source.readAll()), QTextDocument::MarkdownDialectGitHub);
    nameHeadings(handbook);
    handbook.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Tellerwerk – Handbuch"));
    QSaveFile page(arguments.at(2));
    if (!page.open(QIODevice::WriteOnly) || page.write(handbook.toHtml().toUtf8()) < 0 || !page.commit()) {
        errors << "Nicht schreibbar: " << arguments.at(2) << '\n';
        return 2;
    }
    return 0;
}
