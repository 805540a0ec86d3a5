// Screenshots of the desktop as PNG files.
#pragma once

#include <windef.h>

#include <filesystem>

namespace desktop {

// Paints what is waiting to be painted, then writes the screen area of `hwnd` (its whole
// window rectangle, frame included; null: the whole screen). False when the window does
// not exist, lies off the screen or the file cannot be written.
bool SaveScreenshot(HWND hwnd, const std::filesystem::path& path);

}  // namespace desktop
