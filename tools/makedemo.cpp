// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the example business that ships with the program: a small restaurant with its ingredients and their
// allergens, its dishes, its base recipes and drinks and three months of sales, all from the numbers below, so the
// file is the same on every build.
//
//     tellerwerk-makedemo BEISPIELBETRIEB.zat

#include "engine/business/betrieb.h"
#include "engine/catalogue/baserecipechoice.h"
#include "engine/catalogue/lists.h"
#include "engine/catalogue/zutatauswahl.h"
#include "engine/costing/rezeptentwurf.h"
#include "engine/storage/datafile.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

using namespace tw;

// Builds a whole business in memory from the constant tables and writes it to the file named on
// the command line. The tables refer to each other by position: a recipe line names its ingredient
// by row, and a sale names its recipe by row, so ingredients go in first, then recipes, then
// sales. Each addition is made through the business object and checked. The first refusal ends the
// program with exit code 2, before the file is written.
struct Zutat {
    const char* name;
    const char* lieferant;
    const char* gruppe;
    const char* einheit;
    // The price is for this whole amount, not for one unit: 25 kg of potatoes at 18.75 come to
    // 0.75 per kg.
    double menge;
    double preis;
};

// Wholesale prices of a small restaurant in the south of Germany, autumn 2026.
constexpr std::array<Zutat, 30> zutaten{{
    {"Rinderhüfte", "Metzgerei Huber", "Fleisch", "kg", 1, 24.90},
    {"Schweineschnitzel", "Metzgerei Huber", "Fleisch", "kg", 1, 11.80},
    {"Hähnchenbrust", "Metzgerei Huber", "Fleisch", "kg", 1, 9.60},
    {"Lachsfilet", "Fischhandel Nord", "Fisch", "kg", 1, 22.50},
    {"Kartoffeln", "Hof Sonnenfeld", "Gemüse", "kg", 25, 18.75},
    {"Zwiebeln", "Hof Sonnenfeld", "Gemüse", "kg", 10, 9.90},
    {"Karotten", "Hof Sonnenfeld", "Gemüse", "kg", 10, 11.50},
    {"Tomaten", "Großmarkt Süd", "Gemüse", "kg", 5, 14.25},
    {"Kopfsalat", "Großmarkt Süd", "Gemüse", "Stück", 12, 10.80},
    {"Gurken", "Großmarkt Süd", "Gemüse", "Stück", 12, 8.40},
    {"Champignons", "Großmarkt Süd", "Gemüse", "kg", 2.5, 12.45},
    {"Weizenmehl", "Großmarkt Süd", "Trockenware", "kg", 10, 7.90},
    {"Spätzle", "Großmarkt Süd", "Trockenware", "kg", 5, 14.95},
    {"Eier", "Hof Sonnenfeld", "Molkerei", "Stück", 30, 8.70},
    {"Butter", "Molkerei Bergblick", "Molkerei", "kg", 1, 8.90},
    {"Sahne", "Molkerei Bergblick", "Molkerei", "l", 1, 4.20},
    {"Milch", "Molkerei Bergblick", "Molkerei", "l", 10, 11.90},
    {"Bergkäse", "Molkerei Bergblick", "Molkerei", "kg", 1, 19.80},
    {"Rapsöl", "Großmarkt Süd", "Trockenware", "l", 10, 21.50},
    {"Semmelbrösel", "Großmarkt Süd", "Trockenware", "kg", 1, 2.95},
    {"Äpfel", "Hof Sonnenfeld", "Obst", "kg", 10, 19.50},
    {"Zucker", "Großmarkt Süd", "Trockenware", "kg", 10, 10.90},
    {"Zitronen", "Großmarkt Süd", "Obst", "Stück", 20, 7.80},
    {"Gemüsebrühe", "Großmarkt Süd", "Trockenware", "l", 10, 6.40},
    {"Kaffeebohnen", "Rösterei am Markt", "Kaffee", "kg", 1, 21.90},
    {"Pils vom Fass", "Brauerei Lindenhof", "Bier", "l", 50, 98.00},
    {"Apfelsaft", "Kelterei Obstgarten", "Saft", "l", 6, 9.30},
    {"Mineralwasser", "Quelle Waldbrunn", "Wasser", "l", 12, 6.60},
    {"Riesling", "Weingut Rebhang", "Wein", "l", 6, 41.70},
    {"Spätburgunder", "Weingut Rebhang", "Wein", "l", 6, 53.40},
}};

