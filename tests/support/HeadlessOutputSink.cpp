#include "tests/support/HeadlessOutputSink.h"

#include "main/engine/run/ConversionHost.h"

HeadlessOutputSink::HeadlessOutputSink(ConversionHost& owner, const std::shared_ptr<THREAD_PARAM>& run,
                                       bool conversionRun)
    : m_owner(owner), m_pRun(run), m_pList(run->pList), m_nRow(run->nRow), m_bRunFinished(conversionRun ? 0 : 1),
      m_rcOpenedAt(run->rcSlot), m_parser(this, [this](int percent) {
          m_percentages.append(percent);
          m_owner.ShowProgress(m_pList, m_nRow, percent);
      })
{
    m_parser.SetOwnPaths(RunOwnPaths(*run));
}

int HeadlessOutputSink::OnOutputText(QStringView text)
{
    return m_bOpen ? m_parser.OnOutputText(text) : 0;
}

int HeadlessOutputSink::OnEndOfOutput()
{
    if (!m_bOpen) {
        return 0;
    }
    m_bRunFinished = 1;
    return m_parser.OnEndOfOutput();
}

void HeadlessOutputSink::CloseByUser()
{
    m_pRun.reset();
    Destroy();
}

void HeadlessOutputSink::Destroy()
{
    if (!m_bOpen) {
        return;
    }
    m_bOpen = false;
    if (const std::shared_ptr<THREAD_PARAM> run = m_pRun.lock()) {
        // A window-less window never moves: it leaves the place where it opened.
        run->rcSlot = m_rcOpenedAt;
    }
    if (m_onClosed) {
        m_onClosed();
    }
}
