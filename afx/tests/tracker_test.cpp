// The rectangle tracker: hit codes, the true rectangle, drawing, the cursor it sets, and
// tracking loops driven by injected mouse and key input.
#include <afxext.h>
#include <desktop/cursor.h>
#include <desktop/input.h>
#include <desktop/reset.h>
#include <gtest/gtest.h>

#include <vector>

#include "test_windows.h"

namespace tracker_test {

// Handles are drawn inside the rectangle and the border is a solid line; the hit-code,
// true-rectangle and drawing expectations below rest on this style.
constexpr UINT kSolidInside = CRectTracker::solidLine | CRectTracker::resizeInside;

// Counts what the tracking loop shows and changes.
class CCountingTracker : public CRectTracker {
 public:
  using CRectTracker::CRectTracker;
  // Raised for each band drawn while tracking.
  int drawn = 0;
  // Raised for each band erased; tests compare it with drawn to see that nothing is left on
  // screen.
  int erased = 0;
  std::vector<CRect> changes;
  void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd) override {
    // The tracker sets m_bErase when it calls this to remove a band, so one override can tell
    // drawing from erasing.
    ++(m_bErase ? erased : drawn);
    CRectTracker::DrawTrackerRect(rect, clipTo, dc, wnd);
  }
  // Records m_rect instead of the argument, so the list shows the rectangle the tracker holds
  // after each change.
  void OnChangedRect(const CRect&) override { changes.push_back(m_rect); }
};

// A window whose left button runs the tracker, as a drawing program's view does.
class CTrackWnd : public CWnd {
 public:
  // Must be set before any left click reaches the window.
  CCountingTracker* tracker = nullptr;
  BOOL allowInvert = FALSE;
  bool rubberBand = false;
  // Stays -1 until a press arrives, so a test can tell "no press" from a FALSE result.
  int result = -1;

 protected:
  afx_msg void OnLButtonDown(UINT, CPoint point) {
    // The tracking loop runs inside this handler and returns only when the drag ends or is
    // cancelled.
    result = rubberBand ? tracker->TrackRubberBand(this, point, allowInvert)
                        : tracker->Track(this, point, allowInvert);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTrackWnd, CWnd)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class TrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resets first so injected input and capture left over from an earlier test cannot reach this
    // window.
    desktop::ResetDesktop();
    wnd_.tracker = &tracker_;
    ASSERT_TRUE(wnd_.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), u"track", WS_POPUP | WS_VISIBLE,
                              0, 0, 500, 400, nullptr, nullptr));
  }
  void TearDown() override {
    // The window goes before the reset, while its handle is still valid.
    wnd_.DestroyWindow();
    desktop::ResetDesktop();
  }
  // A drag in the window (screen and client coordinates agree: it is at the origin).
  void Drag(POINT from, POINT to) {
    desktop::InjectDrag(from, to);
    desktop::PumpMessages();
  }

  // Every fixture test starts from this rectangle; a 200 by 150 size gives it all eight handles.
  CCountingTracker tracker_{CRect(100, 100, 300, 250), kSolidInside};
  CTrackWnd wnd_;
};

}  // namespace tracker_test

