// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CKestrixDlg.h"

#include "common/platform/MessageBox.h"
#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "common/ui/CCmdUI.h"
#include "common/ui/CDataExchange.h"
#include "common/ui/OpenFilesDialog.h"
#include "common/ui/ResourceTables.h"
#include "main/engine/command/HardwareEncoderCache.h"
#include "main/engine/command/HardwareProbeTask.h"
#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/ExistingOutputCheck.h"
#include "main/engine/run/HostState.h"
#include "main/engine/run/JOB_PARAM.h"
#include "main/engine/run/OutputClaim.h"
#include "main/engine/run/OutputNames.h"
#include "main/engine/run/PrepareRun.h"
#include "main/engine/run/RowOutcome.h"
#include "main/input/CompareRows.h"
#include "main/input/DroppedFiles.h"
#include "main/input/InputListModel.h"
#include "main/input/MakeInputRow.h"
#include "main/input/ProgramArguments.h"
#include "main/journal/JournalFiles.h"
#include "main/journal/ListJournal.h"
#include "main/journal/ResumeRows.h"
#include "main/profiles/HardwareEncoders.h"
#include "main/profiles/PanelValues.h"
#include "main/settings/AppSettings.h"
#include "main/settings/ConverterLookup.h"
#include "main/ui/BuildSettings.h"
#include "main/ui/CAboutDlg.h"
#include "main/ui/CDlgCodecs.h"
#include "main/ui/CDlgKorrekturzeit.h"
#include "main/ui/CDlgStart.h"
#include "main/ui/CDlgStatusBar.h"
#include "main/ui/CNeuListCtrl.h"
#include "main/ui/CParameter.h"
#include "main/ui/LoadMenu.h"
#include "main/ui/ProfileBoxes.h"
#include "main/ui/WindowHost.h"
#include "resources/MainIds.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr char kUriListFormat[] = "text/uri-list";

// The status panes: the message pane and the number of input files.
const std::vector<int> kStatusPanes{0, ID_STATUS_COUNT};

// The smallest outer size of the window, frame included.
constexpr QSize kMinimumWindowSize(928, 546);

// Width of the pane with the number of input files.
constexpr int kCountPaneWidth = 40;

} // namespace

CKestrixDlg::CKestrixDlg(QWidget* parent)
    : CModelessMain(IDD_KESTRIX_DIALOG, IDR_MAINMENU, kStatusPanes, parent), m_pHost(std::make_unique<WindowHost>(this))
{
    m_nSortDirections.fill(1);
    MapHandlers();
    // The updater asks this program to close before it replaces its file: the same path as the close box.
    connect(&m_commWnd, &CMyCommWndParent::CloseRequested, this, [this] { close(); });
    m_commWnd.SetPackagedProgramFile(ui::PackagedProgramFile());
}

CKestrixDlg::~CKestrixDlg() = default;

