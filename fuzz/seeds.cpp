// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the fuzz targets: a few small valid inputs each, made by the engine itself where it
// writes the format (data files, exported CSV) and by hand in the documented forms elsewhere.
//
//     build-fuzz/fuzz/tw_fuzz_seeds fuzz/corpus
//
// The output was checked in as the first corpora; the long campaign (fuzz.sh --long) has replaced them by its
// minimised corpora, which cover these seeds. Run it again only when a format changes; its seeds join the corpus.

#include "engine/business/betrieb.h"
#include "engine/catalogue/lists.h"
#include "engine/csv/csvexport.h"
#include "engine/storage/datafile.h"
#include "engine/storage/filechecksum.h"
#include "engine/storage/journal.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstring>
#include <limits>
#include <numeric>
#include <random>

namespace {

using namespace tw;

void write(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// A small business: two ingredients, a recipe with two lines and a sale, renamed and unnamed groups.
void fillSmallBusiness(Datenbestand& daten) {
    TZutatRec* mehl = daten.zutats.Add();
    mehl->name = QStringLiteral("Mehl");
    mehl->lieferant = QStringLiteral("Müller");
    mehl->gruppe = QStringLiteral("Backwaren");
    mehl->preisjeeinheit = QStringLiteral("0,8");
    mehl->preis = 8;
    mehl->menge = 10;
    mehl->einheit = QStringLiteral("kg");
    TZutatRec* butter = daten.zutats.Add();
    butter->name = QStringLiteral("Butter \"Süß\"");
    butter->preis = 2.49;
    butter->menge = 0.25;
    butter->einheit = QStringLiteral("kg");

    TRezeptRec* kuchen = daten.AddRezept();
    kuchen->name = QStringLiteral("Apfelkuchen");
    kuchen->beschreibung = QStringLiteral("Teig kneten.\r\nÄpfel schälen.");
    kuchen->bilddatei = QStringLiteral("C:\\Bilder\\kuchen.jpg");
    kuchen->portionen = 12;
    kuchen->vkbrutto = 3.5;
    kuchen->gruppe = 7;
    TRezeptZeileRec* zeile = kuchen->zeilen.Add();
    zeile->zutatnr = 0;
    zeile->menge = 0.5;
    zeile = kuchen->zeilen.Add();
    zeile->zutatnr = 1;
    zeile->menge = 0.2;
    zeile->gewichtsverlust = 5;
    TVerkaufRec* verkauf = kuchen->verkaeufe.Add();
    verkauf->jahr = 2024;
    verkauf->monat = 3;
    verkauf->tag = 5;
    verkauf->portionen = 12;
    verkauf->umsatznetto = 39.25;
    verkauf->umsatzbrutto = 42;
    verkauf->wareneinsatz = 5.1;
    verkauf->wequote = 12.99;
    verkauf->db = 34.15;

    daten.gruppen.SetGruppe(0, QStringLiteral("Suppen & Eintöpfe"));
    daten.gruppen.SetGruppe(3, QString());
    daten.gruppen.SetGruppeMwst(0, 7);
    daten.gruppen.SetGruppeWE(21, 27.5);
}

void dataFiles(const QString& folder) {
    const Datenbestand leer;
    write(folder, QStringLiteral("leer.zat"), serializeDatenbestand(leer));
    Datenbestand klein;
    fillSmallBusiness(klein);
    write(folder, QStringLiteral("klein.zat"), serializeDatenbestand(klein));
    // With an extension block: a section of the kind the target knows, one it does not know, an empty one.
    klein.extensions.put(SectionTag("EVEN"), "1234");
    klein.extensions.put(SectionTag("LATR"), "Daten einer späteren Version");
    klein.extensions.put(SectionTag("ZERO"), {});
    write(folder, QStringLiteral("erweitert.zat"), serializeDatenbestand(klein));
}

void csvFiles(const QString& folder) {
    // What "Exportieren" writes of the ingredient list: UTF-8 with a byte-order mark, quoted fields, CR LF.
    Datenbestand klein;
    fillSmallBusiness(klein);
    const TextTable zutaten = zutatenTabelle(klein, QLocale(QLocale::German, QLocale::Germany));
    QList<int> order(zutaten.rows.size());
    std::iota(order.begin(), order.end(), 0);
    write(folder, QStringLiteral("export.csv"), csvText(zutaten, order));

    // Example lines in Windows-1252: a header, quotes, a backslash escape, a short line, an empty line.
    write(folder, QStringLiteral("beispiel.csv"),
          "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\n"
          "Mehl;M\xFCller;Backwaren;0,8;8;10;kg\r\n"
          "\"M\xFCller \"\"Hof\"\"\";x;y;;8.00;1,5E-6;St\xFC"
          "ck;7\n"
          "\n"
          "\"Mehl; fein\";x\n"
          "Zwei\\nWorte;C:\\Daten\\x;;;-3,25;+7\n"
          "Mehl");

    // Excel's "Unicode-Text": UTF-16 LE with its byte-order mark, tabs between the fields, CR LF.
    const QString unicodeText = QStringLiteral("Name\tLieferant\tGesamtpreis\r\nM\u00FCller\t'=x\t8,5\r\n");
    QByteArray utf16("\xFF\xFE");
    for (const QChar ch : unicodeText) {
        utf16 += static_cast<char>(ch.unicode() & 0xFF);
        utf16 += static_cast<char>(ch.unicode() >> 8);
    }
    write(folder, QStringLiteral("unicode-text.txt"), utf16);

    // Lines that end in a lone CR, and fields with the apostrophe an export puts before a formula.
    write(folder, QStringLiteral("nur-cr.csv"), "Name;Lieferant\r'=HYPERLINK(\"x\");''@y\r\r'-5;'abc");
}

void numberTexts(const QString& folder) {
    const char* const texts[] = {"12,5",   "  -3,25 ", "+7",      "1,5E-6",          "12.5",       ",5",
                                 "1E-400", "0,0000",   "9,99995", "123456789012345", "2147483648", "-1.5e+300"};
    int i = 0;
    for (const char* text : texts)
        write(folder, QStringLiteral("zahl%1.txt").arg(i++, 2, 10, QLatin1Char('0')), QByteArray(text));
    // Inputs whose first 8 bytes are a double that is not finite: a NaN and minus infinity, written as 0.
    const auto bitsOf = [](double value) {
        QByteArray bytes(sizeof value, Qt::Uninitialized);
        std::memcpy(bytes.data(), &value, sizeof value);
        return bytes;
    };
    write(folder, QStringLiteral("nan.bin"), bitsOf(std::numeric_limits<double>::quiet_NaN()));
    write(folder, QStringLiteral("minusinf.bin"), bitsOf(-std::numeric_limits<double>::infinity()) + '3');
}

// The sorting target reads its table from arbitrary bytes; a few deterministic ones of different sizes.
void sortingInputs(const QString& folder) {
    std::mt19937 random(4711);
    for (const int size : {16, 200, 1000}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& b : bytes)
            b = static_cast<char>(random() & 0xFF);
        write(folder, QStringLiteral("tabelle%1.bin").arg(size), bytes);
    }
}

// Journals as the window writes them: a header naming a working copy, then the operations of a session on the
// small business, one torn at its end, one with the record that announces a rewrite.
void journals(const QString& folder) {
    Datenbestand klein;
    fillSmallBusiness(klein);
    const QByteArray workingCopy = serializeDatenbestand(klein);
    const JournalBase base{workingCopy.size(), 1735603200123456789, 2049, 131077,
                           QByteArray(FileChecksum::bytes, '\x5a')};
    Betrieb betrieb;
    betrieb.replaceWith(klein);
    const QLocale german(QLocale::German, QLocale::Germany);
    betrieb.run(RecordSale{0, QDate(2024, 3, 6), 3});
    betrieb.run(
        AddIngredient{{QStringLiteral("Zucker"), QStringLiteral("Hof"), {}, QStringLiteral("kg"), 2.5, 3.75}, german});
    betrieb.run(ImportIngredients{"Salz;;;;0,5;1;kg\r\nPfeffer;;;;9;0,1;kg\r\n", false, german});
    betrieb.run(SetGroupName{2, QStringLiteral("Eis")});
    betrieb.undo();
    betrieb.markSaved();
    betrieb.redo();
    betrieb.run(DeleteSales{0, {0}});
    betrieb.run(DeleteIngredient{2});
    QByteArray session = journalHeader(base);
    for (const QByteArray& entry : betrieb.takeJournalEntries())
        session += journalOperation(entry);
    write(folder, QStringLiteral("sitzung.journal"), session);
    write(folder, QStringLiteral("abgerissen.journal"), session.chopped(3));
    write(folder, QStringLiteral("leer.journal"), journalHeader({1642, 0, 0, 0, {}}));
    const QByteArray rewritten =
        session + journalCompaction({workingCopy.size(), 0, 0, 0, QByteArray(FileChecksum::bytes, '\x33')});
    write(folder, QStringLiteral("umgeschrieben.journal"), rewritten);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    dataFiles(corpus + QStringLiteral("/fuzz_datafile"));
    csvFiles(corpus + QStringLiteral("/fuzz_csvimport"));
    numberTexts(corpus + QStringLiteral("/fuzz_numbertext"));
    sortingInputs(corpus + QStringLiteral("/fuzz_sorting"));
    journals(corpus + QStringLiteral("/fuzz_journal"));
    return 0;
}
