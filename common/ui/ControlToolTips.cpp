// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/ControlToolTips.h"

#include "common/platform/StringTable.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QToolTip>

namespace ui {
namespace {

// The platform loads a control's string into a buffer of 256 characters.
constexpr int kMaxLoadedLength = 255;

QString WrapLine(const QString& line, const QFontMetrics& metrics, int maxWidth)
{
    const QStringList words = line.split(u' ');
    QStringList lines;
    QString current = words.front();
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString candidate = current + u' ' + words[i];
        if (metrics.horizontalAdvance(candidate) > maxWidth && !current.trimmed().isEmpty()) {
            lines.append(current);
            current = words[i];
        } else {
            current = candidate;
        }
    }
    lines.append(current);
    return lines.join(u'\n');
}

} // namespace

QString ToolTipTextOf(int nId)
{
    return platform::TooltipPart(platform::LoadString(nId).left(kMaxLoadedLength));
}

QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int maxWidth)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        line = WrapLine(line, metrics, maxWidth);
    }
    return lines.join(u'\n');
}

void ShowControlToolTip(const QPoint& globalPos, const QString& text, QWidget* control)
{
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // The tooltip window adds a margin of one pixel and its frame on each side, and one pixel more.
    const int frame = QApplication::style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
    const int textWidth = kMaxToolTipWidth - 2 * (1 + frame) - 1;
    // A tooltip window is always shown above every other window.
    QToolTip::showText(globalPos, WrapToWidth(text, QFontMetrics(QToolTip::font()), textWidth), control);
}

} // namespace ui
