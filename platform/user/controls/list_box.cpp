/*
 * Runs a single-selection list box, and also the drop-down list of a combo box, which it detects
 * at WM_NCCREATE by its "ComboLBox" class and records in combo_. Items live in items_. selection_
 * is an item index or -1, top_ is the first shown item, and itemHeight_ is the uniform row height
 * that drives every hit test and rectangle. Handle first tries the LB_ messages, then font
 * messages (re-measuring on WM_SETFONT), then input and painting. A plain list reports to its
 * parent with LBN_ codes, while the drop-down instead calls its combo box's ListChose or
 * ListCancelled.
 */
#include "list_box.h"

#include <algorithm>

#include "combo_box.h"

namespace user {
namespace {

POINT PointOf(LPARAM lParam) {
  return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace

void ListBox::NotifyOwner(WORD code) {
  // The drop-down never sends LBN_ codes, and a plain list sends them only with LBS_NOTIFY.
  if (combo_ != nullptr || !(Style() & LBS_NOTIFY)) return;
  Notify(code);
}

// Item height: the font's line, or what the owner says for owner-drawn items.
void ListBox::Measure() {
  MeasuringDC dc(Font());
  itemHeight_ = LineHeight(dc.Hdc());
  if (!OwnerDrawn()) return;
  // For the drop-down, the combo box's parent is asked, and the combo box's ID is used.
  const HWND owner = combo_ != nullptr ? GetParent(combo_) : GetParent(Hwnd());
  const HWND control = combo_ != nullptr ? combo_ : Hwnd();
  MEASUREITEMSTRUCT measure{static_cast<UINT>(combo_ != nullptr ? ODT_COMBOBOX : ODT_LISTBOX),
                            static_cast<UINT>(GetDlgCtrlID(control)),
                            0,
                            0,
                            static_cast<UINT>(itemHeight_),
                            0};
  SendMessageW(owner, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
  // An answer of 0 keeps the font's line height.
  if (measure.itemHeight > 0) itemHeight_ = static_cast<int>(measure.itemHeight);
}

ListItem ListBox::ItemFrom(LPARAM lParam) const {
  // Without strings, lParam is the item's value and the text stays empty. With strings, a null
  // pointer gives an empty text.
  if (!KeepsStrings()) return ListItem{u"", static_cast<ULONG_PTR>(lParam)};
  const auto* text = reinterpret_cast<LPCWSTR>(lParam);
  return ListItem{text != nullptr ? text : u"", 0};
}

LRESULT ListBox::AddItem(LPARAM lParam) {
  // Sorting applies only to lists that keep strings, since value-only items have no text to
  // compare.
  const bool sorted = (Style() & LBS_SORT) && KeepsStrings();
  const int index = items_.Add(ItemFrom(lParam), sorted);
  // The selection follows its item. For example, with the selection at 2, an item added at 1 moves
  // it to 3.
  if (selection_ >= index) ++selection_;
  InvalidateRect(Hwnd(), nullptr, TRUE);
  return index;
}

LRESULT ListBox::InsertItem(WPARAM index, LPARAM lParam) {
  const int at = items_.Insert(static_cast<int>(index), ItemFrom(lParam));
  if (at < 0) return LB_ERR;
  // An index of -1 appends. An index past the end fails without changing anything.
  if (selection_ >= at) ++selection_;
  InvalidateRect(Hwnd(), nullptr, TRUE);
  return at;
}

LRESULT ListBox::DeleteItem(WPARAM index) {
  const int at = static_cast<int>(index);
  const int left = items_.Remove(at);
  if (left < 0) return LB_ERR;
  // Deleting the selected item clears the selection, and later items shift down by one.
  if (selection_ == at) selection_ = -1;
  if (selection_ > at) --selection_;
  // top_ is clamped to the new last index, or to 0 when the list is now empty.
  top_ = std::clamp(top_, 0, std::max(0, left - 1));
  InvalidateRect(Hwnd(), nullptr, TRUE);
  return left;
}

LRESULT ListBox::SetSelection(int index) {
  // An invalid index clears the selection and fails, while -1 clears it on purpose. Neither path
  // notifies the owner.
  if (index != -1 && !items_.Valid(index)) {
    selection_ = -1;
    InvalidateRect(Hwnd(), nullptr, TRUE);
    return LB_ERR;
  }
  selection_ = index;
  if (index >= 0) EnsureVisible(index);
  InvalidateRect(Hwnd(), nullptr, TRUE);
  return index;
}

RECT ListBox::ItemRect(int index) const {
  const RECT client = ClientRect();
  // Items above top_ get negative tops.
  const int top = (index - top_) * itemHeight_;
  return RECT{0, top, client.right, top + itemHeight_};
}

int ListBox::ItemAt(POINT point) const {
  const RECT client = ClientRect();
  if (!PtInRect(&client, point)) return -1;
  // Only points inside the client area are hit-tested, so `point.y` is never negative here.
  const int index = top_ + point.y / itemHeight_;
  return items_.Valid(index) ? index : -1;
}

void ListBox::EnsureVisible(int index) {
  // Example: a client 100 pixels high with 16-pixel items shows 6 items. Index 10 with top_ 0
  // makes top_ 5.
  const int visible = std::max(1, static_cast<int>(ClientRect().bottom) / itemHeight_);
  if (index < top_) top_ = index;
  if (index >= top_ + visible) top_ = index - visible + 1;
}

void ListBox::Choose(int index) {
  // Invalid indices and re-choosing the current item do nothing, so LBN_SELCHANGE is sent only for
  // a real change.
  if (!items_.Valid(index) || index == selection_) return;
  SetSelection(index);
  NotifyOwner(LBN_SELCHANGE);
}

void ListBox::KeyDown(WPARAM key) {
  if (items_.Count() == 0) return;
  const int visible = std::max(1, static_cast<int>(ClientRect().bottom) / itemHeight_);
  int index = selection_;
  switch (key) {
    case VK_UP:
    case VK_LEFT:
      // With no selection (-1), Up gives 0 and Down gives 0.
      index = std::max(0, selection_ - 1);
      break;
    case VK_DOWN:
    case VK_RIGHT:
      index = selection_ + 1;
      break;
    case VK_PRIOR:
      index = std::max(0, selection_ - visible);
      break;
    case VK_NEXT:
      index = selection_ + visible;
      break;
    case VK_HOME:
      index = 0;
      break;
    case VK_END:
      index = items_.Count() - 1;
      break;
    default:
      return;
  }
  // Every key's result is capped at the last item. A page-down past the end therefore lands on the
  // last item.
  Choose(std::min(index, items_.Count() - 1));
}

void ListBox::CharTyped(char16_t c) {
  if (c < u' ' || !KeepsStrings()) return;
  // The search starts after the current selection and wraps round, so typing the same letter again
  // cycles through items beginning with it. When nothing matches, Choose(-1) is ignored.
  Choose(items_.Find(selection_, std::u16string_view(&c, 1), false));
}

void ListBox::ButtonDown(LPARAM point) {
  const int index = ItemAt(PointOf(point));
  if (combo_ != nullptr) {
    // A press outside the drop-down closes it without a choice.
    if (index < 0) {
      // Only the combo box can close its list. If it cannot be found, the press is simply dropped.
      if (ComboBox* combo = FindComboBox(combo_)) combo->ListCancelled();
      return;
    }
    // In the drop-down, a press only moves the highlight; the choice is made on release.
    tracking_ = true;
    SetSelection(index);
    return;
  }
  if (!Focused()) SetFocus(Hwnd());
  // Taking focus runs the focus handlers, which may destroy the list.
  if (!IsWindow(Hwnd())) return;
  // Capture keeps moves and the release coming while the button is held outside the list.
  SetCapture(Hwnd());
  tracking_ = true;
  Choose(index);
}

void ListBox::MouseMove(LPARAM point) {
  const int index = ItemAt(PointOf(point));
  if (index < 0 || index == selection_) return;
  // The drop-down's highlight follows the pointer; a list follows a held button.
  if (combo_ != nullptr) {
    SetSelection(index);
  } else if (tracking_) {
    Choose(index);
  }
}

void ListBox::ButtonUp(LPARAM point) {
  // The press state is read before it is cleared, because the decision below depends on it.
  const bool wasTracking = tracking_;
  tracking_ = false;
  if (combo_ == nullptr) {
    if (GetCapture() == Hwnd()) ReleaseCapture();
    return;
  }
  const int index = ItemAt(PointOf(point));
  // The release of the press that opened the list, outside it, leaves it open.
  if (index < 0 && !wasTracking) return;
  ComboBox* combo = FindComboBox(combo_);
  if (combo == nullptr) return;
  if (index < 0) {
    combo->ListCancelled();
  } else {
    // The release of a press made inside the list commits the item under the pointer, or cancels
    // when the release is outside.
    combo->ListChose(index);
  }
}

void ListBox::PaintItem(HDC dc, int index, const RECT& r) {
  const bool selected = index == selection_;
  const bool focus = selected && (combo_ != nullptr || Focused());
  if (OwnerDrawn()) {
    UINT state = selected ? ODS_SELECTED : 0;
    if (focus) state |= ODS_FOCUS;
    if (!Enabled()) state |= ODS_DISABLED;
    const HWND control = combo_ != nullptr ? combo_ : Hwnd();
    // The owner is given the list's own window as hwndItem, even for a drop-down, where the ID and
    // the parent come from the combo box.
    DRAWITEMSTRUCT item{static_cast<UINT>(combo_ != nullptr ? ODT_COMBOBOX : ODT_LISTBOX),
                        static_cast<UINT>(GetDlgCtrlID(control)),
                        static_cast<UINT>(index),
                        ODA_DRAWENTIRE,
                        state,
                        Hwnd(),
                        dc,
                        r,
                        items_.At(index).data};
    SendMessageW(GetParent(control), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    return;
  }
  const COLORREF normal = GetTextColor(dc);
  if (selected) {
    FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  SetBkMode(dc, TRANSPARENT);
  const std::u16string& text = items_.At(index).text;
  TextOutW(dc, r.left + 2, r.top, text.c_str(), static_cast<int>(text.size()));
  SetTextColor(dc, normal);
  // The drop-down shows its choice only by highlight, so only a plain list gets a focus rectangle.
  if (focus && combo_ == nullptr) PaintFocusRect(dc, r);
}

void ListBox::Paint(HDC dc) {
  const RECT client = ClientRect();
  SelectedFont font(dc, Font());
  const HBRUSH brush = ParentBrush(WM_CTLCOLORLISTBOX, dc);
  if (brush != nullptr) FillRect(dc, &client, brush);
  if (!Enabled()) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  for (int index = top_; index < items_.Count(); ++index) {
    const RECT r = ItemRect(index);
    // Painting stops at the first item whose top is past the client area.
    if (r.top >= client.bottom) break;
    PaintItem(dc, index, r);
  }
}

LRESULT ListBox::HandleListMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool* handled) {
  *handled = true;
  const auto index = static_cast<int>(wParam);
  switch (msg) {
    case LB_ADDSTRING:
      return AddItem(lParam);
    case LB_INSERTSTRING:
      return InsertItem(wParam, lParam);
    case LB_DELETESTRING:
      return DeleteItem(wParam);
    case LB_RESETCONTENT:
      items_.Clear();
      selection_ = -1;
      top_ = 0;
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    case LB_GETCOUNT:
      return items_.Count();
    case LB_GETCURSEL:
    case LB_GETCARETINDEX:
      return selection_;
    case LB_SETCURSEL:
    case LB_SETCARETINDEX:
      return SetSelection(index);
    case LB_GETSEL:
      // Returns 1 for the selected item, 0 for any other valid item, and LB_ERR for an invalid
      // index.
      return items_.Valid(index) ? (index == selection_ ? 1 : 0) : LB_ERR;
    case LB_GETTEXT: {
      if (!items_.Valid(index) || lParam == 0) return LB_ERR;
      // Without strings, the item's value is written instead, and its size is returned.
      if (!KeepsStrings()) {
        *reinterpret_cast<ULONG_PTR*>(lParam) = items_.At(index).data;
        return sizeof(ULONG_PTR);
      }
      const std::u16string& text = items_.At(index).text;
      auto* out = reinterpret_cast<WCHAR*>(lParam);
      std::copy(text.begin(), text.end(), out);
      out[text.size()] = 0;
      return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN:
      if (!items_.Valid(index)) return LB_ERR;
      return KeepsStrings() ? static_cast<LRESULT>(items_.At(index).text.size())
                            : sizeof(ULONG_PTR);
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
      const auto* text = reinterpret_cast<LPCWSTR>(lParam);
      // The search starts after wParam and wraps. LB_SELECTSTRING selects the match without
      // notifying the owner.
      const int found = items_.Find(index, text != nullptr ? text : u"", msg == LB_FINDSTRINGEXACT);
      if (found < 0) return LB_ERR;
      if (msg == LB_SELECTSTRING) SetSelection(found);
      return found;
    }
    case LB_GETITEMDATA:
      return items_.Valid(index) ? static_cast<LRESULT>(items_.At(index).data) : LB_ERR;
    case LB_SETITEMDATA:
      if (!items_.Valid(index)) return LB_ERR;
      items_.At(index).data = static_cast<ULONG_PTR>(lParam);
      return 0;
    case LB_GETTOPINDEX:
      return top_;
    case LB_SETTOPINDEX:
      if (!items_.Valid(index)) return LB_ERR;
      top_ = index;
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    case LB_GETITEMHEIGHT:
      return itemHeight_;
    case LB_SETITEMHEIGHT:
      // Only the low word counts, and it must be in the range 1 to 255.
      if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255) return LB_ERR;
      itemHeight_ = LOWORD(lParam);
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    case LB_GETITEMRECT:
      if (!items_.Valid(index) || lParam == 0) return LB_ERR;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(index);
      return 0;
    case LB_ITEMFROMPOINT: {
      const POINT p = PointOf(lParam);
      // The low word is the nearest item, clamped into the list. The high word is 1 when the point
      // is outside the client area or the list is empty.
      const int at = std::clamp(top_ + p.y / itemHeight_, 0, std::max(0, items_.Count() - 1));
      const RECT client = ClientRect();
      return MAKELRESULT(at, PtInRect(&client, p) && items_.Valid(at) ? 0 : 1);
    }
    default:
      *handled = false;
      return 0;
  }
}

LRESULT ListBox::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  const LRESULT answer = HandleListMessage(msg, wParam, lParam, &handled);
  if (handled) return answer;
  LRESULT result = 0;
  // On WM_SETFONT the item height is measured again, so rows follow the new font.
  if (HandleFont(msg, wParam, lParam, &result)) {
    if (msg == WM_SETFONT) Measure();
    return result;
  }
  switch (msg) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      WCHAR cls[16] = {};
      // Only the "ComboLBox" class carries its combo box's window in lpCreateParams.
      GetClassNameW(Hwnd(), cls, 16);
      if (cs != nullptr && std::u16string(cls) == u"ComboLBox")
        combo_ = static_cast<HWND>(cs->lpCreateParams);
      return Default(msg, wParam, lParam);
    }
    case WM_CREATE:
      Measure();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_MOUSEACTIVATE:
      // A click in the drop-down does not activate it, so focus stays with the combo box.
      return combo_ != nullptr ? MA_NOACTIVATE : Default(msg, wParam, lParam);
    case WM_LBUTTONDOWN:
      ButtonDown(lParam);
      return 0;
    case WM_LBUTTONDBLCLK:
      // A double click first acts as a press, then reports LBN_DBLCLK.
      ButtonDown(lParam);
      NotifyOwner(LBN_DBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      MouseMove(lParam);
      return 0;
    case WM_LBUTTONUP:
      ButtonUp(lParam);
      return 0;
    case WM_CAPTURECHANGED:
      // Losing capture ends a held-button drag, so later moves no longer change the choice.
      tracking_ = false;
      return 0;
    case WM_KEYDOWN:
      KeyDown(wParam);
      return 0;
    case WM_CHAR:
      CharTyped(static_cast<char16_t>(wParam));
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(Hwnd(), nullptr, TRUE);
      NotifyOwner(msg == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
    case WM_SIZE:
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    default:
      return HandlePaintOrDefault(msg, wParam, lParam);
  }
}

}  // namespace user
