// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/HandbookWindow.h"

#include "ui/kit/Dialogs.h"
#include "ui/kit/Mnemonics.h"
#include "ui/kit/PageContext.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tw {

namespace {

// The handbook's text; its pictures, screenshots of the whole window, are shown no wider than a page of it.
class HandbookText final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Lets the base class load everything and steps in only for pictures that arrive as raw bytes,
    // which it decodes to learn their width.
    QVariant loadResource(int type, const QUrl& name) override {
        const QVariant loaded = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource || loaded.typeId() != QMetaType::QByteArray)
            return loaded;
        QImage picture;
        // Bytes that cannot be decoded and pictures that are narrow enough go on as they were
        // loaded.
        if (!picture.loadFromData(loaded.toByteArray()) || picture.width() <= widestPicture)
            return loaded;
        // The height follows in proportion: 1280 by 720 becomes 640 by 360.
        return picture.scaledToWidth(widestPicture, Qt::SmoothTransformation);
    }

private:
    static constexpr int widestPicture = 640;
};

// The anchor a heading carries (the handbook names each heading for the links to it); empty when it has none.
QString anchorOf(const QTextBlock& heading) {
    // An anchor belongs to the character format and not to the block, so the heading's pieces are
    // searched and the first one with a name decides.
    for (auto fragment = heading.begin(); !fragment.atEnd(); ++fragment) {
        const QStringList names = fragment.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.first();
    }
    return {};
}

} // namespace

// The Qt::Window flag gives the handbook a window of its own even when it has a parent.
THandbookWindow::THandbookWindow(const QString& handbook, const PageContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), handbook_(handbook), context_(context) {
    setObjectName(QStringLiteral("Handbuch"));
    setWindowTitle(QStringLiteral("Tellerwerk – Handbuch"));

    auto* searchLabel = new QLabel(QStringLiteral("&Suchen:"), this);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("Suchen"));
    search_->setClearButtonEnabled(true);
    searchLabel->setBuddy(search_);
    auto* next = new QPushButton(QStringLiteral("&Weitersuchen"), this);
    next->setObjectName(QStringLiteral("Weitersuchen"));
    searchResult_ = new QLabel(this);
    searchResult_->setObjectName(QStringLiteral("Suchergebnis"));
    auto* browser = new QPushButton(QStringLiteral("Im &Browser öffnen"), this);
    browser->setObjectName(QStringLiteral("ImBrowseroeffnen"));

    contents_ = new QTreeWidget(this);
    contents_->setObjectName(QStringLiteral("Inhalt"));
    contents_->setHeaderLabel(QStringLiteral("Inhalt"));
    contents_->header()->setStretchLastSection(true);
    text_ = new HandbookText(this);
    text_->setObjectName(QStringLiteral("Handbuchtext"));
    text_->setOpenExternalLinks(true);
    // The text must be loaded before fillContents() below, which reads the headings from the
    // finished document.
    text_->setSource(QUrl::fromLocalFile(handbook_));

    auto* bar = new QHBoxLayout;
    bar->addWidget(searchLabel);
    bar->addWidget(search_, 1);
    bar->addWidget(next);
    bar->addWidget(searchResult_);
    bar->addStretch();
    bar->addWidget(browser);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(contents_);
    splitter->addWidget(text_);
    // Only the text grows with the window; the contents list keeps its width until the user moves
    // the divider.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({340, 720});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);
    resize(1080, 720);

    fillContents();
    // Activation serves the keyboard and the click signal serves the mouse. Where one click sends
    // both, the second call only goes to the same heading again.
    connect(contents_, &QTreeWidget::itemActivated, this, [this](const QTreeWidgetItem* item) { showChapter(item); });
    connect(contents_, &QTreeWidget::itemClicked, this, [this](const QTreeWidgetItem* item) { showChapter(item); });
    connect(search_, &QLineEdit::returnPressed, this, &THandbookWindow::findNext);
    // A "Nicht gefunden" belongs to the old search word and goes as soon as the word is edited.
    connect(search_, &QLineEdit::textChanged, searchResult_, &QLabel::clear);
    connect(next, &QPushButton::clicked, this, &THandbookWindow::findNext);
    connect(browser, &QPushButton::clicked, this, [this] {
        if (!context_.dialogs.showDocument(handbook_))
            context_.showError(QStringLiteral("Das Handbuch „%1“ konnte nicht im Browser geöffnet werden.")
                                   .arg(QDir::toNativeSeparators(handbook_)),
                               this);
    });
    assignMnemonics(*this);
}

// The chapters (second level) and their sections (third level), in the order of the text.
void THandbookWindow::fillContents() {
    // The latest second-level heading, under which the following third-level ones are hung.
    QTreeWidgetItem* chapter = nullptr;
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // The handbook's own list of chapters is what the contents list shows already.
        if (level < 2 || level > 3 || block.text().isEmpty() || block.text() == QStringLiteral("Inhalt"))
            continue;
        // A section that comes before any chapter goes to the top level. Headings of levels 3, 2
        // and 3 give two top entries, with the last heading under the second.
        QTreeWidgetItem* item = level == 2 || !chapter ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(chapter);
        if (level == 2)
            chapter = item;
        item->setText(0, block.text());
        item->setToolTip(0, block.text());
        // Each entry carries its place in two forms: the character position here and the anchor in
        // the next role. showChapter() prefers the anchor and uses the position for a heading
        // without one.
        item->setData(0, Qt::UserRole, block.position());
        item->setData(0, Qt::UserRole + 1, anchorOf(block));
    }
}

// Scrolls the chapter's heading to the top of the text.
void THandbookWindow::showChapter(const QTreeWidgetItem* item) {
    if (!item)
        return;
    const QString anchor = item->data(0, Qt::UserRole + 1).toString();
    if (!anchor.isEmpty()) {
        text_->scrollToAnchor(anchor);
        return;
    }
    // Without an anchor the cursor is put at the heading, and the view scrolls as far as needed to
    // show it.
    QTextCursor at(text_->document());
    at.setPosition(item->data(0, Qt::UserRole).toInt());
    text_->setTextCursor(at);
    text_->ensureCursorVisible();
}

// Searches from the text cursor on. A hit becomes the new selection, and the next search starts
// behind it, so repeated calls walk through all the places; an empty search word does nothing.
void THandbookWindow::findNext() {
    const QString wanted = search_->text();
    if (wanted.isEmpty())
        return;
    QTextCursor found = text_->document()->find(wanted, text_->textCursor());
    // Past the last hit the search starts again at the top of the text. "Nicht gefunden" therefore
    // means that the word occurs nowhere, not just nowhere further down.
    if (found.isNull())
        found = text_->document()->find(wanted, 0);
    if (found.isNull()) {
        searchResult_->setText(QStringLiteral("Nicht gefunden"));
        return;
    }
    searchResult_->clear();
    text_->setTextCursor(found);
    // The place found a third down the text, with what leads up to it above.
    QScrollBar* bar = text_->verticalScrollBar();
    // cursorRect() is measured from the top of the visible part, so it is added to the present
    // scroll value. With the bar at 1000, the hit at 450 and a view 600 high, the bar goes to 1000
    // + 450 - 200 = 1250. The scroll bar itself limits the value near either end of the text.
    bar->setValue(bar->value() + text_->cursorRect().top() - text_->viewport()->height() / 3);
}

} // namespace tw
