// The toolkit's demo window as a user first sees it, pixel for pixel against its reference
// picture. After a deliberate change of the look, the test writes the new screenshot into
// its output folder; copy it over tests/reference/skin_demo.png.
#include <desktop/screenshot.h>
#include <gdi_testing/picture.h>

#include <filesystem>
#include <optional>

#include "skin_demo_window.h"
#include "skin_fixture.h"

namespace skin_test {
namespace {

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
  const std::optional<gdi_testing::Picture> reference =
      gdi_testing::ReadPicture(SKIN_REFERENCE_PICTURE);
  if (!reference) FAIL() << "no reference picture; the screenshot is " << KeepScreenshot(window);
  CRect rect;
  window.GetWindowRect(&rect);
  ASSERT_EQ(reference->width, rect.Width());
  ASSERT_EQ(reference->height, rect.Height());
  const int different = gdi_testing::DifferencesFromScreen(*reference, rect.TopLeft());
  if (different != 0)
    ADD_FAILURE() << different << " pixels differ; the screenshot is " << KeepScreenshot(window);
}

}  // namespace
}  // namespace skin_test
