// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CTextCtrl.h"

#include "common/platform/UiThread.h"
#include "common/ui/DialogControls.h"
#include "common/ui/TabExpansion.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Translates a scroll bar action into the view's own scroll code, so bar clicks follow the same
// rules as keys; anything unlisted becomes EndScroll.
ui::ScrollCode CodeForSliderAction(int nAction)
{
    switch (nAction) {
    case QAbstractSlider::SliderSingleStepSub:
        return ui::ScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return ui::ScrollCode::LineDown;
    case QAbstractSlider::SliderPageStepSub:
        return ui::ScrollCode::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ui::ScrollCode::PageDown;
    case QAbstractSlider::SliderToMinimum:
        return ui::ScrollCode::Top;
    case QAbstractSlider::SliderToMaximum:
        return ui::ScrollCode::Bottom;
    case QAbstractSlider::SliderMove:
        return ui::ScrollCode::ThumbTrack;
    default:
        return ui::ScrollCode::EndScroll;
    }
}

// Shows a bar's state; a bar with nothing to scroll stays visible but disabled.
void ApplyToBar(QScrollBar* pBar, const ui::ScrollInfo& info)
{
    // Blocked, so that setting the value does not emit valueChanged and trigger another repaint
    // through OnBarValue.
    const QSignalBlocker blocker(pBar);
    pBar->setRange(info.Min(), info.Limit());
    // An area lower than one line yields a page of 0; the bar gets at least 1.
    pBar->setPageStep(std::max(info.Page(), 1));
    pBar->setSingleStep(1);
    pBar->setValue(info.Pos());
    pBar->setEnabled(info.CanScroll());
}

} // namespace

CTextCtrl::CTextCtrlIntern::CTextCtrlIntern(CTextCtrl* pOwner) : QWidget(pOwner), m_pOwner(pOwner)
{
    // Clicks and the wheel go through to the view, which takes the focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // PaintLines fills the whole area itself, so Qt does not need to clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CTextCtrl::CTextCtrlIntern::paintEvent(QPaintEvent*)
{
    // The owner paints, because it holds the lines, the font and the lock.
    m_pOwner->PaintLines(this);
}

CTextCtrl::CTextCtrl(QWidget* parent)
    : QWidget(parent), m_pHScroll(new QScrollBar(Qt::Horizontal, this)), m_pVScroll(new QScrollBar(Qt::Vertical, this)),
      m_pArea(new CTextCtrlIntern(this)), m_font(font()), m_metrics(m_font), m_gauge(m_font)
{
    // The ids let dialog code find the bars and the area by id.
    ui::SetDlgCtrlID(m_pHScroll, IDC_HSCROLL);
    ui::SetDlgCtrlID(m_pVScroll, IDC_VSCROLL);
    ui::SetDlgCtrlID(m_pArea, IDC_TEXTAREA);
    m_pArea->setFont(m_font);
    // Only the view takes focus: the bars refuse it, so keys stay with keyPressEvent, and their
    // wheel events are redirected through eventFilter.
    setFocusPolicy(Qt::ClickFocus);
    for (QScrollBar* bar : {m_pHScroll, m_pVScroll}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->installEventFilter(this);
    }
    // actionTriggered comes before the bar applies its new position, so OnBarAction can set the
    // position first; the later valueChanged then repaints.
    connect(m_pVScroll, &QAbstractSlider::actionTriggered, this,
            [this](int nAction) { OnBarAction(m_pVScroll, m_vert, nAction); });
    connect(m_pHScroll, &QAbstractSlider::actionTriggered, this,
            [this](int nAction) { OnBarAction(m_pHScroll, m_horz, nAction); });
    connect(m_pVScroll, &QAbstractSlider::valueChanged, this, [this](int nValue) { OnBarValue(m_vert, nValue); });
    connect(m_pHScroll, &QAbstractSlider::valueChanged, this, [this](int nValue) { OnBarValue(m_horz, nValue); });
    // A single-shot timer limits repaints to one per kFrameMs; ScheduleRefresh starts it for
    // whatever remains of a frame.
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &CTextCtrl::RefreshNow);
    Layout();
}

