// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/latestsale.h"
#include "support/MainFormFixture.h"
#include "ui/kit/DatePicker.h"
#include "ui/kit/DecimalField.h"
#include "ui/shell/ShippedFiles.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

namespace tw::testing {
namespace {

// What a first month in a kitchen ran into: the window's layout, its keys and the example business.
class KitchenMonthTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Brühe"), 3, 1, QStringLiteral("l"));
        addZutat(daten, QStringLiteral("Mehl"), 1.2, 1, QStringLiteral("kg"));
        addZutat(daten, QStringLiteral("Salz"), 0.5, 1, QStringLiteral("kg"));
        for (const char* name : {"Suppe", "Brot", "Bier"})
            addZeile(daten, addRezept(daten, QString::fromUtf8(name), 1, 5, 0), 0, 0.5);
        writeWorkingCopy(daten);
        start();
        QApplication::setActiveWindow(form.get());
    }

    void showTab(TMainForm::Tab tab) { child<QTabWidget>("PageControl1").setCurrentIndex(tab); }
    QTabWidget& tabs() { return child<QTabWidget>("PageControl1"); }
    // Where a widget stands in the window once the window has shown what it was given (a new child shows itself
    // through a queued call) and its layout has taken it.
    QRect placeInWindow(const QWidget& widget) const {
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return {widget.mapTo(form.get(), QPoint(0, 0)), widget.size()};
    }
};

// A sale shows the first message in the status bar; the calendar the next click goes to stays where it was.
TEST_F(KitchenMonthTest, TheFirstStatusMessageMovesNothingOnTheSalesPage) {
    showTab(TMainForm::Verkaeufe);
    auto& calendar = child<QCalendarWidget>("MonthCalendar1");
    const QRect before = placeInWindow(calendar);
    ASSERT_TRUE(list("ListView3").selectRowWithNr(0));
    calendar.setSelectedDate(QDate(2024, 3, 5));
    QTest::mouseClick(&child<QPushButton>("VerkaufBtn"), Qt::LeftButton);
    ASSERT_FALSE(form->statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(placeInWindow(calendar), before);
}

// Tab into a list selects its first row, so that Enter and Delete have one; a selected row stays. Home and End
// select the first and last row.
TEST_F(KitchenMonthTest, TabHomeAndEndSelectRowsInTheMainLists) {
    struct Case {
        TMainForm::Tab tab;
        const char* list;
    };
    const Case cases[] = {
        {TMainForm::Zutaten, "ListView1"}, {TMainForm::Rezepte, "ListView2"}, {TMainForm::Verkaeufe, "ListView3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        showTab(c.tab);
        ReportListView& view = list(c.list);
        ASSERT_EQ(view.selectedPosition(), -1);
        // The field before the list in the order of Tab.
        QWidget* before = view.previousInFocusChain();
        while ((before->focusPolicy() & Qt::TabFocus) == 0 || !before->isVisible())
            before = before->previousInFocusChain();
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &view);
        EXPECT_EQ(view.selectedPosition(), 0);
        QTest::keyClick(&view, Qt::Key_End);
        EXPECT_EQ(view.selectedPosition(), 2);
        QTest::keyClick(&view, Qt::Key_Home);
        EXPECT_EQ(view.selectedPosition(), 0);
        QTest::keyClick(&view, Qt::Key_End);
        QTest::keyClick(&view, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), &view);
        EXPECT_EQ(view.selectedPosition(), 2) << "coming back keeps the row";
    }
}

// Strg+Tab and Strg+Umschalt+Tab go to the next and the previous tab from within a list, as the handbook says.
TEST_F(KitchenMonthTest, CtrlTabGoesFromTabToTab) {
    showTab(TMainForm::Zutaten);
    list("ListView1").setFocus();
    QTest::keyClick(&list("ListView1"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs().currentIndex(), TMainForm::Rezepte);
    list("ListView2").setFocus();
    QTest::keyClick(&list("ListView2"), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs().currentIndex(), TMainForm::Zutaten);
}

// The example's sales lie months back; after opening it the sales page shows the day of its latest sale, and the
// evaluation the year up to that day, so a newcomer sees figures rather than zeros.
TEST_F(KitchenMonthTest, TheExampleBusinessShowsItsLatestSales) {
    ASSERT_FALSE(exampleBusinessFile().isEmpty());
    dialogs->answers = {Dialogs::Answer::Yes};
    child<QAction>("Beispielbetrieb1").trigger();
    const std::optional<QDate> latest = latestSaleDay(form->daten());
    ASSERT_TRUE(latest);
    ASSERT_LT(*latest, QDate::currentDate()) << "the example is built with sales in the past";
    EXPECT_EQ(child<DatePicker>("DateTimePicker3").date(), *latest);
    EXPECT_EQ(child<QCalendarWidget>("MonthCalendar1").selectedDate(), *latest);
    EXPECT_EQ(child<DatePicker>("DateTimePicker1").date(), QDate(latest->year(), 1, 1));
    EXPECT_EQ(child<DatePicker>("DateTimePicker2").date(), *latest);

    showTab(TMainForm::Verkaeufe);
    bool dayWithSales = false;
    const ReportListModel& sales = list("ListView3").listModel();
    for (int row = 0; row < sales.rowCount(); ++row)
        dayWithSales = dayWithSales || sales.shownRow(row).value(1) != QStringLiteral("0,00");
    EXPECT_TRUE(dayWithSales) << "the latest day shows its sales";
    showTab(TMainForm::Auswertung);
    const ReportListModel& evaluation = list("ListView4").listModel();
    ASSERT_GT(evaluation.rowCount(), 0);
    EXPECT_NE(evaluation.shownRow(0).value(latest->month()), QStringLiteral("0,00")) << "its month has figures";
}

} // namespace
} // namespace tw::testing
