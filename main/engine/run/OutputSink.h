#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// What a run's output window offers its runner. Every call happens on the UI thread (how the runner gets
// there: ConversionHost.h). The sink object stays valid as long as its run holds it (until the run's end
// has been handled), even when the window behind it has been closed: IsOpen then answers false and the other
// calls do nothing.
class IOutputSink
{
public:
    virtual ~IOutputSink() = default;

    virtual bool IsOpen() const = 0;
    virtual void SetTitle(const QString& title) = 0;
    // A chunk of console text; greater than 0 when a completed line contained "Error".
    virtual int OnOutputText(QStringView text) = 0;
    // The end of the output; nonzero when the run as a whole counts as failed.
    virtual int OnEndOfOutput() = 0;
    // The posted close request: the window closes itself.
    virtual void RequestClose() = 0;
    // onClosed is called (on the UI thread) when the window closes, however it closes, so that a runner
    // waiting for a silent converter learns of it at once. An empty function removes the handler.
    virtual void SetClosedHandler(std::function<void()> onClosed) = 0;
};
