/*
 * Creates the desktop once. On the first call it routes the graphics layer's system colours to
 * GetSysColor, registers the predefined control classes and the desktop class, and makes a
 * visible, screen-sized desktop window that the window table then reports. Later calls return at
 * once, because the table already holds a desktop.
 */
#include "desktop_init.h"

#include <gdi/surface.h>

#include "../controls/predefined_classes.h"
#include "geometry.h"
#include "window.h"

namespace user {
namespace {

LRESULT CALLBACK DesktopProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

void EnsureDesktop() {
  WindowTable& table = WindowTable::Get();
  if (table.Desktop() != nullptr) return;
  gdi::SetSysColorSource([](int index) -> COLORREF { return GetSysColor(index); });
  RegisterPredefinedClasses();

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DesktopProc;
  wc.lpszClassName = u"#32769";
  ClassRegistry::Get().Register(wc, true);

  Window& desktop = table.Create();
  desktop.cls = ClassRegistry::Get().Find(u"#32769", nullptr);
  desktop.proc = DesktopProc;
  desktop.style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  const SIZE size = gdi::GetScreenSize();
  desktop.rect = MakeRect(0, 0, size.cx, size.cy);
  desktop.client = desktop.rect;
  table.SetDesktop(desktop.handle);
}

}  // namespace user