void CKestrixDlg::MapHandlers()
{
    MapCommand(ID_APP_EXIT, [this] { OnCancel(); });
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    MapCommand(ID_DATEI_NEU, [this] { OnNew(); });
    MapUpdateCommandUI(ID_DATEI_NEU, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(!IsRunning()); });
    MapCommand(ID_AKTION_BEENDEN, [this] { OnStop(); });
    MapUpdateCommandUI(ID_AKTION_BEENDEN, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(IsRunning()); });
    MapCommand(IDC_CLOSE_OUTPUT, [this] { OnAutoClose(); });
    MapCommand(IDC_START, [this] { OnStart(); });
    MapCommand(IDC_START_DIALOG, [this] { OnStartWithDialog(); });
    MapCommand(ID_HILFE_ZEPHYREL, [this] { m_commWnd.LaunchUpdater(); });
    MapCommand(ID_DATEI_PARAMETER, [this] { OnParameters(CParameter::kPageConverter); });
    MapCommand(IDC_OUTPUT_NAME, [this] { OnParameters(CParameter::kPageOutputName); });
    MapCommand(ID_AKTION_KORREKTURZEIT, [this] { OnCorrectionCalculator(); });
    MapCommand(IDC_CALCULATE, [this] { OnCorrectionCalculator(); });
    MapCommand(ID_DATEI_PROFIL_SPEICHERN, [this] { m_pBoxes->SaveProfileAs(); });
    MapCommand(ID_DATEI_HINZUFUEGEN, [this] { OnAddFiles(false); });
    MapUpdateCommandUI(ID_DATEI_HINZUFUEGEN, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(!IsRunning()); });
    MapCommand(ID_DATEI_ORDNER_HINZUFUEGEN, [this] { OnAddFiles(true); });
    MapUpdateCommandUI(ID_DATEI_ORDNER_HINZUFUEGEN, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(!IsRunning()); });
    MapCommand(ID_DATEI_ENTFERNEN, [this] { OnRemoveRows(); });
    MapUpdateCommandUI(ID_DATEI_ENTFERNEN, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(CanRemoveRows()); });
    MapCommand(ID_AKTION_START, [this] { OnStart(); });
    MapUpdateCommandUI(ID_AKTION_START, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(!IsRunning()); });
    MapCommand(ID_AKTION_FEHLERHAFTE, [this] { OnRetryFailed(); });
    MapUpdateCommandUI(ID_AKTION_FEHLERHAFTE,
                       [this](CCmdUI* pCmdUI) { pCmdUI->Enable(!IsRunning() && !FailedRows(m_rows).empty()); });
    MapCommand(ID_AKTION_FORTSETZEN, [this] { OnContinueStopped(); });
    MapUpdateCommandUI(ID_AKTION_FORTSETZEN, [this](CCmdUI* pCmdUI) {
        pCmdUI->Enable(!IsRunning() && !RowsNeverStartedOfStoppedBatch().empty());
    });
    MapCommand(ID_AKTION_ALLE_ABBRECHEN, [this] { OnAbortAll(); });
    MapUpdateCommandUI(ID_AKTION_ALLE_ABBRECHEN, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(IsRunning()); });
    MapNotify(IDC_PROFILE_GROUP, CBN_SELCHANGE, [this] { m_pBoxes->OnGroupChanged(); });
    MapNotify(IDC_PROFILE, CBN_SELCHANGE, [this] { m_pBoxes->OnProfileChanged(); });
}

void CKestrixDlg::Create()
{
    CModelessMain::Create();
}

HostState& CKestrixDlg::State()
{
    return m_pHost->State();
}

bool CKestrixDlg::IsRunning() const
{
    // After the running flag is cleared the batch's statistic still waits for its user, and only then has the
    // batch ended: until then the window must neither close (the batch's end still comes to it) nor start anew.
    return m_pHost != nullptr && (m_pHost->State().nRunning.load() != 0 || m_pHost->IsBatchActive());
}

bool CKestrixDlg::OnInitDialog()
{
    CModelessMain::OnInitDialog();
    setWindowIcon(ui::LoadIcon(IDR_MAINFRAME));
    HostState& state = State();
    state.nRunning = 0;
    state.ResetBatchCounters();

    if (CDlgStatusBar* bar = GetStatusBar()) {
        const int index = bar->CommandToIndex(ID_STATUS_COUNT);
        if (index >= 0) {
            bar->SetPaneInfo(index, ID_STATUS_COUNT, CDlgStatusBar::SBPS_NORMAL, kCountPaneWidth);
        }
    }

    if (QWidget* placeholder = GetDlgItem(IDC_PLACEHOLDER)) {
        m_rcPlaceholder = placeholder->geometry();
        delete placeholder;
        // Under a style with taller fields a panel's rows grow; the place for the panels grows with the
        // tallest of them, and what lies below it moves down.
        int tallest = 0;
        for (const int nPanel : {IDD_CODECS, IDD_CODECS_WEBM, IDD_CODECS_EX, IDD_RENAME}) {
            tallest = std::max(tallest, CDialog::MeasureClientSize(nPanel).height());
        }
        const int extra = tallest - m_rcPlaceholder.height();
        if (extra > 0) {
            InsertRowSpace(m_rcPlaceholder.y() + m_rcPlaceholder.height(), extra);
            m_rcPlaceholder.setHeight(tallest);
            CentreOnScreen();
        }
    }

    SetUpInputList();
    SetUpHost();
    SetUpProfileBoxes();
    ClearInputList();
    // The panel of the selected profile, in the placeholder.
    m_pBoxes->OnProfileChanged();
    // After the panel: the kept rows keep the output paths their batch had.
    OpenJournal();

    setAcceptDrops(true);

    state.nCorrectionSeconds = 0;
    state.bAutoClose = ReadSetting(settings::kCloseOutputWindows) != 0 ? 1 : 0;
    UpdateData(false);

    m_commWnd.CreateMyWindow();
    CheckConverter();
    StartHardwareProbe();
    LayoutMainDialog(true);
    RestoreWindowState();
    return true;
}

