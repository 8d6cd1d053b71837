// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/CDialog.h"

#include "common/platform/MessageBox.h"
#include "common/ui/AccessibleNames.h"
#include "common/ui/CCmdUI.h"
#include "common/ui/CDataExchange.h"
#include "common/ui/CSubclassedCtrl.h"
#include "common/ui/ControlToolTips.h"
#include "common/ui/DialogControls.h"
#include "common/ui/DialogStyleFit.h"
#include "common/ui/PickerWidths.h"
#include "common/ui/ResourceTables.h"
#include "common/ui/RowGrowth.h"
#include "common/ui/UpDownCtrl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

CDialog::CDialog(int nIDTemplate, QWidget* pParentWnd) : QDialog(pParentWnd), m_nIDTemplate(nIDTemplate) {}

CDialog::~CDialog() = default;

bool CDialog::Create(QWidget* pParentWnd)
{
    // A dialog that was already built is not rebuilt; Create then only shows it again. The new
    // window's owner is the given parent, else the parent passed to the constructor.
    if (!m_bCreated && !CreateWindowFromTemplate(pParentWnd != nullptr ? pParentWnd : parentWidget())) {
        return false;
    }
    // The template's visible style decides whether the modeless window shows at once; without it
    // the caller must show it.
    if ((m_pTemplate->style & ui::kDlgVisible) != 0) {
        show();
    }
    return true;
}

int CDialog::DoModal()
{
    // An already built window is reused as it stands. exec returns the value that EndDialog hands
    // to done.
    if (!m_bCreated && !CreateWindowFromTemplate(parentWidget())) {
        return -1;
    }
    return exec();
}

void CDialog::EndDialog(int nResult)
{
    QDialog::done(nResult);
}

void CDialog::DestroyWindow()
{
    // The flag makes a second call do nothing. PostNcDestroy runs last, after the Destroyed signal
    // has reached its listeners.
    if (m_bDestroyed) {
        return;
    }
    m_bDestroyed = true;
    hide();
    OnDestroy();
    Q_EMIT Destroyed();
    PostNcDestroy();
}

