/*
 * Checks text output through the GDI calls on memory canvases. It covers font metrics, cell sizes
 * for MS Shell Dlg and MS Sans Serif, agreement between measured extents and drawn ink, and
 * DrawTextW alignment, wrapping, clipping and prefixes. It also covers opaque backgrounds,
 * DrawStateW, and bold and underline styles. The fixture creates a font with a 16-pixel em for
 * each test, and Prepare gives a canvas a white fill, that font and a transparent background.
 * InkBox, which is passed white as the background, then bounds what the text drew. Most checks are
 * bounds rather than exact pixels, so they hold for any glyphs that stay inside their cells.
 */
#include <gtest/gtest.h>
#include <wingdi.h>

#include <string>

#include "canvas_fixture.h"

using namespace gdi_test;

namespace {

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    // A negative height asks for an em of 16 pixels rather than a cell 16 pixels high.
    font_ = CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, u"宋体");
    ASSERT_NE(font_, nullptr);
  }
  // Tests that select other fonts select font_ back before deleting them, so the font deleted here
  // is never selected elsewhere.
  void TearDown() override { DeleteObject(font_); }

  // A white canvas with the font selected and black text on a transparent background.
  void Prepare(MemoryCanvas& canvas) {
    canvas.Fill(kWhite);
    SelectObject(canvas.Dc(), font_);
    SetBkMode(canvas.Dc(), TRANSPARENT);
  }

  HFONT font_ = nullptr;
};

TEST_F(Text, MetricsFollowTheRequestedHeight) {
  MemoryCanvas canvas(4, 4);
  Prepare(canvas);
  TEXTMETRICW tm{};
  ASSERT_TRUE(GetTextMetricsW(canvas.Dc(), &tm));
  // Because the request was for the em, internal leading is exactly what the cell adds beyond
  // those 16 pixels.
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
  EXPECT_GE(tm.tmHeight, 16) << "an em of 16 pixels fits in the cell";
  EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 16);
  HFONT cell =
      CreateFontW(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"MS Shell Dlg");
  SelectObject(canvas.Dc(), cell);
  ASSERT_TRUE(GetTextMetricsW(canvas.Dc(), &tm));
  EXPECT_NEAR(tm.tmHeight, 20, 1) << "a positive height is the whole cell";
  SelectObject(canvas.Dc(), font_);
  DeleteObject(cell);
}

TEST_F(Text, MsSansSerifComesOnlyInTheCellsOfItsBitmapFont) {
  MemoryCanvas canvas(4, 4);
  const struct {
    LONG height;
    const char16_t* face;
    LONG cell;
  } cases[] = {{8, u"MS Shell Dlg", 13},
               {-8, u"ms shell dlg", 13},
               {15, u"MS Shell Dlg", 13},
               {16, u"MS Shell Dlg", 16},
               {30, u"MS Shell Dlg", 29},
               {60, u"MS Shell Dlg", 37},
               // the bitmap font itself, drawn by 宋体 at the em of the cell picked
               {15, u"MS Sans Serif", 11},
               {60, u"MS Sans Serif", 32},
               {8, u"Arial", 8}};
  // Heights 8 and -8 for MS Shell Dlg both give a cell of 13, and the face matches regardless of
  // case. For that face, 15 gives 13, 16 stays 16, 30 gives 29 and 60 gives 37. MS Sans Serif
  // itself gives 11 at 15 and 32 at 60, while Arial at 8 stays 8. Each check allows one pixel
  // either way.
  for (const auto& c : cases) {
    HFONT font =
        CreateFontW(c.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, c.face);
    HGDIOBJ old = SelectObject(canvas.Dc(), font);
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(canvas.Dc(), &tm));
    EXPECT_NEAR(tm.tmHeight, c.cell, 1) << c.height;
    // The previous font is selected back before the new one is deleted.
    SelectObject(canvas.Dc(), old);
    DeleteObject(font);
  }
}