void CKestrixDlg::RestoreWindowState()
{
    // Resizing lays the window out again (OnSize), as a user's resizing does.
    const QByteArray geometry = QByteArray::fromBase64(ReadSetting(settings::kWindowGeometry).toLatin1());
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
    }
    const QByteArray columns = QByteArray::fromBase64(ReadSetting(settings::kListColumns).toLatin1());
    if (!columns.isEmpty() && m_pInputList != nullptr) {
        m_pInputList->horizontalHeader()->restoreState(columns);
    }
}

void CKestrixDlg::SaveWindowState()
{
    WriteSetting(settings::kWindowGeometry, QString::fromLatin1(saveGeometry().toBase64()));
    if (m_pInputList != nullptr) {
        WriteSetting(settings::kListColumns,
                     QString::fromLatin1(m_pInputList->horizontalHeader()->saveState().toBase64()));
    }
}

void CKestrixDlg::SetUpInputList()
{
    m_pInputList = new CNeuListCtrl();
    SubclassDlgItem(IDC_INPUT_LIST, m_pInputList);
    m_pModel = new InputListModel(m_rows, this);
    m_pInputList->SetListModel(m_pModel);
    m_pInputList->DefineColumns({platform::LoadString(IDS_COLUMN_STATUS), platform::LoadString(IDS_COLUMN_INPUT),
                                 platform::LoadString(IDS_COLUMN_SIZE), platform::LoadString(IDS_COLUMN_MODIFIED),
                                 platform::LoadString(IDS_COLUMN_OUTPUT)});
    m_pInputList->setColumnWidth(kColStatus, 60);
    m_pInputList->setAccessibleName(platform::LoadString(IDS_INPUT_LIST_NAME));
    connect(m_pInputList, &CNeuListCtrl::ColumnClicked, this, &CKestrixDlg::OnColumnClick);
    SetUpRowCommands();
}

void CKestrixDlg::SetUpRowCommands()
{
    // "Entf" removes rows only where the rows are: in a text field it deletes characters as ever.
    if (QMenuBar* bar = GetMenu()) {
        for (QAction* action : bar->findChildren<QAction*>()) {
            if (ui::CommandIdOf(action) == ID_DATEI_ENTFERNEN) {
                action->setShortcut(QKeySequence());
            }
        }
    }
    auto* remove = new QShortcut(QKeySequence::Delete, m_pInputList, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(remove, &QShortcut::activated, this, [this] { ExecuteCommand(ID_DATEI_ENTFERNEN); });

    // A row's output window opens again by a double click, while its run goes on and after it has ended.
    connect(m_pInputList, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (m_rows.IsValidRow(index.row())) {
            m_pHost->ShowOutputWindow(&m_rows.Row(index.row()));
        }
    });

    m_pInputList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pInputList, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        QAction* remove = menu.addAction(platform::LoadString(IDS_MENU_REMOVE));
        remove->setEnabled(CanRemoveRows());
        connect(remove, &QAction::triggered, this, [this] { ExecuteCommand(ID_DATEI_ENTFERNEN); });
        menu.exec(m_pInputList->viewport()->mapToGlobal(pos));
    });
}

bool CKestrixDlg::CanRemoveRows() const
{
    return !IsRunning() && m_pInputList != nullptr && m_pInputList->selectionModel() != nullptr &&
           m_pInputList->selectionModel()->hasSelection();
}

void CKestrixDlg::OnRemoveRows()
{
    // The threads of a batch read the rows without a lock: none goes while one runs.
    if (!CanRemoveRows()) {
        return;
    }
    std::vector<int> rows;
    for (const QModelIndex& index : m_pInputList->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
        m_pHost->ForgetOutput(&m_rows.Row(index.row()));
    }
    m_pModel->RemoveRows(std::move(rows));
    ShowInputCount(m_rows.Count());
}

