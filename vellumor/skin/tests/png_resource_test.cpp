// Pictures from "PNG" resources, the toolkit's default font and handing a font down a tree
// of windows.
#include <desktop/message_trace.h>

#include <memory>

#include "fixture_ids.h"
#include "skin/png_resource.h"
#include "skin/skin_pictures.h"
#include "skin/skin_toolkit.h"
#include "skin_fixture.h"

namespace skin_test {
namespace {

using PngResource = SkinTest;

// Expected pixel sizes for each "PNG" resource id, including one from the test fixture.
TEST_F(PngResource, AResourceBecomesAPictureOfItsSize) {
  const struct {
    UINT id;
    UINT width;
    UINT height;
  } cases[] = {{IDP_SKIN_BACKGROUND, 500, 400}, {IDP_SKIN_CLOSE, 156, 30},
               {IDP_SKIN_INSTALL, 480, 40},     {IDP_SKIN_OK_BUTTON, 480, 40},
               {IDP_SKIN_SMALL_BUTTON, 90, 30}, {IDP_FIXTURE_THIRDS90, 90, 30}};
  for (const auto& c : cases) {
    Gdiplus::Image* picture = nullptr;
    ASSERT_TRUE(LoadPngResource(c.id, picture)) << c.id;
    // A successful load hands ownership of the picture to the caller.
    std::unique_ptr<Gdiplus::Image> owned(picture);
    EXPECT_EQ(picture->GetLastStatus(), Gdiplus::Ok) << c.id;
    EXPECT_EQ(picture->GetWidth(), c.width) << c.id;
    EXPECT_EQ(picture->GetHeight(), c.height) << c.id;
  }
}

TEST_F(PngResource, AMissingResourceLeavesThePictureAlone) {
  // A non-null pointer that is only compared, never used, shows that a failed load writes nothing
  // to the out-parameter.
  auto* untouched = reinterpret_cast<Gdiplus::Image*>(0x1234);
  Gdiplus::Image* picture = untouched;
  EXPECT_FALSE(LoadPngResource(IDP_FIXTURE_MISSING, picture));
  EXPECT_EQ(picture, untouched);
  // A bitmap resource of the same number is not a "PNG" one.
  EXPECT_FALSE(LoadPngResource(IDB_SKIN_CHECK_STRIP, picture));
  EXPECT_EQ(picture, untouched);
}

TEST_F(PngResource, DamagedDataGivesAPictureThatReportsIt) {
  Gdiplus::Image* picture = nullptr;
  // Unreadable data still counts as found and yields an object; only its status reports the
  // failure.
  ASSERT_TRUE(LoadPngResource(IDP_FIXTURE_DAMAGED, picture));
  std::unique_ptr<Gdiplus::Image> owned(picture);
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture->GetLastStatus(), Gdiplus::Ok);
}

TEST_F(PngResource, PicturesComeFromTheCurrentResourceModule) {
  // LoadPngResource reads from whichever resource module is current, switched here to the "grid"
  // one.
  UseResourceModule("grid");
  Gdiplus::Image* picture = nullptr;
  ASSERT_TRUE(LoadPngResource(IDP_SKIN_BACKGROUND, picture));
  std::unique_ptr<Gdiplus::Image> owned(picture);
  // The zoned picture of the module, not the program's own background.
  HDC dc = CreateCompatibleDC(nullptr);
  // A 10 x 10 canvas is enough to sample pixel (5, 5) of the drawn picture.
  HBITMAP canvas = CreateCompatibleBitmap(GetDC(nullptr), 10, 10);
  const HGDIOBJ old = SelectObject(dc, canvas);
  {
    Gdiplus::Graphics graphics(dc);
    graphics.DrawImage(picture, 0, 0);
  }
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0x20, 0x20, 0x80));
  SelectObject(dc, old);
  DeleteObject(canvas);
  DeleteDC(dc);
  // The same module has no close picture, so that load fails instead of reaching the program's
  // own.
  EXPECT_FALSE(LoadPngResource(IDP_SKIN_CLOSE, picture));
}

using SkinToolkit = SkinTest;

TEST_F(SkinToolkit, TheDefaultFontIsTheStockGuiFont) {
  // With no font set, the toolkit hands out the stock GUI font itself.
  EXPECT_EQ(GetSkinFont(), GetStockObject(DEFAULT_GUI_FONT));
}

TEST_F(SkinToolkit, AFontReachesEveryDescendantDeepestFirstButNotTheWindowItself) {
  HostWindow host;
  HWND outer =
      CreateWindowExW(0, u"Static", u"", WS_CHILD, 0, 0, 10, 10, host, nullptr, nullptr, nullptr);
  HWND inner =
      CreateWindowExW(0, u"Button", u"", WS_CHILD, 0, 0, 5, 5, outer, nullptr, nullptr, nullptr);
  HWND second =
      CreateWindowExW(0, u"Static", u"", WS_CHILD, 20, 0, 10, 10, host, nullptr, nullptr, nullptr);
  const HFONT font =
      CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Arial");
  // Records each WM_SETFONT target with its redraw flag, in the order the messages were sent.
  std::vector<std::pair<HWND, LPARAM>> fonts;
  {
    desktop::MessageTrace trace;
    SetFontRecursive(host, font);
    for (const auto& m : trace.Messages()) {
      if (m.message == WM_SETFONT) {
        EXPECT_EQ(reinterpret_cast<HFONT>(m.wParam), font);
        fonts.emplace_back(m.hwnd, m.lParam);
      }
    }
  }
  // Children come in z-order from the first: the newest child is first in the list.
  std::vector<HWND> order;
  for (HWND c = GetWindow(host, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
    order.push_back(c);
  ASSERT_EQ(order.size(), 2u);
  std::vector<HWND> expected;
  // Each child is expected after its own descendants, so inner comes before outer; host itself is
  // never listed.
  for (HWND child : order) {
    if (child == outer) expected.push_back(inner);
    expected.push_back(child);
  }
  // Three messages: outer, inner and second, with none for host.
  ASSERT_EQ(fonts.size(), 3u);
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    EXPECT_EQ(fonts[i].first, expected[i]) << i;
    // A zero lParam asks the window not to redraw on the change.
    EXPECT_EQ(fonts[i].second, FALSE) << "no redraw";
  }
  // The font was really applied, not only sent.
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(second, WM_GETFONT, 0, 0)), font);
  DeleteObject(font);
}

TEST_F(SkinToolkit, ANullFontIsTheStockGuiFontAndAWindowWithoutChildrenHearsNothing) {
  HostWindow host;
  HWND child =
      CreateWindowExW(0, u"Static", u"", WS_CHILD, 0, 0, 10, 10, host, nullptr, nullptr, nullptr);
  // A null font is replaced by the stock GUI font before it is handed down.
  SetFontRecursive(host, nullptr);
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(child, WM_GETFONT, 0, 0)),
            GetStockObject(DEFAULT_GUI_FONT));

  desktop::MessageTrace trace;
  // A window with no children receives nothing, since the window itself is never sent the font.
  SetFontRecursive(child, nullptr);
  EXPECT_TRUE(trace.Messages().empty());
}

}  // namespace
}  // namespace skin_test
