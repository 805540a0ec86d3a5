// The desktop's record of one window, and the table that maps handles to records.
//
// Records are reached by handle, never kept across a call into a window procedure: the
// procedure may destroy any window, and a destroyed window's record is freed.
#pragma once

#include <winuser.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "window_class.h"

namespace user {

struct DialogData;

struct ScrollBarState {
  int min = 0;
  int max = 0;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
  bool shown = true;
};

struct Window {
  Window();
  ~Window();

  HWND handle = nullptr;
  ClassPtr cls;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;  // the desktop window for top-level windows
  HWND owner = nullptr;
  std::vector<HWND> children;  // z-order, topmost first
  UINT_PTR id = 0;             // control id of a child, menu of a top-level window
  HINSTANCE instance = nullptr;
  std::u16string text;
  RECT rect{};        // window rectangle in the parent's client coordinates
  RECT client{};      // client rectangle in the parent's client coordinates
  RECT normalRect{};  // where the window goes back to when restored
  LONG_PTR userData = 0;
  std::vector<BYTE> extra;
  std::map<std::u16string, HANDLE> props;
  DWORD thread = 0;
  bool destroying = false;
  HICON icons[2] = {nullptr, nullptr};
  ScrollBarState scroll[2];

  // Painting: the part of the client area that needs drawing (screen-independent, in
  // client coordinates), whether it needs erasing, and a pending internal paint.
  HRGN update = nullptr;
  bool erase = false;
  bool internalPaint = false;
  bool redraw = true;  // WM_SETREDRAW
  // The frame (non-client area) needs a WM_NCPAINT; the caption shows the active colours.
  bool frameUpdate = false;
  bool activeCaption = false;

  std::unique_ptr<DialogData> dialog;  // set for windows of the dialog class
};

class WindowTable {
 public:
  static WindowTable& Get();

  // Makes a record with a fresh handle (handles are never reused).
  Window& Create();
  Window* Find(HWND hwnd);
  void Erase(HWND hwnd);
  // Every live handle, in creation order.
  std::vector<HWND> Handles() const;

  HWND Desktop() const { return desktop_; }
  void SetDesktop(HWND hwnd) { desktop_ = hwnd; }

 private:
  std::unordered_map<HWND, std::unique_ptr<Window>> windows_;
  UINT_PTR next_ = 0x10010;
  HWND desktop_ = nullptr;
};

// Shorthands for the table.
Window* FindWindowRecord(HWND hwnd);
// The record of `hwnd`, setting ERROR_INVALID_WINDOW_HANDLE when there is none.
Window* ValidWindow(HWND hwnd);
HWND DesktopHandle();

}  // namespace user
