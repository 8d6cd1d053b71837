// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/app/CommChannel.h"

bool CommChannel::CreateMyWindow(QObject* pContext, Events& events)
{
    // The lambdas capture a pointer to events, so events must outlive the connections; pContext as
    // the context object runs each call on its thread and removes the connections when it is
    // destroyed.
    Events* target = &events;
    QObject::connect(&m_wnd, &CMyCommWndChild::WindowTitle, pContext,
                     [target](const QString& title) { target->OnWindowTitle(title); });
    QObject::connect(&m_wnd, &CMyCommWndChild::ShowText, pContext,
                     [target](const QString& text) { target->OnCommNotify(Events::kNotifyShowText, text); });
    // Arriving parameters become the start-test notification, which carries no text.
    QObject::connect(&m_wnd, &CMyCommWndChild::ParametersArrived, pContext,
                     [target] { target->OnCommNotify(Events::kNotifyStartTest); });
    // Through the event queue, so that the main program's sender is released before the box waits.
    QObject::connect(
        &m_wnd, &CMyCommWndChild::RecordRefused, pContext,
        [target] { target->OnCommNotify(Events::kNotifyUnknownRecord); }, Qt::QueuedConnection);
    // Returns the window's creation result; the connections made above stay even when creation
    // fails.
    return m_wnd.CreateMyWindow();
}

UpdateParameters CommChannel::Parameters() const
{
    // Converts the raw parameter record field by field: each text goes through ParamText, and
    // bDebug is copied as it is.
    const UPDATE_PARAM param = m_wnd.GetParameters();
    UpdateParameters parameters;
    parameters.bDebug = param.bDebug;
    parameters.szFenstertitel = ParamText(param.szFenstertitel);
    parameters.szCmdLine = ParamText(param.szCmdLine);
    parameters.szTestVersion = ParamText(param.szTestVersion);
    parameters.szTestModule = ParamText(param.szTestModule);
    parameters.szLoadModule = ParamText(param.szLoadModule);
    parameters.szTempPath = ParamText(param.szTempPath);
    parameters.szZielPathFile = ParamText(param.szZielPathFile);
    return parameters;
}
