#pragma once

#include <QWidget>

class QCheckBox;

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

private:
    // Reads the file and appends its ingredients, or says why it could not.
    void importFile(const QString& fname);

    const PageContext& context_;
    ReportListView& ingredientList;
    QCheckBox* skipHeaderCheck = nullptr;
};

} // namespace tw
