// Small windows for the framework's tests: a top-level host and an edit-like test control
// that tells its parent about every text change, as an edit control does.
#pragma once

#include <afxwin.h>

#include <algorithm>

#include <string>
#include <vector>

#include <ostream>

// Shows a CString in test failures (ASCII as it is, other characters as \u escapes).
inline void PrintTo(const CString& text, std::ostream* out) {
  *out << '"';
  for (char16_t c : text.Str()) {
    if (c >= 0x20 && c < 0x7F) {
      *out << static_cast<char>(c);
    } else {
      *out << "\\u" << std::hex << static_cast<int>(c) << std::dec;
    }
  }
  *out << '"';
}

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

namespace afx_test {

// Builds an extended dialog template (DLGTEMPLATEEX) in memory, as a resource holds one.
class DialogTemplate {
 public:
  // A dialog with the "MS Shell Dlg" 8-point font.
  DialogTemplate(DWORD style, short cx, short cy, const char16_t* title);
  // Adds a control of a predefined class ("Button", "Edit", "Static").
  DialogTemplate& Add(const char16_t* className, int id, DWORD style, short x, short y, short cx,
                      short cy, const char16_t* text = u"");
  LPCDLGTEMPLATEW get() const { return reinterpret_cast<LPCDLGTEMPLATEW>(bytes_.data()); }

 private:
  void Word(WORD w);
  void Dword(DWORD d);
  void Text(const char16_t* s);
  void Align4();
  std::vector<BYTE> bytes_;
  size_t countAt_ = 0;
};

}  // namespace afx_test
