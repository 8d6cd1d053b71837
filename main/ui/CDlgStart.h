// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CDialog.h"
#include "main/engine/run/START_PARAM.h"

#include <functional>

// The start dialog "Startparameter" (template 142): shows the batch's argument string for editing before a
// start ("Start mit Dialog"). Modeless and kept: created on first use, hidden by "Abbrechen", shown again
// by the next "Start mit Dialog". "Start" sends a start request with one blank followed by the edited text
// and the values the dialog keeps (converter path, image-series flag, colour, frame rate); the dialog stays
// open. The request reaches its handler as a posted call, after "Start" has returned.
//
// The text is split into the converter's arguments by the Windows command-line rules when "Start" is pressed
// (blanks separate, double quotes group); it never passes a shell. A line break in the text separates like
// a blank; Enter in the text presses "Start".
class CDlgStart : public CDialog
{
    Q_OBJECT

public:
    using StartRequestHandler = std::function<void(const START_PARAM&)>;

    // pParentWnd: the main dialog; the dialog is a window of its own over it.
    CDlgStart(QWidget* pParentWnd, StartRequestHandler onStart);

    // "Start mit Dialog": creates the dialog on first use, puts the arguments' text into the edit, keeps
    // the other values of the prepared start and shows the dialog.
    bool ShowWith(const START_PARAM& prepared);

    // The request "Start" sends now.
    START_PARAM MakeStartRequest() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;     // "Start"
    void OnCancel() override; // "Abbrechen", Escape, the close box: hides the dialog

private:
    StartRequestHandler m_onStart;
    START_PARAM m_values; // everything but the arguments, as "Start mit Dialog" gave them
};
