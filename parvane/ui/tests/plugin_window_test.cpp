// parvane.cpg in the simulated host: the command opens the tool window, hides it and shows it
// again at the same place; a new host gets a new window; screenshots of the window in
// Chinese and English.
#include <afxwin.h>
#include <commctrl.h>
#include <desktop/input.h>
#include <desktop/responder.h>
#include <desktop/screenshot.h>
#include <gdi_testing/picture.h>
#include <hostsim/com/events.h>
#include <hostsim/com/plugin_host.h>
#include <hostsim/desktop/main_window.h>

#include <filesystem>

#include "host_fixture.h"

namespace {

// Both must match the plugin's texts exactly: kCommand is the command id sent, and kCaption is the
// caption ToolWindow searches for.
constexpr char16_t kCommand[] = u"parvane矢量版";
constexpr char16_t kCaption[] = u"Zindrel   Pandrel 工作室  http://www.pandrel.example/";

class PluginWindow : public HostFixture {
 protected:
  // The plugin is unloaded while the host window and session still exist; plugin_ may already be
  // null after the screenshot test.
  void TearDown() override {
    if (plugin_) plugin_->Unload();
    plugin_.reset();
    hostWindow_.reset();
    HostFixture::TearDown();
  }
  // Each call makes a fresh session with this UI language; the previous plugin must be unloaded
  // and its host window reset first, as the tests do.
  void Load(LONG uiLanguage) {
    hostsim::model::HostSettings settings;
    settings.uiLanguage = static_cast<int>(uiLanguage);
    session_ = std::make_shared<hostsim::com::HostSession>(settings);
    InstallWorkspaceFiles();  // the bar BeginSession keeps shown, before the sink is registered
    hostWindow_ = std::make_unique<hostsim::desktop::MainWindow>(session_);
    plugin_ = std::make_unique<hostsim::com::LoadedPlugin>(session_, PARVANE_PLUGIN_PATH);
    // The plugin must load without showing any message box.
    ASSERT_TRUE(desktop::MessageBoxes().empty());
  }
  void Command() {
    // The pump lets the window's creation and show messages run before the test looks for it.
    hostsim::com::SendCommand(*session_, kCommand);
    desktop::PumpMessages();
  }
  // Searches top-level windows by caption, so null means the window was never made or has been
  // destroyed.
  static HWND ToolWindow() { return FindWindowW(nullptr, kCaption); }
  static CRect RectOf(HWND hwnd) {
    CRect rect;
    GetWindowRect(hwnd, &rect);
    return rect;
  }
  // The descendant of `window` with this id and class.
  static HWND Child(HWND window, int id, const char16_t* className) {
    struct Search {
      int id;
      const char16_t* className;
      HWND found;
    } search{id, className, nullptr};
    // EnumChildWindows visits every descendant, not just direct children; the callback never stops
    // early, so with several matches the last one visited wins.
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) {
          auto* s = reinterpret_cast<Search*>(data);
          WCHAR name[64] = {};
          GetClassNameW(child, name, 64);
          // Checking the class as well as the id tells apart controls that share an id, such as
          // the edit and the button with 3011 below.
          if (GetDlgCtrlID(child) == s->id && std::u16string(name) == s->className)
            s->found = child;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    // A missing control is reported with its id, but null is still returned to the caller.
    EXPECT_NE(search.found, nullptr) << id;
    return search.found;
  }
  static void ClickOn(HWND control) {
    // The click is injected at the control's centre in screen coordinates, so the control must be
    // on screen and uncovered.
    desktop::InjectClick(RectOf(control).CenterPoint());
    desktop::PumpMessages();
  }
  static std::filesystem::path ScreenshotPath(const char* name) {
    const auto folder = std::filesystem::path(PARVANE_PLUGIN_PATH).parent_path() / "screenshots";
    // The folder sits next to the plugin binary and is made when missing.
    std::filesystem::create_directories(folder);
    return folder / name;
  }

