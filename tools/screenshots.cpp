// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the pictures of the handbook and the documentation: the main window on each tab and the program's own
// dialogs, with a data file opened as a user would open it. Run it through scripts/screenshots.sh, which gives it
// a display, an empty data folder and the example business.
//
//     tellerwerk-screenshots DATEN.zat ORDNER

#include "engine/catalogue/ingredientedits.h"
#include "ui/catalogue/ZutatenPage.h"
#include "ui/kit/DatePicker.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/ReportListView.h"
#include "ui/shell/HandbookWindow.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/TellerwerkApplication.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace {

using namespace tw;

// Shows each of the program's own dialogs long enough to take its picture, then closes it; every other question
// is answered with its safe choice.
class PictureDialogs final : public Dialogs {
public:
    explicit PictureDialogs(const QDir& folder) : folder_(folder) {}

    // The names of the next pictures of dialogs, in the order they are shown.
    QStringList names;
    // The file the next open dialog chooses.
    QString openFile;
    // Called with a dialog once its picture is taken, to take more of it.
    std::function<void(QDialog&)> morePictures;

    Answer question(QWidget*, Icon, const QString&, const QString&, Answer preset) override { return preset; }
    int choose(QWidget*, Icon, const QString&, const QString&, const QStringList&, int safe) override { return safe; }
    void message(QWidget*, Icon, const QString&, const QString& text) override { QTextStream(stderr) << text << '\n'; }
    QString openFileName(QWidget*, const FileDialog&) override { return std::exchange(openFile, {}); }
    QString saveFileName(QWidget*, const FileDialog&) override { return {}; }
    bool printerSetup(QWidget*, QPrinter&) override { return false; }
    bool showDocument(const QString&) override { return false; }
    int exec(QDialog& dialog) override {
        dialog.show();
        QTest::qWait(50);
        if (!names.isEmpty())
            dialog.grab().save(folder_.filePath(names.takeFirst()));
        if (morePictures)
            std::exchange(morePictures, {})(dialog);
        dialog.reject();
        return QDialog::Rejected;
    }

private:
    QDir folder_;
};

template <typename T> T& child(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        QTextStream(stderr) << "Nicht gefunden: " << name << '\n';
        std::exit(2);
    }
    return *found;
}

void settle() {
    QTest::qWait(50);
}

void picture(QWidget& widget, const QDir& folder, const QString& name) {
    settle();
    widget.grab().save(folder.filePath(name));
}

// A till's day naming the first recipes of the data, in the case the till writes, and one dish the data lacks.
QByteArray tillDay(const Datenbestand& daten) {
    QByteArray file = "Datum;Rezept;Portionen\r\n";
    for (std::uint32_t nr = 0; nr < std::min(daten.rezepte.count(), 8u); ++nr)
        file += QStringLiteral("14.11.2026;%1;%2\r\n").arg(daten.rezepte[nr].name).arg(3 + nr * 5 % 11).toUtf8();
    file += "14.11.2026;Flammkuchen;4\r\n";
    return file;
}

// A supplier's new prices for the first ingredients of the data, 6 to 16 % higher (one named in small letters, as
// the CSV import's rules still match it), and one ingredient the catalogue lacks.
QByteArray supplierPrices(const Datenbestand& daten, const QLocale& locale) {
    QByteArray file = "Name;Lieferant;Gruppe;Preis/Einheit;Gesamtpreis;Menge;Einheit\r\n";
    for (std::uint32_t nr = 0; nr < std::min(daten.zutats.count(), 6u); ++nr) {
        const TZutatRec& z = daten.zutats[nr];
        const QString name = nr == 2 ? z.name.toLower() : z.name;
        const double raise = 1.06 + nr * 0.02;
        file += QStringLiteral("%1;%2;%3;;%4;%5;%6\r\n")
                    .arg(name, z.lieferant, z.gruppe, locale.toString(z.preis * raise, 'f', 2),
                         locale.toString(z.menge), z.einheit)
                    .toUtf8();
    }
    file += "Trüffel schwarz;Feinkost Berger;Feinkost;;89,00;0,1;kg\r\n";
    return file;
}

} // namespace

