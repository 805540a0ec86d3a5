// The predefined Button class: push buttons, check boxes, radio buttons, group boxes and
// owner-drawn buttons, with their check and push states and their notifications.
#pragma once

#include "control.h"

namespace user {

// What a button looks like at the moment it is painted.
struct ButtonLook {
  UINT kind = BS_PUSHBUTTON;  // the BS_TYPEMASK part of the style
  DWORD style = 0;
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
  bool enabled = true;
  HANDLE image = nullptr;
  UINT imageType = IMAGE_BITMAP;
};

class Button : public Control {
 public:
  explicit Button(HWND hwnd) : Control(hwnd) {}
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  UINT Kind() const { return Style() & BS_TYPEMASK; }
  bool Checkable() const;
  UINT DialogCode() const;
  LRESULT SetCheck(WPARAM state);
  LRESULT SetStyle(WPARAM style, LPARAM redraw);
  LRESULT SetImage(WPARAM type, LPARAM image);
  void SetPushed(bool pushed);
  void SetFocused(bool focused);
  void ButtonDown();
  void ButtonUp(LPARAM point);
  void MouseMove(LPARAM point);
  // The user's click: an automatic button changes its check, then the parent is told.
  void Click();
  void CheckAutoRadio();
  void Paint(HDC dc) override;
  // Owner drawing of one part (ODA_*), straight away in a window DC.
  void DrawOwnerPart(UINT action);
  void SendDrawItem(HDC dc, UINT action);
  ButtonLook Look() const;

  UINT check_ = BST_UNCHECKED;
  bool pushed_ = false;
  bool focused_ = false;
  bool mouseDown_ = false;  // the left button went down on the button and is still held
  bool spaceDown_ = false;
  HANDLE image_ = nullptr;
  UINT imageType_ = IMAGE_BITMAP;
};

// Draws a button that is not owner-drawn: its face, its box or circle, its text or
// picture, and the focus. `brush` is what the parent chose for the background.
void PaintButton(HDC dc, const RECT& client, const ButtonLook& look, const std::u16string& text,
                 HBRUSH brush);

}  // namespace user
