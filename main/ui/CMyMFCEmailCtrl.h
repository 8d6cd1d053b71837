// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CMyMFCLinkCtrl.h"

// The link to the support e-mail address: it opens a new mail with a prepared subject and text.
class CMyMFCEmailCtrl : public CMyMFCLinkCtrl
{
    Q_OBJECT

public:
    explicit CMyMFCEmailCtrl(QWidget* parent = nullptr);

    void PreSubclassWindow() override;
};
