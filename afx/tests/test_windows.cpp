/*
 * Creates the windows the framework's tests drive and builds dialog templates in memory. The test
 * control lets default processing store its text and then sends its parent WM_COMMAND with
 * EN_CHANGE, so a parent sees text changes as it would from an edit control. DialogTemplate
 * appends low-byte-first words to one byte vector: the constructor writes the dialog header and
 * remembers where the control count sits, and each Add appends one control and raises that count
 * in place.
 */
#include "test_windows.h"

namespace afx_test {

namespace {

LRESULT CALLBACK TestEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Default processing runs first so a parent that reads the text in its EN_CHANGE handler already
  // sees the new text; the notice goes out on every WM_SETTEXT, whether or not the text changed.
  const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_SETTEXT) {
    const int id = GetDlgCtrlID(hwnd);
    SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(id, EN_CHANGE),
                 reinterpret_cast<LPARAM>(hwnd));
  }
  return result;
}

}  // namespace

LPCWSTR TestEditClass() {
  // Checked every time: tests that reset the desktop make it forget the class.
  WNDCLASSW existing{};
  if (GetClassInfoW(nullptr, u"AfxTestEdit", &existing)) return u"AfxTestEdit";
  WNDCLASSW wc{};
  wc.lpfnWndProc = TestEditProc;
  wc.lpszClassName = u"AfxTestEdit";
  // On failure the result is nullptr, which CreateTestEdit hands on to CreateChild unchanged.
  return RegisterClassW(&wc) != 0 ? u"AfxTestEdit" : nullptr;
}

HWND CreateTestEdit(HWND parent, int id, LPCWSTR text) {
  return CreateChild(parent, TestEditClass(), id, 0, text);
}

HWND CreateChild(HWND parent, LPCWSTR className, int id, DWORD style, LPCWSTR text) {
  // The id travels in the menu parameter, which for a child window is its control id; that is the
  // id GetDlgCtrlID returns in TestEditProc.
  return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 50, 20, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

std::u16string TextOf(HWND hwnd) {
  CString text;
  CWnd::FromHandle(hwnd)->GetWindowText(text);
  return text.Str();
}

}  // namespace afx_test

namespace afx_test {

DialogTemplate::DialogTemplate(DWORD style, short cx, short cy, const char16_t* title) {
  // Version and signature words that mark the extended template format; the fields after them
  // follow its order.
  Word(1);
  Word(0xFFFF);
  Dword(0);  // help id
  Dword(0);  // extended style
  Dword(style | DS_SETFONT);
  // Offset of the control count: it is written as zero here and raised by each Add.
  countAt_ = bytes_.size();
  Word(0);
  for (short v : {short(0), short(0), cx, cy}) Word(static_cast<WORD>(v));
  Word(0);  // no menu
  Word(0);  // the standard dialog class
  Text(title);
  Word(8);              // points
  Word(400);            // weight
  bytes_.push_back(0);  // italic
  bytes_.push_back(1);  // character set
  Text(u"MS Shell Dlg");
}

DialogTemplate& DialogTemplate::Add(const char16_t* className, int id, DWORD style, short x,
                                    short y, short cx, short cy, const char16_t* text) {
  // Each control entry starts on a four-byte boundary, while the strings before it may end on any
  // even offset.
  Align4();
  Dword(0);  // help id
  Dword(0);  // extended style
  Dword(style | WS_CHILD | WS_VISIBLE);
  for (short v : {x, y, cx, cy}) Word(static_cast<WORD>(v));
  Dword(static_cast<DWORD>(id));
  Text(className);
  Text(text);
  Word(0);  // no creation data
  WORD count = 0;
  // The count is read and rewritten through its two bytes in place; because Add may reallocate the
  // vector, a pointer from get() is only good after the last Add.
  std::copy_n(bytes_.data() + countAt_, 2, reinterpret_cast<BYTE*>(&count));
  ++count;
  std::copy_n(reinterpret_cast<BYTE*>(&count), 2, bytes_.data() + countAt_);
  return *this;
}

void DialogTemplate::Word(WORD w) {
  bytes_.push_back(static_cast<BYTE>(w & 0xFF));
  bytes_.push_back(static_cast<BYTE>(w >> 8));
}

void DialogTemplate::Dword(DWORD d) {
  Word(static_cast<WORD>(d & 0xFFFF));
  Word(static_cast<WORD>(d >> 16));
}

void DialogTemplate::Text(const char16_t* s) {
  for (; *s; ++s) Word(*s);
  Word(0);
}

void DialogTemplate::Align4() {
  while (bytes_.size() % 4 != 0) bytes_.push_back(0);
}

}  // namespace afx_test
