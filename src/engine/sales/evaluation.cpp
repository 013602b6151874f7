// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/evaluation.h"
#include "engine/model/groupselector.h"

#include "engine/costing/guardedmath.h"
#include "engine/sales/recosting.h"
#include "engine/sales/salesmonths.h"
#include "engine/text/datetext.h"
#include "engine/text/numbertext.h"

#include <array>
#include <limits>
#include <vector>

namespace tw {

namespace {

// Builds the table of one key figure by row and month, along with the names, units and captions
// shown with it. auswertungsTabelle walks the recipes once, picks the rows that admit each one and
// passes pointers to their month cells to sammleOriginal or sammleSimulation. Both run sammle with
// a small function that says what one record adds, from the stored figures or from today's
// settings. Only when all sums stand does zellwert turn a cell into its figure, so the cost ratio
// comes from summed amounts and is no average of single ratios.
constexpr int zeilenAnzahl = groupSelectorCount;
constexpr int zeileAlle = 0;
constexpr int zeileSpeisen = 1;
constexpr int zeileGetraenke = 2;
constexpr int ersteGruppenzeile = 3;

// The order is that of kennzahlNamen, since callers pass the position in that list. The range
// check in auswertungsTabelle also needs UmsatzNetto first and Deckungsbeitrag last.
enum Kennzahl { UmsatzNetto, UmsatzBrutto, Wareneinsatz, Wareneinsatzquote, Deckungsbeitrag };

// The sums of one cell: S, and W for the cost-of-goods ratio.
struct Summen {
    double s = 0;
    double w = 0;
};

// What one sales record adds to the sums of its month.
struct Beitrag {
    double s = 0;
    double w = 0;
    // When false, s is left out while w still counts: in the re-costed ratio, a sale without a net
    // price adds its cost but no revenue.
    bool zaehltS = true;
};

// Adds every sales record of a recipe in the month range to the month cells of the rows that admit the recipe.
// `beitrag` gives what one record adds; the loop is instantiated per key figure so that it stays tight.
template <typename BeitragFn>
void sammle(const TRezeptRec& rezept, Summen* const* ziele, int zielAnzahl, const Monatsspanne& monate,
            BeitragFn beitrag) {
    for (const TVerkaufRec& v : rezept.verkaeufe) {
        // A negative column marks a record outside the month range, so it must be skipped before
        // it is used as an index.
        const qint64 spalte = monate.spalte(v);
        if (spalte < 0)
            continue;
        const Beitrag b = beitrag(v);
        for (int i = 0; i < zielAnzahl; ++i) {
            Summen& zelle = ziele[i][spalte];
            zelle.w += b.w;
            if (b.zaehltS)
                zelle.s += b.s;
        }
    }
}

void sammleOriginal(const TRezeptRec& rezept, Summen* const* ziele, int n, const Monatsspanne& monate, int kennzahl) {
    switch (kennzahl) {
    case UmsatzNetto:
        return sammle(rezept, ziele, n, monate, [](const TVerkaufRec& v) { return Beitrag{v.umsatznetto}; });
    case UmsatzBrutto:
        return sammle(rezept, ziele, n, monate, [](const TVerkaufRec& v) { return Beitrag{v.umsatzbrutto}; });
    case Wareneinsatz:
        return sammle(rezept, ziele, n, monate, [](const TVerkaufRec& v) { return Beitrag{v.wareneinsatz}; });
    case Wareneinsatzquote:
        return sammle(rezept, ziele, n, monate, [](const TVerkaufRec& v) {
            return Beitrag{v.umsatznetto, v.wareneinsatz};
        });
    // Stands for Deckungsbeitrag alone, because auswertungsTabelle collects nothing for an index
    // outside the enum.
    default:
        return sammle(rezept, ziele, n, monate, [](const TVerkaufRec& v) { return Beitrag{v.db}; });
    }
}

void sammleSimulation(const TRezeptRec& rezept, Summen* const* ziele, int n, const Monatsspanne& monate, int kennzahl,
                      const Nachkalkulation& heute) {
    // Whether a net price can be formed does not depend on the portions, so it is asked once per
    // recipe. Gross sales and cost of goods below do without it and count every sale in the range.
    const bool ok = heute.nettoGeht();
    switch (kennzahl) {
    case UmsatzNetto:
        return sammle(rezept, ziele, n, monate, [&](const TVerkaufRec& v) {
            return Beitrag{heute.netto(v.portionen), 0, ok};
        });
    case UmsatzBrutto:
        return sammle(rezept, ziele, n, monate,
                      [&](const TVerkaufRec& v) { return Beitrag{heute.brutto(v.portionen)}; });
    case Wareneinsatz:
        return sammle(rezept, ziele, n, monate,
                      [&](const TVerkaufRec& v) { return Beitrag{heute.wareneinsatz(v.portionen)}; });
    case Wareneinsatzquote:
        return sammle(rezept, ziele, n, monate, [&](const TVerkaufRec& v) {
            return Beitrag{heute.netto(v.portionen), heute.wareneinsatz(v.portionen), ok};
        });
    default:
        return sammle(rezept, ziele, n, monate, [&](const TVerkaufRec& v) {
            return Beitrag{heute.deckungsbeitrag(v.portionen), 0, ok};
        });
    }
}

double zellwert(const Summen& summen, int kennzahl) {
    if (kennzahl != Wareneinsatzquote)
        return summen.s;
    GuardedMath m;
    // Cost of 30 on net sales of 120 gives 100 × 30 / 120 = 25 percent. If the guarded calculation
    // fails, the cell shows 0.
    const double quote = m.div(m.mul(100, summen.w), summen.s);
    return m.failed() ? 0 : quote;
}

} // namespace

QStringList kennzahlNamen() {
    return {QStringLiteral("Umsatz netto"), QStringLiteral("Umsatz brutto"), QStringLiteral("Wareneinsatz"),
            QStringLiteral("Wareneinsatzquote"), QStringLiteral("Deckungsbeitrag")};
}

QString monatsname(int monat) {
    static const std::array<const char*, 12> namen = {"Jan.", "Feb.", "März", "April", "Mai",  "Juni",
                                                      "Juli", "Aug.", "Sep.", "Okt.",  "Nov.", "Dez."};
    // The check comes before the array access, as month 0 would otherwise turn into a huge
    // unsigned index.
    if (monat < 1 || monat > 12)
        return {};
    return QString::fromUtf8(namen[static_cast<std::size_t>(monat - 1)]);
}

QString kennzahlEinheit(int kennzahl) {
    return kennzahl == Wareneinsatzquote ? QStringLiteral("%") : QStringLiteral("€");
}

QString auswertungsZeitraum(QDate start, QDate ende, const QLocale& locale) {
    // The days given do not matter, only their months: 14 February to 3 March 2024 is shown as 1
    // February to 31 March.
    const QDate ersterTag(start.year(), start.month(), 1);
    const QDate letzterTag(ende.year(), ende.month(), ende.daysInMonth());
    return shortDateText(ersterTag, locale) + QChar(0x2013) + shortDateText(letzterTag, locale);
}

QString auswertungsModus(bool simulation) {
    return simulation ? QStringLiteral("aktuelle Einstellungen") : QStringLiteral("Originaldaten");
}

QString auswertungsBeschreibung(int kennzahl, QDate start, QDate ende, bool simulation, const QLocale& locale) {
    // value() gives an empty name for an index outside the list, where operator[] would not be
    // allowed.
    return QStringList{kennzahlNamen().value(kennzahl), auswertungsZeitraum(start, ende, locale),
                       auswertungsModus(simulation)}
        .join(QStringLiteral(" · "));
}

std::optional<TextTable> auswertungsTabelle(const Datenbestand& daten, QDate start, QDate ende, int kennzahl,
                                            bool simulation, const QLocale& locale) {
    const std::optional<Monatsspanne> spanne = Monatsspanne::von(start, ende);
    // Keeps rows times months within an int, which bounds the size of the sums below. With 43 rows
    // that allows up to 49,941,480 months.
    if (!spanne || spanne->anzahl > std::numeric_limits<int>::max() / zeilenAnzahl)
        return std::nullopt;
    const auto monate = static_cast<qsizetype>(spanne->anzahl);

    TextTable tabelle;
    tabelle.columns << TableColumn{QStringLiteral("Name"), 150, ColumnKind::Text};
    const bool mitJahr = monate > 12;
    for (qsizetype i = 0; i < monate; ++i) {
        const QDate monat = QDate(start.year(), start.month(), 1).addMonths(static_cast<int>(i));
        QString titel = monatsname(monat.month());
        // The year is padded to two digits, so 2005 becomes "05" and not "5".
        if (mitJahr)
            titel += QStringLiteral(" %1").arg(monat.year() % 100, 2, 10, QLatin1Char('0'));
        tabelle.columns << TableColumn{titel, 50, ColumnKind::Number};
    }

    // One pass over all sales: each recipe in order adds its sales in order to the month cells of the rows that
    // admit it, so every cell sums the same records in the same order as a walk over that cell alone would.
    std::vector<Summen> summen(static_cast<std::size_t>(zeilenAnzahl * monate));
    // The cells lie row after row, one per month: in a range of three months, row 2 starts at cell
    // 6. sammle can therefore use the month's column as an offset from the row's start.
    const auto zeilenAnfang = [&](int zeile) { return summen.data() + static_cast<qsizetype>(zeile) * monate; };
    // An unknown key figure still gives a complete table, with every figure 0: no sums are
    // collected and zellwert is not asked.
    const bool bekannteKennzahl = kennzahl >= UmsatzNetto && kennzahl <= Deckungsbeitrag;
    for (const TRezeptRec& rezept : daten.rezepte) {
        if (!bekannteKennzahl)
            break;
        // The rows that admit the recipe: "Alle", food or drinks, and its own group's row.
        Summen* ziele[3] = {
            zeilenAnfang(zeileAlle),
            zeilenAnfang(rezept.gruppe < Gruppentabelle::ersteGetraenkegruppe ? zeileSpeisen : zeileGetraenke)};
        // The third target is set only for a group within the table. A recipe with another group
        // number counts in the two collecting rows alone, so the group rows need not add up to
        // "Alle".
        int zielAnzahl = 2;
        if (rezept.gruppe >= 0 && rezept.gruppe < Gruppentabelle::anzahl)
            ziele[zielAnzahl++] = zeilenAnfang(ersteGruppenzeile + rezept.gruppe);
        // Today's costing is worked out once per recipe, and only when it is needed, then applied
        // to each of its sales.
        if (simulation)
            sammleSimulation(rezept, ziele, zielAnzahl, *spanne, kennzahl, Nachkalkulation::heute(daten, rezept));
        else
            sammleOriginal(rezept, ziele, zielAnzahl, *spanne, kennzahl);
    }

    // The order must match zeileAlle, zeileSpeisen, zeileGetraenke and ersteGruppenzeile, because
    // the name and the sums of a row are found by the same index.
    QStringList namen{QStringLiteral("Alle"), QStringLiteral("Alle Speisen"), QStringLiteral("Alle Getränke")};
    for (int g = 0; g < Gruppentabelle::anzahl; ++g)
        namen << daten.gruppen.GetGruppe(g);
    for (int zeile = 0; zeile < zeilenAnzahl; ++zeile) {
        QStringList zellen{namen[zeile]};
        for (qsizetype spalte = 0; spalte < monate; ++spalte) {
            const double wert = bekannteKennzahl ? zellwert(zeilenAnfang(zeile)[spalte], kennzahl) : 0;
            zellen << numbertext::fixed(wert, 2, locale);
        }
        tabelle.rows << zellen;
    }
    return tabelle;
}

} // namespace tw