void CKestrixDlg::OnAddFiles(bool bFolder)
{
    if (IsRunning()) {
        return;
    }
    ui::OpenFilesRequest request;
    request.parent = this;
    request.caption =
        bFolder ? platform::LoadString(IDS_ADD_FOLDER_CAPTION) : platform::LoadString(IDS_ADD_FILES_CAPTION);
    request.folders = bFolder;
    request.initialFolder =
        m_csAddFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) : m_csAddFolder;
    const QStringList chosen = ui::GetOpenFileNames(request);
    if (chosen.isEmpty()) {
        return;
    }
    m_csAddFolder = bFolder ? chosen.front() : QFileInfo(chosen.front()).path();
    // The same rules as a drop of these names.
    AddPaths(chosen);
}

void CKestrixDlg::OnRetryFailed()
{
    START_PARAM start;
    start.anRows = FailedRows(m_rows);
    if (!IsRunning() && !start.anRows.empty() && UpdateData(true) &&
        PrepareRun(*m_pHost, m_rows, CurrentPanelValues(), &start)) {
        StartAsked(start);
    }
}

void CKestrixDlg::OnAbortAll()
{
    if (!IsRunning()) {
        return;
    }
    platform::MessageBoxRequest question;
    question.text = platform::LoadString(IDS_ASK_ABORT_ALL);
    question.buttons = platform::MsgButtons::YesNo;
    question.icon = platform::MsgIcon::Question;
    question.defaultAnswer = platform::IDNO;
    if (platform::ShowMessageBox(question) == platform::IDYES) {
        m_pHost->AbortAllRuns();
    }
}

