#include "engine/sales/evaluation.h"
#include "engine/core/groupselector.h"

#include "engine/core/datetext.h"
#include "engine/core/guardedmath.h"
#include "engine/core/numbertext.h"
#include "engine/costing/listfigures.h"

#include <array>
#include <limits>
#include <vector>

namespace tw {

namespace {

constexpr int zeilenAnzahl = groupSelectorCount;
constexpr int zeileAlle = 0;
constexpr int zeileSpeisen = 1;
constexpr int zeileGetraenke = 2;
constexpr int ersteGruppenzeile = 3;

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
    bool zaehltS = true;
};

// Today's settings of a recipe, applied to its past sales.
struct Simulation {
    double vkbrutto = 0;
    double mwst = 0;
    double c = 0; // cost of goods of one portion

    bool nettoGeht() const { return mwst + 100 != 0; }
    double netto(double p) const { return nettoGeht() ? (p * vkbrutto * 100) / (mwst + 100) : 0; }
};

// Adds every sales record of a recipe in the month range to the month cells of the rows that admit the recipe.
// `beitrag` gives what one record adds; the loop is instantiated per key figure so that it stays tight.
template <typename BeitragFn>
void sammle(const TRezeptRec& rezept, Summen* const* ziele, int zielAnzahl, qint64 ersterMonat, qsizetype monate,
            BeitragFn beitrag) {
    for (const TVerkaufRec& v : rezept.verkaeufe) {
        if (v.monat < 1 || v.monat > 12)
            continue;
        const qint64 spalte = static_cast<qint64>(v.jahr) * 12 + v.monat - 1 - ersterMonat;
        if (spalte < 0 || spalte >= monate)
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

void sammleOriginal(const TRezeptRec& rezept, Summen* const* ziele, int n, qint64 erster, qsizetype monate,
                    int kennzahl) {
    switch (kennzahl) {
    case UmsatzNetto:
        return sammle(rezept, ziele, n, erster, monate, [](const TVerkaufRec& v) { return Beitrag{v.umsatznetto}; });
    case UmsatzBrutto:
        return sammle(rezept, ziele, n, erster, monate, [](const TVerkaufRec& v) { return Beitrag{v.umsatzbrutto}; });
    case Wareneinsatz:
        return sammle(rezept, ziele, n, erster, monate, [](const TVerkaufRec& v) { return Beitrag{v.wareneinsatz}; });
    case Wareneinsatzquote:
        return sammle(rezept, ziele, n, erster, monate, [](const TVerkaufRec& v) {
            return Beitrag{v.umsatznetto, v.wareneinsatz};
        });
    default:
        return sammle(rezept, ziele, n, erster, monate, [](const TVerkaufRec& v) { return Beitrag{v.db}; });
    }
}

void sammleSimulation(const TRezeptRec& rezept, Summen* const* ziele, int n, qint64 erster, qsizetype monate,
                      int kennzahl, const Simulation& heute) {
    const bool ok = heute.nettoGeht();
    switch (kennzahl) {
    case UmsatzNetto:
        return sammle(rezept, ziele, n, erster, monate, [&](const TVerkaufRec& v) {
            return Beitrag{heute.netto(v.portionen), 0, ok};
        });
    case UmsatzBrutto:
        return sammle(rezept, ziele, n, erster, monate,
                      [&](const TVerkaufRec& v) { return Beitrag{v.portionen * heute.vkbrutto}; });
    case Wareneinsatz:
        return sammle(rezept, ziele, n, erster, monate,
                      [&](const TVerkaufRec& v) { return Beitrag{v.portionen * heute.c}; });
    case Wareneinsatzquote:
        return sammle(rezept, ziele, n, erster, monate, [&](const TVerkaufRec& v) {
            return Beitrag{heute.netto(v.portionen), v.portionen * heute.c, ok};
        });
    default:
        return sammle(rezept, ziele, n, erster, monate, [&](const TVerkaufRec& v) {
            const double p = v.portionen;
            return Beitrag{heute.netto(p) - p * heute.c, 0, ok};
        });
    }
}

// Months counted from the start of year 0, so that consecutive months have consecutive numbers.
qint64 monatsnummer(qint64 jahr, qint64 monat) {
    return jahr * 12 + monat - 1;
}

double zellwert(const Summen& summen, int kennzahl) {
    if (kennzahl != Wareneinsatzquote)
        return summen.s;
    GuardedMath m;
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
    if (monat < 1 || monat > 12)
        return {};
    return QString::fromUtf8(namen[static_cast<std::size_t>(monat - 1)]);
}

QString kennzahlEinheit(int kennzahl) {
    return kennzahl == Wareneinsatzquote ? QStringLiteral("%") : QStringLiteral("€");
}

QString auswertungsBeschreibung(int kennzahl, QDate start, QDate ende, bool simulation, const QLocale& locale) {
    const QDate ersterTag(start.year(), start.month(), 1);
    const QDate letzterTag(ende.year(), ende.month(), ende.daysInMonth());
    return QStringList{kennzahlNamen().value(kennzahl),
                       shortDateText(ersterTag, locale) + QChar(0x2013) + shortDateText(letzterTag, locale),
                       simulation ? QStringLiteral("aktuelle Einstellungen") : QStringLiteral("Originaldaten")}
        .join(QStringLiteral(" · "));
}

std::optional<TextTable> auswertungsTabelle(const Datenbestand& daten, QDate start, QDate ende, int kennzahl,
                                            bool simulation, const QLocale& locale) {
    if (!start.isValid() || !ende.isValid() || start > ende)
        return std::nullopt;
    const qint64 ersterMonat = monatsnummer(start.year(), start.month());
    const qint64 monatsAnzahl = monatsnummer(ende.year(), ende.month()) - ersterMonat + 1;
    if (monatsAnzahl > std::numeric_limits<int>::max() / zeilenAnzahl)
        return std::nullopt;
    const auto monate = static_cast<qsizetype>(monatsAnzahl);

    TextTable tabelle;
    tabelle.columns << TableColumn{QStringLiteral("Name"), 150, ColumnKind::Text};
    const bool mitJahr = monate > 12;
    for (qsizetype i = 0; i < monate; ++i) {
        const QDate monat = QDate(start.year(), start.month(), 1).addMonths(static_cast<int>(i));
        QString titel = monatsname(monat.month());
        if (mitJahr)
            titel += QStringLiteral(" %1").arg(monat.year() % 100, 2, 10, QLatin1Char('0'));
        tabelle.columns << TableColumn{titel, 50, ColumnKind::Number};
    }

    // One pass over all sales: each recipe in order adds its sales in order to the month cells of the rows that
    // admit it, so every cell sums the same records in the same order as a walk over that cell alone would.
    std::vector<Summen> summen(static_cast<std::size_t>(zeilenAnzahl * monate));
    const auto zeilenAnfang = [&](int zeile) { return summen.data() + static_cast<qsizetype>(zeile) * monate; };
    const bool bekannteKennzahl = kennzahl >= UmsatzNetto && kennzahl <= Deckungsbeitrag;
    for (const TRezeptRec& rezept : daten.rezepte) {
        if (!bekannteKennzahl)
            break;
        // The rows that admit the recipe: "Alle", food or drinks, and its own group's row.
        Summen* ziele[3] = {
            zeilenAnfang(zeileAlle),
            zeilenAnfang(rezept.gruppe < Gruppentabelle::ersteGetraenkegruppe ? zeileSpeisen : zeileGetraenke)};
        int zielAnzahl = 2;
        if (rezept.gruppe >= 0 && rezept.gruppe < Gruppentabelle::anzahl)
            ziele[zielAnzahl++] = zeilenAnfang(ersteGruppenzeile + rezept.gruppe);
        if (simulation)
            sammleSimulation(
                rezept, ziele, zielAnzahl, ersterMonat, monate, kennzahl,
                {rezept.vkbrutto, daten.gruppen.GetGruppeMwst(rezept.gruppe), portionswareneinsatz(daten, rezept)});
        else
            sammleOriginal(rezept, ziele, zielAnzahl, ersterMonat, monate, kennzahl);
    }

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
