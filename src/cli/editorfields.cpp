/*
 * Passes a filled recipe editor to the portion scaling as field texts, with editorFigures
 * supplying the figures.
 */
#include "cli/editorfields.h"

namespace tw::cli {

FigureTexts editorFigures(const EditorFill& fill) {
    // The order is positional; vkBrutto comes from the fill itself, not from its `figures`.
    return {fill.figures.einkaufspreis, fill.figures.deckungsbeitrag, fill.figures.wequote,
            fill.figures.vkbruttokalk,  fill.figures.vknettokalk,     fill.vkBrutto,
            fill.figures.vkNetto};
}

ScalingResult scaledEditor(const EditorFill& fill, int n, const QLocale& locale) {
    return scalePortions({fill.name, QString::number(n), fill.portionen, editorFigures(fill), scalingLines(fill.lines)},
                         locale);
}

} // namespace tw::cli
