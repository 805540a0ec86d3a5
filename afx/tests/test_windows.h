// Small windows for the framework's tests: a top-level host and an edit-like test control
// that tells its parent about every text change, as an edit control does.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

namespace afx_test {

// The class name of the test control. Setting its text notifies the parent with EN_CHANGE.
LPCWSTR TestEditClass();

// A child test control with `id` under `parent`.
HWND CreateTestEdit(HWND parent, int id, LPCWSTR text = u"");

// A plain child window with `id` (for buttons, statics and the like: `className`).
HWND CreateChild(HWND parent, LPCWSTR className, int id, DWORD style = 0, LPCWSTR text = u"");

// The window's text.
std::u16string TextOf(HWND hwnd);

}  // namespace afx_test
