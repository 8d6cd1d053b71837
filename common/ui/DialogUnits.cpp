// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>

#include <cstdint>
#include <cstring>

namespace ui {

int MulDiv(int a, int b, int c)
{
    if (c == 0) {
        return 0;
    }
    std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    product = product < 0 ? -product : product;
    const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    const std::int64_t rounded = (product + divisor / 2) / divisor;
    return static_cast<int>(negative ? -rounded : rounded);
}

QRect MapDialogRect(const QRect& dialogUnits, const DialogBaseUnits& units)
{
    const int left = MulDiv(dialogUnits.x(), units.cxChar, 4);
    const int top = MulDiv(dialogUnits.y(), units.cyChar, 8);
    const int right = MulDiv(dialogUnits.x() + dialogUnits.width(), units.cxChar, 4);
    const int bottom = MulDiv(dialogUnits.y() + dialogUnits.height(), units.cyChar, 8);
    return QRect(left, top, right - left, bottom - top);
}

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    return DialogBaseUnits{(letters / 26 + 1) / 2, metrics.ascent() + metrics.descent()};
}

QFont DialogFont(const char* pszFace, int nPointSize)
{
    const bool shellFont = pszFace == nullptr || std::strcmp(pszFace, "MS Shell Dlg") == 0 ||
                           std::strcmp(pszFace, "MS Shell Dlg 2") == 0 || std::strcmp(pszFace, "MS Sans Serif") == 0;
    QFont font = QApplication::font();
    // The shell fonts stand for the desktop's own family; any other face is taken by its name.
    // Set, not inherited: a control then draws with this font even where the desktop gives its kind another.
    font.setFamily(shellFont ? font.family() : QString::fromUtf8(pszFace));
    // The template's size, not the desktop's: the template's layout was made for text of that size.
    font.setPointSizeF(nPointSize > 0 ? nPointSize : 8);
    return font;
}

} // namespace ui
