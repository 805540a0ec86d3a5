// SysHeader32: the column header of a list view (or any parent). Items have a width, a
// text and an alignment; a click on an item sends HDN_ITEMCLICKW, a drag of a divider
// changes the width of the item on its left (HDN_ITEMCHANGINGW / HDN_ITEMCHANGEDW), a
// double-click on a divider sends HDN_DIVIDERDBLCLICKW.
#include <algorithm>
#include <string>
#include <vector>
#include <user/control_registry.h>

#include "classes.h"
#include "control_text.h"
#include "notify.h"

namespace comctl {
namespace {

// How far from a divider a press still grabs it.
constexpr int kDividerGrip = 3;
// Margin kept clear inside each item's left and right edges; the image and text are drawn between
// these margins.
constexpr int kTextPadding = 6;

// A new item is left-aligned text of zero width with no image; only fields named in an HDITEMW
// mask overwrite these defaults.
struct HeaderItem {
  int width = 0;
  std::u16string text;
  int format = HDF_LEFT | HDF_STRING;
  LPARAM lParam = 0;
  int image = -1;
};

class Header {
 public:
  explicit Header(HWND hwnd) : hwnd_(hwnd) {}

  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
      case HDM_GETITEMCOUNT:
        return static_cast<LRESULT>(items_.size());
      case HDM_INSERTITEMW:
        return Insert(static_cast<int>(wParam), reinterpret_cast<const HDITEMW*>(lParam));
      case HDM_DELETEITEM:
        return Delete(static_cast<int>(wParam));
      case HDM_GETITEMW:
        return Get(static_cast<int>(wParam), reinterpret_cast<HDITEMW*>(lParam));
      case HDM_SETITEMW:
        return Set(static_cast<int>(wParam), reinterpret_cast<const HDITEMW*>(lParam));
      case HDM_LAYOUT:
        return Layout(reinterpret_cast<HDLAYOUT*>(lParam));
      case HDM_HITTEST:
        return HitTest(reinterpret_cast<HDHITTESTINFO*>(lParam));
      case HDM_GETITEMRECT:
        return GetItemRect(static_cast<int>(wParam), reinterpret_cast<RECT*>(lParam));
      case HDM_SETIMAGELIST:
        return Swap(images_, reinterpret_cast<HIMAGELIST>(lParam));
      case HDM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(images_);
      case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        // A nonzero lParam asks for a redraw; the new font also changes the height that Layout
        // reports.
        if (lParam) InvalidateRect(hwnd_, nullptr, TRUE);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
      case WM_ERASEBKGND:
        // Paint covers the whole client area itself, so background erasing is skipped.
        return TRUE;
      case WM_PAINT:
        Paint();
        return 0;
      case WM_LBUTTONDOWN:
        ButtonDown(Point(lParam));
        return 0;
      case WM_LBUTTONDBLCLK:
        DoubleClick(Point(lParam));
        return 0;
      case WM_MOUSEMOVE:
        Move(Point(lParam));
        return 0;
      case WM_LBUTTONUP:
        ButtonUp(Point(lParam));
        return 0;
      case WM_CAPTURECHANGED:
        // Losing capture ends any press or divider drag, so neither a click nor a further width
        // change follows.
        pressed_ = -1;
        tracking_ = -1;
        return 0;
      case WM_SETCURSOR:
        if (OverDivider(CursorPoint()) >= 0) {
          SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
          return TRUE;
        }
        return DefWindowProcW(hwnd_, msg, wParam, lParam);
      default:
        return DefWindowProcW(hwnd_, msg, wParam, lParam);
    }
  }

 private:
  static POINT Point(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

  // Stores the new list and returns the old one; the header never destroys either list.
  static LRESULT Swap(HIMAGELIST& slot, HIMAGELIST value) {
    HIMAGELIST old = slot;
    slot = value;
    return reinterpret_cast<LRESULT>(old);
  }

  POINT CursorPoint() const {
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(hwnd_, &p);
    return p;
  }

  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(items_.size()); }

  // One text line plus 8 pixels, so a font with 16-pixel lines gives 24.
  int Height() const {
    if (GetWindowLongW(hwnd_, GWL_STYLE) & HDS_HIDDEN) return 0;
    return LineHeight(ControlFont(font_)) + 8;
  }

  // Items sit edge to edge from x = 0, so the left edge is the sum of the earlier widths: with
  // widths 100 and 50, item 1 spans 100 to 150. Index must be valid.
  RECT ItemRect(int index) const {
    RECT client;
    GetClientRect(hwnd_, &client);
    int left = 0;
    for (int i = 0; i < index; ++i) left += items_[static_cast<size_t>(i)].width;
    return RECT{left, 0, left + items_[static_cast<size_t>(index)].width, client.bottom};
  }

