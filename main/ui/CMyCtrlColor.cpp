// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CMyCtrlColor.h"

#include "common/ui/CDialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

QColor ToQColor(std::uint32_t crColor)
{
    // Red comes from the low byte, green from the second and blue from the third, and the top byte
    // is ignored: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(static_cast<int>(crColor & 0xFF), static_cast<int>((crColor >> 8) & 0xFF),
                  static_cast<int>((crColor >> 16) & 0xFF));
}

std::uint32_t ToColorRef(const QColor& color)
{
    // The inverse of ToQColor, leaving the top byte zero.
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

} // namespace

CMyCtrlColor::CMyCtrlColor(QWidget* parent) : QWidget(parent) {}

QEvent::Type CMyCtrlColor::MSG_MODIFY_CTRL()
{
    // A function-local static, so the type is registered on the first call only and every later
    // call returns that same type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void CMyCtrlColor::SetColor(std::uint32_t crColor)
{
    // Masking off the top byte means GetColor always returns the form 0x00BBGGRR.
    m_crColor = crColor & 0x00FFFFFF;
    update();
}

void CMyCtrlColor::PreSubclassWindow()
{
    m_rectClient = rect();
}

void CMyCtrlColor::resizeEvent(QResizeEvent* pEvent)
{
    // The painted rectangle follows every size change.
    m_rectClient = rect();
    QWidget::resizeEvent(pEvent);
}

void CMyCtrlColor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(m_rectClient, ToQColor(m_crColor));
}

void CMyCtrlColor::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        QColorDialog dialog(ToQColor(m_crColor), this);
        if (dialog.exec() == QDialog::Accepted) {
            SetColor(ToColorRef(dialog.selectedColor()));
            // Painted at once rather than only scheduled the way update() does.
            repaint();
        }
    }
    QWidget::mousePressEvent(pEvent);
    // Other buttons go only to the base handler and send no notification.
    if (pEvent->button() != Qt::LeftButton) {
        return;
    }
    // The owning dialog is preferred and the parent is the fallback; with neither, nothing is
    // sent, and sendEvent delivers the notification before this handler returns.
    QWidget* receiver = CDialog::OwnerOf(this);
    if (receiver == nullptr) {
        receiver = parentWidget();
    }
    if (receiver != nullptr) {
        QEvent notification(MSG_MODIFY_CTRL());
        QCoreApplication::sendEvent(receiver, &notification);
    }
}
