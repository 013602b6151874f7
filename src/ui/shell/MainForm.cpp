#include "ui/shell/MainForm.h"

#include "engine/business/operationjournal.h"
#include "engine/core/datafile.h"
#include "engine/core/fileidentity.h"
#include "engine/core/platform/filesizesignal.h"
#include "engine/core/programfiles.h"
#include "ui/catalogue/RezeptePage.h"
#include "ui/catalogue/ZutatenPage.h"
#include "ui/kit/Mnemonics.h"
#include "ui/kit/ReportListView.h"
#include "ui/kit/ScreenFit.h"
#include "ui/kit/TabPage.h"
#include "ui/sales/AuswertungPage.h"
#include "ui/sales/VerkaeufePage.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/EditMenu.h"
#include "ui/shell/GroupSettingsPage.h"
#include "ui/shell/ProgramInfo.h"
#include "ui/shell/ProgramSettings.h"
#include "ui/shell/ShippedFiles.h"
#include "ui/shell/ToolbarIcons.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace tw {

namespace {

const Dialogs::FileDialog dataFileDialog{QStringLiteral("Tellerwerk Datei (*.zat)"), QStringLiteral("zat")};

} // namespace

TMainForm::TMainForm(std::unique_ptr<Dialogs> dialogs, QStringList arguments, const QLocale& locale, QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs)),
      arguments_(std::move(arguments)), context_{betrieb_.daten(),
                                                 *dialogs_,
                                                 locale,
                                                 this,
                                                 [this] { ListRezepte(); },
                                                 [this](const PageContext::Operation& operation) {
                                                     return change(operation);
                                                 },
                                                 [this](const PrintJob& job) { printDesk_.print(job); },
                                                 [this] { return afilename_; },
                                                 [this](const QString& text) { statusBar()->showMessage(text); }},
      printDesk_(context_) {
    // A journal append beyond a file-size limit is a failed write that the window reports, not the end of it.
    native::reportFileSizeLimitAsFailure();
    setLocale(locale);
    setWindowTitle(programName() + QLatin1Char(' ') + programVersion());
    createActions();
    createMenus();
    createToolBar();
    createTabs();
    restoreWindow();

    maincap = windowTitle();
    context_.run([this] {
        LoadZutaten();
        evaluationPage->FillAuswertung();
    });

    aboutBox = new TAboutBox(this);
}

TMainForm::~TMainForm() = default;

QAction* TMainForm::commandAction(const char* objectName, const QString& text, const QKeySequence& shortcut,
                                  void (TMainForm::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, context_.command([this, handler] { (this->*handler)(); }));
    return action;
}

