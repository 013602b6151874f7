// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

namespace tw {

// The months the evaluation covers, from the start's month to the end's month.
struct EvaluationRange {
    QDate start;
    QDate ende;
    bool operator==(const EvaluationRange&) const = default;
};

// The range the evaluation starts with: 1 January of the current year to today.
EvaluationRange startingRange(QDate today);

// Which date of the range was set last.
enum class SetDate { Start, Ende };

// A start set after the end moves the end to it; an end set before the start moves the start to it.
EvaluationRange keptInOrder(EvaluationRange range, SetDate set);

} // namespace tw
