// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/marginvariance.h"

#include "engine/model/groupselector.h"
#include "engine/sales/evaluation.h"
#include "engine/sales/recosting.h"
#include "engine/sales/salesmonths.h"
#include "engine/text/amounttext.h"
#include "engine/text/numbertext.h"

#include <cmath>

namespace tw {

namespace {

// Explains the change in contribution margin between the stored sales and the same sales at
// today's settings. dbAbweichungen turns each sale in the range into one abweichung and adds it to
// the rows that admit its recipe. Its list then feeds dbAbweichungsTabelle, while
// dbAbweichungsSatz words a single row. The row positions here must match the order of
// filterEntries, from which the table takes its names.
constexpr int zeileAlle = 0;
constexpr int zeileSpeisen = 1;
constexpr int zeileGetraenke = 2;
constexpr int ersteGruppenzeile = 3;

// What one sales record adds to the rows that admit its recipe. Re-costed, a sale whose VAT leaves no net price
// adds nothing to the margin, as in the evaluation.
DbAbweichung abweichung(const TVerkaufRec& v, const Nachkalkulation& heute) {
    const double n = v.umsatznetto;
    const double b = v.umsatzbrutto;
    const double e = v.wareneinsatz;
    const double bHeute = heute.brutto(v.portionen);
    const double nHeute = heute.netto(v.portionen);
    // Without a net price today the cost is set to 0, in step with aktuell, so the sale's whole
    // stored cost counts under purchase prices.
    const double eHeute = heute.nettoGeht() ? heute.wareneinsatz(v.portionen) : 0;
    // Today's gross price at the VAT of the sale; without a stored gross the whole change of net is the price's.
    const double nZumAltenSatz = b != 0 ? bHeute * n / b : nHeute;
    DbAbweichung a;
    a.original = v.db;
    a.aktuell = heute.nettoGeht() ? heute.deckungsbeitrag(v.portionen) : 0;
    // Signs follow the effect on the margin: if the cost rises from 4 to 5, this is −1.
    a.einkaufspreise = e - eHeute;
    // A sale stored at 11.90 gross and 10.00 net, now 14.28 gross and 13.35 net, would be 14.28 ×
    // 10.00 / 11.90 = 12.00 net at its old VAT. The price thus accounts for +2.00 and the VAT for
    // +1.35.
    a.verkaufspreise = nZumAltenSatz - n;
    // The net at the old VAT cancels out when the parts are added, so price and VAT together are
    // always today's net less the stored net.
    a.mwst = nHeute - nZumAltenSatz;
    // Counts records, not portions, so that a range without sales can be told from one whose
    // margins did not change.
    a.verkaeufe = 1;
    return a;
}

// Every field of DbAbweichung needs its line here, or it would stay 0 in all rows.
void addiere(DbAbweichung& summe, const DbAbweichung& a) {
    summe.original += a.original;
    summe.aktuell += a.aktuell;
    summe.einkaufspreise += a.einkaufspreise;
    summe.verkaufspreise += a.verkaufspreise;
    summe.mwst += a.mwst;
    summe.verkaeufe += a.verkaeufe;
}

} // namespace

std::optional<QList<DbAbweichung>> dbAbweichungen(const Datenbestand& daten, QDate start, QDate ende) {
    const std::optional<Monatsspanne> spanne = Monatsspanne::von(start, ende);
    if (!spanne)
        return std::nullopt;
    // The list gets its full size, all zeros, before pointers into it are taken. Growing it inside
    // the loop could leave those pointers dangling.
    QList<DbAbweichung> zeilen(groupSelectorCount);
    for (const TRezeptRec& rezept : daten.rezepte) {
        // The rows that admit the recipe, as in the evaluation: "Alle", food or drinks, and its own group's row.
        DbAbweichung* ziele[3] = {
            &zeilen[zeileAlle],
            &zeilen[rezept.gruppe < Gruppentabelle::ersteGetraenkegruppe ? zeileSpeisen : zeileGetraenke]};
        int zielAnzahl = 2;
        if (rezept.gruppe >= 0 && rezept.gruppe < Gruppentabelle::anzahl)
            ziele[zielAnzahl++] = &zeilen[ersteGruppenzeile + rezept.gruppe];
        const Nachkalkulation heute = Nachkalkulation::heute(daten, rezept);
        for (const TVerkaufRec& v : rezept.verkaeufe) {
            if (!spanne->enthaelt(v))
                continue;
            const DbAbweichung a = abweichung(v, heute);
            for (int i = 0; i < zielAnzahl; ++i)
                addiere(*ziele[i], a);
        }
    }
    return zeilen;
}

TextTable dbAbweichungsTabelle(const Datenbestand& daten, const QList<DbAbweichung>& zeilen, const QLocale& locale) {
    TextTable tabelle;
    tabelle.columns = {{QStringLiteral("Name"), 150, ColumnKind::Text},
                       {QStringLiteral("DB Originaldaten"), 110, ColumnKind::Number},
                       {QStringLiteral("DB aktuelle Einstellungen"), 150, ColumnKind::Number},
                       {QStringLiteral("Differenz"), 90, ColumnKind::Number},
                       {QStringLiteral("davon Einkaufspreise"), 130, ColumnKind::Number},
                       {QStringLiteral("davon Verkaufspreise"), 130, ColumnKind::Number},
                       {QStringLiteral("davon MwSt"), 90, ColumnKind::Number}};
    const QStringList namen = filterEntries(daten.gruppen);
    const auto zahl = [&locale](double wert) { return numbertext::fixed(wert, 2, locale); };
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const DbAbweichung& z = zeilen[i];
        // value() leaves the name empty if there are more rows than filter entries.
        tabelle.rows.append({namen.value(i), zahl(z.original), zahl(z.aktuell), zahl(z.differenz()),
                             zahl(z.einkaufspreise), zahl(z.verkaufspreise), zahl(z.mwst)});
    }
    return tabelle;
}

QString dbAbweichungsSatz(const DbAbweichung& alle, const QLocale& locale) {
    if (alle.verkaeufe == 0)
        return QStringLiteral("Im gewählten Zeitraum gibt es keine Abverkäufe.");
    // Rounded before the comparison, so that a difference of 0.004 reads as the same margin and
    // not as 0.00 higher.
    const double differenz = numbertext::rounded(alle.differenz(), 2);
    const QString teile =
        QStringLiteral("Einkaufspreise %1, Verkaufspreise %2, MwSt %3.")
            .arg(amounttext::mitVorzeichen(alle.einkaufspreise, locale),
                 amounttext::mitVorzeichen(alle.verkaufspreise, locale), amounttext::mitVorzeichen(alle.mwst, locale));
    // The parts are named here too, since they can cancel out: +5 from selling prices and −5 from
    // purchase prices leave no difference.
    if (differenz == 0)
        return QStringLiteral("Mit den heutigen Preisen wäre der Deckungsbeitrag derselbe: ") + teile;
    // The amount is printed without a sign because the word after it gives the direction.
    return QStringLiteral("Mit den heutigen Preisen wäre der Deckungsbeitrag um %1 %2: %3")
        .arg(amounttext::betrag(std::abs(differenz), locale),
             differenz > 0 ? QStringLiteral("höher") : QStringLiteral("geringer"), teile);
}

QString dbAbweichungsBeschreibung(QDate start, QDate ende, const QLocale& locale) {
    return QStringLiteral("DB-Abweichung · ") + auswertungsZeitraum(start, ende, locale);
}

} // namespace tw
