// SysTabControl32: one row of tabs along the top; the display area lies below them. A
// press on a tab other than the selected one asks the parent (TCN_SELCHANGING, which may
// refuse), then selects and focuses it and reports TCN_SELCHANGE. The arrow keys do the
// same for the neighbouring tab. TCM_SETCURSEL changes the selection without notifying.
#include <algorithm>
#include <string>
#include <vector>
#include <user/control_registry.h>

#include "classes.h"
#include "control_text.h"
#include "notify.h"

namespace comctl {
namespace {

constexpr int kTabPadding = 6;  // room left and right of a tab's label
constexpr int kRowInset = 2;    // tabs start this far from the left and top edges
constexpr int kBorder = 2;      // the display area's frame

// An image of -1 means the tab has none; sizing and painting skip it.
struct Tab {
  std::u16string text;
  int image = -1;
  LPARAM lParam = 0;
  DWORD state = 0;
};

class TabControl {
 public:
  explicit TabControl(HWND hwnd) : hwnd_(hwnd) {}

  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Goes through INT_PTR so that -1 in wParam stays -1.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (msg) {
      case TCM_GETITEMCOUNT:
        return static_cast<LRESULT>(tabs_.size());
      case TCM_INSERTITEMW:
        return Insert(index, reinterpret_cast<const TCITEMW*>(lParam));
      case TCM_DELETEITEM:
        return Delete(index);
      case TCM_DELETEALLITEMS:
        tabs_.clear();
        // Clearing leaves no tab selected or focused.
        selected_ = focus_ = -1;
        InvalidateRect(hwnd_, nullptr, TRUE);
        return TRUE;
      case TCM_GETITEMW:
        return Get(index, reinterpret_cast<TCITEMW*>(lParam));
      case TCM_SETITEMW:
        return Set(index, reinterpret_cast<const TCITEMW*>(lParam));
      case TCM_GETCURSEL:
        return selected_;
      case TCM_SETCURSEL:
        return Select(index, false);
      case TCM_GETCURFOCUS:
        return focus_;
      case TCM_SETCURFOCUS:
        // Moving the focus moves the selection too, without notifying; a bad index changes
        // nothing.
        if (Valid(index)) {
          focus_ = index;
          Select(index, false);
        }
        return 0;
      case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect == nullptr || !Valid(index)) return FALSE;
        *rect = TabRect(index);
        return TRUE;
      }
      case TCM_HITTEST:
        return HitTest(reinterpret_cast<TCHITTESTINFO*>(lParam));
      case TCM_ADJUSTRECT:
        AdjustRect(wParam != FALSE, reinterpret_cast<RECT*>(lParam));
        return 0;
      case TCM_GETROWCOUNT:
        // All tabs sit in a single row.
        return 1;
      case TCM_SETIMAGELIST: {
        HIMAGELIST old = images_;
        images_ = reinterpret_cast<HIMAGELIST>(lParam);
        InvalidateRect(hwnd_, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
      }
      case TCM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(images_);
      case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        // A nonzero lParam asks for a redraw with the new font.
        if (lParam) InvalidateRect(hwnd_, nullptr, TRUE);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
      case WM_GETDLGCODE:
        // Lets a dialog pass arrow keys and characters to the control instead of using them for
        // navigation.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        // A double click is handled as a second press.
        Press(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
      case WM_KEYDOWN:
        Key(static_cast<UINT>(wParam));
        return 0;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        InvalidateRect(hwnd_, nullptr, FALSE);
        return 0;
      case WM_ERASEBKGND:
        return TRUE;
      case WM_PAINT:
        Paint();
        return 0;
      default:
        return DefWindowProcW(hwnd_, msg, wParam, lParam);
    }
  }

 private:
  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(tabs_.size()); }

  int ImageWidth() const {
    int cx = 0;
    int cy = 0;
    // The icon width plus a kRowInset gap, or 0 when the list's size can't be read.
    return ImageList_GetIconSize(images_, &cx, &cy) ? cx + kRowInset : 0;
  }

  // One text line plus padding above and below, less 2. For example, a 16-pixel line gives 16 + 12
  // - 2 = 26.
  int RowHeight() const { return LineHeight(ControlFont(font_)) + 2 * kTabPadding - 2; }

