#include "main/ui/WindowHost.h"

#include "common/platform/UiThread.h"
#include "main/engine/run/JOB_PARAM.h"
#include "main/ui/CDlgOutput.h"
#include "main/ui/OutputWindowSink.h"

WindowHost::WindowHost(QWidget* pMainWindow) : m_pMainWindow(pMainWindow), m_scheduler(*this) {}

WindowHost::~WindowHost() = default;

void WindowHost::SetStartButtons(std::vector<QWidget*> buttons)
{
    m_startButtons.assign(buttons.begin(), buttons.end());
}

bool WindowHost::StartBatch(const START_PARAM& start, InputRows& rows)
{
    return m_scheduler.Start(MakeJob(start, rows, *this));
}

std::shared_ptr<IOutputSink> WindowHost::CreateOutputWindow(const std::shared_ptr<THREAD_PARAM>& run,
                                                            bool conversionRun)
{
    CDlgOutput* window = CDlgOutput::Open(run, conversionRun, this, m_pMainWindow.data());
    if (window == nullptr) {
        return nullptr;
    }
    return std::make_shared<OutputWindowSink>(window);
}

void WindowHost::EnableStartButtons(bool enable)
{
    for (const QPointer<QWidget>& button : m_startButtons) {
        if (button != nullptr) {
            button->setEnabled(enable);
        }
    }
}

void WindowHost::SetStatusBarText(const QString& text)
{
    if (m_statusBar) {
        m_statusBar(text);
    }
}

SlotRect WindowHost::NormalWindowRect() const
{
    if (m_pMainWindow == nullptr) {
        return SlotRect{};
    }
    const QRect rect = m_pMainWindow->window()->normalGeometry();
    return SlotRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

void WindowHost::PlayEndSound(int resourceId)
{
    m_sounds.Play(resourceId);
}

void WindowHost::OutputPathChanged(InputRows& list, int row)
{
    if (m_outputPath) {
        m_outputPath(list, row);
    }
}

void WindowHost::BatchEnded()
{
    // The scheduler waits for this call to return; the handler runs after it, so that it may start the
    // next batch.
    if (m_batchEnded) {
        platform::PostToUiThread(m_batchEnded);
    }
}

void WindowHost::RowStatusChanged(InputRows& list, int row)
{
    if (m_rowStatus) {
        m_rowStatus(list, row);
    }
}
