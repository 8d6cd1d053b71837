// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CDlgStart.h"
#include "common/platform/StringTable.h"

#include "resources/MainIds.h"

#include <QMetaObject>

CDlgStart::CDlgStart(QWidget* pParentWnd, StartRequestHandler onStart)
    : CDialog(IDD_START, pParentWnd), m_onStart(std::move(onStart))
{}

bool CDlgStart::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Named by the label beside it, for screen readers.
    if (QWidget* edit = GetDlgItem(IDC_START_ARGUMENTS)) {
        edit->setAccessibleName(platform::LoadString(IDS_START_ARGUMENTS_NAME));
    }
    return true;
}

bool CDlgStart::ShowWith(const START_PARAM& prepared)
{
    if (!IsCreated() && !Create(parentWidget())) {
        return false;
    }
    m_values = prepared;
    m_values.command.arguments = ArgumentList();
    SetDlgItemText(IDC_START_ARGUMENTS, prepared.command.arguments.Text());
    show();
    raise();
    activateWindow();
    return true;
}

START_PARAM CDlgStart::MakeStartRequest() const
{
    START_PARAM request = m_values;
    QString text = GetDlgItemText(IDC_START_ARGUMENTS);
    // Lines pasted into the text are arguments side by side, as the text shows them.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    // The one place where arguments are read from a text: the user's.
    request.command.arguments = ArgumentList::FromText(u' ' + text);
    return request;
}

void CDlgStart::OnOK()
{
    if (!m_onStart) {
        return;
    }
    // Posted, as the request to the main dialog is: the batch starts after this click has been handled.
    QMetaObject::invokeMethod(
        this, [handler = m_onStart, request = MakeStartRequest()]() { handler(request); }, Qt::QueuedConnection);
}

void CDlgStart::OnCancel()
{
    hide();
}
