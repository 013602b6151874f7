// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirunner.h"

#include "engine/sales/evaluation.h"
#include "support/testdata.h"

#include <QDate>
#include <QProcess>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// The output of a poppler tool run on a file, e.g. the PDF's text or its document information.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // Waits up to a minute. The call also returns false when the tool can't be started, so the
    // poppler tools must be installed and on the search path.
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
    // Decoded as UTF-8 because the tests look for umlauts in titles and labels.
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& path) {
    // With -layout the text keeps its place on the page, so the cells of a row stay on one line;
    // the last "-" sends the text to standard output instead of a file.
    return popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QString pdfInfo(const QString& path) {
    return popplerOutput(QStringLiteral("pdfinfo"), {path});
}

// The costing example with a sale of each recipe today, printed into a PDF beside the data file.
class CliPrint : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbestand daten;
        fillCostingExample(daten);
        // addVerkauf returns the new sale, whose gross revenue is set here by hand; the sales list
        // test looks for it as "9,90". Both sales are dated today so that they fall in the current
        // year, which the diagram's period starts with.
        addVerkauf(daten, 0, today.year(), today.month(), today.day(), 3).umsatzbrutto = 9.90;
        addVerkauf(daten, 1, today.year(), today.month(), today.day(), 4);
        path = writeDataFile(daten, dir);
    }

    // The printer wraps cell texts at the column's width, and the lists' columns are narrow on A4: the tests look
    // for cells short enough to stay whole.

    // Prints into `pdf` in the German locale; the test fails unless the tool succeeds silently.
    QString print(const QString& what, const QStringList& options) {
        // Every call writes to the same path, so pdfInfo(pdf) after it describes the latest
        // printout only. Options follow the fixed arguments.
        const CliResult result = runTool(QStringList{QStringLiteral("print"), what, path, QStringLiteral("--pdf"), pdf,
                                                     QStringLiteral("--locale"), QStringLiteral("de_DE")} +
                                         options);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        return pdfText(pdf);
    }

    // The heading is the title, a space and the day, as in "Rezepte 05.03.2024". The title in the
    // PDF's document information is checked separately, as it carries no such date.
    QString titleLine(const QString& title) const {
        return title + QLatin1Char(' ') + today.toString(QStringLiteral("dd.MM.yyyy"));
    }

    // Read once for each test, so the sales and the expected headings share one day.
    QDate today = QDate::currentDate();
    QTemporaryDir dir;
    QString path;
    // The initialiser uses dir, so dir has to stay declared above pdf: members are initialised in
    // the order of their declaration.
    QString pdf = dir.filePath(QStringLiteral("ausdruck.pdf"));
};

// The cells looked for show that the list has content and not only its heading.
TEST_F(CliPrint, EachListIsPrintedUnderItsTabsTitleWithTodaysDate) {
    struct Case {
        const char* list;
        const char* title;
        const char* cell;
    };
    const Case cases[] = {
        {"ingredients", "Zutaten", "4,9900"}, {"recipes", "Rezepte", "2,0825"},
        {"sales", "Abverkäufe", "9,90"},      {"evaluation", "Auswertung", "Jan."},
        {"menu", "Menü-Analyse", "Renner"},   {"margin", "DB-Abweichung", "Alle Speisen"},
    };
    for (const Case& c : cases) {
        const QString text = print(QLatin1String(c.list), {});
        // Titles contain umlauts and are decoded as UTF-8; the list names and cells are plain
        // ASCII, for which QLatin1String is enough.
        EXPECT_TRUE(text.contains(titleLine(QString::fromUtf8(c.title)))) << c.list << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.cell))) << c.list << "\n" << text.toStdString();
        const QString info = pdfInfo(pdf);
        // The spaces are the padding pdfinfo puts after its label and belong to the text compared.
        EXPECT_TRUE(info.contains(QStringLiteral("Title:           ") + QString::fromUtf8(c.title)))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    }
}

TEST_F(CliPrint, ListRowsArePrintedInTheOrderTheSortOptionsGive) {
    // The total prices of Rinderfilet (10,0000) and Rotwein (4,9900) show the order of their rows.
    const QString started = print(QStringLiteral("ingredients"), {});
    // Compares positions in the extracted text: the row printed higher up has the smaller index.
    EXPECT_LT(started.indexOf(QStringLiteral("10,0000")), started.indexOf(QStringLiteral("4,9900")));
    // --sort 0 reverses the order seen without options: the wine now comes before the fillet.
    const QString sorted = print(QStringLiteral("ingredients"), {QStringLiteral("--sort"), QStringLiteral("0")});
    EXPECT_GT(sorted.indexOf(QStringLiteral("10,0000")), sorted.indexOf(QStringLiteral("4,9900")));
}

