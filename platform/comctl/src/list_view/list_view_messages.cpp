// The LVM_* messages: columns, items, texts, states, look-ups and settings.
#include <algorithm>

#include "../control_text.h"
#include "../notify.h"
#include "list_view.h"

namespace comctl {
namespace {

// Stores the new image list in `slot` and returns the one it replaced, as the handle value a
// message returns.
LRESULT Swap(HIMAGELIST& slot, HIMAGELIST value) {
  HIMAGELIST old = slot;
  slot = value;
  return reinterpret_cast<LRESULT>(old);
}

// Stores the colour and reports TRUE to the sender.
LRESULT SwapColor(COLORREF& slot, COLORREF value) {
  slot = value;
  return TRUE;
}

// Case-insensitive comparison of ASCII letters; other characters compare by code unit.
int CompareFolded(std::u16string_view a, std::u16string_view b) {
  // Only 'A' to 'Z' are folded, by adding 32 to reach the lower-case letter; accented and other
  // non-ASCII letters keep their code unit, so they match only exactly.
  auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = fold(a[i]);
    const char16_t y = fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text is a prefix of the other, the shorter sorts first. For example, "Ab" is below
  // "abc", while "ABC" and "abc" are equal.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

HDITEMW HeaderItemOf(const ListColumn& column) {
  HDITEMW item{};
  item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
  item.cxy = column.width;
  // Points at the column's own string rather than a copy, so the record must be used while that
  // column is unchanged.
  item.pszText = const_cast<LPWSTR>(column.text.c_str());
  // Only the justification bits of the column format reach the header item.
  item.fmt = HDF_STRING | (column.format & LVCFMT_JUSTIFYMASK);
  return item;
}

}  // namespace

LRESULT ListView::ListMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Goes through INT_PTR so that an index of -1 passed in wParam arrives as -1 rather than as a
  // large unsigned value.
  const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
  switch (msg) {
    case LVM_GETITEMCOUNT:
      return model_.ItemCount();
    case LVM_SETITEMCOUNT:
      // The count is accepted and nothing is stored or reserved.
      return TRUE;
    case LVM_INSERTCOLUMNW:
      return InsertColumn(index, reinterpret_cast<const LVCOLUMNW*>(lParam));
    case LVM_DELETECOLUMN:
      return DeleteColumn(index);
    case LVM_GETCOLUMNW:
      return GetColumn(index, reinterpret_cast<LVCOLUMNW*>(lParam));
    case LVM_SETCOLUMNW:
      return SetColumn(index, reinterpret_cast<const LVCOLUMNW*>(lParam));
    case LVM_GETCOLUMNWIDTH:
      // Reads the stored width and returns 0 for an unknown column.
      return model_.ValidColumn(index) ? model_.Column(index).width : 0;
    case LVM_SETCOLUMNWIDTH:
      // The width is read as a signed 16-bit value, so LVSCW_AUTOSIZE (-1) sent as 0xFFFF arrives
      // as -1 rather than 65535.
      return SetColumnWidth(index, static_cast<short>(LOWORD(lParam)));
    case LVM_GETHEADER:
      return reinterpret_cast<LRESULT>(header_);
    case LVM_INSERTITEMW:
      return InsertItem(reinterpret_cast<const LVITEMW*>(lParam));
    case LVM_DELETEITEM:
      return DeleteItem(index);
    case LVM_DELETEALLITEMS:
      return DeleteAllItems();
    case LVM_GETITEMW:
      return GetItem(reinterpret_cast<LVITEMW*>(lParam));
    case LVM_SETITEMW:
      return SetItem(reinterpret_cast<const LVITEMW*>(lParam));
    case LVM_GETITEMTEXTW:
      return GetItemText(index, reinterpret_cast<LVITEMW*>(lParam));
    case LVM_SETITEMTEXTW:
      return SetItemText(index, reinterpret_cast<const LVITEMW*>(lParam));
    case LVM_GETITEMSTATE:
      // Only the state bits named in lParam are returned.
      return model_.ValidItem(index) ? model_.Item(index).state & static_cast<UINT>(lParam) : 0;
    case LVM_SETITEMSTATE:
      return SetItemStateMessage(index, reinterpret_cast<const LVITEMW*>(lParam));
    case LVM_GETNEXTITEM:
      // Only the low word of lParam carries the LVNI_* flags.
      return GetNextItem(index, LOWORD(lParam));
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(model_.Items().begin(), model_.Items().end(),
                           [](const ListItem& item) { return (item.state & LVIS_SELECTED) != 0; });
    case LVM_GETSELECTIONMARK:
      return selectionMark_;
    case LVM_SETSELECTIONMARK: {
      const int old = selectionMark_;
      selectionMark_ = static_cast<int>(lParam);
      return old;
    }
    case LVM_FINDITEMW:
      return FindItem(index, reinterpret_cast<const LVFINDINFOW*>(lParam));
    case LVM_SORTITEMS:
      return SortItems(static_cast<LPARAM>(wParam), reinterpret_cast<PFNLVCOMPARE>(lParam));
    case LVM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      // As with LVM_GETITEMRECT, the caller puts the wanted portion (LVIR_*) in rect->left; it is
      // read before the same RECT is overwritten with the result.
      return rect != nullptr && ItemRect(index, rect->left, *rect);
    }
    case LVM_GETSUBITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      // Here rect->top carries the sub-item and rect->left the portion, both read before the RECT
      // is filled.
      return rect != nullptr && SubItemRect(index, rect->top, rect->left, *rect);
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
      auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
      // Both hit tests share one routine; the flag asks it to find sub-items as well, and a null
      // record yields -1.
      return info == nullptr ? -1 : HitTest(*info, msg == LVM_SUBITEMHITTEST);
    }
    case LVM_ENSUREVISIBLE:
      return EnsureVisible(index, LOWORD(lParam) != 0);
    case LVM_SCROLL: {
      // lParam is a vertical pixel distance turned into whole rows, truncated toward zero. For
      // example, 45 pixels with 18-pixel rows scrolls 2 rows. wParam is added to the horizontal
      // offset unchanged.
      const int rows = static_cast<int>(lParam) / RowHeight();
      ScrollTo(topIndex_ + rows, scrollX_ + static_cast<int>(static_cast<INT_PTR>(wParam)));
      return TRUE;
    }
    case LVM_GETTOPINDEX:
      return topIndex_;
    case LVM_GETCOUNTPERPAGE:
      return CountPerPage();
    case LVM_REDRAWITEMS: {
      // The range is inclusive at both ends, a negative first index starts at 0, and the loop
      // stops at the last item.
      for (int i = std::max(0, index); i <= static_cast<int>(lParam) && i < model_.ItemCount(); ++i)
        InvalidateItem(i);
      return TRUE;
    }
    case LVM_UPDATE:
      InvalidateItem(index);
      return TRUE;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      const DWORD old = exStyle_;
      // A zero mask means every bit. For example, with old 0x21, mask 0x01 and lParam 0, the new
      // style is 0x20.
      const DWORD mask = wParam == 0 ? 0xFFFFFFFFu : static_cast<DWORD>(wParam);
      exStyle_ = (exStyle_ & ~mask) | (static_cast<DWORD>(lParam) & mask);
      UpdateLayout();
      InvalidateRect(hwnd_, nullptr, TRUE);
      return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return exStyle_;
    case LVM_SETIMAGELIST: {
      if (wParam == LVSIL_NORMAL) return Swap(normalImages_, reinterpret_cast<HIMAGELIST>(lParam));
      if (wParam == LVSIL_STATE) return Swap(stateImages_, reinterpret_cast<HIMAGELIST>(lParam));
      // Any list type other than normal or state is taken as the small list. Only this one
      // triggers re-measuring and relayout here.
      const LRESULT old = Swap(smallImages_, reinterpret_cast<HIMAGELIST>(lParam));
      UpdateMetrics();
      UpdateLayout();
      InvalidateRect(hwnd_, nullptr, TRUE);
      return old;
    }
    case LVM_GETIMAGELIST:
      // Same mapping as the setter: normal, state, otherwise small.
      return reinterpret_cast<LRESULT>(wParam == LVSIL_NORMAL  ? normalImages_
                                       : wParam == LVSIL_STATE ? stateImages_
                                                               : smallImages_);
    case LVM_GETBKCOLOR:
      return BackColor();
    case LVM_SETBKCOLOR:
      // Invalidation only marks the window, so storing the colour afterwards still reaches the
      // next paint.
      InvalidateRect(hwnd_, nullptr, TRUE);
      return SwapColor(backColor_, static_cast<COLORREF>(lParam));
    case LVM_GETTEXTCOLOR:
      return TextColor();
    case LVM_SETTEXTCOLOR:
      InvalidateRect(hwnd_, nullptr, TRUE);
      return SwapColor(textColor_, static_cast<COLORREF>(lParam));
    case LVM_GETTEXTBKCOLOR:
      return TextBackColor();
    case LVM_SETTEXTBKCOLOR:
      InvalidateRect(hwnd_, nullptr, TRUE);
      return SwapColor(textBackColor_, static_cast<COLORREF>(lParam));
    case LVM_GETSTRINGWIDTHW: {
      const auto* text = reinterpret_cast<LPCWSTR>(lParam);
      // A null string measures 0; otherwise it is measured in the control's current font.
      return text == nullptr ? 0 : MeasureText(ControlFont(font_), TextFrom(text)).cx;
    }
    case LVM_EDITLABELW:
      return reinterpret_cast<LRESULT>(EditLabel(index));
    case LVM_GETEDITCONTROL:
      return reinterpret_cast<LRESULT>(edit_);
    case LVM_CANCELEDITLABEL:
      // An open edit is ended with the same EndEdit(true) used before deleting or sorting; the
      // message itself always returns 0.
      if (edit_ != nullptr) EndEdit(true);
      return 0;
    default:
      return DefWindowProcW(hwnd_, msg, wParam, lParam);
  }
}

