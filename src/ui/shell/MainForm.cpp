// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/MainForm.h"

#include "engine/sales/evaluationrange.h"
#include "engine/sales/latestsale.h"
#include "engine/storage/platform/filesizesignal.h"
#include "ui/catalogue/RezeptePage.h"
#include "ui/catalogue/ZutatenPage.h"
#include "ui/kit/Mnemonics.h"
#include "ui/kit/TabPage.h"
#include "ui/sales/AuswertungPage.h"
#include "ui/sales/VerkaeufePage.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/EditMenu.h"
#include "ui/shell/GroupSettingsPage.h"
#include "ui/shell/HandbookWindow.h"
#include "ui/shell/ProgramInfo.h"
#include "ui/shell/ShippedFiles.h"
#include "ui/shell/ToolbarIcons.h"
#include "ui/shell/WindowPlace.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace tw {

// Ties one document to the menus, toolbar and tabs that work on it. Changes to data pass through
// change(), which runs them in the document and refills only the pages that show a touched part;
// document commands run in commands_ and report back through showOutcome(). Both paths lead to
// showDocumentState(), which derives the title and the read-only bar from the document. The
// callbacks in context_ let pages reach the window without knowing its type. Construction order
// matters: actions come before the menus and toolbar that hold them, and menus before the tabs,
// whose Alt letters depend on the menu bar.
TMainForm::TMainForm(std::unique_ptr<Dialogs> dialogs, QStringList arguments, const QLocale& locale, QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs)), arguments_(std::move(arguments)),
      context_{.daten = document_.daten(),
               .dialogs = *dialogs_,
               .locale = locale,
               .window = this,
               .ListRezepte = [this] { ListRezepte(); },
               .change = [this](const PageContext::Operation& operation) { return change(operation); },
               .print = [this](const PrintJob& job) { printDesk_.print(job); },
               .dataFile = [this] { return document_.fileName(); },
               .status = [this](const QString& text) { statusBar()->showMessage(text); }},
      commands_(document_, context_, [this](const Document::Outcome& outcome) { showOutcome(outcome); }),
      printDesk_(context_) {
    // A journal append beyond a file-size limit is a failed write that the window reports, not the end of it.
    native::reportFileSizeLimitAsFailure();
    setLocale(locale);
    setWindowTitle(mainTitle());
    createActions();
    createMenus();
    createToolBar();
    createTabs();
    // The status bar takes its room now, so that its first message moves nothing on the pages.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    restoreWindowPlace(*this);

    // Kept before recover() runs: an outcome reported from there reaches showDocumentState(),
    // which starts each title from maincap.
    maincap = windowTitle();
    context_.run([this] {
        commands_.recover();
        // Comes after recover() so that the evaluation is worked out from the data in place by
        // then.
        evaluationPage->FillAuswertung();
    });

    aboutBox = new TAboutBox(this);
}

// The child widgets are deleted by the QWidget base after the members are gone, so their
// destructors must not use document_, context_ or dialogs_.
TMainForm::~TMainForm() = default;

// The action belongs to the window, and its shortcut works once a menu or bar holds it; an empty
// key sequence means no shortcut. The object name is read as Latin-1.
QAction* TMainForm::commandAction(const char* objectName, const QString& text, const QKeySequence& shortcut,
                                  std::function<void()> handler) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, context_.command(std::move(handler)));
    return action;
}

