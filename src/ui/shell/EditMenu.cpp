// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/EditMenu.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace tw {

namespace {

// Adds the undo and redo commands to the window and settles whether a key press goes to them or to
// the focused text field. The menu actions run undo() and redo() on the business through the page
// context, and update() takes names and availability from the history, so it has to be called
// whenever the history changes. A filter on the whole application watches for the keys of both
// actions and lets a field keep them only if fieldTakes() finds typing of its own to undo or redo.
QString withStep(const QString& command, const QString& step) {
    return step.isEmpty() ? command : command + QStringLiteral(": ") + step;
}

} // namespace

// The window owns this object as its parent. The actions refer to the context passed in, so it
// must live as long as the menu.
EditMenu::EditMenu(QMainWindow& window, const UndoHistory& history, const PageContext& context)
    : QObject(&window), window_(window), history_(history) {
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("B&earbeiten"));
    menu->setObjectName(QStringLiteral("Bearbeiten1"));
    undoAction = menu->addAction(QStringLiteral("&Rückgängig"));
    undoAction->setObjectName(QStringLiteral("Rueckgaengig1"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction = menu->addAction(QStringLiteral("&Wiederholen"));
    redoAction->setObjectName(QStringLiteral("Wiederholen1"));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(undoAction, &QAction::triggered, this,
            context.command([&context] { context.change([](Betrieb& betrieb) { return betrieb.undo(); }); }));
    connect(redoAction, &QAction::triggered, this,
            context.command([&context] { context.change([](Betrieb& betrieb) { return betrieb.redo(); }); }));
    // Installed only once both actions exist, because the filter reads their shortcuts.
    qApp->installEventFilter(this);
    update();
}

EditMenu::~EditMenu() {
    qApp->removeEventFilter(this);
}

void EditMenu::update() {
    undoAction->setText(withStep(QStringLiteral("&Rückgängig"), history_.undoName()));
    undoAction->setEnabled(history_.canUndo());
    redoAction->setText(withStep(QStringLiteral("&Wiederholen"), history_.redoName()));
    redoAction->setEnabled(history_.canRedo());
}

// A key that is a shortcut of the window's is offered to the focused widget first; a text field takes Ctrl+Z
// always. Here it takes it only when it has typing to undo, and otherwise the window's step is undone.
bool EditMenu::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the events of every object in the application, so the cheapest test comes
    // first.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() != &window_)
        return false;
    const QKeySequence pressed(static_cast<const QKeyEvent*>(event)->keyCombination());
    const bool undo = undoAction->shortcuts().contains(pressed);
    if (!undo && !redoAction->shortcuts().contains(pressed))
        return false;
    // True stops the event before the field can claim the key, which then works as the menu's
    // shortcut. Ctrl+Z in a field without typing thus undoes the window's last step.
    return !fieldTakes(*widget, undo);
}

bool EditMenu::fieldTakes(const QWidget& field, bool undo) {
    const auto* line = qobject_cast<const QLineEdit*>(&field);
    // A number field and an editable box keep their text in a line edit of their own.
    if (qobject_cast<const QAbstractSpinBox*>(&field) || qobject_cast<const QComboBox*>(&field))
        line = field.findChild<const QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    // A read-only field never takes the key. A box that cannot be edited has no line edit and ends
    // below with no document, hence false.
    if (line)
        return !line->isReadOnly() && (undo ? line->isUndoAvailable() : line->isRedoAvailable());
    const QTextDocument* document = nullptr;
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&field); plain && !plain->isReadOnly())
        document = plain->document();
    if (const auto* rich = qobject_cast<const QTextEdit*>(&field); rich && !rich->isReadOnly())
        document = rich->document();
    return document && (undo ? document->isUndoAvailable() : document->isRedoAvailable());
}

} // namespace tw
