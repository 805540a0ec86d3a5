// The toolkit's demo window as a user first sees it, pixel for pixel against its reference
// picture. After a deliberate change of the look, the test writes the new screenshot into
// its output folder; copy it over tests/reference/skin_demo.png.
#include <desktop/screenshot.h>
#include <gdi/surface.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "skin_demo_window.h"
#include "skin_fixture.h"

namespace skin_test {
namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

bool ReadPng(const std::filesystem::path& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

using DemoWindow = SkinTest;

// Keeps what the window shows in the test's output folder.
std::filesystem::path KeepScreenshot(HWND window) {
  const std::filesystem::path out = std::filesystem::path(SKIN_TEST_OUTPUT) / "skin_demo.png";
  std::filesystem::create_directories(out.parent_path());
  desktop::SaveScreenshot(window, out);
  return out;
}

TEST_F(DemoWindow, LooksExactlyAsItsReferencePicture) {
  CSkinDemoWindow window;
  ASSERT_TRUE(window.Create());
  desktop::PumpMessages();
  Picture reference;
  if (!ReadPng(SKIN_REFERENCE_PICTURE, reference))
    FAIL() << "no reference picture; the screenshot is " << KeepScreenshot(window);
  CRect rect;
  window.GetWindowRect(&rect);
  ASSERT_EQ(reference.width, rect.Width());
  ASSERT_EQ(reference.height, rect.Height());
  int different = 0;
  for (int y = 0; y < reference.height; ++y) {
    for (int x = 0; x < reference.width; ++x) {
      const unsigned char* expected =
          &reference.rgb[static_cast<std::size_t>(y * reference.width + x) * 3];
      const COLORREF actual = gdi::GetSurfacePixel(POINT{rect.left + x, rect.top + y});
      if (actual != RGB(expected[0], expected[1], expected[2])) ++different;
    }
  }
  if (different != 0)
    ADD_FAILURE() << different << " pixels differ; the screenshot is " << KeepScreenshot(window);
}

}  // namespace
}  // namespace skin_test
