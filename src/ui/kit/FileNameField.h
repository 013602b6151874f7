// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/Dialogs.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tw {

// A file name that can be typed or chosen: a text field with a browse button that opens a file-open dialog for all
// files and puts the chosen path into the field.
class FileNameField final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileNameField)

public:
    FileNameField(Dialogs& dialogs, QWidget* parent = nullptr);

    QString fileName() const;
    void setFileName(const QString& name);
    QLineEdit* edit() const { return edit_; }
    QToolButton* browseButton() const { return browse_; }

private:
    QLineEdit* edit_ = nullptr;
    QToolButton* browse_ = nullptr;
};

} // namespace tw
