/*
 * Implements the combo box: a framed field with an arrow button, a child edit for every style but
 * CBS_DROPDOWNLIST, and a separate popup ComboLBox window that holds the items. Item messages are
 * mapped to list box messages and forwarded, so the list owns the items and the selection, while
 * the combo box mirrors the selection into its edit or repaints its field. Dropping down remembers
 * the selection and shows the list under the field with the mouse captured. The list reports back
 * through ListChose or ListCancelled, which close it and notify the parent. The template height
 * becomes the dropped height, and FitHeight shrinks the field to one item.
 */
#include "combo_box.h"

#include <algorithm>
#include <machine/copy_text.h>
#include <user/control_registry.h>

namespace user {
namespace {

// Width of the arrow button at the right of the field; the edit is narrowed by it.
constexpr int kButtonWidth = 17;
constexpr int kEditId = 1001;

// The combo box messages that are list box messages in its drop-down list.
UINT ListMessage(UINT msg) {
  switch (msg) {
    case CB_ADDSTRING:
      return LB_ADDSTRING;
    case CB_INSERTSTRING:
      return LB_INSERTSTRING;
    case CB_DELETESTRING:
      return LB_DELETESTRING;
    case CB_RESETCONTENT:
      return LB_RESETCONTENT;
    case CB_GETCOUNT:
      return LB_GETCOUNT;
    case CB_GETLBTEXT:
      return LB_GETTEXT;
    case CB_GETLBTEXTLEN:
      return LB_GETTEXTLEN;
    case CB_FINDSTRING:
      return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT:
      return LB_FINDSTRINGEXACT;
    case CB_GETITEMDATA:
      return LB_GETITEMDATA;
    case CB_SETITEMDATA:
      return LB_SETITEMDATA;
    case CB_GETTOPINDEX:
      return LB_GETTOPINDEX;
    case CB_SETTOPINDEX:
      return LB_SETTOPINDEX;
    default:
      return 0;
  }
}

// A small arrow pointing down, centred in `r`.
void PaintArrow(HDC dc, const RECT& r, bool enabled) {
  const HBRUSH brush = GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  const int cx = (r.left + r.right) / 2;
  const int top = (r.top + r.bottom) / 2 - 2;
  // Four rows, each one pixel shorter at both ends: 7, 5, 3 and 1 pixels wide, starting 2 pixels
  // above the centre.
  for (int row = 0; row < 4; ++row) {
    const RECT line{cx - 3 + row, top + row, cx + 4 - row, top + row + 1};
    FillRect(dc, &line, brush);
  }
}

}  // namespace

ComboBox* FindComboBox(HWND hwnd) {
  return Registry<ComboBox>().Find(hwnd).get();
}

LRESULT ComboBox::Create(const CREATESTRUCTW* cs) {
  if (cs == nullptr) return -1;
  // The full template height, list included, is kept as the dropped height; FitHeight then shrinks
  // the window itself to the field.
  droppedHeight_ = cs->cy;
  const DWORD style = Style();
  // The list is a topmost, non-activating popup with this window as parent and creation parameter;
  // it takes over the owner-draw, string and sort styles.
  DWORD listStyle = WS_POPUP | WS_BORDER | (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE));
  if (style & CBS_HASSTRINGS) listStyle |= LBS_HASSTRINGS;
  if (style & CBS_SORT) listStyle |= LBS_SORT;
  list_ =
      CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, u"ComboLBox", nullptr,
                      listStyle, 0, 0, cs->cx, cs->cy, Hwnd(), nullptr, cs->hInstance, Hwnd());
  // Returning -1 from WM_CREATE makes creation of the combo box fail.
  if (list_ == nullptr) return -1;
  if (HasEdit()) {
    DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    if (style & CBS_UPPERCASE) editStyle |= ES_UPPERCASE;
    if (style & CBS_LOWERCASE) editStyle |= ES_LOWERCASE;
    // The edit starts with the window name as its text and a 1 by 1 size until FitHeight places
    // it.
    edit_ = CreateWindowExW(0, u"Edit", cs->lpszName, editStyle, 0, 0, 1, 1, Hwnd(),
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kEditId)), cs->hInstance,
                            nullptr);
  }
  FitHeight();
  return 0;
}

