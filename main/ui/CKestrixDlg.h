#pragma once

#include "resources/MainIds.h"

#include "main/ui/CModelessMain.h"
#include "main/update/CMyCommWndParent.h"

// The main window of the converter front end: a modeless dialog (template 102) with menu 131 and the
// status panes 0 and 5000, whose destruction ends the program.
class CKestrixDlg : public CModelessMain
{
    Q_OBJECT

public:
    static constexpr int IDD = IDD_KESTRIX_DIALOG;

    explicit CKestrixDlg(QWidget* parent = nullptr);

    // Creates and shows the window.
    void Create();

private:
    void OnAppAbout();

    // The window through which the updater is started and speaks to this program.
    CMyCommWndParent m_commWnd;
};
