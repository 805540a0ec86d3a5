/*
 * Keeps the desktop's single caret in one function-local static CaretState, which the Win32 caret
 * calls below read and change. CreateCaret replaces it for a valid window with hideCount 1, so the
 * caret starts hidden. DestroyCaret resets it. Show and hide move the count down and up.
 */
#include "caret.h"

#include <winbase.h>

#include "window.h"

namespace user {

CaretState& Caret() {
  static CaretState caret;
  return caret;
}

}  // namespace user

using namespace user;

BOOL WINAPI CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
  if (ValidWindow(hwnd) == nullptr) return FALSE;
  Caret() = CaretState{hwnd, SIZE{width, height}, POINT{0, 0}, 1};
  return TRUE;
}

BOOL WINAPI DestroyCaret(void) {
  if (Caret().owner == nullptr) return FALSE;
  Caret() = CaretState{};
  return TRUE;
}

BOOL WINAPI ShowCaret(HWND hwnd) {
  CaretState& caret = Caret();
  // ShowCaret fails at a count of zero, so shows can never outnumber hides. A null hwnd matches
  // whichever window owns the caret.
  if (caret.owner == nullptr || (hwnd != nullptr && hwnd != caret.owner) || caret.hideCount == 0)
    return FALSE;
  --caret.hideCount;
  return TRUE;
}

BOOL WINAPI HideCaret(HWND hwnd) {
  CaretState& caret = Caret();
  if (caret.owner == nullptr || (hwnd != nullptr && hwnd != caret.owner)) return FALSE;
  ++caret.hideCount;
  return TRUE;
}

BOOL WINAPI SetCaretPos(int x, int y) {
  if (Caret().owner == nullptr) return FALSE;
  Caret().position = POINT{x, y};
  return TRUE;
}

BOOL WINAPI GetCaretPos(LPPOINT point) {
  // The position is read even when no caret exists; after DestroyCaret it is back to (0, 0).
  if (point == nullptr) return FALSE;
  *point = Caret().position;
  return TRUE;
}
