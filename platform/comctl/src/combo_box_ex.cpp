// ComboBoxEx32: a combo box whose items carry an image from an image list. It keeps the
// items itself and hosts a standard "ComboBox" child of the same drop-down kind, which
// holds the items' texts and the selection and asks its owner to draw them (the image,
// then the text). The child's notifications reach the parent as the extended combo box's
// own (WM_COMMAND with its id); the CB_* messages about selection and the drop-down go to
// the child.
#include <algorithm>
#include <string>
#include <vector>
#include <user/control_registry.h>

#include "classes.h"
#include "control_text.h"
#include "notify.h"

namespace comctl {
namespace {

constexpr int kImageGap = 4;  // between an item's image and its text
// Pixels each indent level shifts an item right in the drop-down list; for example, an indent of 2
// shifts it by 20. DrawItem ignores the indent in the selection field.
constexpr int kIndentWidth = 10;

// One item's data, held in the same order as the hosted combo box's strings, so that an index
// names the same item in both. An image of -1 draws nothing, and a selectedImage of -1 falls back
// to image.
struct ExItem {
  std::u16string text;
  int image = -1;
  int selectedImage = -1;
  int overlay = -1;
  int indent = 0;
  LPARAM lParam = 0;
};

// Holds the items, image list, font and extended-style bits for one window. The hosted child
// combo_ keeps only the texts and the selection.
class ComboBoxEx {
 public:
  explicit ComboBoxEx(HWND hwnd) : hwnd_(hwnd) {}

  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    // wParam is read as a signed index, so (WPARAM)-1 becomes -1 and fails Valid. Messages that
    // take no index ignore this value.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (msg) {
      case WM_NCCREATE:
        // Scroll-bar styles are meant for the drop-down list, never for the field.
        SetWindowLongW(
            hwnd_, GWL_STYLE,
            GetWindowLongW(hwnd_, GWL_STYLE) & ~static_cast<LONG>(WS_VSCROLL | WS_HSCROLL));
        return DefWindowProcW(hwnd_, msg, wParam, lParam);
      case WM_CREATE:
        // Returning -1 from Create makes window creation fail.
        return Create(*reinterpret_cast<const CREATESTRUCTW*>(lParam));
      case CBEM_INSERTITEMW:
        return Insert(reinterpret_cast<const COMBOBOXEXITEMW*>(lParam));
      case CBEM_SETITEMW:
        return Set(reinterpret_cast<const COMBOBOXEXITEMW*>(lParam));
      case CBEM_GETITEMW:
        return Get(reinterpret_cast<COMBOBOXEXITEMW*>(lParam));
      case CBEM_DELETEITEM:
        return Delete(index);
      // Returns the previous list. The child's item height is reset because ItemHeight depends on
      // the icon height.
      case CBEM_SETIMAGELIST: {
        HIMAGELIST old = images_;
        images_ = reinterpret_cast<HIMAGELIST>(lParam);
        if (combo_ != nullptr) SendMessageW(combo_, CB_SETITEMHEIGHT, 0, ItemHeight());
        InvalidateRect(hwnd_, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
      }
      case CBEM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(images_);
      case CBEM_GETCOMBOCONTROL:
        return reinterpret_cast<LRESULT>(combo_);
      case CBEM_GETEDITCONTROL:
        return 0;
      case CBEM_SETEXTENDEDSTYLE: {
        const DWORD old = exStyle_;
        // A wParam of 0 lets every bit change. For example, old bits 0x3 with mask 0x1 and lParam
        // 0 give 0x2.
        const DWORD mask = wParam == 0 ? 0xFFFFFFFFu : static_cast<DWORD>(wParam);
        exStyle_ = (exStyle_ & ~mask) | (static_cast<DWORD>(lParam) & mask);
        return old;
      }
      case CBEM_GETEXTENDEDSTYLE:
        return exStyle_;
      case CBEM_HASEDITCHANGED:
        return FALSE;
      // Deletes from the last item down, so every index passed stays valid and each item sends its
      // own CBEN_DELETEITEM.
      case CB_RESETCONTENT:
        while (!items_.empty()) Delete(static_cast<int>(items_.size()) - 1);
        return CB_OKAY;
      case CB_GETCOUNT:
        return static_cast<LRESULT>(items_.size());
      case CB_GETITEMDATA:
        // Item data is answered from the items kept here, not from the child.
        return Valid(index) ? items_[static_cast<size_t>(index)].lParam : CB_ERR;
      case CB_SETITEMDATA:
        if (!Valid(index)) return CB_ERR;
        items_[static_cast<size_t>(index)].lParam = lParam;
        return CB_OKAY;
      case CB_GETLBTEXTLEN:
        return Valid(index) ? static_cast<LRESULT>(items_[static_cast<size_t>(index)].text.size())
                            : CB_ERR;
      case CB_GETLBTEXT: {
        if (!Valid(index) || lParam == 0) return CB_ERR;
        const std::u16string& text = items_[static_cast<size_t>(index)].text;
        // The capacity passed is the text's length plus one, so the caller's buffer must hold that
        // many characters, which is CB_GETLBTEXTLEN plus one.
        return CopyText(text, reinterpret_cast<LPWSTR>(lParam), static_cast<int>(text.size()) + 1);
      }
      // These go to the child unchanged because it holds the selection and the same strings at the
      // same indices. Without a child they give CB_ERR.
      case CB_SETCURSEL:
      case CB_GETCURSEL:
      case CB_SHOWDROPDOWN:
      case CB_GETDROPPEDSTATE:
      case CB_GETDROPPEDCONTROLRECT:
      case CB_SETDROPPEDWIDTH:
      case CB_GETDROPPEDWIDTH:
      case CB_SETITEMHEIGHT:
      case CB_GETITEMHEIGHT:
      case CB_FINDSTRINGEXACT:
      case CB_SELECTSTRING:
      case CB_SETEXTENDEDUI:
      case CB_GETEXTENDEDUI:
        return combo_ != nullptr ? SendMessageW(combo_, msg, wParam, lParam) : CB_ERR;
      case WM_SETFONT:
        // The stored font also drives ItemHeight and DrawItem.
        font_ = reinterpret_cast<HFONT>(wParam);
        if (combo_ != nullptr) SendMessageW(combo_, WM_SETFONT, wParam, lParam);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
      case WM_SETFOCUS:
        if (combo_ != nullptr) SetFocus(combo_);
        return 0;
      case WM_ENABLE:
        if (combo_ != nullptr) EnableWindow(combo_, wParam != 0);
        return 0;
      case WM_SIZE:
        if (combo_ != nullptr) {
          // Only the width follows the new size. The height stays the field's, so the control
          // never grows over the area the drop-down list opens into.
          SetWindowPos(combo_, nullptr, 0, 0, LOWORD(lParam), FieldHeight(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return 0;
      case WM_COMMAND:
        // A command from the child is passed on as this control's own, carrying the child's
        // notification code. Commands from other windows get the default handling.
        if (reinterpret_cast<HWND>(lParam) == combo_ && combo_ != nullptr) {
          SendCommand(hwnd_, HIWORD(wParam));
          return 0;
        }
        return DefWindowProcW(hwnd_, msg, wParam, lParam);
      case WM_MEASUREITEM: {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        // The child is CBS_OWNERDRAWFIXED, so this one height applies to every row.
        if (measure != nullptr) measure->itemHeight = static_cast<UINT>(ItemHeight());
        return TRUE;
      }
      case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Only the child's items are drawn here; TRUE is returned either way.
        if (item != nullptr && item->hwndItem == combo_) DrawItem(*item);
        return TRUE;
      }
      case WM_GETDLGCODE:
        return combo_ != nullptr ? SendMessageW(combo_, msg, wParam, lParam) : 0;
      default:
        return DefWindowProcW(hwnd_, msg, wParam, lParam);
    }
  }

 private:
  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(items_.size()); }

