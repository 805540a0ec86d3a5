// Image lists: adding bitmaps (cut into images, masked by a bitmap or a colour, with
// alpha), drawing, and handles that are not image lists.
#include <cstdint>
#include <functional>

#include "comctl_fixture.h"

namespace comctl_test {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Packs a COLORREF, which keeps red in its low byte, into the 0xAARRGGBB order of a 32-bit DIB
// pixel: kRed becomes 0x00FF0000 and Pixel(kRed, 128) becomes 0x80FF0000.
uint32_t Pixel(COLORREF c, uint8_t alpha = 0) {
  return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(GetRValue(c)) << 16) |
         (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

// A 32-bit bitmap of `width` x `height` whose pixel (x, y) is `paint`(x, y) (0xAARRGGBB).
HBITMAP MakeBitmap(int width, int height, const std::function<uint32_t(int, int)>& paint) {
  BITMAPINFO info{};
  // The negative height makes the DIB top-down, so row 0 of the bits is the top row; at 32 bits
  // per pixel rows have no padding, hence the index y * width + x.
  info.bmiHeader =
      BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<uint32_t*>(bits);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels[y * width + x] = paint(x, y);
  }
  return bitmap;
}

// A memory DC over a `size` x `size` white bitmap.
class Canvas {
 public:
  explicit Canvas(int size = 40, COLORREF background = kWhite) {
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = MakeBitmap(size, size, [&](int, int) { return Pixel(background); });
    old_ = SelectObject(dc_, bitmap_);
  }
  // Puts the DC's original bitmap back first, because GDI cannot delete a bitmap that is still
  // selected into a DC.
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC Hdc() const { return dc_; }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

class ImageList : public ComctlTest {
 protected:
  // Destroys whatever list the test stored in list_ before the fixture's own teardown runs.
  void TearDown() override {
    ImageList_Destroy(list_);
    ComctlTest::TearDown();
  }
  HIMAGELIST list_ = nullptr;
};

TEST_F(ImageList, AStripOfImagesIsCutAndDrawn) {
  list_ = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4);
  ASSERT_NE(list_, nullptr);
  const COLORREF colours[] = {kRed, kGreen, kBlue};
  // A 48 by 16 strip of three solid blocks, each 16 wide; x / 16 picks the colour, so x 0 to 15 is
  // red, 16 to 31 green and 32 to 47 blue. Adding it cuts three images, and a second add appends
  // them from index 3.
  HBITMAP strip = MakeBitmap(48, 16, [&](int x, int) { return Pixel(colours[x / 16]); });
  EXPECT_EQ(ImageList_Add(list_, strip, nullptr), 0);
  EXPECT_EQ(ImageList_GetImageCount(list_), 3);
  EXPECT_EQ(ImageList_Add(list_, strip, nullptr), 3);
  DeleteObject(strip);

  Canvas canvas;
  ASSERT_TRUE(ImageList_Draw(list_, 1, canvas.Hdc(), 4, 4, ILD_NORMAL));
  // Image 1 drawn at (4, 4) covers x and y from 4 to 19, so (19, 19) is still green while (20, 20)
  // and (3, 3) keep the white canvas.
  EXPECT_EQ(canvas.At(4, 4), kGreen);
  EXPECT_EQ(canvas.At(19, 19), kGreen);
  EXPECT_EQ(canvas.At(20, 20), kWhite);
  EXPECT_EQ(canvas.At(3, 3), kWhite);
  int cx = 0;
  int cy = 0;
  ASSERT_TRUE(ImageList_GetIconSize(list_, &cx, &cy));
  EXPECT_EQ(cx, 16);
  EXPECT_EQ(cy, 16);
}

TEST_F(ImageList, MasksByColourAndByBitmapLeaveTheBackground) {
  list_ = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4);
  // Left half magenta (the mask colour), right half red.
  HBITMAP image = MakeBitmap(16, 16, [](int x, int) { return Pixel(x < 8 ? kMagenta : kRed); });
  // Pixels of exactly kMagenta become transparent, so image 0 shows only its red right half, x 8
  // to 15.
  ASSERT_EQ(ImageList_AddMasked(list_, image, kMagenta), 0);
  // The same image masked by a bitmap that hides its top half.
  HBITMAP mask =
      MakeBitmap(16, 16, [](int, int y) { return Pixel(y < 8 ? kWhite : RGB(0, 0, 0)); });
  // White in the mask bitmap marks transparent pixels, so image 1 keeps only its bottom half, rows
  // 8 to 15, with the magenta left half shown because no mask colour applies here.
  ASSERT_EQ(ImageList_Add(list_, image, mask), 1);
  DeleteObject(image);
  DeleteObject(mask);

  Canvas canvas(40, kBlue);
  ImageList_Draw(list_, 0, canvas.Hdc(), 0, 0, ILD_TRANSPARENT);
  EXPECT_EQ(canvas.At(2, 10), kBlue);
  EXPECT_EQ(canvas.At(12, 10), kRed);
  ImageList_Draw(list_, 1, canvas.Hdc(), 20, 0, ILD_TRANSPARENT);
  // Image 1 sits at x 20, so (22, 2) falls in its hidden top half and (22, 12) in its visible
  // magenta bottom-left quarter.
  EXPECT_EQ(canvas.At(22, 2), kBlue);
  EXPECT_EQ(canvas.At(22, 12), kMagenta);