void CKestrixDlg::OpenJournal()
{
    const QString folder = JournalFolder();
    ListJournal::OpenResult opened = ListJournal::Open(folder);
    if (!opened.journal) {
        platform::ShowMessageBox(
            platform::LoadString(IDS_JOURNAL_UNAVAILABLE).arg(folder, platform::FormatInt(opened.nError)),
            platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        return;
    }
    m_pJournal = std::move(opened.journal);
    if (!opened.csSetAside.isEmpty()) {
        platform::ShowMessageBox(platform::LoadString(IDS_JOURNAL_DAMAGED).arg(opened.csSetAside),
                                 platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    }
    std::vector<std::unique_ptr<EINGABE_DATEN>> records = m_pJournal->RestoredRecords();
    if (!records.empty()) {
        m_pModel->AppendRows(std::move(records));
        m_pInputList->WidenColumns(0, m_rows.Count() - 1);
        ShowInputCount(m_rows.Count());
    }
    m_pJournal->Attach(*m_pModel, m_rows);
    m_pHost->SetJournal(m_pJournal.get());
    // Runs cut off by the program's end (a crash, a kill, a power cut) left their temporaries beside these
    // outputs; none of them is written any more unless another batch holds it.
    RemoveLeftoverTemporaries(m_pJournal->RestoredOutputPaths());
    if (m_pJournal->HasUnendedBatch()) {
        // Once the window with its list is on the screen.
        QTimer::singleShot(0, this, [this] { OfferToContinue(); });
    }
}

void CKestrixDlg::OfferToContinue()
{
    if (m_pJournal == nullptr || IsRunning() || !m_pJournal->HasUnendedBatch()) {
        return;
    }
    const std::vector<int> rows = RowsToContinue(m_rows, m_pJournal->BatchRows());
    if (!rows.empty()) {
        platform::MessageBoxRequest question;
        question.text =
            platform::LoadString(IDS_JOURNAL_RESUME).arg(platform::FormatInt(static_cast<int>(rows.size())));
        question.buttons = platform::MsgButtons::Choices;
        question.icon = platform::MsgIcon::Question;
        question.choices = {platform::LoadString(IDS_BUTTON_RESUME), platform::LoadString(IDS_BUTTON_NOT_RESUME)};
        question.defaultAnswer = 0;
        if (platform::ShowMessageBox(question) == 0) {
            ContinueBatch(rows);
            return;
        }
    }
    // Left as it is: the batch counts as stopped, its rows that never started stay for "Aktion / Fortsetzen",
    // and the interrupted ones for "Fehlerhafte erneut konvertieren".
    m_pJournal->BatchEnded(true);
}

std::vector<int> CKestrixDlg::RowsNeverStartedOfStoppedBatch() const
{
    if (m_pJournal == nullptr || !m_pJournal->Batch().bEnded || !m_pJournal->Batch().bStopped) {
        return {};
    }
    return RowsNeverStarted(m_rows, m_pJournal->BatchRows());
}

void CKestrixDlg::OnContinueStopped()
{
    const std::vector<int> rows = RowsNeverStartedOfStoppedBatch();
    if (!IsRunning() && !rows.empty()) {
        ContinueBatch(rows);
    }
}

void CKestrixDlg::ContinueBatch(const std::vector<int>& rows)
{
    START_PARAM start;
    start.command = m_pJournal->Batch().command;
    start.anRows = rows;
    if (!QFileInfo(start.command.csConverterPath).isFile()) {
        platform::ShowMessageBox(platform::LoadString(IDS_NO_CONVERTER));
        return;
    }
    // The outputs get the dates their batch would have given them.
    HostState& state = State();
    state.nCorrectionSeconds = m_pJournal->Batch().nCorrection;
    UpdateData(false);
    state.bSound = ReadSetting(settings::kWithSound);
    StartAsked(start);
}

void CKestrixDlg::SetUpHost()
{
    m_pHost->SetStartButtons({GetDlgItem(IDC_START), GetDlgItem(IDC_START_DIALOG)});
    m_pHost->SetStatusBarHandler([this](const QString& text) {
        if (CDlgStatusBar* bar = GetStatusBar()) {
            bar->SetPaneText(0, text);
        }
    });
    m_pHost->SetRowStatusHandler([this](InputRows&, int row) {
        m_pModel->RowsChanged(row, row, kColStatus);
        // Texts such as "Fehler (Fehlercode = 8)" are wider than the column's first width.
        m_pInputList->WidenColumn(kColStatus, row, row);
    });
    m_pHost->SetOutputPathHandler([this](InputRows&, int row) {
        m_pModel->RowsChanged(row, row, kColOutputPath);
        m_pInputList->WidenColumn(kColOutputPath, row, row); // a numbered name is longer
    });
    m_pHost->SetBatchEndedHandler([this] {
        if (m_bEndAfterBatch) {
            DestroyWindow();
            return;
        }
        if (std::exchange(m_bNamesPending, false)) {
            UpdateOutputNames(0);
        }
    });
}

void CKestrixDlg::SetUpProfileBoxes()
{
    ProfileBoxes::Hooks hooks;
    hooks.placeholderRect = [this] { return m_rcPlaceholder; };
    hooks.renameModeChanged = [this](bool bOn) { State().bRenameMode = bOn ? 1 : 0; };
    hooks.outputPathsChanged = [this] { UpdateOutputNames(0); };
    m_pBoxes = std::make_unique<ProfileBoxes>(qobject_cast<QComboBox*>(GetDlgItem(IDC_PROFILE_GROUP)),
                                              qobject_cast<QComboBox*>(GetDlgItem(IDC_PROFILE)), GetClientArea(),
                                              std::move(hooks));
    m_pBoxes->FillGroupBox();
    m_pBoxes->FillProfileBox();
}

void CKestrixDlg::CheckConverter()
{
    const QString stored = ReadSetting(settings::kConverterPath);
    const QString found = FindConverterOnPath();
    switch (::CheckConverter(stored, found)) {
    case ConverterCheck::Ready:
        return;
    case ConverterCheck::StoreFound:
        // A fresh installation: the system's converter is the one meant.
        WriteSetting(settings::kConverterPath, found);
        return;
    case ConverterCheck::OfferFound:
        if (platform::ShowMessageBox(platform::LoadString(IDS_USE_FOUND_CONVERTER).arg(stored, found),
                                     platform::MsgButtons::YesNo, platform::MsgIcon::Question) == platform::IDYES) {
            WriteSetting(settings::kConverterPath, found);
            return;
        }
        break;
    case ConverterCheck::Missing:
        break;
    }
    // Without a converter nothing can be converted: say so and open the parameters as soon as the window runs.
    platform::ShowMessageBox(platform::LoadString(IDS_NO_CONVERTER));
    QTimer::singleShot(0, this, [this] { ExecuteCommand(ID_DATEI_PARAMETER); });
}

void CKestrixDlg::StartHardwareProbe()
{
    // Off the window thread, and once per session: a machine without a card learns that from the encoder list
    // alone, and later sessions from the cache file.
    HardwareProbeSetup setup;
    setup.csConverter = ReadSetting(settings::kConverterPath);
    setup.csCacheFile = DefaultHardwareCacheFile();
    m_pHardwareProbe = std::make_unique<HardwareProbeTask>();
    m_pHardwareProbe->Start(std::move(setup), [this](const HardwareProbeResult& result) {
        if (result.encoders == WorkingHardwareEncoders()) {
            return;
        }
        SetWorkingHardwareEncoders(result.encoders);
        if (m_pBoxes != nullptr) {
            m_pBoxes->OnHardwareEncodersKnown();
        }
    });
}

void CKestrixDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessMain::DoDataExchange(pDX);
    HostState& state = State();
    int nCorrection = state.nCorrectionSeconds.load();
    int bAutoClose = state.bAutoClose.load();
    DDX_Text(pDX, IDC_CORRECTION, nCorrection);
    DDX_Check(pDX, IDC_CLOSE_OUTPUT, bAutoClose);
    if (pDX->IsSaving() && !pDX->Failed()) {
        state.nCorrectionSeconds = nCorrection;
        state.bAutoClose = bAutoClose;
    }
}

void CKestrixDlg::OnCancel()
{
    if (m_bEndAfterBatch) {
        return; // on its way already
    }
    HostState& state = State();
    if (state.nRunning.load() != 0) {
        platform::MessageBoxRequest question;
        question.text = platform::LoadString(IDS_ASK_ABORT_AND_END);
        question.buttons = platform::MsgButtons::YesNo;
        question.icon = platform::MsgIcon::Question;
        question.defaultAnswer = platform::IDNO;
        if (platform::ShowMessageBox(question) != platform::IDYES) {
            return;
        }
        m_bEndAfterBatch = true;
        state.bEnding = 1;
        m_pHost->AbortAllRuns();
    } else if (m_pHost->IsBatchActive()) {
        // Only the batch's statistic waits for its user: it goes, and the batch ends with it.
        m_bEndAfterBatch = true;
        if (QWidget* statistic = QApplication::activeModalWidget()) {
            statistic->close();
        }
    }
    // The batch's end still comes to this window: it closes once that has been handled.
    if (!m_pHost->IsBatchActive()) {
        DestroyWindow();
    }
}

void CKestrixDlg::keyPressEvent(QKeyEvent* pEvent)
{
    // Escape closes dialogs and output windows, never the main window with its list.
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        pEvent->accept();
        return;
    }
    CModelessMain::keyPressEvent(pEvent);
}

