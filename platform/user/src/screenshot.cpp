#include <desktop/screenshot.h>

#include <gdi/surface.h>
#include <winuser.h>

#include "geometry.h"

namespace desktop {

bool SaveScreenshot(HWND hwnd, const std::filesystem::path& path) {
  if (hwnd != nullptr && !IsWindow(hwnd)) return false;
  RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const RECT area = hwnd != nullptr ? user::ScreenWindowRect(hwnd) : user::ScreenRect();
  return gdi::WriteSurfacePng(area, path);
}

}  // namespace desktop