LRESULT ListView::InsertColumn(int index, const LVCOLUMNW* in) {
  // A negative position or missing record fails with -1. Fields not named in the mask keep
  // ListColumn's defaults, and a negative width becomes 0.
  if (in == nullptr || index < 0) return -1;
  ListColumn column;
  if (in->mask & LVCF_FMT) column.format = in->fmt;
  if (in->mask & LVCF_WIDTH) column.width = std::max(0, in->cx);
  if (in->mask & LVCF_TEXT) column.text = TextFrom(in->pszText);
  if (in->mask & LVCF_IMAGE) column.image = in->iImage;
  // The model may place the column elsewhere than asked, for example at the end for a position
  // past the last column. The header item goes where the model put it, keeping both in step.
  const int at = model_.InsertColumn(index, column);
  if (header_ != nullptr) {
    HDITEMW item = HeaderItemOf(model_.Column(at));
    SendMessageW(header_, HDM_INSERTITEMW, static_cast<WPARAM>(at),
                 reinterpret_cast<LPARAM>(&item));
  }
  UpdateLayout();
  InvalidateRect(hwnd_, nullptr, TRUE);
  return at;
}

LRESULT ListView::DeleteColumn(int column) {
  if (!model_.ValidColumn(column)) return FALSE;
  model_.DeleteColumn(column);
  // The header item at the same index is removed so the header columns stay aligned with the
  // model's.
  if (header_ != nullptr) SendMessageW(header_, HDM_DELETEITEM, static_cast<WPARAM>(column), 0);
  UpdateLayout();
  InvalidateRect(hwnd_, nullptr, TRUE);
  return TRUE;
}

