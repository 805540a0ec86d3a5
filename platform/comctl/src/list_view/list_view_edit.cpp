// In-place label editing (LVM_EDITLABELW): an edit control over the item's label. Enter or
// a loss of focus ends the edit, Esc cancels it; the parent learns the result through
// LVN_ENDLABELEDITW (text null when cancelled) and answers TRUE to keep the new text.
#include "../control_text.h"
#include "../notify.h"
#include "list_view.h"
#include "list_view_layout.h"

#include <vector>
#include <user/control_registry.h>

namespace comctl {
namespace {

// The id of the label editor, as Windows gives it.
constexpr int kEditId = 1;

}  // namespace

HWND ListView::EditLabel(int item) {
  // Only one editor exists at a time, so any open edit is cancelled first.
  if (edit_ != nullptr) EndEdit(true);
  if (!model_.ValidItem(item)) return nullptr;
  if (GetFocus() != hwnd_) SetFocus(hwnd_);
  // The text is copied because pszText needs a writable buffer. cchTextMax counts the terminator.
  std::u16string text(model_.Text(item, 0));
  NMLVDISPINFOW begin{};
  begin.item.mask = LVIF_TEXT;
  begin.item.iItem = item;
  begin.item.pszText = text.data();
  begin.item.cchTextMax = static_cast<int>(text.size()) + 1;
  begin.item.lParam = model_.Item(item).lParam;
  // A nonzero answer refuses the edit. The item is checked again because the parent's handler may
  // have deleted items.
  if (SendNotify(hwnd_, LVN_BEGINLABELEDITW, &begin.hdr) != 0 || !model_.ValidItem(item))
    return nullptr;
  // Scrolling comes first so that LabelRect reflects the new scroll position.
  EnsureVisible(item, false);
  const RECT label = LabelRect(item);
  HWND edit =
      CreateWindowExW(0, u"Edit", text.c_str(), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, label.left,
                      label.top, label.right - label.left, label.bottom - label.top, hwnd_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), nullptr, nullptr);
  if (edit == nullptr) return nullptr;
  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  // The property links the edit back to the list view, so the static EditProc can find its
  // instance.
  SetPropW(edit, u"comctl.listview", reinterpret_cast<HANDLE>(hwnd_));
  // The edit is subclassed. Its own procedure is kept in editSuper_ so that messages can be
  // forwarded to it and it can be put back.
  editSuper_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProc)));
  edit_ = edit;
  editItem_ = item;
  ShowWindow(edit, SW_SHOW);
  // All text is selected, so typing replaces the label.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SetFocus(edit);
  return edit;
}

void ListView::EndEdit(bool cancel) {
  // ending_ stops re-entry, since a focus loss or the notification handler can call EndEdit again
  // while the edit is ending.
  if (edit_ == nullptr || ending_) return;
  ending_ = true;
  HWND edit = edit_;
  const int item = editItem_;
  // The buffer has room for the terminator. The text is read even when the edit is cancelled.
  std::vector<WCHAR> buffer(static_cast<size_t>(GetWindowTextLengthW(edit)) + 1, 0);
  GetWindowTextW(edit, buffer.data(), static_cast<int>(buffer.size()));
  NMLVDISPINFOW end{};
  end.item.mask = LVIF_TEXT;
  end.item.iItem = item;
  end.item.pszText = cancel ? nullptr : buffer.data();
  end.item.cchTextMax = static_cast<int>(buffer.size());
  if (model_.ValidItem(item)) end.item.lParam = model_.Item(item).lParam;
  // TRUE from the parent keeps the text. The item is checked again because the handler may have
  // removed it.
  const bool keep = SendNotify(hwnd_, LVN_ENDLABELEDITW, &end.hdr) != 0;
  if (keep && !cancel && model_.ValidItem(item)) {
    model_.SetText(item, 0, std::u16string(buffer.data()));
    InvalidateItem(item);
  }
  // The editor is forgotten and its procedure restored before DestroyWindow, so messages sent
  // during destruction go straight to the edit's own procedure.
  edit_ = nullptr;
  editItem_ = -1;
  RemovePropW(edit, u"comctl.listview");
  SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editSuper_));
  DestroyWindow(edit);
  ending_ = false;
}

LRESULT CALLBACK ListView::EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND list = reinterpret_cast<HWND>(GetPropW(hwnd, u"comctl.listview"));
  ListView* view = list != nullptr ? user::Registry<ListView>().Find(list).get() : nullptr;
  // An editor whose list is gone, or that is no longer the current editor, gets default handling.
  if (view == nullptr || view->edit_ != hwnd) return DefWindowProcW(hwnd, msg, wParam, lParam);
  WNDPROC super = view->editSuper_;
  switch (msg) {
    case WM_GETDLGCODE:
      // DLGC_WANTALLKEYS keeps a dialog from taking Enter and Esc for its own buttons.
      return CallWindowProcW(super, hwnd, msg, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
        view->EndEdit(wParam == VK_ESCAPE);
        return 0;
      }
      break;
    case WM_CHAR:
      // The WM_CHAR that follows Enter or Esc is dropped, since the key-down has already ended the
      // edit.
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) return 0;
      break;
    case WM_KILLFOCUS: {
      // The edit handles its focus loss first, and then the edit ends and keeps its text.
      const LRESULT result = CallWindowProcW(super, hwnd, msg, wParam, lParam);
      view->EndEdit(false);
      return result;
    }
    default:
      break;
  }
  return CallWindowProcW(super, hwnd, msg, wParam, lParam);
}

}  // namespace comctl