  // A negative width becomes 0, and a null or callback text pointer becomes empty text.
  static void Apply(HeaderItem& item, const HDITEMW& from) {
    if (from.mask & HDI_WIDTH) item.width = std::max(0, from.cxy);
    if (from.mask & HDI_TEXT) item.text = TextFrom(from.pszText);
    if (from.mask & HDI_FORMAT) item.format = from.fmt;
    if (from.mask & HDI_LPARAM) item.lParam = from.lParam;
    if (from.mask & HDI_IMAGE) item.image = from.iImage;
  }

  LRESULT Insert(int index, const HDITEMW* from) {
    // An index past the end appends, and the position actually used is returned.
    if (from == nullptr || index < 0) return -1;
    index = std::min(index, static_cast<int>(items_.size()));
    HeaderItem item;
    Apply(item, *from);
    items_.insert(items_.begin() + index, item);
    InvalidateRect(hwnd_, nullptr, TRUE);
    return index;
  }

  LRESULT Delete(int index) {
    if (!Valid(index)) return FALSE;
    items_.erase(items_.begin() + index);
    InvalidateRect(hwnd_, nullptr, TRUE);
    return TRUE;
  }

  LRESULT Get(int index, HDITEMW* to) const {
    if (to == nullptr || !Valid(index)) return FALSE;
    const HeaderItem& item = items_[static_cast<size_t>(index)];
    if (to->mask & HDI_WIDTH) to->cxy = item.width;
    // A callback marker in pszText receives nothing; iOrder reports the index because items are
    // shown in index order.
    if (to->mask & HDI_TEXT) CopyText(item.text, to->pszText, to->cchTextMax);
    if (to->mask & HDI_FORMAT) to->fmt = item.format;
    if (to->mask & HDI_LPARAM) to->lParam = item.lParam;
    if (to->mask & HDI_IMAGE) to->iImage = item.image;
    if (to->mask & HDI_ORDER) to->iOrder = index;
    return TRUE;
  }

  LRESULT Set(int index, const HDITEMW* from) {
    if (from == nullptr || !Valid(index)) return FALSE;
    Apply(items_[static_cast<size_t>(index)], *from);
    InvalidateRect(hwnd_, nullptr, TRUE);
    return TRUE;
  }

  LRESULT Layout(HDLAYOUT* layout) const {
    // The header takes the full width at the top of prc, and prc's top moves down by its height,
    // leaving the rest to the parent.
    if (layout == nullptr || layout->prc == nullptr || layout->pwpos == nullptr) return FALSE;
    RECT& area = *layout->prc;
    const int height = Height();
    *layout->pwpos = WINDOWPOS{hwnd_,  nullptr,     area.left, area.top, area.right - area.left,
                               height, SWP_NOZORDER};
    area.top += height;
    return TRUE;
  }