  // Widths are summed from the first tab up to `index`. For example, with labels 30 and 40 pixels
  // wide and no images, tab 0 spans 2 to 44 and tab 1 spans 44 to 96. A negative index yields an
  // empty rect.
  RECT TabRect(int index) const {
    int left = kRowInset;
    for (int i = 0; i <= index; ++i) {
      const Tab& tab = tabs_[static_cast<size_t>(i)];
      const int width = static_cast<int>(MeasureText(ControlFont(font_), tab.text).cx) +
                        2 * kTabPadding + (tab.image >= 0 ? ImageWidth() : 0);
      if (i == index) return RECT{left, kRowInset, left + width, kRowInset + RowHeight()};
      left += width;
    }
    return RECT{};
  }

  static void Apply(Tab& tab, const TCITEMW& from) {
    if (from.mask & TCIF_TEXT) tab.text = TextFrom(from.pszText);
    if (from.mask & TCIF_IMAGE) tab.image = from.iImage;
    if (from.mask & TCIF_PARAM) tab.lParam = from.lParam;
    if (from.mask & TCIF_STATE)
      tab.state = (tab.state & ~from.dwStateMask) | (from.dwState & from.dwStateMask);
  }

  LRESULT Insert(int index, const TCITEMW* from) {
    if (from == nullptr || index < 0) return -1;
    // A position past the end appends.
    index = std::min(index, static_cast<int>(tabs_.size()));
    Tab tab;
    Apply(tab, *from);
    tabs_.insert(tabs_.begin() + index, tab);
    // Selection and focus shift to follow their tabs. The first tab inserted into an empty control
    // becomes both selected and focused.
    if (selected_ >= index) ++selected_;
    if (focus_ >= index) ++focus_;
    if (selected_ < 0) selected_ = focus_ = 0;
    InvalidateRect(hwnd_, nullptr, TRUE);
    return index;
  }

