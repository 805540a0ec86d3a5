// Edit controls: typing with its notifications, text the program sets, selection, the
// limit, the clipboard, undo, styles that filter what is typed, and lines.
#include <winbase.h>

#include "control_fixture.h"

namespace desktop_test {
namespace {

// MakeEdit always adds a border and passes 20 to Make, the same number the tests give CodesOf to
// read the notifications.
class EditTest : public ControlTest {
 protected:
  HWND MakeEdit(DWORD style, RECT r = {10, 10, 210, 34}) {
    return Make(u"Edit", u"", style | WS_BORDER, r, 20);
  }

  static std::u16string TextOf(HWND hwnd) {
    WCHAR text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    return text;
  }

  // Copies the text and its terminating zero into movable global memory and hands it to the
  // clipboard opened for parent_. EmptyClipboard comes first so the new text replaces what was
  // there.
  void PutOnClipboard(std::u16string_view text) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    auto* data = static_cast<char16_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), data);
    data[text.size()] = 0;
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(parent_));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
  }

  // Returns an empty string when the clipboard cannot be opened or holds no Unicode text. The
  // characters are copied before the memory is unlocked.
  static std::u16string ClipboardText() {
    std::u16string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      text = static_cast<const char16_t*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
  }

  static std::pair<DWORD, DWORD> Selection(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
};

// SetFocus gives EN_SETFOCUS, and then each of the three typed characters gives its own EN_UPDATE
// and EN_CHANGE pair. "测" is one UTF-16 unit, so the caret ends at 3.
TEST_F(EditTest, EachTypedCharacterIsOneChange) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SetFocus(edit);
  desktop::TypeText(u"ab测");
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(edit), u"ab测");
  EXPECT_EQ(CodesOf(20), (std::vector<WORD>{EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE,
                                            EN_UPDATE, EN_CHANGE}));
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{3}, DWORD{3}));
  EXPECT_TRUE(SendMessageW(edit, EM_GETMODIFY, 0, 0));
}

// Only the single-line edit reports text set by the program. The modify flag stays clear and the
// caret is left at 0.
TEST_F(EditTest, TextSetByTheProgramNotifiesASingleLineButNotAMultiLineEdit) {
  HWND single = Make(u"Edit", u"", ES_AUTOHSCROLL, {10, 10, 110, 30}, 1);
  HWND multi = Make(u"Edit", u"", ES_MULTILINE, {10, 40, 110, 90}, 2);
  SetWindowTextW(single, u"x");
  SetWindowTextW(multi, u"y");
  EXPECT_EQ(CodesOf(1), (std::vector<WORD>{EN_UPDATE, EN_CHANGE}));
  EXPECT_TRUE(CodesOf(2).empty());
  EXPECT_FALSE(SendMessageW(single, EM_GETMODIFY, 0, 0));
  EXPECT_EQ(Selection(single), std::make_pair(DWORD{0}, DWORD{0}));
}

// Ctrl+Left moves from 11 to 6, and Backspace removes the blank at 5, giving "helloworld". Home
// goes to 0, Delete removes "h", and Shift+End selects the 9 remaining characters, which the typed
// "Z" replaces.
TEST_F(EditTest, EditingKeysMoveAndDelete) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SetWindowTextW(edit, u"hello world");
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 11, 11);
  desktop::InjectKey(VK_LEFT, false, true);  // to the start of "world"
  desktop::InjectKey(VK_BACK);
  desktop::InjectKey(VK_HOME);
  desktop::InjectKey(VK_DELETE);
  desktop::InjectKey(VK_END, true);  // select to the end
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(edit), u"elloworld");
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{9}));
  desktop::TypeText(u"Z");
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(edit), u"Z");
}

// Reversed ends are put in order, an end of -1 or past the text means the text's end, and a start
// of -1 gives an empty selection at the end. The EM_GETSEL result packs start in its low word and
// end in its high word. EM_REPLACESEL with TRUE records a step that EM_UNDO reverses.
TEST_F(EditTest, SetSelAndGetSel) {
  HWND edit = MakeEdit(0);
  SetWindowTextW(edit, u"abcdef");
  struct Case {
    int start, end;
    DWORD selStart, selEnd;
  };
  const Case cases[] = {{1, 3, 1, 3}, {4, 2, 2, 4}, {0, -1, 0, 6}, {2, 99, 2, 6}, {-1, 0, 6, 6}};
  for (const Case& c : cases) {
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
    EXPECT_EQ(Selection(edit), std::make_pair(c.selStart, c.selEnd)) << c.start << ", " << c.end;
  }
  SendMessageW(edit, EM_SETSEL, 1, 4);
  EXPECT_EQ(SendMessageW(edit, EM_GETSEL, 0, 0), MAKELRESULT(1, 4));
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(u"XY"));
  EXPECT_EQ(TextOf(edit), u"aXYef");
  EXPECT_TRUE(SendMessageW(edit, EM_CANUNDO, 0, 0));
  SendMessageW(edit, EM_UNDO, 0, 0);
  EXPECT_EQ(TextOf(edit), u"abcdef");
}

// The clear drops what earlier steps reported. The fourth typed character is refused, and
// EN_MAXTEXT is the last code.
TEST_F(EditTest, TheLimitStopsTypingAndSaysSo) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SendMessageW(edit, EM_LIMITTEXT, 3, 0);
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 3);
  SetFocus(edit);
  notifications_.clear();
  desktop::TypeText(u"abcd");
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(edit), u"abc");
  EXPECT_EQ(CodesOf(20).back(), EN_MAXTEXT);
}