  // The item under `p`, or -1; `flags` gets the HHT_* answer.
  int ItemAt(POINT p, UINT& flags) const {
    RECT client;
    GetClientRect(hwnd_, &client);
    flags = 0;
    // Points outside the client area may set several flags at once and never hit an item.
    if (p.y < 0) flags |= HHT_ABOVE;
    if (p.y >= client.bottom) flags |= HHT_BELOW;
    if (p.x < 0) flags |= HHT_TOLEFT;
    if (p.x >= client.right) flags |= HHT_TORIGHT;
    if (flags != 0) return -1;
    // Dividers are tested before bodies: with an edge at x = 100, a press at x = 102 grabs the
    // left item's divider, not the right item.
    const int divider = OverDivider(p);
    if (divider >= 0) {
      flags = HHT_ONDIVIDER;
      return divider;
    }
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
      const RECT r = ItemRect(i);
      if (p.x >= r.left && p.x < r.right) {
        flags = HHT_ONHEADER;
        return i;
      }
    }
    flags = HHT_NOWHERE;
    return -1;
  }

  // The item whose right edge lies within the grip of `p`, or -1.
  int OverDivider(POINT p) const {
    // Scans from the last item so that a later item wins where edges coincide: with widths 100 and
    // 0, x = 100 gives item 1, so a zero-width item can still be dragged open.
    for (int i = static_cast<int>(items_.size()) - 1; i >= 0; --i) {
      const int edge = ItemRect(i).right;
      if (p.x >= edge - kDividerGrip && p.x <= edge + kDividerGrip) return i;
    }
    return -1;
  }

  LRESULT HitTest(HDHITTESTINFO* info) const {
    if (info == nullptr) return -1;
    info->iItem = ItemAt(info->pt, info->flags);
    return info->iItem;
  }

  LRESULT GetItemRect(int index, RECT* rect) const {
    if (rect == nullptr || !Valid(index)) return FALSE;
    *rect = ItemRect(index);
    return TRUE;
  }

  LRESULT NotifyItem(UINT code, int index, HDITEMW* item = nullptr) {
    NMHEADERW header{};
    header.iItem = index;
    header.pitem = item;
    return SendNotify(hwnd_, code, &header.hdr);
  }

  void ButtonDown(POINT p) {
    UINT flags = 0;
    const int index = ItemAt(p, flags);
    // A divider press starts a drag from the current x and width; a body press counts only with
    // HDS_BUTTONS. Capture keeps moves and the release coming from outside the window.
    if (flags == HHT_ONDIVIDER) {
      tracking_ = index;
      trackStartX_ = p.x;
      trackStartWidth_ = items_[static_cast<size_t>(index)].width;
      SetCapture(hwnd_);
    } else if (flags == HHT_ONHEADER && (GetWindowLongW(hwnd_, GWL_STYLE) & HDS_BUTTONS)) {
      pressed_ = index;
      SetCapture(hwnd_);
      InvalidateRect(hwnd_, nullptr, FALSE);
    }
  }

  void Move(POINT p) {
    if (tracking_ < 0 || !Valid(tracking_)) return;
    HDITEMW change{};
    change.mask = HDI_WIDTH;
    // Start width plus the distance moved, never below 0: a drag from x = 200 to 170 on a 100-wide
    // item gives 70.
    change.cxy = std::max(0, trackStartWidth_ + p.x - trackStartX_);
    if (change.cxy == items_[static_cast<size_t>(tracking_)].width) return;
    // A nonzero answer vetoes the change; the parent may delete items while handling it, so the
    // index is checked again.
    if (NotifyItem(HDN_ITEMCHANGINGW, tracking_, &change) != 0) return;
    if (!Valid(tracking_)) return;
    items_[static_cast<size_t>(tracking_)].width = change.cxy;
    InvalidateRect(hwnd_, nullptr, TRUE);
    NotifyItem(HDN_ITEMCHANGEDW, tracking_, &change);
  }

  void ButtonUp(POINT p) {
    // Read before ReleaseCapture, whose WM_CAPTURECHANGED clears pressed_.
    const int pressed = pressed_;
    const bool wasTracking = tracking_ >= 0;
    pressed_ = -1;
    tracking_ = -1;
    if (GetCapture() == hwnd_) ReleaseCapture();
    // A drag never clicks; the click is sent only if the release lands on the body of the pressed
    // item.
    if (wasTracking || pressed < 0) return;
    InvalidateRect(hwnd_, nullptr, FALSE);
    UINT flags = 0;
    if (ItemAt(p, flags) == pressed && flags == HHT_ONHEADER) NotifyItem(HDN_ITEMCLICKW, pressed);
  }

  void DoubleClick(POINT p) {
    UINT flags = 0;
    const int index = ItemAt(p, flags);
    // A double-click on a body acts as a fresh press, so the second click still yields
    // HDN_ITEMCLICKW on release.
    if (flags == HHT_ONDIVIDER) {
      NotifyItem(HDN_DIVIDERDBLCLICKW, index);
    } else if (flags == HHT_ONHEADER) {
      ButtonDown(p);
    }
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(font_));
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) PaintItem(dc, i);
    const RECT bottom{client.left, client.bottom - 1, client.right, client.bottom};
    // The bottom shadow line is drawn after the items, so it lies over them.
    FillRect(dc, &bottom, GetSysColorBrush(COLOR_BTNSHADOW));
    SelectObject(dc, oldFont);
    EndPaint(hwnd_, &ps);
  }

  void PaintItem(HDC dc, int index) {
    const HeaderItem& item = items_[static_cast<size_t>(index)];
    RECT r = ItemRect(index);
    if (index == pressed_) FillRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
    // A one-pixel divider at each item's right edge, inset 2 pixels top and bottom.
    const RECT edge{r.right - 1, r.top + 2, r.right, r.bottom - 2};
    FillRect(dc, &edge, GetSysColorBrush(COLOR_BTNSHADOW));
    RECT text{r.left + kTextPadding, r.top, r.right - kTextPadding, r.bottom};
    // Needs a list, HDF_IMAGE and a non-negative index; the icon is centred vertically and the
    // text starts 2 pixels past it.
    if (images_ != nullptr && (item.format & HDF_IMAGE) && item.image >= 0) {
      int cx = 0;
      int cy = 0;
      ImageList_GetIconSize(images_, &cx, &cy);
      ImageList_Draw(images_, item.image, dc, text.left, r.top + (r.bottom - r.top - cy) / 2,
                     ILD_TRANSPARENT);
      text.left += cx + 2;
    }
    UINT align = DT_LEFT;
    if ((item.format & HDF_JUSTIFYMASK) == HDF_RIGHT) align = DT_RIGHT;
    if ((item.format & HDF_JUSTIFYMASK) == HDF_CENTER) align = DT_CENTER;
    DrawLabel(dc, item.text, text, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
              GetSysColor(COLOR_BTNTEXT));
  }

  HWND hwnd_;
  std::vector<HeaderItem> items_;
  HFONT font_ = nullptr;
  HIMAGELIST images_ = nullptr;
  int pressed_ = -1;
  // Item whose divider is being dragged, or -1; the two fields below hold the pointer x and width
  // when the drag began.
  int tracking_ = -1;
  int trackStartX_ = 0;
  int trackStartWidth_ = 0;
};

}  // namespace

LRESULT CALLBACK HeaderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return user::ControlProc<Header>(hwnd, msg, wParam, lParam);
}

}  // namespace comctl
