// The preview pane: light grey without a symbol; with one, the preview stretched onto the
// largest square in the top-left corner and grey only beside it.
#include <desktop/input.h>

#include <algorithm>

#include "tool_window_fixture.h"

namespace {

constexpr COLORREF kGrey = RGB(0xF5, 0xF5, 0xF5);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

class PreviewPane : public ToolWindowFixture {
 protected:
  CImageView& View() const { return *Frame().m_pImageView; }
  // The pane's pixels as painted now.
  COLORREF PixelAt(int x, int y) const {
    CDC* dc = View().GetDC();
    const COLORREF colour = dc->GetPixel(x, y);
    View().ReleaseDC(dc);
    return colour;
  }
  void Repaint() const {
    View().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  }
  CRect Client() const {
    CRect client;
    View().GetClientRect(&client);
    return client;
  }
};

TEST_F(PreviewPane, WithoutASymbolThePaneIsLightGrey) {
  Open();
  Repaint();
  const CRect client = Client();
  ASSERT_GT(client.Width(), 10);
  for (const CPoint& p : {CPoint(0, 0), CPoint(client.Width() / 2, client.Height() / 2),
                          CPoint(client.right - 1, client.bottom - 1)}) {
    EXPECT_EQ(PixelAt(p.x, p.y), kGrey) << p.x << "," << p.y;
  }
}

TEST_F(PreviewPane, TheSymbolFillsTheLargestSquareInTheTopLeftCorner) {
  Open();
  ClickTab(CBottomView::kTextTab);
  SetFreeText(u"parvane");
  ASSERT_TRUE(Frame().m_bHaveSymbol);
  Repaint();
  const CRect client = Client();
  const int side = std::min(client.Width(), client.Height());
  const int count = Frame().m_preview.Side();
  ASSERT_EQ(count, 29);
  // The middle of each preview pixel's square shows that pixel.
  for (int py = 0; py < count; ++py) {
    for (int px = 0; px < count; ++px) {
      const int x = (2 * px + 1) * side / (2 * count);
      const int y = (2 * py + 1) * side / (2 * count);
      ASSERT_EQ(PixelAt(x, y), Frame().m_preview.IsDark(px, py) ? kBlack : kWhite)
          << px << "," << py;
    }
  }
  // Only the strip beside the square is grey: from column or row `side` on, one pixel wide
  // at least.
  if (client.Width() > client.Height()) {
    EXPECT_EQ(PixelAt(side, client.Height() / 2), kGrey);
    EXPECT_EQ(PixelAt(client.right - 1, 0), kGrey);
  } else if (client.Height() > client.Width()) {
    EXPECT_EQ(PixelAt(client.Width() / 2, side), kGrey);
  }

  // A text that cannot be encoded leaves the pane grey again.
  SetFreeText(u"");
  EXPECT_FALSE(Frame().m_bHaveSymbol);
  Repaint();
  EXPECT_EQ(PixelAt(side / 2, side / 2), kGrey);
}

}  // namespace