TEST_F(CliPrint, DiagramShowsTheChosenRowAndKeyFigureUnderItsJobTitle) {
    // Row and figure are given by number; here both are 1, which must select the row "Alle
    // Speisen" and the figure "Umsatz brutto".
    const QString text = print(QStringLiteral("diagram"), {QStringLiteral("--row"), QStringLiteral("1"),
                                                           QStringLiteral("--figure"), QStringLiteral("1")});
    EXPECT_TRUE(text.contains(QStringLiteral("Umsatz brutto Gruppe: Alle Speisen"))) << text.toStdString();
    // The period starts on 1 January of the current year, so the expected text is built from today
    // instead of being fixed.
    EXPECT_TRUE(text.contains(QStringLiteral("Umsatz brutto · 01.01.%1").arg(today.year()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" · Originaldaten"))) << text.toStdString();
    // The month of today's sales has to appear in the diagram by name.
    EXPECT_TRUE(text.contains(monatsname(today.month()))) << text.toStdString();
    EXPECT_TRUE(pdfInfo(pdf).contains(QStringLiteral("Title:           Diagramm")));
}

TEST_F(CliPrint, MenuChartShowsTheClassesUnderItsJobTitle) {
    // --simulate is given without any changed setting, and the printout then says "aktuelle
    // Einstellungen". All four class names are expected although the data holds just two recipes,
    // so the names can't depend on each class having a dish.
    const QString text = print(QStringLiteral("menu-chart"), {QStringLiteral("--simulate")});
    for (const char* shown : {"Menü-Analyse", "Renner", "Arbeitspferd", "Rätsel", "Verlierer", "Portionen",
                              "DB pro Portion", " · aktuelle Einstellungen"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
    EXPECT_TRUE(pdfInfo(pdf).contains(QStringLiteral("Title:           Menü-Analyse")));
}

TEST_F(CliPrint, RecipeEditorPrintoutsShowTheStoredRecipeWithAllSixColumns) {
    // Recipe 0 is "Filet in Rotwein", written for two portions. Its costs are given for one
    // portion while its ingredients are listed for both.
    const QString calculation = print(QStringLiteral("calculation"), {QStringLiteral("--recipe"), QStringLiteral("0")});
    for (const char* expected : {"Einkaufspreis pro Portion: 2,08", "Tatsächlicher Verkaufspreis brutto: 9,90",
                                 "Zutaten für 2 Portionen:", "Rinderfilet", "Gewichtsverlust"})
        EXPECT_TRUE(calculation.contains(QString::fromUtf8(expected))) << expected << "\n" << calculation.toStdString();
    EXPECT_TRUE(calculation.contains(titleLine(QStringLiteral("Filet in Rotwein")))) << calculation.toStdString();

    const QString recipe = print(QStringLiteral("recipe"), {QStringLiteral("--recipe"), QStringLiteral("0")});
    for (const char* expected : {"Verkaufspreis brutto: 9,90", "Zutaten für 2 Portionen:", "Rotwein"})
        EXPECT_TRUE(recipe.contains(QString::fromUtf8(expected))) << expected << "\n" << recipe.toStdString();
    // The recipe printout shares the selling price and the ingredients with the calculation but
    // must leave out the cost of goods.
    EXPECT_FALSE(recipe.contains(QStringLiteral("Einkaufspreis pro Portion")));
    EXPECT_TRUE(recipe.contains(titleLine(QStringLiteral("Filet in Rotwein"))));
}

TEST_F(CliPrint, WithPortionsTheScalingDialogsPrintoutIsPrinted) {
    // Ten portions are five times the stored recipe. The cost of 20,80 is ten times the 2,08 of
    // one portion. Of the quantities, 1666,6667 is 1250 / 0.75: what has to be bought for 1250
    // when a quarter is lost.
    const QString text = print(QStringLiteral("calculation"), {QStringLiteral("--recipe"), QStringLiteral("0"),
                                                               QStringLiteral("--portions"), QStringLiteral("10")});
    // The figures are those of all ten portions, and say so as the window's printout does.
    for (const char* expected : {"Einkaufspreis für 10 Portionen: 20,80", "Deckungsbeitrag für 10 Portionen: 62,39",
                                 "Zutaten für 10 Portionen:", "Einkaufsmenge", "1250,0000", "1666,6667", "16,6500"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("pro Portion"))) << text.toStdString();
    EXPECT_TRUE(text.contains(titleLine(QStringLiteral("Filet in Rotwein"))));
    // The scaled printout gives the quantity to buy in place of the loss, so the loss column must
    // be gone.
    EXPECT_FALSE(text.contains(QStringLiteral("Gewichtsverlust")));
}

TEST_F(CliPrint, PrintsWithoutADisplayOrAPlatformAskedFor) {
    // Starts from the full environment and removes only the display settings, so the tool still
    // finds its libraries and fonts as usual. runTool is called directly because print() takes no
    // environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    const CliResult result = runTool({QStringLiteral("print"), QStringLiteral("recipes"), path, QStringLiteral("--pdf"),
                                      pdf, QStringLiteral("--locale"), QStringLiteral("de_DE")},
                                     environment);
    EXPECT_EQ(result.exitCode, 0);
    // A complaint about a missing display would show up here even if the PDF were written.
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    EXPECT_TRUE(pdfText(pdf).contains(titleLine(QStringLiteral("Rezepte"))));
}

} // namespace
} // namespace tw::testing
