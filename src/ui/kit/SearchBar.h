// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tw {

class ReportListView;

// A search text with the buttons "Suchen" (from the first row) and "Weitersuchen" (after the selected row) for
// one list. The text is read at each click, as typed; Enter in the text is "Suchen".
class SearchBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchBar)

public:
    // The object names are those of the search text and of the buttons "Suchen" and "Weitersuchen".
    struct Names {
        const char* edit;
        const char* suchen;
        const char* weitersuchen;
    };

    SearchBar(ReportListView& list, const Names& names, QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    QPushButton* suchenButton() const { return suchen_; }
    QPushButton* weitersuchenButton() const { return weitersuchen_; }

private:
    QLineEdit* edit_ = nullptr;
    QPushButton* suchen_ = nullptr;
    QPushButton* weitersuchen_ = nullptr;
};

} // namespace tw
