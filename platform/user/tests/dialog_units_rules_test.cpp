// Dialog units and templates as Windows documents them: base units from the font's average
// letter width, MapDialogRect rounding as MulDiv does, and every field of an extended template.
#include "desktop_fixture.h"

#include <cstdlib>
#include <vector>

#include "../src/dialog_template.h"

namespace desktop_test {
namespace {

// Halves away from zero, as MulDiv rounds.
int Rounded(int value, int base, int divisor) {
  // Computes |value|·base/divisor rounded half up, then restores the sign. For v = 1, base 6,
  // divisor 4: (12 + 4) / 8 = 2, for 1.5. For v = -3, base 7: (42 + 4) / 8 = 5, giving -5 for
  // -5.25.
  const int magnitude = (std::abs(value) * base * 2 + divisor) / (2 * divisor);
  return value < 0 ? -magnitude : magnitude;
}

// Little-endian template bytes, item by item.
class TemplateBytes {
 public:
  TemplateBytes& Word(WORD w) {
    // Low byte first.
    bytes_.push_back(static_cast<BYTE>(w & 0xFF));
    bytes_.push_back(static_cast<BYTE>(w >> 8));
    return *this;
  }
  // Low word first.
  TemplateBytes& Dword(DWORD d) { return Word(LOWORD(d)).Word(HIWORD(d)); }
  TemplateBytes& Byte(BYTE b) {
    bytes_.push_back(b);
    return *this;
  }
  TemplateBytes& Text(const char16_t* text) {
    // UTF-16 code units, then a zero terminator.
    for (; *text; ++text) Word(*text);
    return Word(0);
  }
  TemplateBytes& Align() {
    while (bytes_.size() % 4) bytes_.push_back(0);
    return *this;
  }
  const std::vector<BYTE>& Bytes() const { return bytes_; }

 private:
  std::vector<BYTE> bytes_;
};

class DialogUnitsRulesTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
    owner_ = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 700, 500});
  }

  // Answers FALSE to everything, leaving every message to the default handling.
  static INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

  HWND owner_ = nullptr;
};

// The horizontal base unit is the average width of the 52 letters of the system font,
// rounded; the vertical one is the font's height.
TEST_F(DialogUnitsRulesTest, BaseUnitsComeFromTheSystemFont) {
  HDC dc = GetDC(nullptr);
  // The old font is put back before the DC is released.
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRICW metrics{};
  SIZE extent{};
  ASSERT_TRUE(GetTextMetricsW(dc, &metrics));
  ASSERT_TRUE(GetTextExtentPoint32W(dc, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52,
                                    &extent));
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const LONG units = GetDialogBaseUnits();
  // Rounds extent.cx/52 to the nearest integer: cx = 390 gives 390/26 = 15, then (15 + 1) / 2 = 8
  // for 7.5; cx = 364 gives 7.
  EXPECT_EQ(LOWORD(units), (extent.cx / 26 + 1) / 2);
  EXPECT_EQ(HIWORD(units), metrics.tmHeight);
}

TEST_F(DialogUnitsRulesTest, MappedRectanglesRoundAsMulDiv) {
  // A DLGTEMPLATE in order: style, extended style, item count, x, y, cx 100, cy 50, then menu,
  // class and title. DS_SETFONT adds the point size and face.
  const std::vector<BYTE> bytes = TemplateBytes()
                                      .Dword(WS_POPUP | DS_SETFONT)
                                      .Dword(0)
                                      .Word(0)  // no items
                                      .Word(0)
                                      .Word(0)
                                      .Word(100)
                                      .Word(50)
                                      .Word(0)  // no menu
                                      .Word(0)  // no class
                                      .Text(u"T")
                                      .Word(8)
                                      .Text(u"MS Shell Dlg")
                                      .Align()
                                      .Bytes();
  HWND dialog = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                           owner_, Quiet, 0);
  ASSERT_NE(dialog, nullptr);
  // MapDialogRect multiplies x by the horizontal base unit over 4 and y by the vertical one over
  // 8. So this rectangle maps to exactly one base unit each way, in pixels.
  RECT base{0, 0, 4, 8};
  ASSERT_TRUE(MapDialogRect(dialog, &base));
  ASSERT_GT(base.right, 0);
  ASSERT_GT(base.bottom, 0);
  // Odd and negative values give fractional products, which exercises rounding of halves and of
  // negatives.
  for (int v : {1, 2, 3, 5, 7, 9, 11, -1, -3, -5}) {
    RECT r{v, v, v * 2, v * 3};
    ASSERT_TRUE(MapDialogRect(dialog, &r));
    EXPECT_EQ(r.left, Rounded(v, base.right, 4)) << v;
    EXPECT_EQ(r.top, Rounded(v, base.bottom, 8)) << v;
    EXPECT_EQ(r.right, Rounded(v * 2, base.right, 4)) << v;
    EXPECT_EQ(r.bottom, Rounded(v * 3, base.bottom, 8)) << v;
  }
  DestroyWindow(dialog);
}

