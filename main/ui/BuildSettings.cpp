// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/BuildSettings.h"

namespace ui {

QString SupportEmailAddress()
{
    return QStringLiteral(KESTRIX_SUPPORT_EMAIL);
}

QString WebPageAddress()
{
    return QStringLiteral(KESTRIX_WEB_PAGE);
}

QString PackagedProgramFile()
{
    return QStringLiteral(KESTRIX_PACKAGED_PROGRAM);
}

} // namespace ui
