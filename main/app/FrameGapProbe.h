// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// A measuring aid for the benchmarks, off unless KESTRIX_FRAME_PROBE names a file: a timer due every frame
// (16 ms) on the window thread notes how late it comes, which is the longest the window could not have drawn
// a frame. Once a second it appends "<monotonic ms> <longest gap ms>" to the file, so that a benchmark can take
// the gaps of the time it measures.
class FrameGapProbe : public QObject
{
public:
    // Starts the probe when the variable is set; otherwise does nothing.
    static void StartIfAsked(QObject* parent);

private:
    using QObject::QObject;
};
