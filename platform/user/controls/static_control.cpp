/*
 * Implements the Static control's behaviour. Handle first offers every message to HandleFont, then
 * deals with creation, hit testing, click and enable notifications, image messages and repainting,
 * and passes the rest to HandlePaintOrDefault. Paint picks one painter from the style's type bits:
 * owner draw, bitmap, icon, text or shape. The picture handle image_ comes from a numbered title
 * at WM_NCCREATE or later from STM_SETIMAGE or STM_SETICON. FitToBitmap resizes the window to that
 * bitmap at WM_CREATE and after each new image.
 */
#include "static_control.h"

namespace user {
namespace {

// True only for a real string pointer, not null and not an integer resource id, whose first unit
// is 0xFFFF; Create then reads the resource number from the second unit.
bool NumberedTitle(LPCWSTR name) {
  return name != nullptr && !IS_INTRESOURCE(name) && name[0] == 0xFFFF;
}

// Starts from word-wrapped text with tabs expanded; the type bits add horizontal alignment, and
// the other style bits add their flags on top.
UINT TextFormat(DWORD style) {
  UINT format = DT_WORDBREAK | DT_EXPANDTABS;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER:
      format |= DT_CENTER;
      break;
    case SS_RIGHT:
      format |= DT_RIGHT;
      break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
      // Assigned rather than or-ed, so DT_WORDBREAK is dropped for these single-line kinds.
      format = DT_SINGLELINE | DT_EXPANDTABS;
      break;
    default:
      break;
  }
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  if (style & SS_EDITCONTROL) format |= DT_EDITCONTROL;
  // DrawTextW centres vertically only on a single line, so word breaking is removed. Example:
  // SS_CENTER | SS_CENTERIMAGE gives DT_CENTER | DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER.
  if (style & SS_CENTERIMAGE)
    format = (format & ~static_cast<UINT>(DT_WORDBREAK)) | DT_SINGLELINE | DT_VCENTER;
  // The ellipsis bits are a field of their own, so at most one ellipsis flag is added.
  switch (style & SS_ELLIPSISMASK) {
    case SS_ENDELLIPSIS:
      format |= DT_END_ELLIPSIS;
      break;
    case SS_PATHELLIPSIS:
      format |= DT_PATH_ELLIPSIS;
      break;
    case SS_WORDELLIPSIS:
      format |= DT_WORD_ELLIPSIS;
      break;
    default:
      break;
  }
  return format;
}

}  // namespace

// kind <= SS_RIGHT covers SS_LEFT, SS_CENTER and SS_RIGHT, which are the values 0 to 2.
bool StaticControl::ShowsText() const {
  const DWORD kind = Kind();
  return kind <= SS_RIGHT || kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP;
}

// Without a numbered title, WM_NCCREATE goes to Default, which stores the title as the window
// text. With one, only the matching kind loads its picture, and TRUE lets creation go on even when
// the load gives null.
LRESULT StaticControl::Create(const CREATESTRUCTW* cs) {
  if (cs == nullptr || !NumberedTitle(cs->lpszName))
    return Default(WM_NCCREATE, 0, reinterpret_cast<LPARAM>(cs));
  // A title 0xFFFF, id names a picture of the module that made the control.
  LPCWSTR id = MAKEINTRESOURCEW(cs->lpszName[1]);
  if (Kind() == SS_BITMAP) image_ = LoadBitmapW(cs->hInstance, id);
  if (Kind() == SS_ICON) image_ = LoadIconW(cs->hInstance, id);
  return TRUE;
}

