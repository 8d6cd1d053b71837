// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The entry of one program in the update list "inhalt.txt". The list is text in the system's 8-bit code
// page; lines end in CR LF, CR or LF. An entry is a line that begins with the program's name (compared
// without regard to case; a line that begins with a longer name matches too), then "|", the version text
// and another "|". The very first line is never an entry. The first matching line wins.
struct UpdateListEntry
{
    QString nameField; // the line from its start up to the first "|", as written
    QString version;   // between the first and the second "|"
    QString tail;      // after the second "|" up to the end of the line
};

// False when the list has no entry for the name or the entry has no second "|".
bool FindUpdateListEntry(const QByteArray& list, const QString& programName, UpdateListEntry& entry);
