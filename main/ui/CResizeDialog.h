// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CDialog.h"

#include <QPointer>

#include <vector>

// A dialog whose registered controls follow the size of its client area: each moves and grows by its own
// share of the change. Once a control is registered the window cannot become smaller than it was then.
// Dialogs without registered controls keep the default behaviour and lay themselves out.
class CResizeDialog : public CDialog
{
    Q_OBJECT

public:
    explicit CResizeDialog(int nIDTemplate, QWidget* pParentWnd = nullptr);

    // Percentages (0 to 100) of the change in width and height by which control nID moves right and down
    // and grows wider and taller. Call after the controls exist (OnInitDialog).
    void AddResizableControl(int nID, int nMoveX, int nMoveY, int nSizeX, int nSizeY);

protected:
    void OnSize(int cx, int cy) override;

private:
    struct Entry
    {
        QPointer<QWidget> pControl;
        QRect rcInitial;
        int nMoveX;
        int nMoveY;
        int nSizeX;
        int nSizeY;
    };

    std::vector<Entry> m_controls;
    QSize m_sizeInitialClient;
};
