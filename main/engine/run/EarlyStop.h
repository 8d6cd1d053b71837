// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/output/OutputParser.h"

#include <QString>
#include <QStringList>

// A converter that ends by itself may still have stopped early: an input damaged in its middle is often read
// up to the damage, and the converter exits as if it had finished. Its output then falls short of the input's
// duration, which the converter named at its start. Only a command that lets the output run the input's whole
// length is judged so.

// Whether the converter's arguments (as it is started, its path first) may let the output end before its input
// does, or make its length no measure of the one input whose duration the converter names first: a length,
// frame or size limit, a start point, "-shortest", a time scale, more than one input, or a filter that cuts,
// selects or changes the pace (or one read from a file, which cannot be seen).
bool LengthMayDiffer(const QStringList& arguments);

// Whether the output stopped early: the time it reached is more than max(2 s, 5 %) short of the input's
// duration. An input of unknown duration never did.
bool StoppedEarly(const OutputReach& reach);

// What the output window shows before the closing banner of such a run:
// "Ausgabe unvollständig: 12,0 s von 60,0 s".
QString EarlyStopMessage(const OutputReach& reach);
