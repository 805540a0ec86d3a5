/*
 * Each test gets a reset desktop and shell records, a started GDI+ and skin, and an empty host
 * table; its helpers write host entries into the registry, open the main window and drive it with
 * injected clicks and keys. RunOperation sets up an idle driver before it clicks, so the result
 * dialog the click opens is found, recorded and answered while the click's messages are pumped.
 * OnMachine and FilesOnC translate between the machine's Windows paths and files under the test
 * prefix. OpenMainWindow must come before RunOperation, SetTicked and ClickBox, which all reach
 * the page through window_.
 */
#include "setup_fixture.h"

#include <desktop/idle.h>
#include <desktop/responder.h>
#include <machine/prefix.h>
#include <shell/records.h>

#include <gdiplus.h>

#include <vector>

#include "host_table.h"
#include "setup/quernstock_app.h"
#include "setup/resource.h"
#include "skin/skin_toolkit.h"

namespace setup_test {

const EntryKey kEntryKeys[10] = {
    {u"14.0", KEY_WOW64_32KEY}, {u"15.0", KEY_WOW64_32KEY}, {u"16.0", KEY_WOW64_32KEY},
    {u"17.0", KEY_WOW64_32KEY}, {u"18.0", KEY_WOW64_32KEY}, {u"19.0", KEY_WOW64_32KEY},
    {u"16.0", KEY_WOW64_64KEY}, {u"17.0", KEY_WOW64_64KEY}, {u"18.0", KEY_WOW64_64KEY},
    {u"19.0", KEY_WOW64_64KEY},
};

// The desktop and shell records are reset first so no window or record of an earlier test is left;
// the GDI+ token is kept for the destructor.
SetupTest::SetupTest() {
  desktop::ResetDesktop();
  shell::ResetShellRecords();
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&gdiplusToken_, &input, nullptr);
  InitSkin();
  // Host table entries from an earlier test would otherwise carry over into this one.
  HostTable().clear();
}

SetupTest::~SetupTest() {
  // The window may already be gone if the test closed it itself.
  if (window_ && IsWindow(window_->m_hWnd)) CloseMainWindow();
  window_.reset();
  // Cleared so the application object keeps no pointer to the freed window.
  AfxGetApp()->m_pMainWnd = nullptr;
  desktop::ResetDesktop();
  Gdiplus::GdiplusShutdown(gdiplusToken_);
}

std::u16string SetupTest::SuiteRoot(int entry) {
  // The digit is u'0' + entry, so only entries 0 to 9 give one digit: entry 8 gives c:\Suites\S8\.
  return u"c:\\Suites\\S" + std::u16string(1, static_cast<char16_t>(u'0' + entry)) + u"\\";
}

void SetupTest::AddHostEntry(int entry, std::optional<std::u16string> configDir) {
  const std::u16string path =
      std::u16string(u"SOFTWARE\\Corel\\CorelDRAW\\") + kEntryKeys[entry].version;
  HKEY key = nullptr;
  // ASSERT_EQ returns from this function on failure, so no value or folder is written then.
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0,
                            KEY_ALL_ACCESS | kEntryKeys[entry].view, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  if (configDir) {
    // The byte count includes the terminating null, as REG_SZ data does: "c:\X" is 4 characters,
    // giving 10 bytes.
    RegSetValueExW(key, u"ConfigDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(configDir->c_str()),
                   static_cast<DWORD>((configDir->size() + 1) * sizeof(WCHAR)));
  } else {
    // Without a ConfigDir the value is removed, so a key made earlier keeps no stale one.
    RegDeleteValueW(key, u"ConfigDir");
  }
  RegCloseKey(key);
  // An installed suite has its Draw folder; the installer makes only the plug-in folders.
  if (configDir && configDir->size() > 6 && (*configDir)[1] == u':') {
    std::filesystem::create_directories(
        OnMachine(configDir->substr(0, configDir->size() - 6) + u"Draw"));
  }
}

CMainWindow& SetupTest::OpenMainWindow() {
  window_ = std::make_unique<CMainWindow>();
  EXPECT_TRUE(window_->Create());
  AfxGetApp()->m_pMainWnd = window_.get();
  // Pumped so the window's creation and show messages are handled before the test goes on.
  desktop::PumpMessages();
  return *window_;
}

void SetupTest::CloseMainWindow() {
  // Cleared before destroying so the framework does not treat this as the end of its main window.
  AfxGetApp()->m_pMainWnd = nullptr;
  window_->DestroyWindow();
}

