// The web browser control's window: it paints the placeholder page and passes right-button
// context menus to the control's object.
#include <shell/web_browser.h>
#include <winbase.h>

#include "web_browser_object.h"

namespace shell {
namespace {

constexpr COLORREF kPageColour = RGB(255, 255, 255);
constexpr COLORREF kTextColour = RGB(64, 64, 64);

// Null until CreateWebBrowser stores the object, and again after WM_NCDESTROY clears it.
WebBrowser* ObjectOf(HWND hwnd) {
  return reinterpret_cast<WebBrowser*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// The page: white, with a grey frame unless the host asked for no 3-D border, and a text
// naming the address, which cannot be fetched.
void Paint(HWND hwnd, const WebBrowser& browser) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  // The brush is made for each paint and deleted after use; the system brush below is shared and
  // not deleted.
  HBRUSH page = CreateSolidBrush(kPageColour);
  FillRect(dc, &client, page);
  DeleteObject(page);
  if (!(browser.HostFlags() & DOCHOSTUIFLAG_NO3DBORDER))
    FrameRect(dc, &client, GetSysColorBrush(COLOR_BTNSHADOW));
  const std::u16string& url = browser.Location();
  // An empty address or about:blank leaves a plain white page.
  if (!url.empty() && url != u"about:blank") {
    const std::u16string text = u"This page cannot be shown: there is no network.\r\n" + url;
    RECT area = client;
    // Keeps the text 8 pixels inside the frame.
    InflateRect(&area, -8, -8);
    // The previous font is restored before EndPaint so the DC is returned as it was received.
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTextColour);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
              DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, oldFont);
  }
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK BrowserWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WebBrowser* browser = ObjectOf(hwnd);
  switch (message) {
    case WM_PAINT:
      // Messages before the object is attached fall through to DefWindowProcW.
      if (browser == nullptr) break;
      Paint(hwnd, *browser);
      return 0;
    case WM_ERASEBKGND:
      // Nonzero tells the system the background is handled; WM_PAINT fills the whole client area
      // anyway.
      return 1;  // the page paints everything
    case WM_CONTEXTMENU:
      if (browser == nullptr) break;
      // Coordinates are screen coordinates; the signed macros keep negative values on monitors
      // left of or above the primary one.
      browser->ContextMenu(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_NCDESTROY:
      if (browser != nullptr) {
        // Cleared before the calls below so no later message reaches the object. The Release drops
        // the window's reference taken in CreateWebBrowser.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        browser->WindowDestroyed();
        browser->Release();
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Its address lies inside this module, which lets GetModuleHandleExW find the module's handle.
void ModuleAnchor() {}

}  // namespace

HINSTANCE RegisterBrowserWindowClass() {
  // Computed once. UNCHANGED_REFCOUNT means the handle needs no FreeLibrary.
  static const HINSTANCE module = [] {
    HMODULE self = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&ModuleAnchor), &self);
    return self;
  }();
  // Checked every time: a desktop reset forgets the classes that modules registered.
  WNDCLASSW existing{};
  if (!GetClassInfoW(module, kWebBrowserClass, &existing)) {
    WNDCLASSW wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = BrowserWindowProc;
    wc.hInstance = module;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kWebBrowserClass;
    RegisterClassW(&wc);
  }
  return module;
}

HRESULT CreateWebBrowser(HWND parent, const RECT& rect, UINT id, IDocHostUIHandler* host,
                         IWebBrowser2** browser) {
  if (browser == nullptr) return E_POINTER;
  *browser = nullptr;
  // Without a live parent no child window could be made; `*browser` is already null for every
  // failure.
  if (parent == nullptr || !IsWindow(parent)) return E_INVALIDARG;
  const HINSTANCE module = RegisterBrowserWindowClass();
  HWND window =
      CreateWindowExW(0, kWebBrowserClass, u"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect.left,
                      rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), module, nullptr);
  // No object exists yet, so nothing needs releasing.
  if (window == nullptr) return E_FAIL;
  auto* object = new WebBrowser(window, host);  // the window's reference
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
  object->AddRef();  // the caller's
  *browser = object;
  return S_OK;
}

}  // namespace shell