bool CDialog::CreateWindowFromTemplate(QWidget* pParentWnd)
{
    // When the lookup fails, nothing is built and m_bCreated stays false, so a later Create or
    // DoModal tries again.
    m_pTemplate = ui::FindDialogTemplate(m_nIDTemplate);
    if (m_pTemplate == nullptr) {
        return false;
    }
    const std::uint32_t style = m_pTemplate->style;
    Qt::WindowFlags flags = Qt::Widget;
    // A child template keeps plain widget flags, so the dialog sits inside its parent as a panel
    // without a frame of its own.
    if ((style & ui::kDlgChild) == 0) {
        // Without an owner the dialog is a main window of its own, with a task bar entry.
        flags = (pParentWnd == nullptr ? Qt::Window : Qt::Dialog) | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
        if ((style & ui::kDlgMinimizeBox) != 0) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if ((style & ui::kDlgMaximizeBox) != 0) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    setParent(pParentWnd, flags);
    setWindowTitle(QString::fromUtf8(m_pTemplate->pszCaption));
    // The font is set before any control is placed because MapDialogRect measures this font. The
    // FontChange it causes drops any cached base units.
    setFont(ui::DialogFont(m_pTemplate->pszFont, m_pTemplate->nPointSize));
    setSizeGripEnabled(false);

    // The client area must exist before CreateControls and before LayoutFrame, which returns early
    // while it is missing.
    m_pClient = new QWidget(this);
    // Growth needs the placed geometries, so controls are made first. For example, rows that grow
    // by 8 pixels make the client 8 pixels taller.
    const int rowGrowth = GrowShortRows(CreateControls());
    // Set before the first ResizeClient so that LayoutFrame already reports this size to OnSize.
    m_bCreated = true;
    // For example, a mapped size of 300x160 with 8 rows of growth and pickers widened by 12
    // becomes a client of 312x168.
    QSize client = MapDialogRect(QRect(0, 0, m_pTemplate->cx, m_pTemplate->cy)).size();
    client.rheight() += rowGrowth;
    client.rwidth() += ui::WidenPickersAlongTheirLines(m_pClient);
    ResizeClient(client);
    // Runs after all sizing, so it sees the final geometry. The base version fills the controls
    // from the members.
    OnInitDialog();
    // Screen readers and automation find every field by the text of its label; names set above stay.
    ui::NameFieldsByLabels(m_pClient);
    return true;
}

std::vector<CDialog::MadeControl> CDialog::CreateControls()
{
    // Kept in template order; GrowShortRows pairs each entry with the rectangle of the same index.
    std::vector<MadeControl> made;
    QButtonGroup* radioGroup = nullptr;
    // An up-down control's buddy is the control made just before it. When that control is no line
    // edit, the buddy is nullptr.
    QWidget* previous = nullptr;
    for (const ui::CtrlTemplate& control : m_pTemplate->controls) {
        QWidget* widget = ui::CreateControl(control, m_pClient);
        if (control.kind == ui::CtrlKind::UpDown) {
            static_cast<UpDownCtrl*>(widget)->SetBuddy(qobject_cast<QLineEdit*>(previous));
        }
        previous = widget;
        // Every placement is in dialog units of the template, mapped to pixels with the dialog's
        // font.
        QRect rect = MapDialogRect(QRect(control.x, control.y, control.cx, control.cy));
        if (control.kind == ui::CtrlKind::Icon) {
            // A picture control takes the size of its icon.
            const int extent = style()->pixelMetric(QStyle::PM_LargeIconSize);
            rect.setSize(QSize(extent, extent));
        } else if (control.kind == ui::CtrlKind::DropDownList) {
            // The template's height is that of the opened list; the closed box is as high as it needs.
            rect.setHeight(widget->sizeHint().height());
        }
        widget->setGeometry(rect);
        made.push_back(MadeControl{&control, widget});
        widget->setVisible((control.style & ui::kHidden) == 0);
        if (control.kind == ui::CtrlKind::GroupBox) {
            // A frame lies behind the controls it surrounds, wherever the template lists it.
            widget->lower();
        }

        // Only a control marked as a group start ends a run of radio buttons. Other controls
        // between radio buttons leave the current button group open.
        if ((control.style & ui::kGroup) != 0) {
            radioGroup = nullptr;
        }
        if (control.kind == ui::CtrlKind::RadioButton) {
            // Each run gets one QButtonGroup, exclusive by default, so checking one button
            // unchecks the others of its run.
            if (radioGroup == nullptr) {
                radioGroup = new QButtonGroup(m_pClient);
            }
            radioGroup->addButton(static_cast<QAbstractButton*>(widget));
        }

        // Static controls are not addressable by id. A repeated id replaces the earlier control in
        // the map.
        if (control.nId != ui::kIdcStatic) {
            m_controls.insert(control.nId, widget);
        }
        ConnectNotifications(widget);
    }
    return made;
}

int CDialog::GrowShortRows(const std::vector<MadeControl>& controls)
{
    // A closed drop-down list has the room down to the next control below it (or its list's box where none
    // is); its own height is what the style draws.
    const auto roomOfList = [&controls](const QRect& list) {
        // Room starts at the list's own template height, so it never exceeds the box of the opened
        // list.
        int bottom = list.y() + list.height();
        for (const MadeControl& other : controls) {
            const QRect rect = other.pWidget->geometry();
            // A control counts when its top is strictly lower and it overlaps the list
            // horizontally. For example, a list at y=40 with an opened height of 120 and a control
            // at y=60 beneath it leaves a room of 20.
            const bool below = rect.y() > list.y();
            const bool across = rect.left() <= list.right() && list.left() <= rect.right();
            if (below && across) {
                bottom = std::min(bottom, rect.y());
            }
        }
        return bottom - list.y();
    };
    std::vector<ui::RowBox> rows;
    rows.reserve(controls.size());
    bool anyShort = false;
    for (const MadeControl& made : controls) {
        ui::RowBox row{made.pWidget->geometry(), ui::NeededHeight(*made.pControl, made.pWidget)};
        switch (made.pControl->kind) {
        case ui::CtrlKind::DropDownList:
            row.fit = ui::RowFit::Exact;
            // Measured from the template box, not from the widget, whose height CreateControls
            // already cut to its size hint. For example, a needed height of 24 with a room of 20
            // gives a box of 20, and the row counts as short.
            row.box.setHeight(
                std::min(row.needed, roomOfList(MapDialogRect(QRect(made.pControl->x, made.pControl->y,
                                                                    made.pControl->cx, made.pControl->cy)))));
            break;
        case ui::CtrlKind::Icon:
            row.fit = ui::RowFit::Exact;
            break;
        case ui::CtrlKind::Label:
        case ui::CtrlKind::CheckBox:
        case ui::CtrlKind::RadioButton:
            // A label or button that fits is centred in its box; a taller one keeps the default
            // fit and makes its row grow.
            if (row.needed <= row.box.height()) {
                row.fit = ui::RowFit::Centre;
            }
            break;
        default:
            break;
        }
        anyShort = anyShort || row.needed > row.box.height();
        rows.push_back(row);
    }
    // Where every control fits its box, the template's places stand as they are.
    if (!anyShort) {
        return 0;
    }
    // rects is indexed like rows and controls; growth is the extra client height.
    const ui::RowLayout layout = ui::GrowRows(rows);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        controls[i].pWidget->setGeometry(layout.rects[i]);
    }
    return layout.growth;
}

