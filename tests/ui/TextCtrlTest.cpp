// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scrolling line view and its scroll arithmetic.
#include "tests/ui/UiTestResources.h"

#include "common/ui/CDataExchange.h"
#include "common/ui/CDialog.h"
#include "common/ui/DialogControls.h"
#include "common/ui/ScrollInfo.h"
#include "main/ui/CTextCtrl.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <atomic>
#include <thread>

namespace {

using ui::ScrollCode;

// Each case starts from a fresh object whose range 0 to 29 with a page of 10 gives a limit of 30 -
// 10 = 20. Line codes move by one and page codes by the page of 10, and both are clamped to 0 to
// 20. Thumb codes take the track value, also clamped, and EndScroll keeps the position.
TEST(ScrollInfo, EveryScrollCodeMovesAsTabled)
{
    // 30 lines, 10 visible: positions 0 to 20.
    struct Case
    {
        int pos;
        ScrollCode code;
        int track;
        int expected;
    };
    // Traced clamping: PageUp from 4 gives 4 - 10 = -6, which becomes 0. PageDown from 15 gives
    // 25, which becomes 20. A thumb track to 99 stops at the limit of 20.
    const Case cases[] = {
        {5, ScrollCode::LineUp, 0, 4},       {0, ScrollCode::LineUp, 0, 0},
        {5, ScrollCode::LineDown, 0, 6},     {20, ScrollCode::LineDown, 0, 20},
        {15, ScrollCode::PageUp, 0, 5},      {4, ScrollCode::PageUp, 0, 0},
        {0, ScrollCode::PageUp, 0, 0},       {5, ScrollCode::PageDown, 0, 15},
        {15, ScrollCode::PageDown, 0, 20},   {20, ScrollCode::PageDown, 0, 20},
        {7, ScrollCode::Top, 0, 0},          {7, ScrollCode::Bottom, 0, 20},
        {7, ScrollCode::ThumbTrack, 12, 12}, {7, ScrollCode::ThumbPosition, 19, 19},
        {7, ScrollCode::ThumbTrack, 99, 20}, {7, ScrollCode::EndScroll, 0, 7},
    };
    for (const Case& c : cases) {
        ui::ScrollInfo info;
        // The range is set before the position, so every starting position, at most 20, already
        // lies inside the limit.
        info.SetRange(0, 29, 10);
        info.SetPos(c.pos);
        EXPECT_EQ(info.PositionFor(c.code, c.track), c.expected)
            << "from " << c.pos << " code " << static_cast<int>(c.code);
    }
}

// The limit is the highest position whose page still ends within the range: max - page + 1, never
// below 0. A page larger than the line count is cut to max + 1. A page of 0 still lets the
// position reach max itself. The view can scroll only while the limit is above 0.
TEST(ScrollInfo, RangePageAndLimit)
{
    struct Case
    {
        int max;
        int page;
        int limit;
        int keptPage;
        bool canScroll;
    };
    // Worked: 29 - 10 + 1 = 20, 9 - 10 + 1 = 0 and 499 - 398 + 1 = 102. With max 4 there are five
    // lines, so the page shrinks from 10 to 5.
    const Case cases[] = {
        {29, 10, 20, 10, true},     // 30 lines, 10 fit
        {9, 10, 0, 10, false},      // exactly as many as fit
        {4, 10, 0, 5, false},       // fewer than fit: the page is cut to the range
        {-1, 10, 0, 0, false},      // no lines at all
        {29, 0, 29, 0, true},       // an area lower than one line still reaches the last line
        {499, 398, 102, 398, true}, // pixels: a 500 pixel line in 398 pixels
    };
    for (const Case& c : cases) {
        ui::ScrollInfo info;
        info.SetPos(0);
        info.SetRange(0, c.max, c.page);
        EXPECT_EQ(info.Limit(), c.limit) << c.max << "/" << c.page;
        EXPECT_EQ(info.Page(), c.keptPage) << c.max << "/" << c.page;
        EXPECT_EQ(info.CanScroll(), c.canScroll) << c.max << "/" << c.page;
    }
    // Starting from range 0 to 99, page 10, limit 90 and position 80. The range then narrows to 0
    // to 49 with limit 40, so position 80 is pulled back to 40.
    ui::ScrollInfo shrinking;
    shrinking.SetRange(0, 99, 10);
    shrinking.SetPos(80);
    shrinking.SetRange(0, 49, 10);
    EXPECT_EQ(shrinking.Pos(), 40) << "a smaller range moves the position into it";
}

// The size of the wheel distance is ignored and only its sign counts. A negative distance moves
// one position down and a positive one moves one up, and both are clamped to 0 to 20.
TEST(ScrollInfo, WheelMovesOneStepWhateverTheDistance)
{
    ui::ScrollInfo info;
    info.SetRange(0, 29, 10);
    info.SetPos(5);
    // At this level a distance of 0 moves down like a negative one. The view drops wheel events
    // without movement before this arithmetic runs, as the wheel test of the view shows.
    for (const int distance : {-1, -8, -120, -960, 0}) {
        EXPECT_EQ(info.PositionForWheel(distance), 6) << distance;
    }
    for (const int distance : {1, 8, 120, 960}) {
        EXPECT_EQ(info.PositionForWheel(distance), 4) << distance;
    }
    info.SetPos(0);
    EXPECT_EQ(info.PositionForWheel(120), 0);
    info.SetPos(20);
    EXPECT_EQ(info.PositionForWheel(-120), 20);
}

// Only vertical keys map to a scroll code. Left and letters give no code, so the view lets them
// pass.
TEST(ScrollInfo, KeysThatScroll)
{
    EXPECT_EQ(ui::ScrollCodeForKey(Qt::Key_PageUp), ScrollCode::PageUp);
    EXPECT_EQ(ui::ScrollCodeForKey(Qt::Key_PageDown), ScrollCode::PageDown);
    EXPECT_EQ(ui::ScrollCodeForKey(Qt::Key_End), ScrollCode::Bottom);
    EXPECT_EQ(ui::ScrollCodeForKey(Qt::Key_Home), ScrollCode::Top);
    EXPECT_EQ(ui::ScrollCodeForKey(Qt::Key_Up), ScrollCode::LineUp);
    EXPECT_EQ(ui::ScrollCodeForKey(Qt::Key_Down), ScrollCode::LineDown);
    EXPECT_EQ(ui::ScrollCodeForKey(Qt::Key_Left), std::nullopt);
    EXPECT_EQ(ui::ScrollCodeForKey(Qt::Key_A), std::nullopt);
}

// A shown view whose text area holds exactly ten lines.
class TextCtrlTest : public ::testing::Test
{
protected:
    // The scroll bars stay shown even when disabled, so one bar extent is added to each side. That
    // leaves the text area exactly 400 pixels wide and ten lines high, which the assertion below
    // confirms.
    void SetUp() override
    {
        m_parent.resize(500, 400);
        m_view = new CTextCtrl(&m_parent);
        const int extent = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
        m_view->setGeometry(0, 0, 400 + extent, 10 * m_view->GetLineHeight() + extent);
        m_parent.show();
        // Geometry and painting are only real once the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
        ASSERT_EQ(m_view->GetTextArea()->size(), QSize(400, 10 * m_view->GetLineHeight()));
    }