namespace {

using namespace tracker_test;

TEST(RectTracker, HitCodesOfTheHandlesTheMiddleAndOutside) {
  const CRectTracker tracker(CRect(100, 100, 300, 250), kSolidInside);
  struct Case {
    CPoint point;
    int hit;
  };
  // Handles sit inside the 100..300 by 100..250 rectangle, the side handles at the middle of their
  // edge (x 199 on the top edge); x 99 is the line, drawn one pixel outside, and still counts as
  // the middle, while x 98 is outside.
  const Case cases[] = {
      {{50, 50}, CRectTracker::hitNothing},      {{101, 101}, CRectTracker::hitTopLeft},
      {{298, 101}, CRectTracker::hitTopRight},   {{298, 248}, CRectTracker::hitBottomRight},
      {{101, 248}, CRectTracker::hitBottomLeft}, {{199, 101}, CRectTracker::hitTop},
      {{298, 175}, CRectTracker::hitRight},      {{199, 248}, CRectTracker::hitBottom},
      {{101, 175}, CRectTracker::hitLeft},       {{150, 150}, CRectTracker::hitMiddle},
      {{99, 150}, CRectTracker::hitMiddle},  // on the line
      {{98, 150}, CRectTracker::hitNothing},     {{301, 251}, CRectTracker::hitNothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tracker.HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
}

TEST(RectTracker, HitCodesOfOtherStyles) {
  // No rectangle yet, as a capture window starts.
  EXPECT_EQ(CRectTracker(CRect(-1, -1, -1, -1), kSolidInside).HitTest(CPoint(0, 0)),
            CRectTracker::hitNothing);
  EXPECT_EQ(CRectTracker(CRect(-1, -1, -1, -1), kSolidInside).HitTest(CPoint(10, 10)),
            CRectTracker::hitNothing);
  // Handles outside the rectangle.
  const CRectTracker outside(CRect(100, 100, 300, 250), CRectTracker::resizeOutside);
  // With handles outside, 95,95 is beyond the corner and still grabs it.
  EXPECT_EQ(outside.HitTest(CPoint(95, 95)), CRectTracker::hitTopLeft);
  EXPECT_EQ(outside.HitTest(CPoint(150, 150)), CRectTracker::hitMiddle);
  // Without handles everything inside is the middle.
  const CRectTracker plain(CRect(100, 100, 300, 250), CRectTracker::solidLine);
  EXPECT_EQ(plain.HitTest(CPoint(101, 101)), CRectTracker::hitMiddle);
  // A small rectangle has only its corner handles.
  const CRectTracker small(CRect(100, 100, 120, 120), kSolidInside);
  // At 20 by 20 the mask keeps only the four corner bits; a full-size rectangle has all eight, as
  // the last check shows.
  EXPECT_EQ(small.GetHandleMask(), 0x0Fu);
  // 110,101 would be the top handle on a large rectangle; here it falls in the middle.
  EXPECT_EQ(small.HitTest(CPoint(110, 101)), CRectTracker::hitMiddle);
  EXPECT_EQ(CRectTracker(CRect(100, 100, 300, 250), kSolidInside).GetHandleMask(), 0xFFu);
}

TEST(RectTracker, AnInvertedRectangleAnswersInTermsOfItsOwnEdges) {
  // Left 300 and right 100: the rectangle is inverted on both axes.
  const CRectTracker tracker(CRect(300, 250, 100, 100), kSolidInside);
  // The corner shown at the top left is the rectangle's right and bottom.
  EXPECT_EQ(tracker.HitTest(CPoint(101, 101)), CRectTracker::hitBottomRight);
  // NormalizeHit maps a code in the rectangle's own edges to the position shown on screen, so the
  // bottom-right corner of this inverted rectangle appears at the top left.
  EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitBottomRight), CRectTracker::hitTopLeft);
  EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitTop), CRectTracker::hitBottom);
  EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitRight), CRectTracker::hitLeft);
  EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitMiddle), CRectTracker::hitMiddle);
  const CRectTracker upright(CRect(100, 100, 300, 250), kSolidInside);
  EXPECT_EQ(upright.NormalizeHit(CRectTracker::hitTopRight), CRectTracker::hitTopRight);
}

TEST(RectTracker, TheTrueRectangleIncludesWhatIsDrawnOutside) {
  struct Case {
    CRect rect;
    UINT style;
    CRect expected;
  };
  // The expected values grow each side by one pixel for a line, six for outside handles and seven
  // for a hatched border; handles inside add nothing, and the inverted rectangle is normalized
  // first.
  const Case cases[] = {
      {CRect(101, 101, 300, 250), kSolidInside, CRect(100, 100, 301, 251)},
      {CRect(300, 250, 101, 101), kSolidInside, CRect(100, 100, 301, 251)},
      {CRect(10, 10, 20, 20), CRectTracker::dottedLine, CRect(9, 9, 21, 21)},
      {CRect(10, 10, 20, 20), CRectTracker::resizeOutside, CRect(4, 4, 26, 26)},
      {CRect(10, 10, 20, 20), CRectTracker::hatchedBorder | CRectTracker::solidLine,
       CRect(3, 3, 27, 27)},
      {CRect(10, 10, 20, 20), 0, CRect(10, 10, 20, 20)},
  };
  for (const Case& c : cases) {
    CRect result;
    CRectTracker(c.rect, c.style).GetTrueRect(&result);
    EXPECT_EQ(result, c.expected);
  }
}

TEST(RectTracker, DrawsItsLineAndInvertsItsHandles) {
  CClientDC screen(nullptr);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 400, 300));
  // The old bitmap goes back before the end of the scope, since the bitmap, declared after the DC,
  // is destroyed first and must not be selected then.
  CBitmap* old = dc.SelectObject(&bitmap);
  dc.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
  CRectTracker(CRect(100, 100, 300, 250), kSolidInside).Draw(&dc);
  // Handles are inverted, so the white fill turns black there.
  EXPECT_EQ(dc.GetPixel(101, 101), RGB(0, 0, 0));        // a handle, inverted
  EXPECT_EQ(dc.GetPixel(150, 150), RGB(255, 255, 255));  // inside
  EXPECT_EQ(dc.GetPixel(99, 150), RGB(0, 0, 0));         // the line, one pixel outside
  EXPECT_EQ(dc.GetPixel(97, 150), RGB(255, 255, 255));
  dc.SelectObject(old);
}