// The field is one item high, whatever height the template gave: that height is the list's.
void ComboBox::FitHeight() {
  const int itemHeight = static_cast<int>(SendMessageW(list_, LB_GETITEMHEIGHT, 0, 0));
  // An item height of 16 gives a 22-pixel field and an edit 16 high, 3 pixels in, stopping before
  // the arrow button; a height of 0 or an error still gives 7.
  fieldHeight_ = std::max(itemHeight, 1) + 6;
  RECT window{};
  GetWindowRect(Hwnd(), &window);
  SetWindowPos(Hwnd(), nullptr, 0, 0, window.right - window.left, fieldHeight_,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (edit_ != nullptr) {
    const RECT client = ClientRect();
    MoveWindow(edit_, 3, 3, std::max(1, static_cast<int>(client.right) - kButtonWidth - 5),
               fieldHeight_ - 6, TRUE);
  }
}

LRESULT ComboBox::ToList(UINT msg, WPARAM wParam, LPARAM lParam) const {
  return SendMessageW(list_, msg, wParam, lParam);
}

int ComboBox::Selection() const {
  return static_cast<int>(ToList(LB_GETCURSEL, 0, 0));
}

void ComboBox::ShowSelectionInEdit() {
  // Without an edit the field paints the selection itself, so a repaint is enough.
  if (edit_ == nullptr) {
    InvalidateRect(Hwnd(), nullptr, TRUE);
    return;
  }
  const int index = Selection();
  std::u16string text;
  if (index >= 0) {
    // The buffer is the length plus one for the terminator, then trimmed to what LB_GETTEXT
    // copied; no selection or a negative result gives empty text.
    text.resize(static_cast<size_t>(std::max<LRESULT>(ToList(LB_GETTEXTLEN, index, 0), 0)) + 1);
    text.resize(static_cast<size_t>(
        std::max<LRESULT>(ToList(LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data())), 0)));
  }
  // settingEdit_ keeps the edit's change notifications from reaching the parent as user edits.
  settingEdit_ = true;
  SetWindowTextW(edit_, text.c_str());
  SendMessageW(edit_, EM_SETSEL, 0, -1);
  settingEdit_ = false;
}

LRESULT ComboBox::SetSelection(WPARAM index) {
  const LRESULT result = ToList(LB_SETCURSEL, index, 0);
  ShowSelectionInEdit();
  return result;
}

LRESULT ComboBox::ItemHeight(WPARAM which) const {
  // -1 asks for the field: its height less the 6 pixels of frame and margin.
  if (static_cast<int>(which) == -1) return fieldHeight_ - 6;
  return ToList(LB_GETITEMHEIGHT, which, 0);
}

RECT ComboBox::ButtonRect() const {
  const RECT client = ClientRect();
  return RECT{client.right - kButtonWidth - 2, 2, client.right - 2, client.bottom - 2};
}

