// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QPushButton;

namespace tw {

struct PageContext;
class ReportListView;

// The CSV import of the "Zutaten" tab: the button "CSV Datei importieren..." and the check box that skips the
// file's first line as a header. Each line of the file becomes an ingredient appended to the catalogue.
class CsvImportBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CsvImportBar)

public:
    CsvImportBar(const PageContext& context, ReportListView& ingredients, QWidget* parent = nullptr);

    void ImportBtnClick();

    // Whether the check box skips a file's first line, for the other commands that read files of this layout.
    bool skipsHeader() const;
    // Places the button of such a command after "CSV Datei importieren...", before the check box that serves both.
    void addCommand(QPushButton* button);

private:
    // Reads the file and appends its ingredients, or says why it could not.
    void importFile(const QString& fname);

    const PageContext& context_;
    ReportListView& ingredientList;
    QCheckBox* skipHeaderCheck = nullptr;
    QHBoxLayout* layout_ = nullptr;
};

} // namespace tw
