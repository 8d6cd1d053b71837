// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct START_PARAM;
class ConversionHost;
class InputRows;

// Right before a batch starts (after the collision check, and before each start from the start dialog): the
// rows of the batch (BatchRows of start) whose output is on disk already (OutputExists: the file, or any
// picture of a series) would replace a file that this batch did not write. What happens to them is the
// setting "Vorhandene" (ReadExistingOutputChoice); when it says to ask, one message lists them all with
// "Überschreiben", "Nummerieren", "Überspringen" and "Abbrechen" ("Nummerieren" is the default, Escape is
// "Abbrechen"):
// - "Überschreiben": their rows get bOverwrite, so the batch may replace those files;
// - "Nummerieren": their outputs get the first free numbered name (Name_1.mp4, Name_2.mp4, ...): one that is
//   neither on disk nor an input or another output of the list; the rows show it;
// - "Überspringen": their rows end with the status "Übersprungen" and leave the batch (start.anRows then names
//   the rows that remain);
// - "Abbrechen": nothing changes.
// Every other row of the batch loses bOverwrite: a decision holds for one batch only. True when a batch is to
// start with start; false after "Abbrechen" or when every row of the batch was skipped.
bool CheckExistingOutputs(ConversionHost& host, InputRows& rows, START_PARAM& start);
