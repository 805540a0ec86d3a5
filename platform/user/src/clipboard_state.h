// The clipboard: one open/close owner at a time, data by format, and the formats that are
// synthesised from others (text in both character sets, bitmaps as DDBs and DIBs).
#pragma once

#include <winuser.h>

namespace user {

// The clipboard forgets a destroyed window as owner or opener.
void ForgetClipboardWindow(HWND hwnd);
// Frees every handle the clipboard holds and closes it.
void ResetClipboard();

}  // namespace user