CTextCtrl::~CTextCtrl() = default;

void CTextCtrl::PreSubclassWindow()
{
    // The font is taken again under the lock, and the generation is bumped so that lines laid out
    // with the old font are dropped at the next painting.
    ui::SetWindowText(this, QString());
    {
        QMutexLocker lock(&m_lock);
        m_font = font();
        m_metrics = QFontMetrics(m_font);
        m_gauge = ui::LineWidthGauge(m_font);
        ++m_nGeneration;
    }
    m_pArea->setFont(m_font);
    Clear();
    Layout();
}

void CTextCtrl::AppendLine(const QString& text)
{
    // A copy, because AppendLines expands tabs in place and moves the strings out.
    QString line = text;
    AppendLines(std::span<QString>(&line, 1));
}

// Callable from any thread: only lock-guarded data changes here, and Refresh hands the widget work
// to the UI thread. The caller's strings are left moved-from.
void CTextCtrl::AppendLines(std::span<QString> lines)
{
    if (lines.empty()) {
        return;
    }
    {
        QMutexLocker lock(&m_lock);
        for (QString& line : lines) {
            if (line.contains(u'\t')) {
                line = ui::ExpandTabs(line);
            }
            // The horizontal range only needs the widest line so far: a line that cannot be wider goes
            // unmeasured.
            m_nWidestLine = m_gauge.Add(line);
            m_lines.push_back(std::move(line));
        }
    }
    Refresh();
}

void CTextCtrl::Clear()
{
    {
        QMutexLocker lock(&m_lock);
        // Swapping with an empty vector also frees the capacity, which clear would keep.
        std::vector<QString>().swap(m_lines);
        m_nWidestLine = 0;
        m_gauge.Reset();
        ++m_nGeneration;
    }
    // On the UI thread the empty area shows at once, bypassing the frame limit; other threads
    // queue the update.
    if (platform::IsUiThread()) {
        RefreshNow();
    } else {
        Refresh();
    }
}

void CTextCtrl::ScrollToEnd()
{
    // A call from another thread posts itself to the UI thread and returns at once.
    if (!platform::IsUiThread()) {
        QMetaObject::invokeMethod(this, &CTextCtrl::ScrollToEnd, Qt::QueuedConnection);
        return;
    }
    // The ranges are brought up to date first, so Limit takes in the lines appended since the last
    // refresh.
    UpdateRanges();
    m_vert.SetPos(m_vert.Limit());
    ScheduleRefresh();
}

int CTextCtrl::GetLineCount() const
{
    QMutexLocker lock(&m_lock);
    return static_cast<int>(m_lines.size());
}

QString CTextCtrl::GetLine(int nIndex) const
{
    QMutexLocker lock(&m_lock);
    // An index out of range gives an empty string.
    return nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_lines.size() ? m_lines[nIndex] : QString();
}

int CTextCtrl::GetWidestLine() const
{
    QMutexLocker lock(&m_lock);
    return m_nWidestLine;
}

int CTextCtrl::GetLineHeight() const
{
    QMutexLocker lock(&m_lock);
    // At least 1, so that dividing by the line height never divides by zero.
    return std::max(m_metrics.height(), 1);
}

void CTextCtrl::Refresh()
{
    if (platform::IsUiThread()) {
        ScheduleRefresh();
        return;
    }
    // Other threads never touch the widgets; one queued update catches up with all lines added meanwhile.
    if (!m_bRefreshQueued.exchange(true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_bRefreshQueued = false;
                ScheduleRefresh();
            },
            Qt::QueuedConnection);
    }
}

void CTextCtrl::ScheduleRefresh()
{
    // The ranges are updated on every call, even when the repaint waits for the timer.
    UpdateRanges();
    if (m_frameTimer.isActive()) {
        return; // the frame's repaint takes this change along
    }
    // An invalid timer means no refresh yet, which counts as a full frame ago and paints at once.
    // Otherwise, with 5 ms elapsed, the timer waits kFrameMs minus 5.
    const qint64 sinceLast = m_lastRefresh.isValid() ? m_lastRefresh.elapsed() : kFrameMs;
    if (sinceLast >= kFrameMs) {
        RefreshNow();
    } else {
        m_frameTimer.start(static_cast<int>(kFrameMs - sinceLast));
    }
}

