// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/input/NameList.h"

#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "resources/MainStringIds.h"

QString NameListText(const QStringList& names, int maxNames)
{
    // The first maxNames names, or all of them when there are fewer.
    QStringList shown = names.mid(0, maxNames);
    // For example, 25 names with maxNames 20 give 20 lines and then string 227 with "%d" replaced
    // by 5.
    if (names.size() > shown.size()) {
        shown.append(platform::LoadString(IDS_INEXACT_NAMES_MORE)
                         .replace(QLatin1String("%d"), platform::FormatInt(names.size() - shown.size())));
    }
    return shown.join(QChar(u'\n'));
}
