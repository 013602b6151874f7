// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tables/captionexplanations.h"

#include <QHash>

namespace tw {

// Looks the caption up in a fixed hash table of German explanations, so a new or renamed caption
// needs its entry changed here to keep its text.
QString captionExplanation(const QString& caption) {
    // Built once, on the first call, and only read afterwards. Keys match character by character:
    // "kalk. VK netto" has a dot where "kalk VK brutto" has none, and "WE- Quote (%)" needs its
    // space.
    static const QHash<QString, QString> explanations{
        {QStringLiteral("EK Preis"), QStringLiteral("Einkaufspreis: was die Zutaten einer Portion kosten")},
        {QStringLiteral("kalk. VK netto"),
         QStringLiteral("Kalkulierter Verkaufspreis netto: der Preis, bei dem die Soll-Wareneinsatzquote der Gruppe "
                        "erreicht wird, ohne Mehrwertsteuer")},
        {QStringLiteral("kalk VK brutto"),
         QStringLiteral("Kalkulierter Verkaufspreis brutto: der kalkulierte Preis mit Mehrwertsteuer")},
        {QStringLiteral("tats. VK netto"),
         QStringLiteral("Tatsächlicher Verkaufspreis netto: der Preis auf der Karte ohne Mehrwertsteuer")},
        {QStringLiteral("tats. VK brutto"),
         QStringLiteral("Tatsächlicher Verkaufspreis brutto: der Preis auf der Karte")},
        {QStringLiteral("DB"),
         QStringLiteral("Deckungsbeitrag: tatsächlicher Verkaufspreis netto minus Einkaufspreis einer Portion")},
        {QStringLiteral("WE- Quote (%)"),
         QStringLiteral("Wareneinsatzquote: Einkaufspreis in Prozent des tatsächlichen Verkaufspreises netto")},
        {QStringLiteral("Tages-DB"), QStringLiteral("Deckungsbeitrag der Verkäufe des Tages")},
        {QStringLiteral("Monats-DB"), QStringLiteral("Deckungsbeitrag der Verkäufe des Monats")},
        {QStringLiteral("Jahres-DB"), QStringLiteral("Deckungsbeitrag der Verkäufe des Jahres")},
    };
    // A caption without an entry, such as "Zutaten", gives a default-constructed, empty QString;
    // value() adds nothing to the table.
    return explanations.value(caption);
}

} // namespace tw