std::optional<ResultSeen> SetupTest::RunOperation(int buttonId, DialogAnswer answer) {
  std::optional<ResultSeen> seen;
  bool answered = false;
  desktop::ScopedIdleDriver driver([&] {
    // The answered flag makes the driver act on one dialog only, even if it is called again while
    // the dialog closes.
    if (answered) return false;
    // The result dialog: the visible dialog-class window without a caption.
    const HWND dialog = FindWindowW(u"#32770", u"");
    if (dialog == nullptr || !IsWindowVisible(dialog)) return false;
    answered = true;
    ResultSeen result;
    GetWindowRect(dialog, &result.rect);
    const auto shown = reinterpret_cast<HBITMAP>(
        SendDlgItemMessageW(dialog, IDC_MESS_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    // A picture matching none of the three leaves bitmap at 0; each loaded bitmap is deleted after
    // its comparison.
    for (UINT id : {IDB_RESULT_INSTALLED, IDB_RESULT_UNINSTALLED, IDB_RESULT_HOST_RUNNING}) {
      const HBITMAP expected = LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
      if (SameBitmap(shown, expected)) result.bitmap = id;
      DeleteObject(expected);
    }
    seen = result;
    if (whileResultUp_) whileResultUp_(dialog);
    if (answer == DialogAnswer::Escape) {
      desktop::InjectKey(VK_ESCAPE);
    } else if (answer == DialogAnswer::Enter) {
      desktop::InjectKey(VK_RETURN);
    } else if (answer == DialogAnswer::SystemClose) {
      desktop::InjectKey(VK_F4, false, false, true);
    } else {
      RECT button{};
      GetWindowRect(GetDlgItem(dialog, IDC_MESS_BUTTON), &button);
      // The button's centre: a rect of 100,200 to 180,224 gives the point (140,212).
      desktop::InjectClick(
          POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    }
    return true;
  });
  desktop::AdvanceTime(1000);
  CWnd* control = window_->GetPage()->GetDlgItem(buttonId);
  CRect rect;
  control->GetWindowRect(&rect);
  desktop::InjectClick(rect.CenterPoint());
  desktop::PumpMessages();
  // Empty when no result dialog showed while the click's messages were pumped.
  return seen;
}

void SetupTest::SetTicked(int entry, bool ticked) {
  // Set by message, not by input, so it also reaches boxes lying outside the visible page.
  window_->GetPage()->Box(entry)->SendMessage(BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED);
}

void SetupTest::ClickBox(int entry) {
  desktop::AdvanceTime(1000);
  CRect rect;
  window_->GetPage()->Box(entry)->GetWindowRect(&rect);
  // A fixed point 7 right of and 10 below the control's top-left corner.
  desktop::InjectClick(POINT{rect.left + 7, rect.top + 10});
  desktop::PumpMessages();
}

std::filesystem::path SetupTest::OnMachine(const std::u16string& windowsPath) const {
  // Dereferenced without a check, so the path has to map to a file of this computer.
  return *machine::HostPath(windowsPath);
}

std::set<std::u16string> SetupTest::FilesOnC() const {
  std::set<std::u16string> files;
  const std::filesystem::path drive = prefix_.DriveC();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(drive)) {
    if (!entry.is_regular_file()) continue;
    std::u16string name = u"c:\\";
    for (char c : std::filesystem::relative(entry.path(), drive).string()) {
      // Only ASCII A to Z are lowered, and each byte becomes one char16_t: pandrel/Y1.ico gives
      // c:\pandrel\y1.ico.
      const char lower = c == '/' ? '\\' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
      name += static_cast<char16_t>(static_cast<unsigned char>(lower));
    }
    files.insert(name);
  }
  return files;
}

bool SameBitmap(HBITMAP a, HBITMAP b) {
  BITMAP infoA{};
  BITMAP infoB{};
  // False when either handle is null or unreadable, or when the sizes differ.
  if (a == nullptr || b == nullptr || !GetObjectW(a, sizeof infoA, &infoA) ||
      !GetObjectW(b, sizeof infoB, &infoB) || infoA.bmWidth != infoB.bmWidth ||
      infoA.bmHeight != infoB.bmHeight)
    return false;
  const auto bits = [](HBITMAP bitmap, const BITMAP& info) {
    BITMAPINFO header{};
    header.bmiHeader = {
        sizeof(BITMAPINFOHEADER), info.bmWidth, -info.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> pixels(static_cast<std::size_t>(info.bmWidth * info.bmHeight));
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &header,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return pixels;
  };
  return bits(a, infoA) == bits(b, infoB);
}

}  // namespace setup_test