  std::unique_ptr<hostsim::desktop::MainWindow> hostWindow_;
  std::unique_ptr<hostsim::com::LoadedPlugin> plugin_;
};

TEST_F(PluginWindow, TheCommandOpensHidesAndShowsTheWindowAtTheSamePlace) {
  Load(2052);
  EXPECT_EQ(ToolWindow(), nullptr);
  Command();
  const HWND window = ToolWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  // The tool window is owned by the host's main window.
  EXPECT_EQ(GetWindow(window, GW_OWNER), hostWindow_->Handle());
  const CRect opened = RectOf(window);

  Command();
  EXPECT_FALSE(IsWindowVisible(window));
  Command();
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(ToolWindow(), window);
  // Hiding and showing keep both the handle and the rectangle.
  EXPECT_EQ(RectOf(window), opened);
}

TEST_F(PluginWindow, AfterTheHostLetsGoANewHostGetsANewWindow) {
  Load(2052);
  Command();
  const HWND window = ToolWindow();
  ASSERT_NE(window, nullptr);
  // Unloading the plugin and dropping the host window must destroy the tool window.
  plugin_->Unload();
  hostWindow_.reset();
  EXPECT_FALSE(IsWindow(window));

  Load(2052);
  Command();
  const HWND second = ToolWindow();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(IsWindowVisible(second));
  // The new window is owned by the new host's window, not the destroyed one.
  EXPECT_EQ(GetWindow(second, GW_OWNER), hostWindow_->Handle());
}

// The screen pixels of a window's rectangle.
std::vector<COLORREF> ScreenPixels(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // Reads the screen, not the window's own DC, so covered parts show whatever lies on top; pixels
  // go row by row from the top.
  HDC screen = GetDC(nullptr);
  std::vector<COLORREF> pixels;
  for (LONG y = rect.top; y < rect.bottom; ++y)
    for (LONG x = rect.left; x < rect.right; ++x) pixels.push_back(GetPixel(screen, x, y));
  ReleaseDC(nullptr, screen);
  return pixels;
}

std::u16string TextOfWindow(HWND window) {
  WCHAR text[128] = {};
  // Captions longer than 127 characters are cut off.
  GetWindowTextW(window, text, 128);
  return text;
}

std::u16string TabCaption(HWND tabs, int index) {
  WCHAR text[64] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 64;
  SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return text;
}

TEST_F(PluginWindow, ScreenshotsInChineseAndEnglish) {
  struct {
    LONG language;
    const char* file;
    const char16_t* vectorCaption;
    const char16_t* textTabCaption;
  } cases[] = {{2052, "tool_window_zh.png", u"生成矢量", u"自助文本"},
               {1033, "tool_window_en.png", u"Make Vector", u"Custom text"}};
  std::vector<std::vector<COLORREF>> buttonPixels;
  std::vector<std::vector<COLORREF>> shots;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Load(c.language);
    Command();
    const HWND window = ToolWindow();
    ASSERT_NE(window, nullptr);
    // Only the non-Chinese case clicks, so the first case keeps the captions the form opens with.
    if (c.language != 2052) {
      // The options form opens in Chinese; the English radio button turns every caption.
      ClickOn(Child(window, 7040, u"Button"));
    }
    // A text typed into the free-text tab shows its symbol.
    const HWND tabs = Child(window, 32420, u"SysTabControl32");
    RECT item{};
    // The item rectangle comes in the tab control's client coordinates; mapping both corners to
    // the desktop gives the screen point for the injected click.
    SendMessageW(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&item), 2);
    desktop::InjectClick(CRect(item).CenterPoint());
    desktop::PumpMessages();
    ClickOn(Child(window, 3011, u"Edit"));
    desktop::TypeText(u"parvane 二维码");
    desktop::PumpMessages();
    const auto path = ScreenshotPath(c.file);
    // Deleting the old file makes the size check below apply to this run's screenshot.
    std::filesystem::remove(path);
    ASSERT_TRUE(desktop::SaveScreenshot(window, path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // What the screenshot shows: the captions in the window's language, painted.
    const HWND vectorButton = Child(window, 3011, u"Button");
    // The button shares id 3011 with the edit clicked above; only the class tells them apart.
    EXPECT_EQ(TextOfWindow(vectorButton), c.vectorCaption);
    EXPECT_EQ(TabCaption(tabs, 1), c.textTabCaption);
    buttonPixels.push_back(ScreenPixels(vectorButton));
    const std::optional<gdi_testing::Picture> shot = gdi_testing::ReadPicture(path);
    ASSERT_TRUE(shot.has_value());
    const CRect bounds = RectOf(window);
    ASSERT_EQ(shot->width, bounds.Width());
    ASSERT_EQ(shot->height, bounds.Height());
    EXPECT_GT(shot->Count(GetSysColor(COLOR_BTNTEXT)), 1000) << "the captions' text";
    shots.push_back(shot->pixels);
    // Everything is released before the next Load, so each language gets a new session, host
    // window and tool window.
    plugin_->Unload();
    plugin_.reset();
    hostWindow_.reset();
  }
  ASSERT_EQ(buttonPixels.size(), 2u);
  ASSERT_EQ(buttonPixels[0].size(), buttonPixels[1].size());
  // The button keeps its size in both languages, so different pixels show a different caption was
  // painted.
  EXPECT_NE(buttonPixels[0], buttonPixels[1]) << "the English caption is painted";
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NE(shots[0], shots[1]) << "the captions change with the language";
}

}  // namespace