LRESULT ListView::GetColumn(int column, LVCOLUMNW* out) const {
  if (out == nullptr || !model_.ValidColumn(column)) return FALSE;
  const ListColumn& c = model_.Column(column);
  if (out->mask & LVCF_FMT) out->fmt = c.format;
  if (out->mask & LVCF_WIDTH) out->cx = c.width;
  if (out->mask & LVCF_TEXT) CopyText(c.text, out->pszText, out->cchTextMax);
  if (out->mask & LVCF_SUBITEM) out->iSubItem = column;
  if (out->mask & LVCF_IMAGE) out->iImage = c.image;
  // The display order reported is the column's own index; the order of columns is not kept
  // separately.
  if (out->mask & LVCF_ORDER) out->iOrder = column;
  return TRUE;
}

LRESULT ListView::SetColumn(int column, const LVCOLUMNW* in) {
  if (in == nullptr || !model_.ValidColumn(column)) return FALSE;
  ListColumn& c = model_.Column(column);
  if (in->mask & LVCF_FMT) c.format = in->fmt;
  if (in->mask & LVCF_WIDTH) c.width = std::max(0, in->cx);
  if (in->mask & LVCF_TEXT) c.text = TextFrom(in->pszText);
  if (in->mask & LVCF_IMAGE) c.image = in->iImage;
  if (header_ != nullptr) {
    HDITEMW item = HeaderItemOf(c);
    SendMessageW(header_, HDM_SETITEMW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
  }
  UpdateLayout();
  InvalidateRect(hwnd_, nullptr, TRUE);
  return TRUE;
}

LRESULT ListView::SetColumnWidth(int column, int width) {
  if (!model_.ValidColumn(column)) return FALSE;
  // Only the two auto-size codes are replaced, by a width computed from the cells, with the header
  // included for LVSCW_AUTOSIZE_USEHEADER. Any other negative width is rejected below.
  if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
    width = AutoWidth(column, width == LVSCW_AUTOSIZE_USEHEADER);
  }
  if (width < 0) return FALSE;
  model_.Column(column).width = width;
  if (header_ != nullptr) {
    // Only the width is sent to the header, so its text and format stay as they were.
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = width;
    SendMessageW(header_, HDM_SETITEMW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
  }
  UpdateLayout();
  InvalidateRect(hwnd_, nullptr, TRUE);
  return TRUE;
}

// Linear scan for the first item the new text should come before, comparing with CompareFolded
// against column 0. Equal texts never break the loop, so a new text lands after existing equal
// ones. For example, inserting "b" into "a", "c" in ascending order gives 1. Without
// LVS_SORTASCENDING the order is descending.
int ListView::SortedPosition(std::u16string_view text) const {
  const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE));
  const bool ascending = (style & LVS_SORTASCENDING) != 0;
  int at = 0;
  while (at < model_.ItemCount()) {
    const int order = CompareFolded(text, model_.Text(at, 0));
    if (ascending ? order < 0 : order > 0) break;
    ++at;
  }
  return at;
}

