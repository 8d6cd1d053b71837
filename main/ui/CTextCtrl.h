// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CSubclassedCtrl.h"
#include "common/ui/LineWidthGauge.h"
#include "common/ui/ScrollInfo.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QMutex>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <span>
#include <vector>

class QScrollBar;

// A read-only line view that only grows: it keeps every line it is given and draws the visible ones itself
// with its font, scrolling by lines vertically and by pixels horizontally with its own two scroll bars,
// the mouse wheel and the keys Page Up, Page Down, Home, End, Up and Down. It has no selection.
//
// AppendLine, Clear and ScrollToEnd may be called from any thread; from other threads the update is queued
// to the UI thread. Every line is shown and the view follows its end as lines arrive, but a flood of lines
// repaints at most once per display frame (16 ms): the first change after a quiet frame repaints at once,
// the changes that follow within the frame are painted together at its end, the last line always included.
// The ranges (GetVerticalInfo, GetHorizontalInfo) follow every change at once; the bars and the painting
// follow with the frame. Scrolling by the user and Clear repaint at once.
class CTextCtrl : public QWidget, public CSubclassedCtrl
{
    Q_OBJECT

public:
    // The area that shows the lines; it paints through its CTextCtrl.
    class CTextCtrlIntern : public QWidget
    {
    public:
        explicit CTextCtrlIntern(CTextCtrl* pOwner);

    protected:
        void paintEvent(QPaintEvent* pEvent) override;

    private:
        CTextCtrl* m_pOwner;
    };

    static constexpr int IDC_HSCROLL = 100;
    static constexpr int IDC_VSCROLL = 101;
    static constexpr int IDC_TEXTAREA = 200;
    static constexpr int kLeftMargin = 2;
    // The shortest time between two repaints caused by new lines: one display frame.
    static constexpr int kFrameMs = 16;

    explicit CTextCtrl(QWidget* parent = nullptr);
    ~CTextCtrl() override;

    // Taking the place of a template's control: its text goes, its font is copied for the lines.
    void PreSubclassWindow() override;

    void AppendLine(const QString& text);
    // Several lines at once, moved away from lines: one lock and one update for all of them.
    void AppendLines(std::span<QString> lines);
    void Clear();
    // Shows the last page of lines.
    void ScrollToEnd();

    // What the view holds and shows.
    int GetLineCount() const;
    QString GetLine(int nIndex) const;
    int GetWidestLine() const;
    int GetLineHeight() const;
    const ui::ScrollInfo& GetVerticalInfo() const { return m_vert; }
    const ui::ScrollInfo& GetHorizontalInfo() const { return m_horz; }
    QScrollBar* GetHorizontalBar() const { return m_pHScroll; }
    QScrollBar* GetVerticalBar() const { return m_pVScroll; }
    QWidget* GetTextArea() const { return m_pArea; }
    // How many lines the last painting drew.
    int GetPaintedLineCount() const { return m_nPaintedLines; }
    // A change waits for the end of the frame (or for the UI thread) to be painted.
    bool IsRefreshPending() const { return m_frameTimer.isActive() || m_bRefreshQueued.load(); }

    // Scrolling as the bars, keys and wheel do it.
    void OnVScroll(ui::ScrollCode code, int nTrackPos = 0);
    void OnHScroll(ui::ScrollCode code, int nTrackPos = 0);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Layout();
    void UpdateRanges();
    void ApplyBars();
    void UpdateScrollBars();
    void Refresh();
    void ScheduleRefresh();
    void RefreshNow();
    void PaintLines(QWidget* pArea);
    void Scroll(QScrollBar* pBar, ui::ScrollInfo& info, int nPos);
    void OnBarAction(QScrollBar* pBar, ui::ScrollInfo& info, int nAction);
    void OnBarValue(ui::ScrollInfo& info, int nValue);

    // Guards the lines, the widest width and the font used to measure them.
    mutable QMutex m_lock;
    QScrollBar* m_pHScroll;
    QScrollBar* m_pVScroll;
    CTextCtrlIntern* m_pArea;
    QFont m_font;
    QFontMetrics m_metrics;
    ui::LineWidthGauge m_gauge; // the widest line, measured only where it can change
    std::vector<QString> m_lines;
    int m_nWidestLine = 0;
    int m_nGeneration = 0; // counts clears, so that painting knows its laid-out lines are stale

    // The laid-out lines of the last painting, kept so that scrolling by a line lays out only the new one.
    struct LaidOutLine
    {
        int nIndex;
        QStaticText text;
    };
    std::vector<LaidOutLine> m_laidOut;
    int m_nLaidOutGeneration = -1;

    // Touched on the UI thread only.
    ui::ScrollInfo m_vert;
    ui::ScrollInfo m_horz;
    int m_nPaintedLines = 0;
    std::atomic<bool> m_bRefreshQueued{false};
    QTimer m_frameTimer;         // runs while changes wait for the end of the frame
    QElapsedTimer m_lastRefresh; // since the last repaint caused by a change
};
