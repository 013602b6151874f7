// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/diagrampainter.h"
#include "painting/listprinter.h"

#include "support/pdftext.h"
#include "support/testdata.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tw {
namespace {

using testing::german;

// Real PDFs on A4 at 300 dpi, read back with pdftotext.
class PrintPdf : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // folder.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // The writer, pdftotext and pdfinfo meet at this one name; each test has a folder of its own,
    // so tests cannot overwrite each other's file.
    QString path() const { return folder_.filePath(QStringLiteral("druck.pdf")); }

    // The tests hold the writer in an inner block, so that it is destroyed before the file is read
    // back. Zero page margins leave the whole sheet paintable, about 2480 by 3508 pixels.
    std::unique_ptr<QPdfWriter> writer(const QString& title) const {
        auto pdf = std::make_unique<QPdfWriter>(path());
        pdf->setTitle(title);
        pdf->setResolution(300);
        pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        return pdf;
    }

    QString pdfText() const { return testing::pdfText(path()); }

    // The first page's width and height in points, as pdfinfo reads them; empty when it cannot.
    QSizeF pageSize() const {
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {path()});
        // False when pdfinfo cannot be started or takes longer than 30 seconds. The size returned
        // is then -1 by -1, so a check for width greater than height fails.
        if (!pdfinfo.waitForFinished(30000))
            return {};
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+))"))
                                                 .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
        return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
    }

private:
    QTemporaryDir folder_;
};

// Real fonts decide the positions here, so the test searches the extracted text instead of
// comparing coordinates. pdftotext ends each page with a form feed, so two of them mean two pages.
TEST_F(PrintPdf, ListPrintoutShowsTitleDateCaptionsAndEveryCellOnItsPages) {
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150},
                     {QStringLiteral("Lieferant"), 100},
                     {QStringLiteral("Preis"), 75, ColumnKind::Number},
                     {QStringLiteral("Nr"), 0}};
    // The running number makes each name unique: finding Kartoffeln 79 shows that the last row was
    // printed.
    for (int i = 0; i < 80; ++i)
        table.rows << QStringList{QStringLiteral("Kartoffeln %1").arg(i), QStringLiteral("Großmarkt Süd"),
                                  QStringLiteral("1,25"), QString::number(i)};
    {
        const auto pdf = writer(QStringLiteral("Zutaten"));
        ASSERT_TRUE(DruckeListView(*pdf, QStringLiteral("Zutaten"), table, {}, german(), QDate(2025, 12, 14)));
    }

    const QString text = pdfText();
    EXPECT_TRUE(text.contains(u"Zutaten 14.12.2025")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Lieferant")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Großmarkt Süd")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Kartoffeln 79")) << text.toStdString();
    // 80 rows need a second page; only the first carries the title.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2);
    // The date stands only in the title line, so its count is the number of titles. Lieferant is
    // in no cell, so its count is the number of caption rows.
    EXPECT_EQ(text.count(u"14.12.2025"), 1);
    EXPECT_EQ(text.count(u"Lieferant"), 2);
}

// The number of bands depends on the real font's widths, so the test asks for at least two pages
// and compares the other counts with the number found.
TEST_F(PrintPdf, ThirtySixMonthEvaluationPrintsTurnedInBandsOfWholeNumbers) {
    const QStringList months{QStringLiteral("Jan."),  QStringLiteral("Feb."), QStringLiteral("März"),
                             QStringLiteral("April"), QStringLiteral("Mai"),  QStringLiteral("Juni"),
                             QStringLiteral("Juli"),  QStringLiteral("Aug."), QStringLiteral("Sep."),
                             QStringLiteral("Okt."),  QStringLiteral("Nov."), QStringLiteral("Dez.")};
    TextTable table;
    table.columns = {{QStringLiteral("Name"), 150}};
    for (int m = 0; m < 36; ++m)
        table.columns.append({months[m % 12], 50, ColumnKind::Number});
    for (const QString& name : {QStringLiteral("Alle"), QStringLiteral("Alle Speisen"), QStringLiteral("Alle Getränke"),
                                QStringLiteral("Vorspeisen"), QStringLiteral("Hauptgerichte")})
        table.rows << (QStringList{name} << QStringList(36, QStringLiteral("12345,67")));
    {
        // The orientation has to be read while the writer still exists, hence inside the block.
        const auto pdf = writer(QStringLiteral("Auswertung"));
        ASSERT_TRUE(DruckeListView(*pdf, QStringLiteral("Auswertung"), table, {}, german(), QDate(2025, 12, 14)));
        // The device's page is set back for a later job.
        EXPECT_EQ(pdf->pageLayout().orientation(), QPageLayout::Portrait);
    }

    const QString text = pdfText();
    const auto pages = text.count(QLatin1Char('\f'));
    EXPECT_GE(pages, 2) << text.toStdString();
    // Every number whole, each once; every band's page begins with the name column.
    EXPECT_EQ(text.count(u"12345,67"), 5 * 36) << text.toStdString();
    EXPECT_EQ(text.count(u"Name"), pages) << text.toStdString();
    // With five rows a band needs only one page, so each page shows this row once. Alle alone
    // would be found three times a page.
    EXPECT_EQ(text.count(u"Alle Getränke"), pages) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1 von %1").arg(pages))) << text.toStdString();
    // arg replaces both %1, which gives the last page, for example Seite 3 von 3.
    EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von %1").arg(pages))) << text.toStdString();
    const QSizeF page = pageSize();
    EXPECT_GT(page.width(), page.height()) << "page " << page.width() << " x " << page.height();
}

TEST_F(PrintPdf, DiagramPrintoutShowsTitleMonthsAndAxisLabels) {
    const DiagramData data{QStringLiteral("Umsatz netto Gruppe: Alle"),
                           {QStringLiteral("Jan."), QStringLiteral("Feb."), QStringLiteral("März")},
                           {37, 12.5, 0},
                           QStringLiteral("Umsatz netto · 01.01.2024–31.03.2024 · Originaldaten"),
                           QStringLiteral("€")};
    {
        const auto pdf = writer(diagramJobTitle());
        ASSERT_TRUE(PrintDiagram(*pdf, data, german()));
    }

    const QString text = pdfText();
    EXPECT_TRUE(text.contains(u"Umsatz netto Gruppe: Alle")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"01.01.2024–31.03.2024 · Originaldaten")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"€")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"März")) << text.toStdString();
    // No text or value passed in contains 36, so it can come only from the value axis, drawn here
    // for a largest value of 37.
    EXPECT_TRUE(text.contains(u"36")) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
}

} // namespace
} // namespace tw
