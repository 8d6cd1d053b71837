#include "main/ui/OutputWindowSink.h"

#include "main/ui/CDlgOutput.h"

OutputWindowSink::OutputWindowSink(CDlgOutput* pWindow) : m_pWindow(pWindow) {}

bool OutputWindowSink::IsOpen() const
{
    return m_pWindow != nullptr && m_pWindow->IsOpen();
}

void OutputWindowSink::SetTitle(const QString& title)
{
    if (IsOpen()) {
        m_pWindow->setWindowTitle(title);
    }
}

int OutputWindowSink::OnOutputText(const QString& text)
{
    return IsOpen() ? m_pWindow->OnOutputText(text) : 0;
}

int OutputWindowSink::OnEndOfOutput()
{
    return IsOpen() ? m_pWindow->OnEndOfOutput() : 0;
}

void OutputWindowSink::RequestClose()
{
    if (IsOpen()) {
        m_pWindow->OnCloseRequest();
    }
}
