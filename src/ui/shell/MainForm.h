// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/document/document.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/PageContext.h"
#include "ui/shell/DocumentCommands.h"
#include "ui/shell/PrintDesk.h"

#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

namespace tw {

class AuswertungPage;
class EditMenu;
class GroupSettingsPage;
class TAboutBox;
class TabPage;
class VerkaeufePage;

// The main window: holds the document of the business for the life of the program, shows it on five tabs and
// offers its commands. The tabs that show data are pages of their own; every modal question goes through
// `dialogs`.
class THandbookWindow;

class TMainForm final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMainForm)

public:
    // The tabs, from left.
    enum Tab { Stammdaten, Zutaten, Rezepte, Verkaeufe, Auswertung };

    // Builds the window and reads the working copy. `arguments` are the command-line arguments after the
    // program's name; the first names a data file that is opened when the window is first shown. Numbers, dates
    // and sorting follow `locale`.
    TMainForm(std::unique_ptr<Dialogs> dialogs, QStringList arguments, const QLocale& locale,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    const Datenbestand& daten() const { return document_.daten(); }
    Betrieb& betrieb() { return document_.betrieb(); }
    Dialogs& dialogs() { return *dialogs_; }
    // The printer chosen in the printer set-up, for later printouts.
    QPrinter& printer() { return printDesk_.printer(); }
    // The full path of the open data file; empty when the working data belongs to no file.
    QString afilename() const { return document_.fileName(); }

    // Rebuilds the lists and filter boxes of every page from the data in memory.
    void ListRezepte();
    // Every command that changes data runs its operation here, through the document: the lists that show what it
    // touched are refilled and the journal appended, or the refusal is shown.
    Change change(const PageContext::Operation& operation);

    void Drucken1Click();
    void Druckereinrichten1Click();
    // "Beenden" closes the window, which saves as closing always does.
    void Beenden1Click();
    void ber1Click();
    // F1: the handbook in a window of its own (THandbookWindow), made at the first call; the error box says where
    // it was looked for when it is not installed.
    void showHandbook();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createTabs();
    void createReadOnlyBar();
    QAction* commandAction(const char* objectName, const QString& text, const QKeySequence& shortcut,
                           std::function<void()> handler);

    // Refills the pages that show any of the parts (Change::Part).
    void refillShowing(unsigned parts);
    // Shows what a document command did: the data read or started anew, the file in the title.
    void showOutcome(const Document::Outcome& outcome);
    // The title names the open data file, with a "*" while the file does not hold what the window shows, and says
    // when this window does not write the working copy; the bar above the tabs says why.
    void showDocumentState();
    // The example business's sales lie in the past: the sales page and the evaluation show its latest ones.
    void showLatestSales();
    // "Drucken" is for the tabs that show lists, whether the menu is open or only its shortcut used.
    void enablePrinting();

    std::unique_ptr<Dialogs> dialogs_;
    QStringList arguments_;
    Document document_;
    PageContext context_;
    DocumentCommands commands_;
    PrintDesk printDesk_;
    QString maincap;
    bool shownOnce = false;

    QTabWidget* tabs = nullptr;
    // Shown above the tabs while this window does not write the working copy.
    QLabel* readOnlyBar = nullptr;
    GroupSettingsPage* groupPage = nullptr;
    QList<TabPage*> pages;
    AuswertungPage* evaluationPage = nullptr;
    VerkaeufePage* salesPage = nullptr;
    TAboutBox* aboutBox = nullptr;

    QMenu* fileMenu = nullptr;
    EditMenu* editMenu = nullptr;
    QAction* newAction = nullptr;
    QAction* openAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveAsAction = nullptr;
    QAction* printerSetupAction = nullptr;
    QAction* printAction = nullptr;
    QAction* printButtonAction = nullptr;
    QAction* quitAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* exampleAction = nullptr;
    QAction* handbookAction = nullptr;
    THandbookWindow* handbookWindow = nullptr;
    QMenu* recentMenu = nullptr;
};

} // namespace tw
