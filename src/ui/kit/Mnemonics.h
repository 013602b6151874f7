// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tw {

// The captions with an Alt mnemonic each where one is free: the first letter of a word where possible, else any
// other letter or digit of the caption. A caption that has one ("&Ja") keeps it; no two captions share a letter,
// and the letters of the `reserved` captions (a menu bar's) are left to their owners. A caption with a literal
// "&&" is left as it is. The text shown stays the same.
QStringList withMnemonics(const QStringList& captions, const QStringList& reserved = {});

// Gives the labels of `scope` that name a field (those with a buddy), then its buttons, their mnemonics; dialogs
// that `scope` owns are windows of their own and are left out.
void assignMnemonics(QWidget& scope, const QStringList& reserved = {});

// A caption as the user reads it, without its mnemonic marks ("&Hinzufügen" reads "Hinzufügen").
QString shownCaption(const QString& caption);

} // namespace tw
