// Screenshots of the desktop as PNG files.
#pragma once

#include <windef.h>

#include <filesystem>

namespace desktop {

// Whether a screenshot shows the mouse cursor, as a person looking at the screen sees it.
enum class ScreenshotCursor { Hidden, Shown };

// Paints what is waiting to be painted, then writes the screen area of `hwnd` (its whole
// window rectangle, frame included; null: the whole screen). With the cursor shown, the
// current cursor is drawn at the cursor's position over the picture (not on the screen)
// when it is visible and has a picture (a module's cursor resource, or the arrow). False
// when the window does not exist, lies off the screen or the file cannot be written.
bool SaveScreenshot(HWND hwnd, const std::filesystem::path& path,
                    ScreenshotCursor cursor = ScreenshotCursor::Hidden);

}  // namespace desktop
