// Device contexts and GDI objects through the framework: ownership of handles, selection
// with the previous object handed back, and drawing that lands in pixels.
#include <gtest/gtest.h>

#include <string>

#include "test_windows.h"

namespace {

// Each test gets a memory DC holding a 20 by 10 bitmap compatible with the screen; SetUp keeps the
// bitmap the DC started with so it can be put back.
class MemoryDC : public ::testing::Test {
 protected:
  void SetUp() override {
    CClientDC screen(nullptr);
    ASSERT_TRUE(dc_.CreateCompatibleDC(&screen));
    ASSERT_TRUE(bitmap_.CreateCompatibleBitmap(&screen, 20, 10));
    previous_ = dc_.SelectObject(&bitmap_);
  }
  // Putting the starting bitmap back means bitmap_ is no longer selected into the DC when both
  // members are destroyed.
  void TearDown() override { dc_.SelectObject(previous_); }

  CDC dc_;
  CBitmap bitmap_;
  CBitmap* previous_ = nullptr;
};

TEST_F(MemoryDC, SelectionHandsBackThePreviousObject) {
  ASSERT_NE(previous_, nullptr);
  EXPECT_NE(previous_->m_hObject, bitmap_.m_hObject);
  EXPECT_EQ(dc_.GetCurrentBitmap()->m_hObject, bitmap_.m_hObject);
  EXPECT_EQ(bitmap_.GetBitmapDimension(), CSize(20, 10));
  // Selecting previous_ returns bitmap_, the object it replaced; bitmap_ is then selected again so
  // TearDown finds the state SetUp left.
  CBitmap* again = dc_.SelectObject(previous_);
  EXPECT_EQ(again->m_hObject, bitmap_.m_hObject);
  dc_.SelectObject(&bitmap_);
}

TEST_F(MemoryDC, FillsAndFramesLandInPixels) {
  dc_.FillSolidRect(CRect(0, 0, 20, 10), RGB(255, 255, 255));
  // The x, y, width, height form covers (2,2) up to but not including (5,5), so (3,3) is red and
  // (5,3), just past the right edge, stays white.
  dc_.FillSolidRect(2, 2, 3, 3, RGB(255, 0, 0));
  EXPECT_EQ(dc_.GetPixel(3, 3), RGB(255, 0, 0));
  EXPECT_EQ(dc_.GetPixel(5, 3), RGB(255, 255, 255));
  CBrush blue(RGB(0, 0, 255));
  dc_.FillRect(CRect(10, 0, 12, 2), &blue);
  EXPECT_EQ(dc_.GetPixel(11, 1), RGB(0, 0, 255));
  // The first color goes on the top and left edges and the second on the bottom and right, so
  // corner (0,5) is green, corner (5,9) is black and the inside point (2,7) keeps the white fill.
  dc_.Draw3dRect(CRect(0, 5, 6, 10), RGB(0, 255, 0), RGB(0, 0, 0));
  EXPECT_EQ(dc_.GetPixel(0, 5), RGB(0, 255, 0));
  EXPECT_EQ(dc_.GetPixel(5, 9), RGB(0, 0, 0));
  EXPECT_EQ(dc_.GetPixel(2, 7), RGB(255, 255, 255));
}

TEST_F(MemoryDC, TextDrawsAndMeasures) {
  dc_.FillSolidRect(CRect(0, 0, 20, 10), RGB(255, 255, 255));
  dc_.SetTextColor(RGB(0, 0, 0));
  dc_.SetBkMode(TRANSPARENT);
  const CSize size = dc_.GetTextExtent(CString(u"W"));
  EXPECT_GT(size.cx, 0);
  EXPECT_GT(size.cy, 0);
  CRect r(0, 0, 20, 10);
  dc_.DrawText(CString(u"W"), &r, DT_LEFT | DT_TOP | DT_SINGLELINE);
  // The loop only asks whether any pixel of the 20 by 10 area left white, so it does not depend on
  // where the glyph lands.
  bool inked = false;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) inked = inked || dc_.GetPixel(x, y) != RGB(255, 255, 255);
  }
  EXPECT_TRUE(inked);
}