  // Row height is the larger of the font's line height and the icon height, plus 2. For example, a
  // 16-pixel line with 20-pixel icons gives 22. cy starts at 0, so if no icon height is written,
  // the font alone decides.
  int ItemHeight() const {
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(images_, &cx, &cy);
    return std::max(LineHeight(ControlFont(font_)), cy) + 2;
  }

  // Creates the child at the full given height, which becomes the drop-down's, and with this
  // window's control id, so its messages carry that id. It then shrinks this window to the field.
  LRESULT Create(const CREATESTRUCTW& cs) {
    const DWORD kind =
        static_cast<DWORD>(cs.style) & 0x3;  // CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_OWNERDRAWFIXED |
                        CBS_HASSTRINGS | (kind != 0 ? kind : static_cast<DWORD>(CBS_DROPDOWNLIST));
    combo_ = CreateWindowExW(0, u"ComboBox", u"", style, 0, 0, cs.cx, cs.cy, hwnd_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(hwnd_))),
                             nullptr, nullptr);
    if (combo_ == nullptr) return -1;
    // The given height is the drop-down's; the control itself is as high as the field, so
    // that it covers nothing of the controls below it.
    SetWindowPos(hwnd_, nullptr, 0, 0, cs.cx, FieldHeight(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
  }

  // The height of the hosted combo box's selection field.
  int FieldHeight() const {
    RECT r{};
    // Reads combo_'s outer height, so it is only meaningful once the child exists.
    GetWindowRect(combo_, &r);
    return r.bottom - r.top;
  }

  // Copies only the fields named in the mask. Insert therefore keeps the defaults for the rest,
  // and Set keeps the item's current values.
  static void Apply(ExItem& item, const COMBOBOXEXITEMW& from) {
    if (from.mask & CBEIF_TEXT) item.text = TextFrom(from.pszText);
    if (from.mask & CBEIF_IMAGE) item.image = from.iImage;
    if (from.mask & CBEIF_SELECTEDIMAGE) item.selectedImage = from.iSelectedImage;
    if (from.mask & CBEIF_OVERLAY) item.overlay = from.iOverlay;
    if (from.mask & CBEIF_INDENT) item.indent = from.iIndent;
    if (from.mask & CBEIF_LPARAM) item.lParam = from.lParam;
  }

  // Builds a notification with every field filled. pszText points into the stored string, so it is
  // valid only while that item is unchanged.
  NMCOMBOBOXEXW Record(int index) const {
    NMCOMBOBOXEXW record{};
    const ExItem& item = items_[static_cast<size_t>(index)];
    record.ceItem.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY |
                         CBEIF_INDENT | CBEIF_LPARAM;
    record.ceItem.iItem = index;
    record.ceItem.pszText = const_cast<LPWSTR>(item.text.c_str());
    record.ceItem.cchTextMax = static_cast<int>(item.text.size()) + 1;
    record.ceItem.iImage = item.image;
    record.ceItem.iSelectedImage = item.selectedImage;
    record.ceItem.iOverlay = item.overlay;
    record.ceItem.iIndent = item.indent;
    record.ceItem.lParam = item.lParam;
    return record;
  }

  // Inserts at the item's index (-1 or past the end: at the end); returns the index or -1.
  LRESULT Insert(const COMBOBOXEXITEMW* from) {
    if (from == nullptr || combo_ == nullptr) return -1;
    const int count = static_cast<int>(items_.size());
    // For example, with 3 items an iItem of -1 or 7 inserts at 3, while 1 inserts before the
    // current second item.
    const int at = from->iItem < 0 || from->iItem > count ? count : static_cast<int>(from->iItem);
    ExItem item;
    Apply(item, *from);
    // The item goes into items_ before the notification because Record reads it from there.
    items_.insert(items_.begin() + at, item);
    SendMessageW(combo_, CB_INSERTSTRING, static_cast<WPARAM>(at),
                 reinterpret_cast<LPARAM>(item.text.c_str()));
    NMCOMBOBOXEXW record = Record(at);
    SendNotify(hwnd_, CBEN_INSERTITEM, &record.hdr);
    return at;
  }

  LRESULT Delete(int index) {
    if (!Valid(index)) return CB_ERR;
    NMCOMBOBOXEXW record = Record(index);
    // The text is copied first because erase destroys the stored string that pszText would
    // otherwise point to. The notification is sent after the item has left both lists.
    const std::u16string text = items_[static_cast<size_t>(index)].text;
    record.ceItem.pszText = const_cast<LPWSTR>(text.c_str());
    items_.erase(items_.begin() + index);
    if (combo_ != nullptr) SendMessageW(combo_, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    SendNotify(hwnd_, CBEN_DELETEITEM, &record.hdr);
    // Returns the number of items left.
    return static_cast<LRESULT>(items_.size());
  }

  LRESULT Set(const COMBOBOXEXITEMW* from) {
    if (from == nullptr) return FALSE;
    const int index = static_cast<int>(from->iItem);
    if (index == -1) return FALSE;  // the edit field of a drop-down: there is none here
    if (!Valid(index)) return FALSE;
    ExItem& item = items_[static_cast<size_t>(index)];
    Apply(item, *from);
    // The child's string is replaced by deleting it and inserting the new text at the same index.
    // The selection is set again when it was this item.
    if ((from->mask & CBEIF_TEXT) && combo_ != nullptr) {
      const LRESULT selected = SendMessageW(combo_, CB_GETCURSEL, 0, 0);
      SendMessageW(combo_, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
      SendMessageW(combo_, CB_INSERTSTRING, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(item.text.c_str()));
      if (selected == index) SendMessageW(combo_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    // Repaints even when only the image, indent or lParam changed, since this control draws those
    // itself.
    InvalidateRect(combo_, nullptr, TRUE);
    return TRUE;
  }

  LRESULT Get(COMBOBOXEXITEMW* to) const {
    if (to == nullptr) return FALSE;
    int index = static_cast<int>(to->iItem);
    // An iItem of -1 reads the selected item. With nothing selected, CB_GETCURSEL gives CB_ERR
    // (-1) and Valid fails.
    if (index == -1 && combo_ != nullptr)
      index = static_cast<int>(SendMessageW(combo_, CB_GETCURSEL, 0, 0));
    if (!Valid(index)) return FALSE;
    const ExItem& item = items_[static_cast<size_t>(index)];
    if (to->mask & CBEIF_TEXT) CopyText(item.text, to->pszText, to->cchTextMax);
    if (to->mask & CBEIF_IMAGE) to->iImage = item.image;
    if (to->mask & CBEIF_SELECTEDIMAGE) to->iSelectedImage = item.selectedImage;
    if (to->mask & CBEIF_OVERLAY) to->iOverlay = item.overlay;
    if (to->mask & CBEIF_INDENT) to->iIndent = item.indent;
    if (to->mask & CBEIF_LPARAM) to->lParam = item.lParam;
    return TRUE;
  }

  // Paints the background first, even for an itemID that names no item (such as an empty field),
  // then the image and the text.
  void DrawItem(const DRAWITEMSTRUCT& draw) {
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int index = static_cast<int>(draw.itemID);
    if (!Valid(index)) return;
    const ExItem& item = items_[static_cast<size_t>(index)];
    RECT text = draw.rcItem;
    // For example, with indent 1 and 16-pixel icons, the image starts at left+12 and the text at
    // left+32. Text is shifted past the icon width whenever there is an image list, even for items
    // without an image, so all texts line up.
    text.left += 2 + ((draw.itemState & ODS_COMBOBOXEDIT) ? 0 : item.indent * kIndentWidth);
    const int image = selected && item.selectedImage >= 0 ? item.selectedImage : item.image;
    int cx = 0;
    int cy = 0;
    if (images_ != nullptr && ImageList_GetIconSize(images_, &cx, &cy)) {
      if (image >= 0) {
        ImageList_Draw(images_, image, draw.hDC, text.left,
                       text.top + (text.bottom - text.top - cy) / 2, ILD_TRANSPARENT);
      }
      text.left += cx + kImageGap;
    }
    // The previous object is selected back afterwards, so the caller's DC is left as it was.
    HGDIOBJ old = SelectObject(draw.hDC, ControlFont(font_));
    DrawLabel(draw.hDC, item.text, text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
              GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SelectObject(draw.hDC, old);
  }

  HWND hwnd_;
  // Null until Create makes the child; most message paths check it before use.
  HWND combo_ = nullptr;
  // Indexed in step with the child's strings; Insert, Delete and Set keep both changed together.
  std::vector<ExItem> items_;
  HIMAGELIST images_ = nullptr;
  HFONT font_ = nullptr;
  DWORD exStyle_ = 0;
};

}  // namespace

LRESULT CALLBACK ComboBoxExProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return user::ControlProc<ComboBoxEx>(hwnd, msg, wParam, lParam);
}

}  // namespace comctl
