// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CSubclassedCtrl.h"

#include <QEvent>
#include <QWidget>

#include <cstdint>

// A colour swatch: shows its colour; a click opens the colour dialog with it, and OK there takes the
// chosen colour. OK or Cancel, the dialog the swatch belongs to then receives MSG_MODIFY_CTRL.
class CMyCtrlColor : public QWidget, public CSubclassedCtrl
{
    Q_OBJECT

public:
    explicit CMyCtrlColor(QWidget* parent = nullptr);

    // 0x00BBGGRR, as colours are stored in profiles.
    void SetColor(std::uint32_t crColor);
    std::uint32_t GetColor() const { return m_crColor; }

    void PreSubclassWindow() override;

    // The notification "MSG_MODIFY_CTRL", registered once for the program.
    static QEvent::Type MSG_MODIFY_CTRL();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    std::uint32_t m_crColor = 0;
    QRect m_rectClient;
};