    // Lines arriving together are painted at the end of the frame: wait for it.
    void WaitForFrame()
    {
        ASSERT_TRUE(QTest::qWaitFor([this]() { return !m_view->IsRefreshPending(); }, 1000));
    }

    // Lines are numbered from 0, so line i of the view reads "Zeile i".
    void AppendNumbered(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_view->AppendLine(QStringLiteral("Zeile %1").arg(i));
        }
    }

    // The event is delivered synchronously with no pixel delta and not inverted, so the scroll
    // positions can be read right after the call.
    void Wheel(QWidget* target, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF pos(5, 5);
        QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(target, &event);
    }

    // Widths are measured with the text area's font, the same font in which the view measures its
    // widest line.
    int Width(const QString& text) const { return QFontMetrics(m_view->GetTextArea()->font()).horizontalAdvance(text); }

    QWidget m_parent;
    CTextCtrl* m_view = nullptr;
};

// A tab advances to the next column that is a multiple of 8. From column 5 that means 3 blanks;
// from column 8 the stop is 16, which means 8 blanks.
TEST_F(TextCtrlTest, TabsExpandToMultiplesOfEight)
{
    struct Case
    {
        const char* appended;
        QString shown;
    };
    // In "ab\tcd\tef" the first tab goes from column 2 to 8 and the second from 10 to 16, six
    // blanks each. "Größe" counts as five columns.
    const Case cases[] = {
        {"abcde\tX", QStringLiteral("abcde   X")},            // a tab at 5: 3 blanks
        {"abcdefgh\tX", QStringLiteral("abcdefgh        X")}, // a tab at 8: 8 blanks
        {"a\tb", QStringLiteral("a       b")},                // 7 blanks
        {"\t\tx", QString(16, u' ') + u'x'},                  //
        {"ab\tcd\tef", QStringLiteral("ab      cd      ef")}, // counted after earlier expansions
        {"Größe\tß", QStringLiteral("Größe   ß")},            //
        {"ohne", QStringLiteral("ohne")},
    };
    // Each case appends exactly one line, so the index follows the order of the cases.
    int index = 0;
    for (const Case& c : cases) {
        m_view->AppendLine(QString::fromUtf8(c.appended));
        EXPECT_EQ(m_view->GetLine(index++), c.shown) << c.appended;
    }
    // The widest line is held in pixels of the expanded text, not in characters.
    int widest = 0;
    for (const Case& c : cases) {
        widest = std::max(widest, Width(c.shown));
    }
    EXPECT_EQ(m_view->GetWidestLine(), widest);
}

