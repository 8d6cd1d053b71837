// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CMFCLinkCtrl.h"

// The link button of both programs: a click opens the prefix and target (the caption when no target is
// set) with the desktop's handler and marks the button visited.
class CMyMFCLinkCtrl : public CMFCLinkCtrl
{
    Q_OBJECT

public:
    explicit CMyMFCLinkCtrl(QWidget* parent = nullptr);

protected:
    bool OnClicked() override;
};
