// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/DialogTemplate.h"
#include "common/ui/DialogUnits.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class CCmdUI;
class CDataExchange;
class QButtonGroup;
class QMenuBar;

// The dialog of both programs: built from a dialog template (found by its number), its controls addressed
// by id, values exchanged with checks, commands and notifications dispatched through a map of handlers.
//
// The window has a frame part (an optional menu bar on top) and a client area below it that holds the
// template's controls; positions given in client coordinates are relative to that area, and the template's
// size is the client area's size.
//
// Modal: DoModal runs until EndDialog. Modeless: Create, and DestroyWindow to end it.
class CDialog : public QDialog
{
    Q_OBJECT

public:
    // Control notifications that a dialog may map (button clicks are commands).
    enum Notification {
        CBN_SELCHANGE,      // the user chose another entry of a list
        EN_CHANGE,          // the text of an edit changed
        EN_KILLFOCUS,       // an edit lost the focus
        DTN_DATETIMECHANGE, // a date or time picker holds another value
    };
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CCmdUI*)>;

    explicit CDialog(int nIDTemplate, QWidget* pParentWnd = nullptr);
    ~CDialog() override;

    int GetTemplateId() const { return m_nIDTemplate; }
    const ui::DialogTemplate* GetTemplate() const { return m_pTemplate; }

    // Builds the window and its controls and runs OnInitDialog; shows a template marked visible.
    // False when the template does not exist.
    bool Create(QWidget* pParentWnd = nullptr);
    // Builds the window if needed and shows it modally; the result given to EndDialog, -1 when the
    // template does not exist.
    int DoModal();
    void EndDialog(int nResult);
    // Ends a modeless dialog: hides it, runs OnDestroy, sends Destroyed and runs PostNcDestroy.
    void DestroyWindow();
    bool IsCreated() const { return m_bCreated; }

    // Controls by id.
    QWidget* GetDlgItem(int nID) const;
    void AddDlgItem(int nID, QWidget* pControl); // a control made by code, addressed by id from now on
    void SetDlgItemText(int nID, const QString& text);
    QString GetDlgItemText(int nID) const;
    void CheckDlgButton(int nID, int nCheck);
    int IsDlgButtonChecked(int nID) const;
    void CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck);
    int GetCheckedRadioButton(int nIDFirst, int nIDLast) const; // 0 when none is checked
    int GetCurSel(int nID) const;                               // -1 when nothing is selected
    void SetCurSel(int nID, int nIndex);
    void EnableDlgItem(int nID, bool bEnable = true);
    void ShowDlgItem(int nID, bool bShow = true);
    // Puts pControl in the place of control nID (id, position, size, text, state, tab order), deletes the
    // template's control and lets pControl adjust itself (CSubclassedCtrl). False when there is no nID.
    bool SubclassDlgItem(int nID, QWidget* pControl);

    // The client area, its rectangle and its size change; dialog units mapped with the dialog's font.
    QWidget* GetClientArea() const { return m_pClient; }
    QRect GetClientRect() const;
    void ResizeClient(const QSize& size);
    QRect MapDialogRect(const QRect& dialogUnits) const;
    // The client size a dialog made from template nIDTemplate takes under the current style, rows grown
    // included, without showing one. Empty when the template does not exist.
    static QSize MeasureClientSize(int nIDTemplate);

    // The menu bar above the client area; the dialog takes ownership. nullptr removes it.
    void SetMenu(QMenuBar* pMenu);
    QMenuBar* GetMenu() const { return m_pMenu; }

    bool UpdateData(bool bSaveAndValidate = true);
    // Tooltips of the dialog's controls, from the string table (GetToolTipText).
    void EnableToolTips(bool bEnable = true) { m_bToolTips = bEnable; }

    // Commands: the command id of a menu item or button. The handler mapped for it runs; without one,
    // IDOK runs OnOK and IDCANCEL runs OnCancel.
    void ExecuteCommand(int nID);
    bool HasCommandHandler(int nID) const;
    // Runs the update handler of pCmdUI's id; false when there is none.
    bool DoUpdateCommandUI(CCmdUI* pCmdUI);

    // The dialog a control belongs to (its parent window in the dialog's terms); nullptr when there is none.
    static CDialog* OwnerOf(const QWidget* pControl);

Q_SIGNALS:
    // The modeless window was destroyed.
    void Destroyed();

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();     // takes the values; if that succeeds, ends the dialog with IDOK
    virtual void OnCancel(); // ends the dialog with IDCANCEL
    virtual void OnSize(int cx, int cy);
    virtual void OnDestroy();
    virtual void PostNcDestroy();
    // The tooltip of a control; by default its string's tooltip part.
    virtual QString GetToolTipText(int nID) const;

    // The dialog's map of handlers, filled by the constructors.
    void MapCommand(int nID, Handler handler);
    void MapNotify(int nID, Notification code, Handler handler);
    void MapUpdateCommandUI(int nID, UpdateHandler handler);

    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    // Puts nExtra pixel rows in at client row y: controls from y down move, those across y grow, and the
    // client area grows by as much.
    void InsertRowSpace(int y, int nExtra);

public Q_SLOTS:
    void accept() override;
    void reject() override;

private Q_SLOTS:
    void OnControlClicked();

private:
    bool CreateWindowFromTemplate(QWidget* pParentWnd);
    struct MadeControl
    {
        const ui::CtrlTemplate* pControl;
        QWidget* pWidget;
    };
    std::vector<MadeControl> CreateControls();
    // Rows whose control the style draws taller than its box grow; returns how much the client grows.
    int GrowShortRows(const std::vector<MadeControl>& controls);
    void ConnectNotifications(QWidget* pControl);
    void SendNotify(int nID, Notification code);
    void LayoutFrame();
    int MenuHeight(int width) const;
    void ShowToolTipAt(const QPoint& pos, const QPoint& globalPos);
    void SetRadioChecked(QWidget* pButton, bool bChecked);

    int m_nIDTemplate;
    const ui::DialogTemplate* m_pTemplate = nullptr;
    bool m_bCreated = false;
    bool m_bDestroyed = false;
    bool m_bToolTips = false;
    QWidget* m_pClient = nullptr;
    QMenuBar* m_pMenu = nullptr;
    QHash<int, QPointer<QWidget>> m_controls;
    QHash<int, Handler> m_commands;
    QHash<int, UpdateHandler> m_updateHandlers;
    QHash<QPair<int, int>, Handler> m_notifications;
    mutable std::optional<ui::DialogBaseUnits> m_baseUnits; // of the current font, measured on first use
};