// The codes each product's label and data sheet give: the allergens by their menu letters, the additives by number.
struct Kennzeichnung {
    int zutat; // position in `zutaten`
    const char* allergene;
    const char* zusatzstoffe;
};

constexpr std::array<Kennzeichnung, 15> kennzeichnungen{{
    {3, "D", ""},     // Lachsfilet
    {11, "A1", ""},   // Weizenmehl
    {12, "A1,C", ""}, // Spätzle, mit Ei
    {13, "C", ""},    // Eier
    {14, "G", ""},    // Butter
    {15, "G", ""},    // Sahne
    {16, "G", ""},    // Milch
    {17, "G", ""},    // Bergkäse
    {19, "A1", ""},   // Semmelbrösel
    {22, "", "7"},    // Zitronen, gewachst
    {23, "L", "4"},   // Gemüsebrühe mit Sellerie und Geschmacksverstärker
    {25, "A3", ""},   // Pils, aus Gerstenmalz
    {26, "", "3"},    // Apfelsaft mit Ascorbinsäure
    {28, "O", ""},    // Riesling
    {29, "O", ""},    // Spätburgunder
}};

// Since the ingredient is a position counted from 0, a new ingredient belongs at the end of the
// table; one put in the middle would shift the meaning of every later position.
struct Zeile {
    int zutat; // position in `zutaten`
    // Counted in the ingredient's own unit and for the whole recipe: the soup's 1.5 is 1.5 kg of
    // potatoes for 10 portions.
    double menge;
    double gewichtsverlust;
};

struct Rezept {
    const char* name;
    int portionen;
    int gruppe; // the group's number in the group table
    double vkBrutto;
    double portionenProTag; // what a weekday sells on average
    std::array<Zeile, 6> zeilen;
};

// The groups of the built-in table (food at 7 %, drinks at 19 %): 0 Suppen, 2 Salate, 3 Fleischgerichte, 4
// Fischgerichte, 5 Vegetarisch, 6 Desserts; 20 Alkoholfreie G., 21 Biere, 25 Warme Getränke, 26 Weine. A line of amount
// 0 ends a recipe.
constexpr std::array<Rezept, 11> rezepte{{
    {"Kartoffelsuppe", 10, 0, 5.90, 6, {{{4, 1.5, 15}, {5, 0.3, 10}, {6, 0.4, 15}, {23, 2, 0}, {15, 0.3, 0}}}},
    {"Gemischter Salat", 4, 2, 6.50, 5, {{{8, 1, 0}, {7, 0.4, 5}, {9, 1, 10}, {18, 0.05, 0}, {22, 1, 0}}}},
    {"Schnitzel Wiener Art",
     4,
     3,
     16.90,
     9,
     {{{1, 0.72, 0}, {13, 2, 0}, {11, 0.1, 0}, {19, 0.15, 0}, {18, 0.3, 0}, {4, 1, 15}}}},
    {"Rinderhüftsteak mit Kräuterbutter", 2, 3, 24.50, 4, {{{0, 0.5, 10}, {14, 0.04, 0}, {4, 0.6, 15}}}},
    {"Lachsfilet auf Rahmgemüse", 2, 4, 21.90, 3, {{{3, 0.36, 0}, {6, 0.3, 15}, {15, 0.1, 0}, {14, 0.02, 0}}}},
    {"Käsespätzle", 4, 5, 13.50, 5, {{{12, 0.6, 0}, {17, 0.3, 0}, {5, 0.3, 10}, {14, 0.05, 0}}}},
    {"Apfelstrudel",
     12,
     6,
     5.20,
     6,
     {{{20, 2, 20}, {11, 0.4, 0}, {21, 0.2, 0}, {14, 0.15, 0}, {13, 2, 0}, {15, 0.4, 0}}}},
    {"Tasse Kaffee", 1, 25, 2.90, 22, {{{24, 0.008, 0}, {16, 0.02, 0}}}},
    {"Pils 0,4 l", 1, 21, 4.30, 18, {{{25, 0.4, 0}}}},
    {"Apfelschorle 0,4 l", 1, 20, 3.60, 12, {{{26, 0.2, 0}, {27, 0.2, 0}}}},
    {"Riesling 0,2 l", 1, 26, 5.80, 7, {{{28, 0.2, 0}}}},
}};

// The base recipes the kitchen makes in batches, after the dishes so that the sales keep their recipes: a brown
// sauce of 2 l and a strudel dough of 1,2 kg, each with the unit of its yield.
struct Grundrezept {
    const char* name;
    int portionen;
    int gruppe;
    double ertrag;
    const char* einheit;
    std::array<Zeile, 6> zeilen;
};

