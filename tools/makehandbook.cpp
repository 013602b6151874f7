// Turns the handbook (Markdown) into the web page the program's "Hilfe" → "Handbuch" opens; its pictures are
// copied beside it by the build.
//
//     tellerwerk-makehandbook HANDBUCH.md HANDBUCH.html

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>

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
    handbook.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Tellerwerk – Handbuch"));
    QSaveFile page(arguments.at(2));
    if (!page.open(QIODevice::WriteOnly) || page.write(handbook.toHtml().toUtf8()) < 0 || !page.commit()) {
        errors << "Nicht schreibbar: " << arguments.at(2) << '\n';
        return 2;
    }
    return 0;
}
