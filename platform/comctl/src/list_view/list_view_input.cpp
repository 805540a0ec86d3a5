// Selection and focus, mouse and keys, and what the header reports. A press selects at
// once; NM_CLICK / NM_RCLICK follow when the button is released, NM_DBLCLK at the second
// press. The items' hit test selects (column 0, or the whole row with full-row select);
// the click records name the item and sub-item under the point.
#include <algorithm>

#include "../notify.h"
#include "list_view.h"

namespace comctl {
namespace {

bool SingleSelection(HWND hwnd) {
  // The style is read on every call, so style changes take effect at once.
  return (GetWindowLongW(hwnd, GWL_STYLE) & LVS_SINGLESEL) != 0;
}

}  // namespace

void ListView::SendItemNotify(UINT code, int item, int subItem) {
  NMLISTVIEW record{};
  record.iItem = item;
  record.iSubItem = subItem;
  if (model_.ValidItem(item)) record.lParam = model_.Item(item).lParam;
  SendNotify(hwnd_, code, &record.hdr);
}

bool ListView::ChangeState(int item, UINT state, UINT mask) {
  if (!model_.ValidItem(item)) return false;
  const UINT old = model_.Item(item).state;
  // Only the bits of mask change. With an old state of SELECTED|FOCUSED, mask SELECTED and state
  // 0, the wanted state is FOCUSED.
  const UINT wanted = (old & ~mask) | (state & mask);
  // No change sends no notifications and counts as success.
  if (wanted == old) return true;
  NMLISTVIEW record{};
  record.iItem = item;
  record.uNewState = wanted;
  record.uOldState = old;
  record.uChanged = LVIF_STATE;
  record.lParam = model_.Item(item).lParam;
  // A nonzero answer refuses the change. The item is checked again because the handler may have
  // removed items.
  if (SendNotify(hwnd_, LVN_ITEMCHANGING, &record.hdr) != 0 || !model_.ValidItem(item))
    return false;
  // Only newly gained bits are taken from the other items. Dropping a bit leaves the others as
  // they are.
  const UINT gained = wanted & ~old;
  for (int other = 0; other < model_.ItemCount(); ++other) {
    if (other == item) continue;
    const UINT otherState = model_.Item(other).state;
    // Clearing another item is a full state change of its own, with its own notifications.
    if ((gained & LVIS_FOCUSED) && (otherState & LVIS_FOCUSED)) ChangeState(other, 0, LVIS_FOCUSED);
    if ((gained & LVIS_SELECTED) && SingleSelection(hwnd_) && (otherState & LVIS_SELECTED)) {
      ChangeState(other, 0, LVIS_SELECTED);
    }
  }
  // The item is checked again after the notifications sent for the other items.
  if (!model_.ValidItem(item)) return false;
  model_.Item(item).state = wanted;
  InvalidateItem(item);
  // The same record is reused for LVN_ITEMCHANGED, with its header reset first.
  record.hdr = NMHDR{};
  SendNotify(hwnd_, LVN_ITEMCHANGED, &record.hdr);
  return true;
}

void ListView::SelectOnly(int item) {
  for (int i = 0; i < model_.ItemCount(); ++i) {
    if (i != item && (model_.Item(i).state & LVIS_SELECTED)) ChangeState(i, 0, LVIS_SELECTED);
  }
  // SelectOnly(-1) only clears the selection; the focus stays where it was.
  if (model_.ValidItem(item))
    ChangeState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // The mark becomes the anchor for later shift selection, even when it is -1.
  selectionMark_ = item;
}

void ListView::SelectRange(int from, int to) {
  const int low = std::min(from, to);
  const int high = std::max(from, to);
  for (int i = 0; i < model_.ItemCount(); ++i) {
    const bool inside = i >= low && i <= high;
    // Every item outside the range is deselected, and only items whose bit actually changes send
    // notifications.
    ChangeState(i, inside ? LVIS_SELECTED : 0u, LVIS_SELECTED);
  }
  // Focus moves to the far end, but the mark stays, so further shift moves extend from the same
  // anchor.
  ChangeState(to, LVIS_FOCUSED, LVIS_FOCUSED);
}

void ListView::ClickSelect(int item, UINT keys) {
  const bool multiple = !SingleSelection(hwnd_);
  if (!model_.ValidItem(item)) {
    // A click on empty space clears the selection unless Ctrl or Shift is held.
    if (!(keys & (LVKF_CONTROL | LVKF_SHIFT))) SelectOnly(-1);
    return;
  }
  if (multiple && (keys & LVKF_SHIFT)) {
    // Without a valid mark, the range is just the clicked item.
    SelectRange(model_.ValidItem(selectionMark_) ? selectionMark_ : item, item);
  } else if (multiple && (keys & LVKF_CONTROL)) {
    const bool selected = (model_.Item(item).state & LVIS_SELECTED) != 0;
    // Ctrl toggles the selection, always takes the focus, and moves the anchor.
    ChangeState(item, (selected ? 0u : LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    selectionMark_ = item;
  } else {
    SelectOnly(item);
  }
}

NMITEMACTIVATE ListView::HitRecord(POINT p) const {
  NMITEMACTIVATE record{};
  LVHITTESTINFO info{};
  info.pt = p;
  // This hit test counts any cell of a row, so the record can name an item even where the
  // selecting hit test found none.
  HitTest(info, true);
  record.iItem = info.iItem;
  record.iSubItem = info.iSubItem;
  record.ptAction = p;
  record.uKeyFlags = KeyFlags();
  if (model_.ValidItem(info.iItem)) {
    record.lParam = model_.Item(info.iItem).lParam;
    record.uNewState = model_.Item(info.iItem).state;
  }
  return record;
}

void ListView::SendItemActivate(UINT code, const NMITEMACTIVATE& hit) {
  NMITEMACTIVATE record = hit;
  SendNotify(hwnd_, code, &record.hdr);
}

void ListView::ButtonDown(UINT message, POINT p) {
  // The first press of a double-click took the focus; the second leaves it where it is now.
  const bool doubleClick = message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK;
  if (!doubleClick && GetFocus() != hwnd_) SetFocus(hwnd_);
  LVHITTESTINFO info{};
  info.pt = p;
  // Selection uses the item hit test, which only counts column 0 or, with full-row select, the
  // whole row.
  const int item = HitTest(info, false);
  const UINT keys = KeyFlags();
  const bool left = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
  if (left) {
    ClickSelect(item, keys);
  } else if (!model_.ValidItem(item)) {
    if (!(keys & (LVKF_CONTROL | LVKF_SHIFT))) SelectOnly(-1);
  } else if (!(model_.Item(item).state & LVIS_SELECTED)) {
    SelectOnly(item);
  }
  const NMITEMACTIVATE hit = HitRecord(p);
  // A double-click notifies at once and records no press, so its button-up sends no NM_CLICK.
  if (doubleClick) {
    SendItemActivate(message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_RDBLCLK, hit);
    if (message == WM_LBUTTONDBLCLK && hit.iItem >= 0) SendItemActivate(LVN_ITEMACTIVATE, hit);
    return;
  }
  pressMessage_ = message;
  press_ = hit;
  // Capture makes sure the button-up arrives even outside the window.
  SetCapture(hwnd_);
}

void ListView::ButtonUp(UINT message, POINT) {
  // The press is read and cleared before ReleaseCapture, whose WM_CAPTURECHANGED also clears it.
  const UINT pressed = pressMessage_;
  const NMITEMACTIVATE hit = press_;
  pressMessage_ = 0;
  if (GetCapture() == hwnd_) ReleaseCapture();
  // A click is reported only when the same button's single press is released.
  if (message == WM_LBUTTONUP && pressed == WM_LBUTTONDOWN) SendItemActivate(NM_CLICK, hit);
  if (message == WM_RBUTTONUP && pressed == WM_RBUTTONDOWN) SendItemActivate(NM_RCLICK, hit);
}

void ListView::KeyDown(UINT key) {
  NMLVKEYDOWN record{};
  record.wVKey = static_cast<WORD>(key);
  // LVN_KEYDOWN is sent for every key, before any navigation, even when the list is empty.
  SendNotify(hwnd_, LVN_KEYDOWN, &record.hdr);
  const int count = model_.ItemCount();
  if (count == 0) return;
  // This is -1 when no item has focus, so both Up and Down move to item 0.
  const int focus = static_cast<int>(GetNextItem(-1, LVNI_FOCUSED));
  const int page = std::max(1, CountPerPage());
  int target = -1;
  switch (key) {
    case VK_UP:
      target = std::max(0, focus - 1);
      break;
    case VK_DOWN:
      target = std::min(count - 1, focus + 1);
      break;
    case VK_HOME:
      target = 0;
      break;
    case VK_END:
      target = count - 1;
      break;
    case VK_PRIOR:
      target = std::max(0, focus - page);
      break;
    case VK_NEXT:
      // With count 12, page 10 and focus 5, the target is min(11, 15) = 11.
      target = std::min(count - 1, std::max(focus, 0) + page);
      break;
    case VK_SPACE:
      // Space passes only the Ctrl flag, so Ctrl toggles the focused item and Shift is ignored.
      if (model_.ValidItem(focus)) ClickSelect(focus, KeyFlags() & LVKF_CONTROL);
      return;
    case VK_RETURN: {
      NMHDR header{};
      SendNotify(hwnd_, NM_RETURN, &header);
      if (model_.ValidItem(focus)) SendItemNotify(LVN_ITEMACTIVATE, focus, 0);
      return;
    }
    default:
      return;
  }
  const UINT keys = KeyFlags();
  if ((keys & LVKF_SHIFT) && !SingleSelection(hwnd_)) {
    // Shift extends from the mark, or selects just the target when there is no mark.
    SelectRange(model_.ValidItem(selectionMark_) ? selectionMark_ : target, target);
  } else if (keys & LVKF_CONTROL) {
    // Ctrl moves only the focus and leaves the selection as it is.
    ChangeState(target, LVIS_FOCUSED, LVIS_FOCUSED);
  } else {
    SelectOnly(target);
  }
  EnsureVisible(target, false);
}

void ListView::HeaderNotify(const NMHEADERW* header) {
  switch (header->hdr.code) {
    case HDN_ITEMCLICKW:
      if (!(GetWindowLongW(hwnd_, GWL_STYLE) & LVS_NOSORTHEADER))
        SendItemNotify(LVN_COLUMNCLICK, -1, header->iItem);
      break;
    case HDN_ITEMCHANGEDW:
      if (header->pitem != nullptr && (header->pitem->mask & HDI_WIDTH) &&
          model_.ValidColumn(header->iItem)) {
        // The header's width is copied into the model, with negative widths clamped to 0.
        model_.Column(header->iItem).width = std::max(0, header->pitem->cxy);
        UpdateLayout();
        InvalidateRect(hwnd_, nullptr, TRUE);
      }
      break;
    case HDN_DIVIDERDBLCLICKW:
      // A double click on a divider autosizes the column to its contents.
      SetColumnWidth(header->iItem, LVSCW_AUTOSIZE);
      break;
    default:
      break;
  }
}

}  // namespace comctl
