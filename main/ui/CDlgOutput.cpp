// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CDlgOutput.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/ui/CDataExchange.h"
#include "resources/MainIds.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {

// The text view keeps this distance from every edge of the window.
constexpr int kTextMargin = 5;
// A window without a slot rectangle opens this far right and down of where a dialog would open.
constexpr QPoint kDefaultOffset{100, 50};

} // namespace

CDlgOutput* CDlgOutput::Open(const std::shared_ptr<THREAD_PARAM>& run, bool conversionRun, QWidget* pParentWnd)
{
    if (!run) {
        return nullptr;
    }
    auto* window = new CDlgOutput(run, conversionRun, pParentWnd);
    window->m_bOnDemand = !run->bOpenWindow;
    if (!window->Create(pParentWnd)) {
        delete window;
        return nullptr;
    }
    return window;
}

CDlgOutput* CDlgOutput::OpenKept(const QString& title, const QStringList& lines, QWidget* pParentWnd)
{
    auto run = std::make_shared<THREAD_PARAM>();
    run->command.csTitle = title;
    CDlgOutput* window = Open(run, false, pParentWnd);
    if (window != nullptr) {
        window->setWindowTitle(title);
        for (const QString& line : lines) {
            window->m_text.AppendLine(line);
        }
        window->m_text.ScrollToEnd();
    }
    return window;
}

void CDlgOutput::Reveal()
{
    show();
    raise();
    activateWindow();
}

CDlgOutput::CDlgOutput(const std::shared_ptr<THREAD_PARAM>& run, bool conversionRun, QWidget* pParentWnd)
    : CDialog(IDD_OUTPUT, pParentWnd), m_pRun(run), m_bRunFinished(conversionRun ? 0 : 1),
      m_bConversionRun(conversionRun)
{}

bool CDlgOutput::OnInitDialog()
{
    CDialog::OnInitDialog();
    SlotRect slot;
    if (const std::shared_ptr<THREAD_PARAM> run = m_pRun.lock()) {
        slot = run->rcSlot;
    }
    // Behind a modal window this one could neither be read nor closed. A batch's windows stay modeless, so
    // that they never hold up a dialog the user opens meanwhile.
    if (!m_bConversionRun && QApplication::activeModalWidget() != nullptr) {
        setWindowModality(Qt::ApplicationModal);
    }
    PlaceWindow(slot);
    FitTextCtrl();
    return true;
}

void CDlgOutput::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXTCTRL, m_text);
}

void CDlgOutput::PlaceWindow(const SlotRect& slot)
{
    if (slot.IsEmpty()) {
        // Where a dialog opens (over the middle of its parent, else of the screen), then aside, so that the
        // main window's list stays in sight.
        QRect area;
        if (QWidget* parent = parentWidget(); parent != nullptr && parent->isVisible()) {
            area = parent->frameGeometry();
        } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
            area = screen->availableGeometry();
        }
        move(area.center() - QPoint(width() / 2, height() / 2) + kDefaultOffset);
    } else {
        setGeometry(slot.left, slot.top, slot.right - slot.left, slot.bottom - slot.top);
    }
    if (!m_bOnDemand) {
        show();
    }
}

void CDlgOutput::FitTextCtrl()
{
    if (GetDlgItem(IDC_TEXTCTRL) == &m_text) {
        m_text.setGeometry(GetClientRect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin));
    }
}

void CDlgOutput::OnSize(int cx, int cy)
{
    CDialog::OnSize(cx, cy);
    FitTextCtrl();
}

void CDlgOutput::OnOutputEnded()
{
    if (!IsOpen()) {
        return;
    }
    m_bRunFinished = 1;
    if (m_bOnDemand && !isVisible()) {
        // Nobody looks: the window goes once the runner is done with it, and only its text is kept.
        PostCloseRequest();
    }
}

void CDlgOutput::OnOK()
{
    // Enter closes at once, without a question, and keeps the link: the slot learns where the window was.
    DestroyWindow();
}

void CDlgOutput::OnCancel()
{
    // A window closed by the user leaves no rectangle behind, whatever the answer.
    m_pRun.reset();
    if (m_bRunFinished != 0) {
        PostCloseRequest();
        return;
    }
    platform::MessageBoxRequest question;
    question.text = platform::LoadString(IDS_ASK_ABORT_RUN);
    question.buttons = platform::MsgButtons::YesNo;
    question.icon = platform::MsgIcon::Question;
    question.defaultAnswer = platform::IDNO;
    // While the question is open the window stays: a close request arriving meanwhile waits for the answer,
    // so that the window is never deleted under this call.
    m_bAsking = true;
    QPointer<CDlgOutput> self(this);
    const int answer = platform::ShowMessageBox(question);
    if (self == nullptr) {
        return;
    }
    m_bAsking = false;
    if (answer == platform::IDYES || m_bCloseAfterQuestion) {
        PostCloseRequest();
    }
}

void CDlgOutput::AbortRun()
{
    if (m_bRunFinished != 0 || m_bClosed) {
        return;
    }
    m_pRun.reset();
    PostCloseRequest();
}

void CDlgOutput::PostCloseRequest()
{
    QMetaObject::invokeMethod(this, &CDlgOutput::OnCloseRequest, Qt::QueuedConnection);
}

void CDlgOutput::OnCloseRequest()
{
    if (m_bAsking) {
        m_bCloseAfterQuestion = true;
        return;
    }
    DestroyWindow();
}

void CDlgOutput::OnDestroy()
{
    m_bClosed = true;
    if (m_onGone) {
        QStringList lines;
        lines.reserve(m_text.GetLineCount());
        for (int line = 0; line < m_text.GetLineCount(); ++line) {
            lines.append(m_text.GetLine(line));
        }
        m_onGone(lines);
        m_onGone = nullptr;
    }
    if (const std::shared_ptr<THREAD_PARAM> run = m_pRun.lock()) {
        // The restored rectangle, also when the window is minimised or maximised now.
        const QRect rect = normalGeometry();
        run->rcSlot = SlotRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    }
    m_pRun.reset();
    CDialog::OnDestroy();
}

void CDlgOutput::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    deleteLater();
}