void CDialog::InsertRowSpace(int y, int nExtra)
{
    // Nothing happens before the client exists or for zero or negative extra space.
    if (m_pClient == nullptr || nExtra <= 0) {
        return;
    }
    // Only direct children are shifted; controls nested in them move with their parent.
    for (QWidget* child : m_pClient->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect rect = child->geometry();
        // For example, with y=50 and nExtra=10, a control spanning 60..80 moves to 70..90 and one
        // spanning 40..55 becomes 10 taller. One spanning 10..30 stays as it is.
        if (rect.top() >= y) {
            child->move(rect.x(), rect.y() + nExtra);
        } else if (rect.bottom() >= y) {
            child->resize(rect.width(), rect.height() + nExtra);
        }
    }
    ResizeClient(GetClientRect().size() + QSize(0, nExtra));
}

QSize CDialog::MeasureClientSize(int nIDTemplate)
{
    // The probe lives on the stack and is destroyed on return. It is never shown, whatever the
    // template's visible style says.
    CDialog probe(nIDTemplate);
    probe.setAttribute(Qt::WA_DontShowOnScreen);
    if (!probe.CreateWindowFromTemplate(nullptr)) {
        return QSize();
    }
    return probe.GetClientRect().size();
}

void CDialog::ConnectNotifications(QWidget* pControl)
{
    const int nID = ui::GetDlgCtrlID(pControl);
    // Controls without an id or with the static id send nothing, since handlers are looked up by
    // id.
    if (nID == 0 || nID == ui::kIdcStatic) {
        return;
    }
    // Any control that reports clicks sends its id as a command, as buttons do.
    if (pControl->metaObject()->indexOfSignal("clicked()") >= 0) {
        // The string form of connect lets any class with a clicked() signal take part, not only
        // buttons.
        connect(pControl, SIGNAL(clicked()), this, SLOT(OnControlClicked()));
    }
    if (auto* combo = qobject_cast<QComboBox*>(pControl)) {
        // activated is emitted only for the user's choice, so SetCurSel and setCurrentIndex do not
        // notify.
        connect(combo, &QComboBox::activated, this, [this, nID] { SendNotify(nID, CBN_SELCHANGE); });
    }
    if (auto* edit = qobject_cast<QLineEdit*>(pControl)) {
        // textChanged also fires for text set by code, so EN_CHANGE handlers run during
        // UpdateData(false) as well.
        connect(edit, &QLineEdit::textChanged, this, [this, nID] { SendNotify(nID, EN_CHANGE); });
        // Focus loss is seen through eventFilter, which turns it into EN_KILLFOCUS.
        edit->installEventFilter(this);
    }
    if (auto* lines = qobject_cast<QPlainTextEdit*>(pControl)) {
        connect(lines, &QPlainTextEdit::textChanged, this, [this, nID] { SendNotify(nID, EN_CHANGE); });
    }
    if (auto* picker = qobject_cast<QDateTimeEdit*>(pControl)) {
        connect(picker, &QDateTimeEdit::dateTimeChanged, this, [this, nID] { SendNotify(nID, DTN_DATETIMECHANGE); });
    }
}

void CDialog::OnControlClicked()
{
    // Only meaningful while called from a connected signal; otherwise sender is nullptr and
    // nothing runs.
    auto* control = qobject_cast<QWidget*>(sender());
    if (control != nullptr) {
        ExecuteCommand(ui::GetDlgCtrlID(control));
    }
}

void CDialog::SendNotify(int nID, Notification code)
{
    // The key is the pair of control id and notification code, so each pair has one handler at
    // most.
    const auto handler = m_notifications.constFind(qMakePair(nID, static_cast<int>(code)));
    if (handler != m_notifications.constEnd()) {
        // A copy, so that a handler may change the map.
        const Handler run = *handler;
        run();
    }
}

