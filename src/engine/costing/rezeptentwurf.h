// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/costing/figures.h"
#include "engine/model/datenbestand.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace tw {

// One line of a recipe draft, as the editor's line list shows it: an ingredient, or a base recipe.
struct EntwurfZeile {
    int zutatnr = 0;         // "Nr": the ingredient's position in the catalogue, or the base recipe's among the recipes
    QString name;            // "Name"
    QString einheit;         // "Einheit"
    QString menge;           // "Menge", general number text
    QString gewichtsverlust; // "Gewichtsverlust", general number text
    QString preis;           // "Preis": the line cost, fixed-point with 2 decimals
    bool grundrezept = false; // the line names a base recipe; its amount is in the unit of the base recipe's yield

    bool operator==(const EntwurfZeile&) const = default;
};

// A recipe as the editor shows it while it is edited: the fields and lines as texts, the group position (−1 when
// none) and the seven figures worked out from them. Whatever a figure reads is read back from the shown text, so
// the figures are those of the rounded numbers the user sees. The portions, the gross price and the group run the
// actual-net step (net price from gross price and the group's VAT), then the figures; a changed line runs the
// figures from the net price as shown.
class RezeptEntwurf {
public:
    // A new recipe: no name, 1 portion, price 0, the first group, no lines.
    RezeptEntwurf(const Gruppentabelle& gruppen, const QLocale& locale);

    const QLocale& locale() const { return locale_; }

    const QString& name() const { return name_; }
    const QString& portionen() const { return portionen_; }
    const QString& vkBrutto() const { return figures_[Figure::TatsVkBrutto]; }
    int gruppe() const { return gruppe_; }
    const QString& beschreibung() const { return beschreibung_; }
    const QString& bilddatei() const { return bilddatei_; }
    bool zutatenrezeptur() const { return zutatenrezeptur_; }
    // A base recipe's yield: the amount as a number text and the unit; without a unit it is the portions.
    const QString& ertrag() const { return ertrag_; }
    const QString& ertragEinheit() const { return ertragEinheit_; }
    // Whether the draft holds what only the base recipes' section keeps: a yield of its own or a base-recipe line.
    bool hasBaseRecipeData() const;

    void setName(const QString& name) { name_ = name; }
    void setBeschreibung(const QString& beschreibung) { beschreibung_ = beschreibung; }
    void setBilddatei(const QString& bilddatei) { bilddatei_ = bilddatei; }
    void setZutatenrezeptur(bool zutatenrezeptur) { zutatenrezeptur_ = zutatenrezeptur; }
    void setErtrag(const QString& menge, const QString& einheit) {
        ertrag_ = menge;
        ertragEinheit_ = einheit;
    }
    void setPortionen(const QString& text);
    void setVkBrutto(const QString& text);
    void setGruppe(int position);

    const QList<EntwurfZeile>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const EntwurfZeile& line(int position) const { return lines_.at(position); }
    void setLine(int position, const EntwurfZeile& zeile);
    // Inserts before `position`; the line count appends.
    void insertLine(int position, const EntwurfZeile& zeile);
    void removeLine(int position);
    // Moves a line `step` places; returns its new position, or −1 when that is outside the lines (nothing moves).
    int moveLine(int position, int step);

    const FigureTexts& figures() const { return figures_; }

    // Takes the place of the draft an editor showed before: when this draft's gross price and group give no net
    // price (VAT −100 %), the net price shown before stays, as the editor's net field keeps its text.
    void showInPlaceOf(const RezeptEntwurf& before);

private:
    friend RezeptEntwurf rezeptEntwurf(const Datenbestand& daten, const TRezeptRec& rezept, const QLocale& locale);

    void actualNetStep();
    void berechnePreis();

    const Gruppentabelle* gruppen_;
    QLocale locale_;
    QString name_;
    QString portionen_;
    int gruppe_ = 0;
    QString beschreibung_;
    QString bilddatei_;
    bool zutatenrezeptur_ = false;
    QString ertrag_;
    QString ertragEinheit_;
    QList<EntwurfZeile> lines_;
    FigureTexts figures_;
};

// A stored recipe as "Bearbeiten..." fills the editor: the portions and gross price with 4 decimals, a group
// outside 0 to 39 as none, and each line with its ingredient's name and unit (none for a missing ingredient), its
// amount and weight loss as general texts and its line cost with 2 decimals (0,00 when it cannot be worked out).
// The lines naming base recipes stand at their places among the ingredient lines, with the base recipe's name and
// the unit of its yield, and cost what their base recipe costs per unit today (nothing on a cycle).
RezeptEntwurf rezeptEntwurf(const Datenbestand& daten, const TRezeptRec& rezept, const QLocale& locale);

} // namespace tw