void CTextCtrl::RefreshNow()
{
    // Stopped so that a pending frame does not repaint the same state a second time.
    m_frameTimer.stop();
    UpdateScrollBars();
    // repaint draws synchronously, before the time of this refresh is taken.
    m_pArea->repaint();
    m_lastRefresh.start();
}

void CTextCtrl::UpdateRanges()
{
    int lineCount = 0;
    int widest = 0;
    int lineHeight = 1;
    {
        QMutexLocker lock(&m_lock);
        lineCount = static_cast<int>(m_lines.size());
        widest = m_nWidestLine;
        lineHeight = std::max(m_metrics.height(), 1);
    }
    // The page is the number of whole lines that fit: 100 lines in a 160 px area with 16 px lines
    // give the range 0 to 99 with a page of 10.
    m_vert.SetRange(0, lineCount - 1, m_pArea->height() / lineHeight);
    // Widths are in pixels; the page is the area's width without the left margin.
    m_horz.SetRange(0, widest - 1, m_pArea->width() - kLeftMargin);
    // With no lines the view returns to the left edge, so that text after a Clear starts
    // unscrolled.
    if (lineCount == 0) {
        m_horz.SetPos(0);
    }
}

void CTextCtrl::ApplyBars()
{
    ApplyToBar(m_pVScroll, m_vert);
    ApplyToBar(m_pHScroll, m_horz);
}

void CTextCtrl::UpdateScrollBars()
{
    UpdateRanges();
    ApplyBars();
}

void CTextCtrl::Layout()
{
    // The bars take the bottom and right strips, as thick as the style's scroll bar; the area
    // takes the rest, and the corner square stays uncovered. Sizes are clamped to 0 for a widget
    // smaller than a bar.
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int width = std::max(this->width() - extent, 0);
    const int height = std::max(this->height() - extent, 0);
    m_pHScroll->setGeometry(0, height, width, extent);
    m_pVScroll->setGeometry(width, 0, extent, height);
    m_pArea->setGeometry(0, 0, width, height);
    UpdateScrollBars();
    m_pArea->update();
}

void CTextCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    Layout();
}

void CTextCtrl::PaintLines(QWidget* pArea)
{
    QPainter painter(pArea);
    // The area shows the dialog's background; it fills it itself so that no window behind it is painted.
    painter.fillRect(pArea->rect(), palette().color(QPalette::Window));
    // The lock is held for the whole painting, because other threads may append lines meanwhile.
    QMutexLocker lock(&m_lock);
    painter.setFont(m_font);
    painter.setPen(palette().color(QPalette::WindowText));
    // A new generation (font change or Clear) invalidates every cached layout.
    if (m_nLaidOutGeneration != m_nGeneration) {
        m_laidOut.clear();
        m_nLaidOutGeneration = m_nGeneration;
    }
    const int lineHeight = std::max(m_metrics.height(), 1);
    // Only whole lines count: a 50 px area with 16 px lines draws 3 lines, and the remaining 2 px
    // stay blank.
    const int visible = pArea->height() / lineHeight;
    const int count = static_cast<int>(m_lines.size());
    // The horizontal position shifts every line left by that many pixels.
    const int x = kLeftMargin - m_horz.Pos();
    int y = 0;
    std::vector<LaidOutLine> laidOut;
    laidOut.reserve(static_cast<std::size_t>(std::max(visible, 1)));
    // At least the first line, even in an area lower than one line.
    for (int index = m_vert.Pos();
         index >= 0 && index < count && (laidOut.empty() || laidOut.size() < static_cast<std::size_t>(visible));
         ++index) {
        // Lines never change once added: a line laid out for the last painting is drawn as it was.
        const auto old = std::find_if(m_laidOut.begin(), m_laidOut.end(),
                                      [index](const LaidOutLine& line) { return line.nIndex == index; });
        if (old != m_laidOut.end()) {
            // Moved out of the old cache; lines that scrolled out of view are dropped when the
            // cache is replaced below.
            laidOut.push_back(std::move(*old));
        } else {
            QStaticText text(m_lines[index]);
            text.setTextFormat(Qt::PlainText);
            // Prepared with the font, so the layout is computed once and reused by later
            // paintings.
            text.prepare(QTransform(), m_font);
            laidOut.push_back(LaidOutLine{index, std::move(text)});
        }
        painter.drawStaticText(x, y, laidOut.back().text);
        y += lineHeight;
    }
    m_nPaintedLines = static_cast<int>(laidOut.size());
    m_laidOut = std::move(laidOut);
}

