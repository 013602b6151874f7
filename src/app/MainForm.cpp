/*
 * Builds the main window with its menu, toolbar and tabs, and carries data between daten_, the
 * lists on the tabs and the files on disk. Two stores are kept apart: the working copy, read at
 * start and written on closing, and the data file named in afilename_, which may be empty. Loaded
 * data reaches the screen through dataReplaced, and ListRezepte rebuilds the lists and filter
 * boxes from daten_. Questions and errors go through dialogs_. The constructor must create every
 * list, filter box and the date field before it loads the working copy, because ListRezepte uses
 * them all.
 */
#include "app/MainForm.h"

#include "app/AboutBox.h"
#include "app/DatePicker.h"
#include "app/GroupSettingsPage.h"
#include "app/ProgramInfo.h"
#include "app/ToolbarIcons.h"
#include "catalogue/ReportListView.h"
#include "catalogue/SearchBar.h"
#include "catalogue/lists.h"
#include "core/datafile.h"
#include "core/datafolder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace tw {

namespace {

const QString fileFilter = QStringLiteral("Tellerwerk Datei (*.zat)");
const QString fileSuffix = QStringLiteral("zat");

// The window whose dialogs show a block of memory that could not be allocated.
TMainForm* memoryErrorWindow = nullptr;

// The parent owns the action. An empty key sequence, passed as {}, leaves it without a shortcut.
QAction* createAction(QObject* parent, const QString& objectName, const QString& text, const QKeySequence& shortcut) {
    auto* action = new QAction(text, parent);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

TMainForm::TMainForm(std::unique_ptr<Dialogs> dialogs, QStringList arguments, QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs)), arguments_(std::move(arguments)) {
    // Set before anything is built or loaded, so that the handler already has a window to show its
    // message on.
    memoryErrorWindow = this;
    setMemoryErrorHandler(&TMainForm::showMemoryError);

    setWindowTitle(programName() + QLatin1Char(' ') + programVersion());
    createActions();
    createMenus();
    createToolBar();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The page is given the groups inside daten_ and is told by dataReplaced when a file has been
    // read into them.
    gruppenSeite = new GroupSettingsPage(daten_.gruppen);
    // The order of the addTab calls decides the tab indexes, which are used through the names
    // Zutaten and Stammdaten; a tab moved or inserted here must be matched there.
    PageControl1->addTab(gruppenSeite, QStringLiteral("Stammdaten"));
    PageControl1->addTab(createZutatenTab(), QStringLiteral("Zutaten"));
    PageControl1->addTab(createRezepteTab(), QStringLiteral("Rezepte"));
    PageControl1->addTab(createVerkaeufeTab(), QStringLiteral("Verkäufe"));
    PageControl1->addTab(new QWidget, QStringLiteral("Auswertung"));
    // Chosen before the connect below, so this first choice does not call Datei1Click.
    PageControl1->setCurrentIndex(Zutaten);
    // The menu entry "Drucken" follows the tab also while the menu is closed, so that its shortcut obeys it too.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TMainForm::Datei1Click);
    setCentralWidget(PageControl1);
    resize(980, 660);

    // The bare title must be kept before LoadZutaten, whose setFileName call sets the window title
    // from it.
    maincap = windowTitle();
    LoadZutaten();

    AboutBox = new TAboutBox(this);
}

TMainForm::~TMainForm() {
    // If a window created later has taken over the messages, its registration is left in place.
    if (memoryErrorWindow == this) {
        memoryErrorWindow = nullptr;
        setMemoryErrorHandler(nullptr);
    }
}

QPrinter& TMainForm::printer() {
    // Created at first use and then kept, so that the choices made in the printer set-up last as
    // long as the window.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

void TMainForm::createActions() {
    // The same action objects go into the menu and the toolbar, so text, icon and enabled state
    // are set in one place for both. The object names match the member names, which lets the
    // actions be found with findChild.
    Neu1 = createAction(this, QStringLiteral("Neu1"), QStringLiteral("&Neu..."), QKeySequence(Qt::CTRL | Qt::Key_N));
    Neu1->setIcon(toolbaricons::neu());
    Neu1->setToolTip(QStringLiteral("Neu"));
    ffnen1 =
        createAction(this, QStringLiteral("ffnen1"), QStringLiteral("Ö&ffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    ffnen1->setIcon(toolbaricons::oeffnen());
    ffnen1->setToolTip(QStringLiteral("Öffnen"));
    Speichern1 = createAction(this, QStringLiteral("Speichern1"), QStringLiteral("&Speichern"),
                              QKeySequence(Qt::CTRL | Qt::Key_S));
    Speichern1->setIcon(toolbaricons::speichern());
    Speichern1->setToolTip(QStringLiteral("Speichern"));
    Speichernunter1 = createAction(this, QStringLiteral("Speichernunter1"), QStringLiteral("Speichern &unter..."),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Speichernunter1->setIcon(toolbaricons::speichernUnter());
    Speichernunter1->setToolTip(QStringLiteral("Speichern unter..."));
    Druckereinrichten1 =
        createAction(this, QStringLiteral("Druckereinrichten1"), QStringLiteral("&Drucker einrichten..."), {});
    Drucken1 =
        createAction(this, QStringLiteral("Drucken1"), QStringLiteral("D&rucken"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Drucken1->setIcon(toolbaricons::drucken());
    // A separate action from Drucken1: Datei1Click switches the menu entry and its shortcut only,
    // and the toolbar button keeps its state.
    DruckenBtn = createAction(this, QStringLiteral("DruckenBtn"), QStringLiteral("Drucken"), {});
    DruckenBtn->setIcon(toolbaricons::drucken());
    DruckenBtn->setToolTip(QStringLiteral("Drucken"));
    Beenden1 =
        createAction(this, QStringLiteral("Beenden1"), QStringLiteral("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    ber1 = createAction(this, QStringLiteral("ber1"), QStringLiteral("Ü&ber..."), {});

    connect(Neu1, &QAction::triggered, this, &TMainForm::Neu1Click);
    connect(ffnen1, &QAction::triggered, this, &TMainForm::ffnen1Click);
    connect(Speichern1, &QAction::triggered, this, &TMainForm::Speichern1Click);
    connect(Speichernunter1, &QAction::triggered, this, &TMainForm::Speichernunter1Click);
    connect(Druckereinrichten1, &QAction::triggered, this, &TMainForm::Druckereinrichten1Click);
    // Leaving by the menu goes through close and so through closeEvent, which saves the data.
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);
    connect(ber1, &QAction::triggered, this, &TMainForm::ber1Click);
}

void TMainForm::createMenus() {
    Datei1 = menuBar()->addMenu(QStringLiteral("&Datei"));
    Datei1->setObjectName(QStringLiteral("Datei1"));
    Datei1->addActions({Neu1, ffnen1, Speichern1, Speichernunter1});
    Datei1->addSeparator();
    Datei1->addActions({Druckereinrichten1, Drucken1});
    Datei1->addSeparator();
    Datei1->addAction(Beenden1);
    // Brings "Drucken" up to date just before the menu is seen.
    connect(Datei1, &QMenu::aboutToShow, this, &TMainForm::Datei1Click);
    // The action sits directly in the menu bar, so a click runs it without opening a menu.
    menuBar()->addAction(ber1);
}

void TMainForm::createToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Werkzeuge"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->addActions({Neu1, ffnen1, Speichern1, Speichernunter1, DruckenBtn});
}

QWidget* TMainForm::createZutatenTab() {
    auto* tab = new QWidget;
    ListView1 = new ReportListView(tab);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // Columns without rows: the headings are there even if no data is loaded and ListRezepte has
    // not run yet.
    ListView1->setTable({zutatenSpalten(), {}});
    // The search bar works on the list it is given here, so each tab searches its own list.
    auto* search = new SearchBar(*ListView1, tab);
    nameSearchBar(search, QStringLiteral("SuchEd"), QStringLiteral("SuchenBtn"), QStringLiteral("WeitersuchenBtn"));
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(ListView1);
    layout->addWidget(search);
    return tab;
}

QWidget* TMainForm::createRezepteTab() {
    auto* tab = new QWidget;
    // Created without a parent; the layout below hands it to the tab, which then owns it.
    FilterCombo = createFilterCombo(QStringLiteral("FilterCombo"));
    ListView2 = new ReportListView(tab);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setTable({rezepteSpalten(), {}});
    auto* search = new SearchBar(*ListView2, tab);
    nameSearchBar(search, QStringLiteral("SuchEd2"), QStringLiteral("SuchBtn2"), QStringLiteral("WeiterSuchenBtn2"));

    auto* filterLabel = new QLabel(QStringLiteral("Filtern:"), tab);
    filterLabel->setBuddy(FilterCombo);
    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(FilterCombo);
    top->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(ListView2);
    layout->addWidget(search);
    // Connected only after createFilterCombo has added its entry. Adding the first entry changes
    // the current index, and ListRezepte would then run before the list and the filter box of the
    // sales tab exist.
    connect(FilterCombo, &QComboBox::currentIndexChanged, this, &TMainForm::ListRezepte);
    return tab;
}

QWidget* TMainForm::createVerkaeufeTab() {
    auto* tab = new QWidget;
    FilterCombo2 = createFilterCombo(QStringLiteral("FilterCombo2"));
    DateTimePicker3 = new DatePicker(tab);
    DateTimePicker3->setObjectName(QStringLiteral("DateTimePicker3"));
    // Set before dateChanged is connected below, so that today's date does not start a ListRezepte
    // in the middle of building the window.
    DateTimePicker3->setDate(QDate::currentDate());
    ListView3 = new ReportListView(tab);
    ListView3->setObjectName(QStringLiteral("ListView3"));
    ListView3->setTable({verkaeufeSpalten(), {}});
    auto* search = new SearchBar(*ListView3, tab);
    nameSearchBar(search, QStringLiteral("SuchEd3"), QStringLiteral("SuchBtn3"), QStringLiteral("WeiterSuchenBtn3"));

    auto* filterLabel = new QLabel(QStringLiteral("Filtern:"), tab);
    filterLabel->setBuddy(FilterCombo2);
    auto* dayLabel = new QLabel(QStringLiteral("Anzeigen für diesen Tag:"), tab);
    dayLabel->setBuddy(DateTimePicker3);
    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(FilterCombo2);
    top->addSpacing(24);
    top->addWidget(dayLabel);
    top->addWidget(DateTimePicker3);
    top->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(ListView3);
    layout->addWidget(search);
    // Either filter box or the date rebuilds all three lists, not just the one on this tab.
    connect(FilterCombo2, &QComboBox::currentIndexChanged, this, &TMainForm::ListRezepte);
    connect(DateTimePicker3, &QDateEdit::dateChanged, this, &TMainForm::ListRezepte);
    return tab;
}

QComboBox* TMainForm::createFilterCombo(const QString& objectName) {
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    box->setMinimumContentsLength(20);
    box->setMaxVisibleItems(20);
    // A single entry to begin with, so that the index is 0 and not -1 when ListRezepte first reads
    // it; that call then puts in the full list of groups.
    box->addItem(QStringLiteral("Alle"));
    box->setCurrentIndex(0);
    return box;
}

void TMainForm::nameSearchBar(SearchBar* bar, const QString& edit, const QString& suchen, const QString& weitersuchen) {
    bar->edit()->setObjectName(edit);
    bar->suchenButton()->setObjectName(suchen);
    bar->weitersuchenButton()->setObjectName(weitersuchen);
}

// Rebuilds the three lists from daten_ and then refills both filter boxes, since the group names
// may have changed with the data. The lists are built first, while the boxes still hold the user's
// choice. Rows are not updated singly: whatever changes in daten_ shows up here only after another
// call.
void TMainForm::ListRezepte() {
    const QLocale locale;
    ListView1->setTable(zutatenTabelle(daten_, locale));
    ListView2->setTable(rezepteTabelle(daten_, FilterCombo->currentIndex(), locale));
    ListView3->setTable(verkaeufeTabelle(daten_, FilterCombo2->currentIndex(), DateTimePicker3->date(), locale));
    const QStringList entries = filterEntries(daten_.gruppen);
    for (QComboBox* box : {FilterCombo, FilterCombo2}) {
        // clear and setCurrentIndex emit currentIndexChanged, which is connected to this very
        // method; without the blocker it would call itself again and again.
        const QSignalBlocker blocker(box);
        const int selected = box->currentIndex();
        box->clear();
        box->addItems(entries);
        // The choice is kept by position, not by name: with index 4 chosen, clear drops it to -1,
        // addItems selects the first entry, and this line goes back to 4, even if that group now
        // has another name.
        box->setCurrentIndex(selected);
    }
}

// Writes to the working copy and leaves afilename_ and the title as they are.
void TMainForm::SaveZutaten() {
    saveDataFile(workingCopyPath(true));
}

void TMainForm::showError(const QString& message) {
    dialogs_->error(this, QStringLiteral("Tellerwerk"), message);
}

void TMainForm::showMemoryError(const QString& message) {
    // The handler is static and has no window of its own, so it finds one through
    // memoryErrorWindow; without a window the message is dropped.
    if (memoryErrorWindow)
        memoryErrorWindow->dialogs_->error(memoryErrorWindow, QString(), message);
}

// Reads the working copy. A damaged one is set aside first, so that the next write does not destroy it.
void TMainForm::LoadZutaten() {
    const QString path = workingCopyPath(false);
    const FileResult result = LoadOptionsFile(daten_, path);
    if (result.ok()) {
        dataReplaced();
    } else if (result.status == FileResult::Status::Failed) {
        // An empty result means that no copy was kept; the message then leaves out the sentence
        // naming it. A result that is neither ok nor Failed is passed over without a message.
        const QString kept = keepDamagedWorkingCopy(path);
        showError(kept.isEmpty() ? result.message
                                 : QStringLiteral("%1\n\nDie beschädigte Arbeitskopie wurde als „%2“ aufbewahrt.")
                                       .arg(result.message, QDir::toNativeSeparators(kept)));
    }
    // The working copy never counts as the open file: the title stays bare, "Speichern" asks for a
    // name, and closing writes only the working copy.
    setFileName({});
}

// Reads a data file. A file that does not exist is taken as the file's name all the same, so that saving
// creates it; a file that exists but cannot be read keeps the data and the previous name, so that closing the
// program does not overwrite it.
void TMainForm::openDataFile(const QString& path) {
    const FileResult result = LoadOptionsFile(daten_, path);
    if (result.ok()) {
        dataReplaced();
    } else if (QFileInfo::exists(path)) {
        // The reader may fail without a text of its own; the user then gets a general message with
        // the path.
        showError(
            result.message.isEmpty()
                ? QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.").arg(QDir::toNativeSeparators(path))
                : result.message);
        // Leaves before setFileName, which keeps the previous name in place. Both a file that was
        // read and a name that does not exist go on to it.
        return;
    }
    setFileName(path);
}

// Shows the error itself and returns nothing, so the callers go on in the same way after a
// failure.
void TMainForm::saveDataFile(const QString& path) {
    const FileResult result = SaveOptionsFile(daten_, path);
    if (!result.ok())
        showError(result.message);
}

void TMainForm::dataReplaced() {
    // The group page has its own fields, which ListRezepte does not touch, so both calls are
    // needed after loading.
    gruppenSeite->showGruppen();
    ListRezepte();
}

void TMainForm::setFileName(const QString& path) {
    // Made absolute, so that a relative name such as "daten.zat" from the command line still means
    // the same file if the current folder changes before the next save.
    afilename_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (afilename_.isEmpty())
        setWindowTitle(maincap);
    else
        setWindowTitle(maincap + QStringLiteral(" - [") + QDir::toNativeSeparators(afilename_) + QLatin1Char(']'));
}

bool TMainForm::confirm(const QString& title, const QString& text) {
    // No, Cancel and a closed box all count as a refusal.
    return dialogs_->question(this, title, text) == Dialogs::Answer::Yes;
}

void TMainForm::Neu1Click() {
    if (!confirm(QStringLiteral("Neue Datei"),
                 QStringLiteral("Wenn die aktuellen Daten noch nicht gespeichert wurden, dann gehen diese nun "
                                "verloren! Trotzdem neue Datei anfangen?")))
        return;
    // Recipe lines refer to ingredients by number, so the recipes go first and no line is left
    // naming an ingredient that is gone.
    daten_.FreeRezepte();
    daten_.FreeZutats();
    ListRezepte();
    // Without a name the next "Speichern" asks for one, and the new data cannot replace the file
    // that was open before.
    setFileName({});
}

void TMainForm::ffnen1Click() {
    // Asked before the file dialog, because openDataFile loads straight into daten_.
    if (!confirm(QStringLiteral("Datei Öffnen"),
                 QStringLiteral("Wenn die aktuellen Daten noch nicht gespeichert wurden, dann gehen diese beim "
                                "Öffnen einer anderen Datei verloren! Trotzdem öffnen?")))
        return;
    const QString path = dialogs_->openFileName(this, fileFilter, fileSuffix);
    if (!path.isEmpty())
        openDataFile(path);
}

void TMainForm::Speichern1Click() {
    // Without a file name this becomes "Speichern unter", which sets the name, so later saves
    // write without a dialog.
    if (afilename_.isEmpty())
        Speichernunter1Click();
    else
        saveDataFile(afilename_);
}

void TMainForm::Speichernunter1Click() {
    const QString path = dialogs_->saveFileName(this, fileFilter, fileSuffix);
    // Cancelling the dialog keeps the previous file name and writes nothing.
    if (path.isEmpty())
        return;
    saveDataFile(path);
    setFileName(path);
}

void TMainForm::Datei1Click() {
    // Runs on each change of tab and each opening of the menu, and depends on Stammdaten having a
    // lower index than the tabs that can be printed.
    Drucken1->setEnabled(PageControl1->currentIndex() > Stammdaten);
}

void TMainForm::Druckereinrichten1Click() {
    // The answer is not needed: a confirmed choice is already in the printer that printer() keeps.
    dialogs_->printerSetup(this, printer());
}

void TMainForm::ber1Click() {
    // The box belongs to the window and is shown again each time, not created anew.
    dialogs_->exec(*AboutBox);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Despite its name, first turns true once the window has been shown. Qt sends a show event
    // each time a hidden window appears again, and the file from the command line must not be
    // loaded over the user's changes then.
    if (first)
        return;
    // Set before the file is opened, because an error message there runs its own event loop, in
    // which another show event could arrive.
    first = true;
    // Only the first argument is used. Its data takes the place of the working copy loaded by the
    // constructor, and an error message has a visible window behind it.
    if (!arguments_.isEmpty())
        openDataFile(arguments_.constFirst());
}

// Closing saves the open data file, if any, and then the working copy, without asking.
void TMainForm::closeEvent(QCloseEvent* event) {
    // Without an open file only the working copy is written; with one, the same data goes to both,
    // so the next start shows the last state either way.
    if (!afilename_.isEmpty())
        saveDataFile(afilename_);
    SaveZutaten();
    QMainWindow::closeEvent(event);
}

} // namespace tw
