#pragma once

#include "app/Dialogs.h"
#include "core/datenbestand.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QComboBox;
class QMenu;
class QPrinter;
class QTabWidget;

namespace tw {

class DatePicker;
class GroupSettingsPage;
class ReportListView;
class SearchBar;
class TAboutBox;

// The main window: owns all data of the business for the life of the program, shows it on five tabs and runs
// the document commands. Every modal question goes through `dialogs`.
class TMainForm final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMainForm)

public:
    // The tabs, from left.
    enum Tab { Stammdaten, Zutaten, Rezepte, Verkaeufe, Auswertung };

    // Builds the window and reads the working copy. `arguments` are the command-line arguments after the
    // program's name; the first names a data file that is opened when the window is first shown.
    TMainForm(std::unique_ptr<Dialogs> dialogs, QStringList arguments, QWidget* parent = nullptr);
    ~TMainForm() override;

    Datenbestand& daten() { return daten_; }
    Dialogs& dialogs() { return *dialogs_; }
    // The printer chosen in the printer set-up, for later printouts.
    QPrinter& printer();
    // The full path of the open data file; empty when the working data belongs to no file.
    const QString& afilename() const { return afilename_; }

    // Rebuilds the three main lists and both filter boxes from the data in memory.
    void ListRezepte();
    // Rewrites the working copy in the data folder.
    void SaveZutaten();
    // Shows an error in the box titled "Tellerwerk".
    void showError(const QString& message);

    void Neu1Click();
    void ffnen1Click();
    void Speichern1Click();
    void Speichernunter1Click();
    void Datei1Click();
    void Druckereinrichten1Click();
    void ber1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    QWidget* createZutatenTab();
    QWidget* createRezepteTab();
    QWidget* createVerkaeufeTab();
    QComboBox* createFilterCombo(const QString& objectName);
    void nameSearchBar(SearchBar* bar, const QString& edit, const QString& suchen, const QString& weitersuchen);

    void LoadZutaten();
    void openDataFile(const QString& path);
    void saveDataFile(const QString& path);
    void dataReplaced();
    void setFileName(const QString& path);
    bool confirm(const QString& title, const QString& text);

    static void showMemoryError(const QString& message);

    std::unique_ptr<Dialogs> dialogs_;
    QStringList arguments_;
    Datenbestand daten_;
    std::unique_ptr<QPrinter> printer_;
    QString maincap;
    QString afilename_;
    bool first = false;

    QTabWidget* PageControl1 = nullptr;
    GroupSettingsPage* gruppenSeite = nullptr;
    ReportListView* ListView1 = nullptr;
    ReportListView* ListView2 = nullptr;
    ReportListView* ListView3 = nullptr;
    QComboBox* FilterCombo = nullptr;
    QComboBox* FilterCombo2 = nullptr;
    DatePicker* DateTimePicker3 = nullptr;
    TAboutBox* AboutBox = nullptr;

    QMenu* Datei1 = nullptr;
    QAction* Neu1 = nullptr;
    QAction* ffnen1 = nullptr;
    QAction* Speichern1 = nullptr;
    QAction* Speichernunter1 = nullptr;
    QAction* Druckereinrichten1 = nullptr;
    QAction* Drucken1 = nullptr;
    QAction* DruckenBtn = nullptr;
    QAction* Beenden1 = nullptr;
    QAction* ber1 = nullptr;
};

} // namespace tw