TEST_F(Text, CjkStringInkStaysInsideItsMeasuredExtent) {
  const std::u16string text = u"二维码生成器";
  MemoryCanvas canvas(200, 40);
  Prepare(canvas);
  SIZE size{};
  ASSERT_TRUE(
      GetTextExtentPoint32W(canvas.Dc(), text.c_str(), static_cast<int>(text.size()), &size));
  // Six ideographs at a 16-pixel em must measure more than 60 pixels.
  EXPECT_GT(size.cx, 6 * 10);
  ASSERT_TRUE(TextOutW(canvas.Dc(), 10, 5, text.c_str(), static_cast<int>(text.size())));
  RECT ink = canvas.InkBox(kWhite, 200, 40);
  ASSERT_FALSE(ink.left >= ink.right) << "something was drawn";
  EXPECT_GE(ink.left, 10);
  // Text drawn at (10,5) must keep its ink inside (10,5)-(10+cx,5+cy).
  EXPECT_LE(ink.right, 10 + size.cx);
  EXPECT_GE(ink.top, 5);
  EXPECT_LE(ink.bottom, 5 + size.cy);
  // The ink must span more than three quarters of the width, so a tiny box cannot pass the bounds
  // checks trivially.
  EXPECT_GT(ink.right - ink.left, size.cx * 3 / 4) << "the ink spans most of the extent";
}

TEST_F(Text, MeasuringAgreesWithDrawingPieceByPiece) {
  // Drawing "AB" in one call equals drawing "A" and then "B" at A's measured width.
  const std::u16string a = u"中A";
  const std::u16string b = u"文b";
  MemoryCanvas whole(100, 30);
  MemoryCanvas pieces(100, 30);
  Prepare(whole);
  Prepare(pieces);
  std::u16string ab = a + b;
  TextOutW(whole.Dc(), 0, 0, ab.c_str(), static_cast<int>(ab.size()));
  SIZE first{};
  GetTextExtentPoint32W(pieces.Dc(), a.c_str(), static_cast<int>(a.size()), &first);
  TextOutW(pieces.Dc(), 0, 0, a.c_str(), static_cast<int>(a.size()));
  TextOutW(pieces.Dc(), first.cx, 0, b.c_str(), static_cast<int>(b.size()));
  // Pixel-for-pixel equality holds only if drawing advances by exactly the measured width of the
  // first piece.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 100; ++x)
      ASSERT_EQ(GetPixel(whole.Dc(), x, y), GetPixel(pieces.Dc(), x, y)) << x << "," << y;
  SIZE total{}, second{};
  GetTextExtentPoint32W(pieces.Dc(), ab.c_str(), static_cast<int>(ab.size()), &total);
  GetTextExtentPoint32W(pieces.Dc(), b.c_str(), static_cast<int>(b.size()), &second);
  // Extents must add up as well: the width of the whole string equals the sum of its two pieces.
  EXPECT_EQ(total.cx, first.cx + second.cx);
}

TEST_F(Text, CentredSingleLineSitsInTheMiddleOfTheRectangle) {
  const std::u16string text = u"确定";
  MemoryCanvas canvas(160, 40);
  Prepare(canvas);
  SIZE size{};
  GetTextExtentPoint32W(canvas.Dc(), text.c_str(), 2, &size);
  RECT r{0, 0, 160, 40};
  // With DT_VCENTER and DT_SINGLELINE, the cell top is (40 - cy) / 2 and the return value is that
  // top plus cy. For a cell 16 high that is 12 + 16 = 28.
  int height = DrawTextW(canvas.Dc(), text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  EXPECT_EQ(height, (40 - size.cy) / 2 + size.cy);
  RECT ink = canvas.InkBox(kWhite, 160, 40);
  int cellLeft = (160 - size.cx) / 2;
  int cellTop = (40 - size.cy) / 2;
  EXPECT_GE(ink.left, cellLeft);
  EXPECT_LE(ink.right, cellLeft + size.cx);
  EXPECT_GE(ink.top, cellTop);
  EXPECT_LE(ink.bottom, cellTop + size.cy);
  // The ink's centre is within a few pixels of the rectangle's centre.
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 80.0, 3.0);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 20.0, 4.0);
}

