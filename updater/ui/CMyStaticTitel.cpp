// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/ui/CMyStaticTitel.h"

#include "common/platform/StringTable.h"
#include "common/platform/UiThread.h"
#include "common/ui/DialogControls.h"

#include <QPainter>
#include <QPointer>

// The constructor only passes the parent on; the font and accessible name are set later, in
// PreSubclassWindow.
CMyStaticTitel::CMyStaticTitel(QWidget* parent) : QWidget(parent) {}

void CMyStaticTitel::PreSubclassWindow()
{
    // Sets a bold 13-pixel font and takes the accessible name from the text the window holds at
    // this point; after that, SetTitel keeps the name and the text in step.
    QFont bold = font();
    bold.setPixelSize(13);
    bold.setBold(true);
    setFont(bold);
    setAccessibleName(GetTitel());
}

void CMyStaticTitel::SetTitel(const QString& text)
{
    // The text and accessible name change together. repaint draws at once instead of waiting for
    // the event loop, so each reported step shows even if the UI thread stays busy right after.
    const auto apply = [](CMyStaticTitel* titel, const QString& text) {
        ui::SetWindowText(titel, text);
        titel->setAccessibleName(text);
        titel->repaint();
    };
    if (platform::IsUiThread()) {
        apply(this, text);
        return;
    }
    // A worker does not wait for the window: the window may be waiting for the worker to end.
    QPointer<CMyStaticTitel> self(this);
    platform::PostToUiThread([self, text, apply] {
        if (self) {
            apply(self, text);
        }
    });
}

void CMyStaticTitel::SetTitel(int nIDString)
{
    SetTitel(platform::LoadString(nIDString));
}

QString CMyStaticTitel::GetTitel() const
{
    return ui::GetWindowText(this);
}

void CMyStaticTitel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // The text is inset 3 pixels on every side and kept to one line, so a title wider than the
    // strip is cut off.
    painter.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, GetTitel());
}
