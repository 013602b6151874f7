// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A property of the fuzzed code that does not hold: prints where and why, then aborts, which libFuzzer reports
// as a crash and saves the input that caused it.
#define TW_FUZZ_CHECK(condition, detail)                                                                               \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: property does not hold: %s\n  %s\n", __FILE__, __LINE__, #condition,          \
                         QString(detail).toUtf8().constData());                                                        \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace tw::fuzz {

// A text for the messages above, with the characters libFuzzer's log would mangle shown as escapes.
inline QString shown(const QString& text) {
    QString result;
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F && ch != QLatin1Char('\\'))
            result += ch;
        else
            result += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
    }
    return QLatin1Char('"') + result + QLatin1Char('"');
}

} // namespace tw::fuzz
