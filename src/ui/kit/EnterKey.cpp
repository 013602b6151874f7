// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/EnterKey.h"

#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace tw {

namespace {

// Watches one field's key presses; it lives as the field's child.
class EnterKeyFilter final : public QObject {
public:
    // The field is both watched object and parent, so Qt deletes the filter, and the action with
    // it, together with the field.
    EnterKeyFilter(QWidget& field, std::function<void()> action) : QObject(&field), action_(std::move(action)) {
        field.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Key_Return is the main Enter key, Key_Enter the one on the keypad.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                action_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

} // namespace

void runOnEnter(QWidget& field, std::function<void()> action) {
    // A second call for the same field adds another filter; Qt asks the latest first, and as that
    // consumes Enter, the earlier action no longer runs.
    new EnterKeyFilter(field, std::move(action));
}

} // namespace tw