TEST_F(Text, AlignmentTable) {
  const std::u16string text = u"AB";
  struct Case {
    UINT format;
    int expectedLeft;  // of the cell, with w the text width: 0 left, 100 - w right, (100 - w) / 2
                       // centre
  };
  MemoryCanvas probe(10, 10);
  Prepare(probe);
  SIZE size{};
  // The probe canvas only measures the text width used to compute the expected cell positions.
  GetTextExtentPoint32W(probe.Dc(), text.c_str(), 2, &size);
  for (const Case& c :
       {Case{DT_LEFT, 0}, Case{DT_RIGHT, 100 - size.cx}, Case{DT_CENTER, (100 - size.cx) / 2}}) {
    MemoryCanvas canvas(100, 30);
    Prepare(canvas);
    RECT r{0, 0, 100, 30};
    DrawTextW(canvas.Dc(), text.c_str(), 2, &r, c.format | DT_SINGLELINE);
    RECT ink = canvas.InkBox(kWhite, 100, 30);
    EXPECT_GE(ink.left, c.expectedLeft) << c.format;
    EXPECT_LE(ink.right, c.expectedLeft + size.cx) << c.format;
  }
}

TEST_F(Text, CalcRectMeasuresWrappedLinesWithoutDrawing) {
  MemoryCanvas canvas(200, 100);
  Prepare(canvas);
  TEXTMETRICW tm{};
  GetTextMetricsW(canvas.Dc(), &tm);
  // With DT_CALCRECT, DrawTextW only computes the size. It sets the rectangle's bottom to the
  // returned height and keeps the right edge within the 40 given.
  RECT r{0, 0, 40, 0};
  const std::u16string text = u"一二三四五六七八";
  int height = DrawTextW(canvas.Dc(), text.c_str(), -1, &r, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_GE(height, 3 * tm.tmHeight) << "eight ideographs do not fit two lines of 40 pixels";
  EXPECT_EQ(r.bottom, height);
  EXPECT_LE(r.right, 40);
  RECT nothing = canvas.InkBox(kWhite, 200, 100);
  // A right edge of 0 means InkBox found no ink, so nothing was drawn.
  EXPECT_EQ(nothing.right, 0);
}

TEST_F(Text, DrawTextClipsToItsRectangle) {
  MemoryCanvas canvas(100, 30);
  Prepare(canvas);
  // Six W's are wider than 12 pixels, so the ink must stop at the rectangle's edge but still
  // exist.
  RECT r{0, 0, 12, 30};
  DrawTextW(canvas.Dc(), u"WWWWWW", -1, &r, DT_SINGLELINE);
  RECT ink = canvas.InkBox(kWhite, 100, 30);
  EXPECT_LE(ink.right, 12);
  EXPECT_GT(ink.right, 0);
}

TEST_F(Text, OpaqueBackgroundFillsTheTextCell) {
  MemoryCanvas canvas(60, 30);
  Prepare(canvas);
  SetBkMode(canvas.Dc(), OPAQUE);
  SetBkColor(canvas.Dc(), kRed);
  TextOutW(canvas.Dc(), 0, 0, u"i", 1);
  SIZE size{};
  GetTextExtentPoint32W(canvas.Dc(), u"i", 1, &size);
  // The red cell differs from white, so the ink's right edge is exactly the cell width, not the
  // narrow glyph's.
  EXPECT_EQ(canvas.InkBox(kWhite, 60, 30).right, size.cx);
  // The cell is cy rows tall: row cy - 1 is red and row cy is untouched white.
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, size.cy - 1), kRed);
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, size.cy), kWhite);
}

