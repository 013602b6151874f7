// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/WindowPlace.h"

#include "ui/kit/ReportListView.h"
#include "ui/kit/ScreenFit.h"
#include "ui/shell/ProgramSettings.h"

#include <QList>
#include <QMainWindow>

namespace tw {

namespace {

// The main lists of the window itself; its dialogs have lists of the same names.
QList<ReportListView*> rememberedLists(const QMainWindow& window) {
    QList<ReportListView*> lists;
    for (const char* name : {"ListView1", "ListView2", "ListView3"}) {
        // findChildren searches the whole tree below the window, so it also returns lists inside
        // dialogs that are its children.
        for (ReportListView* list : window.findChildren<ReportListView*>(QString::fromLatin1(name))) {
            // A list in a dialog has that dialog as its window() and is left out; otherwise its
            // widths could overwrite those of the main list with the same name.
            if (list->window() == &window)
                lists << list;
        }
    }
    return lists;
}

} // namespace

void restoreWindowPlace(QMainWindow& window) {
    const ProgramSettings settings;
    // restoreGeometry returns false for data it cannot use, an empty array included; only then is
    // the default size asked for.
    if (!window.restoreGeometry(settings.windowGeometry()))
        resizeWithinScreen(window, QSize(980, 660));
    for (ReportListView* list : rememberedLists(window))
        list->setChosenColumnWidths(settings.columnWidths(list->objectName()));
}

void rememberWindowPlace(const QMainWindow& window) {
    ProgramSettings settings;
    settings.setWindowGeometry(window.saveGeometry());
    // The object name is the key, and restoreWindowPlace reads by the same one, so renaming a list
    // loses its stored widths.
    for (const ReportListView* list : rememberedLists(window))
        settings.setColumnWidths(list->objectName(), list->chosenColumnWidths());
}

} // namespace tw