LRESULT ListView::InsertItem(const LVITEMW* in) {
  // Items can be inserted only with column 0 (iSubItem 0); a negative position fails with -1.
  if (in == nullptr || in->iItem < 0 || in->iSubItem != 0) return -1;
  ListItem item;
  if (in->mask & LVIF_TEXT) item.texts.Set(0, TextViewOf(in->pszText));
  if (in->mask & LVIF_IMAGE) item.image = in->iImage;
  if (in->mask & LVIF_PARAM) item.lParam = in->lParam;
  if (in->mask & LVIF_INDENT) item.indent = in->iIndent;
  const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE));
  int at = in->iItem;
  // With either sort style the requested position is ignored and the text decides it.
  if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) at = SortedPosition(item.texts.At(0));
  at = model_.InsertItem(at, std::move(item));
  // The selection mark keeps pointing at the same item when the insert lands at or before it.
  if (selectionMark_ >= at) ++selectionMark_;
  UpdateScrollBars();
  InvalidateFrom(at);
  SendItemNotify(LVN_INSERTITEM, at, 0);
  // State is applied only after LVN_INSERTITEM. The item is checked again first because the parent
  // ran during that notification.
  if ((in->mask & LVIF_STATE) && model_.ValidItem(at)) ChangeState(at, in->state, in->stateMask);
  return at;
}