void ComboBox::DropDown() {
  if (dropped_ || !Enabled()) return;
  // CBN_DROPDOWN goes first so the parent can fill the list; if the parent destroyed the combo box
  // meanwhile, nothing more happens.
  Notify(CBN_DROPDOWN);
  if (!IsWindow(Hwnd())) return;
  const int itemHeight = std::max<int>(static_cast<int>(ToList(LB_GETITEMHEIGHT, 0, 0)), 1);
  const int count = std::max<int>(static_cast<int>(ToList(LB_GETCOUNT, 0, 0)), 1);
  const int room = std::max(1, (droppedHeight_ - fieldHeight_) / itemHeight);
  RECT window{};
  GetWindowRect(Hwnd(), &window);
  // Dropped height 100, field 22 and items 16 give room for 78 / 16 = 4 items; with 10 items the
  // list is 4 * 16 + 2 = 66 pixels.
  const int height = std::min(count, room) * itemHeight + 2;
  selectionAtDrop_ = Selection();
  dropped_ = true;
  SetWindowPos(list_, HWND_TOPMOST, window.left, window.bottom, window.right - window.left, height,
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  if (selectionAtDrop_ >= 0) ToList(LB_SETCURSEL, selectionAtDrop_, 0);
  // The list takes the mouse capture, so clicks anywhere go to it until it closes.
  SetCapture(list_);
  InvalidateRect(Hwnd(), nullptr, TRUE);
}

void ComboBox::CloseUp(bool chosen) {
  if (!dropped_) return;
  // dropped_ is cleared first, so a nested call during the notifications returns at once.
  dropped_ = false;
  if (GetCapture() == list_) ReleaseCapture();
  ShowWindow(list_, SW_HIDE);
  InvalidateRect(Hwnd(), nullptr, TRUE);
  Notify(chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
  // CBN_CLOSEUP is sent only if the parent kept the combo box alive.
  if (IsWindow(Hwnd())) Notify(CBN_CLOSEUP);
}

void ComboBox::ListChose(int index) {
  ToList(LB_SETCURSEL, index, 0);
  // The comparison is against selectionAtDrop_, which SelectByUser moves with each key press while
  // dropped, so a choice already announced by a key is not announced twice.
  const bool changed = index != selectionAtDrop_;
  CloseUp(true);
  if (!IsWindow(Hwnd())) return;
  ShowSelectionInEdit();
  if (changed) Notify(CBN_SELCHANGE);
}

void ComboBox::ListCancelled() {
  // Puts back the selection remembered at drop, or the last one set by keys while dropped.
  ToList(LB_SETCURSEL, selectionAtDrop_, 0);
  CloseUp(false);
}

void ComboBox::SelectByUser(int index) {
  const int count = static_cast<int>(ToList(LB_GETCOUNT, 0, 0));
  if (count == 0) return;
  // Out-of-range targets are clamped: Page Down from 8 with 10 items and a page of 4 selects 9. An
  // empty list or an unchanged index sends nothing.
  index = std::clamp(index, 0, count - 1);
  if (index == Selection()) return;
  SetSelection(static_cast<WPARAM>(index));
  if (dropped_) selectionAtDrop_ = index;
  InvalidateRect(Hwnd(), nullptr, TRUE);
  Notify(CBN_SELCHANGE);
}

void ComboBox::KeyDown(WPARAM key) {
  const int selection = Selection();
  const int count = static_cast<int>(ToList(LB_GETCOUNT, 0, 0));
  // A page is as many items as the dropped list shows below the field, at least one.
  const int page = std::max(
      1, (droppedHeight_ - fieldHeight_) / std::max<int>(static_cast<int>(ItemHeight(0)), 1));
  switch (key) {
    case VK_F4:
      // F4 toggles the list, closing it as a choice of the current selection.
      if (dropped_) {
        ListChose(Selection());
      } else {
        DropDown();
      }
      return;
    case VK_RETURN:
      if (dropped_) ListChose(Selection());
      return;
    case VK_ESCAPE:
      if (dropped_) ListCancelled();
      return;
    case VK_DOWN:
      // With the extended UI, Down only opens a closed list.
      if (extendedUi_ && !dropped_) {
        DropDown();
        return;
      }
      SelectByUser(selection + 1);
      return;
    case VK_RIGHT:
      SelectByUser(selection + 1);
      return;
    case VK_UP:
    case VK_LEFT:
      // From no selection (-1), both Up and Down land on item 0.
      SelectByUser(selection < 0 ? 0 : selection - 1);
      return;
    case VK_HOME:
      SelectByUser(0);
      return;
    case VK_END:
      SelectByUser(count - 1);
      return;
    case VK_PRIOR:
      SelectByUser(selection - page);
      return;
    case VK_NEXT:
      SelectByUser(selection + page);
      return;
    default:
      return;
  }
}

LRESULT ComboBox::DialogCode(const MSG* msg) const {
  // Characters and arrow keys always go to the combo box, for selecting by key.
  LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS;
  // While the list is down, Enter and Esc close it instead of the dialog.
  if (dropped_ && msg != nullptr && msg->message == WM_KEYDOWN &&
      (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
    code |= DLGC_WANTMESSAGE;
  }
  return code;
}

LRESULT ComboBox::GetText(WPARAM size, LPARAM buffer) const {
  // With an edit, the text is the edit's; otherwise it is the selected item's.
  if (edit_ != nullptr) return SendMessageW(edit_, WM_GETTEXT, size, buffer);
  auto* out = reinterpret_cast<WCHAR*>(buffer);
  if (out == nullptr || size == 0) return 0;
  const int index = Selection();
  std::u16string text;
  if (index >= 0) {
    text.resize(static_cast<size_t>(std::max<LRESULT>(ToList(LB_GETTEXTLEN, index, 0), 0)) + 1);
    text.resize(static_cast<size_t>(
        std::max<LRESULT>(ToList(LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data())), 0)));
  }
  // The count given to CopyText is the smaller of `size` and the text length plus one: "Apple"
  // with a size of 4 gives 4, with 256 gives 6.
  return machine::CopyText(text, out,
                           static_cast<std::int64_t>(std::min<WPARAM>(size, text.size() + 1)));
}

void ComboBox::Paint(HDC dc) {
  const RECT client = ClientRect();
  SelectedFont font(dc, Font());
  // The parent picks the background as for an edit; a null brush leaves it unfilled.
  const HBRUSH brush = ParentBrush(WM_CTLCOLOREDIT, dc);
  if (brush != nullptr) FillRect(dc, &client, brush);
  PaintEdge(dc, client, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  const RECT inner{1, 1, client.right - 1, client.bottom - 1};
  PaintEdge(dc, inner, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  const RECT button = ButtonRect();
  FillRect(dc, &button, GetSysColorBrush(COLOR_BTNFACE));
  PaintEdge(dc, button, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
  PaintArrow(dc, button, Enabled());
  // An edit paints its own text, so only the frame and arrow are drawn here.
  if (edit_ != nullptr) return;
  RECT field{3, 3, button.left - 1, client.bottom - 3};
  const int index = Selection();
  const bool highlight = Focused() && !dropped_;
  // Owner-drawn fields go to the parent as ODS_COMBOBOXEDIT, with item -1 and data 0 when nothing
  // is selected.
  if (Style() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
    UINT state = ODS_COMBOBOXEDIT;
    if (highlight) state |= ODS_SELECTED | ODS_FOCUS;
    if (!Enabled()) state |= ODS_DISABLED;
    const auto data = index >= 0 ? static_cast<ULONG_PTR>(ToList(LB_GETITEMDATA, index, 0)) : 0;
    DRAWITEMSTRUCT item{ODT_COMBOBOX,
                        static_cast<UINT>(GetDlgCtrlID(Hwnd())),
                        static_cast<UINT>(index),
                        ODA_DRAWENTIRE,
                        state,
                        Hwnd(),
                        dc,
                        field,
                        data};
    SendMessageW(GetParent(Hwnd()), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    return;
  }
  if (highlight) {
    FillRect(dc, &field, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  if (!Enabled()) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  // The field shows at most what fits the 256-unit buffer.
  WCHAR text[256] = {};
  GetText(256, reinterpret_cast<LPARAM>(text));
  SetBkMode(dc, TRANSPARENT);
  RECT textRect{field.left + 2, field.top, field.right, field.bottom};
  DrawTextW(dc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if (highlight) PaintFocusRect(dc, field);
}

LRESULT ComboBox::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (const UINT listMsg = ListMessage(msg)) {
    const LRESULT result = ToList(listMsg, wParam, lParam);
    // Deleting or clearing items may change the selection, so the edit is refreshed; read-only
    // queries skip the repaint.
    if (msg == CB_RESETCONTENT || msg == CB_DELETESTRING) ShowSelectionInEdit();
    if (msg != CB_GETCOUNT && msg != CB_GETLBTEXT && msg != CB_GETLBTEXTLEN)
      InvalidateRect(Hwnd(), nullptr, TRUE);
    return result;
  }
  LRESULT result = 0;
  if (HandleFont(msg, wParam, lParam, &result)) {
    if (msg == WM_SETFONT) {
      // The new font reaches the list and the edit without redraw, then the field is refitted to
      // the new item height.
      ToList(WM_SETFONT, wParam, FALSE);
      if (edit_ != nullptr) SendMessageW(edit_, WM_SETFONT, wParam, FALSE);
      FitHeight();
    }
    return result;
  }
  switch (msg) {
    case WM_NCCREATE:
      // Scroll-bar styles given to a combo box are meant for its list, never for the field.
      SetWindowLongW(Hwnd(), GWL_STYLE, static_cast<LONG>(Style() & ~(WS_VSCROLL | WS_HSCROLL)));
      return DefWindowProcW(Hwnd(), msg, wParam, lParam);
    case WM_CREATE:
      return Create(reinterpret_cast<const CREATESTRUCTW*>(lParam));
    case WM_DESTROY:
      if (list_ != nullptr) DestroyWindow(list_);
      list_ = nullptr;
      return 0;
    case CB_GETCURSEL:
      return Selection();
    case CB_SETCURSEL:
      return SetSelection(wParam);
    case CB_SELECTSTRING: {
      const LRESULT found = ToList(LB_SELECTSTRING, wParam, lParam);
      ShowSelectionInEdit();
      return found;
    }
    case CB_SHOWDROPDOWN:
      if (wParam) {
        DropDown();
      } else {
        CloseUp(false);
      }
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return dropped_ ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT:
      if (lParam != 0) {
        auto* r = reinterpret_cast<RECT*>(lParam);
        GetWindowRect(Hwnd(), r);
        // The dropped rectangle is the combo box's screen rectangle stretched from its top to the
        // dropped height.
        r->bottom = r->top + droppedHeight_;
      }
      return TRUE;
    case CB_GETITEMHEIGHT:
      return ItemHeight(wParam);
    case CB_SETITEMHEIGHT:
      // Any index but -1 sets the list's item height, passing index 0; -1 makes the field the
      // given height plus 6.
      if (static_cast<int>(wParam) != -1) return ToList(LB_SETITEMHEIGHT, 0, lParam);
      fieldHeight_ = static_cast<int>(LOWORD(lParam)) + 6;
      SetWindowPos(Hwnd(), nullptr, 0, 0, ClientRect().right, fieldHeight_,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    case CB_SETEXTENDEDUI:
      extendedUi_ = wParam != 0;
      return CB_OKAY;
    case CB_GETEXTENDEDUI:
      return extendedUi_ ? TRUE : FALSE;
    case CB_LIMITTEXT:
      if (edit_ == nullptr) return CB_ERR;
      SendMessageW(edit_, EM_LIMITTEXT, wParam, 0);
      return TRUE;
    case CB_GETEDITSEL:
      return edit_ != nullptr ? SendMessageW(edit_, EM_GETSEL, wParam, lParam) : CB_ERR;
    case CB_SETEDITSEL:
      if (edit_ == nullptr) return CB_ERR;
      // Both halves are sign-extended, so -1 in either stays -1 for the edit.
      SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
                   static_cast<short>(HIWORD(lParam)));
      return TRUE;
    case WM_GETDLGCODE:
      return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_GETTEXT:
      return GetText(wParam, lParam);
    case WM_GETTEXTLENGTH: {
      WCHAR text[1024] = {};
      return GetText(1024, reinterpret_cast<LPARAM>(text));
    }
    case WM_SETTEXT: {
      if (edit_ != nullptr) {
        settingEdit_ = true;
        SetWindowTextW(edit_, reinterpret_cast<LPCWSTR>(lParam));
        settingEdit_ = false;
        return TRUE;
      }
      // Without an edit the text must match an item exactly, searching the whole list; no match
      // leaves the selection and returns CB_ERR.
      const LRESULT found = ToList(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lParam);
      if (found < 0) return CB_ERR;
      SetSelection(static_cast<WPARAM>(found));
      return TRUE;
    }
    case WM_COMMAND:
      // Only the edit's notifications become combo notifications, and text the combo box wrote
      // itself is not reported as an edit.
      if (reinterpret_cast<HWND>(lParam) == edit_ && edit_ != nullptr) {
        const WORD code = HIWORD(wParam);
        if (code == EN_CHANGE && !settingEdit_) Notify(CBN_EDITCHANGE);
        if (code == EN_UPDATE && !settingEdit_) Notify(CBN_EDITUPDATE);
        if (code == EN_KILLFOCUS) Notify(CBN_KILLFOCUS);
      }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Without an edit the combo box takes the focus itself; with one, a click only drops the
      // list.
      if (!Focused() && edit_ == nullptr) SetFocus(Hwnd());
      DropDown();
      return 0;
    case WM_KEYDOWN:
      KeyDown(wParam);
      return 0;
    case WM_SYSKEYDOWN:
      // Alt+Down and Alt+Up toggle the list as F4 does.
      if (wParam == VK_DOWN || wParam == VK_UP) {
        KeyDown(VK_F4);
        return 0;
      }
      return Default(msg, wParam, lParam);
    case WM_CHAR: {
      const auto c = static_cast<char16_t>(wParam);
      // Control characters are ignored, and with an edit the typed text belongs to the edit.
      if (c < u' ' || edit_ != nullptr) return 0;
      // A printable character selects the next item that starts with it, searching after the
      // current selection.
      SelectByUser(static_cast<int>(ToList(
          LB_FINDSTRING, Selection(), reinterpret_cast<LPARAM>(std::u16string(1, c).c_str()))));
      return 0;
    }
    case WM_SETFOCUS:
      if (edit_ != nullptr) {
        // The focus passes on to the edit when there is one; the parent hears CBN_SETFOCUS either
        // way.
        SetFocus(edit_);
      } else {
        InvalidateRect(Hwnd(), nullptr, TRUE);
      }
      Notify(CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // Focus moving to its own edit is no real loss; otherwise an open list is cancelled, and
      // with an edit CBN_KILLFOCUS comes from its EN_KILLFOCUS instead.
      if (reinterpret_cast<HWND>(wParam) == edit_ && edit_ != nullptr) return 0;
      if (dropped_) ListCancelled();
      InvalidateRect(Hwnd(), nullptr, TRUE);
      if (edit_ == nullptr) Notify(CBN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      if (edit_ != nullptr) EnableWindow(edit_, wParam != 0);
      InvalidateRect(Hwnd(), nullptr, TRUE);
      return 0;
    default:
      return HandlePaintOrDefault(msg, wParam, lParam);
  }
}

}  // namespace user
