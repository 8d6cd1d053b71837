// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The parameter block that the main program sends, as texts.
struct UpdateParameters
{
    int bDebug = 0;         // nonzero: the diagnostic message boxes are shown
    QString szFenstertitel; // the dialog's title
    QString szCmdLine;      // the command line that starts the main program again
    QString szTestVersion;  // the main program's version, "%d,%d,%d,%d" or empty
    QString szTestModule;   // the name looked up in the update list
    QString szLoadModule;   // the name of the file to download
    QString szTempPath;     // the updater's folder, ending in "/": where the download is stored
    QString szZielPathFile; // the main program's file that the download replaces
};