// Without ES_AUTOHSCROLL, the 30-pixel-wide edit takes only what fits. The count depends on the
// font, so only bounds are checked.
TEST_F(EditTest, ASingleLineWithoutAutoScrollTakesOnlyWhatFits) {
  HWND edit = Make(u"Edit", u"", 0, {10, 10, 40, 30}, 20);
  SetFocus(edit);
  desktop::TypeText(u"wwwwwwwwwwwwwwwwwwww");
  desktop::PumpMessages();
  const std::u16string text = TextOf(edit);
  EXPECT_GT(text.size(), 0u);
  EXPECT_LT(text.size(), 20u);
  EXPECT_EQ(CodesOf(20).back(), EN_MAXTEXT);
}

// The single-line edit pastes only up to the first break. Cutting 0..2 leaves "e" and puts "on" on
// the clipboard, and Ctrl+Z restores "one". The multi-line edit pastes "one", then "a\nb" after
// it, storing the lone "\n" as "\r\n".
TEST_F(EditTest, PasteCopyCutAndUndoGoThroughTheClipboard) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  PutOnClipboard(u"one\r\ntwo");
  SetFocus(edit);
  desktop::InjectKey('V', false, true);
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(edit), u"one");  // a single line takes the first line
  SendMessageW(edit, EM_SETSEL, 0, 2);
  desktop::InjectKey('X', false, true);
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(edit), u"e");
  EXPECT_EQ(ClipboardText(), u"on");
  desktop::InjectKey('Z', false, true);
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(edit), u"one");
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_COPY, 0, 0);
  EXPECT_EQ(ClipboardText(), u"one");

  HWND multi = Make(u"Edit", u"", ES_MULTILINE | ES_AUTOVSCROLL, {10, 40, 200, 120}, 21);
  SendMessageW(multi, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(multi), u"one");
  PutOnClipboard(u"a\nb");
  SendMessageW(multi, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(multi), u"onea\r\nb");
  EXPECT_EQ(SendMessageW(multi, EM_GETLINECOUNT, 0, 0), 2);
}

// Each style gets a fresh edit that is destroyed afterwards, so each case sees only its own
// typing.
TEST_F(EditTest, StylesFilterWhatTheUserTypes) {
  struct Case {
    DWORD style;
    std::u16string typed;
    std::u16string kept;
  };
  const Case cases[] = {
      {ES_NUMBER, u"a1b2", u"12"},
      {ES_UPPERCASE, u"abC", u"ABC"},
      {ES_LOWERCASE, u"AbC", u"abc"},
      {ES_READONLY, u"abc", u""},
  };
  for (const Case& c : cases) {
    HWND edit = MakeEdit(c.style | ES_AUTOHSCROLL);
    SetFocus(edit);
    desktop::TypeText(c.typed);
    desktop::PumpMessages();
    EXPECT_EQ(TextOf(edit), c.kept) << "style " << c.style;
    DestroyWindow(edit);
  }
}

// Copying the selected password leaves the earlier clipboard text in place, while GetWindowTextW
// still returns the real text.
TEST_F(EditTest, APasswordShowsItsCharacterAndNeverReachesTheClipboard) {
  HWND edit = MakeEdit(ES_PASSWORD | ES_AUTOHSCROLL);
  EXPECT_EQ(SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0), u'*');
  PutOnClipboard(u"before");
  SetWindowTextW(edit, u"secret");
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_COPY, 0, 0);
  EXPECT_EQ(ClipboardText(), u"before");
  EXPECT_EQ(TextOf(edit), u"secret");
}

TEST_F(EditTest, MultiLineEditsKnowTheirLines) {
  HWND edit =
      Make(u"Edit", u"", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, {10, 10, 300, 100}, 20);
  SetFocus(edit);
  desktop::TypeText(u"first\rsecond");
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(edit), u"first\r\nsecond");
  EXPECT_EQ(SendMessageW(edit, EM_GETLINECOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageW(edit, EM_LINEINDEX, 1, 0), 7);
  EXPECT_EQ(SendMessageW(edit, EM_LINELENGTH, 7, 0), 6);
  EXPECT_EQ(SendMessageW(edit, EM_LINEFROMCHAR, 3, 0), 0);
  WCHAR line[16] = {};
  line[0] = 16;
  EXPECT_EQ(SendMessageW(edit, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line)), 6);
  EXPECT_EQ(std::u16string(line, 6), u"second");
  desktop::InjectKey(VK_UP);
  desktop::InjectKey(VK_HOME);
  desktop::PumpMessages();
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{0}));
  EXPECT_EQ(SendMessageW(edit, EM_GETLINE, 9, reinterpret_cast<LPARAM>(line)), 0);
}

// A click near the right edge focuses the edit and puts the caret after the last of the 8
// characters. EM_POSFROMCHAR's low word is a signed x that must match the caret.
TEST_F(EditTest, ClicksPlaceTheCaretAndTheFocusShowsIt) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SetWindowTextW(edit, u"abcdefgh");
  RECT r;
  GetWindowRect(edit, &r);
  desktop::InjectClick(POINT{r.right - 3, (r.top + r.bottom) / 2});
  desktop::PumpMessages();
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{8}, DWORD{8}));
  POINT caret{};
  GetCaretPos(&caret);
  const LRESULT at = SendMessageW(edit, EM_POSFROMCHAR, 8, 0);
  EXPECT_EQ(caret.x, static_cast<short>(LOWORD(at)));
  EXPECT_GT(caret.x, 10);
  desktop::InjectClick(POINT{r.left + 2, (r.top + r.bottom) / 2});
  desktop::PumpMessages();
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{0}));
}

}  // namespace
}  // namespace desktop_test
