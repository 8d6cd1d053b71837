// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CMyMFCLinkCtrl.h"

// The link to the program's web page.
class CMyMFCHtmlCtrl : public CMyMFCLinkCtrl
{
    Q_OBJECT

public:
    explicit CMyMFCHtmlCtrl(QWidget* parent = nullptr);

    void PreSubclassWindow() override;
};
