// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sales/evaluationrange.h"

namespace tw {

// Supplies the first range shown and keeps a range in order by moving the date that was not set
// last.
EvaluationRange startingRange(QDate today) {
    return {QDate(today.year(), 1, 1), today};
}

EvaluationRange keptInOrder(EvaluationRange range, SetDate set) {
    if (range.start > range.ende) {
        if (set == SetDate::Start)
            range.ende = range.start;
        else
            range.start = range.ende;
    }
    return range;
}

} // namespace tw
