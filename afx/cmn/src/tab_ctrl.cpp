/*
 * Creates the tab window after registering the tab classes, and inserts tabs through TCITEM
 * structures. The convenience overloads set the mask bits and forward to the structure form, which
 * sends TCM_INSERTITEMW. Image lists come back through CImageList::FromHandle, as an owning object
 * or a shared wrapper.
 */
#include "afx/cmn/tab_ctrl.h"

#include "register_classes.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  afx::cmn::RegisterClasses(ICC_TAB_CLASSES);
  return CWnd::Create(WC_TABCONTROLW, nullptr, style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, TCITEM* item) {
  return static_cast<LONG>(
      SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

LONG CTabCtrl::InsertItem(int index, LPCWSTR text) {
  return InsertItem(TCIF_TEXT, index, text, 0, 0);
}

LONG CTabCtrl::InsertItem(int index, LPCWSTR text, int image) {
  return InsertItem(TCIF_TEXT | TCIF_IMAGE, index, text, image, 0);
}

// The TCITEM is zero-filled, and the control uses only the fields named in the mask; the position
// goes in wParam rather than in the structure.
LONG CTabCtrl::InsertItem(UINT mask, int index, LPCWSTR text, int image, LPARAM lParam) {
  TCITEM item{};
  item.mask = mask;
  item.pszText = const_cast<LPWSTR>(text);
  item.iImage = image;
  item.lParam = lParam;
  return InsertItem(index, &item);
}

CImageList* CTabCtrl::GetImageList() const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)));
}

CImageList* CTabCtrl::SetImageList(CImageList* list) {
  // A null list sends a null handle; the previous list is returned wrapped, as GetImageList does.
  const LPARAM handle = reinterpret_cast<LPARAM>(list != nullptr ? list->GetSafeHandle() : nullptr);
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(SendMessage(TCM_SETIMAGELIST, 0, handle)));
}