// A bitmap static takes the size of its picture unless told to keep its own.
void StaticControl::FitToBitmap() {
  BITMAP info{};
  if (Kind() != SS_BITMAP || (Style() & (SS_CENTERIMAGE | SS_REALSIZECONTROL)) ||
      image_ == nullptr || GetObjectW(image_, sizeof(info), &info) == 0) {
    return;
  }
  // The frame is the window size minus the client size, taking client.right and client.bottom as
  // the client width and height. Example: a 104x54 window with a 100x50 client has a 4x4 frame, so
  // a 32x32 bitmap makes the window 36x36.
  RECT window{};
  GetWindowRect(Hwnd(), &window);
  const RECT client = ClientRect();
  const int frameX = (window.right - window.left) - client.right;
  const int frameY = (window.bottom - window.top) - client.bottom;
  SetWindowPos(Hwnd(), nullptr, 0, 0, info.bmWidth + frameX, info.bmHeight + frameY,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A handle whose type does not suit the control's kind is refused with 0, and image_ stays as it
// was. Otherwise the previous handle goes back to the caller and is not destroyed here.
LRESULT StaticControl::SetImage(WPARAM type, HANDLE image) {
  const bool fits = (type == IMAGE_BITMAP && Kind() == SS_BITMAP) ||
                    ((type == IMAGE_ICON || type == IMAGE_CURSOR) && Kind() == SS_ICON);
  if (!fits) return 0;
  const HANDLE old = image_;
  image_ = image;
  FitToBitmap();
  InvalidateRect(Hwnd(), nullptr, TRUE);
  return reinterpret_cast<LRESULT>(old);
}

void StaticControl::PaintText(HDC dc, const RECT& client) {
  SelectedFont font(dc, Font());
  // The background is filled only when the parent returns a brush; otherwise what is already in
  // the DC shows through.
  const HBRUSH brush = ParentBrush(WM_CTLCOLORSTATIC, dc);
  if (brush != nullptr) FillRect(dc, &client, brush);
  const std::u16string text = Text();
  if (text.empty()) return;
  // The parent set the colours; a disabled static greys its text.
  if (!Enabled()) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  RECT r = client;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, TextFormat(Style()));
}

// Copies the bitmap through a memory DC. SS_REALSIZECONTROL stretches it to the whole client area.
// SS_CENTERIMAGE centres it: a 40x20 bitmap in a 100x60 client lands at (30, 20). A larger bitmap
// gets negative offsets and is cropped evenly. Otherwise the bitmap is drawn at its natural size
// at the top-left corner.
void StaticControl::PaintBitmap(HDC dc, const RECT& client) {
  const HBRUSH brush = ParentBrush(WM_CTLCOLORSTATIC, dc);
  if (brush != nullptr) FillRect(dc, &client, brush);
  BITMAP info{};
  if (image_ == nullptr || GetObjectW(image_, sizeof(info), &info) == 0) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, image_);
  if (Style() & SS_REALSIZECONTROL) {
    StretchBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, info.bmWidth, info.bmHeight,
               SRCCOPY);
  } else {
    const bool centre = (Style() & SS_CENTERIMAGE) != 0;
    const int x = centre ? (client.right - info.bmWidth) / 2 : 0;
    const int y = centre ? (client.bottom - info.bmHeight) / 2 : 0;
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  }
  // The DC's first bitmap is put back before DeleteDC, so image_ is not left selected into a
  // deleted DC.
  SelectObject(memory, old);
  DeleteDC(memory);
}

