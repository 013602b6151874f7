// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/allergencodes.h"
#include "engine/model/datenbestand.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace tw {

// The codes that replace those of catalogue ingredient `nr`.
struct AllergenUpdate {
    int nr = 0;
    AllergenSet codes;
    bool operator==(const AllergenUpdate&) const = default;
};

// A file of lines "Name;Allergene;Zusatzstoffe" as read against the catalogue at that moment.
struct AllergenImport {
    // The lines read, neither the header nor empty lines counted.
    int rows = 0;
    // The ingredients the lines name, each once with the codes of its last line, in catalogue order.
    QList<AllergenUpdate> updates;
    // "Zeile 3: …" for each line that names no ingredient or several, or a code that does not exist.
    QStringList problems;

    // Why the file cannot be imported, naming each bad line; empty when every line can be.
    QString refusal() const;
};

// Reads the bytes of an allergen list (decoding, fields and line ends as the CSV import reads them). The first line
// is a header when its second field is not made of codes. A line names the ingredient of exactly its name, or else
// the only one whose name equals it ignoring case.
AllergenImport readAllergenImport(QByteArrayView bytes, const Datenbestand& daten);

} // namespace tw
