// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CSubclassedCtrl.h"

#include <QWidget>

// The title strip at the top of the updater dialog: one bold line on white, on which every step of the
// update is reported. SetTitel may be called from any thread; the strip changes on the UI thread.
class CMyStaticTitel : public QWidget, public CSubclassedCtrl
{
    Q_OBJECT

public:
    explicit CMyStaticTitel(QWidget* parent = nullptr);

    void SetTitel(const QString& text);
    void SetTitel(int nIDString);
    QString GetTitel() const;

    void PreSubclassWindow() override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
