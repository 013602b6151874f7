#pragma once

#include "engine/costing/editorfill.h"
#include "engine/costing/portionscaling.h"

#include <QList>

namespace tw::cli {

// The recipe editor's seven figure fields as editing a stored recipe fills them, in the editor's order.
FigureTexts editorFigures(const EditorFill& fill);

// "Mengen berechnen" on the filled editor with "Portionen:" set to `n`.
ScalingResult scaledEditor(const EditorFill& fill, int n, const QLocale& locale);

} // namespace tw::cli