// Rectangle kinds fill the client area and frame kinds outline it. Etched lines are 2-pixel strips
// along the top or left edge. The etched frame draws two edges with their colours swapped, the
// inner one inset by a pixel.
void StaticControl::PaintShape(HDC dc, const RECT& client) {
  switch (Kind()) {
    case SS_BLACKRECT:
      FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
      break;
    case SS_GRAYRECT:
      FillRect(dc, &client, GetSysColorBrush(COLOR_BTNSHADOW));
      break;
    case SS_WHITERECT:
      FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
      break;
    case SS_BLACKFRAME:
      FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
      break;
    case SS_GRAYFRAME:
      FrameRect(dc, &client, GetSysColorBrush(COLOR_BTNSHADOW));
      break;
    case SS_WHITEFRAME:
      FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
      break;
    case SS_ETCHEDHORZ: {
      const RECT line{client.left, client.top, client.right, client.top + 2};
      PaintEdge(dc, line, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
      break;
    }
    case SS_ETCHEDVERT: {
      const RECT line{client.left, client.top, client.left + 2, client.bottom};
      PaintEdge(dc, line, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
      break;
    }
    case SS_ETCHEDFRAME: {
      RECT frame = client;
      PaintEdge(dc, frame, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
      InflateRect(&frame, -1, -1);
      PaintEdge(dc, frame, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
      break;
    }
    default:
      break;
  }
}

void StaticControl::Paint(HDC dc) {
  const RECT client = ClientRect();
  if (Kind() == SS_OWNERDRAW) {
    // WM_DRAWITEM goes to the parent with the control id as wParam, ODA_DRAWENTIRE, ODS_DISABLED
    // when disabled, and itemID and itemData set to 0.
    const UINT state = Enabled() ? 0u : static_cast<UINT>(ODS_DISABLED);
    DRAWITEMSTRUCT item{ODT_STATIC, static_cast<UINT>(GetDlgCtrlID(Hwnd())),
                        0,          ODA_DRAWENTIRE,
                        state,      Hwnd(),
                        dc,         client,
                        0};
    SendMessageW(GetParent(Hwnd()), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
  } else if (Kind() == SS_BITMAP) {
    PaintBitmap(dc, client);
  } else if (Kind() == SS_ICON) {
    // Icons of this desktop carry no pixels: the static shows its background.
    const HBRUSH brush = ParentBrush(WM_CTLCOLORSTATIC, dc);
    if (brush != nullptr) FillRect(dc, &client, brush);
  } else if (ShowsText()) {
    PaintText(dc, client);
  } else {
    PaintShape(dc, client);
  }
}

LRESULT StaticControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Font messages are settled here, before the switch, so none of them reaches Default.
  if (HandleFont(msg, wParam, lParam, &result)) return result;
  const bool notify = (Style() & SS_NOTIFY) != 0;
  switch (msg) {
    case WM_NCCREATE:
      return Create(reinterpret_cast<const CREATESTRUCTW*>(lParam));
    case WM_CREATE:
      FitToBitmap();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_NCHITTEST:
      // Clicks go through to the parent unless the static reports them.
      return notify ? Default(msg, wParam, lParam) : HTTRANSPARENT;
    // Presses in the client and non-client areas both notify, and 0 is returned without default
    // processing.
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
      if (notify) Notify(STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK:
      if (notify) Notify(STN_DBLCLK);
      return 0;
    // The image is returned whatever type wParam names; STM_GETICON gives 0 unless the control is
    // an icon static.
    case STM_GETIMAGE:
      return reinterpret_cast<LRESULT>(image_);
    case STM_GETICON:
      return Kind() == SS_ICON ? reinterpret_cast<LRESULT>(image_) : 0;
    case STM_SETIMAGE:
      return SetImage(wParam, reinterpret_cast<HANDLE>(lParam));
    // STM_SETICON carries the icon in wParam, whereas STM_SETIMAGE carries the type in wParam and
    // the handle in lParam.
    case STM_SETICON:
      return SetImage(IMAGE_ICON, reinterpret_cast<HANDLE>(wParam));
    case WM_SETTEXT: {
      // Default stores the new text first, so the repaint it triggers draws that text.
      const LRESULT r = Default(msg, wParam, lParam);
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return r;
    }
    // A nonzero wParam means enabled. The repaint is needed because PaintText greys the text of a
    // disabled static.
    case WM_ENABLE:
      if (notify) Notify(wParam ? STN_ENABLE : STN_DISABLE);
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    case WM_STYLECHANGED:
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    default:
      return HandlePaintOrDefault(msg, wParam, lParam);
  }
}

}  // namespace user
