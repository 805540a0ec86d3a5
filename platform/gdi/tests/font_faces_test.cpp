// The faces programs ask for, measured as a Chinese Windows measures them: 宋体 in cells of
// one em, "MS Shell Dlg" in the cells of MS Sans Serif's bitmap font, the bitmap font itself
// in 宋体 at the ems of those cells, Tahoma in its own, every unknown name as the default face,
// and the CJK characters of Western faces drawn by the face linked behind them.
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>
#include <wingdi.h>

#include <string>

#include "canvas_fixture.h"

using namespace gdi_test;

namespace {

HFONT MakeFont(LONG height, const char16_t* face, LONG weight = FW_NORMAL) {
  return CreateFontW(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, face);
}

// A font selected into a small memory canvas for as long as it lives.
class Selected {
 public:
  Selected(LONG height, const char16_t* face) : font_(MakeFont(height, face)) {
    old_ = SelectObject(canvas_.Dc(), font_);
  }
  ~Selected() {
    SelectObject(canvas_.Dc(), old_);
    DeleteObject(font_);
  }
  HDC Dc() const { return canvas_.Dc(); }
  TEXTMETRICW Metrics() const {
    TEXTMETRICW tm{};
    EXPECT_TRUE(GetTextMetricsW(Dc(), &tm));
    return tm;
  }
  int Width(const std::u16string& text) const {
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32W(Dc(), text.c_str(), static_cast<int>(text.size()), &size));
    return size.cx;
  }

 private:
  MemoryCanvas canvas_{4, 4};
  HFONT font_;
  HGDIOBJ old_;
};

struct CellCase {
  const char* name;
  LONG height;
  const char16_t* face;
  LONG cell;  // tmHeight
  LONG ascent;
  LONG internalLeading;
};

class Cells : public ::testing::TestWithParam<CellCase> {};

TEST_P(Cells, TextMetricsGiveTheWindowsCell) {
  const CellCase& c = GetParam();
  Selected font(c.height, c.face);
  const TEXTMETRICW tm = font.Metrics();
  EXPECT_EQ(tm.tmHeight, c.cell);
  EXPECT_EQ(tm.tmAscent, c.ascent);
  EXPECT_EQ(tm.tmDescent, c.cell - c.ascent);
  EXPECT_EQ(tm.tmInternalLeading, c.internalLeading);
}

const CellCase kCells[] = {
    // 宋体 at 9 and 12 points: one em, 220/256 of it above the baseline.
    {"SimSun_9pt", -12, u"宋体", 12, 10, 0},
    {"SimSun_12pt", -16, u"宋体", 16, 14, 0},
    {"SimSun_cell_of_12", 12, u"宋体", 12, 10, 0},
    {"SimSun_by_its_English_name", -12, u"simsun", 12, 10, 0},
    {"SimHei_9pt", -12, u"黑体", 12, 10, 0},
    // MS Sans Serif's bitmap cells: 8 points is 13 pixels, with an em of 11.
    {"MS_Shell_Dlg_8pt", -11, u"MS Shell Dlg", 13, 11, 2},
    {"MS_Shell_Dlg_9pt_stays_in_the_8pt_cell", -12, u"MS Shell Dlg", 13, 11, 2},
    {"MS_Shell_Dlg_10pt", -13, u"MS Shell Dlg", 16, 13, 3},
    {"MS_Shell_Dlg_12pt", -16, u"MS Shell Dlg", 20, 16, 4},
    {"MS_Shell_Dlg_cell_below_the_smallest", 8, u"MS Shell Dlg", 13, 11, 2},
    // MS Sans Serif, the bitmap font, is drawn with the associated 宋体 at the em of the
    // cell the mapper picks.
    {"MS_Sans_Serif_cell_below_the_smallest", 8, u"MS Sans Serif", 11, 9, 0},
    {"MS_Sans_Serif_10pt", -13, u"MS Sans Serif", 13, 11, 0},
    {"MS_Sans_Serif_cell_of_20", 20, u"MS Sans Serif", 16, 14, 0},
    // Tahoma's own Windows ascent and descent: 8 points is 13 pixels too.
    {"Tahoma_8pt", -11, u"Tahoma", 13, 11, 2},
    // Names the system does not know get the default face, 宋体.
    {"unknown_face", -12, u"Segoe UI", 12, 10, 0},
    {"no_face", -16, u"", 16, 14, 0},
};
INSTANTIATE_TEST_SUITE_P(Faces, Cells, ::testing::ValuesIn(kCells), suite_testing::CaseName());

TEST(FontFaces, SimSunIsHalfWidthLatinAndFullWidthIdeographs) {
  for (LONG em : {12, 16}) {
    SCOPED_TRACE(em);
    Selected font(-em, u"宋体");
    EXPECT_EQ(font.Width(u"W"), em / 2);
    EXPECT_EQ(font.Width(u"i"), em / 2);
    EXPECT_EQ(font.Width(u"顶点位置"), 4 * em);
    EXPECT_EQ(font.Metrics().tmAveCharWidth, em / 2);
  }
}

TEST(FontFaces, DialogFontsGiveTheDialogBaseUnitsOfWindows) {
  // The alphabet's average width, as dialog units take it: 6 x 13 for the 8-point dialog
  // faces, 6 x 12 for 宋体 at 9 points.
  const struct {
    LONG height;
    const char16_t* face;
    SIZE units;
  } cases[] = {{-11, u"MS Shell Dlg", {6, 13}}, {-11, u"Tahoma", {6, 13}}, {-12, u"宋体", {6, 12}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face, c.face + std::char_traits<char16_t>::length(c.face)));
    Selected font(c.height, c.face);
    const int alphabet = font.Width(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ((alphabet / 26 + 1) / 2, c.units.cx);
    EXPECT_EQ(font.Metrics().tmHeight, c.units.cy);
  }
}

TEST(FontFaces, WesternFacesDrawIdeographsWithTheLinkedMingFace) {
  // A Western face has no ideographs: they come from 宋体 at the Western face's em (11 pixels
  // for MS Shell Dlg at 8 points) and are drawn inside its cell; its Latin letters stay its
  // own.
  Selected sans(-11, u"MS Shell Dlg");
  Selected ming(-11, u"宋体");
  EXPECT_EQ(sans.Width(u"位"), ming.Width(u"位"));
  EXPECT_EQ(sans.Width(u"位"), 11);
  EXPECT_NE(sans.Width(u"iiii"), ming.Width(u"iiii")) << "Latin letters of the sans face";
  MemoryCanvas canvas(40, 20);
  canvas.Fill(RGB(255, 255, 255));
  HFONT font = MakeFont(-11, u"MS Shell Dlg");
  HGDIOBJ old = SelectObject(canvas.Dc(), font);
  SetBkMode(canvas.Dc(), TRANSPARENT);
  ASSERT_TRUE(TextOutW(canvas.Dc(), 2, 2, u"位", 1));
  const RECT ink = canvas.InkBox(RGB(255, 255, 255), 40, 20);
  EXPECT_GE(ink.right - ink.left, 8) << "an ideograph was drawn, not an empty box";
  EXPECT_GE(ink.top, 2);
  EXPECT_LE(ink.bottom, 2 + 13);
  SelectObject(canvas.Dc(), old);
  DeleteObject(font);
}

}  // namespace
