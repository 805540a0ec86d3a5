// For tests: a PNG file read back pixel by pixel, to check what a screenshot shows.
#pragma once

#include <wingdi.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace gdi_testing {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // row after row, top first

  // The pixel at (x, y); the caller checks the size first.
  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // How many pixels of `r` (cut to the picture) have the colour `colour`.
  int Count(COLORREF colour, RECT r) const;
  int Count(COLORREF colour) const { return Count(colour, {0, 0, width, height}); }
};

// The picture of the PNG file at `path`, or nothing when it cannot be read as one.
std::optional<Picture> ReadPicture(const std::filesystem::path& path);

// How many pixels of `picture` differ from the screen's, its top left lying at `origin`.
int DifferencesFromScreen(const Picture& picture, POINT origin);

}  // namespace gdi_testing
