// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/datenbestand.h"
#include "engine/tables/texttable.h"

#include <QDate>
#include <QLocale>

namespace tw::bench {

// The evaluation computed cell by cell, each cell walking all recipes and all their sales: the reference the
// one-pass evaluation is measured against. Only the figures, without captions.
QList<QStringList> naiveEvaluationCells(const Datenbestand& daten, QDate start, QDate ende, int kennzahl,
                                        bool simulation, const QLocale& locale);

} // namespace tw::bench