constexpr std::array<Grundrezept, 2> grundrezepte{{
    {"Bratensauce", 20, 3, 2, "l", {{{5, 0.5, 10}, {6, 0.4, 15}, {23, 2, 0}, {29, 0.25, 0}, {14, 0.05, 0}}}},
    {"Strudelteig", 12, 6, 1.2, "kg", {{{11, 0.7, 0}, {13, 2, 0}, {18, 0.05, 0}}}},
}};

// Where the dishes use them: the steak with 0,1 l sauce, the strudel with 0,6 kg dough in place of its flour and
// eggs.
struct Verwendung {
    int rezept;      // position in `rezepte`
    int grundrezept; // position in `grundrezepte`
    double menge;
    std::array<const char*, 2> ersetzt; // the ingredient lines it takes the place of
};

constexpr std::array<Verwendung, 2> verwendungen{{
    {3, 0, 0.1, {nullptr, nullptr}},
    {6, 1, 0.6, {"Weizenmehl", "Eier"}},
}};

// A small linear congruential generator: the same numbers on every machine.
class Zufall {
public:
    // Between 0.6 and 1.4.
    double schwankung() {
        // Unsigned arithmetic wraps modulo 2^64 by definition, so the sequence does not depend on
        // the compiler.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // Uses the top 24 bits, because the low bits of such a generator repeat after short
        // periods. The quotient is at least 0 and below 1, so 1.4 itself is not reached; a
        // quotient of 0.5 gives 1.0.
        return 0.6 + static_cast<double>(state_ >> 40) / static_cast<double>(1ULL << 24) * 0.8;
    }

private:
    // The fixed start value makes the sales repeatable; another one changes nearly all of them.
    std::uint64_t state_ = 20261216;
};

// Does not return. The temporary stream is flushed at the end of its statement, before the exit.
void fail(const QString& text) {
    QTextStream(stderr) << text << '\n';
    std::exit(2);
}

void check(const Change& change) {
    if (change.refused())
        fail(change.refusal);
}

void addZutaten(Betrieb& betrieb, const QLocale& locale) {
    for (const Zutat& z : zutaten) {
        check(betrieb.run(AddIngredient{{QString::fromUtf8(z.name), QString::fromUtf8(z.lieferant),
                                         QString::fromUtf8(z.gruppe), QString::fromUtf8(z.einheit), z.menge, z.preis},
                                        locale}));
    }
}

AllergenSet codes(const char* allergene, const char* zusatzstoffe) {
    const std::optional<AllergenSet> set =
        AllergenSet::fromTexts(QString::fromUtf8(allergene), QString::fromUtf8(zusatzstoffe));
    if (!set)
        fail(QStringLiteral("Unbekanntes Kennzeichen: %1;%2").arg(allergene, zusatzstoffe));
    return *set;
}

void addAllergene(Betrieb& betrieb) {
    for (const Kennzeichnung& k : kennzeichnungen)
        check(betrieb.run(SetIngredientAllergens{k.zutat, codes(k.allergene, k.zusatzstoffe)}));
}

void addRezepte(Betrieb& betrieb, const QLocale& locale) {
    // The chooser's rows, each with the ingredient's catalogue number in "Nr".
    const TextTable auswahl = auswahlTabelle(zutatenTabelle(betrieb.daten(), locale));
    const auto zeileVon = [&](int nr) {
        for (const QStringList& row : auswahl.rows) {
            if (row.value(AuswahlSpalte::Nr) == QString::number(nr))
                return row;
        }
        fail(QStringLiteral("Zutat %1 fehlt").arg(nr));
        return QStringList();
    };
    for (const Rezept& r : rezepte) {
        RezeptEntwurf entwurf(betrieb.daten().gruppen, locale);
        entwurf.setName(QString::fromUtf8(r.name));
        entwurf.setPortionen(QString::number(r.portionen));
        entwurf.setGruppe(r.gruppe);
        entwurf.setVkBrutto(locale.toString(r.vkBrutto, 'f', 2));
        for (const Zeile& z : r.zeilen) {
            if (z.menge <= 0)
                break;
            entwurf.insertLine(entwurf.lineCount(), gewaehlteZeile(zeileVon(z.zutat), locale.toString(z.menge, 'g', 6),
                                                                   locale.toString(z.gewichtsverlust, 'g', 6), locale));
        }
        check(betrieb.run(AddRecipe{entwurf}));
    }
    // The salad's dressing is made with mustard, which no line costs.
    check(betrieb.run(SetRecipeAllergens{1, codes("M", "")}));
}