LRESULT ListView::DeleteItem(int item) {
  if (!model_.ValidItem(item)) return FALSE;
  // An edit on this item is ended before the parent hears of the deletion.
  if (edit_ != nullptr && editItem_ == item) EndEdit(true);
  SendItemNotify(LVN_DELETEITEM, item, 0);
  // Checked again because the parent's handler for LVN_DELETEITEM may already have changed the
  // items.
  if (!model_.ValidItem(item)) return FALSE;
  model_.DeleteItem(item);
  // A mark on the deleted item is cleared; marks and edit indices after it move down by one to
  // follow their items.
  if (selectionMark_ == item) selectionMark_ = -1;
  if (selectionMark_ > item) --selectionMark_;
  if (editItem_ > item) --editItem_;
  // Reapplies the current scroll position now that the item count has dropped.
  ScrollTo(topIndex_, scrollX_);
  UpdateScrollBars();
  InvalidateFrom(item);
  return TRUE;
}

LRESULT ListView::DeleteAllItems() {
  if (edit_ != nullptr) EndEdit(true);
  if (model_.ItemCount() > 0) {
    NMLISTVIEW all{};
    all.iItem = -1;
    // LVN_DELETEALLITEMS goes out once with iItem -1. A nonzero answer suppresses the per-item
    // LVN_DELETEITEM notifications. Nothing is sent for an empty list.
    const bool quiet = SendNotify(hwnd_, LVN_DELETEALLITEMS, &all.hdr) != 0;
    // The count is reread on each pass, so the loop stops early if the parent removes items while
    // being notified.
    for (int i = 0; !quiet && i < model_.ItemCount(); ++i) SendItemNotify(LVN_DELETEITEM, i, 0);
  }
  model_.DeleteAllItems();
  selectionMark_ = -1;
  topIndex_ = 0;
  UpdateScrollBars();
  InvalidateRect(hwnd_, nullptr, TRUE);
  return TRUE;
}

LRESULT ListView::GetItem(LVITEMW* out) const {
  if (out == nullptr || !model_.ValidItem(out->iItem) || !model_.ValidSubItem(out->iSubItem))
    return FALSE;
  const ListItem& item = model_.Item(out->iItem);
  if (out->mask & LVIF_TEXT)
    CopyText(model_.Text(out->iItem, out->iSubItem), out->pszText, out->cchTextMax);
  if (out->mask & LVIF_IMAGE) out->iImage = item.image;
  if (out->mask & LVIF_PARAM) out->lParam = item.lParam;
  // Only the bits named in stateMask are reported.
  if (out->mask & LVIF_STATE) out->state = item.state & out->stateMask;
  if (out->mask & LVIF_INDENT) out->iIndent = item.indent;
  return TRUE;
}

LRESULT ListView::SetItem(const LVITEMW* in) {
  if (in == nullptr || !model_.ValidItem(in->iItem) || !model_.ValidSubItem(in->iSubItem))
    return FALSE;
  ListItem& item = model_.Item(in->iItem);
  if (in->mask & LVIF_TEXT) model_.SetText(in->iItem, in->iSubItem, TextViewOf(in->pszText));
  // Image, param and indent belong to the item, so they are set only through sub-item 0; the text
  // goes to whichever sub-item is named.
  if (in->iSubItem == 0) {
    if (in->mask & LVIF_IMAGE) item.image = in->iImage;
    if (in->mask & LVIF_PARAM) item.lParam = in->lParam;
    if (in->mask & LVIF_INDENT) item.indent = in->iIndent;
  }
  InvalidateItem(in->iItem);
  // With a state change, the message's result is ChangeState's result.
  if (in->mask & LVIF_STATE) return ChangeState(in->iItem, in->state, in->stateMask);
  return TRUE;
}

