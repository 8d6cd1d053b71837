// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/CMFCLinkCtrl.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// Room around the caption for the focus frame.
constexpr int kPadding = 3;

} // namespace

CMFCLinkCtrl::CMFCLinkCtrl(QWidget* parent) : QAbstractButton(parent)
{
    // Hover tracking drives the lighter colour; a strong focus policy lets Tab and clicks focus
    // the link.
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void CMFCLinkCtrl::SetVisited(bool bVisited)
{
    m_bVisited = bVisited;
    update();
}

QSize CMFCLinkCtrl::sizeHint() const
{
    const QFontMetrics metrics(font());
    // For example, a text 60 pixels wide in a 15-pixel font gives a size of 66x21.
    return QSize(metrics.horizontalAdvance(text()) + 2 * kPadding, metrics.height() + 2 * kPadding);
}

void CMFCLinkCtrl::SizeToContent()
{
    resize(sizeHint());
}

void CMFCLinkCtrl::ClearHover()
{
    m_bHover = false;
    update();
}

void CMFCLinkCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    painter.setFont(linkFont);
    QColor color = palette().color(m_bVisited ? QPalette::LinkVisited : QPalette::Link);
    // Hover makes the colour 50% lighter. A disabled link ignores hover and uses the disabled text
    // colour.
    if (m_bHover && isEnabled()) {
        color = color.lighter(150);
    }
    if (!isEnabled()) {
        color = palette().color(QPalette::Disabled, QPalette::WindowText);
    }
    painter.setPen(color);
    const QRect textRect = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus frame is drawn one pixel inside the edge, within the padding around the text.
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CMFCLinkCtrl::enterEvent(QEnterEvent* pEvent)
{
    m_bHover = true;
    update();
    QAbstractButton::enterEvent(pEvent);
}

void CMFCLinkCtrl::leaveEvent(QEvent* pEvent)
{
    ClearHover();
    QAbstractButton::leaveEvent(pEvent);
}

void CMFCLinkCtrl::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Other buttons, and releases without a press, go through the base class unchanged.
    if (pEvent->button() != Qt::LeftButton || !isDown()) {
        QAbstractButton::mouseReleaseEvent(pEvent);
        return;
    }
    // The release is handled here instead of by QAbstractButton, so clicked comes only from Click.
    // A release outside the link cancels the click.
    setDown(false);
    pEvent->accept();
    if (hitButton(pEvent->position().toPoint())) {
        Click();
    }
}

void CMFCLinkCtrl::keyReleaseEvent(QKeyEvent* pEvent)
{
    // Space activates on release, as a button does; auto-repeated releases are ignored.
    if (pEvent->key() == Qt::Key_Space && !pEvent->isAutoRepeat() && isDown()) {
        setDown(false);
        pEvent->accept();
        Click();
        return;
    }
    QAbstractButton::keyReleaseEvent(pEvent);
}

void CMFCLinkCtrl::Click()
{
    // When OnClicked returns true, the clicked signal is not emitted.
    if (!OnClicked()) {
        Q_EMIT clicked(false);
    }
}