// An empty line has no width but still takes a row, so the vertical maximum becomes 0 rather than
// staying at -1.
TEST_F(TextCtrlTest, EmptyLineCountsAsALine)
{
    m_view->AppendLine(QString());
    EXPECT_EQ(m_view->GetLineCount(), 1);
    EXPECT_EQ(m_view->GetWidestLine(), 0);
    EXPECT_EQ(m_view->GetVerticalInfo().Max(), 0);
    m_view->AppendLine(QStringLiteral("x"));
    EXPECT_EQ(m_view->GetLineCount(), 2);
    EXPECT_EQ(m_view->GetVerticalInfo().Max(), 1);
}

// The vertical range counts lines: the maximum is lines - 1 and the page is the smaller of 10 and
// the line count. The bar is enabled only past ten lines.
TEST_F(TextCtrlTest, RangesFollowTheLines)
{
    struct Case
    {
        int lines;
        int verticalMax;
        int verticalPage;
        bool verticalEnabled;
    };
    const Case cases[] = {
        {0, -1, 0, false}, {1, 0, 1, false}, {10, 9, 10, false}, {11, 10, 10, true}, {40, 39, 10, true}};
    int added = 0;
    for (const Case& c : cases) {
        // Only the difference is appended, so the lines build up from one case to the next.
        AppendNumbered(c.lines - added);
        added = c.lines;
        // The range is checked before the frame and again after it, so both the immediate update
        // and the painted frame are covered.
        EXPECT_EQ(m_view->GetVerticalInfo().Max(), c.verticalMax) << "the range follows at once";
        WaitForFrame();
        EXPECT_EQ(m_view->GetVerticalInfo().Max(), c.verticalMax) << c.lines;
        EXPECT_EQ(m_view->GetVerticalInfo().Page(), c.verticalPage) << c.lines;
        EXPECT_EQ(m_view->GetVerticalBar()->isEnabled(), c.verticalEnabled) << c.lines;
        EXPECT_TRUE(m_view->GetVerticalBar()->isVisible()) << "the bar stays, disabled, when nothing scrolls";
        EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 0) << "appending does not scroll";
    }

    // Horizontal: pixels, the page is the area width less the left margin.
    const QString wide(80, u'W');
    m_view->AppendLine(wide);
    WaitForFrame();
    const ui::ScrollInfo& horizontal = m_view->GetHorizontalInfo();
    // Horizontally the range is in pixels. The maximum is the widest line's width - 1, and the bar
    // is enabled only when the line is wider than the page.
    EXPECT_EQ(horizontal.Max(), Width(wide) - 1);
    EXPECT_EQ(horizontal.Page(), 400 - CTextCtrl::kLeftMargin);
    EXPECT_EQ(m_view->GetHorizontalBar()->isEnabled(), Width(wide) > 398);
    EXPECT_EQ(m_view->GetHorizontalBar()->maximum(), horizontal.Limit());
    // There are 40 numbered lines plus the wide one, 41 in all, and with 10 visible the bar's
    // maximum is 31.
    EXPECT_EQ(m_view->GetVerticalBar()->maximum(), 41 - 10);
}

