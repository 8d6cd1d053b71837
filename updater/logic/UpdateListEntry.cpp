// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/UpdateListEntry.h"

bool FindUpdateListEntry(const QByteArray& list, const QString& programName, UpdateListEntry& entry)
{
    QString text = QString::fromLocal8Bit(list);
    // Lines end in CR LF, or in LF alone as a list written on this system does: both end a line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    const QString key = u'\r' + programName;
    const qsizetype match = text.indexOf(key, 0, Qt::CaseInsensitive);
    if (match < 0) {
        return false;
    }
    const qsizetype firstBar = text.indexOf(u'|', match);
    if (firstBar < 0) {
        return false;
    }
    const qsizetype secondBar = text.indexOf(u'|', firstBar + 1);
    if (secondBar < 0) {
        return false;
    }
    qsizetype lineEnd = text.indexOf(u'\r', secondBar + 1);
    if (lineEnd < 0) {
        lineEnd = text.size();
    }
    entry.nameField = text.mid(match + 1, firstBar - match - 1);
    entry.version = text.mid(firstBar + 1, secondBar - firstBar - 1);
    entry.tail = text.mid(secondBar + 1, lineEnd - secondBar - 1);
    return true;
}
