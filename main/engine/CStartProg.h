#pragma once

#include "common/platform/ChildProcess.h"
#include "main/engine/RunSlot.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstddef>
#include <memory>

class ConversionHost;
class InputRows;
class IOutputSink;

// Runs one program for one run record: shows the command line and everything the program prints in the run's
// output window, and records the outcome in the row ("Fertig", "Fehler", "Abbruch") and the host's counters.
// Success is judged from the console text, never from the exit code. Standard output and standard error share
// one pipe; standard input is /dev/null. Closing the output window aborts the run, even while the program is
// silent. The child is always reaped and every descriptor closed, whatever happens.
class CStartProg
{
public:
    enum class Mode {
        Conversion, // a batch row: auto-close, status and counters
        Version     // the converter's version query: no row, no counter, the window stays open
    };

    CStartProg() = default;
    virtual ~CStartProg();

    CStartProg(const CStartProg&) = delete;
    CStartProg& operator=(const CStartProg&) = delete;

    // Returns when the program has closed its output (or was terminated) and the outcome is recorded.
    // Reads the run record; writes nothing into it. A runner may be used for several runs one after another.
    void Run(const std::shared_ptr<THREAD_PARAM>& run, Mode mode);

    // Set when the run ended because its output window was closed; the output file is then deleted.
    bool IsAborted() const { return m_bAborted != 0; }

private:
    // The steps of Run. StartChild starts the program on the pipe and returns nonzero on success; on failure
    // the row reads "Fehler (Fehlercode = n)" with the system error code n (2 for a missing program), and Run
    // counts it as an error. Run has
    // marked the row "In Arbeit" before, in the same call into the UI thread that opened the window.
    int StartChild();
    // Forwards the output to the window until the program closes it; 0 when the program died by a signal,
    // else 1. The window's answers to the texts ("Error" lines) count when the run ends.
    int PumpOutput();

    std::size_t ReadChunk(char* buffer, bool* ended);
    bool SendText(const QString& text); // false once the window is known to be closed
    void DeliverText(const QString& text);
    bool IsWindowOpen();
    enum class ChildEnd { Exited, Signalled, Terminated };
    ChildEnd WaitForChildExit();
    void Terminate();
    void SetRowStatus(const QString& status);
    void ReleaseWindow();
    void ReleaseHandles();

    int m_bAborted = 0;
    bool m_bLastReadFull = false; // the last read filled the buffer
    QString m_csTitle;
    platform::ChildProcess m_child;
    QString m_csCommandLine;
    QStringList m_aszArguments;
    std::shared_ptr<IOutputSink> m_pOutput;
    InputRows* m_pList = nullptr;
    int m_nRow = -1;
    ConversionHost* m_pMainDlg = nullptr;
    std::atomic<bool> m_bTextError{false};  // a text had a line with "Error"
    std::atomic<bool> m_bWindowOpen{false}; // as the window answered to the last text
    std::atomic<int> m_nTextsQueued{0};     // texts sent and not yet shown
};
