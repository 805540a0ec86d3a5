/*
 * Sets up and tears down each skin test, and reads pixels back off the screen. The constructor
 * remembers the current resource handle, resets the desktop, starts GDI+ and calls InitSkin. The
 * destructor resets the desktop again, restores that handle, frees each fixture module loaded
 * during the test and shuts GDI+ down. UseResourceModule copies a built fixture module onto the
 * prefix's drive C, loads it from there and makes it the resource source until the test ends.
 */
#include "skin_fixture.h"

#include <gdi/surface.h>

#include <filesystem>

#include "skin/skin_toolkit.h"

namespace skin_test {

SkinTest::SkinTest() : ownResources_(AfxGetResourceHandle()) {
  desktop::ResetDesktop();
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&gdiplusToken_, &input, nullptr);
  InitSkin();
}

SkinTest::~SkinTest() {
  desktop::ResetDesktop();
  AfxSetResourceHandle(ownResources_);
  for (HMODULE module : modules_) FreeLibrary(module);
  Gdiplus::GdiplusShutdown(gdiplusToken_);
}

void SkinTest::UseResourceModule(const std::string& name) {
  const std::filesystem::path built =
      std::filesystem::path(SKIN_FIXTURE_MODULES) / ("skin_" + name + "_pictures.cpg");
  const std::filesystem::path copy = prefix_.DriveC() / (name + ".dll");
  // An existing copy is kept, so calling this again with the same name in one test does not copy
  // again.
  if (!std::filesystem::exists(copy)) std::filesystem::copy_file(built, copy);
  const std::u16string path = u"c:\\" + std::u16string(name.begin(), name.end()) + u".dll";
  const HMODULE module = LoadLibraryW(path.c_str());
  ASSERT_NE(module, nullptr) << name;
  modules_.push_back(module);
  AfxSetResourceHandle(module);
}

COLORREF ScreenPixel(HWND hwnd, int x, int y) {
  desktop::PumpMessages();
  return gdi::GetSurfacePixel(ScreenPoint(hwnd, x, y));
}

POINT ScreenPoint(HWND hwnd, int x, int y) {
  POINT point{x, y};
  ClientToScreen(hwnd, &point);
  return point;
}

HostWindow::HostWindow(const RECT& rect) {
  CreateEx(0,
           AfxRegisterWndClass(CS_DBLCLKS, nullptr,
                               reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))),
           u"host", WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
}

}  // namespace skin_test