LRESULT ListView::GetItemText(int item, LVITEMW* out) const {
  if (out == nullptr || !model_.ValidItem(item) || !model_.ValidSubItem(out->iSubItem)) return 0;
  // Returns whatever CopyText reports for the copy into the caller's buffer.
  return CopyText(model_.Text(item, out->iSubItem), out->pszText, out->cchTextMax);
}

LRESULT ListView::SetItemText(int item, const LVITEMW* in) {
  if (in == nullptr || !model_.ValidItem(item) || !model_.ValidSubItem(in->iSubItem)) return FALSE;
  model_.SetText(item, in->iSubItem, TextViewOf(in->pszText));
  InvalidateItem(item);
  return TRUE;
}

LRESULT ListView::SetItemStateMessage(int item, const LVITEMW* in) {
  if (in == nullptr) return FALSE;
  // An item of -1 means every item; any other index must be valid.
  if (item != -1) return model_.ValidItem(item) && ChangeState(item, in->state, in->stateMask);
  bool all = true;
  for (int i = 0; i < model_.ItemCount(); ++i)
    all = ChangeState(i, in->state, in->stateMask) && all;
  return all;
}

LRESULT ListView::GetNextItem(int start, UINT flags) const {
  // Only the four state flags are matched, and all given flags must be set. With none given, the
  // next item in the walk matches.
  const UINT wanted = flags & (LVNI_FOCUSED | LVNI_SELECTED | LVNI_CUT | LVNI_DROPHILITED);
  const int step = (flags & LVNI_ABOVE) ? -1 : 1;
  // The search starts after `start`, so -1 begins at item 0. With LVNI_ABOVE it walks upward: from
  // 3 it checks 2, 1 and 0.
  for (int i = start + step; i >= 0 && i < model_.ItemCount(); i += step) {
    if ((model_.Item(i).state & wanted) == wanted) return i;
  }
  return -1;
}

LRESULT ListView::FindItem(int start, const LVFINDINFOW* find) const {
  if (find == nullptr) return -1;
  const std::u16string text = TextFrom(find->psz);
  const int count = model_.ItemCount();
  // The search begins after `start`. Without LVFI_WRAP it runs to the last item; with it, it
  // covers every item once, circling round. For example, with 5 items and start 2: no wrap checks
  // 3 and 4; wrap checks 3, 4, 0, 1, 2.
  const int first = start + 1;
  const int span = (find->flags & LVFI_WRAP) ? count : count - std::max(first, 0);
  for (int n = 0; n < span; ++n) {
    const int i = (std::max(first, 0) + n) % std::max(count, 1);
    bool match = true;
    // The param and string tests combine, so with both flags an item must pass both. With neither
    // flag, the first item visited matches.
    if (find->flags & LVFI_PARAM) match = model_.Item(i).lParam == find->lParam;
    if (match && (find->flags & (LVFI_STRING | LVFI_PARTIAL))) {
      const std::u16string_view itemText = model_.Text(i, 0);
      const std::u16string_view head =
          (find->flags & LVFI_PARTIAL) ? itemText.substr(0, text.size()) : itemText;
      match = CompareFolded(head, text) == 0;
    }
    if (match) return i;
  }
  return -1;
}

LRESULT ListView::SortItems(LPARAM sortParam, PFNLVCOMPARE compare) {
  if (compare == nullptr) return FALSE;
  // An open edit is ended before the items move, as its item index would not follow them.
  if (edit_ != nullptr) EndEdit(true);
  // The sort is stable, so items the comparer calls equal keep their relative order. The comparer
  // sees only each item's lParam and the caller's sortParam.
  std::stable_sort(model_.Items().begin(), model_.Items().end(),
                   [&](const ListItem& a, const ListItem& b) {
                     return compare(a.lParam, b.lParam, sortParam) < 0;
                   });
  InvalidateRect(hwnd_, nullptr, TRUE);
  return TRUE;
}

}  // namespace comctl
