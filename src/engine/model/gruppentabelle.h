// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace tw {

// The forty recipe groups: 0..19 food groups, 20..39 drink groups, each with a name, a VAT rate and a target
// cost-of-goods ratio in percent. Rates are held rounded to two decimals, as the settings page shows them.
class Gruppentabelle final {
public:
    static constexpr int anzahl = 40;
    static constexpr int ersteGetraenkegruppe = 20;

    Gruppentabelle(); // the built-in defaults

    // The name; an empty name reads as "Speisen n" or "Getränke n". Outside 0..39 the empty text.
    QString GetGruppe(int nr) const;
    // The name as stored, empty when unnamed.
    QString storedName(int nr) const;
    void SetGruppe(int nr, const QString& nam);
    double GetGruppeMwst(int nr) const;
    void SetGruppeMwst(int nr, double mwst);
    double GetGruppeWE(int nr) const;
    void SetGruppeWE(int nr, double we);

    bool operator==(const Gruppentabelle&) const = default;

private:
    struct Eintrag {
        QString name;
        double mwst = 19;
        double we = 30;
        bool operator==(const Eintrag&) const = default;
    };
    static bool valid(int nr) { return nr >= 0 && nr < anzahl; }
    std::array<Eintrag, anzahl> eintraege_;
};

} // namespace tw
