// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/Dialogs.h"

#include "ui/kit/Mnemonics.h"
#include "ui/kit/PrinterSetupDialog.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <utility>

namespace tw {

namespace {

// Puts the program's modal questions to the user through Qt's own boxes and dialogs. The message
// boxes and file dialogs are built on the stack, run with exec(), and reduced to a plain answer,
// index or path, so nothing is kept between calls. Opening and saving share chooseFile and differ
// only in the accept mode; an empty string means that nothing was chosen. The fixed buttons are
// renamed by germanButtons before the box is shown.
QString chooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const Dialogs::FileDialog& wanted) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(wanted.filter);
    dialog.setDefaultSuffix(wanted.defaultSuffix);
    // The Qt option is the negative of the field: with confirmOverwrite left at false it is set,
    // and a save dialog returns an existing name without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !wanted.confirmOverwrite);
    if (!wanted.initialPath.isEmpty())
        dialog.selectFile(wanted.initialPath);
    if (!wanted.title.isEmpty())
        dialog.setWindowTitle(wanted.title);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The program speaks German whatever the platform's language.
void germanButtons(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, const char*> texts[] = {{QMessageBox::Yes, "&Ja"},
                                                                         {QMessageBox::No, "&Nein"},
                                                                         {QMessageBox::Cancel, "Abbrechen"},
                                                                         {QMessageBox::Ok, "OK"}};
    for (const auto& [button, text] : texts) {
        // button() gives null for a standard button the box does not have, so one table serves
        // both question (Yes, No, Cancel) and message (OK).
        if (QAbstractButton* shown = box.button(button))
            shown->setText(QString::fromUtf8(text));
    }
}

QMessageBox::Icon boxIcon(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::Error:
        break;
    }
    return QMessageBox::Critical;
}

} // namespace

Dialogs::Answer QtDialogs::question(QWidget* parent, Icon icon, const QString& title, const QString& text,
                                    Answer preset) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    germanButtons(box);
    box.setDefaultButton(preset == Answer::Yes  ? QMessageBox::Yes
                         : preset == Answer::No ? QMessageBox::No
                                                : QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Esc and closing the window end up here too, since Qt takes the Cancel button as the escape
    // button.
    default:
        return Answer::Cancel;
    }
}

int QtDialogs::choose(QWidget* parent, Icon icon, const QString& title, const QString& text, const QStringList& buttons,
                      int safe) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton, parent);
    // Keeps the buttons in the caller's order, whatever order the platform lays them out in, so
    // that a position in this list is the index to return.
    QList<QAbstractButton*> shown;
    for (const QString& caption : withMnemonics(buttons))
        shown.append(box.addButton(caption, QMessageBox::AcceptRole));
    box.setDefaultButton(qobject_cast<QPushButton*>(shown.value(safe)));
    box.setEscapeButton(shown.value(safe));
    box.exec();
    // With buttons of its own, exec() returns no usable index, so the clicked button is looked up
    // instead: for two captions and a click on the second, indexOf gives 1. When no button is
    // found it gives -1, and `safe` is returned.
    const qsizetype chosen = shown.indexOf(box.clickedButton());
    return chosen < 0 ? safe : int(chosen);
}

void QtDialogs::message(QWidget* parent, Icon icon, const QString& title, const QString& text) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parent);
    germanButtons(box);
    box.exec();
}

QString QtDialogs::openFileName(QWidget* parent, const FileDialog& dialog) {
    return chooseFile(parent, QFileDialog::AcceptOpen, dialog);
}

QString QtDialogs::saveFileName(QWidget* parent, const FileDialog& dialog) {
    return chooseFile(parent, QFileDialog::AcceptSave, dialog);
}

bool QtDialogs::printerSetup(QWidget* parent, QPrinter& printer) {
    PrinterSetupDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int QtDialogs::exec(QDialog& dialog) {
    return dialog.exec();
}

bool QtDialogs::showDocument(const QString& path) {
    // fromLocalFile takes the text as a path, so a "#" or "%" in a folder name is not read as URL
    // syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace tw