// For a view with ten visible lines the end position is the line count - 10, but never below 0.
// With 4 lines it stays at 0; with 25 lines it is 15.
TEST_F(TextCtrlTest, ScrollToEndShowsTheLastPage)
{
    AppendNumbered(4);
    m_view->ScrollToEnd();
    WaitForFrame();
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 0) << "fewer lines than fit";
    EXPECT_FALSE(m_view->GetVerticalBar()->isEnabled());
    EXPECT_EQ(m_view->GetPaintedLineCount(), 4);

    AppendNumbered(21);
    m_view->ScrollToEnd();
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 15) << "the position follows at once";
    WaitForFrame();
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 15);
    EXPECT_EQ(m_view->GetVerticalBar()->value(), 15);
    EXPECT_EQ(m_view->GetPaintedLineCount(), 10) << "only the visible lines are drawn";
}

TEST_F(TextCtrlTest, ClearEmptiesTheRangesUntilALineArrives)
{
    AppendNumbered(30);
    m_view->AppendLine(QString(100, u'M'));
    m_view->ScrollToEnd();
    // The horizontal position is first moved to its limit, so the check after Clear proves that
    // Clear reset it.
    m_view->OnHScroll(ScrollCode::Bottom);
    ASSERT_GT(m_view->GetHorizontalInfo().Pos(), 0);

    m_view->Clear();
    EXPECT_EQ(m_view->GetLineCount(), 0);
    EXPECT_EQ(m_view->GetWidestLine(), 0);
    // With no lines left the horizontal maximum returns to -1, the same value an empty range has
    // before any line arrives.
    EXPECT_EQ(m_view->GetHorizontalInfo().Max(), -1);
    EXPECT_EQ(m_view->GetHorizontalInfo().Pos(), 0);
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 0);
    EXPECT_FALSE(m_view->GetHorizontalBar()->isEnabled());
    EXPECT_FALSE(m_view->GetVerticalBar()->isEnabled());
    EXPECT_EQ(m_view->GetPaintedLineCount(), 0);

    m_view->AppendLine(QStringLiteral("neu"));
    // The first new line sets the horizontal range at once, without waiting for a frame.
    EXPECT_EQ(m_view->GetHorizontalInfo().Max(), Width(QStringLiteral("neu")) - 1);
}

