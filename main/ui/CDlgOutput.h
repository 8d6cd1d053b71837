// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CDialog.h"
#include "main/engine/run/THREAD_PARAM.h"
#include "main/ui/CTextCtrl.h"

#include <QStringList>

#include <functional>
#include <memory>

// The output window of one converter run (template 134): shows the command line and everything the
// converter prints in its text view (control 1057), as the lines the engine has read from the run's console
// text (RunOutput), which also shows the percentage in the run's row and judges the run. Closing the window
// while the converter runs aborts the run (after a question); Enter closes it at once. A window of a batch slot opens
// at the slot's rectangle and, when it closes by Enter or by the runner's close request, stores its own
// rectangle there, so that the next window of the slot opens where this one was.
//
// The run reaches the window through OutputWindowSink; all calls happen on the UI thread. The window
// deletes itself after it has been destroyed.
//
// A run without a batch, such as the converter's version query: fill a THREAD_PARAM of your own with the
// command (its arguments, its shown text and the title "Version"), no list (pList null) and the window
// host as pMainDlg, and call CStartProg::Run(run, CStartProg::Mode::Version) on the UI thread. The host
// opens this window with conversionRun false: it never asks before closing, never closes itself at the
// end, and touches no row and no counter. Its rectangle is stored into that record when it closes by Enter.
// Opened while a modal window runs (the parameters sheet asks for the version), it is modal itself, so that
// it stands in front of that window and takes the keys and the mouse until it is closed.
class CDlgOutput : public CDialog
{
    Q_OBJECT

public:
    // Creates and shows the window of a run. conversionRun: the run may be aborted by closing the window,
    // so closing asks first until the output has ended. pParentWnd is the application's main window. Null when
    // the window cannot be created.
    // A run whose record says not to open its window (bOpenWindow false, a batch of many slots) gets an
    // on-demand window: it stays hidden until Reveal, and when it goes, it hands its text to onGone first.
    static CDlgOutput* Open(const std::shared_ptr<THREAD_PARAM>& run, bool conversionRun, QWidget* pParentWnd);
    // A window that shows the text an on-demand window kept, after its run has ended. Null when it cannot be
    // created.
    static CDlgOutput* OpenKept(const QString& title, const QStringList& lines, QWidget* pParentWnd);

    // On-demand windows: called with every line of the text view when the window goes.
    void SetGoneHandler(std::function<void(const QStringList&)> onGone) { m_onGone = std::move(onGone); }
    // Shows the window and brings it to the front.
    void Reveal();

    // The run's output has ended (its closing banner is shown): closing no longer asks, and an on-demand window
    // that nobody has looked at goes.
    void OnOutputEnded();
    // Aborts a running conversion as a user's closing does after "Ja", without the question; nothing when the
    // run has ended.
    void AbortRun();
    // The close request posted by the runner (auto-close) or by the window itself: destroys the window.
    void OnCloseRequest();

    // False once the window has been destroyed (the runner then aborts its run).
    bool IsOpen() const { return IsCreated() && !m_bClosed; }
    bool IsRunFinished() const { return m_bRunFinished != 0; }
    CTextCtrl& GetTextCtrl() { return m_text; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;     // Enter: destroys the window at once
    void OnCancel() override; // Escape, the close box: closes after the question while the run goes on
    void OnSize(int cx, int cy) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    CDlgOutput(const std::shared_ptr<THREAD_PARAM>& run, bool conversionRun, QWidget* pParentWnd);

    void PostCloseRequest();
    void PlaceWindow(const SlotRect& slot);
    void FitTextCtrl();

    CTextCtrl m_text;
    std::weak_ptr<THREAD_PARAM> m_pRun; // the slot, while its batch keeps it and no user closing cut the link
    int m_bRunFinished = 1;
    bool m_bConversionRun = false;
    bool m_bClosed = false;
    bool m_bAsking = false;             // the abort question is open
    bool m_bCloseAfterQuestion = false; // a close request arrived meanwhile
    bool m_bOnDemand = false;           // hidden until revealed
    std::function<void(const QStringList&)> m_onGone;
};