TEST_F(TrackerTest, DraggingTheMiddleMovesTheRectangle) {
  // A move of 30 by 20 shifts every edge: 100+30, 100+20, 300+30, 250+20.
  Drag(POINT{200, 175}, POINT{230, 195});
  EXPECT_EQ(wnd_.result, TRUE);
  EXPECT_EQ(tracker_.m_rect, CRect(130, 120, 330, 270));
  EXPECT_GE(tracker_.drawn, 1);
  EXPECT_EQ(tracker_.erased, tracker_.drawn);  // every band shown is erased again
  ASSERT_FALSE(tracker_.changes.empty());
  EXPECT_EQ(tracker_.changes.back(), CRect(130, 120, 330, 270));
  // Tracking ends by releasing the mouse capture.
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(TrackerTest, DraggingAHandleResizesByItsEdges) {
  // The grab offset of 2 pixels is kept, so the drop at 350,300 puts the corner at 352,302.
  Drag(POINT{298, 248}, POINT{350, 300});  // bottom-right, grabbed 2 pixels inside
  EXPECT_EQ(tracker_.m_rect, CRect(100, 100, 352, 302));
  // The rectangle is now 100..352 wide, so its top handle is centered near 226; grabbed one pixel
  // below the top at 101, a drop at y 60 moves the top to 59, and the sideways motion is ignored.
  Drag(POINT{225, 101},
       POINT{150, 60});  // the top handle, now further right: only the top edge moves
  EXPECT_EQ(tracker_.m_rect, CRect(100, 59, 352, 302));
}

TEST_F(TrackerTest, WithoutInvertingARectangleKeepsItsMinimumSize) {
  Drag(POINT{298, 175}, POINT{50, 175});  // the right edge pulled past the left
  // The right edge stops at the left edge plus the tracker's minimum width.
  EXPECT_EQ(tracker_.m_rect, CRect(100, 100, 100 + tracker_.m_sizeMin.cx, 250));
}

TEST_F(TrackerTest, WithInvertingTheEdgesMayCross) {
  wnd_.allowInvert = TRUE;
  Drag(POINT{298, 175}, POINT{50, 175});
  // The right edge ends at 50 plus the 2-pixel grab offset and crosses the left edge, leaving an
  // inverted rectangle.
  EXPECT_EQ(tracker_.m_rect, CRect(100, 100, 52, 250));
}

TEST_F(TrackerTest, EscapeCancelsAndRestoresTheRectangle) {
  // Inputs are queued before pumping, so Escape arrives in the middle of the drag.
  desktop::InjectMouseDown(desktop::MouseButton::Left, POINT{200, 175});
  desktop::InjectMouseMove(POINT{260, 200});
  desktop::InjectKey(VK_ESCAPE);
  desktop::InjectMouseUp(desktop::MouseButton::Left, POINT{260, 200});
  desktop::PumpMessages();
  EXPECT_EQ(wnd_.result, FALSE);
  EXPECT_EQ(tracker_.m_rect, CRect(100, 100, 300, 250));
  EXPECT_EQ(tracker_.erased, tracker_.drawn);
}

TEST_F(TrackerTest, APressOutsideTracksNothing) {
  Drag(POINT{20, 20}, POINT{60, 60});
  EXPECT_EQ(wnd_.result, FALSE);
  EXPECT_EQ(tracker_.m_rect, CRect(100, 100, 300, 250));
  // A press that hits nothing returns at once, without drawing any band.
  EXPECT_EQ(tracker_.drawn, 0);
}

TEST_F(TrackerTest, ARubberBandIsDraggedOut) {
  wnd_.rubberBand = true;
  Drag(POINT{10, 10}, POINT{60, 40});
  EXPECT_EQ(wnd_.result, TRUE);
  // A rubber band spans exactly from the press point to the release point.
  EXPECT_EQ(tracker_.m_rect, CRect(10, 10, 60, 40));
}

TEST_F(TrackerTest, SetCursorShowsTheSizingCursorOfTheHandle) {
  struct Case {
    POINT at;
    bool set;
    WORD cursor;
  };
  const Case cases[] = {
      {{101, 101}, true, 32642},  // IDC_SIZENWSE
      {{298, 101}, true, 32643},  // IDC_SIZENESW
      {{199, 101}, true, 32645},  // IDC_SIZENS
      {{101, 175}, true, 32644},  // IDC_SIZEWE
      {{150, 150}, true, 32646},  // IDC_SIZEALL
      {{20, 20}, false, 0},
  };
  for (const Case& c : cases) {
    // Pumping lets the window learn the new cursor position before SetCursor hit-tests it.
    desktop::InjectMouseMove(c.at);
    desktop::PumpMessages();
    ::SetCursor(nullptr);
    EXPECT_EQ(tracker_.SetCursor(&wnd_, HTCLIENT), c.set ? TRUE : FALSE);
    if (!c.set) continue;
    const auto cursor = desktop::DescribeCursor(::GetCursor());
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->id, c.cursor);
  }
  // Only HTCLIENT is handled; other hit codes leave the cursor alone and return FALSE.
  EXPECT_FALSE(tracker_.SetCursor(&wnd_, HTCAPTION));
}

}  // namespace
