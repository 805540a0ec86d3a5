// The predefined Static class, as far as dialogs need it: text, pictures, clicks.
#include <wingdi.h>

#include "control_state.h"
#include "predefined_classes.h"

namespace user {
namespace {

struct StaticState {
  HFONT font = nullptr;
  HANDLE image = nullptr;
};

ControlStates<StaticState>& States() {
  static ControlStates<StaticState> states;
  return states;
}

DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

// A title of the form 0xFFFF, id names a picture resource of the module.
void LoadNumberedPicture(HWND hwnd, const CREATESTRUCTW* cs) {
  if (cs == nullptr || cs->lpszName == nullptr || IS_INTRESOURCE(cs->lpszName) || cs->lpszName[0] != 0xFFFF) return;
  LPCWSTR id = MAKEINTRESOURCEW(cs->lpszName[1]);
  const DWORD kind = Style(hwnd) & SS_TYPEMASK;
  if (kind == SS_BITMAP) States().Of(hwnd).image = LoadBitmapW(cs->hInstance, id);
  if (kind == SS_ICON) States().Of(hwnd).image = LoadIconW(cs->hInstance, id);
}

void PaintBitmap(HDC dc, HBITMAP bitmap, const RECT& client, bool centre) {
  BITMAP info{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0) return;
  int x = 0, y = 0;
  if (centre) {
    x = (client.right - info.bmWidth) / 2;
    y = (client.bottom - info.bmHeight) / 2;
  }
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const StaticState s = States().Of(hwnd);
  const DWORD style = Style(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  HBRUSH brush = reinterpret_cast<HBRUSH>(
      SendMessageW(GetParent(hwnd), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
  const DWORD kind = style & SS_TYPEMASK;
  if (kind == SS_OWNERDRAW) {
    DRAWITEMSTRUCT item{ODT_STATIC, static_cast<UINT>(GetDlgCtrlID(hwnd)), 0, ODA_DRAWENTIRE,
                        IsWindowEnabled(hwnd) ? 0u : static_cast<UINT>(ODS_DISABLED), hwnd, dc, client, 0};
    SendMessageW(GetParent(hwnd), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
  } else if (kind == SS_BITMAP) {
    if (brush != nullptr) FillRect(dc, &client, brush);
    PaintBitmap(dc, static_cast<HBITMAP>(s.image), client, (style & SS_CENTERIMAGE) != 0);
  } else if (kind <= SS_RIGHT || kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP) {
    if (brush != nullptr) FillRect(dc, &client, brush);
    WCHAR text[1024];
    GetWindowTextW(hwnd, text, 1024);
    UINT format = DT_LEFT | DT_WORDBREAK;
    if (kind == SS_CENTER) format = DT_CENTER | DT_WORDBREAK;
    if (kind == SS_RIGHT) format = DT_RIGHT | DT_WORDBREAK;
    if (kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP) format = DT_LEFT | DT_SINGLELINE;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    if (style & SS_CENTERIMAGE) format = (format & ~static_cast<UINT>(DT_WORDBREAK)) | DT_SINGLELINE | DT_VCENTER;
    HGDIOBJ old = s.font != nullptr ? SelectObject(dc, s.font) : nullptr;
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, text, -1, &client, format);
    if (old != nullptr) SelectObject(dc, old);
  }
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      LoadNumberedPicture(hwnd, cs);
      if (cs != nullptr && cs->lpszName != nullptr && !IS_INTRESOURCE(cs->lpszName) && cs->lpszName[0] == 0xFFFF) {
        return TRUE;
      }
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_NCHITTEST:
      // A static lets clicks through to its parent unless it reports them.
      if (!(Style(hwnd) & SS_NOTIFY)) return HTTRANSPARENT;
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
      if (Style(hwnd) & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK:
      if (Style(hwnd) & SS_NOTIFY) NotifyParent(hwnd, STN_DBLCLK);
      return 0;
    case STM_GETIMAGE:
    case STM_GETICON:
      return reinterpret_cast<LRESULT>(States().Of(hwnd).image);
    case STM_SETIMAGE:
    case STM_SETICON: {
      HANDLE old = States().Of(hwnd).image;
      States().Of(hwnd).image = reinterpret_cast<HANDLE>(msg == STM_SETICON ? wParam : static_cast<WPARAM>(lParam));
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case WM_SETFONT:
      States().Of(hwnd).font = reinterpret_cast<HFONT>(wParam);
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(States().Of(hwnd).font);
    case WM_SETTEXT: {
      const LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_NCDESTROY:
      States().Forget(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace user