void CKestrixDlg::OnDestroy()
{
    SaveWindowState();
    // The list stays in the journal for the next start: the window's going does not empty it.
    m_pHost->SetJournal(nullptr);
    m_pJournal.reset();
    ClearInputList();
    if (m_pBoxes != nullptr) {
        m_pBoxes->DestroyPanel();
    }
    CModelessMain::OnDestroy();
}

void CKestrixDlg::OnSize(int cx, int cy)
{
    CModelessMain::OnSize(cx, cy);
    LayoutMainDialog(false);
}

void CKestrixDlg::LayoutMainDialog(bool bRecapture)
{
    if (m_rcLayoutReference.isEmpty() && !bRecapture) {
        return;
    }
    if (bRecapture) {
        m_rcLayoutReference = GetFreeClientRect();
    }
    if (isMinimized()) {
        return;
    }
    const QRect current = GetFreeClientRect();
    const int dy = current.height() - m_rcLayoutReference.height();
    m_rcLayoutReference = current;

    QWidget* output = GetDlgItem(IDC_OUTPUT_FRAME);
    QWidget* input = GetDlgItem(IDC_INPUT_FRAME);
    if (output == nullptr || input == nullptr) {
        return;
    }
    // The output area keeps its size and moves with the bottom edge.
    const QRect outputArea = output->geometry();
    for (QWidget* child : GetClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (outputArea.contains(child->geometry())) {
            child->move(child->x(), child->y() + dy);
            if (m_pBoxes != nullptr && child == m_pBoxes->Panel()) {
                m_rcPlaceholder = child->geometry();
            }
        }
    }
    // The input frame and list take the remaining width and height.
    QRect frame = input->geometry();
    frame.setRight(current.x() + current.width() - 12 - 1);
    frame.setBottom(output->y() - 10 - 1);
    input->setGeometry(frame);
    if (m_pInputList != nullptr) {
        m_pInputList->setGeometry(frame.adjusted(8, 8 + 10, -8, -8));
    }
}

