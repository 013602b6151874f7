// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/celllines.h"

#include "fixedmetrics.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(CellLines, BreakAtBlanksAndInsideOnlyAWordWiderThanTheColumn) {
    const struct {
        QString text;
        int width;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("Kartoffelpüree mit Schnittlauch"), 310, {QStringLiteral("Kartoffelpüree mit Schnittlauch")}},
        {QStringLiteral("Kartoffelpüree mit Schnittlauch"),
         190,
         {QStringLiteral("Kartoffelpüree mit"), QStringLiteral("Schnittlauch")}},
        // Only a word wider than the column breaks, where the next character would pass the width.
        {QStringLiteral("ab Schnittlauch"),
         50,
         {QStringLiteral("ab"), QStringLiteral("Schni"), QStringLiteral("ttlau"), QStringLiteral("ch")}},
        {QStringLiteral("12345,67"), 79, {QStringLiteral("12345,6"), QStringLiteral("7")}},
        // A character wider than the column stands alone on its line; a surrogate pair is one character.
        {QStringLiteral("ab"), 5, {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("😀😀"), 10, {QStringLiteral("😀"), QStringLiteral("😀")}},
        // Blanks stay where the text keeps its line; an empty text has no lines.
        {QStringLiteral(" Salz  und"), 100, {QStringLiteral(" Salz  und")}},
        {QStringLiteral("  "), 100, {QStringLiteral("  ")}},
        {QString(), 100, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellLines(PrintFont::Body, c.text, c.width, testing::fixedMetrics), c.lines)
            << c.text.toStdString() << " in " << c.width;
}

} // namespace
} // namespace tw
