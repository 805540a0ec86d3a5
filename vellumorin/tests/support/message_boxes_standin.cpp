// Until the desktop library records message boxes, the test program defines MessageBoxA
// and MessageBoxW itself; the plug-in, loaded into the program, finds these.
#include "message_boxes.h"

#define IDOK 1

namespace {

std::vector<ShownBox>& Boxes() {
  static std::vector<ShownBox> boxes;
  return boxes;
}

std::u16string FromAnsi(LPCSTR text) {
  if (!text) return {};
  const int size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (size <= 0) return {};
  std::u16string wide(static_cast<std::size_t>(size), u'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), size);
  wide.pop_back();  // the terminating zero
  return wide;
}

}  // namespace

std::vector<ShownBox> ShownBoxes() {
  return Boxes();
}

void ClearShownBoxes() {
  Boxes().clear();
}

extern "C" __attribute__((visibility("default"))) int WINAPI MessageBoxW(HWND owner, LPCWSTR text,
                                                                        LPCWSTR caption, UINT type) {
  Boxes().push_back({owner, text ? text : u"", caption ? caption : u"", type});
  return IDOK;
}

extern "C" __attribute__((visibility("default"))) int WINAPI MessageBoxA(HWND owner, LPCSTR text,
                                                                        LPCSTR caption, UINT type) {
  Boxes().push_back({owner, FromAnsi(text), FromAnsi(caption), type});
  return IDOK;
}