TEST(GdiObjects, AnObjectOwnsAndDeletesItsHandle) {
  HGDIOBJ handle = nullptr;
  {
    CPen pen(PS_SOLID, 1, RGB(55, 55, 55));
    handle = pen.m_hObject;
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(pen.GetObjectType(), static_cast<UINT>(OBJ_PEN));
  }
  // The pen's handle was created in the inner scope; once the pen is gone, GetObjectType finds no
  // object behind the handle.
  EXPECT_EQ(GetObjectType(handle), 0u);  // deleted with the object

  CBrush brush;
  ASSERT_TRUE(brush.CreateSolidBrush(RGB(1, 2, 3)));
  // Detach hands the handle out and clears m_hObject, so the brush no longer holds it and the test
  // deletes it itself.
  HGDIOBJ kept = brush.Detach();
  EXPECT_EQ(brush.m_hObject, nullptr);
  EXPECT_NE(GetObjectType(kept), 0u);
  DeleteObject(kept);
}

TEST(GdiObjects, PointFontsTakeTenthsOfAPointAtTheScreensResolution) {
  CClientDC screen(nullptr);
  // The expected heights assume 96 pixels per inch: height is -(tenths × 96 / 720), so 90 gives
  // -12, 120 gives -16 and 75 gives -10, whether the screen DC is passed or null.
  ASSERT_EQ(GetDeviceCaps(screen.GetSafeHdc(), LOGPIXELSY), 96);
  struct {
    int tenths;
    const char16_t* face;
    CDC* dc;
    LONG height;
  } cases[] = {
      {90, u"宋体", nullptr, -12}, {120, u"Arial", &screen, -16}, {75, u"Tahoma", nullptr, -10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenths);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(c.tenths, c.face, c.dc));
    LOGFONTW logFont{};
    ASSERT_EQ(font.GetLogFont(&logFont), static_cast<int>(sizeof(LOGFONTW)));
    EXPECT_EQ(logFont.lfHeight, c.height);
    EXPECT_EQ(std::u16string(logFont.lfFaceName), c.face);
  }
}

TEST(GdiObjects, WrappersOfHandlesDoNotOwnThem) {
  HBRUSH stock = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  CBrush* wrapper = CBrush::FromHandle(stock);
  ASSERT_NE(wrapper, nullptr);
  // A second FromHandle on the same handle returns the same wrapper; after DeleteTempMap drops it,
  // the stock brush still exists.
  EXPECT_EQ(CBrush::FromHandle(stock), wrapper);
  CGdiObject::DeleteTempMap();
  EXPECT_NE(GetObjectType(stock), 0u);
}

TEST(GdiObjects, RegionsCombineAndTest) {
  CRgn a;
  CRgn b;
  ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
  ASSERT_TRUE(b.CreateRectRgn(5, 5, 20, 20));
  CRgn both;
  // CombineRgn writes into an existing region, so both starts as an empty rectangle region.
  ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
  EXPECT_NE(both.CombineRgn(&a, &b, RGN_OR), ERROR);
  EXPECT_TRUE(both.PtInRegion(15, 15));
  EXPECT_FALSE(both.PtInRegion(15, 2));
  CRect box;
  both.GetRgnBox(&box);
  EXPECT_EQ(box, CRect(0, 0, 20, 20));
}

class CPainter : public CWnd {
 public:
  CRect painted;
  int paints = 0;

 protected:
  // Records the update rectangle from the paint structure and counts the calls, so the test can
  // see how often and where painting happened.
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    painted = dc.m_ps.rcPaint;
    ++paints;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPainter, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(PaintDC, PaintsTheInvalidAreaOnce) {
  CPainter wnd;
  ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), u"paint", WS_POPUP | WS_VISIBLE, 0, 0, 100,
                           50, nullptr, nullptr));
  wnd.UpdateWindow();
  const int before = wnd.paints;
  // After this area is invalidated, UpdateWindow must paint exactly once with rcPaint equal to it;
  // CPaintDC validates the area, which is why the later UpdateWindow paints nothing.
  wnd.InvalidateRect(CRect(10, 10, 20, 20), FALSE);
  wnd.UpdateWindow();
  EXPECT_EQ(wnd.paints, before + 1);
  EXPECT_EQ(wnd.painted, CRect(10, 10, 20, 20));
  wnd.UpdateWindow();  // nothing invalid any more
  EXPECT_EQ(wnd.paints, before + 1);
}

}  // namespace
