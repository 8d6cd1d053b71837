// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/command/ConverterCommand.h"
#include "main/engine/run/SlotRect.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>

class InputRows;
class ConversionHost;
class ConversionLauncher;
class OutputClaim;

// One run slot of a batch (or the version query's own run): what the runner needs for one conversion.
struct THREAD_PARAM
{
    // What the child is started with (the program path, then its arguments), the complete command line as
    // shown in the output window, and the window's title (input path, or the pattern path of an image series).
    ConverterCommand command;
    InputRows* pList = nullptr; // null for a run that belongs to no row (version query)
    int nRow = -1;              // row of the current or last run; -1 before the first run
    ConversionHost* pMainDlg = nullptr;
    int nCorrection = 0;                // correction seconds, copied from the batch
    QString csOutputPath;               // the row's output path
    std::atomic<std::uint8_t> bIdle{1}; // 1 = free, 0 = running
    int nChangeDate = 1;                // setting "ChangeFiledatum"
    SlotRect rcSlot;                    // written by the slot's output windows when they close
    // How the converter is started: null runs it on this machine.
    std::shared_ptr<const ConversionLauncher> pLauncher;
    // Whether the run's output window shows itself; a batch of many slots leaves them to be opened on demand.
    bool bOpenWindow = true;
    // A batch row's claim on its output: the converter writes to its temporary, which takes the output's name
    // only when the run has ended "Fertig". Null: the run writes to its output path itself.
    std::shared_ptr<OutputClaim> pClaim;
};

// The paths of the run that the converter may echo: the title (input or pattern path), every argument that
// follows "-i", the output path and the temporary the converter writes it to. The run's record of its console text
// hands them to its parser (RunOutput, OutputParser::SetOwnPaths).
QStringList RunOwnPaths(const THREAD_PARAM& run);
