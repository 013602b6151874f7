// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/texttable.h"
#include "ui/kit/Dialogs.h"

#include <QDialog>
#include <QLocale>

#include <functional>
#include <utility>

namespace tw {

class ReportListView;

// The dialog "Verkaufsliste": the sales records of one recipe, one of which "Löschen" (also the Esc key) deletes
// after a confirmation. OK closes it. The dialog holds rows only; its owner deletes the record behind a row.
class TVerkaufsListeForm final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TVerkaufsListeForm)

public:
    TVerkaufsListeForm(Dialogs& dialogs, const QLocale& locale, QWidget* parent = nullptr);

    void fill(TextTable rows);
    // Deletes the record shown at a row position.
    void setDeleteRecord(std::function<void(int position)> deleteRecord) { deleteRecord_ = std::move(deleteRecord); }

    ReportListView* list() const { return list_; }

    void BitBtn2Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Dialogs& dialogs_;
    std::function<void(int)> deleteRecord_;
    ReportListView* list_ = nullptr;
};

} // namespace tw
