/*
 * Wraps a ComboBoxEx32 window. Create registers the extended combo classes and then makes the
 * window, and each item or image-list method sends one CBEM_ message and casts its result. Image
 * lists come back through CImageList::FromHandle, so a caller gets either the object that owns the
 * list or a shared wrapper that lives as long as the module. The inner combo box is found the same
 * way: a bound CComboBox when one exists, otherwise a wrapper this object keeps.
 */
#include "afx/cmn/combo_box_ex.h"

#include "register_classes.h"

IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

CComboBoxEx::CComboBoxEx() = default;

CComboBoxEx::~CComboBoxEx() = default;

BOOL CComboBoxEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  afx::cmn::RegisterClasses(ICC_USEREX_CLASSES);
  return CWnd::Create(WC_COMBOBOXEXW, nullptr, style, rect, parent, id);
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* item) {
  return static_cast<int>(SendMessage(CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

int CComboBoxEx::DeleteItem(int index) {
  return static_cast<int>(SendMessage(CBEM_DELETEITEM, static_cast<WPARAM>(index)));
}

BOOL CComboBoxEx::GetItem(COMBOBOXEXITEM* item) {
  return static_cast<BOOL>(SendMessage(CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CComboBoxEx::SetItem(const COMBOBOXEXITEM* item) {
  return static_cast<BOOL>(SendMessage(CBEM_SETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

CImageList* CComboBoxEx::SetImageList(CImageList* list) {
  const LPARAM handle = reinterpret_cast<LPARAM>(list != nullptr ? list->GetSafeHandle() : nullptr);
  // The previous handle is wrapped by FromHandle, so for a list no CImageList owns the caller gets
  // the one shared wrapper for that handle, not a new object.
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_SETIMAGELIST, 0, handle)));
}

CImageList* CComboBoxEx::GetImageList() const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_GETIMAGELIST)));
}

CComboBox* CComboBoxEx::GetComboBoxCtrl() {
  HWND combo = reinterpret_cast<HWND>(SendMessage(CBEM_GETCOMBOCONTROL));
  if (combo == nullptr) return nullptr;
  // A CComboBox already bound to the inner window is preferred, so its own state and handlers stay
  // in use.
  if (CWnd* bound = CWnd::FromHandlePermanent(combo)) {
    if (auto* box = dynamic_cast<CComboBox*>(bound)) return box;
  }
  // The single wrapper is made on first need and repointed at the current handle on every call.
  if (!m_combo) m_combo = std::make_unique<CComboBox>();
  m_combo->m_hWnd = combo;
  return m_combo.get();
}
