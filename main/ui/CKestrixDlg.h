// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/input/InputRows.h"
#include "main/ui/CModelessMain.h"
#include "main/update/CMyCommWndParent.h"

#include <QByteArray>
#include <QRect>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class CArrayRecurseData;
class CDlgStart;
class CNeuListCtrl;
class HardwareProbeTask;
class InputListModel;
class ListJournal;
class ProfileBoxes;
class QMimeData;
class WindowHost;
struct HostState;
struct PanelValues;
struct START_PARAM;

// The main window of the converter front end: a modeless dialog (template 102) with menu 131 and the status
// panes 0 and 5000. It holds the input list, the profile choice with the shown codec panel, the start
// buttons and the per-run options, and is the host of every batch. Its destruction ends the program; while a
// batch runs it closes only after its conversions have been aborted, and Escape never closes it.
class CKestrixDlg : public CModelessMain
{
    Q_OBJECT

public:
    explicit CKestrixDlg(QWidget* parent = nullptr);
    ~CKestrixDlg() override;

    // Creates and shows the window.
    void Create();

    // Adds files and folders exactly as a drop of them on the window does: each item a path (relative ones
    // from the current folder) or a "file:" URL, in order. Nothing is added while a batch runs.
    void AddPaths(const QStringList& pathsOrFileUrls);
    // The same for the files of the program's command line, as the bytes the system handed over.
    void AddArguments(const std::vector<QByteArray>& files);
    // The files of a later start of the program on this desktop (absolute local names) join the list as a
    // drop does, and the window comes to the front.
    void TakeHandedOver(const std::vector<QByteArray>& localNames);

    // Recomputes the output paths of the rows from firstRow to the last and shows them. While a batch runs
    // the rows stay as they are and all names are composed again once it has ended.
    void UpdateOutputNames(int firstRow);
    // Keeps the output area at the bottom and gives the input list the rest of the window; with recapture
    // the current size becomes the reference first.
    void LayoutMainDialog(bool bRecapture);
    // The number of rows in status pane 5000.
    void ShowInputCount(int nCount);

    InputRows& Rows() { return m_rows; }
    // The list's journal; null when none could be kept.
    ListJournal* Journal() const { return m_pJournal.get(); }
    InputListModel* ListModel() const { return m_pModel; }
    CNeuListCtrl* InputList() const { return m_pInputList; }
    WindowHost& Host() const { return *m_pHost; }
    HostState& State();
    bool IsRunning() const;
    // Where the codec panel sits, in client coordinates.
    QRect PlaceholderRect() const { return m_rcPlaceholder; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}   // Enter has no effect on the main window
    void OnCancel() override; // the close box, Strg+Q, "Programmende": ends, during a batch after a question
    void OnSize(int cx, int cy) override;
    void OnDestroy() override;

    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    void MapHandlers();
    void SetUpInputList();
    void SetUpHost();
    void SetUpProfileBoxes();
    void OnDropFiles(const QMimeData* pData);
    void AddLocalNames(const std::vector<QByteArray>& localNames);
    void AddInputFiles(const CArrayRecurseData& entries);
    void ClearInputList();
    void OnColumnClick(int nColumn);
    void OnNew();
    void OnStart();
    void OnStartWithDialog();
    void OnStartRequest(const START_PARAM& request);
    // Starts the batch once the outputs that are on disk already have been dealt with (CheckExistingOutputs).
    void StartAsked(START_PARAM& start);
    void OnStop();
    void SetUpRowCommands();
    void RestoreWindowState();
    void SaveWindowState();
    bool CanRemoveRows() const;
    void OnRemoveRows();
    void OnAddFiles(bool bFolder);
    void OnRetryFailed();
    void OnAbortAll();
    // The journal: the list kept by the last run of the program comes back, and a batch that did not end is
    // offered to be finished.
    void OpenJournal();
    void OfferToContinue();
    // "Aktion / Fortsetzen": the rows of a stopped batch that never started.
    void OnContinueStopped();
    std::vector<int> RowsNeverStartedOfStoppedBatch() const;
    // Converts the rows with the command and correction of the journal's batch.
    void ContinueBatch(const std::vector<int>& rows);
    void OnAutoClose();
    void OnAppAbout();
    void OnParameters(int nStartPage);
    void OnCorrectionCalculator();
    void CheckConverter();
    void StartHardwareProbe();
    void UpdateMinimumSize();
    PanelValues CurrentPanelValues() const;

    InputRows m_rows;
    std::unique_ptr<ListJournal> m_pJournal; // after the rows, which it reads until it has written them
    std::unique_ptr<WindowHost> m_pHost;     // after the rows: a running batch ends before they go
    std::unique_ptr<CDlgStart> m_pStartDlg;
    std::unique_ptr<ProfileBoxes> m_pBoxes; // the profile choice and the shown codec panel
    InputListModel* m_pModel = nullptr;
    CNeuListCtrl* m_pInputList = nullptr;
    std::array<int, 10> m_nSortDirections{};
    QRect m_rcPlaceholder;
    QString m_csAddFolder;         // where the last "Dateien hinzufügen" or "Ordner hinzufügen" chose
    bool m_bNamesPending = false;  // output names asked for while a batch ran; composed when it has ended
    bool m_bEndAfterBatch = false; // the program ends as soon as the batch has
    QRect m_rcLayoutReference;     // the free client area as the last layout saw it; empty before the first
    // The window through which the updater is started and speaks to this program.
    CMyCommWndParent m_commWnd;
    // The session's look for the graphics card's encoders; last, so that it stops before anything it tells goes.
    std::unique_ptr<HardwareProbeTask> m_pHardwareProbe;
};
