#include "cli/editorfields.h"

#include <QStringList>

namespace tw::cli {

FigureTexts editorFigures(const EditorFill& fill) {
    return {fill.figures.einkaufspreis, fill.figures.deckungsbeitrag, fill.figures.wequote,
            fill.figures.vkbruttokalk,  fill.figures.vknettokalk,     fill.vkBrutto,
            fill.figures.vkNetto};
}

QList<ScalingLine> editorLines(const EditorFill& fill) {
    QList<ScalingLine> lines;
    for (const QStringList& row : fill.lines.rows)
        lines.append({row.value(0), row.value(1), row.value(2), row.value(3)});
    return lines;
}

ScalingResult scaledEditor(const EditorFill& fill, int n, const QLocale& locale) {
    return scalePortions({fill.name, QString::number(n), fill.portionen, editorFigures(fill), editorLines(fill)},
                         locale);
}

} // namespace tw::cli
