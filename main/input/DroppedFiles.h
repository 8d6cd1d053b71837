// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/input/CArrayRecurseData.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// The local file names of a drop's "text/uri-list": one per "file:" URL, percent-decoded to the bytes the
// file system uses, in the order given. Comment lines, URLs of other schemes and file URLs of another host
// are left out.
std::vector<QByteArray> LocalNamesFromUriList(const QByteArray& uriList);

// The local file names of paths or "file:" URLs, as a program's command line gives them; a relative path
// is taken from the current folder.
std::vector<QByteArray> LocalNamesFromArguments(const QStringList& pathsOrFileUrls);

// What a drop of names adds to the input list.
struct DroppedFiles
{
    CArrayRecurseData entries; // the files, in the order the drop and the folder listings give them
    QStringList inexactNames;  // files left out because a Qt string cannot hold their names exactly
};

// For each name in order: a folder gives its files (one level, no subfolders), a file gives itself, and a
// name that exists as neither gives nothing.
DroppedFiles CollectDroppedFiles(const std::vector<QByteArray>& localNames);

// The text of the one message about a drop's inexact names (string 226), with at most maxNames of them
// listed and the number of the others after them.
QString InexactNamesMessage(const QStringList& inexactNames, int maxNames = 20);