bool CDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Opening a menu leaves the focus where it is.
    if (pEvent->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(pEvent)->reason() != Qt::PopupFocusReason) {
        if (auto* edit = qobject_cast<QLineEdit*>(pWatched)) {
            SendNotify(ui::GetDlgCtrlID(edit), EN_KILLFOCUS);
        }
    }
    // The event is never consumed; the edit still gets its focus-out.
    return QDialog::eventFilter(pWatched, pEvent);
}

QWidget* CDialog::GetDlgItem(int nID) const
{
    // The QPointer yields nullptr for a deleted control as well as for an id that was never
    // mapped.
    return m_controls.value(nID).data();
}

void CDialog::AddDlgItem(int nID, QWidget* pControl)
{
    // The id is stored on the widget so that notifications and tooltips can find it through
    // GetDlgCtrlID.
    ui::SetDlgCtrlID(pControl, nID);
    m_controls.insert(nID, pControl);
    ConnectNotifications(pControl);
}

void CDialog::SetDlgItemText(int nID, const QString& text)
{
    ui::SetWindowText(GetDlgItem(nID), text);
}

QString CDialog::GetDlgItemText(int nID) const
{
    return ui::GetWindowText(GetDlgItem(nID));
}

void CDialog::CheckDlgButton(int nID, int nCheck)
{
    ui::SetCheck(GetDlgItem(nID), nCheck);
}

int CDialog::IsDlgButtonChecked(int nID) const
{
    return ui::GetCheck(GetDlgItem(nID));
}

void CDialog::SetRadioChecked(QWidget* pButton, bool bChecked)
{
    auto* button = qobject_cast<QAbstractButton*>(pButton);
    if (button == nullptr) {
        return;
    }
    // An exclusive group refuses to have no button checked; unchecking goes around it.
    QButtonGroup* group = button->group();
    const bool exclusive = group != nullptr && group->exclusive();
    if (exclusive && !bChecked) {
        group->setExclusive(false);
    }
    button->setChecked(bChecked);
    if (exclusive && !bChecked) {
        group->setExclusive(true);
    }
}

void CDialog::CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck)
{
    // The range is inclusive. Ids without a control are skipped because SetRadioChecked ignores
    // nullptr.
    for (int nID = nIDFirst; nID <= nIDLast; ++nID) {
        SetRadioChecked(GetDlgItem(nID), nID == nIDCheck);
    }
}

int CDialog::GetCheckedRadioButton(int nIDFirst, int nIDLast) const
{
    // Buttons are checked in ascending id order, so the lowest checked id wins.
    for (int nID = nIDFirst; nID <= nIDLast; ++nID) {
        if (IsDlgButtonChecked(nID) != 0) {
            return nID;
        }
    }
    return 0;
}

int CDialog::GetCurSel(int nID) const
{
    const auto* combo = qobject_cast<const QComboBox*>(GetDlgItem(nID));
    // QComboBox reports -1 when it is empty; a missing or non-list control also gives -1.
    return combo == nullptr ? -1 : combo->currentIndex();
}

void CDialog::SetCurSel(int nID, int nIndex)
{
    if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(nID))) {
        combo->setCurrentIndex(nIndex);
    }
}

void CDialog::EnableDlgItem(int nID, bool bEnable)
{
    if (QWidget* control = GetDlgItem(nID)) {
        control->setEnabled(bEnable);
    }
}

void CDialog::ShowDlgItem(int nID, bool bShow)
{
    if (QWidget* control = GetDlgItem(nID)) {
        control->setVisible(bShow);
    }
}

bool CDialog::SubclassDlgItem(int nID, QWidget* pControl)
{
    QWidget* old = GetDlgItem(nID);
    // Replacing a control by itself, or a missing id, changes nothing.
    if (old == nullptr || old == pControl) {
        return false;
    }
    pControl->setParent(old->parentWidget());
    pControl->setGeometry(old->geometry());
    pControl->setEnabled(old->isEnabled());
    ui::SetWindowText(pControl, ui::GetWindowText(old));
    // Placed under the old control and then put after it in the tab chain. Deleting the old one
    // leaves pControl at its stacking and focus position.
    pControl->stackUnder(old);
    QWidget::setTabOrder(old, pControl);
    // isHidden reflects the control's own state; isVisible would be false for every control while
    // the dialog is not shown yet.
    pControl->setVisible(!old->isHidden());
    ui::SetDlgCtrlID(pControl, nID);
    m_controls.insert(nID, pControl);
    // Deleted only after all its state has been copied and the map points to the new control.
    delete old;
    ConnectNotifications(pControl);
    if (auto* subclassed = dynamic_cast<CSubclassedCtrl*>(pControl)) {
        // Runs last, once pControl has its place, id and connections.
        subclassed->PreSubclassWindow();
    }
    return true;
}