void CTextCtrl::Scroll(QScrollBar* pBar, ui::ScrollInfo& info, int nPos)
{
    // The bar is set under a signal blocker, so only this one repaint follows.
    info.SetPos(nPos);
    ApplyToBar(pBar, info);
    m_pArea->repaint();
}

void CTextCtrl::OnVScroll(ui::ScrollCode code, int nTrackPos)
{
    // The view's scroll rule turns the code into a position.
    Scroll(m_pVScroll, m_vert, m_vert.PositionFor(code, nTrackPos));
}

void CTextCtrl::OnHScroll(ui::ScrollCode code, int nTrackPos)
{
    Scroll(m_pHScroll, m_horz, m_horz.PositionFor(code, nTrackPos));
}

void CTextCtrl::OnBarAction(QScrollBar* pBar, ui::ScrollInfo& info, int nAction)
{
    // The bar has moved its slider its own way already; the view's rule decides where it ends up.
    const int nPos = info.PositionFor(CodeForSliderAction(nAction), pBar->sliderPosition());
    // Qt applies the slider position as the bar's value after this signal, so setting it here
    // makes the view's rule decide; valueChanged then repaints.
    info.SetPos(nPos);
    pBar->setSliderPosition(nPos);
}

void CTextCtrl::OnBarValue(ui::ScrollInfo& info, int nValue)
{
    // Reached by a dragged thumb and after OnBarAction; the view's position follows the bar's.
    info.SetPos(nValue);
    m_pArea->repaint();
}

void CTextCtrl::wheelEvent(QWheelEvent* pEvent)
{
    // Shift or Ctrl turns the wheel sideways.
    const bool horizontal = (pEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    QPoint delta = pEvent->angleDelta();
    // Devices that report only pixels give no angle delta.
    if (delta.isNull()) {
        delta = pEvent->pixelDelta();
    }
    // Some desktops turn a wheel with Shift into a sideways wheel. A sideways wheel without a modifier, and
    // an event that reports no movement at all (a touchpad gesture beginning or ending), scroll nothing.
    int distance = delta.y();
    if (distance == 0 && (!horizontal || delta.x() == 0)) {
        pEvent->ignore();
        return;
    }
    if (distance == 0) {
        // Only reached sideways: a sideways-only wheel with a modifier scrolls horizontally.
        distance = delta.x();
    }
    if (horizontal) {
        Scroll(m_pHScroll, m_horz, m_horz.PositionForWheel(distance));
    } else {
        Scroll(m_pVScroll, m_vert, m_vert.PositionForWheel(distance));
    }
    pEvent->accept();
}

void CTextCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    // Scroll keys move vertically; other keys, such as Tab, go to the base, so that focus handling
    // still works.
    const std::optional<ui::ScrollCode> code = ui::ScrollCodeForKey(pEvent->key());
    if (!code) {
        QWidget::keyPressEvent(pEvent);
        return;
    }
    OnVScroll(*code);
    pEvent->accept();
}

void CTextCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        // Focus is set here because the area passes clicks through to this widget.
        setFocus(Qt::MouseFocusReason);
        activateWindow();
    }
    QWidget::mousePressEvent(pEvent);
}

bool CTextCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The wheel over a bar follows the view's rule, not the bar's.
    if (pEvent->type() == QEvent::Wheel && (pWatched == m_pHScroll || pWatched == m_pVScroll)) {
        // Handled as the view's own wheel event; returning true keeps the bar from scrolling by
        // its own rule as well.
        wheelEvent(static_cast<QWheelEvent*>(pEvent));
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}
