// A small window for the session's tests: an edit, a button that copies the edit's text into
// a label, a button that asks a question in a message box, a button that runs a modal
// window of its own loop, and a button that opens a window one virtual second later.
#pragma once

#include <windows.h>

#include <string>

namespace session_test {

inline constexpr int kEdit = 100;
inline constexpr int kCopy = 101;
inline constexpr int kResult = 102;
inline constexpr int kAsk = 103;
inline constexpr int kModal = 104;
inline constexpr int kLater = 105;

inline constexpr const char16_t* kCaption = u"会话 test";
inline constexpr const char16_t* kModalCaption = u"Second";
inline constexpr const char16_t* kLaterCaption = u"Later";
inline constexpr const char16_t* kClass = u"SessionTestWindow";

// Registers the window classes (once per desktop) and makes the window, shown and active.
// With `quitOnClose` the thread's loop is asked to end when the window is destroyed.
HWND MakeTestWindow(bool quitOnClose);

// The label's text.
std::u16string ResultText(HWND window);

}  // namespace session_test