  // A background colour fills the masked pixels unless the drawing asks for transparency.
  ImageList_SetBkColor(list_, kGreen);
  ImageList_Draw(list_, 0, canvas.Hdc(), 0, 20, ILD_NORMAL);
  // (2, 30) is image 0's pixel (2, 10), a masked magenta pixel, now filled with the list's green
  // background.
  EXPECT_EQ(canvas.At(2, 30), kGreen);
}

TEST_F(ImageList, AlphaBlendsAndSelectionBlends) {
  list_ = ImageList_Create(16, 16, ILC_COLOR32, 0, 4);
  // Straight, not premultiplied, red at alpha 128: over white, red stays 255 while green and blue
  // come to about 255 * (255 - 128) / 255, roughly 127.
  HBITMAP half = MakeBitmap(16, 16, [](int, int) { return Pixel(kRed, 128); });
  ASSERT_EQ(ImageList_Add(list_, half, nullptr), 0);
  DeleteObject(half);
  Canvas canvas;
  ImageList_Draw(list_, 0, canvas.Hdc(), 0, 0, ILD_NORMAL);
  const COLORREF blended = canvas.At(5, 5);
  EXPECT_EQ(GetRValue(blended), 255);
  EXPECT_NEAR(GetGValue(blended), 127, 2);
  EXPECT_NEAR(GetBValue(blended), 127, 2);

  HBITMAP solid = MakeBitmap(16, 16, [](int, int) { return Pixel(kWhite); });
  ASSERT_EQ(ImageList_Add(list_, solid, nullptr), 1);
  DeleteObject(solid);
  ImageList_Draw(list_, 1, canvas.Hdc(), 20, 20, ILD_SELECTED);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF selected = canvas.At(25, 25);
  // ILD_SELECTED blends the white image half and half with the highlight colour; a highlight blue
  // of 215 would give (215 + 255) / 2 = 235.
  EXPECT_NEAR(GetBValue(selected), (GetBValue(highlight) + 255) / 2, 2);
}

TEST_F(ImageList, ALargerBitmapGivesOneImageCutToSize) {
  list_ = ImageList_Create(16, 16, ILC_COLOR32, 0, 4);
  HBITMAP big =
      MakeBitmap(24, 24, [](int x, int y) { return Pixel(x < 16 && y < 16 ? kBlue : kRed); });
  // A 24-wide bitmap holds one 16-wide image, since 24 / 16 rounds down; only its top-left 16 by
  // 16 blue block is kept, so the canvas stays white from (16, 16).
  EXPECT_EQ(ImageList_Add(list_, big, nullptr), 0);
  EXPECT_EQ(ImageList_GetImageCount(list_), 1);
  DeleteObject(big);
  Canvas canvas;
  ImageList_Draw(list_, 0, canvas.Hdc(), 0, 0, ILD_NORMAL);
  EXPECT_EQ(canvas.At(15, 15), kBlue);
  EXPECT_EQ(canvas.At(16, 16), kWhite);
}

TEST_F(ImageList, BadHandlesAndIndexesFail) {
  list_ = ImageList_Create(8, 8, ILC_COLOR32, 0, 4);
  // The address of the list_ field, a pointer that ImageList_Create never returned.
  HIMAGELIST bogus = reinterpret_cast<HIMAGELIST>(&list_);
  Canvas canvas;
  HBITMAP one = MakeBitmap(8, 8, [](int, int) { return Pixel(kRed); });
  EXPECT_EQ(ImageList_Add(bogus, one, nullptr), -1);
  EXPECT_EQ(ImageList_Add(list_, nullptr, nullptr), -1);
  EXPECT_FALSE(ImageList_Draw(bogus, 0, canvas.Hdc(), 0, 0, ILD_NORMAL));
  // Fails because the list is still empty, so index 0 does not exist yet.
  EXPECT_FALSE(ImageList_Draw(list_, 0, canvas.Hdc(), 0, 0, ILD_NORMAL));
  EXPECT_EQ(ImageList_GetImageCount(bogus), 0);
  EXPECT_FALSE(ImageList_Destroy(bogus));
  EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR32, 0, 4), nullptr);

  ImageList_Add(list_, one, nullptr);
  ImageList_Add(list_, one, nullptr);
  DeleteObject(one);
  // With two images, index 5 is out of range and nothing is removed.
  EXPECT_FALSE(ImageList_Remove(list_, 5));
  EXPECT_TRUE(ImageList_Remove(list_, 0));
  EXPECT_EQ(ImageList_GetImageCount(list_), 1);
  EXPECT_TRUE(ImageList_RemoveAll(list_));
  EXPECT_EQ(ImageList_GetImageCount(list_), 0);
}

}  // namespace
}  // namespace comctl_test
