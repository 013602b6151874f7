// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace tw {

struct PageContext;

// The handbook inside the program, so that F1 needs no web browser: its chapters in a contents list, the text with
// its pictures and its links between chapters, a search over the whole text, and "Im Browser öffnen" for those who
// prefer their browser. A window of its own beside the main window.
class THandbookWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(THandbookWindow)

public:
    THandbookWindow(const QString& handbook, const PageContext& context, QWidget* parent);

    // Selects the next place after the current one that holds the search field's text, from the start again after
    // the last; says so when there is none.
    void findNext();

private:
    void fillContents();
    void showChapter(const QTreeWidgetItem* item);

    const QString handbook_;
    const PageContext& context_;
    QTreeWidget* contents_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* searchResult_ = nullptr;
};

} // namespace tw