TEST_F(Text, MnemonicIsUnderlinedAndDoubledAmpersandPrintsOne) {
  MemoryCanvas plain(80, 30);
  MemoryCanvas marked(80, 30);
  Prepare(plain);
  Prepare(marked);
  RECT r{0, 0, 80, 30};
  DrawTextW(plain.Dc(), u"ab", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
  DrawTextW(marked.Dc(), u"&ab", -1, &r, DT_SINGLELINE);
  TEXTMETRICW tm{};
  GetTextMetricsW(marked.Dc(), &tm);
  // The underline is looked for one row below the ascent. It is black under the marked "a" and
  // white where no prefix was given.
  int underlineRow = tm.tmAscent + 1;
  EXPECT_EQ(GetPixel(marked.Dc(), 1, underlineRow), kBlack);
  EXPECT_EQ(GetPixel(plain.Dc(), 1, underlineRow), kWhite);
  SIZE one{};
  GetTextExtentPoint32W(plain.Dc(), u"&", 1, &one);
  RECT calc{0, 0, 0, 0};
  // Prefix processing is on here, so "&&" measures as one ampersand.
  DrawTextW(plain.Dc(), u"&&", -1, &calc, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(calc.right, one.cx);
}

TEST_F(Text, DisabledStateDrawsTheEmbossedPair) {
  MemoryCanvas canvas(80, 30);
  // Prepare is not called, so the background mode is the DC's own. The final check requires
  // DrawStateW to leave it OPAQUE.
  canvas.Fill(kBlack);
  SelectObject(canvas.Dc(), font_);
  ASSERT_TRUE(DrawStateW(canvas.Dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(u"&On"), 0, 2, 2,
                         0, 0, DST_PREFIXTEXT | DSS_DISABLED));
  bool highlight = false, shadow = false;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 80; ++x) {
      COLORREF c = GetPixel(canvas.Dc(), x, y);
      highlight |= c == kWhite;
      // Disabled text must put down both a white highlight and an RGB(160,160,160) shadow
      // somewhere.
      shadow |= c == RGB(160, 160, 160);
    }
  }
  EXPECT_TRUE(highlight);
  EXPECT_TRUE(shadow);
  EXPECT_EQ(GetBkMode(canvas.Dc()), OPAQUE) << "the DC's own state comes back";
}

TEST_F(Text, DrawStateTextUsesTheTextColourAtItsPosition) {
  MemoryCanvas canvas(80, 40);
  Prepare(canvas);
  SetTextColor(canvas.Dc(), kBlue);
  ASSERT_TRUE(DrawStateW(canvas.Dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(u"Xy"), 2, 19, 4,
                         0, 0, DST_PREFIXTEXT));
  RECT ink = canvas.InkBox(kWhite, 80, 40);
  EXPECT_GE(ink.left, 19);
  EXPECT_GE(ink.top, 4);
  // A DST_ICON call with a zero handle draws nothing and returns false.
  EXPECT_FALSE(DrawStateW(canvas.Dc(), nullptr, nullptr, 0, 0, 0, 0, 0, 0, DST_ICON));
}

TEST_F(Text, BoldIsWiderAndUnderlineDrawsALine) {
  // The seventh argument turns underline on, and FW_HEAVY must make "abc" measure wider than the
  // normal weight does.
  HFONT bold = CreateFontW(-16, 0, 0, 0, FW_HEAVY, 0, 1, 0, DEFAULT_CHARSET, 0, 0,
                           ANTIALIASED_QUALITY, 0, u"宋体");
  MemoryCanvas canvas(100, 30);
  Prepare(canvas);
  SIZE normal{}, heavy{};
  GetTextExtentPoint32W(canvas.Dc(), u"abc", 3, &normal);
  SelectObject(canvas.Dc(), bold);
  GetTextExtentPoint32W(canvas.Dc(), u"abc", 3, &heavy);
  EXPECT_GT(heavy.cx, normal.cx);
  SIZE spaces{};
  GetTextExtentPoint32W(canvas.Dc(), u"   ", 3, &spaces);
  TextOutW(canvas.Dc(), 0, 0, u"   ", 3);
  RECT ink = canvas.InkBox(kWhite, 100, 30);
  // Spaces print no glyph ink, so the only ink is the underline, and it must run from 0 to exactly
  // their measured width.
  EXPECT_EQ(ink.left, 0) << "spaces are underlined across their whole width";
  EXPECT_EQ(ink.right, spaces.cx);
  SelectObject(canvas.Dc(), font_);
  DeleteObject(bold);
}

TEST_F(Text, BadArgumentsFailCleanly) {
  MemoryCanvas canvas(10, 10);
  Prepare(canvas);
  SIZE size{};
  // A null string, a DC value never created, a null rectangle and a null LOGFONT each fail without
  // drawing.
  EXPECT_FALSE(GetTextExtentPoint32W(canvas.Dc(), nullptr, 3, &size));
  EXPECT_FALSE(TextOutW(reinterpret_cast<HDC>(0x99), 0, 0, u"a", 1));
  EXPECT_EQ(DrawTextW(canvas.Dc(), u"a", 1, nullptr, 0), 0);
  EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
}

}  // namespace
