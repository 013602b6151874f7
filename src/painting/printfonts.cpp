// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/printfonts.h"

#include <QFontDatabase>

namespace tw {
namespace {

const QString titleFamily = QStringLiteral("Arial Black");

// Nothing installed here has a heavy "Arial"; Lato's black weight comes closest.
bool substituteTitleFamily() {
    if (QFontDatabase::hasFamily(titleFamily))
        return false;
    QFont::insertSubstitution(titleFamily, QStringLiteral("Lato"));
    return true;
}

// Texts are set glyph by glyph, without ligatures: a PDF then keeps every letter findable ("tt" stays two).
QFont unshaped(const QString& family, int points) {
    QFont font(family, points);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

QFont printFont(PrintFont which) {
    static const bool titleSubstituted = substituteTitleFamily();
    switch (which) {
    case PrintFont::Title: {
        QFont font = unshaped(titleFamily, 18);
        if (titleSubstituted)
            font.setWeight(QFont::Black);
        return font;
    }
    case PrintFont::BodyBold: {
        QFont font = unshaped(QStringLiteral("Arial"), 12);
        font.setBold(true);
        return font;
    }
    case PrintFont::Body:
        break;
    }
    return unshaped(QStringLiteral("Arial"), 12);
}

} // namespace tw
