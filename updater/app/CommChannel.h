// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/commwnd/CMyCommWndChild.h"
#include "updater/logic/UpdateChannel.h"

// The updater's channel to the main program through its communication window.
class CommChannel : public UpdateChannel
{
public:
    bool CreateMyWindow(QObject* pContext, Events& events) override;
    UpdateParameters Parameters() const override;
    void RequestClose() override { m_wnd.RequestClose(); }
    bool RequestDelete() override { return m_wnd.RequestDelete() != 0; }
    bool CreateNewProcess(const QString& cmdLine) override { return m_wnd.CreateNewProcess(cmdLine); }

private:
    CMyCommWndChild m_wnd;
};
