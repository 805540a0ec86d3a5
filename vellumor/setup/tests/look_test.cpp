// How the program looks: the main window with its page and the three result dialogs, pixel
// for pixel against reference pictures made once and checked by eye; and the parts of the
// look that do not depend on the glyphs of the desktop's fonts, checked on their own.
//
// After a deliberate change of the look (or of the desktop's fonts), run
//   ctest --preset default -R '^setup\.Look\.'
// and copy the screenshots the failing tests name (in build/default/vellumor/setup/
// test-output/) over vellumor/setup/tests/reference/, after looking at them.
#include <desktop/idle.h>
#include <desktop/screenshot.h>
#include <gdi_testing/picture.h>
#include <machine/child_process.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "setup/resource.h"
#include "setup_fixture.h"

namespace setup_test {
namespace {

// The screen inside a window's rectangle: what the user sees of it.
std::vector<COLORREF> ScreenArea(const CRect& screen) {
  const HDC dc = GetDC(nullptr);
  std::vector<COLORREF> pixels;
  for (int y = screen.top; y < screen.bottom; ++y) {
    for (int x = screen.left; x < screen.right; ++x) pixels.push_back(GetPixel(dc, x, y));
  }
  ReleaseDC(nullptr, dc);
  return pixels;
}

CRect ScreenRect(HWND window) {
  CRect rect;
  GetWindowRect(window, &rect);
  return rect;
}

class Look : public SetupTest {
 protected:
  // The window against tests/reference/`name`.png; a difference leaves the screenshot in the
  // test output folder.
  void ExpectLooksAsReference(HWND shown, const std::string& name) {
    const std::filesystem::path reference =
        std::filesystem::path(SETUP_REFERENCE_PICTURES) / (name + ".png");
    const std::filesystem::path screenshot =
        std::filesystem::path(SETUP_TEST_OUTPUT) / (name + ".png");
    const auto keep = [&] {
      std::filesystem::create_directories(screenshot.parent_path());
      desktop::SaveScreenshot(shown, screenshot);
      return screenshot.string();
    };
    const std::optional<gdi_testing::Picture> picture = gdi_testing::ReadPicture(reference);
    if (!picture) {
      ADD_FAILURE() << "no reference picture " << reference << "; the screenshot is " << keep();
      return;
    }
    const CRect rect = ScreenRect(shown);
    if (picture->width != rect.Width() || picture->height != rect.Height()) {
      ADD_FAILURE() << name << ": the window is " << rect.Width() << " x " << rect.Height()
                    << ", its reference " << picture->width << " x " << picture->height
                    << "; the screenshot is " << keep();
      return;
    }
    const int different = gdi_testing::DifferencesFromScreen(*picture, rect.TopLeft());
    if (different != 0)
      ADD_FAILURE() << name << ": " << different << " pixels differ; the screenshot is " << keep();
  }

  // Runs install or uninstall and calls `look` with the result dialog while it is up.
  void WithResultDialog(int buttonId, const std::function<void(HWND)>& look) {
    whileResultUp_ = look;
    ASSERT_TRUE(RunOperation(buttonId).has_value());
    whileResultUp_ = nullptr;
  }
};

TEST_F(Look, TheMainWindowWithItsPage) {
  AddHostEntry(1);
  AddHostEntry(4);
  AddHostEntry(8);
  OpenMainWindow();
  ExpectLooksAsReference(*window_, "main_window");
}

TEST_F(Look, TheThreeResultDialogs) {
  AddHostEntry(4);
  OpenMainWindow();
  WithResultDialog(IDC_INSTALL, [&](HWND dialog) { ExpectLooksAsReference(dialog, "installed"); });
  WithResultDialog(IDC_UNINSTALL,
                   [&](HWND dialog) { ExpectLooksAsReference(dialog, "uninstalled"); });
  {
    const std::filesystem::path host = prefix_.Root() / "bin" / "CorelDRW.exe";
    std::filesystem::create_directories(host.parent_path());
    std::filesystem::copy_file("/bin/sleep", host);
    machine::ChildProcess running(host.string(), {"60"});
    WithResultDialog(IDC_INSTALL,
                     [&](HWND dialog) { ExpectLooksAsReference(dialog, "host_running"); });
    kill(running.Pid(), SIGKILL);
  }
}

// Where the OK button's picture is transparent (its rounded corners), the dialog's picture
// shows through, never black.
TEST_F(Look, TheOkButtonsCornersShowThePictureBeneath) {
  OpenMainWindow();
  WithResultDialog(IDC_INSTALL, [&](HWND dialog) {
    const CRect dialogRect = ScreenRect(dialog);
    const CRect button = ScreenRect(GetDlgItem(dialog, IDC_MESS_BUTTON));
    const HBITMAP picture =
        LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDB_RESULT_INSTALLED));
    const HDC memory = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(memory, picture);
    const HDC screen = GetDC(nullptr);
    for (const POINT corner :
         {POINT{button.left, button.top}, POINT{button.right - 1, button.top},
          POINT{button.left, button.bottom - 1}, POINT{button.right - 1, button.bottom - 1}}) {
      EXPECT_EQ(GetPixel(screen, corner.x, corner.y),
                GetPixel(memory, corner.x - dialogRect.left, corner.y - dialogRect.top))
          << corner.x - button.left << ", " << corner.y - button.top;
    }
    ReleaseDC(nullptr, screen);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(picture);
  });
}

// The check boxes' captions look the same however often they are painted again.
TEST_F(Look, CheckBoxCaptionsStayTheSameOverRepaints) {
  AddHostEntry(4);
  AddHostEntry(8);
  OpenMainWindow();
  CWnd* box = window_->GetPage()->Box(8);
  const CRect rect = ScreenRect(*box);
  const std::vector<COLORREF> first = ScreenArea(rect);
  for (int i = 0; i < 5; ++i) {
    box->Invalidate(FALSE);
    desktop::PumpMessages();
  }
  EXPECT_TRUE(ScreenArea(rect) == first);
}

// The check boxes' captions are white (near white where smoothed) on the page's dark band,
// whatever the glyphs.
TEST_F(Look, CheckBoxCaptionsAreWhite) {
  AddHostEntry(4);
  OpenMainWindow();
  CRect caption = ScreenRect(*window_->GetPage()->Box(4));
  caption.left += 19;
  int white = 0;
  for (COLORREF pixel : ScreenArea(caption))
    white += GetRValue(pixel) > 0xC0 && GetGValue(pixel) > 0xC0 && GetBValue(pixel) > 0xC0;
  EXPECT_GT(white, 3);
}

}  // namespace
}  // namespace setup_test