  LRESULT Delete(int index) {
    if (!Valid(index)) return FALSE;
    tabs_.erase(tabs_.begin() + index);
    for (int* slot : {&selected_, &focus_}) {
      // Deleting the selected or focused tab leaves none; later indices move down with their tabs.
      if (*slot == index) *slot = -1;
      if (*slot > index) --*slot;
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
    return TRUE;
  }

  LRESULT Get(int index, TCITEMW* to) const {
    if (to == nullptr || !Valid(index)) return FALSE;
    const Tab& tab = tabs_[static_cast<size_t>(index)];
    if (to->mask & TCIF_TEXT) CopyText(tab.text, to->pszText, to->cchTextMax);
    if (to->mask & TCIF_IMAGE) to->iImage = tab.image;
    if (to->mask & TCIF_PARAM) to->lParam = tab.lParam;
    if (to->mask & TCIF_STATE) to->dwState = tab.state & to->dwStateMask;
    return TRUE;
  }

  LRESULT Set(int index, const TCITEMW* from) {
    if (from == nullptr || !Valid(index)) return FALSE;
    Apply(tabs_[static_cast<size_t>(index)], *from);
    InvalidateRect(hwnd_, nullptr, TRUE);
    return TRUE;
  }

  // Selects `index` and returns the previous selection (-1 for a bad index, which changes
  // nothing). With `notify`, the parent may refuse the change first.
  LRESULT Select(int index, bool notify) {
    if (!Valid(index)) return -1;
    const int previous = selected_;
    // Choosing the tab that is already selected returns at once, with no notification.
    if (index == previous) return previous;
    NMHDR header{};
    // A nonzero answer to TCN_SELCHANGING refuses the change and keeps the previous selection.
    if (notify && SendNotify(hwnd_, TCN_SELCHANGING, &header) != 0) return previous;
    // Checked again because the parent may have removed tabs while handling TCN_SELCHANGING.
    if (!Valid(index)) return -1;
    selected_ = index;
    focus_ = index;
    InvalidateRect(hwnd_, nullptr, TRUE);
    if (notify) {
      // SendNotify filled the record, so a fresh one goes out for TCN_SELCHANGE.
      header = NMHDR{};
      SendNotify(hwnd_, TCN_SELCHANGE, &header);
    }
    return previous;
  }

  int TabAt(POINT p, UINT& flags) const {
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
      const RECT r = TabRect(i);
      // Edges are half-open, and the first tab containing the point wins. The whole tab reports as
      // its label.
      if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
        flags = TCHT_ONITEMLABEL;
        return i;
      }
    }
    flags = TCHT_NOWHERE;
    return -1;
  }

  LRESULT HitTest(TCHITTESTINFO* info) const {
    if (info == nullptr) return -1;
    return TabAt(info->pt, info->flags);
  }

  // With `larger`, a display rect grows into the window rect holding the tab row and frame;
  // otherwise a window rect shrinks to its display area. For example, with 26-pixel rows a top of
  // 0 becomes 2 + 26 + 2 = 30.
  void AdjustRect(bool larger, RECT* rect) const {
    if (rect == nullptr) return;
    const int top = kRowInset + RowHeight();
    if (larger) {
      rect->left -= kBorder;
      rect->right += kBorder;
      rect->top -= top + kBorder;
      rect->bottom += kBorder;
    } else {
      rect->left += kBorder;
      rect->right -= kBorder;
      rect->top += top + kBorder;
      rect->bottom -= kBorder;
    }
  }

  void Press(POINT p) {
    UINT flags = 0;
    const int index = TabAt(p, flags);
    const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE));
    // A press takes focus only with TCS_FOCUSONBUTTONDOWN and without TCS_FOCUSNEVER.
    if ((style & TCS_FOCUSONBUTTONDOWN) && !(style & TCS_FOCUSNEVER) && GetFocus() != hwnd_)
      SetFocus(hwnd_);
    // A press outside every tab changes nothing, and one on the selected tab sends no
    // notification.
    if (index >= 0) Select(index, true);
  }

  void Key(UINT key) {
    NMTCKEYDOWN record{};
    record.wVKey = static_cast<WORD>(key);
    // The parent hears of every key before the arrows act, and its answer is not used.
    SendNotify(hwnd_, TCN_KEYDOWN, &record.hdr);
    if (key == VK_LEFT && selected_ > 0) Select(selected_ - 1, true);
    // With no selection, the right arrow selects the first tab; the left arrow does nothing at the
    // first tab.
    if (key == VK_RIGHT && Valid(selected_ + 1)) Select(selected_ + 1, true);
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    RECT display = client;
    AdjustRect(false, &display);
    // The frame is drawn one pixel outside the display area.
    InflateRect(&display, 1, 1);
    FrameRect(dc, &display, GetSysColorBrush(COLOR_BTNSHADOW));
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(font_));
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) PaintTab(dc, i);
    SelectObject(dc, oldFont);
    EndPaint(hwnd_, &ps);
  }

  void PaintTab(HDC dc, int index) {
    const Tab& tab = tabs_[static_cast<size_t>(index)];
    RECT r = TabRect(index);
    if (index == selected_) {
      // The selected tab grows 1 pixel up and past the frame below, so it covers the frame's top
      // edge and joins the display area.
      r.top -= 1;
      r.bottom += kBorder + 1;
      FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    }
    FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
    // The label keeps the row height from the tab's top, so the selected tab's extra height goes
    // below its text.
    RECT label{r.left + kTabPadding, r.top, r.right - kTabPadding, r.top + RowHeight()};
    if (images_ != nullptr && tab.image >= 0) {
      int cx = 0;
      int cy = 0;
      ImageList_GetIconSize(images_, &cx, &cy);
      ImageList_Draw(images_, tab.image, dc, label.left,
                     label.top + (label.bottom - label.top - cy) / 2, ILD_TRANSPARENT);
      // The text starts after the icon and its gap.
      label.left += ImageWidth();
    }
    DrawLabel(dc, tab.text, label, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
              GetSysColor(COLOR_BTNTEXT));
  }

  HWND hwnd_;
  std::vector<Tab> tabs_;
  int selected_ = -1;
  int focus_ = -1;
  HFONT font_ = nullptr;
  HIMAGELIST images_ = nullptr;
};

}  // namespace

LRESULT CALLBACK TabControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Hands every message to user::ControlProc instantiated for TabControl.
  return user::ControlProc<TabControl>(hwnd, msg, wParam, lParam);
}

}  // namespace comctl
