// The predefined ListBox class with one selection; its procedure also serves the
// drop-down list of a combo box (class "ComboLBox"), which works for its combo box.
#pragma once

#include "control.h"
#include "list_items.h"

namespace user {

class ListBox : public Control {
 public:
  explicit ListBox(HWND hwnd) : Control(hwnd) {}
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT HandleListMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool* handled);
  bool OwnerDrawn() const { return (Style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
  bool KeepsStrings() const { return !OwnerDrawn() || (Style() & LBS_HASSTRINGS); }
  ListItem ItemFrom(LPARAM lParam) const;
  LRESULT AddItem(LPARAM lParam);
  LRESULT InsertItem(WPARAM index, LPARAM lParam);
  LRESULT DeleteItem(WPARAM index);
  LRESULT SetSelection(int index);
  int ItemAt(POINT point) const;
  RECT ItemRect(int index) const;
  void EnsureVisible(int index);
  // The user's choice of an item: selects it and tells the owner.
  void Choose(int index);
  void KeyDown(WPARAM key);
  void CharTyped(char16_t c);
  void ButtonDown(LPARAM point);
  void ButtonUp(LPARAM point);
  void MouseMove(LPARAM point);
  void NotifyOwner(WORD code);
  void Measure();
  void Paint(HDC dc) override;
  void PaintItem(HDC dc, int index, const RECT& r);

  ListItems items_;
  int selection_ = -1;
  int top_ = 0;
  int itemHeight_ = 16;
  HWND combo_ = nullptr;   // set for the drop-down of a combo box
  bool tracking_ = false;  // the left button is held over the list
};

}  // namespace user
