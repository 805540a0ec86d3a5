// The font static: its background choices, the alignment and wrapping of its text, and a
// font of its own whatever WM_SETFONT says.
#include "skin/font_static.h"
#include "skin_fixture.h"

namespace skin_test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The box around the pixels that differ from `background` in the control, or an empty box.
CRect Ink(CWnd& control, COLORREF background = RGB(0, 0, 0)) {
  CRect client;
  control.GetClientRect(&client);
  // Starts inverted, so the first differing pixel sets all four sides; if no pixel differs, the
  // box stays inverted and IsRectEmpty is true.
  CRect ink(client.right, client.bottom, 0, 0);
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      if (ScreenPixel(control, x, y) == background) continue;
      ink.left = std::min<LONG>(ink.left, x);
      ink.top = std::min<LONG>(ink.top, y);
      // Right and bottom are exclusive: a single pixel at (3, 4) gives the box (3, 4, 4, 5).
      ink.right = std::max<LONG>(ink.right, x + 1);
      ink.bottom = std::max<LONG>(ink.bottom, y + 1);
    }
  }
  return ink;
}

class FontStatic : public SkinTest {
 protected:
  // The default rectangle gives a 200 x 30 client area, and the loops below scan exactly that
  // area.
  void Make(LPCWSTR text, const RECT& rect = {10, 10, 210, 40}) {
    ASSERT_TRUE(label_.Create(text, WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_EDITCONTROL, rect,
                              &host_, 6023));
    label_.SetTextColour(kWhite);
    // The height is applied after creation, through the control's own setter.
    label_.SetFontHeight(16);
  }
  void Repaint() {
    host_.RepaintAll();
    desktop::PumpMessages();
  }

  HostWindow host_;  // black
  CFontStatic label_;
};

TEST_F(FontStatic, ItNotifiesItsParent) {
  Make(u"A");
  EXPECT_TRUE(label_.GetStyle() & SS_NOTIFY);
}

TEST_F(FontStatic, ATransparentStaticPaintsOnlyItsLetters) {
  Make(u"I");
  label_.SetTransparent(true);
  Repaint();
  const CRect ink = Ink(label_);
  ASSERT_FALSE(ink.IsRectEmpty());
  // Inside the box the letters may mix with black; outside it, every pixel must still be the
  // parent's black.
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 200; ++x) {
      const COLORREF pixel = ScreenPixel(label_, x, y);
      if (!ink.PtInRect(CPoint(x, y))) {
        EXPECT_EQ(pixel, kBlack) << x << "," << y;
      }
    }
  }
}

TEST_F(FontStatic, AnOpaqueStaticIsFilledWithTheButtonFaceOrItsOwnColour) {
  Make(u"");
  Repaint();
  // Without a colour of its own, an opaque static shows the system button face.
  EXPECT_EQ(ScreenPixel(label_, 5, 5), GetSysColor(COLOR_BTNFACE));
  label_.SetBackgroundColour(RGB(10, 20, 30));
  label_.SetTransparent(true);  // the colour wins over transparency
  Repaint();
  EXPECT_EQ(ScreenPixel(label_, 5, 5), RGB(10, 20, 30));
}

TEST_F(FontStatic, TextIsAlignedLeftCentredOrRight) {
  Make(u"MM");
  label_.SetTransparent(true);
  Repaint();
  EXPECT_LE(Ink(label_).left, 2);
  label_.SetRightAligned(true);
  Repaint();
  // 197 allows up to three pixels of margin or glyph bearing before the 200-pixel edge.
  EXPECT_GE(Ink(label_).right, 197);
  label_.SetCentred(true);  // centred wins over right-aligned
  Repaint();
  const CRect ink = Ink(label_);
  // The ink's midpoint must lie within 2 pixels of 100, half the 200-pixel width.
  EXPECT_LE(std::abs(static_cast<int>(ink.left + ink.right) / 2 - 100), 2);
}

TEST_F(FontStatic, LongTextWrapsAtWordsAndAmpersandsArePrinted) {
  Make(u"one two three four five six seven eight nine ten", {10, 10, 110, 110});
  label_.SetTransparent(true);
  Repaint();
  EXPECT_GT(Ink(label_).Height(), 40) << "several lines";
  // All lines stay inside the 100-pixel-wide control, so the text wrapped instead of being
  // clipped.
  EXPECT_LE(Ink(label_).right, 100);

  label_.SetWindowText(u"A&B");
  Repaint();
  const int withAmpersand = Ink(label_).Width();
  label_.SetWindowText(u"AB");
  Repaint();
  // The ampersand shows as a glyph of its own rather than as an underline prefix, so the text
  // grows by more than 4 pixels.
  EXPECT_GT(withAmpersand, Ink(label_).Width() + 4);
}

TEST_F(FontStatic, ItsFontIsItsOwnWhateverItIsGiven) {
  Make(u"MM");
  label_.SetTransparent(true);
  Repaint();
  const CRect own = Ink(label_);
  const HFONT huge =
      CreateFontW(-28, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Arial");
  label_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(huge), TRUE);
  Repaint();
  // A 28-pixel bold font sent by WM_SETFONT leaves the ink exactly where it was.
  EXPECT_EQ(Ink(label_), own);
  label_.SetBold(true);
  label_.SetFontHeight(24);
  Repaint();
  // The control's own setters do change the font it draws with.
  EXPECT_GT(Ink(label_).Height(), own.Height());
  // The window is destroyed before the font it was sent is deleted.
  label_.DestroyWindow();
  DeleteObject(huge);
}

}  // namespace
}  // namespace skin_test