QRect CDialog::GetClientRect() const
{
    return m_pClient == nullptr ? QRect() : m_pClient->rect();
}

int CDialog::MenuHeight(int width) const
{
    if (m_pMenu == nullptr) {
        return 0;
    }
    // A menu bar that wraps reports its height for a width; otherwise its size hint is used.
    const int height = m_pMenu->heightForWidth(width);
    return height > 0 ? height : m_pMenu->sizeHint().height();
}

void CDialog::ResizeClient(const QSize& size)
{
    // For example, a client of 300x200 under a 22-pixel menu bar makes a window of 300x222.
    const QSize total(size.width(), size.height() + MenuHeight(size.width()));
    // Only a template that is neither resizable nor a child gets a fixed size.
    const bool fixed = m_pTemplate != nullptr && (m_pTemplate->style & (ui::kDlgResizable | ui::kDlgChild)) == 0;
    if (fixed) {
        setFixedSize(total);
    } else {
        resize(total);
    }
    // The resize may also arrive later as a resizeEvent. LayoutFrame calls OnSize only when the
    // client geometry changes, so OnSize does not run twice.
    LayoutFrame();
}

QRect CDialog::MapDialogRect(const QRect& dialogUnits) const
{
    // Measuring the font is the costly part; it is done once per font, not once per control.
    if (!m_baseUnits) {
        m_baseUnits = ui::BaseUnitsOf(font());
    }
    // Under a style whose controls need more room than the font alone gives, the units stretch.
    return ui::MapDialogRect(dialogUnits, *m_baseUnits, ui::StyleScale(font()));
}

void CDialog::SetMenu(QMenuBar* pMenu)
{
    // Setting the same bar again does nothing.
    if (m_pMenu == pMenu) {
        return;
    }
    // Taken before the old bar goes, so the client size excludes every menu height.
    const QSize client = GetClientRect().size();
    if (m_pMenu != nullptr) {
        // The old bar may be the sender of the command that removes it.
        m_pMenu->hide();
        m_pMenu->deleteLater();
    }
    m_pMenu = pMenu;
    if (m_pMenu != nullptr) {
        // Reparenting gives the dialog ownership through the Qt parent.
        m_pMenu->setParent(this);
        m_pMenu->show();
    }
    // The client area keeps its size; the window grows or shrinks by the menu bar.
    if (m_bCreated) {
        ResizeClient(client);
    }
}

void CDialog::LayoutFrame()
{
    if (m_pClient == nullptr) {
        return;
    }
    // The client starts right below the menu bar. When the window is shorter than the bar, the
    // client height is clamped to 0.
    const int menuHeight = MenuHeight(width());
    if (m_pMenu != nullptr) {
        m_pMenu->setGeometry(0, 0, width(), menuHeight);
    }
    const QRect client(0, menuHeight, width(), std::max(0, height() - menuHeight));
    // OnSize runs only when the client geometry really changes and the dialog is built.
    if (m_pClient->geometry() != client) {
        m_pClient->setGeometry(client);
        if (m_bCreated) {
            OnSize(client.width(), client.height());
        }
    }
}

void CDialog::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    LayoutFrame();
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    // One pass per call; the result is true unless a field check failed. The base DoDataExchange
    // exchanges nothing.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

bool CDialog::OnInitDialog()
{
    // Moves member values into the controls. The return value is not used by
    // CreateWindowFromTemplate.
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    // When a check fails, the dialog stays open with the failing field focused.
    if (UpdateData(true)) {
        EndDialog(platform::IDOK);
    }
}

void CDialog::OnCancel()
{
    EndDialog(platform::IDCANCEL);
}

void CDialog::OnSize(int, int) {}

void CDialog::OnDestroy() {}

void CDialog::PostNcDestroy() {}

CDialog* CDialog::OwnerOf(const QWidget* pControl)
{
    // The search starts at the parent, so passing a dialog yields the dialog that encloses it. The
    // nearest enclosing dialog wins.
    for (QWidget* parent = pControl == nullptr ? nullptr : pControl->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        if (auto* dialog = qobject_cast<CDialog*>(parent)) {
            return dialog;
        }
    }
    return nullptr;
}

QString CDialog::GetToolTipText(int nID) const
{
    return ui::ToolTipTextOf(nID);
}