// Each line through the chooser's rows, as the window makes it: the ingredient or base recipe with its "Nr".
EntwurfZeile gewaehlt(const Betrieb& betrieb, int nr, double menge, double gewichtsverlust, const QLocale& locale) {
    const int edited = static_cast<int>(betrieb.daten().rezepte.count());
    const TextTable auswahl = auswahlTabelle(zutatenUndGrundrezepte(betrieb.daten(), edited, locale));
    for (const QStringList& row : auswahl.rows) {
        if (row.value(AuswahlSpalte::Nr) == QString::number(nr))
            return auswahlZeile(betrieb.daten(), gewaehlteZeile(row, locale.toString(menge, 'g', 6),
                                                                locale.toString(gewichtsverlust, 'g', 6), locale));
    }
    fail(QStringLiteral("Zeile %1 fehlt").arg(nr));
    return {};
}

void addGrundrezepte(Betrieb& betrieb, const QLocale& locale) {
    const int ersteNr = static_cast<int>(betrieb.daten().rezepte.count());
    for (const Grundrezept& g : grundrezepte) {
        RezeptEntwurf entwurf(betrieb.daten().gruppen, locale);
        entwurf.setName(QString::fromUtf8(g.name));
        entwurf.setPortionen(QString::number(g.portionen));
        entwurf.setGruppe(g.gruppe);
        entwurf.setZutatenrezeptur(true);
        entwurf.setErtrag(locale.toString(g.ertrag, 'g', 6), QString::fromUtf8(g.einheit));
        for (const Zeile& z : g.zeilen) {
            if (z.menge <= 0)
                break;
            entwurf.insertLine(entwurf.lineCount(), gewaehlt(betrieb, z.zutat, z.menge, z.gewichtsverlust, locale));
        }
        check(betrieb.run(AddRecipe{entwurf}));
    }
    const int zutatAnzahl = static_cast<int>(betrieb.daten().zutats.count());
    for (const Verwendung& v : verwendungen) {
        const TRezeptRec& rezept = betrieb.daten().rezepte[static_cast<std::uint32_t>(v.rezept)];
        RezeptEntwurf entwurf = rezeptEntwurf(betrieb.daten(), rezept, locale);
        int position = entwurf.lineCount();
        for (const char* ersetzt : v.ersetzt) {
            for (int i = 0; ersetzt && i < entwurf.lineCount(); ++i) {
                if (entwurf.line(i).name == QString::fromUtf8(ersetzt)) {
                    entwurf.removeLine(i);
                    position = std::min(position, i);
                }
            }
        }
        entwurf.insertLine(position, gewaehlt(betrieb, zutatAnzahl + ersteNr + v.grundrezept, v.menge, 0, locale));
        check(betrieb.run(StoreRecipe{v.rezept, entwurf}));
    }
}

// September to November 2026; closed on Mondays, busier at the weekend.
void addVerkaeufe(Betrieb& betrieb) {
    Zufall zufall;
    for (QDate tag(2026, 9, 1); tag <= QDate(2026, 11, 30); tag = tag.addDays(1)) {
        if (tag.dayOfWeek() == 1)
            continue;
        const double wochentag = tag.dayOfWeek() >= 5 ? 1.6 : 1.0;
        for (int nr = 0; nr < static_cast<int>(rezepte.size()); ++nr) {
            const int portionen = static_cast<int>(
                std::lround(rezepte[static_cast<std::size_t>(nr)].portionenProTag * wochentag * zufall.schwankung()));
            if (portionen > 0)
                check(betrieb.run(RecordSale{nr, tag, portionen}));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        fail(QStringLiteral("Aufruf: tellerwerk-makedemo BEISPIELBETRIEB.zat"));
    const QLocale german(QLocale::German, QLocale::Germany);
    Betrieb betrieb;
    // Food at 7 % and drinks at 19 %, as in Germany since 2026.
    check(betrieb.run(vatRatesOf2026()));
    addZutaten(betrieb, german);
    addAllergene(betrieb);
    addRezepte(betrieb, german);
    addGrundrezepte(betrieb, german);
    addVerkaeufe(betrieb);
    const FileResult written = SaveOptionsFile(betrieb.daten(), arguments.at(1));
    if (!written.ok())
        fail(written.message);
    return 0;
}