void TMainForm::createActions() {
    newAction =
        commandAction("Neu1", QStringLiteral("&Neu..."), QKeySequence(Qt::CTRL | Qt::Key_N), &TMainForm::Neu1Click);
    newAction->setIcon(toolbaricons::neu());
    newAction->setToolTip(QStringLiteral("Neu"));
    openAction = commandAction("ffnen1", QStringLiteral("Ö&ffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                               &TMainForm::ffnen1Click);
    openAction->setIcon(toolbaricons::oeffnen());
    openAction->setToolTip(QStringLiteral("Öffnen"));
    saveAction = commandAction("Speichern1", QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S),
                               &TMainForm::Speichern1Click);
    saveAction->setIcon(toolbaricons::speichern());
    saveAction->setToolTip(QStringLiteral("Speichern"));
    saveAsAction = commandAction("Speichernunter1", QStringLiteral("Speichern &unter..."),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TMainForm::Speichernunter1Click);
    saveAsAction->setIcon(toolbaricons::speichernUnter());
    saveAsAction->setToolTip(QStringLiteral("Speichern unter..."));
    printerSetupAction = commandAction("Druckereinrichten1", QStringLiteral("&Drucker einrichten..."), {},
                                       &TMainForm::Druckereinrichten1Click);
    printAction = commandAction("Drucken1", QStringLiteral("D&rucken"), QKeySequence(Qt::CTRL | Qt::Key_P),
                                &TMainForm::Drucken1Click);
    printAction->setIcon(toolbaricons::drucken());
    printButtonAction = commandAction("DruckenBtn", QStringLiteral("Drucken"), {}, &TMainForm::Drucken1Click);
    printButtonAction->setIcon(toolbaricons::drucken());
    printButtonAction->setToolTip(QStringLiteral("Drucken"));
    quitAction = commandAction("Beenden1", QStringLiteral("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                               &TMainForm::Beenden1Click);
    aboutAction = commandAction("ber1", QStringLiteral("Ü&ber..."), {}, &TMainForm::ber1Click);
    exampleAction = commandAction("Beispielbetrieb1", QStringLiteral("B&eispielbetrieb öffnen"), {},
                                  &TMainForm::Beispielbetrieb1Click);
    handbookAction =
        commandAction("Handbuch1", QStringLiteral("&Handbuch"), QKeySequence(Qt::Key_F1), &TMainForm::Handbuch1Click);
}

void TMainForm::createMenus() {
    fileMenu = menuBar()->addMenu(QStringLiteral("&Datei"));
    fileMenu->setObjectName(QStringLiteral("Datei1"));
    fileMenu->addActions({newAction, openAction});
    recentMenu = fileMenu->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    recentMenu->setObjectName(QStringLiteral("Zuletztgeoeffnet1"));
    connect(recentMenu, &QMenu::aboutToShow, this, &TMainForm::fillRecentMenu);
    fileMenu->addActions({exampleAction, saveAction, saveAsAction});
    fileMenu->addSeparator();
    fileMenu->addActions({printerSetupAction, printAction});
    fileMenu->addSeparator();
    fileMenu->addAction(quitAction);
    connect(fileMenu, &QMenu::aboutToShow, this, &TMainForm::Datei1Click);
    editMenu = new EditMenu(*this, betrieb_.history(), context_);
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
    // A group's name or rate shows in the lists at once. Typed letter by letter, it goes into the journal at once
    // where that is an append; a failure is not shown at every letter, since the next command tries again and says
    // so. A working copy written whole takes it with the next command's write.
    groupPage = new GroupSettingsPage(
        betrieb_.daten().gruppen,
        [this](const PageContext::Operation& operation) {
            const Change change = operation(betrieb_);
            refillShowing(change.parts);
            if (change.parts != 0 && workingCopy_.journaling()) {
                origin_.unsaved = true;
                workingCopy_.record(betrieb_.daten(), origin_, betrieb_.takeJournalEntries());
            }
            showDocumentState();
        },
        context_.locale);
    tabs->addTab(groupPage, QStringLiteral("Stammdaten"));
    evaluationPage = new AuswertungPage(context_);
    pages = {new ZutatenPage(context_), new RezeptePage(context_), new VerkaeufePage(context_), evaluationPage};
    const QStringList captions{QStringLiteral("Zutaten"), QStringLiteral("Rezepte"), QStringLiteral("Verkäufe"),
                               QStringLiteral("Auswertung")};
    // Each page's controls take Alt letters of their own; the menu bar's stay with the menus.
    QStringList menuCaptions;
    for (const QAction* menu : menuBar()->actions())
        menuCaptions << menu->text();
    for (int i = 0; i < pages.size(); ++i) {
        tabs->addTab(pages.at(i), captions.at(i));
        assignMnemonics(*pages.at(i), menuCaptions);
    }
    tabs->setCurrentIndex(Zutaten);
    // The menu entry "Drucken" follows the tab also while the menu is closed, so that its shortcut obeys it too.
    connect(tabs, &QTabWidget::currentChanged, this, &TMainForm::Datei1Click);

    // Above the tabs, while this window does not write the working copy: why not.
    auto* central = new QWidget(this);
    readOnlyBar = new QLabel(central);
    readOnlyBar->setObjectName(QStringLiteral("ReadOnlyBar"));
    readOnlyBar->setTextFormat(Qt::PlainText);
    readOnlyBar->setWordWrap(true);
    readOnlyBar->setFrameShape(QFrame::StyledPanel);
    readOnlyBar->setMargin(6);
    readOnlyBar->setBackgroundRole(QPalette::ToolTipBase);
    readOnlyBar->setForegroundRole(QPalette::ToolTipText);
    readOnlyBar->setAutoFillBackground(true);
    readOnlyBar->hide();
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(readOnlyBar);
    layout->addWidget(tabs);
    setCentralWidget(central);
}

void TMainForm::ListRezepte() {
    refillShowing(Change::everything);
}

void TMainForm::refillShowing(unsigned parts) {
    for (TabPage* page : std::as_const(pages)) {
        if ((page->shows() & parts) != 0)
            page->refill();
    }
}

void TMainForm::SaveZutaten() {
    const QString failure = workingCopy_.record(betrieb_.daten(), origin_, betrieb_.takeJournalEntries());
    workingCopyCurrent_ = true;
    if (!failure.isEmpty())
        showError(failure);
}

void TMainForm::workingCopyStartsAnew() {
    const QString failure = workingCopy_.save(betrieb_.daten(), origin_);
    workingCopyCurrent_ = failure.isEmpty();
    if (!failure.isEmpty())
        showError(failure);
}

Change TMainForm::change(const PageContext::Operation& operation) {
    const Change change = operation(betrieb_);
    if (change.refused()) {
        // A record array's memory message keeps its error box; a refusal by the rules is an information.
        dialogs_->message(this, change.outOfMemory ? Dialogs::Icon::Error : Dialogs::Icon::Information, {},
                          change.refusal);
        return change;
    }
    if (change.parts == 0)
        return change;
    origin_.unsaved = true;
    // An undone change of the groups shows on the settings page, which shows what was typed otherwise.
    if ((change.parts & Change::Groups) != 0)
        groupPage->showGruppen();
    refillShowing(change.parts);
    SaveZutaten();
    showDocumentState();
    return change;
}

void TMainForm::showError(const QString& message) {
    context_.showError(message);
}

// The working copy, and the changes its journal holds replayed on it, as they were made.
void TMainForm::LoadZutaten() {
    Datenbestand gelesen;
    const WorkingCopy::Loaded loaded = workingCopy_.load(gelesen);
    QString message = loaded.message;
    if (loaded.replaced) {
        betrieb_.replaceWith(gelesen);
        const qsizetype replayed = replayJournal(betrieb_, loaded.entries);
        groupPage->showGruppen();
        ListRezepte();
        if (replayed < loaded.entries.size()) {
            const QString stopped = workingCopy_.replayStopped(replayed, betrieb_.daten(), workingCopy_.origin());
            message += (message.isEmpty() ? QString() : QStringLiteral("\n\n")) + stopped;
        }
    }
    // Changes the working copy holds are this window's to offer back only when no other window works on them.
    if (loaded.replaced && workingCopy_.writable())
        origin_ = workingCopy_.origin();
    if (!message.isEmpty())
        showError(message);
    setFileName({});
}

// The working copy's own lock covers it when it is opened as a data file, as long as this window writes it;
// otherwise the file takes the lock as any other, which keeps it out as well.
std::unique_ptr<OpenDataFile> TMainForm::dataFile(const QString& path) const {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return std::make_unique<OpenDataFile>(absolute,
                                          !workingCopy_.writable() || !isSameFile(absolute, workingCopy_.path()));
}

// Reads a data file. A file that does not exist is taken as the file's name all the same, so that saving
// creates it; a file that exists but cannot be read keeps the data and the previous name, so that closing the
// program does not overwrite it.
void TMainForm::openDataFile(const QString& path) {
    std::unique_ptr<OpenDataFile> file = dataFile(path);
    Datenbestand gelesen;
    const FileResult result = file->load(gelesen);
    openReadFile(std::move(file), result, gelesen, savedInOpenFile());
}

void TMainForm::openReadFile(std::unique_ptr<OpenDataFile> file, const FileResult& result, Datenbestand& gelesen,
                             bool changesInFile) {
    if (result.ok()) {
        if (!unsavedChangesKept(changesInFile))
            return;
        dataReplaced(gelesen);
        origin_ = {file->path(), false};
        workingCopyStartsAnew();
    } else if (QFileInfo::exists(file->path())) {
        showError(result.message.isEmpty() ? QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.")
                                                 .arg(QDir::toNativeSeparators(file->path()))
                                           : result.message);
        return;
    } else {
        betrieb_.markUnsaved();
    }
    setOpenFile(std::move(file));
}

// The file named at start. When the working copy holds changes that the file lacks (the window ended without
// saving them, as in a crash), the user chooses between them and the file, whatever file the origin names and
// whether or not it could record them as unsaved; "Verwerfen" sets the journal's changes aside first. A file that
// holds exactly the data the working copy gave loses nothing and opens without a question.
void TMainForm::openStartFile(const QString& path) {
    std::unique_ptr<OpenDataFile> file = dataFile(path);
    Datenbestand gelesen;
    const FileResult result = file->load(gelesen);
    const bool changesHeld = workingCopy_.writable() && (workingCopy_.holdsChanges() || origin_.unsaved);
    const bool changesInFile =
        changesHeld && result.ok() && serializeDatenbestand(gelesen) == serializeDatenbestand(betrieb_.daten());
    if (changesHeld && result.ok() && !changesInFile &&
        dialogs_->choose(this, Dialogs::Icon::Question, QStringLiteral("Arbeitskopie"), recoveryQuestion(path),
                         {QStringLiteral("Wiederherstellen"), QStringLiteral("Verwerfen")}, 0) == 0) {
        restoreChanges(std::move(file));
        return;
    }
    openReadFile(std::move(file), result, gelesen, changesInFile);
}

QString TMainForm::recoveryQuestion(const QString& path) const {
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (origin_.file.isEmpty())
        return QStringLiteral("Die Arbeitskopie enthält Änderungen, die in keiner Datei gespeichert wurden. "
                              "„Wiederherstellen“ arbeitet mit ihnen weiter, „Verwerfen“ öffnet „%1“.")
            .arg(shown);
    if (isSameFile(origin_.file, path))
        return QStringLiteral("Die Arbeitskopie enthält Änderungen an „%1“, die nicht gespeichert wurden.").arg(shown);
    return QStringLiteral("Die Arbeitskopie enthält Änderungen an „%1“, die nicht gespeichert wurden. "
                          "„Wiederherstellen“ arbeitet mit ihnen an „%1“ weiter, „Verwerfen“ öffnet „%2“.")
        .arg(QDir::toNativeSeparators(origin_.file), shown);
}

void TMainForm::restoreChanges(std::unique_ptr<OpenDataFile> startFile) {
    betrieb_.markUnsaved();
    origin_.unsaved = true;
    if (origin_.file.isEmpty()) {
        showDocumentState();
        return;
    }
    std::unique_ptr<OpenDataFile> file =
        isSameFile(origin_.file, startFile->path()) ? std::move(startFile) : dataFile(origin_.file);
    file->adopt();
    setOpenFile(std::move(file));
}

// Renamed aside, the journal keeps the changes for whoever needs them; the user reads where.
bool TMainForm::unsavedChangesKept(bool changesInFile) {
    if (!workingCopy_.holdsChanges() || changesInFile)
        return true;
    const QString kept = workingCopy_.setChangesAside();
    if (kept.isEmpty()) {
        showError(QStringLiteral("Das Journal „%1“ mit den ungespeicherten Änderungen konnte nicht beiseitegelegt "
                                 "werden; die Daten wurden nicht ersetzt.")
                      .arg(QDir::toNativeSeparators(workingCopy_.journalPath())));
        return false;
    }
    dialogs_->message(this, Dialogs::Icon::Information, {},
                      QStringLiteral("Die ungespeicherten Änderungen wurden als „%1“ aufbewahrt.")
                          .arg(QDir::toNativeSeparators(kept)));
    return true;
}

// Writes the open data file unless another window holds it or the user keeps a change made by another program;
// false when it was not written.
bool TMainForm::saveOpenFile(bool closing) {
    const QString shownPath = QDir::toNativeSeparators(openFile_->path());
    const QString keptOut = openFile_->keptOut();
    if (!keptOut.isEmpty()) {
        showError(keptOut + QStringLiteral("; sie wurde nicht gespeichert. Ihre Änderungen sichern Sie mit "
                                           "„Speichern unter...“."));
        return false;
    }
    if (openFile_->changedElsewhere()) {
        QString changed =
            QStringLiteral("„%1“ wurde inzwischen von einem anderen Programm geändert. Überschreiben Sie die Datei, "
                           "gehen diese Änderungen verloren.")
                .arg(shownPath);
        if (closing)
            changed += QStringLiteral(" Sonst bleiben die Daten dieses Fensters nur in der Arbeitskopie.");
        const QString keep = closing ? QStringLiteral("Nur in der Arbeitskopie") : QStringLiteral("Abbrechen");
        if (dialogs_->choose(this, Dialogs::Icon::Question, QStringLiteral("Speichern"), changed,
                             {QStringLiteral("Überschreiben"), keep}, 1) != 0)
            return false;
    }
    const FileResult result = openFile_->save(betrieb_.daten());
    if (!result.ok()) {
        showError(result.message);
        return false;
    }
    dataSaved();
    return true;
}

bool TMainForm::savedInOpenFile() const {
    return openFile_ && betrieb_.history().isSaved();
}

// The open data file holds the data in memory now, and so all that the working copy holds.
void TMainForm::dataSaved() {
    origin_ = {openFile_->path(), false};
    const QString failure = workingCopyCurrent_ ? workingCopy_.savedTo(openFile_->path()) : QString();
    if (!failure.isEmpty())
        showError(failure);
    betrieb_.markSaved();
    showDocumentState();
}

void TMainForm::dataReplaced(Datenbestand& gelesen) {
    betrieb_.replaceWith(gelesen);
    groupPage->showGruppen();
    ListRezepte();
}

void TMainForm::setOpenFile(std::unique_ptr<OpenDataFile> file) {
    openFile_ = std::move(file);
    setFileName(openFile_ ? openFile_->path() : QString());
    if (openFile_)
        ProgramSettings().addRecentFile(openFile_->path());
}

void TMainForm::setFileName(const QString& path) {
    afilename_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    showDocumentState();
}

// The title names the open data file, with a "*" while the file does not hold what the window shows, and says
// when this window does not write the working copy; the bar above the tabs says why.
void TMainForm::showDocumentState() {
    QString title = maincap;
    if (!afilename_.isEmpty())
        title += QStringLiteral(" - [") + QDir::toNativeSeparators(afilename_) + QLatin1Char(']');
    if (!betrieb_.history().isSaved())
        title += QLatin1Char('*');
    const QString readOnly = workingCopy_.readOnlyReason();
    if (!readOnly.isEmpty())
        title += QStringLiteral(" (Arbeitskopie nur zum Lesen)");
    setWindowTitle(title);
    readOnlyBar->setText(readOnly);
    readOnlyBar->setVisible(!readOnly.isEmpty());
    editMenu->update();
}

bool TMainForm::confirm(const QString& title, const QString& text) {
    return dialogs_->question(this, Dialogs::Icon::Error, title, text, Dialogs::Answer::Yes) == Dialogs::Answer::Yes;
}

void TMainForm::Neu1Click() {
    if (!confirm(QStringLiteral("Neue Datei"),
                 QStringLiteral("Wenn die aktuellen Daten noch nicht gespeichert wurden, dann gehen diese nun "
                                "verloren! Trotzdem neue Datei anfangen?")) ||
        !unsavedChangesKept(savedInOpenFile()))
        return;
    betrieb_.clear();
    origin_ = {};
    workingCopyStartsAnew();
    ListRezepte();
    evaluationPage->FillAuswertung();
    setOpenFile(nullptr);
}

void TMainForm::ffnen1Click() {
    if (!confirm(QStringLiteral("Datei Öffnen"),
                 QStringLiteral("Wenn die aktuellen Daten noch nicht gespeichert wurden, dann gehen diese beim "
                                "Öffnen einer anderen Datei verloren! Trotzdem öffnen?")))
        return;
    const QString path = dialogs_->openFileName(this, dataFileDialog);
    if (!path.isEmpty())
        openDataFile(path);
}

void TMainForm::Speichern1Click() {
    if (!openFile_)
        Speichernunter1Click();
    else
        saveOpenFile(false);
}

// Saving under the open file's own name is saving it; another name is taken, replacing what is there, unless
// another window holds it.
void TMainForm::Speichernunter1Click() {
    const QString path = dialogs_->saveFileName(this, dataFileDialog);
    if (path.isEmpty())
        return;
    if (openFile_ && isSameFile(path, openFile_->path())) {
        saveOpenFile(false);
        return;
    }
    const QString refusal = saveRefusal(path, afilename_);
    if (!refusal.isEmpty()) {
        showError(refusal);
        return;
    }
    std::unique_ptr<OpenDataFile> file = dataFile(path);
    const QString keptOut = file->keptOut();
    if (!keptOut.isEmpty()) {
        showError(keptOut + QStringLiteral("; sie wurde nicht überschrieben."));
        return;
    }
    const FileResult result = file->save(betrieb_.daten());
    if (!result.ok())
        betrieb_.markUnsaved();
    setOpenFile(std::move(file));
    if (result.ok())
        dataSaved();
    else
        showError(result.message);
}

void TMainForm::Datei1Click() {
    printAction->setEnabled(tabs->currentIndex() > Stammdaten);
}

void TMainForm::Druckereinrichten1Click() {
    printDesk_.setUp();
}

void TMainForm::Drucken1Click() {
    const auto* page = qobject_cast<const TabPage*>(tabs->currentWidget());
    const std::optional<PrintJob> job = page ? page->printJob() : std::nullopt;
    if (!job) {
        dialogs_->error(this, {}, QStringLiteral("Dieser Reiter kann nicht ausgedruckt werden."));
        return;
    }
    printDesk_.print(*job);
}

void TMainForm::Beispielbetrieb1Click() {
    const QString file = exampleBusinessFile();
    if (file.isEmpty()) {
        showError(QStringLiteral("Der Beispielbetrieb wurde nicht gefunden; er wird mit dem Programm installiert."));
        return;
    }
    if (!confirm(QStringLiteral("Beispielbetrieb öffnen"),
                 QStringLiteral("Wenn die aktuellen Daten noch nicht gespeichert wurden, dann gehen diese beim "
                                "Öffnen des Beispielbetriebs verloren! Trotzdem öffnen?")))
        return;
    Datenbestand gelesen;
    const FileResult result = LoadOptionsFile(gelesen, file);
    if (!result.ok()) {
        showError(result.message);
        return;
    }
    if (!unsavedChangesKept(savedInOpenFile()))
        return;
    dataReplaced(gelesen);
    origin_ = {};
    workingCopyStartsAnew();
    evaluationPage->FillAuswertung();
    setOpenFile(nullptr);
}

void TMainForm::fillRecentMenu() {
    recentMenu->clear();
    const QStringList files = ProgramSettings().recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        QString shown = QDir::toNativeSeparators(files[i]);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        connect(entry, &QAction::triggered, this, context_.command([this, file = files[i]] { openRecentFile(file); }));
    }
    if (files.isEmpty())
        recentMenu->addAction(QStringLiteral("(keine)"))->setEnabled(false);
}

void TMainForm::openRecentFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        ProgramSettings().removeRecentFile(path);
        showError(QStringLiteral("Die Datei „%1“ gibt es nicht mehr.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (confirm(QStringLiteral("Datei Öffnen"),
                QStringLiteral("Wenn die aktuellen Daten noch nicht gespeichert wurden, dann gehen diese beim "
                               "Öffnen einer anderen Datei verloren! Trotzdem öffnen?")))
        openDataFile(path);
}

void TMainForm::Handbuch1Click() {
    const QString handbook = handbookFile();
    if (handbook.isEmpty())
        showError(QStringLiteral("Das Handbuch wurde nicht gefunden; es wird mit dem Programm installiert."));
    else if (!dialogs_->showDocument(handbook))
        showError(
            QStringLiteral("Das Handbuch „%1“ konnte nicht geöffnet werden.").arg(QDir::toNativeSeparators(handbook)));
}

QList<ReportListView*> TMainForm::rememberedLists() const {
    QList<ReportListView*> lists;
    for (const char* name : {"ListView1", "ListView2", "ListView3"}) {
        for (ReportListView* list : findChildren<ReportListView*>(QString::fromLatin1(name))) {
            if (list->window() == this)
                lists << list;
        }
    }
    return lists;
}

void TMainForm::restoreWindow() {
    const ProgramSettings settings;
    if (!restoreGeometry(settings.windowGeometry()))
        resizeWithinScreen(*this, QSize(980, 660));
    for (ReportListView* list : rememberedLists())
        list->setChosenColumnWidths(settings.columnWidths(list->objectName()));
}

void TMainForm::rememberWindow() {
    ProgramSettings settings;
    settings.setWindowGeometry(saveGeometry());
    for (const ReportListView* list : rememberedLists())
        settings.setColumnWidths(list->objectName(), list->chosenColumnWidths());
}

void TMainForm::Beenden1Click() {
    close();
}

void TMainForm::ber1Click() {
    dialogs_->exec(*aboutBox);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    if (!arguments_.isEmpty())
        context_.run([this] { openStartFile(arguments_.constFirst()); });
}

// Closing saves the open data file, if any, and then the working copy, without asking, unless another program
// changed the file in the meantime: then the user chooses. When the working copy cannot be written and the open
// file does not hold the data either, the user chooses whether to close all the same.
void TMainForm::closeEvent(QCloseEvent* event) {
    bool closing = true;
    context_.run([this, &closing] {
        if (openFile_)
            saveOpenFile(true);
        closing = workingCopySavedAtClosing();
    });
    if (!closing) {
        event->ignore();
        return;
    }
    rememberWindow();
    QMainWindow::closeEvent(event);
}

// The working copy is rewritten whole and the journal started anew. When that fails but the journal holds every
// change, nothing is lost either: the next start replays it.
bool TMainForm::workingCopySavedAtClosing() {
    const bool held = workingCopy_.record(betrieb_.daten(), origin_, betrieb_.takeJournalEntries()).isEmpty() &&
                      workingCopy_.current();
    const QString failure = workingCopy_.save(betrieb_.daten(), origin_);
    workingCopyCurrent_ = true;
    if (failure.isEmpty() || held || (openFile_ && betrieb_.history().isSaved()))
        return true;
    return dialogs_->choose(
               this, Dialogs::Icon::Question, QStringLiteral("Beenden"),
               QStringLiteral("Die Arbeitskopie konnte nicht geschrieben werden: %1 Trotzdem beenden?").arg(failure),
               {QStringLiteral("Beenden"), QStringLiteral("Abbrechen")}, 1) == 0;
}

} // namespace tw
