#include "engine/catalogue/lists.h"

#include "engine/core/numbertext.h"
#include "engine/costing/listfigures.h"

#include <cstdint>

namespace tw {

namespace {

using numbertext::fixed;
using numbertext::general;

constexpr ColumnKind text = ColumnKind::Text;
constexpr ColumnKind number = ColumnKind::Number;

// The hidden last column through which commands find the record behind a row.
TableColumn nrColumn() {
    return {QStringLiteral("Nr"), 0, number};
}

QString nr(std::uint32_t index) {
    return QString::number(index);
}

// The day, month and year sums of one recipe's sales.
struct Summen {
    double umsatz = 0;
    double menge = 0;
    double db = 0;
    void add(const TVerkaufRec& v) {
        umsatz += v.umsatzbrutto;
        menge += v.portionen;
        db += v.db;
    }
};

} // namespace

bool passesFilter(int filterIndex, int gruppe) {
    if (filterIndex < 0)
        return false;
    return filterIndex == 0 || (filterIndex == 1 && gruppe < Gruppentabelle::ersteGetraenkegruppe) ||
           (filterIndex == 2 && gruppe >= Gruppentabelle::ersteGetraenkegruppe) || gruppe == filterIndex - 3;
}

QStringList filterEntries(const Gruppentabelle& gruppen) {
    QStringList entries{QStringLiteral("Alle"), QStringLiteral("Alle Speisen"), QStringLiteral("Alle Getränke")};
    entries.reserve(3 + Gruppentabelle::anzahl);
    for (int n = 0; n < Gruppentabelle::anzahl; ++n)
        entries.append(gruppen.GetGruppe(n));
    return entries;
}

QList<TableColumn> zutatenSpalten() {
    return {
        {QStringLiteral("Name"), 150, text},         {QStringLiteral("Lieferant"), 100, text},
        {QStringLiteral("Gruppe"), 100, text},       {QStringLiteral("Preis/Einheit"), 75, number},
        {QStringLiteral("Gesamtpreis"), 75, number}, {QStringLiteral("Menge"), 75, number},
        {QStringLiteral("Einheit"), 75, text},       nrColumn(),
    };
}

QList<TableColumn> rezepteSpalten() {
    return {
        {QStringLiteral("Name"), 150, text},
        {QStringLiteral("Gruppe"), 100, text},
        {QStringLiteral("EK Preis"), 90, number},
        {QStringLiteral("kalk. VK netto"), 90, number},
        {QStringLiteral("kalk VK brutto"), 90, number},
        {QStringLiteral("tats. VK netto"), 90, number},
        {QStringLiteral("tats. VK brutto"), 90, number},
        {QStringLiteral("DB"), 90, number},
        {QStringLiteral("WE- Quote (%)"), 90, number},
        nrColumn(),
    };
}

QList<TableColumn> verkaeufeSpalten() {
    return {
        {QStringLiteral("Name"), 150, text},
        {QStringLiteral("Tagesumsatz"), 75, number},
        {QStringLiteral("Tagesmenge"), 75, number},
        {QStringLiteral("Tages-DB"), 75, number},
        {QStringLiteral("Monatsumsatz"), 85, number},
        {QStringLiteral("Monatsmenge"), 85, number},
        {QStringLiteral("Monats-DB"), 90, number},
        {QStringLiteral("Jahresumsatz"), 85, number},
        {QStringLiteral("Jahresmenge"), 85, number},
        {QStringLiteral("Jahres-DB"), 85, number},
        nrColumn(),
    };
}

TextTable zutatenTabelle(const Datenbestand& daten, const QLocale& locale) {
    TextTable table;
    table.columns = zutatenSpalten();
    table.rows.reserve(daten.zutats.count());
    for (std::uint32_t i = 0; i < daten.zutats.count(); ++i) {
        const TZutatRec& z = daten.zutats[i];
        table.rows.append({z.name, z.lieferant, z.gruppe, z.preisjeeinheit, fixed(z.preis, 4, locale),
                           fixed(z.menge, 4, locale), z.einheit, nr(i)});
    }
    return table;
}

TextTable rezepteTabelle(const Datenbestand& daten, int filterIndex, const QLocale& locale) {
    TextTable table;
    table.columns = rezepteSpalten();
    table.rows.reserve(daten.rezepte.count());
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        const TRezeptRec& r = daten.rezepte[i];
        if (!passesFilter(filterIndex, r.gruppe))
            continue;
        const RezeptKennzahlen k = listFigures(daten, r);
        table.rows.append({r.name, daten.gruppen.GetGruppe(r.gruppe), fixed(k.einkaufspreis, 4, locale),
                           fixed(k.vknettokalk, 2, locale), fixed(k.vkbruttokalk, 2, locale),
                           fixed(k.vknetto, 2, locale), general(r.vkbrutto, locale),
                           fixed(k.deckungsbeitrag, 4, locale), fixed(k.wequote, 4, locale), nr(i)});
    }
    return table;
}

TextTable verkaeufeTabelle(const Datenbestand& daten, int filterIndex, QDate tag, const QLocale& locale) {
    TextTable table;
    table.columns = verkaeufeSpalten();
    const int jahr = tag.year();
    const int monat = tag.month();
    const int tagImMonat = tag.day();
    table.rows.reserve(daten.rezepte.count());
    for (std::uint32_t i = 0; i < daten.rezepte.count(); ++i) {
        const TRezeptRec& r = daten.rezepte[i];
        if (!passesFilter(filterIndex, r.gruppe))
            continue;
        Summen tagSumme, monatSumme, jahrSumme;
        for (const TVerkaufRec& v : r.verkaeufe) {
            if (v.jahr != jahr)
                continue;
            jahrSumme.add(v);
            if (v.monat != monat)
                continue;
            monatSumme.add(v);
            if (v.tag == tagImMonat)
                tagSumme.add(v);
        }
        table.rows.append({r.name, fixed(tagSumme.umsatz, 2, locale), general(tagSumme.menge, locale),
                           fixed(tagSumme.db, 2, locale), fixed(monatSumme.umsatz, 2, locale),
                           general(monatSumme.menge, locale), fixed(monatSumme.db, 2, locale),
                           fixed(jahrSumme.umsatz, 2, locale), general(jahrSumme.menge, locale),
                           fixed(jahrSumme.db, 2, locale), nr(i)});
    }
    return table;
}

} // namespace tw
