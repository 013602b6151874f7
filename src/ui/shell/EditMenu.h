// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/business/undohistory.h"
#include "ui/kit/PageContext.h"

#include <QObject>

class QAction;
class QMainWindow;
class QWidget;

namespace tw {

// The menu "Bearbeiten" with "Rückgängig" and "Wiederholen", each naming the step it takes and disabled when there
// is none; a step taken is a command like any other (the lists follow, the working copy is written). A focused
// text field that has typing of its own to undo or redo takes the keys first.
class EditMenu final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditMenu)

public:
    // Adds the menu at the end of the window's menu bar.
    EditMenu(QMainWindow& window, const UndoHistory& history, const PageContext& context);
    ~EditMenu() override;

    // Shows the steps that are next in the history.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a focused field takes the key for its own undo (or redo).
    static bool fieldTakes(const QWidget& field, bool undo);

    QMainWindow& window_;
    const UndoHistory& history_;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
};

} // namespace tw
