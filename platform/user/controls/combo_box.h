// The predefined ComboBox class: a selection field with a drop-down list (CBS_DROPDOWNLIST),
// or with an edit field (CBS_DROPDOWN, CBS_SIMPLE).
#pragma once

#include "control.h"

namespace user {

class ComboBox : public Control {
 public:
  explicit ComboBox(HWND hwnd) : Control(hwnd) {}
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

  // What the drop-down list reports: the user chose `index`, or closed it without a choice.
  void ListChose(int index);
  void ListCancelled();

 private:
  bool HasEdit() const { return (Style() & 3) != CBS_DROPDOWNLIST; }
  LRESULT Create(const CREATESTRUCTW* cs);
  LRESULT ToList(UINT msg, WPARAM wParam, LPARAM lParam) const;
  int Selection() const;
  LRESULT SetSelection(WPARAM index);
  LRESULT ItemHeight(WPARAM which) const;
  void FitHeight();
  void ShowSelectionInEdit();
  void DropDown();
  // Closes the list; the parent hears CBN_SELENDOK (`chosen`) or CBN_SELENDCANCEL first.
  void CloseUp(bool chosen);
  void SelectByUser(int index);
  void KeyDown(WPARAM key);
  LRESULT DialogCode(const MSG* msg) const;
  LRESULT GetText(WPARAM size, LPARAM buffer) const;
  RECT ButtonRect() const;
  void Paint(HDC dc) override;

  HWND list_ = nullptr;
  HWND edit_ = nullptr;
  int droppedHeight_ = 100;
  int fieldHeight_ = 22;
  int selectionAtDrop_ = -1;
  bool dropped_ = false;
  bool extendedUi_ = false;
  bool settingEdit_ = false;  // the combo box itself is writing its edit field
};

// The combo box object of a window of the ComboBox class, for its drop-down list.
ComboBox* FindComboBox(HWND hwnd);

}  // namespace user