bool CKestrixDlg::event(QEvent* pEvent)
{
    const bool result = CModelessMain::event(pEvent);
    // The frame's size is known once the window is shown, and may change when it moves to another screen.
    if (pEvent->type() == QEvent::Show || pEvent->type() == QEvent::Move) {
        UpdateMinimumSize();
    }
    return result;
}

void CKestrixDlg::UpdateMinimumSize()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    setMinimumSize(kMinimumWindowSize - frame);
}

void CKestrixDlg::ShowInputCount(int nCount)
{
    if (CDlgStatusBar* bar = GetStatusBar()) {
        const int index = bar->CommandToIndex(ID_STATUS_COUNT);
        if (index >= 0) {
            bar->SetPaneText(index, platform::FormatInt(nCount));
        }
    }
}

void CKestrixDlg::ClearInputList()
{
    if (m_pModel != nullptr) {
        m_pHost->ForgetOutput(nullptr);
        m_pModel->Clear();
    }
    m_nSortDirections.fill(1);
    ShowInputCount(0);
}

void CKestrixDlg::OnNew()
{
    if (!IsRunning()) {
        ClearInputList();
    }
}

void CKestrixDlg::OnColumnClick(int nColumn)
{
    if (IsRunning() || nColumn < 0 || nColumn >= static_cast<int>(m_nSortDirections.size())) {
        return;
    }
    int& direction = m_nSortDirections[static_cast<std::size_t>(nColumn)];
    m_pModel->Sort(nColumn, direction);
    direction = -direction;
}

void CKestrixDlg::dragEnterEvent(QDragEnterEvent* pEvent)
{
    // While a batch runs the list takes nothing; the desktop shows that by its cursor.
    if (!IsRunning() && pEvent->mimeData()->hasFormat(QLatin1String(kUriListFormat))) {
        pEvent->acceptProposedAction();
    }
}

void CKestrixDlg::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (!IsRunning() && pEvent->mimeData()->hasFormat(QLatin1String(kUriListFormat))) {
        pEvent->acceptProposedAction();
    }
}

void CKestrixDlg::dropEvent(QDropEvent* pEvent)
{
    OnDropFiles(pEvent->mimeData());
    pEvent->acceptProposedAction();
}

void CKestrixDlg::OnDropFiles(const QMimeData* pData)
{
    if (pData == nullptr || IsRunning()) {
        return;
    }
    AddLocalNames(LocalNamesFromUriList(pData->data(QLatin1String(kUriListFormat))));
}

void CKestrixDlg::AddPaths(const QStringList& pathsOrFileUrls)
{
    AddLocalNames(LocalNamesFromArguments(pathsOrFileUrls));
}

void CKestrixDlg::AddArguments(const std::vector<QByteArray>& files)
{
    AddLocalNames(LocalNamesOfArguments(files));
}

void CKestrixDlg::TakeHandedOver(const std::vector<QByteArray>& localNames)
{
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
    AddLocalNames(localNames);
}

void CKestrixDlg::AddLocalNames(const std::vector<QByteArray>& localNames)
{
    if (IsRunning() || localNames.empty()) {
        return;
    }
    const DroppedFiles dropped = CollectDroppedFiles(localNames);
    AddInputFiles(dropped.entries);
    if (!dropped.inexactNames.isEmpty()) {
        platform::ShowMessageBox(InexactNamesMessage(dropped.inexactNames), platform::MsgButtons::Ok,
                                 platform::MsgIcon::Warning);
    }
}

