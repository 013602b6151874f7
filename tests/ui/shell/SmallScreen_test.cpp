// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/catalogue/pricelist.h"
#include "engine/model/gruppentabelle.h"
#include "support/MainFormFixture.h"
#include "support/testdata.h"
#include "ui/catalogue/PriceListDialog.h"
#include "ui/catalogue/RezeptForm.h"
#include "ui/catalogue/ZeigeBildForm.h"
#include "ui/catalogue/ZutatAuswaehlenForm.h"
#include "ui/catalogue/ZutatForm.h"
#include "ui/costing/CalcAmountsForm.h"
#include "ui/sales/VerkaufsListeForm.h"
#include "ui/shell/AboutBox.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

#include <functional>
#include <memory>

namespace tw::testing {
namespace {

// The program's font grown by half, as a larger system font would, for the life of the object.
class LargerFont {
public:
    LargerFont() {
        QFont larger = kept_;
        // Grows 10 points to 15. Needs a font sized in points, as pointSizeF() is -1 for one sized
        // in pixels. The default initializer of kept_ has saved the old font by now.
        larger.setPointSizeF(kept_.pointSizeF() * 1.5);
        QApplication::setFont(larger);
    }
    ~LargerFont() { QApplication::setFont(kept_); }
    LargerFont(const LargerFont&) = delete;
    LargerFont& operator=(const LargerFont&) = delete;

private:
    QFont kept_ = QApplication::font();
};

class SmallScreenTest : public MainFormTest {
protected:
    // The least size of the main window and of every dialog, each made afresh under the font set now.
    QList<std::pair<const char*, QSize>> leastSizes() {
        const Gruppentabelle gruppen;
        const QLocale locale = german();
        // A price list with a row the catalogue lacks, so that the dialog shows all its parts.
        Datenbestand daten;
        addZutat(daten, QStringLiteral("Mehl"), 6, 10, QStringLiteral("kg"));
        const int suppe = addRezept(daten, QStringLiteral("Suppe"), 4, 9.9, 0);
        addZeile(daten, suppe, 0, 0.5);
        const PriceList priceList = readPriceList("Mehl;;;;7;10;kg\nHefe;;;;1;1;kg\n", false, daten, locale);
        const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
            {"Zutat", [&] { return std::make_unique<TZutatForm>(locale); }},
            {"Rezept", [&] { return std::make_unique<TRezeptForm>(gruppen, *dialogs, locale); }},
            {"Zutat auswählen", [&] { return std::make_unique<TZutatAuswaehlenForm>(*dialogs, locale); }},
            {"Mengen berechnen", [&] { return std::make_unique<TCalcAmountsForm>(locale); }},
            {"Verkaufsliste", [&] { return std::make_unique<TVerkaufsListeForm>(*dialogs, locale); }},
            {"Bild", [&] { return std::make_unique<TZeigeBildForm>(); }},
            {"Info", [&] { return std::make_unique<TAboutBox>(); }},
            {"Preisliste prüfen", [&] { return std::make_unique<PriceListDialog>(priceList, daten, locale); }},
        };
        start();
        QList<std::pair<const char*, QSize>> sizes{{"Hauptfenster", leastSize(*form)}};
        for (const auto& [name, make] : windows)
            sizes.append({name, leastSize(*make())});
        form.reset();
        return sizes;
    }

    static QSize leastSize(QWidget& window) {
        // Style and font settle when a widget is first shown; the dialogs here are not shown, so
        // it is forced.
        window.ensurePolished();
        // Takes the larger value per direction: a hint of 400×300 and a set minimum of 300×350
        // give 400×350.
        return window.minimumSizeHint().expandedTo(window.minimumSize());
    }
};

// 1366×768 at a scale of 1.5 offers 910×512 logical pixels, at a larger font all 1366×768; a panel and the title
// bar take about 40 of the height.
TEST_F(SmallScreenTest, MainWindowAndEveryDialogFitA1366x768Screen) {
    // 472 is 512 less the 40 for panel and title bar, and 728 is 768 less 40.
    const struct {
        bool largerFont;
        QSize screen;
    } cases[] = {{false, {910, 472}}, {true, {1366, 728}}};
    for (const auto& c : cases) {
        // Lives to the end of the pass and then restores the font; a null pointer leaves it as it
        // is.
        const std::unique_ptr<LargerFont> font = c.largerFont ? std::make_unique<LargerFont>() : nullptr;
        for (const auto& [name, least] : leastSizes()) {
            EXPECT_LE(least.width(), c.screen.width()) << name << (c.largerFont ? " at a larger font" : "");
            EXPECT_LE(least.height(), c.screen.height()) << name << (c.largerFont ? " at a larger font" : "");
        }
    }
}

TEST_F(SmallScreenTest, TheWindowOpensNoLargerThanTheScreen) {
    start();
    const QSize screen = form->screen()->availableGeometry().size();
    EXPECT_LE(form->width(), screen.width());
    EXPECT_LE(form->height(), screen.height());
    TZeigeBildForm viewer;
    EXPECT_LE(viewer.width(), screen.width());
    EXPECT_LE(viewer.height(), screen.height());
}

} // namespace
} // namespace tw::testing
