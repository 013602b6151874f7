/*
 * Shows the program's message boxes and its file and printer dialogs modally, and turns their
 * results into plain values for the caller. Message boxes are built on the stack, get German
 * button texts and then run; both file dialogs share chooseFile and differ only in the accept
 * mode. No state is kept between calls.
 */
#include "app/Dialogs.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace tw {

namespace {

QString chooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // AnyFile also accepts a name that does not exist yet, in the open dialog too; openDataFile in
    // the main window relies on this.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // Appended to a typed name that has no suffix of its own.
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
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
        // box.button returns null for a button the box does not have, so one table serves boxes
        // with different buttons.
        if (QAbstractButton* shown = box.button(button))
            shown->setText(QString::fromUtf8(text));
    }
}

} // namespace

Dialogs::Answer QtDialogs::question(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    // Must come after the box has its buttons and before exec shows them.
    germanButtons(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Closing the box or pressing Escape also ends here, because Qt then reports the Cancel
    // button.
    default:
        return Answer::Cancel;
    }
}

void QtDialogs::information(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok, parent);
    germanButtons(box);
    box.exec();
}

void QtDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    germanButtons(box);
    box.exec();
}

QString QtDialogs::openFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix) {
    return chooseFile(parent, QFileDialog::AcceptOpen, filter, defaultSuffix);
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix) {
    return chooseFile(parent, QFileDialog::AcceptSave, filter, defaultSuffix);
}

bool QtDialogs::printerSetup(QWidget* parent, QPrinter& printer) {
    // The dialog works on the caller's printer, so the choice is there when this returns and needs
    // no copying back.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
    // Replaces the whole set of options, so anything not listed, such as a page range, is switched
    // off.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

int QtDialogs::exec(QDialog& dialog) {
    return dialog.exec();
}

} // namespace tw
