/*
 * Keeps the skin's default font in a single file-scope handle, and hands a font down a tree of
 * windows.
 */
#include "skin/skin_toolkit.h"

namespace {

HFONT g_skinFont = nullptr;

}  // namespace

void InitSkin() {
  g_skinFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HFONT GetSkinFont() {
  return g_skinFont;
}

void SetFontRecursive(HWND window, HFONT font) {
  if (font == nullptr) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    // Each child's subtree gets the font before the child does, so the deepest windows come first.
    // FALSE asks for no redraw.
    SetFontRecursive(child, font);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
}