int main(int argc, char** argv) {
    TellerwerkApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "Aufruf: tellerwerk-screenshots DATEN.zat ORDNER\n";
        return 2;
    }
    const QDir folder(arguments.at(2));
    auto owned = std::make_unique<PictureDialogs>(folder);
    PictureDialogs& dialogs = *owned;
    TMainForm form(std::move(owned), {arguments.at(1)}, QLocale(QLocale::German, QLocale::Germany));
    form.resize(1100, 720);
    form.show();
    settle();

    auto& tabs = child<QTabWidget>(form, "PageControl1");
    tabs.setCurrentIndex(TMainForm::Zutaten);
    picture(form, folder, QStringLiteral("zutaten.png"));
    tabs.setCurrentIndex(TMainForm::Stammdaten);
    picture(form, folder, QStringLiteral("stammdaten.png"));
    // The ingredient dialog of the egg noodles, with their wheat and egg ticked.
    // The page's own list and button: the recipe editor has ones of the same names.
    auto& zutatenPage = *form.findChild<ZutatenPage*>();
    child<ReportListView>(zutatenPage, "ListView1").selectRowWithNr(12);
    dialogs.names = {QStringLiteral("zutat-dialog.png")};
    child<QAbstractButton>(zutatenPage, "ZutatEditBtn").click();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QTemporaryDir priceFolder;
    dialogs.openFile = priceFolder.filePath(QStringLiteral("preise.csv"));
    if (QFile prices(dialogs.openFile); prices.open(QIODevice::WriteOnly))
        prices.write(supplierPrices(form.daten(), german));
    dialogs.names = {QStringLiteral("dialog-preisliste-pruefen.png")};
    dialogs.morePictures = [&folder](QDialog& dialog) {
        child<QTabWidget>(dialog, "PriceListPages").setCurrentIndex(1);
        picture(dialog, folder, QStringLiteral("dialog-preisliste-rezepte.png"));
    };
    child<QAbstractButton>(form, "PreislisteBtn").click();

    tabs.setCurrentIndex(TMainForm::Rezepte);
    child<ReportListView>(form, "ListView2").selectRowWithNr(2);
    picture(form, folder, QStringLiteral("hauptfenster.png"));
    // F1: the handbook in a window of its own, with a word searched for.
    child<QAction>(form, "Handbuch1").trigger();
    auto& handbook = child<THandbookWindow>(form, "Handbuch");
    child<QLineEdit>(handbook, "Suchen").setText(QStringLiteral("Wareneinsatz"));
    handbook.findNext();
    picture(handbook, folder, QStringLiteral("handbuch-fenster.png"));
    handbook.close();
    dialogs.names = {QStringLiteral("rezept-bearbeiten.png")};
    child<QAbstractButton>(form, "EditRezeptBtn").click();
    // A base recipe with its yield; the strudel's line of it, changed through the chooser, which lists the base
    // recipes after the ingredients.
    const auto recipeNamed = [&form](const QString& name) {
        for (std::uint32_t nr = 0; nr < form.daten().rezepte.count(); ++nr) {
            if (form.daten().rezepte[nr].name == name)
                return static_cast<int>(nr);
        }
        return -1;
    };
    child<ReportListView>(form, "ListView2").selectRowWithNr(recipeNamed(QStringLiteral("Strudelteig")));
    dialogs.names = {QStringLiteral("grundrezept-bearbeiten.png")};
    child<QAbstractButton>(form, "EditRezeptBtn").click();
    child<ReportListView>(form, "ListView2").selectRowWithNr(recipeNamed(QStringLiteral("Apfelstrudel")));
    dialogs.names = {QStringLiteral("rezept-mit-grundrezept.png"), QStringLiteral("zutat-auswaehlen-grundrezept.png")};
    dialogs.morePictures = [](QDialog& editor) {
        auto& lines = child<ReportListView>(editor, "ListView1");
        lines.selectPosition(1);
        child<QAbstractButton>(editor, "ZutatEditBtn").click();
    };
    child<QAbstractButton>(form, "EditRezeptBtn").click();

    tabs.setCurrentIndex(TMainForm::Verkaeufe);
    child<DatePicker>(form, "DateTimePicker3").setDate(QDate(2026, 11, 14));
    child<ReportListView>(form, "ListView3").selectRowWithNr(7);
    picture(form, folder, QStringLiteral("verkaeufe.png"));
    const QTemporaryDir tillFolder;
    dialogs.openFile = tillFolder.filePath(QStringLiteral("kasse.csv"));
    if (QFile till(dialogs.openFile); till.open(QIODevice::WriteOnly))
        till.write(tillDay(form.daten()));
    dialogs.names = {QStringLiteral("dialog-verkaeufe-importieren.png")};
    child<QAbstractButton>(form, "VerkaeufeImportierenBtn").click();

    tabs.setCurrentIndex(TMainForm::Auswertung);
    child<DatePicker>(form, "DateTimePicker1").setDate(QDate(2026, 1, 1));
    child<DatePicker>(form, "DateTimePicker2").setDate(QDate(2027, 2, 28));
    picture(form, folder, QStringLiteral("auswertung-tabelle.png"));
    child<QTabWidget>(form, "PageControl2").setCurrentIndex(1);
    child<QComboBox>(form, "GruppeBox").setCurrentIndex(1);
    picture(form, folder, QStringLiteral("auswertung-diagramm.png"));
    child<QTabWidget>(form, "PageControl2").setCurrentIndex(2);
    picture(form, folder, QStringLiteral("auswertung-menue-analyse.png"));
    child<QTabWidget>(form, "MenuViews").setCurrentIndex(1);
    picture(form, folder, QStringLiteral("auswertung-menue-diagramm.png"));
    // The supplier raised three prices since the sales: the margin variance shows where the margin went.
    for (const std::pair<int, double>& raise : {std::pair{0, 1.08}, std::pair{1, 1.12}, std::pair{24, 1.15}}) {
        const int nr = raise.first;
        IngredientValues values = ingredientValues(form.daten().zutats[static_cast<std::size_t>(nr)]);
        values.preis *= raise.second;
        form.change([&](Betrieb& betrieb) { return betrieb.run(StoreIngredient{nr, values, german}); });
    }
    child<QTabWidget>(form, "PageControl2").setCurrentIndex(3);
    picture(form, folder, QStringLiteral("auswertung-db-abweichung.png"));
    child<QTabWidget>(form, "PageControl2").setCurrentIndex(1);

    // A date typed wrong shows the field's error state and changes nothing.
    auto& start = child<DatePicker>(form, "DateTimePicker1");
    QLineEdit* startText = start.findChild<QLineEdit*>();
    startText->setFocus();
    startText->selectAll();
    QTest::keyClicks(startText, QStringLiteral("31.02.2026"));
    QTest::keyClick(startText, Qt::Key_Return);
    picture(form, folder, QStringLiteral("auswertung-datum-ungueltig.png"));
    QTest::keyClick(startText, Qt::Key_Escape);

    // A second window finds the working copy in use by the first: it shows the data read-only and says why.
    TMainForm second(std::make_unique<PictureDialogs>(folder), {}, german);
    second.resize(1100, 720);
    second.show();
    settle();
    picture(second, folder, QStringLiteral("hauptfenster-nur-lesen.png"));
    return 0;
}
