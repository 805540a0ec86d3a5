// Small helpers for the GDI tests: a memory DC holding a bitmap of a chosen depth, and
// ways to read its pixels back.
#pragma once

#include <wingdi.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gdi_test {

// A memory DC with a bitmap selected; both are freed with it.
class MemoryCanvas {
 public:
  // bitsPerPixel 1 makes a monochrome bitmap, 32 a colour one.
  MemoryCanvas(int width, int height, int bitsPerPixel = 32) {
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateBitmap(width, height, 1, bitsPerPixel, nullptr);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~MemoryCanvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;

  HDC Dc() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }

  void Fill(COLORREF color) {
    BITMAP bm{};
    GetObjectW(bitmap_, sizeof bm, &bm);
    HBRUSH brush = CreateSolidBrush(color);
    RECT all{0, 0, bm.bmWidth, bm.bmHeight};
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
  }

  // The picture as rows of characters: `ink` for pixels of `color`, '.' for others.
  std::vector<std::string> Map(COLORREF color, int width, int height, char ink = '#') const {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
      std::string row;
      for (int x = 0; x < width; ++x) row += GetPixel(dc_, x, y) == color ? ink : '.';
      rows.push_back(row);
    }
    return rows;
  }

  // The smallest rectangle holding every pixel that is not `background`; empty if none.
  RECT InkBox(COLORREF background, int width, int height) const {
    RECT box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (GetPixel(dc_, x, y) == background) continue;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
    }
    if (box.left >= box.right) return {0, 0, 0, 0};
    return box;
  }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

}  // namespace gdi_test
