#include "sales/evaluation.h"

#include "core/guardedmath.h"
#include "core/numbertext.h"
#include "costing/listfigures.h"

#include <array>
#include <limits>

namespace tw {

namespace {

constexpr int zeilenAnzahl = 3 + Gruppentabelle::anzahl;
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

// The rows whose selector admits a recipe of group `gruppe`: "Alle", food or drinks, and its own group's row.
QList<int> zeilenFuer(int gruppe) {
    QList<int> zeilen{zeileAlle, gruppe < Gruppentabelle::ersteGetraenkegruppe ? zeileSpeisen : zeileGetraenke};
    if (gruppe >= 0 && gruppe < Gruppentabelle::anzahl)
        zeilen << ersteGruppenzeile + gruppe;
    return zeilen;
}

Beitrag originalBeitrag(const TVerkaufRec& v, int kennzahl) {
    switch (kennzahl) {
    case UmsatzNetto:
        return {v.umsatznetto, 0, true};
    case UmsatzBrutto:
        return {v.umsatzbrutto, 0, true};
    case Wareneinsatz:
        return {v.wareneinsatz, 0, true};
    case Wareneinsatzquote:
        return {v.umsatznetto, v.wareneinsatz, true};
    default:
        return {v.db, 0, true};
    }
}

// Today's settings of a recipe, applied to its past sales.
struct Simulation {
    double vkbrutto = 0;
    double mwst = 0;
    double c = 0; // cost of goods of one portion

    Beitrag beitrag(const TVerkaufRec& v, int kennzahl) const {
        const double p = v.portionen;
        const bool nettoGeht = mwst + 100 != 0;
        const double netto = nettoGeht ? (p * vkbrutto * 100) / (mwst + 100) : 0;
        switch (kennzahl) {
        case UmsatzNetto:
            return {netto, 0, nettoGeht};
        case UmsatzBrutto:
            return {p * vkbrutto, 0, true};
        case Wareneinsatz:
            return {p * c, 0, true};
        case Wareneinsatzquote:
            return {netto, p * c, nettoGeht};
        default:
            return {netto - p * c, 0, nettoGeht};
        }
    }
};

// Months counted from the start of year 0, so that consecutive months have consecutive numbers.
qint64 monatsnummer(qint64 jahr, qint64 monat) {
    return jahr * 12 + monat - 1;
}

// The month column of a sales record, or -1 outside the range.
qsizetype monatsspalte(const TVerkaufRec& v, qint64 ersterMonat, qsizetype monate) {
    if (v.monat < 1 || v.monat > 12)
        return -1;
    const qint64 spalte = monatsnummer(v.jahr, v.monat) - ersterMonat;
    return spalte >= 0 && spalte < monate ? static_cast<qsizetype>(spalte) : -1;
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
    for (qsizetype i = 0; i < monate; ++i)
        tabelle.columns << TableColumn{monatsname(static_cast<int>((start.month() - 1 + i) % 12) + 1), 50,
                                       ColumnKind::Number};

    // One pass over all sales: each recipe in order adds its sales in order to the month cells of the rows that
    // admit it, so every cell sums the same records in the same order as a walk over that cell alone would.
    QList<Summen> summen(static_cast<qsizetype>(zeilenAnzahl) * monate);
    const bool bekannteKennzahl = kennzahl >= UmsatzNetto && kennzahl <= Deckungsbeitrag;
    for (const TRezeptRec& rezept : daten.rezepte) {
        if (!bekannteKennzahl)
            break;
        const QList<int> zeilen = zeilenFuer(rezept.gruppe);
        Simulation heute;
        if (simulation)
            heute = {rezept.vkbrutto, daten.gruppen.GetGruppeMwst(rezept.gruppe), portionswareneinsatz(daten, rezept)};
        for (const TVerkaufRec& v : rezept.verkaeufe) {
            const qsizetype spalte = monatsspalte(v, ersterMonat, monate);
            if (spalte < 0)
                continue;
            const Beitrag b = simulation ? heute.beitrag(v, kennzahl) : originalBeitrag(v, kennzahl);
            for (const int zeile : zeilen) {
                Summen& zelle = summen[static_cast<qsizetype>(zeile) * monate + spalte];
                zelle.w += b.w;
                if (b.zaehltS)
                    zelle.s += b.s;
            }
        }
    }

    QStringList namen{QStringLiteral("Alle"), QStringLiteral("Alle Speisen"), QStringLiteral("Alle Getränke")};
    for (int g = 0; g < Gruppentabelle::anzahl; ++g)
        namen << daten.gruppen.GetGruppe(g);
    for (int zeile = 0; zeile < zeilenAnzahl; ++zeile) {
        QStringList zellen{namen[zeile]};
        for (qsizetype spalte = 0; spalte < monate; ++spalte) {
            const double wert =
                bekannteKennzahl ? zellwert(summen[static_cast<qsizetype>(zeile) * monate + spalte], kennzahl) : 0;
            zellen << numbertext::fixed(wert, 2, locale);
        }
        tabelle.rows << zellen;
    }
    return tabelle;
}

} // namespace tw
