// CImageList: ownership of the list, wrappers of lists it does not own, drawing into a DC.
#include <cstdint>

#include "cmn_test_window.h"

namespace cmn_test {
namespace {

TEST(ImageListObject, OwnsItsListAndWrapsOthers) {
  CImageList owner;
  ASSERT_TRUE(owner.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4));
  // A second Create on an object that already holds a list fails and keeps the first list.
  EXPECT_FALSE(owner.Create(16, 16, ILC_COLOR32, 0, 4));
  HIMAGELIST handle = owner.GetSafeHandle();
  // FromHandle finds the object that owns the handle; a null handle gives no object.
  EXPECT_EQ(CImageList::FromHandle(handle), &owner);
  EXPECT_EQ(CImageList::FromHandle(nullptr), nullptr);

  // A list no object owns gets a wrapper that leaves it alive.
  HIMAGELIST loose = ImageList_Create(8, 8, ILC_COLOR32, 0, 1);
  CImageList* wrapper = CImageList::FromHandle(loose);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->GetSafeHandle(), loose);
  // Asking again for the same loose handle returns the same wrapper.
  EXPECT_EQ(CImageList::FromHandle(loose), wrapper);
  // The wrapper does not own the list, so it refuses to destroy it, and the system call below
  // still succeeds.
  EXPECT_FALSE(wrapper->DeleteImageList());
  EXPECT_TRUE(ImageList_Destroy(loose));

  // After Detach the object holds no list, so DeleteImageList has nothing to delete.
  EXPECT_EQ(owner.Detach(), handle);
  EXPECT_FALSE(owner.DeleteImageList());
  CImageList other;
  // Attach makes `other` the owner, so its DeleteImageList destroys the list and the later
  // ImageList_Destroy fails.
  ASSERT_TRUE(other.Attach(handle));
  EXPECT_TRUE(other.DeleteImageList());
  EXPECT_FALSE(ImageList_Destroy(handle));  // already gone
}

TEST(ImageListObject, AddsBitmapsAndDrawsThroughADeviceContext) {
  CImageList list;
  ASSERT_TRUE(list.Create(4, 4, ILC_COLOR24 | ILC_MASK, 0, 2));
  BITMAPINFO info{};
  // An 8×4 top-down 32-bit strip, which the 4×4 list splits into two images.
  info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 8, -4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  CBitmap strip;
  strip.Attach(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  auto* pixels = static_cast<uint32_t*>(bits);
  for (int i = 0; i < 32; ++i)
    pixels[i] = (i % 8) < 4 ? 0x00FF00FFu : 0x000000FFu;  // magenta, blue
  // Magenta is given as the mask colour, so image 0 is fully transparent and image 1 (blue) fully
  // opaque.
  EXPECT_EQ(list.Add(&strip, RGB(255, 0, 255)), 0);
  EXPECT_EQ(list.GetImageCount(), 2);
  EXPECT_EQ(list.Add(nullptr, RGB(0, 0, 0)), -1);

  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap canvas;
  ASSERT_TRUE(canvas.CreateBitmap(10, 10, 1, 32, nullptr));
  CBitmap* old = dc.SelectObject(&canvas);
  dc.FillSolidRect(0, 0, 10, 10, RGB(0, 255, 0));
  // Image 1 drawn at (2,2) covers pixels 2 to 5, so (3,3) reads blue.
  EXPECT_TRUE(list.Draw(&dc, 1, CPoint(2, 2), ILD_NORMAL));
  // Image 0 drawn transparently at (6,6) leaves the green background, read back at (7,7).
  EXPECT_TRUE(list.Draw(&dc, 0, CPoint(6, 6), ILD_TRANSPARENT));
  EXPECT_EQ(dc.GetPixel(3, 3), RGB(0, 0, 255));
  EXPECT_EQ(dc.GetPixel(7, 7), RGB(0, 255, 0));
  EXPECT_FALSE(list.Draw(nullptr, 0, CPoint(0, 0), ILD_NORMAL));
  // The old bitmap goes back in before the DC and canvas are destroyed.
  dc.SelectObject(old);
}

}  // namespace
}  // namespace cmn_test
