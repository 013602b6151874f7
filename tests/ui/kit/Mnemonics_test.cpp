// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/Mnemonics.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// The captions of a case are marked in order, so an earlier one takes a letter from those after
// it. With D and B reserved, "Drucken" falls back to R, and "Datei", whose D is also gone, to A.
// Of three "OK" the first gets O, the second K and the third nothing. A caption that comes with
// its own mark, such as "&Ja", keeps it and blocks J for "Jahr".
TEST(MnemonicsTest, WordStartsFirstThenAnyFreeLetterNeverTwice) {
    const struct {
        QStringList captions;
        QStringList reserved;
        QStringList marked;
    } cases[] = {
        {{"Hinzufügen", "Verkaufsliste"}, {}, {"&Hinzufügen", "&Verkaufsliste"}},
        {{"Bearbeiten...", "Löschen", "Kalkulation drucken", "Rezept drucken"},
         {},
         {"&Bearbeiten...", "&Löschen", "&Kalkulation drucken", "&Rezept drucken"}},
        // A later word's first letter before a letter inside a word.
        {{"Suchen", "Start:", "Zeig das Bild..."}, {}, {"&Suchen", "S&tart:", "&Zeig das Bild..."}},
        {{"Drucken", "Datei"}, {"&Datei", "Ü&ber..."}, {"D&rucken", "D&atei"}},
        {{"&Ja", "Jahr"}, {}, {"&Ja", "J&ahr"}},
        {{"OK", "OK", "OK"}, {}, {"&OK", "O&K", "OK"}},
        {{"Essen && Trinken", "..."}, {}, {"Essen && Trinken", "..."}},
        {{"Überschreiben", "Abbrechen"}, {}, {"&Überschreiben", "&Abbrechen"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withMnemonics(c.captions, c.reserved), c.marked) << c.captions.join('|').toStdString();
}

TEST(MnemonicsTest, ButtonsAndLabelsOfFieldsGetTheirsWhileTheTextReadsTheSame) {
    QWidget scope;
    auto* field = new QLineEdit(&scope);
    auto* named = new QLabel(QStringLiteral("Menge:"), &scope);
    // The buddy is what sets this label apart from the hint below: it gives the mnemonic a field
    // to move to.
    named->setBuddy(field);
    auto* hint = new QLabel(QStringLiteral("Mehr als ein Hinweis"), &scope);
    auto* button = new QPushButton(QStringLiteral("Mehr"), &scope);
    auto* box = new QCheckBox(QStringLiteral("Erste Zeile enthält Spaltennamen"), &scope);
    // The dialog is a child of the scope in the object tree, so a plain search through all
    // children would reach its button too.
    auto* owned = new QDialog(&scope);
    auto* ownedButton = new QPushButton(QStringLiteral("Zurück"), owned);
    assignMnemonics(scope);

    // The field's label chooses first.
    EXPECT_EQ(named->text(), u"&Menge:");
    // M went to "Menge:", so "Mehr" takes its E. Letters count without regard to case, which in
    // turn blocks the E of "Erste" and sends the check box on to the Z of its second word.
    EXPECT_EQ(button->text(), u"M&ehr");
    EXPECT_EQ(box->text(), u"Erste &Zeile enthält Spaltennamen");
    EXPECT_EQ(ownedButton->text(), u"Zurück") << "a dialog the scope owns is a window of its own";
    EXPECT_EQ(hint->text(), u"Mehr als ein Hinweis") << "a label that names no field has nothing to jump to";
    // Going back to the readable caption drops a single ampersand and turns a doubled one into
    // one.
    EXPECT_EQ(shownCaption(named->text()), u"Menge:");
    EXPECT_EQ(shownCaption(QStringLiteral("Essen && Trinken")), u"Essen & Trinken");
}

} // namespace
} // namespace tw::testing
