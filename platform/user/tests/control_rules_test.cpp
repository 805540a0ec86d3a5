// What the standard controls answer at their edges, as Windows documents it: list box
// return values, searches that wrap, the selection as items come and go, and edit limits.
#include "control_fixture.h"

namespace desktop_test {
namespace {

// List boxes made here have id 40 and no sort style, so items keep the order given.
class ControlRulesTest : public ControlTest {
 protected:
  HWND MakeList(std::initializer_list<const char16_t*> items) {
    HWND list = Make(u"ListBox", u"", WS_BORDER, {10, 10, 160, 110}, 40);
    for (const char16_t* item : items) Send(list, LB_ADDSTRING, 0, item);
    return list;
  }

  // Passes a UTF-16 string pointer as lParam.
  static LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, const char16_t* text) {
    return SendMessageW(hwnd, msg, wParam, reinterpret_cast<LPARAM>(text));
  }
};

TEST_F(ControlRulesTest, ListBoxAnswers) {
  HWND list = MakeList({u"ab", u"b", u"abc"});
  WCHAR text[16] = {};
  // The cases run in order against one list, so earlier rows change later ones. Inserting "z" at
  // -1 makes four items, so deleting index 3 returns 3 left and the next delete of 3 finds no
  // item. Searching "AB" from 0 starts after item 0, skips "b" and finds "abc" at 2. Searching
  // "ab" from 2 wraps past the end to 0.
  const struct {
    const char* what;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT expected;
  } cases[] = {
      {"length without the terminator", LB_GETTEXTLEN, 2, 0, 3},
      {"length of no item", LB_GETTEXTLEN, 3, 0, LB_ERR},
      {"text copied", LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text), 2},
      {"state of no item", LB_GETSEL, 5, 0, LB_ERR},
      {"a prefix after the first item", LB_FINDSTRING, 0, reinterpret_cast<LPARAM>(u"AB"), 2},
      {"a prefix wraps past the end", LB_FINDSTRING, 2, reinterpret_cast<LPARAM>(u"ab"), 0},
      {"a prefix from the start", LB_FINDSTRING, static_cast<WPARAM>(-1),
       reinterpret_cast<LPARAM>(u"b"), 1},
      {"a whole name, any case", LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
       reinterpret_cast<LPARAM>(u"ABC"), 2},
      {"a prefix is no whole name", LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
       reinterpret_cast<LPARAM>(u"a"), LB_ERR},
      {"inserting at -1 adds at the end", LB_INSERTSTRING, static_cast<WPARAM>(-1),
       reinterpret_cast<LPARAM>(u"z"), 3},
      {"inserting past the end", LB_INSERTSTRING, 9, reinterpret_cast<LPARAM>(u"y"), LB_ERR},
      {"deleting tells how many are left", LB_DELETESTRING, 3, 0, 3},
      {"deleting no item", LB_DELETESTRING, 3, 0, LB_ERR},
      {"an item higher than 255 pixels", LB_SETITEMHEIGHT, 0, 256, LB_ERR},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SendMessageW(list, c.msg, c.wParam, c.lParam), c.expected) << c.what;
  // The buffer was filled by the "text copied" row.
  EXPECT_EQ(std::u16string(text), u"ab");
}

TEST_F(ControlRulesTest, TheListSelectionFollowsItsItem) {
  HWND list = MakeList({u"a", u"b", u"c"});
  // Traced: "b" is selected at 1. Inserting before it moves it to 2, inserting after it leaves it
  // there, and deleting item 0 brings it back to 1.
  ASSERT_EQ(SendMessageW(list, LB_SETCURSEL, 1, 0), 1);
  Send(list, LB_INSERTSTRING, 1, u"new");  // before the selected item
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
  Send(list, LB_INSERTSTRING, 3, u"after");
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
  SendMessageW(list, LB_DELETESTRING, 0, 0);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessageW(list, LB_GETSEL, 1, 0), 1);
  SendMessageW(list, LB_DELETESTRING, 1, 0);  // the selected item itself
  // Deleting the selected item itself leaves no selection.
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST_F(ControlRulesTest, ASortedListIgnoresCase) {
  HWND list = Make(u"ListBox", u"", LBS_SORT | WS_BORDER, {10, 10, 160, 110}, 40);
  const struct {
    const char16_t* text;
    LRESULT index;
  } cases[] = {{u"beta", 0}, {u"Alpha", 0}, {u"gamma", 2}, {u"Delta", 2}, {u"a", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Send(list, LB_ADDSTRING, 0, c.text), c.index);
  }
}

TEST_F(ControlRulesTest, AZeroLimitIsTheLargestAnEditTakes) {
  HWND single = Make(u"Edit", u"", ES_AUTOHSCROLL, {10, 10, 100, 30}, 20);
  HWND multi = Make(u"Edit", u"", ES_MULTILINE, {10, 40, 100, 90}, 21);
  for (HWND edit : {single, multi}) SendMessageW(edit, EM_LIMITTEXT, 0, 0);
  // A zero limit means the largest allowed, which is not the same for single-line and multi-line
  // edits.
  EXPECT_EQ(static_cast<DWORD>(SendMessageW(single, EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEu);
  EXPECT_EQ(static_cast<DWORD>(SendMessageW(multi, EM_GETLIMITTEXT, 0, 0)), 0xFFFFFFFFu);
}

TEST_F(ControlRulesTest, AReplacementPastTheLimitIsCutAndSaysSo) {
  HWND edit = Make(u"Edit", u"ab", ES_AUTOHSCROLL, {10, 10, 100, 30}, 20);
  SendMessageW(edit, EM_LIMITTEXT, 4, 0);
  // The caret goes after "ab", so only two of the four characters fit under the limit of 4.
  SendMessageW(edit, EM_SETSEL, 2, 2);
  notifications_.clear();
  Send(edit, EM_REPLACESEL, FALSE, u"cdef");
  WCHAR text[16] = {};
  GetWindowTextW(edit, text, 16);
  EXPECT_EQ(std::u16string(text), u"abcd");
  const auto codes = CodesOf(20);
  // The cut is reported with EN_MAXTEXT among the edit's notifications.
  EXPECT_NE(std::find(codes.begin(), codes.end(), EN_MAXTEXT), codes.end());
  Send(edit, EM_REPLACESEL, FALSE, u"");
  // The empty replacement changes nothing, so both ends of the selection are read at 4, just after
  // the "cd" that was kept.
  EXPECT_EQ(static_cast<DWORD>(SendMessageW(edit, EM_GETSEL, 0, 0)), MAKELONG(4, 4));
}

// Paging past either end of a closed list stops at the last or the first item.
TEST_F(ControlRulesTest, PagingAComboStopsAtItsEnds) {
  HWND combo = Make(u"ComboBox", u"", CBS_DROPDOWNLIST | WS_TABSTOP, {10, 10, 160, 160}, 30);
  for (const char16_t* item : {u"a", u"b", u"c", u"d"}) Send(combo, CB_ADDSTRING, 0, item);
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  SetFocus(combo);
  notifications_.clear();
  desktop::InjectKey(VK_NEXT);
  desktop::PumpMessages();
  // PageDown from 1 on four items would pass the end, so it stops at 3. PageUp then stops at 0,
  // and each move sends one CBN_SELCHANGE.
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 3);
  desktop::InjectKey(VK_PRIOR);
  desktop::PumpMessages();
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(CodesOf(30), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELCHANGE}));
}

}  // namespace
}  // namespace desktop_test
