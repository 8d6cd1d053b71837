// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/run/THREAD_PARAM.h"

#include <QString>

#include <functional>
#include <memory>

class ConversionHost;

// The converter's version query ("Version ..." on the converter settings page).

// Starts a version query for the converter at the given path. The settings page holds one of these, so
// that it can run without the main window in tests.
using VersionRunStarter = std::function<void(const QString& converterPath)>;

// A file the query may start: it exists, is no folder and may be run. Anything else is reported as missing.
bool IsRunnableProgram(const QString& path);

// The run record of a query: the converter with the one argument "-version", shown as "\"path\" -version",
// in an output window titled "Version", without input list and row, its window created by the host.
std::shared_ptr<THREAD_PARAM> MakeVersionRun(ConversionHost* pHost, const QString& converterPath);

// Runs the query in version mode on a thread of its own and returns at once: the window that shows the
// version text stays usable, and a converter that never ends is ended by closing its output window, as any
// run is. The host must outlive the run; its output window stays open until the user closes it.
void StartVersionRun(ConversionHost& host, const QString& converterPath);