void CDialog::MapCommand(int nID, Handler handler)
{
    // Mapping an id again replaces its earlier handler; the same holds for notifications and
    // update handlers.
    m_commands.insert(nID, std::move(handler));
}

void CDialog::MapNotify(int nID, Notification code, Handler handler)
{
    m_notifications.insert(qMakePair(nID, static_cast<int>(code)), std::move(handler));
}

void CDialog::MapUpdateCommandUI(int nID, UpdateHandler handler)
{
    m_updateHandlers.insert(nID, std::move(handler));
}

void CDialog::ExecuteCommand(int nID)
{
    const auto handler = m_commands.constFind(nID);
    if (handler != m_commands.constEnd()) {
        // A copy, so that the handler may remap or remove itself while it runs.
        const Handler run = *handler;
        run();
    } else if (nID == platform::IDOK) {
        OnOK();
    } else if (nID == platform::IDCANCEL) {
        OnCancel();
    }
}

bool CDialog::HasCommandHandler(int nID) const
{
    // IDOK and IDCANCEL always count as handled because of the fallbacks in ExecuteCommand.
    return m_commands.contains(nID) || nID == platform::IDOK || nID == platform::IDCANCEL;
}

bool CDialog::DoUpdateCommandUI(CCmdUI* pCmdUI)
{
    const auto handler = m_updateHandlers.constFind(pCmdUI->GetID());
    if (handler == m_updateHandlers.constEnd()) {
        return false;
    }
    // A copy for the same reason as in ExecuteCommand.
    const UpdateHandler run = *handler;
    run(pCmdUI);
    return true;
}

void CDialog::accept()
{
    // QDialog's accept is routed through the command map, so the checks of OnOK or a mapped IDOK
    // handler decide whether the dialog closes.
    ExecuteCommand(platform::IDOK);
}

void CDialog::reject()
{
    // Escape, the close box and every other close request arrive here.
    ExecuteCommand(platform::IDCANCEL);
}

void CDialog::keyPressEvent(QKeyEvent* pEvent)
{
    // A panel inside another dialog leaves Enter and Escape to the dialog it sits in.
    const bool plain = pEvent->modifiers() == Qt::NoModifier ||
                       (pEvent->modifiers() == Qt::KeypadModifier && pEvent->key() == Qt::Key_Enter);
    // Keypad Enter carries the keypad modifier, so it is let through as plain. Keys with other
    // modifiers go to QDialog.
    if (!isWindow() || !plain) {
        QDialog::keyPressEvent(pEvent);
        return;
    }
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The focused button, else the default button, else the OK command even without an OK button.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        // A focused disabled button falls through to the default-button search.
        if (focused != nullptr && focused->isEnabled()) {
            focused->click();
            return;
        }
        for (QPushButton* button : m_pClient->findChildren<QPushButton*>()) {
            // The first visible default button takes Enter. When it is disabled, Enter does
            // nothing at all, not even OK.
            if (button->isDefault() && button->isVisible()) {
                if (button->isEnabled()) {
                    button->click();
                }
                return;
            }
        }
        ExecuteCommand(platform::IDOK);
        return;
    }
    case Qt::Key_Escape:
        ExecuteCommand(platform::IDCANCEL);
        return;
    default:
        QDialog::keyPressEvent(pEvent);
    }
}

bool CDialog::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FontChange) {
        // Dropping the cached units makes the next MapDialogRect measure the new font.
        m_baseUnits.reset();
    }
    // With tooltips enabled, the event is consumed, so widgets' own tooltips do not show.
    if (pEvent->type() == QEvent::ToolTip && m_bToolTips && m_pClient != nullptr) {
        const auto* help = static_cast<QHelpEvent*>(pEvent);
        ShowToolTipAt(help->pos(), help->globalPos());
        return true;
    }
    return QDialog::event(pEvent);
}

void CDialog::ShowToolTipAt(const QPoint& pos, const QPoint& globalPos)
{
    // The tool is the dialog's own control under the mouse, not a part inside it.
    QWidget* control = m_pClient->childAt(m_pClient->mapFrom(this, pos));
    // Climbs from an inner part up to the direct child of the client area, which carries the id.
    while (control != nullptr && control->parentWidget() != m_pClient) {
        control = control->parentWidget();
    }
    const int nID = ui::GetDlgCtrlID(control);
    // A control without an id, or with the static id, gets an empty text.
    const QString text = nID == 0 || nID == ui::kIdcStatic ? QString() : GetToolTipText(nID);
    ui::ShowControlToolTip(globalPos, text, control);
}
