#pragma once

#include "engine/business/betrieb.h"
#include "engine/core/datenbestand.h"
#include "engine/core/opendatafile.h"
#include "engine/core/workingcopy.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/PageContext.h"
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
class ReportListView;
class TabPage;

// The main window: owns all data of the business for the life of the program, shows it on five tabs and runs
// the document commands. The tabs that show data are pages of their own; every modal question goes through
// `dialogs`.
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

    const Datenbestand& daten() const { return betrieb_.daten(); }
    Betrieb& betrieb() { return betrieb_; }
    Dialogs& dialogs() { return *dialogs_; }
    // The printer chosen in the printer set-up, for later printouts.
    QPrinter& printer() { return printDesk_.printer(); }
    // The full path of the open data file; empty when the working data belongs to no file.
    const QString& afilename() const { return afilename_; }

    // Rebuilds the lists and filter boxes of every page from the data in memory.
    void ListRezepte();
    // Records the changes made since the last call in the working copy's journal, on the disk when it returns.
    void SaveZutaten();
    // Every command that changes data runs its operation here: the lists that show what it touched are refilled
    // and the working copy is written, or the refusal is shown.
    Change change(const PageContext::Operation& operation);

    void Neu1Click();
    void ffnen1Click();
    void Speichern1Click();
    void Speichernunter1Click();
    void Datei1Click();
    void Drucken1Click();
    void Druckereinrichten1Click();
    // "Beenden" closes the window, which saves as closing always does.
    void Beenden1Click();
    void ber1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createTabs();
    QAction* commandAction(const char* objectName, const QString& text, const QKeySequence& shortcut,
                           void (TMainForm::*handler)());

    // Refills the pages that show any of the parts (Change::Part).
    void refillShowing(unsigned parts);
    void LoadZutaten();
    // The data starts anew ("Neu", a file read): the working copy is rewritten with it and the journal restarted.
    void workingCopyStartsAnew();
    void openDataFile(const QString& path);
    // Shows the data file `file` read with `result` into `gelesen`; `changesInFile` when the file holds the
    // changes the journal holds.
    void openReadFile(std::unique_ptr<OpenDataFile> file, const FileResult& result, Datenbestand& gelesen,
                      bool changesInFile);
    void openStartFile(const QString& path);
    QString recoveryQuestion(const QString& path) const;
    // Goes on with the data the working copy holds, as changes to the data file they came from, if any.
    void restoreChanges(std::unique_ptr<OpenDataFile> startFile);
    // Before the data start anew without the changes the journal holds, these are set aside unless a data file
    // holds them (`changesInFile`); false, with the error shown, when they could not be, and then nothing may
    // start anew.
    bool unsavedChangesKept(bool changesInFile);
    // Whether the open data file holds the data, and so the journal's changes: the history is at its saved mark.
    bool savedInOpenFile() const;
    std::unique_ptr<OpenDataFile> dataFile(const QString& path) const;
    bool saveOpenFile(bool closing);
    void dataSaved();
    // Takes the data read from a file and shows it.
    void dataReplaced(Datenbestand& gelesen);
    void setOpenFile(std::unique_ptr<OpenDataFile> file);
    void setFileName(const QString& path);
    void showDocumentState();
    // Writes the working copy as the window closes; false when the user keeps the window open after it failed.
    bool workingCopySavedAtClosing();
    void showError(const QString& message);
    bool confirm(const QString& title, const QString& text);
    // "Beispielbetrieb öffnen": a copy of the example business, to try the program with; it belongs to no file.
    void Beispielbetrieb1Click();
    void fillRecentMenu();
    void openRecentFile(const QString& path);
    void Handbuch1Click();
    // The window's place and size and the widths the user gave the main lists' columns, from the last run.
    void restoreWindow();
    void rememberWindow();
    QList<ReportListView*> rememberedLists() const;

    std::unique_ptr<Dialogs> dialogs_;
    QStringList arguments_;
    Betrieb betrieb_;
    PageContext context_;
    PrintDesk printDesk_;
    QString maincap;
    QString afilename_;
    bool shownOnce = false;
    WorkingCopy workingCopy_;
    std::unique_ptr<OpenDataFile> openFile_;
    // Where the data in memory comes from, as the working copy records it with each write.
    WorkingCopy::Origin origin_;
    // Whether the working copy holds the data in memory as of its last change (not data replaced since and not
    // written).
    bool workingCopyCurrent_ = true;

    QTabWidget* tabs = nullptr;
    // Shown above the tabs while this window does not write the working copy.
    QLabel* readOnlyBar = nullptr;
    GroupSettingsPage* groupPage = nullptr;
    QList<TabPage*> pages;
    AuswertungPage* evaluationPage = nullptr;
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
    QMenu* recentMenu = nullptr;
};

} // namespace tw
