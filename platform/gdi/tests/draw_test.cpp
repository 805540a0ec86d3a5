/*
 * Tests the drawing and device-context calls by painting on a MemoryCanvas and comparing Map
 * grids, where '#' marks pixels of one colour and '.' the rest, with row 0 at the top. Rectangle
 * calls are checked for their half-open extents. Lines and ClipBetweenDraws are table tests whose
 * rows each name their case through CaseName. The remaining tests follow object lifetimes:
 * selection, deletion while selected, stock objects, saved DC states and clipping. Each test
 * deselects what it selected before deleting it, except the exit test, which leaves objects
 * selected inside a child process.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>
#include <wingdi.h>

#include "canvas_fixture.h"

using namespace gdi_test;

namespace {

using Rows = std::vector<std::string>;

TEST(FillRect, FillsTheHalfOpenRectangleAndAcceptsASystemColourIndex) {
  MemoryCanvas canvas(4, 3);
  canvas.Fill(kWhite);
  HBRUSH red = CreateSolidBrush(kRed);
  // Right and bottom are exclusive, so {1, 0, 3, 2} covers columns 1 and 2 of rows 0 and 1.
  RECT r{1, 0, 3, 2};
  EXPECT_EQ(FillRect(canvas.Dc(), &r, red), 1);
  EXPECT_EQ(canvas.Map(kRed, 4, 3), (Rows{".##.", ".##.", "...."}));
  RECT all{0, 0, 4, 3};
  // A system colour index plus one is accepted in place of a brush handle; the test expects the
  // window colour to read white.
  EXPECT_EQ(FillRect(canvas.Dc(), &all, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(5 + 1))),
            1);  // COLOR_WINDOW
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), kWhite);
  DeleteObject(red);
}

TEST(FillRect, TheNullBrushPaintsNothing) {
  MemoryCanvas canvas(2, 2);
  canvas.Fill(kRed);
  RECT all{0, 0, 2, 2};
  // FillRect still reports success with the null brush, though it paints nothing.
  EXPECT_EQ(FillRect(canvas.Dc(), &all, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))), 1);
  EXPECT_EQ(GetPixel(canvas.Dc(), 1, 1), kRed);
}

TEST(FrameRect, DrawsAOnePixelBorderInside) {
  MemoryCanvas canvas(5, 4);
  canvas.Fill(kWhite);
  HBRUSH blue = CreateSolidBrush(kBlue);
  RECT r{0, 0, 4, 4};
  FrameRect(canvas.Dc(), &r, blue);
  // The border lies inside the rectangle, on columns 0 and 3 and rows 0 and 3, and leaves column 4
  // alone.
  EXPECT_EQ(canvas.Map(kBlue, 5, 4), (Rows{"####.", "#..#.", "#..#.", "####."}));
  DeleteObject(blue);
}

TEST(Rectangle, PenOutlinesAndBrushFillsInside) {
  MemoryCanvas canvas(5, 5);
  canvas.Fill(kWhite);
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HBRUSH brush = CreateSolidBrush(kBlue);
  HGDIOBJ oldPen = SelectObject(canvas.Dc(), pen);
  HGDIOBJ oldBrush = SelectObject(canvas.Dc(), brush);
  ASSERT_TRUE(Rectangle(canvas.Dc(), 0, 0, 4, 4));
  // The pen draws on x and y 0 to 3, and the brush fills only the 2 x 2 inside the outline.
  EXPECT_EQ(canvas.Map(kRed, 5, 5), (Rows{"####.", "#..#.", "#..#.", "####.", "....."}));
  EXPECT_EQ(canvas.Map(kBlue, 5, 5), (Rows{".....", ".##..", ".##..", ".....", "....."}));
  SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
  canvas.Fill(kWhite);
  ASSERT_TRUE(Rectangle(canvas.Dc(), 0, 0, 4, 4));
  EXPECT_EQ(canvas.Map(kBlue, 5, 5), (Rows{"###..", "###..", "###..", ".....", "....."}))
      << "without a pen the filled area is one pixel smaller";
  SelectObject(canvas.Dc(), oldPen);
  SelectObject(canvas.Dc(), oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST(Rectangle, TheNullBrushLeavesTheInside) {
  MemoryCanvas canvas(4, 4);
  canvas.Fill(kGreen);
  HGDIOBJ old = SelectObject(canvas.Dc(), GetStockObject(NULL_BRUSH));
  Rectangle(canvas.Dc(), 0, 0, 4, 4);
  // The default black pen still outlines the edge, so only the 2 x 2 inside keeps the green.
  EXPECT_EQ(canvas.Map(kGreen, 4, 4), (Rows{"....", ".##.", ".##.", "...."}));
  SelectObject(canvas.Dc(), old);
}

struct LineCase {
  const char* name;
  POINT from;
  POINT to;
  Rows expected;
};

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, OnePixelPenExcludesTheEndPoint) {
  MemoryCanvas canvas(5, 5);
  canvas.Fill(kWhite);
  MoveToEx(canvas.Dc(), GetParam().from.x, GetParam().from.y, nullptr);
  ASSERT_TRUE(LineTo(canvas.Dc(), GetParam().to.x, GetParam().to.y));
  EXPECT_EQ(canvas.Map(kBlack, 5, 5), GetParam().expected);
  POINT at{};
  GetCurrentPositionEx(canvas.Dc(), &at);
  // The current position ends on the end point that was not drawn, ready for a following LineTo.
  EXPECT_EQ(at.x, GetParam().to.x);
  EXPECT_EQ(at.y, GetParam().to.y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Lines,
    ::testing::Values(
        LineCase{"Right", {0, 0}, {4, 0}, {"####.", ".....", ".....", ".....", "....."}},
        LineCase{"Up", {1, 4}, {1, 1}, {".....", ".....", ".#...", ".#...", ".#..."}},
        LineCase{"Diagonal", {0, 0}, {4, 4}, {"#....", ".#...", "..#..", "...#.", "....."}},
        LineCase{"NoLength", {2, 2}, {2, 2}, {".....", ".....", ".....", ".....", "....."}},
        // the tick of a checked cell: strokes of 3 pixels going down
        LineCase{"Down", {3, 0}, {3, 3}, {"...#.", "...#.", "...#.", ".....", "....."}}),
    suite_testing::CaseName());

TEST(GradientFill, VerticalGradientRunsFromTopToBottomColour) {
  MemoryCanvas canvas(2, 4);
  TRIVERTEX v[2] = {{0, 0, 0x0000, 0x0000, 0xFF00, 0}, {2, 4, 0xFF00, 0x0000, 0x0000, 0}};
  GRADIENT_RECT mesh{0, 1};
  ASSERT_TRUE(GradientFill(canvas.Dc(), v, 2, &mesh, 1, GRADIENT_FILL_RECT_V));
  // The top vertex is blue and the bottom vertex, at y 4, red; across rows 0 to 3, y 2 is halfway,
  // and 0xFF00 / 2 reads as 127 in each channel.
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), kBlue);
  EXPECT_EQ(GetPixel(canvas.Dc(), 1, 2), RGB(127, 0, 127));
  // At y 3 the fill is three quarters of the way down: red 0xFF00 x 3/4 = 0xBF40 gives 191, and
  // blue 0xFF00 / 4 = 0x3FC0 gives 63.
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, 3), RGB(191, 0, 63));
}

TEST(GradientFill, OneColourGivesAFlatFillAndBadMeshesFail) {
  MemoryCanvas canvas(3, 2);
  TRIVERTEX v[2] = {{0, 0, 0xF300, 0xEF00, 0xEE00, 0x80}, {3, 2, 0xF300, 0xEF00, 0xEE00, 0x80}};
  GRADIENT_RECT mesh{0, 1};
  ASSERT_TRUE(GradientFill(canvas.Dc(), v, 2, &mesh, 1, GRADIENT_FILL_RECT_H));
  // Both vertices share one colour, so every pixel takes the high byte of each 16-bit channel:
  // 0xF3, 0xEF, 0xEE.
  EXPECT_EQ(canvas.Map(RGB(243, 239, 238), 3, 2), (Rows{"###", "###"}));
  GRADIENT_RECT bad{0, 5};
  // The mesh names vertex 5 while only 2 are passed, so the call must fail.
  EXPECT_FALSE(GradientFill(canvas.Dc(), v, 2, &bad, 1, GRADIENT_FILL_RECT_V));
}

TEST(SaveDC, RestoreBringsBackObjectsColoursAndClip) {
  MemoryCanvas canvas(4, 1);
  canvas.Fill(kWhite);
  HBRUSH red = CreateSolidBrush(kRed);
  int level = SaveDC(canvas.Dc());
  EXPECT_EQ(level, 1);
  SelectObject(canvas.Dc(), red);
  SetTextColor(canvas.Dc(), kBlue);
  IntersectClipRect(canvas.Dc(), 0, 0, 1, 1);
  // -1 restores the most recent save, undoing the brush, the text colour and the clip together.
  ASSERT_TRUE(RestoreDC(canvas.Dc(), -1));
  EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetTextColor(canvas.Dc()), kBlack);
  RECT box{};
  EXPECT_EQ(GetClipBox(canvas.Dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box.right, 4);
  EXPECT_FALSE(RestoreDC(canvas.Dc(), -1)) << "nothing left to restore";
  DeleteObject(red);
}

TEST(DeleteObject, ASelectedObjectStaysUsableUntilDeselected) {
  MemoryCanvas canvas(2, 1);
  HBRUSH red = CreateSolidBrush(kRed);
  HGDIOBJ old = SelectObject(canvas.Dc(), red);
  // Deleting a selected brush reports success yet leaves it alive while the DC holds it.
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_EQ(GetObjectType(red), static_cast<DWORD>(OBJ_BRUSH));
  // PATCOPY paints with the DC's brush, which shows that the deleted brush still draws.
  PatBlt(canvas.Dc(), 0, 0, 2, 1, PATCOPY);
  EXPECT_EQ(GetPixel(canvas.Dc(), 1, 0), kRed);
  SelectObject(canvas.Dc(), old);
  EXPECT_EQ(GetObjectType(red), 0u) << "gone once deselected";
  EXPECT_FALSE(DeleteObject(red));
}

TEST(SelectObject, ABitmapLivesInOneDcAtATime) {
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
  HDC a = CreateCompatibleDC(nullptr);
  HDC b = CreateCompatibleDC(nullptr);
  HGDIOBJ oldA = SelectObject(a, bitmap);
  ASSERT_NE(oldA, nullptr);
  // While a holds the bitmap, selecting it into b fails with null; once a lets go, it succeeds.
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  SelectObject(a, oldA);
  HGDIOBJ oldB = SelectObject(b, bitmap);
  EXPECT_NE(oldB, nullptr);
  SelectObject(b, oldB);
  DeleteDC(a);
  DeleteDC(b);
  DeleteObject(bitmap);
}

TEST(SelectObject, ADcDrawsOverTheWholeOfEachBitmapItHolds) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP small = CreateBitmap(2, 1, 1, 32, nullptr);
  HBITMAP large = CreateBitmap(5, 1, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(dc, small);
  RECT all{0, 0, 5, 1};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SelectObject(dc, large);
  // Selecting the 5-pixel bitmap widens the drawable area, so the same fill that stopped at 2
  // pixels now reaches x 4.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(GetPixel(dc, 4, 0), kWhite);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(small);
  DeleteObject(large);
}

TEST(StockObjects, CannotBeDeletedAndDescribeThemselves) {
  HGDIOBJ white = GetStockObject(WHITE_BRUSH);
  // Deleting a stock object reports success but leaves it in place, as GetObjectW shows next.
  EXPECT_TRUE(DeleteObject(white));
  LOGBRUSH lb{};
  ASSERT_EQ(GetObjectW(white, sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbColor, kWhite);
  LOGFONTW lf{};
  ASSERT_EQ(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf),
            static_cast<int>(sizeof lf));
  // A negative lfHeight gives the font as a character height rather than a cell height.
  EXPECT_LT(lf.lfHeight, 0);
  EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST(ClipRegion, ExcludeAndCombineModesShapeWhereFillsLand) {
  MemoryCanvas canvas(5, 3);
  canvas.Fill(kWhite);
  HRGN probe = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(canvas.Dc(), probe), 0) << "no clip of its own yet";
  // Removing x 1 to 3 of row 1 leaves a region that is no longer one rectangle.
  EXPECT_EQ(ExcludeClipRect(canvas.Dc(), 1, 1, 4, 2), COMPLEXREGION);
  HRGN extra = CreateRectRgn(2, 1, 3, 2);
  // OR adds (2, 1) back, so only (1, 1) and (3, 1) stay excluded; these are the holes in the map
  // below.
  EXPECT_EQ(ExtSelectClipRgn(canvas.Dc(), extra, RGN_OR), COMPLEXREGION);
  // GetClipRgn copies the DC's clip into probe and returns 1, or returns 0 while the DC has none.
  EXPECT_EQ(GetClipRgn(canvas.Dc(), probe), 1);
  EXPECT_FALSE(PtInRegion(probe, 1, 1));
  EXPECT_TRUE(PtInRegion(probe, 2, 1));
  HBRUSH red = CreateSolidBrush(kRed);
  RECT all{0, 0, 5, 3};
  FillRect(canvas.Dc(), &all, red);
  EXPECT_EQ(canvas.Map(kRed, 5, 3), (Rows{"#####", "#.#.#", "#####"}));
  EXPECT_EQ(SelectClipRgn(canvas.Dc(), nullptr), SIMPLEREGION);
  EXPECT_EQ(GetClipRgn(canvas.Dc(), probe), 0);
  DeleteObject(red);
  DeleteObject(extra);
  DeleteObject(probe);
}

// A DC keeps its clip from one drawing call to the next; every way of changing the clip or
// the target between two fills shows in the second.
struct ClipChange {
  const char* name;
  void (*change)(HDC dc);
  Rows expected;  // where the second fill lands, on a 5 x 1 bitmap
};

class ClipBetweenDraws : public ::testing::TestWithParam<ClipChange> {};

// The black fill runs with no clip, so only the change decides where blue lands, and every pixel
// it skips stays black.
TEST_P(ClipBetweenDraws, TheSecondFillSeesTheChange) {
  MemoryCanvas canvas(5, 1);
  canvas.Fill(kWhite);
  HBRUSH blue = CreateSolidBrush(kBlue);
  RECT all{0, 0, 5, 1};
  FillRect(canvas.Dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  GetParam().change(canvas.Dc());
  FillRect(canvas.Dc(), &all, blue);
  EXPECT_EQ(canvas.Map(kBlue, 5, 1), GetParam().expected);
  DeleteObject(blue);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClipBetweenDraws,
    ::testing::Values(
        ClipChange{"Intersect", [](HDC dc) { IntersectClipRect(dc, 1, 0, 3, 1); }, {".##.."}},
        ClipChange{"Exclude", [](HDC dc) { ExcludeClipRect(dc, 1, 0, 4, 1); }, {"#...#"}},
        ClipChange{"SelectAndOffset",
                   [](HDC dc) {
                     HRGN region = CreateRectRgn(0, 0, 2, 1);
                     SelectClipRgn(dc, region);
                     // SelectClipRgn keeps its own copy, so deleting the region leaves the clip
                     // intact, and OffsetClipRgn then moves it from x 0–1 to x 3–4.
                     DeleteObject(region);
                     OffsetClipRgn(dc, 3, 0);
                   },
                   {"...##"}},
        ClipChange{"SelectNone",
                   [](HDC dc) {
                     IntersectClipRect(dc, 0, 0, 1, 1);
                     // A null region drops the clip entirely, so the blue fill covers all five
                     // pixels.
                     SelectClipRgn(dc, nullptr);
                   },
                   {"#####"}},
        ClipChange{"Restore",
                   [](HDC dc) {
                     const int level = SaveDC(dc);
                     IntersectClipRect(dc, 0, 0, 1, 1);
                     RECT first{0, 0, 5, 1};
                     // Gray lands only on x 0 in the saved state; restoring to that level removes
                     // the clip, and the blue fill then covers the gray.
                     FillRect(dc, &first, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
                     RestoreDC(dc, level);
                   },
                   {"#####"}}),
    suite_testing::CaseName());

TEST(ViewportOrigin, ShiftsDrawing) {
  MemoryCanvas canvas(4, 1);
  canvas.Fill(kWhite);
  SetViewportOrgEx(canvas.Dc(), 2, 0, nullptr);
  SetPixel(canvas.Dc(), 0, 0, kRed);
  // GetPixel also takes logical coordinates, so it reads back through the same shift of 2.
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), kRed);
  SetViewportOrgEx(canvas.Dc(), 0, 0, nullptr);
  EXPECT_EQ(canvas.Map(kRed, 4, 1), (Rows{"..#."}));
}

TEST(HatchBrush, TransparentModeLeavesThePaper) {
  MemoryCanvas canvas(8, 8);
  canvas.Fill(kGreen);
  HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, kRed);
  SetBkMode(canvas.Dc(), TRANSPARENT);
  RECT all{0, 0, 8, 8};
  // Transparent background mode leaves the gaps between hatch lines unpainted; the test expects
  // row 7 red and row 0 green.
  FillRect(canvas.Dc(), &all, hatch);
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, 7), kRed);
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), kGreen);
  DeleteObject(hatch);
}

}  // namespace

namespace {

// A program that never deletes its DCs, with a bitmap, a font and a brush still selected,
// ends as cleanly as one that does.
TEST(ObjectsLeftAtExit, GoWithTheProcess) {
  // EXPECT_EXIT runs the block in a child process and passes only if it exits with code 0; the
  // empty pattern accepts any output.
  EXPECT_EXIT(
      {
        for (int i = 0; i < 3; ++i) {
          HDC dc = CreateCompatibleDC(nullptr);
          // The new bitmap, brush and font stay selected, and the DCs are never deleted before
          // std::exit.
          SelectObject(dc, CreateCompatibleBitmap(dc, 8, 8));
          SelectObject(dc, CreateSolidBrush(RGB(1, 2, 3)));
          SelectObject(dc, CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                                       0, u"Arial"));
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