TEST_F(TextCtrlTest, WheelMovesOneLineOrOnePixelPerEvent)
{
    AppendNumbered(30);
    m_view->AppendLine(QString(100, u'M'));
    struct Case
    {
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        int vertical;
        int horizontal;
    };
    // The cases run in sequence, so each expected value is the position after all the events
    // before it. Every effective event moves one line vertically or one pixel horizontally,
    // whatever its size.
    const Case cases[] = {
        {QPoint(0, -8), Qt::NoModifier, 1, 0},        // a small high-resolution step
        {QPoint(0, -120), Qt::NoModifier, 2, 0},      // a whole notch: still one line
        {QPoint(0, -960), Qt::NoModifier, 3, 0},      //
        {QPoint(0, 30), Qt::NoModifier, 2, 0},        // away from the user
        {QPoint(0, -120), Qt::ShiftModifier, 2, 1},   // Shift: one pixel sideways
        {QPoint(0, -120), Qt::ControlModifier, 2, 2}, // Ctrl as well
        {QPoint(-120, 0), Qt::ShiftModifier, 2, 3},   // a desktop that turned Shift+wheel sideways
        {QPoint(0, 120), Qt::ShiftModifier, 2, 2},    //
        {QPoint(-120, 0), Qt::NoModifier, 2, 2},      // a sideways wheel alone scrolls nothing
        {QPoint(0, 0), Qt::NoModifier, 2, 2},         // nor does an event without movement
    };
    for (const Case& c : cases) {
        Wheel(m_view, c.angle, c.modifiers);
        EXPECT_EQ(m_view->GetVerticalInfo().Pos(), c.vertical) << c.angle.x() << "," << c.angle.y();
        EXPECT_EQ(m_view->GetHorizontalInfo().Pos(), c.horizontal) << c.angle.x() << "," << c.angle.y();
    }
    // Over the scroll bar the same rule holds, not the bar's own three lines.
    Wheel(m_view->GetVerticalBar(), QPoint(0, -120));
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 3);
    EXPECT_EQ(m_view->GetVerticalBar()->value(), 3);
    m_view->OnVScroll(ScrollCode::Top);
    Wheel(m_view, QPoint(0, 120));
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 0) << "kept within the range";
}

// With 35 lines and 10 visible the limit is 25. PageDown from 1 gives 11, End gives 25, and Down
// at the end stays at 25.
TEST_F(TextCtrlTest, KeysScrollVertically)
{
    AppendNumbered(35);
    m_view->setFocus();
    struct Case
    {
        Qt::Key key;
        int expected;
    };
    const Case cases[] = {{Qt::Key_Down, 1},    {Qt::Key_PageDown, 11}, {Qt::Key_End, 25}, {Qt::Key_Down, 25},
                          {Qt::Key_PageUp, 15}, {Qt::Key_Up, 14},       {Qt::Key_Home, 0}, {Qt::Key_Up, 0}};
    for (const Case& c : cases) {
        QTest::keyClick(m_view, c.key);
        EXPECT_EQ(m_view->GetVerticalInfo().Pos(), c.expected) << c.key;
    }
    // The event is sent directly so its acceptance can be read afterwards. A key the view ignores
    // stays unaccepted, so the parent can handle it.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(m_view, &other);
    EXPECT_FALSE(other.isAccepted()) << "other keys pass on";
    EXPECT_EQ(m_view->GetHorizontalInfo().Pos(), 0);
}

TEST_F(TextCtrlTest, ScrollBarsScrollByTheSameRule)
{
    AppendNumbered(35);
    // The bar takes its range from the frame, so the test waits for the frame before driving the
    // bar.
    WaitForFrame();
    QScrollBar* bar = m_view->GetVerticalBar();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 1);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 11);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 25);
    bar->setSliderPosition(7);
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 7) << "dragging the thumb";
    EXPECT_EQ(m_view->GetPaintedLineCount(), 10);
}

