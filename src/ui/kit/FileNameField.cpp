// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/FileNameField.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace tw {

// Joins a line edit and a browse button into one widget whose only state is the text of the line
// edit, so typing, browsing and setFileName all change the same value. `dialogs` is held by
// reference and must outlive the widget.
FileNameField::FileNameField(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), browse_(new QToolButton(this)) {
    browse_->setText(QStringLiteral("..."));
    browse_->setAccessibleName(QStringLiteral("Durchsuchen"));
    setFocusProxy(edit_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    layout->addWidget(browse_);
    connect(browse_, &QToolButton::clicked, this, [this, &dialogs] {
        const QString chosen = dialogs.openFileName(this, {QStringLiteral("Alle Dateien (*)"), {}});
        // An empty result means the dialog was cancelled; the name already in the field then
        // stays.
        if (!chosen.isEmpty())
            edit_->setText(chosen);
    });
}

QString FileNameField::fileName() const {
    return edit_->text();
}

void FileNameField::setFileName(const QString& name) {
    edit_->setText(name);
}

} // namespace tw
