// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/output/LineSink.h"

#include <QString>

#include <functional>

// A run's output window as its run sees it: it shows the lines the engine has read from the console text
// (RunOutput), is told the percentage and the end of the output, and closes. It judges nothing: the run's
// verdict is the engine's. Every call happens on the UI thread (how the runner gets there: ConversionHost.h).
// The sink object stays valid as long as its run holds it (until the run's end has been handled), even when
// the window behind it has been closed: IsOpen then answers false and the other calls do nothing.
class IOutputSink : public ILineSink
{
public:
    virtual bool IsOpen() const = 0;
    virtual void SetTitle(const QString& title) = 0;
    // The run's percentage after a progress line (0 to 100, or -1 for not available); its row shows it already.
    virtual void ShowProgress(int percent) { Q_UNUSED(percent); }
    // The output has ended and its closing banner is shown: closing the window no longer aborts anything.
    virtual void OutputEnded() = 0;
    // The posted close request: the window closes itself.
    virtual void RequestClose() = 0;
    // onClosed is called (on the UI thread) when the window closes, however it closes, so that a runner
    // waiting for a silent converter learns of it at once. An empty function removes the handler.
    virtual void SetClosedHandler(std::function<void()> onClosed) = 0;
};