TEST_F(TextCtrlTest, PaintingDrawsTheVisibleLinesAndAtLeastOne)
{
    AppendNumbered(25);
    // repaint() paints synchronously, so the painted line count is current on the next line. The
    // same is true after OnVScroll, since it is checked with no wait.
    m_view->GetTextArea()->repaint();
    EXPECT_EQ(m_view->GetPaintedLineCount(), 10);
    m_view->OnVScroll(ScrollCode::Bottom);
    EXPECT_EQ(m_view->GetPaintedLineCount(), 10);

    // An area lower than one line still shows the first line.
    const int extent = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    // The text area becomes half a line high, which gives a page of 0, yet the painting still
    // draws one line.
    m_view->resize(m_view->width(), extent + m_view->GetLineHeight() / 2);
    m_view->GetTextArea()->repaint();
    EXPECT_EQ(m_view->GetVerticalInfo().Page(), 0);
    EXPECT_EQ(m_view->GetPaintedLineCount(), 1);

    // The lines are really drawn: dark pixels on the first text row.
    m_view->resize(m_view->width(), extent + 10 * m_view->GetLineHeight());
    m_view->OnVScroll(ScrollCode::Top);
    const QImage image = m_view->GetTextArea()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < m_view->GetLineHeight(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts as dark when its gray value is below 100. More than ten of them on
            // the first text row show that glyphs were actually drawn.
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 10);
}

TEST_F(TextCtrlTest, AFloodOfLinesRepaintsOncePerFrameAndShowsTheLastLine)
{
    // The paintings of the text area, and the last line each one showed.
    class PaintCounter : public QObject
    {
    public:
        explicit PaintCounter(CTextCtrl* pView) : m_pView(pView) {}
        QList<int> lastShown;

    protected:
        // The filter runs the area's own painting first and then records which line was last on
        // screen, computed as position + painted lines - 1.
        bool eventFilter(QObject* pWatched, QEvent* pEvent) override
        {
            if (pEvent->type() == QEvent::Paint) {
                // After the painting has run.
                const bool handled = pWatched->event(pEvent);
                lastShown.append(m_pView->GetVerticalInfo().Pos() + m_pView->GetPaintedLineCount() - 1);
                // The painting's own result is returned, so an event that was handled is not
                // delivered to the area a second time.
                return handled;
            }
            return false;
        }

    private:
        CTextCtrl* m_pView;
    };
    PaintCounter counter(m_view);
    // Two frames pass with no painting, so the next appended line is painted at once and not held
    // back for a frame.
    QTest::qWait(2 * CTextCtrl::kFrameMs); // a quiet frame before the flood
    m_view->GetTextArea()->installEventFilter(&counter);

    // As the output window feeds it: lines, then the view moved to its end, without the event loop between.
    for (int i = 0; i < 2000; ++i) {
        m_view->AppendLine(QStringLiteral("Zeile %1").arg(i));
        m_view->ScrollToEnd();
    }
    // No event loop runs during the loop, so only the first line's immediate painting took place.
    // All later lines wait for the single frame.
    EXPECT_EQ(counter.lastShown.size(), 1) << "the first line at once, the rest with the frame";
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 2000 - 10) << "the position follows at once";
    WaitForFrame();
    ASSERT_EQ(counter.lastShown.size(), 2);
    EXPECT_EQ(counter.lastShown.last(), 1999) << "the frame's painting shows the last line";
    EXPECT_EQ(m_view->GetVerticalBar()->value(), 2000 - 10);
    m_view->GetTextArea()->removeEventFilter(&counter);
}

