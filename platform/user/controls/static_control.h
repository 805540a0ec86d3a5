// The predefined Static class: text, pictures, rectangles and frames, owner drawing, and
// clicks reported with SS_NOTIFY.
#pragma once

#include "control.h"

namespace user {

class StaticControl : public Control {
 public:
  explicit StaticControl(HWND hwnd) : Control(hwnd) {}
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  DWORD Kind() const { return Style() & SS_TYPEMASK; }
  bool ShowsText() const;
  LRESULT Create(const CREATESTRUCTW* cs);
  LRESULT SetImage(WPARAM type, HANDLE image);
  void FitToBitmap();
  void Paint(HDC dc) override;
  void PaintText(HDC dc, const RECT& client);
  void PaintBitmap(HDC dc, const RECT& client);
  void PaintShape(HDC dc, const RECT& client);

  HANDLE image_ = nullptr;
};

}  // namespace user