void TMainForm::createActions() {
    newAction = commandAction("Neu1", QStringLiteral("&Neu..."), QKeySequence(Qt::CTRL | Qt::Key_N),
                              [this] { commands_.startNew(); });
    newAction->setIcon(toolbaricons::neu());
    newAction->setToolTip(QStringLiteral("Neu"));
    openAction = commandAction("ffnen1", QStringLiteral("Ö&ffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                               [this] { commands_.open(); });
    openAction->setIcon(toolbaricons::oeffnen());
    openAction->setToolTip(QStringLiteral("Öffnen"));
    saveAction = commandAction("Speichern1", QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S),
                               [this] { commands_.save(); });
    saveAction->setIcon(toolbaricons::speichern());
    saveAction->setToolTip(QStringLiteral("Speichern"));
    saveAsAction = commandAction("Speichernunter1", QStringLiteral("Speichern &unter..."),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { commands_.saveAs(); });
    saveAsAction->setIcon(toolbaricons::speichernUnter());
    saveAsAction->setToolTip(QStringLiteral("Speichern unter..."));
    printerSetupAction = commandAction("Druckereinrichten1", QStringLiteral("&Drucker einrichten..."), {},
                                       [this] { Druckereinrichten1Click(); });
    printAction = commandAction("Drucken1", QStringLiteral("D&rucken"), QKeySequence(Qt::CTRL | Qt::Key_P),
                                [this] { Drucken1Click(); });
    printAction->setIcon(toolbaricons::drucken());
    // An action of its own, because enablePrinting() switches only printAction. The button stays
    // enabled on the first tab, where Drucken1Click() answers for a tab without a print job.
    printButtonAction = commandAction("DruckenBtn", QStringLiteral("Drucken"), {}, [this] { Drucken1Click(); });
    printButtonAction->setIcon(toolbaricons::drucken());
    printButtonAction->setToolTip(QStringLiteral("Drucken"));
    quitAction = commandAction("Beenden1", QStringLiteral("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                               [this] { Beenden1Click(); });
    aboutAction = commandAction("ber1", QStringLiteral("Ü&ber..."), {}, [this] { ber1Click(); });
    exampleAction = commandAction("Beispielbetrieb1", QStringLiteral("B&eispielbetrieb öffnen"), {}, [this] {
        // When openExample() returns false, the sales page and the evaluation keep the days they
        // show.
        if (commands_.openExample())
            showLatestSales();
    });
    handbookAction =
        commandAction("Handbuch1", QStringLiteral("&Handbuch"), QKeySequence(Qt::Key_F1), [this] { showHandbook(); });
}

void TMainForm::createMenus() {
    fileMenu = menuBar()->addMenu(QStringLiteral("&Datei"));
    fileMenu->setObjectName(QStringLiteral("Datei1"));
    fileMenu->addActions({newAction, openAction});
    recentMenu = fileMenu->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    recentMenu->setObjectName(QStringLiteral("Zuletztgeoeffnet1"));
    // Filled each time it is about to open, so nothing has to update the entries when the list of
    // recent files changes.
    connect(recentMenu, &QMenu::aboutToShow, this, [this] { commands_.fillRecentMenu(*recentMenu); });
    fileMenu->addActions({exampleAction, saveAction, saveAsAction});
    fileMenu->addSeparator();
    fileMenu->addActions({printerSetupAction, printAction});
    fileMenu->addSeparator();
    fileMenu->addAction(quitAction);
    connect(fileMenu, &QMenu::aboutToShow, this, &TMainForm::enablePrinting);
    editMenu = new EditMenu(*this, document_.history(), context_);
    menuBar()->addAction(aboutAction);
    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    helpMenu->setObjectName(QStringLiteral("Hilfe1"));
    helpMenu->addAction(handbookAction);
}

void TMainForm::createToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Werkzeuge"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->addActions({newAction, openAction, saveAction, saveAsAction, printButtonAction});
}

void TMainForm::createTabs() {
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    // A group's name or rate shows in the lists at once, and a refusal is shown as for any change.
    groupPage = new GroupSettingsPage(
        document_.daten().gruppen, [this](const PageContext::Operation& operation) { change(operation); },
        context_.locale, *dialogs_);
    tabs->addTab(groupPage, QStringLiteral("Stammdaten"));
    evaluationPage = new AuswertungPage(context_);
    salesPage = new VerkaeufePage(context_);
    // The order must match captions and the Tab enum: groupPage already holds tab 0, so
    // pages.at(0) becomes tab 1 (Zutaten). groupPage is not in this list, so refillShowing()
    // passes it by and it is refreshed through showGruppen() instead.
    pages = {new ZutatenPage(context_), new RezeptePage(context_), salesPage, evaluationPage};
    const QStringList captions{QStringLiteral("Zutaten"), QStringLiteral("Rezepte"), QStringLiteral("Verkäufe"),
                               QStringLiteral("Auswertung")};
    // Each page's controls take Alt letters of their own; the menu bar's stay with the menus.
    QStringList menuCaptions;
    // Takes in "Über..." too, which is a plain action in the bar. An entry added to the bar after
    // this loop would not have its letter kept free.
    for (const QAction* menu : menuBar()->actions())
        menuCaptions << menu->text();
    for (int i = 0; i < pages.size(); ++i) {
        tabs->addTab(pages.at(i), captions.at(i));
        assignMnemonics(*pages.at(i), menuCaptions);
    }
    // Set before the signal is connected, so enablePrinting() does not run here; printAction
    // starts enabled, which already fits this tab.
    tabs->setCurrentIndex(Zutaten);
    // The menu entry "Drucken" follows the tab also while the menu is closed, so that its shortcut obeys it too.
    connect(tabs, &QTabWidget::currentChanged, this, &TMainForm::enablePrinting);
    createReadOnlyBar();
}

// Above the tabs, while this window does not write the working copy: why not.
void TMainForm::createReadOnlyBar() {
    auto* central = new QWidget(this);
    readOnlyBar = new QLabel(central);
    readOnlyBar->setObjectName(QStringLiteral("ReadOnlyBar"));
    // Plain text, so that a "<" in the reason is shown as written and not read as markup.
    readOnlyBar->setTextFormat(Qt::PlainText);
    readOnlyBar->setWordWrap(true);
    readOnlyBar->setFrameShape(QFrame::StyledPanel);
    readOnlyBar->setMargin(6);
    readOnlyBar->setBackgroundRole(QPalette::ToolTipBase);
    readOnlyBar->setForegroundRole(QPalette::ToolTipText);
    readOnlyBar->setAutoFillBackground(true);
    // Stays hidden until showDocumentState() finds a reason to show.
    readOnlyBar->hide();
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(readOnlyBar);
    // The layout moves the tabs from the window, their first parent, to central.
    layout->addWidget(tabs);
    setCentralWidget(central);
}

void TMainForm::ListRezepte() {
    refillShowing(Change::everything);
}

// Both sides are bit masks: a page is refilled when shows() shares at least one bit with parts.
// With parts 6, a page that shows 2 is refilled and one that shows 1 is left alone.
void TMainForm::refillShowing(unsigned parts) {
    for (TabPage* page : std::as_const(pages)) {
        if ((page->shows() & parts) != 0)
            page->refill();
    }
}

// A group typed letter by letter goes into the journal at once where that is an append; a failure is not shown at
// every letter, since the next command tries again and says so. The settings page shows what was typed; an undone
// change of the groups shows there.
Change TMainForm::change(const PageContext::Operation& operation) {
    // Asked once, before the operation runs, so that the way of writing and the later checks go by
    // the same answer.
    const bool typed = groupPage->typing();
    const Document::Ran ran =
        document_.run(operation, typed ? Document::Writing::AppendOnly : Document::Writing::AtOnce);
    // Refers into ran, so it is valid only within this call; the return statements hand out a
    // copy.
    const Change& change = ran.change;
    if (change.refused()) {
        // A record array's memory message keeps its error box; a refusal by the rules is an information.
        dialogs_->message(this, change.outOfMemory ? Dialogs::Icon::Error : Dialogs::Icon::Information, {},
                          change.refusal);
        return change;
    }
    // An operation that touched nothing needs no refill and no new title.
    if (change.parts == 0)
        return change;
    if ((change.parts & Change::Groups) != 0 && !typed)
        groupPage->showGruppen();
    refillShowing(change.parts);
    if (!ran.failure.isEmpty() && !typed)
        context_.showError(ran.failure);
    // Also reached by typed changes and after a failed write, so the "*" keeps up with every
    // letter that changed something.
    showDocumentState();
    return change;
}

// Replaced data renews the groups and the lists; a new start renews the lists and the evaluation.
// With neither flag set, only the title, the bar and the edit menu are brought up to date.
void TMainForm::showOutcome(const Document::Outcome& outcome) {
    if (outcome.dataReplaced)
        groupPage->showGruppen();
    if (outcome.dataReplaced || outcome.startedAnew)
        ListRezepte();
    if (outcome.startedAnew)
        evaluationPage->FillAuswertung();
    showDocumentState();
}

// Rebuilds the whole title from maincap each time, so marks never pile up. An unsaved file in a
// read-only window gives maincap followed by " - [/daten/kueche]* (Arbeitskopie nur zum Lesen)";
// without a file the "*" follows maincap directly.
void TMainForm::showDocumentState() {
    QString title = maincap;
    const QString fileName = document_.fileName();
    if (!fileName.isEmpty())
        title += QStringLiteral(" - [") + QDir::toNativeSeparators(fileName) + QLatin1Char(']');
    if (!document_.history().isSaved())
        title += QLatin1Char('*');
    const QString readOnly = document_.readOnlyReason();
    if (!readOnly.isEmpty())
        title += QStringLiteral(" (Arbeitskopie nur zum Lesen)");
    setWindowTitle(title);
    readOnlyBar->setText(readOnly);
    readOnlyBar->setVisible(!readOnly.isEmpty());
    editMenu->update();
}

void TMainForm::showLatestSales() {
    const std::optional<QDate> latest = latestSaleDay(document_.daten());
    // Without a sale there is no day to go to, and both pages stay as they are.
    if (!latest)
        return;
    salesPage->showDay(*latest);
    evaluationPage->showRange(startingRange(*latest));
}

void TMainForm::enablePrinting() {
    // Stammdaten is 0, so tabs 1 to 4 allow printing; an index of -1, for no current tab, does
    // not.
    printAction->setEnabled(tabs->currentIndex() > Stammdaten);
}

void TMainForm::Druckereinrichten1Click() {
    printDesk_.setUp();
}

void TMainForm::Drucken1Click() {
    // The cast gives null for a widget that is no TabPage, and a page may also return no job; both
    // end in the same message.
    const auto* page = qobject_cast<const TabPage*>(tabs->currentWidget());
    const std::optional<PrintJob> job = page ? page->printJob() : std::nullopt;
    if (!job) {
        dialogs_->error(this, {}, QStringLiteral("Dieser Reiter kann nicht ausgedruckt werden."));
        return;
    }
    printDesk_.print(*job);
}

void TMainForm::Beenden1Click() {
    close();
}

void TMainForm::ber1Click() {
    dialogs_->exec(*aboutBox);
}

// The file is looked up at every call, so the error can appear even after the window was made.
// Only the first call passes the path on; later ones bring the same window forward.
void TMainForm::showHandbook() {
    const QString handbook = handbookFile();
    if (handbook.isEmpty()) {
        context_.showError(handbookMissingMessage());
        return;
    }
    if (!handbookWindow)
        handbookWindow = new THandbookWindow(handbook, context_, this);
    handbookWindow->show();
    // show() alone would leave a window that is already open behind the others.
    handbookWindow->raise();
    handbookWindow->activateWindow();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce)
        return;
    // Set before the commands run, since a dialog's event loop could deliver another show event
    // and start them a second time.
    shownOnce = true;
    context_.run([this] {
        if (arguments_.isEmpty())
            commands_.resumeUnsaved();
        else
            commands_.openAtStart(arguments_.constFirst());
    });
}

// Only a false from commands_.close() keeps the window open; the event is then ignored and the
// window's place is not remembered.
void TMainForm::closeEvent(QCloseEvent* event) {
    bool closing = true;
    context_.run([this, &closing] { closing = commands_.close(); });
    if (!closing) {
        event->ignore();
        return;
    }
    rememberWindowPlace(*this);
    QMainWindow::closeEvent(event);
}

} // namespace tw
