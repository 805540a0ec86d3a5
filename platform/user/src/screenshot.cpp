/*
 * Writes a PNG of one window or of the whole screen after flushing pending paints, optionally with
 * the cursor in the picture. CursorSprite draws the cursor onto the screen surface for as long as
 * it lives and restores the pixels under it when destroyed. A capture taken inside its lifetime
 * therefore shows the cursor, while the screen afterwards does not.
 */
#include <desktop/screenshot.h>

#include <gdi/surface.h>
#include <wingdi.h>
#include <winuser.h>

#include "cursor_pictures.h"
#include "cursors.h"
#include "geometry.h"

namespace desktop {
namespace {

// Draws the current cursor on the screen for as long as it lives, then puts back what was
// under it, as a sprite that only the picture sees.
class CursorSprite {
 public:
  CursorSprite() {
    HCURSOR cursor = GetCursor();
    const auto picture = user::PictureOf(cursor);
    // With no picture for the cursor, or with the cursor hidden, nothing is drawn and `screen_`
    // stays null, so the destructor does nothing.
    if (!picture || !user::CursorShown()) return;
    POINT at{};
    GetCursorPos(&at);
    // The hotspot sits at the pointer position. For example, the pointer at (100,50) with hotspot
    // (5,3) and a 32x32 picture covers (95,47)-(127,79).
    area_ = {at.x - picture->hotspot.x, at.y - picture->hotspot.y,
             at.x - picture->hotspot.x + picture->width,
             at.y - picture->hotspot.y + picture->height};
    screen_ = GetDC(nullptr);
    saved_ = CreateCompatibleDC(screen_);
    bitmap_ = CreateCompatibleBitmap(screen_, picture->width, picture->height);
    previous_ = SelectObject(saved_, bitmap_);
    // The pixels under the cursor are saved before it is drawn, so the destructor can copy them
    // back.
    BitBlt(saved_, 0, 0, picture->width, picture->height, screen_, area_.left, area_.top, SRCCOPY);
    DrawIconEx(screen_, area_.left, area_.top, cursor, 0, 0, 0, nullptr, DI_NORMAL);
  }
  ~CursorSprite() {
    if (screen_ == nullptr) return;
    BitBlt(screen_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top,
           saved_, 0, 0, SRCCOPY);
    SelectObject(saved_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(saved_);
    ReleaseDC(nullptr, screen_);
  }
  CursorSprite(const CursorSprite&) = delete;
  CursorSprite& operator=(const CursorSprite&) = delete;

 private:
  RECT area_{};
  HDC screen_ = nullptr;
  HDC saved_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace

bool SaveScreenshot(HWND hwnd, const std::filesystem::path& path, ScreenshotCursor cursor) {
  if (hwnd != nullptr && !IsWindow(hwnd)) return false;
  // Pending paints are run first so the capture shows current contents.
  RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const RECT area = hwnd != nullptr ? user::ScreenWindowRect(hwnd) : user::ScreenRect();
  if (cursor == ScreenshotCursor::Hidden) return gdi::WriteSurfacePng(area, path);
  // The sprite is destroyed only after the PNG has been written, so the file includes the cursor.
  CursorSprite sprite;
  return gdi::WriteSurfacePng(area, path);
}

}  // namespace desktop