TEST_F(TextCtrlTest, ClickGivesTheFocus)
{
    QLineEdit other(&m_parent);
    other.move(0, 380);
    other.show();
    QApplication::setActiveWindow(&m_parent);
    other.setFocus();
    ASSERT_FALSE(m_view->hasFocus());
    QTest::mouseClick(m_view->GetTextArea(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_TRUE(m_view->hasFocus());
    EXPECT_EQ(m_view->GetVerticalBar()->focusPolicy(), Qt::NoFocus);
}

// A worker thread appends lines and clears the view while the main thread keeps painting and
// processing events. The clear after every 1000th line also fires after the last line, 2999, so
// the view ends empty.
TEST_F(TextCtrlTest, LinesAppendedFromAWorkerWhilePainting)
{
    constexpr int kLines = 3000;
    std::atomic<bool> done{false};
    std::thread worker([this, &done] {
        for (int i = 0; i < kLines; ++i) {
            m_view->AppendLine(QStringLiteral("frame=%1\tfps=25").arg(i));
            if (i % 1000 == 999) {
                m_view->Clear();
            }
        }
        m_view->ScrollToEnd();
        done = true;
    });
    // The view is repainted on every pass, so painting overlaps with the worker's changes for as
    // long as the worker runs.
    while (!done) {
        m_view->GetTextArea()->repaint();
        QCoreApplication::processEvents();
    }
    worker.join();
    QCoreApplication::processEvents();
    WaitForFrame();
    EXPECT_EQ(m_view->GetLineCount(), 0) << "the last thing the worker did was a Clear after line 3000";
    EXPECT_FALSE(m_view->GetVerticalBar()->isEnabled());

    std::thread second([this] {
        for (int i = 0; i < 50; ++i) {
            m_view->AppendLine(QStringLiteral("Zeile\t%1").arg(i));
        }
        m_view->ScrollToEnd();
    });
    // One processEvents call after the join delivers the queued updates, and afterwards 50 lines
    // with a page of 10 put the position at 40.
    second.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_view->GetLineCount(), 50);
    // "Zeile" takes five columns, so its tab adds 3 blanks to reach column 8.
    EXPECT_EQ(m_view->GetLine(49), QStringLiteral("Zeile   49"));
    EXPECT_EQ(m_view->GetVerticalInfo().Pos(), 40) << "the queued updates arrive in order";
}

class TextCtrlInDialogTest : public UiTest
{};

TEST_F(TextCtrlInDialogTest, TakesThePlaceOfThePlaceholder)
{
    class CHolderDlg : public CDialog
    {
    public:
        CHolderDlg() : CDialog(IDD_PANEL) {}
        CTextCtrl m_text;

    protected:
        // DDX_Control puts m_text in place of the template's placeholder with the id IDC_TEXTVIEW.
        // The checks below show it takes the placeholder's rectangle but not its text.
        void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TEXTVIEW, m_text); }
    };
    CHolderDlg dialog;
    QFont font = QApplication::font();
    // The font is enlarged so that it differs from the application font, which lets the checks
    // tell the dialog's font apart from the default.
    font.setPointSize(font.pointSize() + 3);
    dialog.setFont(font);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetDlgItem(IDC_TEXTVIEW), &dialog.m_text);
    EXPECT_EQ(ui::GetWindowText(&dialog.m_text), QString()) << "the placeholder's text is gone";
    // The view's geometry is the placeholder's rectangle in dialog units, mapped with the dialog's
    // own enlarged font.
    EXPECT_EQ(dialog.m_text.geometry(), dialog.MapDialogRect(QRect(7, 30, 180, 60)));
    EXPECT_EQ(dialog.m_text.GetTextArea()->font(), dialog.font()) << "the lines use the dialog's font";
    EXPECT_EQ(dialog.m_text.GetLineHeight(), QFontMetrics(dialog.font()).height());
    // The view's inner parts carry fixed control ids: 100 for the horizontal bar, 101 for the
    // vertical bar and 200 for the text area.
    EXPECT_EQ(ui::GetDlgCtrlID(dialog.m_text.GetHorizontalBar()), 100);
    EXPECT_EQ(ui::GetDlgCtrlID(dialog.m_text.GetVerticalBar()), 101);
    EXPECT_EQ(ui::GetDlgCtrlID(dialog.m_text.GetTextArea()), 200);
}

} // namespace
