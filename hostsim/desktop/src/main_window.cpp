/*
 * Shows the active page of the active document in a desktop window. The constructor registers the
 * window class once per process and creates the window with this object as its creation parameter.
 * Only after that does it hook the session to the window. The static Procedure recovers the object
 * from the window's user data and sends WM_PAINT to Paint, which renders the page through the
 * output module. The destructor clears every session hook the constructor set.
 */
#include "hostsim/desktop/main_window.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "hostsim/desktop/clipboard.h"
#include "hostsim/model/host_error.h"
#include "hostsim/output/page_raster.h"

namespace hostsim::desktop {

namespace {

constexpr const WCHAR kClassName[] = u"HostSimMainWindow";
constexpr int kMargin = 8;  // pasteboard around the page, in pixels
constexpr COLORREF kPasteboard = 0x00A0A0A0;

void RegisterMainWindowClass(WNDPROC procedure) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  // Registration is skipped when the class already exists, so a second window in the same process
  // does not fail. wc is cleared again because the lookup filled it.
  if (GetClassInfoExW(GetModuleHandleW(nullptr), kClassName, &wc)) return;
  wc = WNDCLASSEXW{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  if (!RegisterClassExW(&wc))
    throw model::HostError(E_FAIL, "The main window's class cannot be registered");
}

std::u16string TitleOf(model::Application& app) {
  std::u16string title = u"Drawing host " + app.Settings().versionText;
  if (const model::Document* doc = app.ActiveDocument()) title += u" - " + doc->Name();
  return title;
}

// Draws `image` with its top-left corner at (x, y) of `dc`.
void Blit(HDC dc, const output::PageImage& image, int x, int y) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  // A negative height marks a top-down bitmap, so pixels must hold image.height rows of
  // image.width 32-bit values, with the first row at the top.
  info.bmiHeader.biHeight = -image.height;  // rows top first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(image.width), static_cast<DWORD>(image.height), 0,
                    0, 0, static_cast<UINT>(image.height), image.pixels.data(), &info,
                    DIB_RGB_COLORS);
}

}  // namespace

MainWindow::MainWindow(com::SessionPtr session) : session_(std::move(session)) {
  RegisterMainWindowClass(&MainWindow::Procedure);
  const std::u16string title = TitleOf(session_->App());
  hwnd_ = CreateWindowExW(0, kClassName, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                          800, 600, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!hwnd_) throw model::HostError(E_FAIL, "The main window cannot be created");
  // The handle is reported as a signed 32-bit LONG. Values above 0x7FFFFFFF are refused, and the
  // window is destroyed before throwing.
  const auto value = reinterpret_cast<std::uintptr_t>(hwnd_);
  if (value > 0x7FFFFFFF) {
    DestroyWindow(hwnd_);
    throw model::HostError(E_FAIL, "The main window's handle does not fit 32 bits");
  }
  session_->SetMainWindowHandle(static_cast<LONG>(value));
  session_->SetClipboardReader(&ClipboardDib);
  // The refresher captures this; the destructor clears it before the object goes away.
  session_->App().SetWindowsRefresher([this] { Refresh(); });
  UpdateWindow(hwnd_);
}

MainWindow::~MainWindow() {
  if (IsWindow(hwnd_)) {
    // The user data is cleared first, so messages sent during DestroyWindow find no object and go
    // to DefWindowProcW.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  session_->SetMainWindowHandle(0);
  session_->SetClipboardReader(nullptr);
  session_->App().SetWindowsRefresher(nullptr);
}

void MainWindow::Refresh() {
  if (!IsWindow(hwnd_)) return;
  // The title is set again because the active document, and so its name, may have changed.
  SetWindowTextW(hwnd_, TitleOf(session_->App()).c_str());
  InvalidateRect(hwnd_, nullptr, TRUE);
  UpdateWindow(hwnd_);
}

LRESULT CALLBACK MainWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    // WM_NCCREATE comes before the other creation messages. Storing the pointer here lets every
    // later message find the object; messages before it see self as null.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_PAINT && self) {
    self->Paint(hwnd);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void MainWindow::Paint(HWND hwnd) {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  HBRUSH pasteboard = CreateSolidBrush(kPasteboard);
  FillRect(dc, &client, pasteboard);
  DeleteObject(pasteboard);
  try {
    // Nothing may leave a window procedure; a page that cannot be drawn leaves the pasteboard.
    const model::Document* doc = session_->App().ActiveDocument();
    // Room is the shorter side of the client area less both margins. A window too small for the
    // margins shows only the pasteboard.
    const int room = std::min<int>(client.right - 2 * kMargin, client.bottom - 2 * kMargin);
    if (doc && room > 0) {
      // ActivePage is 1-based, hence the minus one.
      const auto& page = doc->Content().Pages()[doc->ActivePage() - 1];
      // The smaller ratio keeps the whole page visible. An 800 by 600 client area leaves 784 by
      // 584 of room, and a page 210 wide and 297 tall then scales by min(3.73, 1.97) = 1.97.
      const double scale = std::min((client.right - 2.0 * kMargin) / page.width,
                                    (client.bottom - 2.0 * kMargin) / page.height);
      const output::PageImage image = output::RenderPage(*doc, doc->ActivePage(), scale);
      // The image is centred in the full client area, so the limiting side keeps its kMargin on
      // both edges.
      Blit(dc, image, (client.right - image.width) / 2, (client.bottom - image.height) / 2);
    }
  } catch (...) {
  }
  EndPaint(hwnd, &ps);
}

}  // namespace hostsim::desktop
