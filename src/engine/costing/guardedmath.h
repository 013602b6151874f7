// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace tw {

// Evaluates a formula step by step and notes whether it failed the way the program's figures treat failure:
// a division by zero, or a non-finite operand or result (invalid operation, overflow). A failed figure takes
// the replacement value its caller states.
class GuardedMath final {
public:
    double value(double x) { return check(x); }
    double add(double a, double b) { return check(check(a) + check(b)); }
    double sub(double a, double b) { return check(check(a) - check(b)); }
    double mul(double a, double b) { return check(check(a) * check(b)); }
    double div(double a, double b) {
        if (b == 0)
            failed_ = true;
        return failed_ ? 0 : check(check(a) / check(b));
    }
    bool failed() const { return failed_; }

private:
    double check(double x) {
        if (!std::isfinite(x))
            failed_ = true;
        return x;
    }
    bool failed_ = false;
};

} // namespace tw
