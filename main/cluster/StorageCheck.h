// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Before a cluster batch starts, one short job step looks on a node whether it sees this machine's files at
// the same paths: the converter can be run, every input can be read, every output folder can be written.
struct StorageCheckPaths
{
    QString csConverter;
    QStringList inputs;
    QStringList outputFolders;
};

// What the check found. bCompleted is false when the step never ran to its end (Slurm refused it, srun is
// missing, the node was lost); then nothing else is known.
struct StorageCheckResult
{
    bool bCompleted = false;
    bool bConverterMissing = false;
    std::vector<int> unreadableInputs;  // indexes into StorageCheckPaths::inputs
    std::vector<int> unwritableFolders; // indexes into StorageCheckPaths::outputFolders
    QString csConsoleText;              // everything srun and the check printed

    bool Passed() const
    {
        return bCompleted && !bConverterMissing && unreadableInputs.empty() && unwritableFolders.empty();
    }
};

// The check's argument list behind an srun prefix (SrunPrefix). A fixed script for /bin/sh does the looking;
// the paths reach it only as its positional arguments, never as a part of the script's text, so that no name
// is ever read as a command. It reports findings by the paths' indexes, so that names of any form (blanks,
// line breaks) come back unharmed.
QStringList StorageCheckArguments(const QStringList& srunPrefix, const StorageCheckPaths& paths);

// Reads the check's console text (srun's own lines may be mixed in).
StorageCheckResult ParseStorageCheck(const QString& consoleText);

// Runs the check through srun and waits for its end.
StorageCheckResult RunStorageCheck(const QStringList& srunPrefix, const StorageCheckPaths& paths);

// The German message for a check that did not pass: what the nodes cannot see (at most a few names per kind,
// then how many more), or Slurm's own words when the step did not run. Empty when it passed.
QString StorageCheckMessage(const StorageCheckPaths& paths, const StorageCheckResult& result);