void CKestrixDlg::AddInputFiles(const CArrayRecurseData& entries)
{
    if (IsRunning() || entries.IsEmpty()) {
        return;
    }
    std::vector<std::unique_ptr<EINGABE_DATEN>> records;
    records.reserve(static_cast<std::size_t>(entries.Count()));
    for (const CRecurseData& entry : entries) {
        records.push_back(MakeInputRow(entry));
    }
    const int firstRow = m_pModel->AppendRows(std::move(records));
    m_pInputList->WidenColumns(firstRow, m_rows.Count() - 1);
    // One composition for all new rows: the naming settings are read once, not once per file.
    UpdateOutputNames(firstRow);
    ShowInputCount(m_rows.Count());
}

void CKestrixDlg::UpdateOutputNames(int firstRow)
{
    // The threads of a running batch read the rows without a lock: new names wait for the batch's end.
    if (IsRunning()) {
        m_bNamesPending = true;
        return;
    }
    const HostState& state = State();
    ::UpdateOutputNames(m_rows, firstRow, state.nCorrectionSeconds.load(), state.bRenameMode.load() != 0,
                        CurrentPanelValues());
    if (m_rows.IsValidRow(firstRow)) {
        m_pModel->RowsChanged(firstRow, m_rows.Count() - 1, kColOutputPath);
        m_pInputList->WidenColumn(kColOutputPath, firstRow, m_rows.Count() - 1);
    }
}

PanelValues CKestrixDlg::CurrentPanelValues() const
{
    const CDlgCodecs* panel = m_pBoxes != nullptr ? m_pBoxes->Panel() : nullptr;
    return panel != nullptr ? panel->Values() : PanelValues{};
}

void CKestrixDlg::OnStart()
{
    START_PARAM start;
    if (!IsRunning() && UpdateData(true) && PrepareRun(*m_pHost, m_rows, CurrentPanelValues(), &start)) {
        StartAsked(start);
    }
}

void CKestrixDlg::OnStartWithDialog()
{
    START_PARAM start;
    if (!IsRunning() && UpdateData(true) && PrepareRun(*m_pHost, m_rows, CurrentPanelValues(), &start)) {
        if (!m_pStartDlg) {
            m_pStartDlg =
                std::make_unique<CDlgStart>(this, [this](const START_PARAM& request) { OnStartRequest(request); });
        }
        m_pStartDlg->ShowWith(start);
    }
}

void CKestrixDlg::OnStartRequest(const START_PARAM& request)
{
    // The start dialog stays open during a batch; a second start waits until the first has ended.
    if (!IsRunning()) {
        START_PARAM start = request;
        StartAsked(start);
    }
}

void CKestrixDlg::StartAsked(START_PARAM& start)
{
    // Asked at every start, also at each one from the start dialog: what an earlier batch wrote is on disk now
    // and is replaced only when the user says so.
    if (CheckExistingOutputs(*m_pHost, m_rows, start)) {
        m_pHost->StartBatch(start, m_rows);
    }
}

void CKestrixDlg::OnStop()
{
    m_pHost->StopBatch();
}

void CKestrixDlg::OnParameters(int nStartPage)
{
    CParameter sheet(this, nStartPage, m_pHost.get());
    sheet.DoModal();
    // New name settings apply to the rows already listed.
    if (sheet.NamesChanged()) {
        UpdateOutputNames(0);
    }
}

void CKestrixDlg::OnCorrectionCalculator()
{
    CDlgKorrekturzeit dlg(this);
    if (dlg.DoModal() != platform::IDOK) {
        return;
    }
    State().nCorrectionSeconds = dlg.GetResult();
    UpdateOutputNames(0);
    UpdateData(false);
}

void CKestrixDlg::OnAutoClose()
{
    if (UpdateData(true)) {
        WriteSetting(settings::kCloseOutputWindows, State().bAutoClose.load());
    }
}

void CKestrixDlg::OnAppAbout()
{
    CAboutDlg dialog(this);
    dialog.DoModal();
}
