// CComboBoxEx: the extended combo box (ComboBoxEx32), whose items carry images from an
// image list. Selection goes through the inherited CComboBox operations.
#pragma once

#include <commctrl.h>

#include <memory>

#include "afx/cmn/image_list.h"
#include "afx/controls/combobox.h"

class CComboBoxEx : public CComboBox {
  DECLARE_DYNAMIC(CComboBoxEx)

 public:
  CComboBoxEx();
  ~CComboBoxEx() override;

  using CComboBox::Create;  // CWnd's form stays an overload, not hidden
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

  // The new item's index, or -1.
  int InsertItem(const COMBOBOXEXITEM* item);
  // The number of items left, or CB_ERR.
  int DeleteItem(int index);
  BOOL GetItem(COMBOBOXEXITEM* item);
  BOOL SetItem(const COMBOBOXEXITEM* item);
  // Returns the list used before, wrapped.
  CImageList* SetImageList(CImageList* list);
  CImageList* GetImageList() const;
  // The hosted combo box, wrapped (the wrapper belongs to this object).
  CComboBox* GetComboBoxCtrl();
  DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(CBEM_GETEXTENDEDSTYLE)); }
  DWORD SetExtendedStyle(DWORD mask, DWORD exStyle) {
    return static_cast<DWORD>(
        SendMessage(CBEM_SETEXTENDEDSTYLE, mask, static_cast<LPARAM>(exStyle)));
  }

 private:
  std::unique_ptr<CComboBox> m_combo;
};