TEST_F(DialogUnitsRulesTest, AnExtendedTemplateReadsFieldByField) {
  // DLGTEMPLATEEX: version 1, signature 0xFFFF, help id, styles, 2 items, position and size. Then
  // the menu by id (0xFFFF, 5), the class and title by name, and point size, weight, italic,
  // charset and face.
  const std::vector<BYTE> bytes = TemplateBytes()
                                      .Word(1)
                                      .Word(0xFFFF)
                                      .Dword(77)  // help id
                                      .Dword(WS_EX_TOOLWINDOW)
                                      .Dword(WS_POPUP | DS_SETFONT)
                                      .Word(2)  // items
                                      .Word(1)
                                      .Word(2)
                                      .Word(300)
                                      .Word(200)
                                      .Word(0xFFFF)
                                      .Word(5)  // menu 5
                                      .Text(u"Cls")
                                      .Text(u"标题")
                                      .Word(9)
                                      .Word(700)
                                      .Byte(1)     // italic
                                      .Byte(0x86)  // GB2312 charset
                                      .Text(u"MS Shell Dlg")
                                      .Align()
                                      .Dword(11)  // help id
                                      .Dword(WS_EX_CLIENTEDGE)
                                      .Dword(WS_CHILD | ES_NUMBER)
                                      .Word(3)
                                      .Word(4)
                                      .Word(50)
                                      .Word(12)
                                      .Dword(0x12345)
                                      .Word(0xFFFF)
                                      .Word(0x0081)  // Edit
                                      .Text(u"a")
                                      .Word(2)  // two bytes of creation data
                                      .Byte(0xAB)
                                      .Byte(0xCD)
                                      .Align()
                                      .Dword(0)
                                      .Dword(0)
                                      .Dword(WS_CHILD)
                                      .Word(0)
                                      .Word(20)
                                      .Word(10)
                                      .Word(10)
                                      .Dword(7)
                                      .Text(u"Static")
                                      .Word(0xFFFF)
                                      .Word(9)  // title by id
                                      .Word(0)
                                      .Bytes();
  // Parses the extended layout from the bytes alone.
  const auto t = user::ParseDialogTemplate(bytes.data(), bytes.size());
  ASSERT_TRUE(t.has_value());
  EXPECT_TRUE(t->extended);
  EXPECT_EQ(t->helpId, 77u);
  EXPECT_EQ(t->exStyle, static_cast<DWORD>(WS_EX_TOOLWINDOW));
  EXPECT_EQ(t->style, static_cast<DWORD>(WS_POPUP | DS_SETFONT));
  EXPECT_EQ((std::vector<short>{t->x, t->y, t->cx, t->cy}), (std::vector<short>{1, 2, 300, 200}));
  EXPECT_TRUE(t->menu.isId);
  EXPECT_EQ(t->menu.id, 5);
  EXPECT_EQ(t->cls.name, u"Cls");
  EXPECT_EQ(t->title, u"标题");
  EXPECT_EQ(t->pointSize, 9);
  EXPECT_EQ(t->weight, 700);
  EXPECT_EQ(t->italic, 1);
  EXPECT_EQ(t->charset, 0x86);
  EXPECT_EQ(t->face, u"MS Shell Dlg");
  ASSERT_EQ(t->items.size(), 2u);
  const user::DialogItemTemplate& edit = t->items[0];
  EXPECT_EQ(edit.helpId, 11u);
  EXPECT_EQ(edit.exStyle, static_cast<DWORD>(WS_EX_CLIENTEDGE));
  EXPECT_EQ(edit.style, static_cast<DWORD>(WS_CHILD | ES_NUMBER));
  EXPECT_EQ((std::vector<short>{edit.x, edit.y, edit.cx, edit.cy}),
            (std::vector<short>{3, 4, 50, 12}));
  // An extended item's id is a DWORD, so 0x12345 keeps its bits above 16.
  EXPECT_EQ(edit.id, 0x12345u);
  EXPECT_TRUE(edit.cls.isId);
  EXPECT_EQ(edit.cls.id, 0x0081);
  EXPECT_EQ(edit.title.name, u"a");
  // The WORD count 2 is followed by exactly those two bytes.
  EXPECT_EQ(edit.creationData, (std::vector<BYTE>{0xAB, 0xCD}));
  const user::DialogItemTemplate& label = t->items[1];
  EXPECT_EQ(label.id, 7u);
  EXPECT_EQ(label.cls.name, u"Static");
  EXPECT_TRUE(label.title.isId);
  EXPECT_EQ(label.title.id, 9);
  // A zero count leaves the creation data empty; 0xFFFF then 9 gives the title as id 9.
  EXPECT_TRUE(label.creationData.empty());
}

}  // namespace
}  // namespace desktop_test
